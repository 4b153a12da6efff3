#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace buscacid {

// One row of a public CID-10 table, with its line number in the file.
struct TTableRow {
    size_t Line = 0;
    std::vector<std::string> Fields; // Windows-1252
};

// A public CID-10 table read whole: ISO-8859-1 text as published, or UTF-8 (a file that holds a
// character of several bytes is UTF-8), ";" between fields and after the last one, no quoting (a
// '"' belongs to its field), lines ended by CR LF or LF, the last one with or without its line end,
// blank lines (blanks and tabs only) skipped.
struct TDatasusTable {
    std::string Path;
    std::vector<TTableRow> Rows;

    // Raises BuildError "Path:line: Reason" for Row.
    [[noreturn]] void Refuse(const TTableRow& Row, const std::string& Reason) const;
};

// Reads a table from its Bytes; its first line must name the columns Header in order, and its rows
// must each have at least as many fields. Raises BuildError "Path:line: reason" for a wrong header,
// a short row, a control character (a tab included), a line that is not UTF-8 in a UTF-8 table, or
// a character outside Windows-1252.
TDatasusTable ParseDatasusTable(const std::string& Path, std::string_view Bytes,
                                const std::vector<std::string>& Header);

// ParseDatasusTable over the file Dir/FileName; raises BuildError "path: reason" when it cannot be
// read.
TDatasusTable ReadDatasusTable(const std::string& Dir, const std::string& FileName,
                               const std::vector<std::string>& Header);

} // namespace buscacid
