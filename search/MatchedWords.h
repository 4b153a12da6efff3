#pragma once

#include "search/IndexedForms.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace buscacid {

// A range of bytes of a line, [Begin, End).
struct TSpan {
    size_t Begin = 0;
    size_t End = 0;

    bool operator==(const TSpan&) const = default;
};

// The words of a line through which an entry matches a query, for the window to colour: made once
// from the query, then asked for each line shown.
//
// A word of the line (ForEachTextWord's words: a run of letters and digits, a run joined by "-"
// whole and by each of its parts; and a code with its dot, "E10.1") matches a query word when one
// of the forms the index posts it under (IndexedForms: itself, its 2009 spelling, its singulars,
// its other gender, the code without its dot, the partners of the word forms list) is that word in
// the query's normal form, or begins with it when the query word ends in "*". A part of a
// hyphenated word takes no partners, as in the index ("renal" of "supra-renal" is no "rim"). "*"
// alone finds every entry and names no word: it matches nothing.
//
// A word of a term or acronym ("pressão alta" for "hipertensão", "DPOC") reaches its entries
// without standing in their text, and the reader cannot tell which words of the text the term
// stands for: the term lists (the project's and a builder's own) are the indexer's and are not in
// the data set, whose ranking data tell only that the query word reaches the entry as a term's
// word. So such a word matches only where it, or one of its forms, stands in the line; elsewhere
// nothing is coloured for it rather than a guess.
//
// A line is matched as it is, whatever part of the entry it shows: the words are coloured where
// they stand, also in a part of the entry that the index leaves out (the exclusion section, and the
// chapter, group and category segments of an entry imported from the public tables).
class TMatchedWords {
  public:
    // Reads the words of Typed (Windows-1252, as the search takes it: NormaliseQuery, then its
    // blank-separated words). Keeps a reference to Partners (PartnersOfWords of the word forms list
    // the data set was built with), which must outlive it.
    TMatchedWords(std::string_view Typed, const TWordPartners& Partners);

    // The spans of Line (Windows-1252, one character a byte) to colour, ascending and apart: a span
    // that holds another is kept whole ("pré-diabetes" matched whole and by a part is one span).
    // Linear in the length of Line.
    std::vector<TSpan> In(std::string_view Line) const;

  private:
    // Whether the word (in index form) matches a query word; Part for a part of a hyphenated word.
    bool Matches(const std::string& Word, bool Part) const;

    const TWordPartners& Partners_;
    std::unordered_set<std::string> Words_;
    // The query words that end in "*", without it.
    std::vector<std::string> Prefixes_;
};

} // namespace buscacid
