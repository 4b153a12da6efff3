#pragma once

#include <QIcon>

namespace buscacid {

// The button pictures. The search and close pictures are 16-pixel bitmaps with a greyed image for
// the disabled state; the two book pictures are drawn at each size a screen scale asks for
// (BookPictures.cpp).
QIcon SearchPicture();
QIcon ClosedBookPicture();
QIcon OpenBookPicture();
// The close picture of "Sair", drawn here rather than looked up in the desktop's icon theme,
// which would cost the window's first paint more than everything else it draws.
QIcon ClosePicture();

} // namespace buscacid
