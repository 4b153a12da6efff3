// Normalisation and search of arbitrary query bytes on the demo data set.

#include "dataset/DataSetOpening.h"
#include "search/Search.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
class NoDisplay : public TSearchDisplay {
  public:
    void SearchStarted() override {}
    void QueryEmpty() override {}
    void ResultCounted(int32_t) override {}
    void LineListed(const std::string&) override {}
    void ListingFinished() override {}
};

const TDataSet& Demo() {
    static const TDataSet* DataSet = [] {
        auto* Opened = new TDataSet;
        if (OpenDataSet(*Opened, {BUSCACID_DEMO_DIC}))
            std::abort();
        return Opened;
    }();
    return *DataSet;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    NoDisplay Display;
    TSearchResult Result;
    RunSearch(Demo(), std::string_view(reinterpret_cast<const char*>(Data), Size), Result, Display);
    return 0;
}
