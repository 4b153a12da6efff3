#pragma once

#include <QString>

#include <exception>

class QWidget;

namespace buscacid {

// The plain message box: the application title as caption, no icon, one "OK", centred on the
// screen. Returns when the user has dismissed it.
void ShowPlainMessage(const QString& Text);

// The error box for an error that escaped a handler: the application title as caption, a stop
// icon, one "OK", and the error's message (Windows-1252) with its full stop.
void ShowErrorBox(QWidget* Parent, const std::exception& Error);

// Runs Handler and shows any error it raises in the error box, so that no exception ever reaches
// Qt's event dispatch; the program goes on with the state reached.
template <typename Handler> void RunGuarded(QWidget* Parent, Handler&& Run) {
    try {
        Run();
    } catch (const std::exception& Error) {
        ShowErrorBox(Parent, Error);
    }
}

} // namespace buscacid
