#include "display/TerminalText.h"

#include "dataset/VisibleText.h"
#include "dataset/Windows1252.h"

namespace buscacid {

namespace {
constexpr size_t kTabColumns = 32;
constexpr const char* kBoldOn = "\x1b[1m";
constexpr const char* kBoldOff = "\x1b[0m";

// Appends Char to Out in UTF-8, or, when it is a control character other than the tab, the caret
// notation of "cat -v" ("^[" for ESC, "^?" for DEL, "M-^[" for U+009B): a record is data, and an
// escape sequence in it must not clear the screen or write the clipboard of a terminal.
void AppendVisible(std::string& Out, char32_t Char) {
    if (IsControlCharacter(Char))
        AppendCaretNotation(Out, Char);
    else
        AppendUtf8(Out, Char);
}
} // namespace

std::string TerminalLine(std::string_view Line) {
    std::string Out;
    Out.reserve(Line.size() + Line.size() / 8);
    while (!Line.empty()) {
        // Printable ASCII is the same byte on the terminal: a run of it is copied whole.
        size_t Plain = 0;
        while (Plain < Line.size() && Line[Plain] >= 0x20 && Line[Plain] < 0x7F)
            ++Plain;
        Out.append(Line.substr(0, Plain));
        Line.remove_prefix(Plain);
        if (!Line.empty()) {
            AppendVisible(Out, Cp1252ToUnicode(static_cast<unsigned char>(Line.front())));
            Line.remove_prefix(1);
        }
    }
    return Out;
}

std::string TerminalText(const TMemoryRichView& View, bool Emphasis) {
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
            AppendVisible(Out, Char.Char);
            ++Column;
        }
    }
    if (Bold)
        Out += kBoldOff;
    return Out;
}

std::string RawLines(const TMemoryRichView& View) {
    std::string Out;
    for (const std::u32string& Line : View.AppendedLines()) {
        for (const char32_t Char : Line)
            Out += UnicodeToCp1252(Char).value_or('?');
        Out += '\n';
    }
    return Out;
}

} // namespace buscacid
