#pragma once

#include "search/TextWords.h"

#include <string>
#include <string_view>
#include <vector>

namespace buscacid {

// Appends the words a code is found by: the code as written and, when it is longer, its first three
// bytes (its category), so that a double-click on a code finds its category.
void AppendCodeWords(std::string_view Code, std::vector<std::string>& Words);

// Appends the words of a text in index form (ForEachTextWord's): a run of letters and digits, and
// a run of them joined by "-" whole and by each of its parts. Every word counts, short ones
// included: a query is a conjunction, so a word left out would make any query that holds it find
// nothing.
void AppendTextWords(std::string_view Text, std::vector<std::string>& Words);

// Appends the words of an inclusion segment: its text words with its brace marker removed.
void AppendSegmentWords(std::string_view Segment, std::vector<std::string>& Words);

// Appends the words a record of the text file is found by: its code and category, the words of its
// title and of its inclusion segments with their brace markers removed; the exclusion section
// names other entries and is left out.
void AppendRecordWords(std::string_view Record, std::vector<std::string>& Words);

} // namespace buscacid
