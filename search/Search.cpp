#include "search/Search.h"

#include "dataset/TextRecord.h"
#include "search/QueryText.h"
#include "search/ResultLine.h"

bool FindWord(const TDataSet& DataSet, std::string_view Word, int32_t& FoundValue) {
    if (DataSet.DictionaryFile.IsOpen())
        return DataSet.DictionaryFile.Find(Word, FoundValue);
    int32_t FoundPos = 0;
    return IndexFind(DataSet.Dictionary, Word, FoundPos, FoundValue);
}

void EvaluateWord(const TDataSet& DataSet, const std::string& Word, TPostingList& List) {
    if (Word == "*" && DataSet.InvFile.Trailer()) {
        ReadPostings(DataSet.InvFile, DataSet.InvFile.Trailer()->EveryRecord, List);
        return;
    }
    if (!Word.empty() && Word.back() == '*') {
        if (DataSet.DictionaryFile.IsOpen())
            ExpandPrefix(DataSet.DictionaryFile, DataSet.InvFile, Word, List);
        else
            ExpandPrefix(DataSet.Dictionary, DataSet.InvFile, Word, List);
        return;
    }
    int32_t FoundValue = 0;
    if (FindWord(DataSet, Word, FoundValue))
        ReadPostings(DataSet.InvFile, FoundValue, List);
    else
        List.clear();
}

void EvaluateQuery(const TDataSet& DataSet, std::string Query, TPostingList& ResultList) {
    DataSet.InvFile.Refresh();
    std::string CurrentWord;
    NextWord(Query, CurrentWord);
    EvaluateWord(DataSet, CurrentWord, ResultList);
    TPostingList WordList;
    TPostingList MergeList;
    while (NextWord(Query, CurrentWord)) {
        EvaluateWord(DataSet, CurrentWord, WordList);
        IntersectPostings(ResultList, WordList, MergeList);
        std::swap(ResultList, MergeList);
    }
}

void RunSearch(const TDataSet& DataSet, std::string_view Typed, TSearchResult& Result,
               TSearchDisplay& Display) {
    Display.SearchStarted();
    const std::string Query = NormaliseQuery(Typed);
    if (Query.empty()) {
        Display.QueryEmpty();
        return;
    }
    EvaluateQuery(DataSet, Query, Result.ResultList);
    Result.ResultCount = static_cast<int32_t>(Result.ResultList.size());
    Display.ResultCounted(Result.ResultCount);
    if (Result.ResultCount == 0)
        return;
    DataSet.TxtFile.Refresh();
    for (const int32_t Offset : Result.ResultList)
        Display.LineListed(ResultLine(ReadRecordLine(DataSet.TxtFile, Offset)));
    Display.ListingFinished();
}
