#include "display/TerminalText.h"

#include "dataset/Windows1252.h"

namespace {
constexpr size_t kTabColumns = 32;
constexpr const char* kBoldOn = "\x1b[1m";
constexpr const char* kBoldOff = "\x1b[0m";

} // namespace

std::string TerminalText(const MemoryRichView& View, bool Emphasis) {
    std::string Out;
    size_t Column = 0;
    bool Bold = false;
    for (const TRichChar& Char : View.Characters()) {
        const bool WantBold = Emphasis && Char.Format.Style.Bold && Char.Char != U'\r';
        if (WantBold != Bold) {
            Out += WantBold ? kBoldOn : kBoldOff;
            Bold = WantBold;
        }
        if (Char.Char == U'\r') {
            Out += '\n';
            Column = 0;
        } else if (Char.Char == U'\t') {
            const size_t Next = (Column / kTabColumns + 1) * kTabColumns;
            Out.append(Next - Column, ' ');
            Column = Next;
        } else {
            AppendUtf8(Out, Char.Char);
            ++Column;
        }
    }
    if (Bold)
        Out += kBoldOff;
    return Out;
}

std::string RawLines(const MemoryRichView& View) {
    std::string Out;
    for (const std::u32string& Line : View.AppendedLines()) {
        for (const char32_t Char : Line)
            Out += UnicodeToCp1252(Char).value_or('?');
        Out += '\n';
    }
    return Out;
}
