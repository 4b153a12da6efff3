/*
 * Turns a view's rich characters into HTML line by line. EntryHtml walks them once, remembering
 * the look of the open run and whether the current line has any character yet. OpenRun and
 * CloseRun write a run's tags, and AppendEscaped writes each character. A run is reopened only
 * when the look changes, and a line always closes its run before its div ends.
 */
#include "server/EntryHtml.h"

#include "dataset/VisibleText.h"
#include "dataset/Windows1252.h"
#include "display/TextFont.h"

namespace buscacid {

namespace {
void AppendEscaped(std::string& Out, char32_t Char) {
    switch (Char) {
    case U'&':
        Out += "&amp;";
        return;
    case U'<':
        Out += "&lt;";
        return;
    case U'>':
        Out += "&gt;";
        return;
    case U'"':
        Out += "&quot;";
        return;
    case U'\'':
        Out += "&#39;";
        return;
    default:
        if (Char != U'\t' && IsControlCharacter(Char))
            AppendCaretNotation(Out, Char);
        else
            AppendUtf8(Out, Char);
    }
}

// The markup of one run of characters of one look.
struct TRunLook {
    bool Bold = false;
    bool Brace = false;
    bool operator==(const TRunLook&) const = default;
};

void OpenRun(std::string& Out, TRunLook Look) {
    if (Look.Bold)
        Out += "<b>";
    if (Look.Brace)
        Out += "<span class=\"chave\">";
}

// Closes in the reverse of OpenRun's order, so the span stays nested inside the b.
void CloseRun(std::string& Out, TRunLook Look) {
    if (Look.Brace)
        Out += "</span>";
    if (Look.Bold)
        Out += "</b>";
}
} // namespace

std::string EntryHtml(const TMemoryRichView& View) {
    std::string Out = "<div class=\"linha\">";
    TRunLook Open;
    bool LineEmpty = true;
    for (const TRichChar& Char : View.Characters()) {
        if (Char.Char == U'\r') {
            CloseRun(Out, Open);
            Open = {};
            // A carriage return ends the line: "A\r\rB" gives <div>A</div>, then <div><br></div>,
            // then <div>B</div>.
            Out += LineEmpty ? "<br></div><div class=\"linha\">" : "</div><div class=\"linha\">";
            LineEmpty = true;
            continue;
        }
        const TRunLook Look{Char.Format.Style.Bold, Char.Format.Font != kTextFontName};
        if (!(Look == Open)) {
            CloseRun(Out, Open);
            OpenRun(Out, Look);
            Open = Look;
        }
        AppendEscaped(Out, Char.Char);
        LineEmpty = false;
    }
    CloseRun(Out, Open);
    Out += LineEmpty ? "<br></div>" : "</div>";
    return Out;
}

} // namespace buscacid
