#include "search/ResultLine.h"

#include "dataset/TextRecord.h"

std::string_view RecordHead(std::string_view Record) {
    return Record.substr(0, static_cast<size_t>(PosSep(Record)) - 1);
}

std::string ResultLine(std::string_view Record) {
    const std::string_view Head = RecordHead(Record);
    const size_t Blank = Head.find(' ');
    const size_t p = Blank == std::string_view::npos ? 0 : Blank + 1;
    const size_t Inserted = p == 6 ? 3 : p == 7 ? 1 : 6;
    std::string Line = " ";
    Line += Head.substr(0, p == 0 ? 0 : p - 1);
    Line.append(Inserted, ' ');
    Line += Head.substr(p == 0 ? 0 : p - 1);
    return Line;
}

std::string PartialResultLine(std::string_view Record) {
    return ResultLine(Record) + std::string(kPartialMark);
}
