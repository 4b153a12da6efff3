// Queries built to be slow, on the full classification: a prefix of half the entries typed
// hundreds or thousands of times beside misspelt words, the search box's 32 KB of it, a batch line
// of 64 KiB, and the most distinct words a query may hold, each a prefix or a misspelling. The
// search in each order (its listing included), then, for the ones that find nothing, the offers and
// the partial matches.

#include "bench/BenchDataSets.h"
#include "bench/BenchRegistry.h"
#include "search/Offers.h"
#include "search/PartialMatches.h"
#include "search/QueryText.h"
#include "search/Search.h"
#include "support/Harness.h"

#include <benchmark/benchmark.h>

namespace buscacid {

namespace {
std::string Repeated(const std::string& Word, size_t Bytes) {
    std::string Typed;
    while (Typed.size() + Word.size() + 1 <= Bytes)
        Typed += Word + " ";
    return Typed;
}

std::string TimesWithMisspelt(size_t Times) {
    return Repeated("a*", Times * 3) + "pneumunia bacteriama hipertencao";
}

// Single letters and pairs of letters as prefixes, then three misspelt words: kMostDistinctWords
// in all, each prefix a union of many lists.
std::string MostDistinctPrefixes() {
    std::string Typed;
    for (size_t i = 0; i + 3 < kMostDistinctWords; ++i) {
        if (i < 26)
            Typed += static_cast<char>('a' + i);
        else
            Typed +=
                {static_cast<char>('a' + (i - 26) / 26), static_cast<char>('a' + (i - 26) % 26)};
        Typed += "* ";
    }
    return Typed + "pneumunia bacteriama hipertencao";
}

struct TWorst {
    const char* Name;
    std::string Typed;
};
} // namespace

void RegisterWorstQueryBenchmarks() {
    const TDataSet& DataSet = OpenedFullDataSet();
    static const TWorst kWorst[] = {
        {"a* x200 and 3 misspelt words", TimesWithMisspelt(200)},
        {"a* x1000 and 3 misspelt words", TimesWithMisspelt(1000)},
        {"32 KB of a*", Repeated("a*", 32 * 1024)},
        {"64 KiB of febre", Repeated("febre", 64 * 1024)},
        {"64 distinct prefixes and misspelt words", MostDistinctPrefixes()},
    };
    for (const TWorst& Worst : kWorst) {
        TSilentDisplay Silent;
        TSearchResult Found;
        RunSearch(DataSet, Worst.Typed, Found, Silent);
        const std::string Name = std::string("worst/") + Worst.Name + " (" +
                                 std::to_string(Found.ResultCount) + " entries)/";
        for (const auto& [Order, Label] : {std::pair{TOrder::Code, "search, code order"},
                                           std::pair{TOrder::Relevance, "search, relevance order"}})
            benchmark::RegisterBenchmark(
                (Name + Label).c_str(), [&DataSet, &Worst, Order = Order](benchmark::State& State) {
                    TSilentDisplay Display;
                    TSearchResult Result;
                    for (auto _ : State)
                        RunSearch(DataSet, Worst.Typed, Result, Display, Order);
                });
        if (Found.ResultCount > 0)
            continue;
        const size_t Offered = FindOffers(DataSet, Worst.Typed).size();
        benchmark::RegisterBenchmark((Name + "offers (" + std::to_string(Offered) + ")").c_str(),
                                     [&DataSet, &Worst](benchmark::State& State) {
                                         for (auto _ : State)
                                             benchmark::DoNotOptimize(
                                                 FindOffers(DataSet, Worst.Typed));
                                     });
        benchmark::RegisterBenchmark(
            (Name + "partial matches").c_str(), [&DataSet, &Worst](benchmark::State& State) {
                for (auto _ : State)
                    benchmark::DoNotOptimize(FindPartialMatches(DataSet, Worst.Typed));
            });
    }
}

} // namespace buscacid
