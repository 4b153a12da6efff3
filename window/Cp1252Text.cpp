/*
 * Converts between Windows-1252 bytes and Qt text, one byte to one UTF-16 unit in one direction
 * and one code point to one byte in the other.
 */
#include "window/Cp1252Text.h"

#include "dataset/Windows1252.h"

#include <QList>

namespace buscacid {

QString FromCp1252(std::string_view Text) {
    QString Result;
    Result.reserve(static_cast<qsizetype>(Text.size()));
    for (const char Byte : Text)
        Result += QChar(static_cast<char16_t>(Cp1252ToUnicode(static_cast<unsigned char>(Byte))));
    return Result;
}

std::string ToCp1252(const QString& Text) {
    std::string Result;
    // Works on code points, so a character outside the BMP becomes a single "?" and not two.
    for (const char32_t CodePoint : Text.toUcs4())
        Result += UnicodeToCp1252(CodePoint).value_or('?');
    return Result;
}

} // namespace buscacid
