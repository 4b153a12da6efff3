#pragma once

#include "dataset/RankingData.h"

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace buscacid {

// How each word reaches an entry, for the relevance order, by word in index form.
using TWordMatches = std::unordered_map<std::string, TWordMatch>;

// Keeps Match for Word unless Matches holds a better one for it: a source before it in
// TWordSource, or the same term source from a term of fewer words.
void NoteMatch(TWordMatches& Matches, const std::string& Word, const TWordMatch& Match);

// Notes how the words of a record's own text reach it: its code with and without its dot (Code),
// its category (Category), the words of its title (Title, or TitleAside for a word in brackets or
// parentheses, a connecting word or a residual one), the words of its inclusion segments
// (Inclusion). The words are those AppendRecordWords gives.
void NoteRecordWords(std::string_view Record, TWordMatches& Matches);

// What the relevance order weighs of the entry of Record besides its words; Frequent when its code
// is among FrequentCodes (printed codes, "J18.9").
TEntryTraits RecordTraits(std::string_view Record, const std::set<std::string>& FrequentCodes);

// The codes most used in practice, indexer/frequentes.txt built into the program: one printed code
// a line, blank lines and lines that begin with "#" skipped.
const std::set<std::string>& BuiltInFrequentCodes();

} // namespace buscacid
