/*
 * Titles an executable by its base name before the first dot, all but the first character
 * lowercased: "x/BUSCA.bin" gives "Busca".
 */
#include "window/ApplicationTitle.h"

namespace buscacid {

QString ApplicationTitle(const QString& ExecutablePath) {
    // With no slash, lastIndexOf gives -1, so the whole path is kept.
    QString Name = ExecutablePath.mid(ExecutablePath.lastIndexOf(u'/') + 1);
    Name.truncate(Name.indexOf(u'.') < 0 ? Name.size() : Name.indexOf(u'.'));
    return Name.left(1) + Name.mid(1).toLower();
}

} // namespace buscacid
