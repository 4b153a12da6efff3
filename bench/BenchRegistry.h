#pragma once

namespace buscacid {

// Each part of the benchmark program registers its benchmarks; main runs them all in one run, so
// that every ratio compares figures measured together.
void RegisterQueryBenchmarks();
void RegisterOffersBenchmarks();
void RegisterRangeBenchmarks();
void RegisterWorstQueryBenchmarks();
void RegisterRankingBenchmarks();
void RegisterDictionaryLoadBenchmarks();
void RegisterWindowBenchmarks();
void RegisterGrowthBenchmarks();
void RegisterProcessBenchmarks();

} // namespace buscacid
