#pragma once

#include <QRect>
#include <QString>

class QFrame;
class QIcon;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace buscacid {

// The kinds of control the window is laid out with, each named by its object name (Name), which
// the tests, the accessible names and the screenshots find it by, and placed at Place in its
// panel.

// A raised panel, Height pixels high, as wide as its layout makes it.
QFrame* Panel(const char* Name, int Height);

QLabel* Label(QWidget* Parent, const char* Name, const QString& Text, QRect Place);

// A flat button with a picture, which the mouse clicks without taking the focus.
QToolButton* SpeedButton(QWidget* Parent, const char* Name, const QIcon& Picture, QRect Place);

// A button with a picture and a text, which Enter clicks while it has the focus.
QPushButton* BitButton(QWidget* Parent, const char* Name, const QString& Text, const QIcon& Picture,
                       QRect Place);

} // namespace buscacid
