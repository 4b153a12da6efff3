#pragma once

#include <string>
#include <string_view>

namespace buscacid {

// Why a record (Windows-1252) cannot be stored in the text file, or empty when it can: a NUL, a
// CR, one of the five bytes the display keeps for brace pieces (‚ ƒ „ ¦ þ), another control
// character than the tab (an escape sequence), more than 1999 bytes, a code that is empty or
// holds a comma, or a tab in the head (code and title).
std::string RecordFault(std::string_view Record);

} // namespace buscacid
