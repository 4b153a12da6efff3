#pragma once

#include "dataset/DataSet.h"
#include "dataset/PostingList.h"

#include <string_view>

namespace buscacid {

// What the relevance order lists when no entry holds every word of the Typed text (Windows-1252):
// the entries that hold most of the query's weight (WordWeight), best first, each holding at least
// half of what the best one holds. Before they are weighed, the words are read as the offers read
// them: a code as written (CodeAsWritten) is that code or its category; a word that finds nothing
// and begins dictionary words (four letters or more) is that beginning, or else the beginning left
// when up to three letters of its ending are cut (at least five kept: "queimou" is "queim*");
// another such word is its nearest dictionary word (NearestWords), when the dictionary is loaded
// whole. Among entries that
// hold the same weight, the relevance order of what was read. The data set must hold ranking
// data. Nothing for a query of more distinct words than kMostDistinctWords, which the search
// refuses. Raises what reading the inverted file raises.
TPostingList FindPartialMatches(const TDataSet& DataSet, std::string_view Typed);

} // namespace buscacid
