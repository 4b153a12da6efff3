#pragma once

#include "dataset/RecordLayout.h"
#include "display/DisplayFlags.h"
#include "display/RichView.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What the result list's line gives back for the display: the code (the bytes before the first
// blank once the line's leading blank is dropped) and where the title starts in the record's head.
struct TShownCode {
    std::string Code;
    // 1-based position of that blank, 0 when the line has none; the title is the head after it.
    size_t BlankPos = 0;
};
TShownCode CodeOfResultLine(std::string_view Line);

// The title that the result line shows after its code, without the blanks that line it up: the
// whole line, leading blanks dropped, for a line without a code. A view into Line.
std::string_view TitleOfResultLine(std::string_view Line);

// The earlier of the next "|" and the next "\" (each npos when absent), or npos when both are;
// BackslashFirst tells whether it is the "\".
size_t FirstSeparator(size_t BarAt, size_t BackslashAt, TDisplayFlags& Flags);

// The rest of a two-brace row after its left column and tab: the first piece, then the text after
// the marker; the text from the marker up to the first tab after it stands between the braces and
// the text after that tab right of the second piece. Without such a tab the row ends with the
// second piece. TabPos and MarkerPos are 1-based positions in Segment (0 when absent).
void BuildBraceRow(size_t TabPos, size_t MarkerPos, char FirstPiece, char SecondPiece,
                   std::string_view Segment, std::string& Line);

// Appends the line of a segment: four blanks, Indent, and the segment with its marker laid out.
// MarkerPos is the 1-based position of the segment's first "@", 0 when it has none.
void Mostra(size_t MarkerPos, std::string_view Segment, std::string_view Indent, RichView& View,
            TDisplayFlags& Flags);

// Appends the line of a segment in its section, with the "Exclui:" heading before the first line of
// the exclusion section.
void Monta(std::string_view Segment, RichView& View, TDisplayFlags& Flags);

// Renders Record into View: clears it, appends the title line (the head after BlankPos) in bold 10
// points, then one regular 8-point line per segment.
void RenderRecord(std::string_view Record, size_t BlankPos, RichView& View, TDisplayFlags& Flags);
