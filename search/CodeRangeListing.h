#pragma once

#include "dataset/DataSet.h"
#include "dataset/PostingList.h"
#include "search/CodeRange.h"
#include "search/RelevanceOrder.h"
#include "search/Search.h"

#include <string_view>

namespace buscacid {

// The record offsets of the entries whose code (the head's bytes before its first blank) lies in
// Range, in the order of the list of every record, which the search "*" lists. Reads that list as
// the search reads it, then the head of every record it names; raises the errors of those reads,
// as the search "*" does.
TPostingList EntriesInCodeRange(const TDataSet& DataSet, const TCodeRange& Range);

// Lists the entries of Range as a search lists what it found, showing the same steps on Display:
// SearchStarted, ResultCounted, then for a count above 0 each entry (EntryListed) and
// ListingFinished. Result.ResultList := EntriesInCodeRange, Result.ResultCount := its size. Raises
// what EntriesInCodeRange and reading a record raise; Result may then hold part of what was read.
void ListCodeRange(const TDataSet& DataSet, const TCodeRange& Range, TSearchResult& Result,
                   TSearchDisplay& Display);

// The search of the typed text for a front end: RunSearch, except that a typed code range
// (ParseCodeRange) whose search finds nothing lists its range instead (ListCodeRange), in code
// order whatever Order asks. The search of a range is evaluated quietly first, so that no count of
// 0 is shown before the range's count. Gives whether the range was listed, in place of a search
// that found nothing (no offers, no partial matches follow it). Raises what RunSearch raises, after
// the steps that RunSearch shows before it, and what ListCodeRange raises.
bool RunSearchOrRange(const TDataSet& DataSet, std::string_view Typed, TSearchResult& Result,
                      TSearchDisplay& Display, TOrder Order = TOrder::Code);

} // namespace buscacid
