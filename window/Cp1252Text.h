#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace buscacid {

// The window's edge between the engine's Windows-1252 bytes and Qt's Unicode text.
QString FromCp1252(std::string_view Text);

// Typed text as Windows-1252: a character the code page lacks becomes "?", as a conversion to a
// code page does.
std::string ToCp1252(const QString& Text);

} // namespace buscacid
