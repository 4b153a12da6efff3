#include "indexer/DatasusTable.h"

#include "indexer/BuildError.h"
#include "indexer/InputFile.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace {
std::vector<std::string> SplitFields(std::string_view Line) {
    std::vector<std::string> Fields;
    size_t Start = 0;
    for (size_t End; (End = Line.find(';', Start)) != std::string_view::npos; Start = End + 1)
        Fields.emplace_back(Line.substr(Start, End - Start));
    // The ";" after the last field ends it; text after the last ";" is a field of its own.
    if (Start < Line.size())
        Fields.emplace_back(Line.substr(Start));
    return Fields;
}

std::string Joined(const std::vector<std::string>& Names) {
    std::string Line;
    for (const std::string& Name : Names)
        Line += Name + ";";
    return Line;
}
} // namespace

void TDatasusTable::Refuse(const TTableRow& Row, const std::string& Reason) const {
    throw BuildError(Path + ":" + std::to_string(Row.Line) + ": " + Reason);
}

TDatasusTable ReadDatasusTable(const std::string& Dir, const std::string& FileName,
                               const std::vector<std::string>& Header) {
    const std::string Path = (std::filesystem::path(Dir) / FileName).string();
    return ParseDatasusTable(Path, ReadInputFile(Path), Header);
}

TDatasusTable ParseDatasusTable(const std::string& Path, std::string_view Bytes,
                                const std::vector<std::string>& Header) {
    TDatasusTable Table{Path, {}};
    const std::vector<std::string_view> Lines = InputLines(Bytes);
    bool HeaderSeen = false;
    for (size_t Index = 0; Index < Lines.size(); ++Index) {
        const std::string_view Text = Lines[Index];
        const TTableRow Row{Index + 1, SplitFields(Text)};
        // ISO-8859-1 and Windows-1252 agree on every byte but the controls 0x80 to 0x9F.
        for (const char Byte : Text) {
            const auto Code = static_cast<unsigned char>(Byte);
            if ((Code >= 0x80 && Code <= 0x9F) || Code == 0 || (Code < 0x20 && Code != '\t')) {
                char Reason[64];
                std::snprintf(Reason, sizeof Reason, "byte 0x%02X is a control character, not text",
                              Code);
                Table.Refuse(Row, Reason);
            }
        }
        if (!HeaderSeen) {
            if (Row.Fields != Header)
                Table.Refuse(Row, "the header must be " + Joined(Header));
            HeaderSeen = true;
            continue;
        }
        if (Text.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        if (Row.Fields.size() < Header.size())
            Table.Refuse(Row, std::to_string(Row.Fields.size()) + " fields where " +
                                  std::to_string(Header.size()) + " are needed");
        Table.Rows.push_back(Row);
    }
    if (!HeaderSeen)
        throw BuildError(Table.Path + ":1: the header must be " + Joined(Header));
    return Table;
}
