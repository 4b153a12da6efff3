/*
 * Converts between Windows-1252 bytes, Unicode code points and UTF-8. Bytes 0x80 to 0x9F go
 * through a 32-entry table, and every other byte is its own code point. Turning a code point back
 * into a byte searches that same table. DecodeUtf8 reads one character at a time, and both UTF-8
 * converters advance by the Length it gives, so they make progress even on bytes that are not
 * UTF-8.
 */
#include "dataset/Windows1252.h"

#include <cstdio>

namespace buscacid {

namespace {
// Code points of the bytes 0x80 to 0x9F; the others are their own code points.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

void AppendUtf8(std::string& Out, char32_t CodePoint) {
    // U+00E9 takes the two-byte branch: 0xC0 | 0x03 = C3, then 0x80 | 0x29 = A9.
    if (CodePoint < 0x80) {
        Out += static_cast<char>(CodePoint);
    } else if (CodePoint < 0x800) {
        Out += static_cast<char>(0xC0 | (CodePoint >> 6));
        Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
    } else if (CodePoint < 0x10000) {
        Out += static_cast<char>(0xE0 | (CodePoint >> 12));
        Out += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
    } else {
        Out += static_cast<char>(0xF0 | (CodePoint >> 18));
        Out += static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F));
        Out += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
    }
}

char32_t Cp1252ToUnicode(unsigned char Byte) {
    return Byte >= 0x80 && Byte <= 0x9F ? kHighControls[Byte - 0x80] : Byte;
}

std::optional<char> UnicodeToCp1252(char32_t CodePoint) {
    // Code points 0x80 to 0x9F are left to the table, so only the unassigned ones among them map
    // back to their own byte.
    if (CodePoint < 0x80 || (CodePoint >= 0xA0 && CodePoint <= 0xFF))
        return static_cast<char>(CodePoint);
    for (unsigned Index = 0; Index < 32; ++Index)
        if (kHighControls[Index] == CodePoint)
            return static_cast<char>(0x80 + Index);
    return std::nullopt;
}

std::string Cp1252ToUtf8(std::string_view Text) {
    std::string Out;
    // A lower bound on the output: each byte gives one to three UTF-8 bytes.
    Out.reserve(Text.size());
    for (const char Byte : Text)
        AppendUtf8(Out, Cp1252ToUnicode(static_cast<unsigned char>(Byte)));
    return Out;
}

TUtf8Char DecodeUtf8(std::string_view Text) {
    if (Text.empty())
        return {};
    const auto Lead = static_cast<unsigned char>(Text[0]);
    // An invalid result takes one byte, so a caller that skips Length bytes moves on past it.
    const TUtf8Char Invalid{Lead, 1, false};
    if (Lead < 0x80)
        return {Lead, 1, true};
    size_t Length = 0;
    char32_t CodePoint = 0;
    char32_t Smallest = 0;
    // 0xC0 and 0xC1 are left out because they could begin only overlong two-byte forms, and leads
    // above 0xF4 only code points past U+10FFFF.
    if (Lead >= 0xC2 && Lead <= 0xDF) {
        Length = 2, CodePoint = Lead & 0x1F, Smallest = 0x80;
    } else if (Lead >= 0xE0 && Lead <= 0xEF) {
        Length = 3, CodePoint = Lead & 0x0F, Smallest = 0x800;
    } else if (Lead >= 0xF0 && Lead <= 0xF4) {
        Length = 4, CodePoint = Lead & 0x07, Smallest = 0x10000;
    } else {
        return Invalid;
    }
    // A sequence cut short by the end of Text is invalid, and only its lead byte is taken.
    if (Text.size() < Length)
        return Invalid;
    for (size_t i = 1; i < Length; ++i) {
        const auto Next = static_cast<unsigned char>(Text[i]);
        if ((Next & 0xC0) != 0x80)
            return Invalid;
        // For C3 A9: (0x03 << 6) | 0x29 = 0xE9.
        CodePoint = (CodePoint << 6) | (Next & 0x3F);
    }
    // Catches the overlong forms that the lead bytes let through, such as E0 80 80, which decodes
    // to 0, below 0x800.
    if (CodePoint < Smallest || CodePoint > 0x10FFFF ||
        (CodePoint >= 0xD800 && CodePoint <= 0xDFFF))
        return Invalid;
    return {CodePoint, Length, true};
}

std::string Utf8ToCp1252Strict(std::string_view Text, std::string& Fault) {
    std::string Out;
    // An empty Fault means success, which also holds for empty input giving an empty result.
    Fault.clear();
    while (!Text.empty()) {
        const TUtf8Char Char = DecodeUtf8(Text);
        if (!Char.Valid) {
            Fault = "not UTF-8";
            // The partial output is dropped, so the caller never gets half a conversion.
            return "";
        }
        const std::optional<char> Byte = UnicodeToCp1252(Char.CodePoint);
        if (!Byte) {
            Fault = "character " + CodePointName(Char.CodePoint) + " is not in Windows-1252";
            return "";
        }
        Out += *Byte;
        Text.remove_prefix(Char.Length);
    }
    return Out;
}

std::string Utf8ToCp1252Lossy(std::string_view Text) {
    std::string Out;
    Out.reserve(Text.size());
    while (!Text.empty()) {
        const TUtf8Char Char = DecodeUtf8(Text);
        const std::optional<char> Byte =
            Char.Valid ? UnicodeToCp1252(Char.CodePoint) : std::nullopt;
        // A byte sequence broken partway gives one "?" per byte that fails to decode, since each
        // failure takes one byte.
        Out += Byte.value_or('?');
        Text.remove_prefix(Char.Length);
    }
    return Out;
}

std::string CodePointName(char32_t CodePoint) {
    char Name[16];
    // Four digits is a minimum width: U+1F600 is written with five.
    std::snprintf(Name, sizeof Name, "U+%04X", static_cast<unsigned>(CodePoint));
    return Name;
}

} // namespace buscacid
