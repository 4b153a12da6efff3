#pragma once

#include "dataset/DataSet.h"
#include "dataset/PostingList.h"

#include <string>

namespace buscacid {

// The order of a result list: the entries' order in the text file (code order, the order the
// window starts in), or the best answer to the query first.
enum class TOrder { Code, Relevance };

// Whether DataSet can be listed in relevance order: its inverted file holds the ranking data that
// the builder writes (RankingData.h).
bool HoldsRankingData(const TDataSet& DataSet);

// The message that a data set without ranking data gives when the relevance order is asked for; it
// names the inverted file (Windows-1252).
std::string NoRankingDataMessage(const TDataSet& DataSet);

// Puts ResultList, the entries that hold every word of Query (in normal form), in relevance order:
// the same entries, best first; entries that answer equally well keep code order. An entry scores
// by how its words reach it, each word weighted by how rare it is (a connecting word weighs
// nothing): its code or a title word before a word of its inclusions, another form of a word or a
// term that the query holds whole, and a word that a term merely shares with the query last; whole
// words before beginnings of words; then by how much of its title the query covers (a shorter title
// first); then a residual entry, a category, a code of the list of frequent codes first and an
// "other" entry last. The data set must hold ranking data, and ResultList come from EvaluateQuery
// of the same Query, without a Refresh between: the lists it read are not checked again. Raises
// what reading the inverted file raises, damaged ranking data included.
void RankResult(const TDataSet& DataSet, const std::string& Query, TPostingList& ResultList);

// The relevance order of ResultList as RankResult makes it, without moving the list: element i of
// the order is the position in ResultList of the entry that comes i-th.
std::vector<size_t> RelevanceOrderOf(const TDataSet& DataSet, const std::string& Query,
                                     const TPostingList& ResultList);

} // namespace buscacid
