// The dictionary button's two pictures, drawn as paths on a 16-unit square at each pixel size that
// a screen scale asks for, so that they stay sharp at 1x, 1.5x, 2x and 3x.

#include "window/Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QTransform>

namespace buscacid {

namespace {
constexpr int kDesignSize = 16;
constexpr int kPixelSizes[] = {16, 24, 32, 48};

const QColor kOutline(20, 30, 60);
const QColor kCoverLight(70, 130, 230);
const QColor kCoverDark(25, 70, 170);
const QColor kPage(255, 255, 255);
const QColor kPageLine(150, 150, 160);
const QColor kLabel(245, 215, 110);

// A blue book lying on the diagonal, seen from above: its cover rising to the right, the white
// edge of its pages along the lower right side and its back cover showing under them.
void DrawClosedBook(QPainter& Painter) {
    const QTransform Lying = QTransform().translate(7.6, 6.2).rotate(-30);
    const QPolygonF Cover = Lying.map(QPolygonF(QRectF(-5.6, -3.3, 11.2, 6.6)));
    const QPointF Thickness(0.6, 2.6);
    const QPointF Board = Thickness + QPointF(0.2, 0.9);
    const QPointF TopLeft = Cover[0], TopRight = Cover[1], BottomRight = Cover[2],
                  BottomLeft = Cover[3];

    Painter.setPen(QPen(kOutline, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    Painter.setBrush(kCoverDark);
    Painter.drawPolygon(QPolygonF{TopLeft + Board, BottomLeft + Board, BottomRight + Board,
                                  TopRight + Board, TopRight, TopLeft});
    Painter.setBrush(kPage);
    const QPolygonF Edge{BottomLeft, BottomRight, BottomRight + Thickness, BottomLeft + Thickness};
    Painter.drawPolygon(Edge);
    Painter.drawPolygon(
        QPolygonF{TopLeft, BottomLeft, BottomLeft + Thickness, TopLeft + Thickness});
    Painter.setPen(QPen(kPageLine, 0.5));
    for (const double Depth : {0.35, 0.65})
        Painter.drawLine(BottomLeft + Thickness * Depth + QPointF(0.6, 0),
                         BottomRight + Thickness * Depth - QPointF(0.4, 0));

    QLinearGradient Shine(TopLeft, BottomRight);
    Shine.setColorAt(0, kCoverLight);
    Shine.setColorAt(1, kCoverDark);
    Painter.setPen(QPen(kOutline, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    Painter.setBrush(Shine);
    Painter.drawPolygon(Cover);
    // The title label on the cover.
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(kLabel);
    Painter.drawPolygon(Lying.map(QPolygonF(QRectF(-2.6, -1.3, 5.2, 1.6))));
}

// An open book seen from the front: two white pages with lines of text, a black outline, and the
// blue cover showing along their lower edges.
void DrawOpenBook(QPainter& Painter) {
    const QPen Outline(kOutline, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    Painter.setPen(Outline);
    Painter.setBrush(kCoverDark);
    Painter.drawPolygon(
        QPolygonF{{0.6, 5.2}, {8, 6.6}, {15.4, 5.2}, {15.4, 13.6}, {8, 15.2}, {0.6, 13.6}});
    Painter.setBrush(kPage);
    const QPolygonF Left{{1.6, 3.2}, {7.6, 4.8}, {7.6, 13.4}, {1.6, 11.8}};
    const QPolygonF Right{{8.4, 4.8}, {14.4, 3.2}, {14.4, 11.8}, {8.4, 13.4}};
    Painter.drawPolygon(Left);
    Painter.drawPolygon(Right);
    Painter.setPen(QPen(kPageLine, 0.7, Qt::SolidLine, Qt::FlatCap));
    for (const double Down : {2.2, 4.2, 6.2}) {
        Painter.drawLine(QPointF(2.8, 3.8 + Down), QPointF(6.6, 4.8 + Down));
        Painter.drawLine(QPointF(9.4, 4.8 + Down), QPointF(13.2, 3.8 + Down));
    }
}

QIcon DrawnIcon(void (*Draw)(QPainter&)) {
    QIcon Icon;
    for (const int Size : kPixelSizes) {
        QPixmap Picture(Size, Size);
        Picture.fill(Qt::transparent);
        QPainter Painter(&Picture);
        Painter.setRenderHint(QPainter::Antialiasing);
        const double Scale = static_cast<double>(Size) / kDesignSize;
        Painter.scale(Scale, Scale);
        // Shapes and pens are in design units: one unit is one pixel at 1x.
        Draw(Painter);
        Painter.end();
        Icon.addPixmap(Picture);
    }
    return Icon;
}
} // namespace

QIcon ClosedBookPicture() {
    return DrawnIcon(DrawClosedBook);
}

QIcon OpenBookPicture() {
    return DrawnIcon(DrawOpenBook);
}

} // namespace buscacid
