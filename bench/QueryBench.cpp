// Query evaluation to the final result list, the same queries on every engine, and the listing
// of the result lines.

#include "bench/BenchDataSets.h"
#include "bench/BenchRegistry.h"
#include "bench/OtherEngines.h"
#include "bench/ReferenceExpansion.h"
#include "dataset/DataSetOpening.h"
#include "dataset/TextRecord.h"
#include "search/QueryText.h"
#include "search/ResultLine.h"
#include "search/Search.h"
#include "support/Harness.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <unordered_map>

namespace buscacid {

namespace {
// A benchmark's name and the text as a user types it.
struct TQuery {
    const char* Name;
    const char* Typed;
};

// Queries from a rare word to every entry, with prefixes of rising breadth, so each engine is
// timed across result sizes.
const TQuery kQueries[] = {
    {"rare word", "chikungunya"},
    {"common word", "de"},
    {"two words", "febre tifoide"},
    {"three words, one absent", "tuberculose pulmonar inexistente"},
    {"prefix TUBERC*", "TUBERC*"},
    {"prefix DOEN*", "DOEN*"},
    {"prefix A*", "A*"},
    {"* alone", "*"},
};

// NormaliseQuery turns the typed text into the form NextWord splits. NextWord then consumes Query
// one word at a time, giving the word list that the other engines and ReferenceEvaluate take.
std::vector<std::string> WordsOf(const char* Typed) {
    const std::string Normal = NormaliseQuery(Typed);
    std::string_view Query = Normal;
    std::vector<std::string> Words;
    std::string Word;
    while (NextWord(Query, Word))
        Words.push_back(Word);
    return Words;
}

// EvaluateQuery with the prefix expansion as first written.
TPostingList ReferenceEvaluate(const TDataSet& DataSet, const std::vector<std::string>& Words) {
    DataSet.InvFile.Refresh();
    TPostingList Result;
    TPostingList WordList;
    TPostingList Merged;
    for (size_t i = 0; i < Words.size(); ++i) {
        // The first word fills Result directly. Each later word fills WordList and is intersected
        // into Result through Merged, and the swap keeps Result as the running intersection
        // without copying lists.
        TPostingList& Into = i == 0 ? Result : WordList;
        // A word ending in "*" is expanded with the reference prefix expansion; any other word
        // reads its own list through EvaluateWord.
        if (Words[i].back() == '*')
            ReferenceExpandPrefix(DataSet.Dictionary, DataSet.InvFile, Words[i], Into);
        else
            EvaluateWord(DataSet, Words[i], Into);
        if (i > 0) {
            IntersectPostings(Result, WordList, Merged);
            std::swap(Result, Merged);
        }
    }
    return Result;
}

// Shows nothing: the listing's cost is the records' reading and the lines' making.
// The dictionary word whose list is nearest Size entries long.
std::string WordWithAbout(const TDataSet& DataSet, size_t Size) {
    // Reads every dictionary word's list and keeps the first word with the smallest distance from
    // Size; ties keep the earlier word. For Size 10, lists of 8 and 13 entries give distances 2
    // and 3, so the 8-entry word wins.
    std::string Best;
    size_t BestDistance = SIZE_MAX;
    for (int32_t Pos = 1; Pos <= DataSet.Dictionary.Count(); ++Pos) {
        TPostingList List;
        ReadPostings(DataSet.InvFile, DataSet.Dictionary.At(Pos).Value, List);
        // The larger size is subtracted from, so the unsigned difference never wraps.
        const size_t Distance = List.size() > Size ? List.size() - Size : Size - List.size();
        if (Distance < BestDistance) {
            BestDistance = Distance;
            Best = DataSet.Dictionary.At(Pos).Word;
        }
    }
    return Best;
}
// Every entry of the list, held in memory: what listing would cost if the program kept the text
// file's heads instead of reading them.
std::unordered_map<int32_t, TResultEntry> HeldEntries(const TDataSet& DataSet) {
    // The search "*" finds every entry, so each offset gets its parsed head from the text file.
    TPostingList Every;
    EvaluateQuery(DataSet, "*", Every);
    std::unordered_map<int32_t, TResultEntry> Entries;
    for (const int32_t Offset : Every)
        Entries.emplace(Offset, ResultEntryOf(Offset, ReadRecordLine(DataSet.TxtFile, Offset)));
    return Entries;
}

// From the query to every line of the list: buscacid reading the lines from the text file, the same
// with the lines held in memory, and the other engines returning the head they store.
void RegisterLineListings(const TDataSet& DataSet, SqliteEngine& Sqlite, XapianEngine& Xapian) {
    // Static, so every entry is read and held only on the first call and kept for the run.
    static const std::unordered_map<int32_t, TResultEntry> Held = HeldEntries(DataSet);
    for (const TQuery& Query : {TQuery{"two common words", "neoplasia maligna"},
                                TQuery{"common word", "de"}, TQuery{"* alone", "*"}}) {
        const std::vector<std::string> Words = WordsOf(Query.Typed);
        TPostingList Found;
        EvaluateQuery(DataSet, NormaliseQuery(Query.Typed), Found);
        // Before anything is timed, each engine must list as many heads as buscacid found. A
        // mismatch ends the program with status 1, so no figures for disagreeing engines are
        // reported.
        if (Sqlite.SearchHeads(Words).size() != Found.size() ||
            Xapian.SearchHeads(Words).size() != Found.size()) {
            std::fprintf(stderr, "the engines list other entries for %s\n", Query.Typed);
            std::exit(1);
        }
        const std::string Name =
            std::string("lines/") + Query.Name + " (" + std::to_string(Found.size()) + " lines)/";
        benchmark::RegisterBenchmark((Name + "buscacid").c_str(),
                                     [&DataSet, Query](benchmark::State& State) {
                                         TSilentDisplay Display;
                                         TSearchResult Result;
                                         for (auto _ : State)
                                             RunSearch(DataSet, Query.Typed, Result, Display);
                                     });
        benchmark::RegisterBenchmark((Name + "buscacid, lines held in memory").c_str(),
                                     [&DataSet, Query](benchmark::State& State) {
                                         TSilentDisplay Display;
                                         // Normalised once outside the loop, so only evaluation
                                         // and handing on the held lines are timed; at throws if
                                         // an offset were not held.
                                         const std::string Normal = NormaliseQuery(Query.Typed);
                                         TPostingList Result;
                                         for (auto _ : State) {
                                             EvaluateQuery(DataSet, Normal, Result);
                                             for (const int32_t Offset : Result)
                                                 Display.EntryListed(Held.at(Offset));
                                         }
                                     });
        benchmark::RegisterBenchmark((Name + "SQLite FTS5").c_str(),
                                     [&Sqlite, Words](benchmark::State& State) {
                                         for (auto _ : State)
                                             benchmark::DoNotOptimize(Sqlite.SearchHeads(Words));
                                     });
        benchmark::RegisterBenchmark((Name + "Xapian").c_str(),
                                     [&Xapian, Words](benchmark::State& State) {
                                         for (auto _ : State)
                                             benchmark::DoNotOptimize(Xapian.SearchHeads(Words));
                                     });
    }
}
} // namespace

void RegisterQueryBenchmarks() {
    // Opened once for the process; every closure below captures it by reference.
    const TDataSet& DataSet = OpenedFullDataSet();
    SqliteEngine& Sqlite = FullSqlite();
    XapianEngine& Xapian = FullXapian();

    // Whole and Lookups dictionary reading are timed apart, each iteration opening a fresh
    // TDataSet from the file.
    for (const auto& [Name, Reading] :
         {std::pair{"open the data set", TDictionaryReading::Whole},
          std::pair{"open the data set for lookups", TDictionaryReading::Lookups}})
        benchmark::RegisterBenchmark(Name, [Reading](benchmark::State& State) {
            for (auto _ : State) {
                TDataSet Opened;
                benchmark::DoNotOptimize(OpenDataSet(Opened, {FullDataSet().DicPath}, Reading));
            }
        });

    for (const TQuery& Query : kQueries) {
        const std::vector<std::string> Words = WordsOf(Query.Typed);
        TPostingList Ours;
        EvaluateQuery(DataSet, NormaliseQuery(Query.Typed), Ours);
        // Each query's result must match the reference evaluation and both engines exactly before
        // any benchmark is registered; any difference ends the program.
        const bool Same = ReferenceEvaluate(DataSet, Words) == Ours &&
                          Sqlite.Search(Words) == Ours && Xapian.Search(Words) == Ours;
        if (!Same) {
            std::fprintf(stderr, "the engines disagree on %s\n", Query.Typed);
            std::exit(1);
        }
        const std::string Name =
            std::string("query/") + Query.Name + " (" + std::to_string(Ours.size()) + " entries)/";
        benchmark::RegisterBenchmark((Name + "buscacid").c_str(),
                                     [&DataSet, Query](benchmark::State& State) {
                                         // Normalised outside the loop, so only EvaluateQuery is
                                         // timed.
                                         const std::string Normal = NormaliseQuery(Query.Typed);
                                         TPostingList Result;
                                         for (auto _ : State)
                                             EvaluateQuery(DataSet, Normal, Result);
                                     });
        // Queries whose last word ends in "*", "*" alone included, also time the reference
        // expansion beside the current one.
        if (Words.back().back() == '*')
            benchmark::RegisterBenchmark(
                (Name + "word-by-word union").c_str(), [&DataSet, Words](benchmark::State& State) {
                    for (auto _ : State)
                        benchmark::DoNotOptimize(ReferenceEvaluate(DataSet, Words));
                });
        benchmark::RegisterBenchmark((Name + "SQLite FTS5").c_str(),
                                     [&Sqlite, Words](benchmark::State& State) {
                                         for (auto _ : State)
                                             benchmark::DoNotOptimize(Sqlite.Search(Words));
                                     });
        benchmark::RegisterBenchmark((Name + "Xapian").c_str(),
                                     [&Xapian, Words](benchmark::State& State) {
                                         for (auto _ : State)
                                             benchmark::DoNotOptimize(Xapian.Search(Words));
                                     });
    }

    // Three listing sizes: the word whose list is nearest 10 entries, the one nearest 1,000, and
    // every entry.
    for (const std::string& Typed :
         {WordWithAbout(DataSet, 10), WordWithAbout(DataSet, 1000), std::string("*")}) {
        TPostingList Found;
        // Evaluated once only to put the line count in the benchmark's name.
        EvaluateQuery(DataSet, Typed, Found);
        benchmark::RegisterBenchmark(
            ("listing/" + std::to_string(Found.size()) + " result lines").c_str(),
            [&DataSet, Typed](benchmark::State& State) {
                TSilentDisplay Display;
                TSearchResult Result;
                for (auto _ : State)
                    RunSearch(DataSet, Typed, Result, Display);
            });
    }
    // The line listings compare full lists against the engines, after the query figures that stop
    // at the posting list.
    RegisterLineListings(DataSet, Sqlite, Xapian);
}

} // namespace buscacid
