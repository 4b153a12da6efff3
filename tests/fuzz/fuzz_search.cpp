// Normalisation, search and offers of arbitrary query bytes on the demo data set. An offer must
// find what it says it finds.

#include "dataset/DataSetOpening.h"
#include "search/Offers.h"
#include "search/QueryText.h"
#include "search/Search.h"
#include "support/Harness.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string_view Typed(reinterpret_cast<const char*>(Data), Size);
    TSilentDisplay Display;
    TSearchResult Result;
    RunSearch(OpenedForTheProcess(BUSCACID_DEMO_DIC), Typed, Result, Display);
    for (const TOffer& Offer : FindOffers(OpenedForTheProcess(BUSCACID_DEMO_DIC), Typed)) {
        TPostingList Found;
        EvaluateQuery(OpenedForTheProcess(BUSCACID_DEMO_DIC), NormaliseQuery(Offer.Query), Found);
        if (Offer.Count <= 0 || Found.size() != static_cast<size_t>(Offer.Count))
            __builtin_trap();
    }
    return 0;
}
