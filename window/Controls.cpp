/*
 * Builders for the window's controls. Each one creates a widget, gives it its object name through
 * Named, and places it at a fixed rectangle in its parent; a panel is created without a parent and
 * given only a fixed height.
 */
#include "window/Controls.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace buscacid {

namespace {
// Returns the same pointer with its own type, so each builder can go on to set that control's
// properties.
template <typename Control> Control* Named(Control* Widget, const char* Name) {
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}
} // namespace

QFrame* Panel(const char* Name, int Height) {
    auto* Frame = Named(new QFrame, Name);
    Frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Frame->setFixedHeight(Height);
    return Frame;
}

QLabel* Label(QWidget* Parent, const char* Name, const QString& Text, QRect Place) {
    auto* Caption = Named(new QLabel(Text, Parent), Name);
    Caption->setGeometry(Place);
    return Caption;
}

QToolButton* SpeedButton(QWidget* Parent, const char* Name, const QIcon& Picture, QRect Place) {
    auto* Button = Named(new QToolButton(Parent), Name);
    Button->setIcon(Picture);
    Button->setAutoRaise(true);
    // With NoFocus a click leaves the keyboard focus where it was, for example in the search box.
    Button->setFocusPolicy(Qt::NoFocus);
    Button->setGeometry(Place);
    return Button;
}

QPushButton* BitButton(QWidget* Parent, const char* Name, const QString& Text, const QIcon& Picture,
                       QRect Place) {
    auto* Button = Named(new QPushButton(Picture, Text, Parent), Name);
    // Enter on a button that has the focus clicks it, as users of desktop dialogs expect.
    Button->setAutoDefault(true);
    Button->setGeometry(Place);
    return Button;
}

} // namespace buscacid
