#pragma once

#include "dataset/InOutError.h"

#include <string>
#include <string_view>
#include <vector>

namespace buscacid {

// One line of a word list that the indexer reads (acronyms, terms, word forms): its text in
// Windows-1252 and where it stands (the list's name and line), for a refusal.
struct TListLine {
    std::string Text;
    TErrorPlace Where;
};

// The lines of a word list given as UTF-8 text: blank lines and lines that begin with "#" are
// skipped. Raises BuildError "Name:line: reason" for a line that is not UTF-8 or that holds a
// character outside Windows-1252.
std::vector<TListLine> ListLines(std::string_view Name, std::string_view Utf8);

// Raises BuildError "Where: Reason" for a line that cannot be used.
[[noreturn]] void RefuseListLine(const TErrorPlace& Where, const std::string& Reason);

// The blank- or tab-separated tokens of a line, as views into Text.
std::vector<std::string_view> ListTokens(std::string_view Text);

} // namespace buscacid
