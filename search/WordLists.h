#pragma once

#include "dataset/DataSet.h"
#include "dataset/PostingList.h"

#include <map>
#include <string>

namespace buscacid {

// The lists of the words that a run of queries on one data set evaluates, each word evaluated once
// (EvaluateWord) and kept for the run: the offers try many queries made of the same words. The
// lists are read as the first query that holds a word saw the inverted file; a run is one call, as
// short as a search.
class TWordLists {
  public:
    explicit TWordLists(const TDataSet& DataSet) : DataSet_(DataSet) {}

    // The list of Word (in normal form), valid as long as the TWordLists. Raises what EvaluateWord
    // raises.
    const TPostingList& Of(const std::string& Word);

  private:
    const TDataSet& DataSet_;
    std::map<std::string, TPostingList> Lists_;
};

} // namespace buscacid
