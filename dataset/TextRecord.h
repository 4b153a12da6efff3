#pragma once

#include "dataset/RecordFile.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace buscacid {

// Bytes read for one record: its CR must lie within them, so a record's text is at most 1999 bytes.
inline constexpr size_t kRecordReadSize = 2000;

// What PosSep gives for a line without a separator: past the end of any record.
inline constexpr int32_t kNoSeparator = 2000;

// The text of the record at Offset in TxtFile, valid until its next read: the bytes before the
// first CR among the 2000 bytes from there (fewer where the file ends), or all of them when they
// hold no CR. An Offset at or beyond the end of the file (damaged data: no record begins there)
// raises "Read beyond end of file", a negative Offset "I/O error 131".
std::string_view ReadRecordLine(const TRecordFile& TxtFile, int32_t Offset);

// The 1-based position of the first separator ("|" or "\") of Line, or kNoSeparator.
int32_t PosSep(std::string_view Line);

} // namespace buscacid
