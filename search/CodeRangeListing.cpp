#include "search/CodeRangeListing.h"

#include "dataset/InOutError.h"
#include "dataset/TextRecord.h"
#include "search/QueryText.h"
#include "search/ResultLine.h"

#include <string>
#include <vector>

namespace {
// The code at the front of Record: the bytes of its head before the first blank.
std::string_view CodeOfRecord(std::string_view Record) {
    const std::string_view Head = RecordHead(Record);
    return Head.substr(0, Head.find(' '));
}
} // namespace

TPostingList EntriesInCodeRange(const TDataSet& DataSet, const TCodeRange& Range) {
    TPostingList Every;
    EvaluateQuery(DataSet, "*", Every);
    DataSet.TxtFile.Refresh();
    TPostingList Found;
    for (const int32_t Offset : Every)
        if (InCodeRange(CodeOfRecord(ReadRecordLine(DataSet.TxtFile, Offset)), Range))
            Found.push_back(Offset);
    return Found;
}

void ListCodeRange(const TDataSet& DataSet, const TCodeRange& Range, TSearchResult& Result,
                   TSearchDisplay& Display) {
    Display.SearchStarted();
    Result.ResultList = EntriesInCodeRange(DataSet, Range);
    Result.ResultCount = static_cast<int32_t>(Result.ResultList.size());
    Display.ResultCounted(Result.ResultCount);
    if (Result.ResultCount == 0)
        return;
    DataSet.TxtFile.Refresh();
    for (const int32_t Offset : Result.ResultList)
        Display.LineListed(ResultLine(ReadRecordLine(DataSet.TxtFile, Offset)));
    Display.ListingFinished();
}

bool RunSearchOrRange(const TDataSet& DataSet, std::string_view Typed, TSearchResult& Result,
                      TSearchDisplay& Display, TOrder Order) {
    if (const std::optional<TCodeRange> Range = ParseCodeRange(Typed)) {
        if (Order == TOrder::Relevance && !HoldsRankingData(DataSet))
            throw DataSetError(NoRankingDataMessage(DataSet));
        TPostingList Found;
        EvaluateQuery(DataSet, NormaliseQuery(Typed), Found);
        if (Found.empty()) {
            ListCodeRange(DataSet, *Range, Result, Display);
            return true;
        }
    }
    RunSearch(DataSet, Typed, Result, Display, Order);
    return false;
}
