// Normalisation, search and offers of arbitrary query bytes on the demo data set. An offer must find
// what it says it finds.

#include "dataset/DataSetOpening.h"
#include "search/Offers.h"
#include "search/QueryText.h"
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
    const std::string_view Typed(reinterpret_cast<const char*>(Data), Size);
    NoDisplay Display;
    TSearchResult Result;
    RunSearch(Demo(), Typed, Result, Display);
    for (const TOffer& Offer : FindOffers(Demo(), Typed)) {
        TPostingList Found;
        EvaluateQuery(Demo(), NormaliseQuery(Offer.Query), Found);
        if (Offer.Count <= 0 || Found.size() != static_cast<size_t>(Offer.Count))
            __builtin_trap();
    }
    return 0;
}
