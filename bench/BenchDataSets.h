#pragma once

#include "dataset/DataSet.h"
#include "indexer/DataSetWriter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace buscacid {

// A data set written for the benchmarks, with the entries it was written from.
struct TBenchDataSet {
    std::string DicPath;
    std::vector<TIndexedRecord> Records;
    // The record offset of each entry, in entry order.
    std::vector<int32_t> Offsets;
};

// The full classification built from the public tables beside the project, or, where they are
// absent, the demo entries repeated to the same number of entries.
const TBenchDataSet& FullDataSet();

// FullDataSet opened as the programs open it, once for the whole run.
const TDataSet& OpenedFullDataSet();

// Where FullDataSet came from, for the report.
std::string FullDataSetOrigin();

// Factor copies of the full classification: copy k gives each code the suffix "/k" and each word
// of nine letters or more the suffix "#k", so that the dictionary grows with the entries while
// the common words' lists grow Factor times.
const TBenchDataSet& GrownDataSet(int Factor);

// The demo data set, for the rendering of entries with braces.
const TBenchDataSet& DemoDataSet();

// A folder for the files of this run, removed when the program ends.
std::string BenchFolder();

} // namespace buscacid
