#pragma once

// What the tests, the benchmarks and the fuzzers share around the engine: a search display that
// shows nothing, and a data set opened once for the whole process.

#include "dataset/DataSetOpening.h"
#include "search/ResultLine.h"
#include "search/Search.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace buscacid {

// A display that takes every step of a search and shows nothing; override the steps to watch.
class TSilentDisplay : public TSearchDisplay {
  public:
    void SearchStarted() override {}
    void QueryEmpty() override {}
    void ResultCounted(int32_t) override {}
    void EntryListed(const TResultEntry&) override {}
    void ListingFinished() override {}
};

// A display that writes down every step a search shows, and the offsets of the entries listed.
class TStepLog : public TSearchDisplay {
  public:
    void SearchStarted() override { Steps.push_back("started"); }
    void QueryEmpty() override { Steps.push_back("empty"); }
    void ResultCounted(int32_t Count) override {
        Steps.push_back("count " + std::to_string(Count));
    }
    void EntryListed(const TResultEntry& Entry) override {
        Steps.push_back((Entry.Partial ? "partial" : "") + ResultLine(Entry));
        Offsets.push_back(Entry.Offset);
    }
    void ListingFinished() override { Steps.push_back("finished"); }

    std::vector<std::string> Steps;
    // The offsets of the entries listed, in order.
    TPostingList Offsets;
};

// The data set of DicPath, opened at the first call and kept until the process ends; a data set
// that does not open ends the process, since nothing measured on it would mean anything. Not
// thread-safe: one thread calls it.
inline const TDataSet& OpenedForTheProcess(const std::string& DicPath) {
    static std::map<std::string, std::unique_ptr<TDataSet>> Opened;
    std::unique_ptr<TDataSet>& DataSet = Opened[DicPath];
    if (!DataSet) {
        DataSet = std::make_unique<TDataSet>();
        if (OpenDataSet(*DataSet, {DicPath}))
            std::abort();
    }
    return *DataSet;
}

} // namespace buscacid
