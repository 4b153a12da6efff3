#pragma once

#include <QStringList>

namespace buscacid {

// The program: builds the window on the data set named by Arguments (the command line without the
// program's name), shows it maximised and runs it until it closes. A missing data file shows its
// message and ends the program without the window. Returns the exit status, 0 in both cases.
int RunBuscacid(const QStringList& Arguments);

} // namespace buscacid
