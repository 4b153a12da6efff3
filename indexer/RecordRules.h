#pragma once

#include <string>
#include <string_view>

// Why a record (Windows-1252) cannot be stored in the text file, or empty when it can: a NUL, a
// CR, one of the five bytes the display keeps for brace pieces (‚ ƒ „ ¦ þ), more than 1999 bytes,
// or a code that is empty or holds a comma or a control character.
std::string RecordFault(std::string_view Record);
