#include "dataset/TextRecord.h"

#include "dataset/InOutError.h"

#include <algorithm>

std::string ReadRecordLine(const BlockFile& TxtFile, int32_t Offset) {
    std::string Record(kRecordReadSize, '\0');
    Record.resize(TxtFile.ReadUpTo(Offset, Record.data(), Record.size()));
    if (Record.empty())
        throw InOutError(kReadBeyondEndOfFile, {TxtFile.Path()});
    Record.resize(std::min(Record.find('\r'), Record.size()));
    return Record;
}

int32_t PosSep(std::string_view Line) {
    const size_t First = Line.find_first_of("|\\");
    return First == std::string_view::npos ? kNoSeparator : static_cast<int32_t>(First) + 1;
}
