#include "indexer/DatasusTable.h"

#include "dataset/Windows1252.h"
#include "indexer/BuildError.h"
#include "indexer/InputFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace buscacid {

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

bool HoldsMultiByteCharacter(std::string_view Line) {
    for (size_t At = 0; At < Line.size(); ++At)
        if (static_cast<unsigned char>(Line[At]) >= 0x80) {
            const TUtf8Char Char = DecodeUtf8(Line.substr(At));
            if (Char.Valid && Char.Length > 1)
                return true;
        }
    return false;
}

// A control byte of the table's text (Windows-1252 once read): C0, and the bytes from 0x80 to
// 0x9F, which are controls in ISO-8859-1, or in Windows-1252 the five it leaves unassigned. The tab
// too: no field has a use for one, and in a title it would split the line of the result list and
// a column of tab-separated output.
bool IsControl(char Byte, bool Utf8) {
    const auto Code = static_cast<unsigned char>(Byte);
    if (Code < 0x20)
        return true;
    if (Code < 0x80 || Code > 0x9F)
        return false;
    return !Utf8 || Cp1252ToUnicode(Code) == Code;
}

std::string Joined(const std::vector<std::string>& Names) {
    std::string Line;
    for (const std::string& Name : Names)
        Line += Name + ";";
    return Line;
}
} // namespace

void TDatasusTable::Refuse(const TTableRow& Row, const std::string& Reason) const {
    RaiseRefusedInput({Path, static_cast<int>(Row.Line)}, Reason);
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
    // A table re-saved by a spreadsheet or an editor is often UTF-8: it is, when a line holds a
    // character of several bytes, and then every line must be.
    const bool Utf8 = std::any_of(Lines.begin(), Lines.end(), HoldsMultiByteCharacter);
    bool HeaderSeen = false;
    for (size_t Index = 0; Index < Lines.size(); ++Index) {
        std::string Text(Lines[Index]);
        const TTableRow Numbered{Index + 1, {}};
        if (Utf8) {
            std::string Fault;
            Text = Utf8ToCp1252Strict(Lines[Index], Fault);
            if (Fault == "not UTF-8")
                Table.Refuse(Numbered, "not UTF-8, while other lines are: a table is all "
                                       "ISO-8859-1 or all UTF-8");
            if (!Fault.empty())
                Table.Refuse(Numbered, Fault);
        }
        if (HeaderSeen && Text.find_first_not_of(" \t") == std::string::npos)
            continue;
        for (const char Byte : Text)
            if (IsControl(Byte, Utf8)) {
                char Reason[64];
                std::snprintf(Reason, sizeof Reason, "byte 0x%02X is a control character, not text",
                              static_cast<unsigned char>(Byte));
                Table.Refuse(Numbered, Reason);
            }
        const TTableRow Row{Index + 1, SplitFields(Text)};
        if (!HeaderSeen) {
            if (Row.Fields != Header)
                Table.Refuse(Row, "the header must be " + Joined(Header));
            HeaderSeen = true;
            continue;
        }
        if (Row.Fields.size() < Header.size())
            Table.Refuse(Row, std::to_string(Row.Fields.size()) + " fields where " +
                                  std::to_string(Header.size()) + " are needed");
        Table.Rows.push_back(Row);
    }
    if (!HeaderSeen)
        RaiseRefusedInput({Table.Path, 1}, "the header must be " + Joined(Header));
    return Table;
}

} // namespace buscacid
