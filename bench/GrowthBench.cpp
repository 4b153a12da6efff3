// How opening and searching grow with the data set: the classification, 10 and 100 times it.

#include "bench/BenchDataSets.h"
#include "bench/BenchRegistry.h"
#include "dataset/DataSetOpening.h"
#include "search/Search.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace buscacid {

namespace {
// Factor 1 is the full data set itself; any other factor builds or reuses its grown copy.
const TBenchDataSet& Sized(int Factor) {
    return Factor == 1 ? FullDataSet() : GrownDataSet(Factor);
}
} // namespace

void RegisterGrowthBenchmarks() {
    for (const int Factor : {1, 10, 100}) {
        const TBenchDataSet& Written = Sized(Factor);
        auto DataSet = std::make_shared<TDataSet>();
        // Opened once here to count the dictionary's words for the names and to serve the query
        // benchmarks; a non-zero return from OpenDataSet aborts the run.
        if (OpenDataSet(*DataSet, {Written.DicPath}))
            std::abort();
        const std::string Size = "growth/x" + std::to_string(Factor) + " (" +
                                 std::to_string(Written.Records.size()) + " entries, " +
                                 std::to_string(DataSet->Dictionary.Count()) + " words)/";
        // Written refers to a static data set, so capturing it by reference stays valid after
        // registration.
        benchmark::RegisterBenchmark((Size + "open").c_str(), [&Written](benchmark::State& State) {
            for (auto _ : State) {
                TDataSet Opened;
                benchmark::DoNotOptimize(OpenDataSet(Opened, {Written.DicPath}));
            }
        });
        for (const char* Query : {"DE", "A*", "*"})
            benchmark::RegisterBenchmark(
                (Size + Query).c_str(), [DataSet, Query](benchmark::State& State) {
                    TPostingList Result;
                    for (auto _ : State)
                        EvaluateQuery(*DataSet, Query, Result);
                    // The label gives the size of the last iteration's result.
                    State.SetLabel(std::to_string(Result.size()) + " entries");
                });
    }
}

} // namespace buscacid
