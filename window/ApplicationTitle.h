#pragma once

#include <QString>

namespace buscacid {

// The application's title, the caption of its message boxes: the executable's file name without
// its folder, cut at its first dot, every letter after the first in small letters (the first is
// kept as it is): "buscacid" gives "buscacid", "/opt/BUSCACID.bin" gives "Buscacid".
QString ApplicationTitle(const QString& ExecutablePath);

} // namespace buscacid
