/*
 * Decides which characters are controls and writes them in caret notation, so that bytes quoted
 * from a data file show up as text instead of acting on the terminal. Bytes are first decoded as
 * Windows-1252.
 */
#include "dataset/VisibleText.h"

#include "dataset/Windows1252.h"

namespace buscacid {

namespace {
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kLastControl = 0x9F;
constexpr char kEllipsis = '\x85';
} // namespace

bool IsControlCharacter(char32_t Char) {
    return (Char < 0x20 && Char != U'\t') || (Char >= kDelete && Char <= kLastControl);
}

void AppendCaretNotation(std::string& Out, char32_t Char) {
    if (Char == kDelete) {
        Out += "^?";
        return;
    }
    if (Char > kDelete)
        Out += "M-";
    Out += '^';
    // ESC (0x1B) gives 0x1B + 0x40 = '['. U+009B gives 0x9B & 0x1F = 0x1B, so it also gets '['
    // after "M-".
    Out += static_cast<char>((Char & 0x1F) + 0x40);
}

std::string QuotedData(std::string_view Bytes) {
    std::string Quoted;
    for (const char Byte : Bytes.substr(0, kQuotedBytes)) {
        // Through this decoding, only the five unassigned bytes in 0x80 to 0x9F count as C1
        // controls; the other bytes in that range print as they are.
        const char32_t Char = Cp1252ToUnicode(static_cast<unsigned char>(Byte));
        if (IsControlCharacter(Char))
            AppendCaretNotation(Quoted, Char);
        else
            Quoted += Byte;
    }
    if (Bytes.size() > kQuotedBytes)
        Quoted += kEllipsis;
    return Quoted;
}

} // namespace buscacid
