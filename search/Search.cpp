/*
 * Evaluates a query against a data set and lists the result. Words are looked up in the
 * dictionary, either its table or the file where it lies. Each word's posting list is read from
 * the inverted file and intersected with the others. RunSearch shows its steps in a fixed order:
 * SearchStarted, then QueryEmpty or ResultCounted, then EntryListed for each listed entry and
 * ListingFinished. Records are read after the text file's Refresh, sorted by offset whenever the
 * list order differs from the file order. TSearchResult keeps the list for the next search, and
 * ListPartialMatches appends entries after it.
 */
#include "search/Search.h"

#include "dataset/InOutError.h"
#include "dataset/TextRecord.h"
#include "search/PartialMatches.h"
#include "search/QueryText.h"

#include <algorithm>
#include <numeric>

namespace buscacid {

namespace {
// The entries of the records at Offsets, in the order of Offsets, marked Partial, each record read
// in the text file's order: the window that a listing moves forward then reads each part of the
// file once, whatever the order of the list.
std::vector<TResultEntry> EntriesInFileOrder(const TRecordFile& TxtFile,
                                             const TPostingList& Offsets, bool Partial) {
    // Positions are sorted by offset so the records are read forward, but each entry is stored at
    // its own position: for Offsets {300, 100, 200} the reads go 100, 200, 300, and Entries[0]
    // still belongs to 300.
    std::vector<size_t> ByOffset(Offsets.size());
    std::iota(ByOffset.begin(), ByOffset.end(), 0);
    std::sort(ByOffset.begin(), ByOffset.end(),
              [&](size_t A, size_t B) { return Offsets[A] < Offsets[B]; });
    std::vector<TResultEntry> Entries(Offsets.size());
    for (const size_t i : ByOffset)
        Entries[i] = ResultEntryOf(Offsets[i], ReadRecordLine(TxtFile, Offsets[i]), Partial);
    return Entries;
}

// ResultList := the offsets that the lists of all Words hold, the list of a word being what
// ListOf(Word, Scratch) returns: Scratch filled with it, or a list held elsewhere. Words empty
// (an empty query) holds none.
template <typename TListOf>
void IntersectWordLists(const std::vector<std::string>& Words, TListOf ListOf,
                        TPostingList& ResultList) {
    if (Words.empty()) {
        ResultList.clear();
        return;
    }
    // A ListOf that fills the scratch has already put the first list in ResultList; a list held
    // elsewhere, as TWordLists returns, must be copied.
    if (const TPostingList& First = ListOf(Words.front(), ResultList); &First != &ResultList)
        ResultList = First;
    TPostingList WordList;
    TPostingList MergeList;
    // The loop goes on after ResultList becomes empty, so every word is still evaluated; swapping
    // keeps the running intersection in ResultList and reuses MergeList's storage for the next
    // pass.
    for (size_t i = 1; i < Words.size(); ++i) {
        IntersectPostings(ResultList, ListOf(Words[i], WordList), MergeList);
        std::swap(ResultList, MergeList);
    }
}
} // namespace

bool FindWord(const TDataSet& DataSet, std::string_view Word, int32_t& FoundValue) {
    // A dictionary file that is open is searched on disk; otherwise the table in memory is
    // searched, and FoundPos is not used.
    if (DataSet.DictionaryFile.IsOpen())
        return DataSet.DictionaryFile.Find(Word, FoundValue);
    int32_t FoundPos = 0;
    return IndexFind(DataSet.Dictionary, Word, FoundPos, FoundValue);
}

void ForEachWordBeginningWith(const TDataSet& DataSet, std::string_view Prefix,
                              const std::function<void(std::string_view, int32_t)>& Visit) {
    if (DataSet.DictionaryFile.IsOpen()) {
        DataSet.DictionaryFile.ForEachBeginningWith(Prefix, Visit);
        return;
    }
    IndexForEachBeginningWith(DataSet.Dictionary, Prefix, Visit);
}

size_t EntryCount(const TDataSet& DataSet) {
    const std::optional<TInvertedTrailer>& Trailer = DataSet.InvFile.Trailer();
    return Trailer ? EveryRecordList(DataSet.InvFile).Count : 0;
}

void EvaluateWord(const TDataSet& DataSet, const std::string& Word, TPostingList& List) {
    // Without a trailer, "*" falls through to the prefix branch below, since its last byte is "*".
    if (Word == "*" && DataSet.InvFile.Trailer()) {
        // Where the list ends is checked first, then its order as it is read.
        EveryRecordList(DataSet.InvFile);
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

void EvaluateQuery(const TDataSet& DataSet, std::string_view Query, TPostingList& ResultList) {
    // Refresh comes before any list is read, so every word of one query is read from the same
    // state of the inverted file.
    DataSet.InvFile.Refresh();
    IntersectWordLists(
        DistinctWords(Query),
        [&](const std::string& Word, TPostingList& Into) -> const TPostingList& {
            // Evaluating into the scratch and returning it lets IntersectWordLists take the list
            // without a copy.
            EvaluateWord(DataSet, Word, Into);
            return Into;
        },
        ResultList);
}

void EvaluateQuery(const TDataSet& DataSet, std::string_view Query, TWordLists& Lists,
                   TPostingList& ResultList) {
    DataSet.InvFile.Refresh();
    IntersectWordLists(
        DistinctWords(Query),
        [&](const std::string& Word, TPostingList&) -> const TPostingList& {
            // The scratch goes unused; the held list stays in Lists for later queries of the same
            // run.
            return Lists.Of(Word);
        },
        ResultList);
}

void RunSearch(const TDataSet& DataSet, std::string_view Typed, TSearchResult& Result,
               TSearchDisplay& Display, TOrder Order) {
    // The check comes before SearchStarted, so this error leaves the display untouched.
    if (Order == TOrder::Relevance && !HoldsRankingData(DataSet))
        throw DataSetError(NoRankingDataMessage(DataSet));
    const std::string Query = NormaliseQuery(Typed);
    // TooManyWordsError is raised here, before any display step and before Result is written.
    CheckDistinctWords(Query);
    Display.SearchStarted();
    // An empty query returns before EvaluateQuery, so Result keeps the previous search's list and
    // count.
    if (Query.empty()) {
        Display.QueryEmpty();
        return;
    }
    EvaluateQuery(DataSet, Query, Result.ResultList);
    Result.ResultCount = static_cast<int32_t>(Result.ResultList.size());
    if (Order == TOrder::Code) {
        Display.ResultCounted(Result.ResultCount);
        if (Result.ResultCount == 0)
            return;
        DataSet.TxtFile.Refresh();
        // In code order ResultList ascends by offset, so its first Listed records are read going
        // forward.
        const size_t Listed = std::min(Display.MostEntries(), Result.ResultList.size());
        for (size_t K = 0; K < Listed; ++K) {
            const int32_t Offset = Result.ResultList[K];
            Display.EntryListed(ResultEntryOf(Offset, ReadRecordLine(DataSet.TxtFile, Offset)));
        }
        Display.ListingFinished();
        return;
    }
    // The order is computed before ResultCounted, so a failed ranking read raises before the count
    // is shown.
    const std::vector<size_t> Ranks = RelevanceOrderOf(DataSet, Query, Result.ResultList);
    Display.ResultCounted(Result.ResultCount);
    if (Result.ResultCount == 0)
        return;
    // The records of the entries listed are read in the text file's order, through the window
    // that a listing moves forward, and listed in the relevance order.
    const size_t Listed = std::min(Display.MostEntries(), Ranks.size());
    // The first Listed ranks are the positions of the entries to show; sorting them puts them in
    // offset order, since ResultList ascends in code order. Ranks {4, 0, 2, …} with Listed 3 gives
    // {0, 2, 4}.
    std::vector<size_t> InFileOrder(Ranks.begin(), Ranks.begin() + static_cast<ptrdiff_t>(Listed));
    std::sort(InFileOrder.begin(), InFileOrder.end());
    DataSet.TxtFile.Refresh();
    // Only the listed positions are filled; the other entries stay default.
    std::vector<TResultEntry> Entries(Result.ResultList.size());
    for (const size_t Index : InFileOrder) {
        const int32_t Offset = Result.ResultList[Index];
        Entries[Index] = ResultEntryOf(Offset, ReadRecordLine(DataSet.TxtFile, Offset));
    }
    // ResultList is rewritten in relevance order so that line k belongs to element k: {100, 200,
    // 300} with Ranks {2, 0, 1} becomes {300, 100, 200}.
    TPostingList Ranked(Result.ResultList.size());
    for (size_t i = 0; i < Ranks.size(); ++i)
        Ranked[i] = Result.ResultList[Ranks[i]];
    Result.ResultList = std::move(Ranked);
    // Entries[Ranks[K]] is the entry that comes K-th, read in the earlier pass.
    for (size_t K = 0; K < Listed; ++K)
        Display.EntryListed(Entries[Ranks[K]]);
    Display.ListingFinished();
}

void ListPartialMatches(const TDataSet& DataSet, std::string_view Typed, TSearchResult& Result,
                        TSearchDisplay& Display) {
    const TPostingList Partial = FindPartialMatches(DataSet, Typed);
    // With no partial match there is no listing, and ListingFinished is not called.
    if (Partial.empty())
        return;
    DataSet.TxtFile.Refresh();
    const std::vector<TResultEntry> Entries = EntriesInFileOrder(DataSet.TxtFile, Partial, true);
    // Partial offsets go after the ResultCount entries, in the order FindPartialMatches gave them,
    // and every one is listed without consulting MostEntries.
    Result.ResultList.insert(Result.ResultList.end(), Partial.begin(), Partial.end());
    for (const TResultEntry& Entry : Entries)
        Display.EntryListed(Entry);
    Display.ListingFinished();
}

} // namespace buscacid
