#pragma once

#include "dataset/InOutError.h"
#include "search/IndexedForms.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace buscacid {

// One line of the word forms list: words that are forms of one another where clinicians and titles
// write the same thing differently ("rim renal", "coração cardíaco"), in index form.
struct TWordGroup {
    // "list:line", for a refusal.
    TErrorPlace Where;
    std::vector<std::string> Words;
};

// Reads a word forms list: UTF-8, one group per line, at least two single words separated by
// blanks; blank lines and lines that begin with "#" are skipped. Raises BuildError
// "Name:line: reason" for a line that is not UTF-8 or Windows-1252, or that holds fewer than two
// words or a token that is not one word.
std::vector<TWordGroup> ParseWordForms(std::string_view Name, std::string_view Utf8);

// The project's list, indexer/formas.txt, built into the program; read at the first call and kept
// for the program's life.
const std::vector<TWordGroup>& BuiltInWordForms();

// For each word of the groups, the other words of every group it belongs to.
TWordPartners PartnersOfWords(const std::vector<TWordGroup>& Groups);

} // namespace buscacid
