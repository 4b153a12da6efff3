#include "window/Pictures.h"

#include "window/Pictures.xpm.h"

#include <QBitmap>
#include <QPixmap>

namespace buscacid {

namespace {
constexpr int kImageSize = 16;

// A 32 x 16 picture as an icon: its left half the normal image, its right half the disabled one,
// with the colour of its bottom-left pixel drawn transparent.
QIcon IconOf(const char* const* Xpm) {
    QPixmap Picture(Xpm);
    const QColor Background = Picture.toImage().pixelColor(0, Picture.height() - 1);
    Picture.setMask(Picture.createMaskFromColor(Background, Qt::MaskInColor));
    QIcon Icon;
    Icon.addPixmap(Picture.copy(0, 0, kImageSize, kImageSize), QIcon::Normal);
    Icon.addPixmap(Picture.copy(kImageSize, 0, kImageSize, kImageSize), QIcon::Disabled);
    return Icon;
}
} // namespace

QIcon SearchPicture() {
    return IconOf(kSearchPicture);
}
QIcon ClosePicture() {
    return IconOf(kClosePicture);
}

} // namespace buscacid
