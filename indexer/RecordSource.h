#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace buscacid {

// The records of a record source: UTF-8 text, one record per line in the layout of the text file
// (code, blank, title, then segments after "|" or "\"). Blank lines, lines that begin with "#" and
// a byte order mark at the start are skipped; a CR before the line's LF belongs to the line end.
// Each record is converted to Windows-1252 and refused, with BuildError "Name:line: reason", when
// it holds a byte that is not UTF-8, a character outside Windows-1252, a NUL, a CR, one of the
// five characters the display keeps for brace pieces (‚ ƒ „ ¦ þ), another control character than
// a tab of a segment, more than 1999 bytes, or a code that is empty or holds a comma or a control
// character (RecordFault). Records come in source order.
std::vector<std::string> ParseRecordSource(std::string_view Name, std::string_view Utf8);

// ParseRecordSource over the file at Path; raises BuildError when it cannot be read.
std::vector<std::string> ReadRecordSource(const std::string& Path);

} // namespace buscacid
