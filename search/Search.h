#pragma once

#include "dataset/DataSet.h"
#include "dataset/PostingList.h"
#include "search/RelevanceOrder.h"
#include "search/ResultLine.h"
#include "search/WordLists.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace buscacid {

// Where a search shows its steps, in the order in which they come: the window's controls, or the
// terminal. A failed read ends the search after the steps shown until then.
class TSearchDisplay {
  public:
    virtual ~TSearchDisplay() = default;
    // The result area is emptied, and the count reads "..." while the words are evaluated.
    virtual void SearchStarted() = 0;
    // The query was empty once normalised: the count is emptied and the search ends.
    virtual void QueryEmpty() = 0;
    // The number of entries found; a search that found none ends here.
    virtual void ResultCounted(int32_t Count) = 0;
    // One entry of the list, in the list's order; the entries that hold only part of the query
    // (Entry.Partial) come after a count of 0 (ListPartialMatches). Its line is ResultLine(Entry).
    virtual void EntryListed(const TResultEntry& Entry) = 0;
    // Every entry is listed.
    virtual void ListingFinished() = 0;
    // The most entries the display keeps of a search's list: the search reads the records of the
    // first ones alone, lists them, and ends with ListingFinished as when every entry is listed.
    // The count and the order are those of the whole list.
    virtual size_t MostEntries() const { return std::numeric_limits<size_t>::max(); }
};

// What a search leaves for the next one. An empty query leaves the previous result.
struct TSearchResult {
    // The record offsets of the entries listed, in the list's order (ascending in code order): line
    // k of the list belongs to element k. After ResultCount come the entries that hold only part of
    // the query (ListPartialMatches).
    TPostingList ResultList;
    // The entries that hold every word.
    int32_t ResultCount = 0;
};

// The functions below take the data set as const, its words and entries as the user sees them, and
// still read its files, changing what TDataSet keeps of them: a search reads the disk, and raises
// the errors of a read.

// The postings offset of Word, from the dictionary's table or from the file where it lies; false,
// with FoundValue of no meaning, when the dictionary does not hold Word. Raises what
// TDictionaryBisection::Find raises.
bool FindWord(const TDataSet& DataSet, std::string_view Word, int32_t& FoundValue);

// Calls Visit with every dictionary word that begins with Prefix and its postings offset, in
// order, from the table or from the file where it lies; the word is valid during its call only.
void ForEachWordBeginningWith(const TDataSet& DataSet, std::string_view Prefix,
                              const std::function<void(std::string_view, int32_t)>& Visit);

// How many entries some word finds: the length of the list of every record, which the inverted
// file's trailer names; 0 without a trailer. Raises what reading a list raises.
size_t EntryCount(const TDataSet& DataSet);

// List := the list of one query word: the union of a prefix when the word ends in "*", otherwise
// the word's own list, empty when the dictionary does not hold it. "*" alone, the union of every
// list, is the one list that the builder stored for it when the inverted file's trailer names it.
// Reads the inverted file as its last Refresh saw it; raises what reading a list or a dictionary
// line raises.
void EvaluateWord(const TDataSet& DataSet, const std::string& Word, TPostingList& List);

// ResultList := the entries that hold every word of Query (in normal form, not empty). Every
// distinct word is evaluated once (DistinctWords), also once the result has become empty. The
// inverted file is read again first when it changed on disk. Raises what TInvertedFile::Refresh and
// EvaluateWord raise.
void EvaluateQuery(const TDataSet& DataSet, std::string_view Query, TPostingList& ResultList);

// EvaluateQuery with the words' lists taken from Lists, which evaluates a word the first time a
// query holds it.
void EvaluateQuery(const TDataSet& DataSet, std::string_view Query, TWordLists& Lists,
                   TPostingList& ResultList);

// The search of the typed text: normalises it, evaluates its words, counts the entries found and
// lists every entry in Order, showing each step on Display. Raises the file error of a
// failed read of a posting list, a record or a dictionary line, and DataSetError when the inverted
// file changed into one of another build (TInvertedFile::Refresh) or, before any step, when the
// relevance order is asked of a data set without ranking data (NoRankingDataMessage);
// Result.ResultList may then hold part of what was read. Raises TooManyWordsError before any step,
// leaving Result as it was, when the query holds more distinct words than kMostDistinctWords.
void RunSearch(const TDataSet& DataSet, std::string_view Typed, TSearchResult& Result,
               TSearchDisplay& Display, TOrder Order = TOrder::Code);

// After a search in relevance order that found nothing: appends to Result.ResultList the entries
// that hold part of the typed text (FindPartialMatches) and lists each, marked Partial, then ends
// the listing when there was any. The offers of the same search may have loaded the whole
// dictionary, which lets misspelt words be read as their nearest words. Raises as RunSearch does.
void ListPartialMatches(const TDataSet& DataSet, std::string_view Typed, TSearchResult& Result,
                        TSearchDisplay& Display);

} // namespace buscacid
