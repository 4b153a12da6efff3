#include "search/CodeRangeListing.h"

#include "dataset/InOutError.h"
#include "dataset/TextRecord.h"
#include "search/QueryText.h"
#include "search/ResultLine.h"

#include <string>
#include <vector>

namespace buscacid {

namespace {
// The longest code: a letter, two digits, a dot and a digit.
constexpr size_t kLongestCode = 5;

// The code at the front of Record (the head's bytes before its first blank), read no further than
// the longest code and the byte after it: enough to tell whether it is a code, without looking for
// the end of the head in every record of the list.
std::string_view CodeOfRecord(std::string_view Record) {
    const std::string_view Front = Record.substr(0, kLongestCode + 1);
    return Front.substr(0, Front.find_first_of(" |\\"));
}

// Calls Visit with the offset and the text of every entry of Range, in the order of the list of
// every record; the text is valid during its call only.
template <typename TVisit>
void ForEachEntryInRange(const TDataSet& DataSet, const TCodeRange& Range, TVisit Visit) {
    TPostingList Every;
    EvaluateQuery(DataSet, "*", Every);
    DataSet.TxtFile.Refresh();
    for (const int32_t Offset : Every) {
        const std::string_view Record = ReadRecordLine(DataSet.TxtFile, Offset);
        if (InCodeRange(CodeOfRecord(Record), Range))
            Visit(Offset, Record);
    }
}
} // namespace

TPostingList EntriesInCodeRange(const TDataSet& DataSet, const TCodeRange& Range) {
    TPostingList Found;
    ForEachEntryInRange(DataSet, Range,
                        [&Found](int32_t Offset, std::string_view) { Found.push_back(Offset); });
    return Found;
}

void ListCodeRange(const TDataSet& DataSet, const TCodeRange& Range, TSearchResult& Result,
                   TSearchDisplay& Display) {
    Display.SearchStarted();
    // The entries are made as the list is read, so that every record is read once.
    Result.ResultList.clear();
    std::vector<TResultEntry> Entries;
    ForEachEntryInRange(DataSet, Range, [&](int32_t Offset, std::string_view Record) {
        Result.ResultList.push_back(Offset);
        Entries.push_back(ResultEntryOf(Offset, Record));
    });
    Result.ResultCount = static_cast<int32_t>(Result.ResultList.size());
    Display.ResultCounted(Result.ResultCount);
    if (Result.ResultCount == 0)
        return;
    for (const TResultEntry& Entry : Entries)
        Display.EntryListed(Entry);
    Display.ListingFinished();
}

bool RunSearchOrRange(const TDataSet& DataSet, std::string_view Typed, TSearchResult& Result,
                      TSearchDisplay& Display, TOrder Order) {
    if (const std::optional<TCodeRange> Range = ParseCodeRange(Typed)) {
        if (Order == TOrder::Relevance && !HoldsRankingData(DataSet))
            throw DataSetError(NoRankingDataMessage(DataSet));
        TPostingList Found;
        try {
            EvaluateQuery(DataSet, NormaliseQuery(Typed), Found);
        } catch (...) {
            // A search shows its start before its words are read: a failed read shows the same.
            Display.SearchStarted();
            throw;
        }
        if (Found.empty()) {
            ListCodeRange(DataSet, *Range, Result, Display);
            return true;
        }
    }
    RunSearch(DataSet, Typed, Result, Display, Order);
    return false;
}

} // namespace buscacid
