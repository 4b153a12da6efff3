#include "indexer/RecordSource.h"

#include "dataset/Windows1252.h"
#include "indexer/BuildError.h"
#include "indexer/InputFile.h"
#include "indexer/RecordRules.h"

#include <algorithm>
#include <cstdio>

namespace {
// Editors on some systems begin UTF-8 files with a byte order mark; it is no character.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string CodePointName(char32_t CodePoint) {
    char Name[16];
    std::snprintf(Name, sizeof Name, "U+%04X", static_cast<unsigned>(CodePoint));
    return Name;
}

class LineParser {
  public:
    LineParser(std::string_view Name, size_t LineNumber) : Name_(Name), LineNumber_(LineNumber) {}

    [[noreturn]] void Refuse(const std::string& Reason) const {
        throw BuildError(std::string(Name_) + ":" + std::to_string(LineNumber_) + ": " + Reason);
    }

    std::string ToRecord(std::string_view Line) const {
        std::string Record;
        while (!Line.empty()) {
            const TUtf8Char Char = DecodeUtf8(Line);
            if (!Char.Valid)
                Refuse("not UTF-8");
            const std::optional<char> Byte = UnicodeToCp1252(Char.CodePoint);
            if (!Byte)
                Refuse("character " + CodePointName(Char.CodePoint) + " is not in Windows-1252");
            Record += *Byte;
            Line.remove_prefix(Char.Length);
        }
        if (const std::string Fault = RecordFault(Record); !Fault.empty())
            Refuse(Fault);
        return Record;
    }

  private:
    std::string_view Name_;
    size_t LineNumber_;
};

bool IsSkipped(std::string_view Line) {
    return Line.find_first_not_of(" \t") == std::string_view::npos || Line.front() == '#';
}
} // namespace

std::vector<std::string> ParseRecordSource(std::string_view Name, std::string_view Utf8) {
    if (Utf8.starts_with(kByteOrderMark))
        Utf8.remove_prefix(kByteOrderMark.size());
    std::vector<std::string> Records;
    size_t LineNumber = 0;
    while (!Utf8.empty()) {
        ++LineNumber;
        const size_t End = std::min(Utf8.find('\n'), Utf8.size());
        std::string_view Line = Utf8.substr(0, End);
        Utf8.remove_prefix(std::min(End + 1, Utf8.size()));
        if (!Line.empty() && Line.back() == '\r')
            Line.remove_suffix(1);
        if (!IsSkipped(Line))
            Records.push_back(LineParser(Name, LineNumber).ToRecord(Line));
    }
    return Records;
}

std::vector<std::string> ReadRecordSource(const std::string& Path) {
    return ParseRecordSource(Path, ReadInputFile(Path));
}
