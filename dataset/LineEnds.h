#pragma once

#include <cstddef>
#include <string_view>

namespace buscacid {

// How the data set's text files end their lines and their text: a line ends at a carriage return,
// and a line feed right after it belongs to that line end (records and dictionary lines are
// separated by CR or CR LF); a line feed anywhere else is an ordinary byte. The byte 0x1A ends the
// readable text of a dictionary.
inline constexpr char kLineEnd = 0x0D;
inline constexpr char kLineFeed = 0x0A;
inline constexpr char kEndOfText = 0x1A;

// Where the line after the line end at Text[LineEnd] (a carriage return) begins: past the line feed
// that may follow it.
inline size_t AfterLineEnd(std::string_view Text, size_t LineEnd) {
    return LineEnd + (LineEnd + 1 < Text.size() && Text[LineEnd + 1] == kLineFeed ? 2 : 1);
}

} // namespace buscacid
