#pragma once

#include "dataset/RecordFile.h"
#include "display/DisplayFlags.h"
#include "display/RichView.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace buscacid {

// Shows the entry whose record is at Offset in TxtFile: reads the record as the file is now
// (refreshing TxtFile's window: const is for its bytes, TRecordFile), renders it into View, and
// finishes it with the note emphasised and the braces drawn in BraceFont, with SelectionSearch
// false while the finishing selects text and true after it. The title line starts after the
// head's code (TitleBlankPos). Raises the file error of a failed read, before View changes.
void ShowEntry(const TRecordFile& TxtFile, int32_t Offset, RichView& View, TDisplayFlags& Flags,
               const std::string& BraceFont);

} // namespace buscacid
