/*
 * Reads the record at Offset, renders it, and runs both finishing passes with selection searches
 * off.
 */
#include "display/EntryDisplay.h"

#include "dataset/TextRecord.h"
#include "display/EntryRendering.h"
#include "display/Finishing.h"

namespace buscacid {

void ShowEntry(const TRecordFile& TxtFile, int32_t Offset, RichView& View, TDisplayFlags& Flags,
               const std::string& BraceFont) {
    TxtFile.Refresh();
    const std::string_view Record = ReadRecordLine(TxtFile, Offset);
    RenderRecord(Record, TitleBlankPos(Record), View, Flags);
    Flags.SelectionSearch = false;
    BoldNota(View);
    TrocaChar(View, Flags, BraceFont);
    Flags.SelectionSearch = true;
    // Cleared only after TrocaChar has read them, so the next entry starts without marks.
    Flags.HasLeftBraces = false;
    Flags.HasBraceMarks = false;
}

} // namespace buscacid
