// Normalisation, search, relevance order, partial matches, code ranges and offers of arbitrary
// query bytes on the demo data set. An offer must find what it says it finds, the relevance order
// must list the entries that the code order lists, and a range is listed only for a search that
// found nothing.

#include "dataset/DataSetOpening.h"
#include "search/CodeRangeListing.h"
#include "search/Offers.h"
#include "search/QueryText.h"
#include "search/Search.h"
#include "support/Harness.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

using namespace buscacid;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string_view Typed(reinterpret_cast<const char*>(Data), Size);
    TSilentDisplay Display;
    TSearchResult Result;
    RunSearch(OpenedForTheProcess(BUSCACID_DEMO_DIC), Typed, Result, Display);
    TSearchResult Listed;
    if (RunSearchOrRange(OpenedForTheProcess(BUSCACID_DEMO_DIC), Typed, Listed, Display) &&
        Result.ResultCount != 0)
        __builtin_trap();
    TSearchResult Ranked;
    RunSearch(OpenedForTheProcess(BUSCACID_DEMO_DIC), Typed, Ranked, Display, TOrder::Relevance);
    std::sort(Ranked.ResultList.begin(), Ranked.ResultList.end());
    if (Ranked.ResultList != Result.ResultList)
        __builtin_trap();
    if (Ranked.ResultCount == 0)
        ListPartialMatches(OpenedForTheProcess(BUSCACID_DEMO_DIC), Typed, Ranked, Display);
    for (const TOffer& Offer : FindOffers(OpenedForTheProcess(BUSCACID_DEMO_DIC), Typed)) {
        TPostingList Found;
        EvaluateQuery(OpenedForTheProcess(BUSCACID_DEMO_DIC), NormaliseQuery(Offer.Query), Found);
        if (Offer.Count <= 0 || Found.size() != static_cast<size_t>(Offer.Count))
            __builtin_trap();
    }
    return 0;
}
