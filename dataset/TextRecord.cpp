#include "dataset/TextRecord.h"

#include "dataset/BuildStamp.h"
#include "dataset/InOutError.h"
#include "dataset/LineEnds.h"

namespace buscacid {

std::string_view ReadRecordLine(const TRecordFile& TxtFile, int32_t Offset) {
    // A record begins the file or follows a line end; the byte before one is read in the same
    // window as the record.
    if (Offset > 0) {
        const std::string_view Before = TxtFile.BytesUntil(int64_t{Offset} - 1, 1, kLineEnd);
        if (!Before.empty() && Before.front() != kLineFeed)
            RaiseDamagedData(kReadBeyondEndOfFile, {TxtFile.Path()});
    }
    const std::string_view Line = TxtFile.BytesUntil(Offset, kRecordReadSize, kLineEnd);
    // A record of a file with a trailer ends before it, at its line end.
    if (TxtFile.Stamp() && int64_t{Offset} + static_cast<int64_t>(Line.size()) >=
                               TxtFile.Size() - static_cast<int64_t>(kTextTrailerSize))
        RaiseDamagedData(kReadBeyondEndOfFile, {TxtFile.Path()});
    return Line;
}

int32_t PosSep(std::string_view Line) {
    // A plain loop: find_first_of looks each byte up in the set through a call, which made the
    // heads of a long listing cost more than reading its records.
    for (size_t i = 0; i < Line.size(); ++i)
        if (Line[i] == '|' || Line[i] == '\\')
            return static_cast<int32_t>(i) + 1;
    return kNoSeparator;
}

} // namespace buscacid
