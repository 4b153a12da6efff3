#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The stamp that ties the three files of one build together (FORMAT.md): the dictionary's header
// holds it as its second number, and the text file and the inverted file end with this trailer,
// "buscacid XXXXXXXX" and CR LF, the stamp in 8 hexadecimal digits, where no offset points.
inline constexpr size_t kTrailerSize = 19;

// The trailer of Stamp.
std::string StampTrailer(int32_t Stamp);

// The stamp of a file whose last bytes are Tail, or nothing when they are not a trailer (a data set
// that another program wrote).
std::optional<int32_t> TrailerStamp(std::string_view Tail);
