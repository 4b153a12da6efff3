// Opening a data set whose dictionary holds 400,000 words in ascending, descending and random
// order: loading costs O(n log n) whatever the order.

#include "bench/BenchDataSets.h"
#include "bench/BenchRegistry.h"
#include "dataset/DataSetOpening.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>

namespace buscacid {

namespace {
constexpr int kWords = 400000;

// A data set of kWords words, every one with the same list, its dictionary lines in Order.
std::string WrittenDataSet(const std::string& Order) {
    std::vector<std::string> Words;
    for (int i = 0; i < kWords; ++i) {
        char Word[16];
        std::snprintf(Word, sizeof Word, "W%07d", i);
        Words.push_back(Word);
    }
    if (Order == "descending")
        std::reverse(Words.begin(), Words.end());
    if (Order == "random")
        std::shuffle(Words.begin(), Words.end(), std::mt19937(7));
    const std::string Dic = BenchFolder() + "/dictionary-" + Order + ".dic";
    std::ofstream Dictionary(Dic, std::ios::binary);
    Dictionary << kWords << " 0\r\n";
    for (const std::string& Word : Words)
        Dictionary << Word << ",0\r\n";
    std::ofstream(BenchFolder() + "/dictionary-" + Order + ".txt", std::ios::binary) << "A00 X\r\n";
    std::ofstream(BenchFolder() + "/dictionary-" + Order + ".inv", std::ios::binary)
        .write("\1\0\0\0\0\0\0\0", 8);
    return Dic;
}
} // namespace

void RegisterDictionaryLoadBenchmarks() {
    for (const std::string Order : {"ascending", "descending", "random"}) {
        const std::string Dic = WrittenDataSet(Order);
        benchmark::RegisterBenchmark(("open a 400,000-word dictionary/" + Order).c_str(),
                                     [Dic](benchmark::State& State) {
                                         for (auto _ : State) {
                                             TDataSet DataSet;
                                             benchmark::DoNotOptimize(OpenDataSet(DataSet, {Dic}));
                                         }
                                     });
    }
}

} // namespace buscacid
