// The offers after a search that found nothing, on the full classification: from the typed text
// to the offers with their counts, the search that found nothing not included.

#include "bench/BenchDataSets.h"
#include "bench/BenchRegistry.h"
#include "search/Offers.h"

#include <benchmark/benchmark.h>

namespace buscacid {

namespace {
struct TTyped {
    const char* Name;
    const char* Typed;
};

const TTyped kTyped[] = {
    {"short misspelt word", "gripi"},
    {"long misspelt word", "hipertencao"},
    {"two misspelt words", "pneumunia bacteriama"},
    {"misspelt word and a qualifier", "pneumunia grave"},
    {"code with a comma", "m54,5"},
    {"code the classification lacks", "R51.9"},
    {"qualifier words", "fratura de femur direito exposta"},
    {"eight words never together", "dor febre tosse diarreia vomito cefaleia tontura fraqueza"},
    {"no offer at all", "xyzzyq"},
};
} // namespace

void RegisterOffersBenchmarks() {
    const TDataSet& DataSet = OpenedFullDataSet();
    for (const TTyped& Typed : kTyped) {
        const size_t Offered = FindOffers(DataSet, Typed.Typed).size();
        benchmark::RegisterBenchmark(
            (std::string("offers/") + Typed.Name + " (" + std::to_string(Offered) + " offers)")
                .c_str(),
            [&DataSet, Typed](benchmark::State& State) {
                for (auto _ : State)
                    benchmark::DoNotOptimize(FindOffers(DataSet, Typed.Typed));
            });
    }
}

} // namespace buscacid
