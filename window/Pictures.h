#pragma once

#include <QIcon>

// The button pictures: the normal image and, for the disabled state, the greyed one.
QIcon SearchPicture();
QIcon ClosedBookPicture();
QIcon OpenBookPicture();
