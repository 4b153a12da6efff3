#pragma once

#include <QIcon>

// The button pictures: the normal image and, for the disabled state, the greyed one.
QIcon SearchPicture();
QIcon ClosedBookPicture();
QIcon OpenBookPicture();
// The close picture of "Sair", drawn here rather than looked up in the desktop's icon theme,
// which would cost the window's first paint more than everything else it draws.
QIcon ClosePicture();
