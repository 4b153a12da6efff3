#pragma once

#include "dataset/RecordLayout.h"
#include "display/DisplayFlags.h"
#include "display/RichView.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace buscacid {

// Where the title line of Record starts in its head: the 1-based position of the first blank of
// the head the result list shows (RecordHead); 1 for a head without a blank, whose line shows no
// code and the whole head where the titles start.
size_t TitleBlankPos(std::string_view Record);

// The earlier of the next "|" and the next "\" (each npos when absent), or npos when both are;
// BackslashFirst tells whether it is the "\".
size_t FirstSeparator(size_t BarAt, size_t BackslashAt, TDisplayFlags& Flags);

// Appends the line of a segment in its section, with the "Exclui:" heading before the first line of
// the exclusion section.
void Monta(std::string_view Segment, RichView& View, TDisplayFlags& Flags);

// Renders Record into View: clears it, appends the title line (the head after BlankPos, the place
// TitleBlankPos gives) in bold 10 points, then one regular 8-point line per segment.
void RenderRecord(std::string_view Record, size_t BlankPos, RichView& View, TDisplayFlags& Flags);

} // namespace buscacid
