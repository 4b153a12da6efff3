#include "dataset/TextRecord.h"

std::string_view ReadRecordLine(const TRecordFile& TxtFile, int32_t Offset) {
    return TxtFile.BytesUntil(Offset, kRecordReadSize, '\r');
}

int32_t PosSep(std::string_view Line) {
    const size_t First = Line.find_first_of("|\\");
    return First == std::string_view::npos ? kNoSeparator : static_cast<int32_t>(First) + 1;
}
