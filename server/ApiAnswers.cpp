#include "server/ApiAnswers.h"

#include "dataset/DataSetOpening.h"
#include "dataset/InOutError.h"
#include "dataset/Windows1252.h"
#include "display/EntryDisplay.h"
#include "display/MemoryRichView.h"
#include "display/TerminalText.h"
#include "search/CodeRangeListing.h"
#include "search/CodeSyntax.h"
#include "search/Offers.h"
#include "search/QueryText.h"
#include "search/Search.h"
#include "server/EntryHtml.h"

#include <stdexcept>
#include <vector>

namespace buscacid {

namespace {
// The terminal draws the braces with the pieces' own characters: the font is a name only.
const std::string kBraceFont = "Symbol";

// Keeps the first Most entries a search lists, as data.
class TCollectedListing : public TSearchDisplay {
  public:
    explicit TCollectedListing(size_t Most) : Most_(Most) {}

    void SearchStarted() override {}
    void QueryEmpty() override {}
    void ResultCounted(int32_t) override {}
    void EntryListed(const TResultEntry& Entry) override {
        if (Entries.size() < Most_)
            Entries.push_back(Entry);
    }
    void ListingFinished() override {}

    std::vector<TResultEntry> Entries;

  private:
    size_t Most_;
};

nlohmann::json EntryItem(const TResultEntry& Entry) {
    nlohmann::json Item = {{"codigo", Cp1252ToUtf8(ListedCode(Entry))},
                           {"titulo", Cp1252ToUtf8(ListedTitle(Entry))}};
    if (Entry.Partial)
        Item["parcial"] = true;
    return Item;
}
} // namespace

nlohmann::json SearchAnswer(const TDataSet& DataSet, const std::string& Typed, TOrder Order,
                            size_t Most) {
    if (Order == TOrder::Relevance && !HoldsRankingData(DataSet))
        throw DataSetError(NoRankingDataMessage(DataSet));
    TSearchResult Result;
    TCollectedListing Listing(Most);
    const bool RangeListed = RunSearchOrRange(DataSet, Typed, Result, Listing, Order);
    nlohmann::json Offers = nlohmann::json::array();
    if (Result.ResultCount == 0 && !RangeListed && !NormaliseQuery(Typed).empty()) {
        // The data set of a worker is opened with its whole dictionary: the offers read every word.
        for (const TOffer& Offer : FindOffers(DataSet, Typed))
            Offers.push_back({{"pesquisa", Cp1252ToUtf8(Offer.Query)}, {"qtd", Offer.Count}});
        if (Order == TOrder::Relevance)
            ListPartialMatches(DataSet, Typed, Result, Listing);
    }
    nlohmann::json Entries = nlohmann::json::array();
    for (const TResultEntry& Entry : Listing.Entries)
        Entries.push_back(EntryItem(Entry));
    return {{"qtd", Result.ResultCount},
            {"entradas", std::move(Entries)},
            {"ofertas", std::move(Offers)}};
}

std::optional<nlohmann::json> EntryAnswer(const TDataSet& DataSet, const std::string& Code) {
    const std::string Wanted = UpperCaseAscii(Code);
    // A code is one word of the index; a blank or a "*" would make its search another query.
    if (Wanted.empty() || Wanted.find_first_of(" *") != std::string::npos)
        return std::nullopt;
    TSearchResult Result;
    TCollectedListing Listing(static_cast<size_t>(-1));
    RunSearch(DataSet, Wanted, Result, Listing);
    for (const TResultEntry& Entry : Listing.Entries) {
        if (Entry.Code != Wanted)
            continue;
        TMemoryRichView View;
        TDisplayFlags Flags;
        ShowEntry(DataSet.TxtFile, Entry.Offset, View, Flags, kBraceFont);
        return nlohmann::json{{"codigo", Cp1252ToUtf8(ListedCode(Entry))},
                              {"titulo", Cp1252ToUtf8(ListedTitle(Entry))},
                              {"texto", TerminalText(View, false)},
                              {"html", EntryHtml(View)}};
    }
    return std::nullopt;
}

nlohmann::json WordsAnswer(const TDataSet& DataSet, const std::string& Prefix) {
    std::string Normal = NormaliseQuery(Prefix);
    while (!Normal.empty() && Normal.back() == '*')
        Normal.pop_back();
    nlohmann::json Words = nlohmann::json::array();
    if (Normal.empty() || Normal.find(' ') != std::string::npos)
        return {{"palavras", std::move(Words)}};
    ForEachWordBeginningWith(DataSet, Normal, [&](std::string_view Word, int32_t) {
        if (Words.size() < kMostCompletions)
            Words.push_back(Cp1252ToUtf8(Word));
    });
    return {{"palavras", std::move(Words)}};
}

} // namespace buscacid
