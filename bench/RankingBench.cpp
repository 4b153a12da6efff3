// The relevance order beside the code order: the same search on the full classification, listed
// in each order, and the partial matches of a search in relevance order that found nothing.

#include "bench/BenchDataSets.h"
#include "bench/BenchRegistry.h"
#include "search/Search.h"
#include "support/Harness.h"

#include <benchmark/benchmark.h>

namespace buscacid {

namespace {
struct TQuery {
    const char* Name;
    const char* Typed;
};

// The same searches are listed in code order and in relevance order, from a single word to every
// entry.
const TQuery kQueries[] = {
    {"one word", "diabetes"},   {"common word", "de"},     {"two words", "febre tifoide"},
    {"a term", "pressao alta"}, {"prefix DOEN*", "DOEN*"}, {"prefix A*", "A*"},
    {"* alone", "*"},
};

// Searches that find nothing, so that the partial matches which follow them can be timed.
const TQuery kNothingFound[] = {
    {"a chart phrase", "queda de bicicleta com corte no queixo"},
    {"a misspelt word and a qualifier", "pneumunia grave"},
    {"a code as written", "D5O.9"},
};
} // namespace

void RegisterRankingBenchmarks() {
    const TDataSet& DataSet = OpenedFullDataSet();
    for (const TQuery& Query : kQueries) {
        TSilentDisplay Display;
        TSearchResult Found;
        // Run once, in RunSearch's default order, only for the line count in the name.
        RunSearch(DataSet, Query.Typed, Found, Display);
        const std::string Name = std::string("order/") + Query.Name + " (" +
                                 std::to_string(Found.ResultCount) + " lines)/";
        // Each query is registered twice, differing only in the TOrder passed to RunSearch.
        for (const auto& [Order, Label] :
             {std::pair{TOrder::Code, "code"}, std::pair{TOrder::Relevance, "relevance"}})
            benchmark::RegisterBenchmark(
                (Name + Label).c_str(), [&DataSet, Query, Order = Order](benchmark::State& State) {
                    TSilentDisplay Silent;
                    TSearchResult Result;
                    for (auto _ : State)
                        RunSearch(DataSet, Query.Typed, Result, Silent, Order);
                });
    }
    for (const TQuery& Query : kNothingFound)
        benchmark::RegisterBenchmark(
            (std::string("order/partial matches of ") + Query.Name).c_str(),
            [&DataSet, Query](benchmark::State& State) {
                TSilentDisplay Silent;
                TSearchResult Result;
                for (auto _ : State) {
                    // The timed loop covers both the search that finds nothing and the
                    // partial-match listing, which takes that search's Result.
                    RunSearch(DataSet, Query.Typed, Result, Silent, TOrder::Relevance);
                    ListPartialMatches(DataSet, Query.Typed, Result, Silent);
                }
            });
}

} // namespace buscacid
