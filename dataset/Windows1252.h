#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace buscacid {

// Text inside the engine is Windows-1252, as in the data files. These conversions are for the
// edges: typed text, terminal output, the indexer's UTF-8 input.

// The Unicode code point of a Windows-1252 byte. The five bytes that the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same number.
char32_t Cp1252ToUnicode(unsigned char Byte);

// The Windows-1252 byte of a code point, or nothing when the code page has none.
std::optional<char> UnicodeToCp1252(char32_t CodePoint);

// Appends the UTF-8 bytes of a code point.
void AppendUtf8(std::string& Out, char32_t CodePoint);

// Windows-1252 text as UTF-8.
std::string Cp1252ToUtf8(std::string_view Text);

// One character decoded from UTF-8 at the front of Text. Length is the number of bytes it takes, at
// least 1 for a non-empty Text; Valid is false for a byte that does not begin a well-formed
// sequence (overlong forms, surrogates and code points past U+10FFFF included), which takes 1 byte.
struct TUtf8Char {
    char32_t CodePoint = 0;
    size_t Length = 0;
    bool Valid = false;
};
TUtf8Char DecodeUtf8(std::string_view Text);

// UTF-8 text as Windows-1252, strictly: empty, with Fault saying why ("not UTF-8", "character
// U+XXXX is not in Windows-1252"), when a byte is not UTF-8 or a character is outside the code
// page.
std::string Utf8ToCp1252Strict(std::string_view Text, std::string& Fault);

// A character as messages name it: "U+" and at least four hexadecimal digits, "U+00E9".
std::string CodePointName(char32_t CodePoint);

// UTF-8 text as Windows-1252: a character outside the code page, or a byte that is not UTF-8,
// becomes "?".
std::string Utf8ToCp1252Lossy(std::string_view Text);

} // namespace buscacid
