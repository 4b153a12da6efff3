// buscacid: the CID-10 lookup window.

#include "window/Program.h"

#include <QApplication>

using namespace buscacid;

int main(int argc, char** argv) {
    QApplication Application(argc, argv);
    return RunBuscacid(QApplication::arguments().mid(1));
}
