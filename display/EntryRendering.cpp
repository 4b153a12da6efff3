#include "display/EntryRendering.h"

#include "dataset/Windows1252.h"
#include "search/ResultLine.h"

namespace buscacid {

namespace {
constexpr std::string_view kLineStart = "    ";
constexpr std::string_view kExclusionIndent = "            ";
constexpr std::string_view kExclusionHeading = "     Exclui:";
constexpr std::string_view kAfterPiece = "   ";
constexpr size_t kMarkerLength = 3;
constexpr int kTitleSize = 10;
constexpr int kTextSize = 8;
constexpr char kTab = '\t';
constexpr TTextStyle kRegular{};
constexpr TTextStyle kBold{true, false};
constexpr TTextStyle kBoldItalic{true, true};

void AppendCp1252Line(RichView& View, std::string_view Line) {
    std::u32string Text;
    Text.reserve(Line.size());
    for (const char Byte : Line)
        Text += Cp1252ToUnicode(static_cast<unsigned char>(Byte));
    View.AppendLine(Text);
}

// The bytes of S from the 1-based position From on; empty when S ends sooner.
std::string_view From(std::string_view S, size_t Position) {
    return Position - 1 < S.size() ? S.substr(Position - 1) : std::string_view();
}
} // namespace

size_t TitleBlankPos(std::string_view Record) {
    const size_t Blank = RecordHead(Record).find(' ');
    return Blank == std::string_view::npos ? 1 : Blank + 1;
}

size_t FirstSeparator(size_t BarAt, size_t BackslashAt, TDisplayFlags& Flags) {
    Flags.BackslashFirst = BackslashAt < BarAt;
    return std::min(BarAt, BackslashAt);
}

namespace {
// The rest of a two-brace row after its left column and tab: the first piece, then the text after
// the marker; the text from the marker up to the first tab after it stands between the braces and
// the text after that tab right of the second piece. Without such a tab the row ends with the
// second piece. TabPos and MarkerPos are 1-based positions in Segment (0 when absent).
void BuildBraceRow(size_t TabPos, size_t MarkerPos, char FirstPiece, char SecondPiece,
                   std::string_view Segment, std::string& Line) {
    const std::string_view AfterMarker = From(Segment, MarkerPos + kMarkerLength);
    Line += FirstPiece;
    Line += kAfterPiece;
    if (TabPos > 0) {
        Line +=
            Segment.substr(MarkerPos + kMarkerLength - 1, TabPos - (MarkerPos + kMarkerLength - 1));
        Line += SecondPiece;
        Line += kAfterPiece;
        Line += From(Segment, TabPos + 1);
    } else {
        Line += AfterMarker;
        Line += kTab;
        Line += SecondPiece;
    }
}

// Appends the line of a segment: four blanks, Indent, and the segment with its marker laid out.
// MarkerPos is the 1-based position of the segment's first "@", 0 when it has none.
void Mostra(size_t MarkerPos, std::string_view Segment, std::string_view Indent, RichView& View,
            TDisplayFlags& Flags) {
    std::string Line(kLineStart);
    Line += Indent;
    if (MarkerPos == 0) {
        Line += Segment;
        AppendCp1252Line(View, Line);
        return;
    }
    Flags.HasBraceMarks = true;
    const std::string_view Marker = Segment.substr(MarkerPos - 1, kMarkerLength);
    const std::string_view AfterMarker = From(Segment, MarkerPos + kMarkerLength);
    // A tab before the marker is text of the left column: the tab that divides a two-brace row is
    // the first one after the marker.
    const size_t Tab = Segment.find(kTab, MarkerPos - 1 + kMarkerLength);
    const size_t TabPos = Tab == std::string_view::npos ? 0 : Tab + 1;
    Line += Segment.substr(0, MarkerPos - 1);
    Line += kTab;
    if (Marker == "@<@") {
        (Line += kRightBraceTop) += kAfterPiece;
        Line += AfterMarker;
    } else if (Marker == "@#@" && !Flags.InBraceGroup) {
        (Line += kBraceExtension) += kAfterPiece;
        Line += AfterMarker;
    } else if (Marker == "@>@") {
        (Line += kRightBraceBottom) += kAfterPiece;
        Line += AfterMarker;
    } else if (Marker == "@1@") {
        BuildBraceRow(TabPos, MarkerPos, kRightBraceTop, kLeftBraceTop, Segment, Line);
        Flags.InBraceGroup = true;
        Flags.HasLeftBraces = true;
    } else if (Marker == "@2@") {
        BuildBraceRow(TabPos, MarkerPos, kRightBraceBottom, kLeftBraceBottom, Segment, Line);
        Flags.InBraceGroup = false;
    } else if (Marker == "@#@") {
        BuildBraceRow(TabPos, MarkerPos, kBraceExtension, kBraceExtension, Segment, Line);
    } else {
        Line += kAfterPiece;
        Line += AfterMarker;
    }
    AppendCp1252Line(View, Line);
}
} // namespace

void Monta(std::string_view Segment, RichView& View, TDisplayFlags& Flags) {
    const size_t First = Segment.find('@');
    const size_t MarkerPos = First == std::string_view::npos ? 0 : First + 1;
    if (!Flags.InExclusions) {
        Mostra(MarkerPos, Segment, "", View, Flags);
        return;
    }
    if (!Flags.ExclusionHeadingShown) {
        View.SetSelectionStyle(kBoldItalic);
        AppendCp1252Line(View, kExclusionHeading);
        View.SetSelectionStyle(kRegular);
        Flags.ExclusionHeadingShown = true;
    }
    Mostra(MarkerPos, Segment, kExclusionIndent, View, Flags);
}

void RenderRecord(std::string_view Record, size_t BlankPos, RichView& View, TDisplayFlags& Flags) {
    Flags.InExclusions = false;
    Flags.ExclusionHeadingShown = false;
    size_t End = FirstSeparator(Record.find('|'), Record.find('\\'), Flags);
    const std::string_view Head = Record.substr(0, End);
    View.Clear();
    View.SetSelectionStyle(kBold);
    View.SetSelectionSize(kTitleSize);
    AppendCp1252Line(View, BlankPos < Head.size() ? Head.substr(BlankPos) : std::string_view());
    View.SetSelectionStyle(kRegular);
    View.SetSelectionSize(kTextSize);
    while (End != std::string_view::npos) {
        const size_t Start = End + 1;
        End = FirstSeparator(Record.find('|', Start), Record.find('\\', Start), Flags);
        Monta(Record.substr(Start, End == std::string_view::npos ? End : End - Start), View, Flags);
        Flags.InExclusions = Flags.InExclusions || Flags.BackslashFirst;
    }
}

} // namespace buscacid
