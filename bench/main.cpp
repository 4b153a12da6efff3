// The benchmarks of buscacid: every path a user waits on, beside the engines a developer would
// otherwise pick, in one run. See docs/PERFORMANCE.md.

#include "bench/BenchDataSets.h"
#include "bench/BenchRegistry.h"

#include <benchmark/benchmark.h>

#include <QApplication>

using namespace buscacid;

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("data set", FullDataSetOrigin());
    RegisterQueryBenchmarks();
    RegisterOffersBenchmarks();
    RegisterRangeBenchmarks();
    RegisterWorstQueryBenchmarks();
    RegisterRankingBenchmarks();
    RegisterDictionaryLoadBenchmarks();
    RegisterWindowBenchmarks();
    RegisterProcessBenchmarks();
    RegisterGrowthBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
