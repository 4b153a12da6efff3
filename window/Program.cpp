/*
 * Builds the window from the arguments, then shows it and runs the event loop, unless the data
 * file is missing.
 */
#include "window/Program.h"

#include "window/BuscaCodigo.h"

#include <QApplication>

namespace buscacid {

int RunBuscacid(const QStringList& Arguments) {
    TBuscaCodigo BuscaCodigo(Arguments);
    if (BuscaCodigo.MissingFile())
        return 0;
    BuscaCodigo.ShowAsRemembered();
    QApplication::exec();
    return 0;
}

} // namespace buscacid
