// Code ranges on the full classification: from the typed range to its last line, the quiet search
// that found nothing included, beside the listing of every entry by the search "*".

#include "bench/BenchDataSets.h"
#include "bench/BenchRegistry.h"
#include "search/CodeRangeListing.h"
#include "support/Harness.h"

#include <benchmark/benchmark.h>

namespace buscacid {

namespace {
struct TTyped {
    const char* Name;
    const char* Typed;
};

// Ranges from one category to every code, so the cost can be read against the number of lines
// listed.
const TTyped kRanges[] = {
    {"category J06-J06", "J06-J06"},
    {"group J00-J06", "J00-J06"},
    {"chapter J00-J99", "J00-J99"},
    {"every code A00-Z99", "A00-Z99"},
};
} // namespace

void RegisterRangeBenchmarks() {
    const TDataSet& DataSet = OpenedFullDataSet();
    for (const TTyped& Range : kRanges) {
        TSilentDisplay Display;
        TSearchResult Result;
        // Run once before registering to put the range's line count in the name.
        RunSearchOrRange(DataSet, Range.Typed, Result, Display);
        benchmark::RegisterBenchmark((std::string("range/") + Range.Name + " (" +
                                      std::to_string(Result.ResultCount) + " lines)")
                                         .c_str(),
                                     [&DataSet, Range](benchmark::State& State) {
                                         // Display and result are made once outside the loop, and
                                         // every iteration reuses them.
                                         TSilentDisplay Silent;
                                         TSearchResult Listed;
                                         for (auto _ : State)
                                             RunSearchOrRange(DataSet, Range.Typed, Listed, Silent);
                                     });
    }
    // The search "*" lists every entry, a figure to set beside the widest range.
    benchmark::RegisterBenchmark("range/the search * beside them",
                                 [&DataSet](benchmark::State& State) {
                                     TSilentDisplay Silent;
                                     TSearchResult Listed;
                                     for (auto _ : State)
                                         RunSearch(DataSet, "*", Listed, Silent);
                                 });
}

} // namespace buscacid
