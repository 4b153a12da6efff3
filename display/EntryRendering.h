#pragma once

#include "dataset/RecordLayout.h"
#include "display/DisplayFlags.h"
#include "display/RichView.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Where the title line of Record starts in its head: the 1-based position of the first blank of
// the head the result list shows (RecordHead); 1 for a head without a blank, whose line shows no
// code and the whole head where the titles start.
size_t TitleBlankPos(std::string_view Record);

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

// Renders Record into View: clears it, appends the title line (the head after BlankPos, the place
// TitleBlankPos gives) in bold 10 points, then one regular 8-point line per segment.
void RenderRecord(std::string_view Record, size_t BlankPos, RichView& View, TDisplayFlags& Flags);
