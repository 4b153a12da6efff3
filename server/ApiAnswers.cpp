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
    size_t MostEntries() const override { return Most_; }

    std::vector<TResultEntry> Entries;

  private:
    size_t Most_;
};

// Appends Text (Windows-1252) to Out as a JSON string in UTF-8: the conversion and the escapes in
// one pass, since every entry listed adds two strings to the answer a search box asks for at every
// search (the JSON library's document and serializer took a quarter of the server's time).
void AppendJsonString(std::string& Out, std::string_view Text) {
    static constexpr char kHex[] = "0123456789abcdef";
    Out += '"';
    for (const char Byte : Text) {
        const auto Code = static_cast<unsigned char>(Byte);
        if (Code >= 0x80) {
            AppendUtf8(Out, Cp1252ToUnicode(Code));
        } else if (Byte == '"' || Byte == '\\') {
            Out += '\\';
            Out += Byte;
        } else if (Code < 0x20) {
            Out += "\\u00";
            Out += kHex[Code >> 4];
            Out += kHex[Code & 0xF];
        } else {
            Out += Byte;
        }
    }
    Out += '"';
}

void AppendEntryItem(std::string& Out, const TResultEntry& Entry) {
    Out += "{\"codigo\":";
    AppendJsonString(Out, ListedCode(Entry));
    Out += ",\"titulo\":";
    AppendJsonString(Out, ListedTitle(Entry));
    if (Entry.Partial)
        Out += ",\"parcial\":true";
    Out += '}';
}
} // namespace

std::string SearchAnswer(const TDataSet& DataSet, const std::string& Typed, TOrder Order,
                         size_t Most) {
    if (Order == TOrder::Relevance && !HoldsRankingData(DataSet))
        throw DataSetError(NoRankingDataMessage(DataSet));
    TSearchResult Result;
    TCollectedListing Listing(Most);
    const bool RangeListed = RunSearchOrRange(DataSet, Typed, Result, Listing, Order);
    std::vector<TOffer> Offers;
    if (Result.ResultCount == 0 && !RangeListed && !NormaliseQuery(Typed).empty()) {
        // The data set of a worker is opened with its whole dictionary: the offers read every word.
        Offers = FindOffers(DataSet, Typed);
        if (Order == TOrder::Relevance)
            ListPartialMatches(DataSet, Typed, Result, Listing);
    }
    // Written as text rather than built as a document first: the list of a common word holds a
    // hundred entries, and this is the answer a search box asks for at every search.
    std::string Out = "{\"qtd\":" + std::to_string(Result.ResultCount) + ",\"entradas\":[";
    Out.reserve(64 + 80 * Listing.Entries.size());
    for (size_t K = 0; K < Listing.Entries.size(); ++K) {
        if (K > 0)
            Out += ',';
        AppendEntryItem(Out, Listing.Entries[K]);
    }
    Out += "],\"ofertas\":[";
    for (size_t K = 0; K < Offers.size(); ++K) {
        Out += K > 0 ? ",{\"pesquisa\":" : "{\"pesquisa\":";
        AppendJsonString(Out, Offers[K].Query);
        Out += ",\"qtd\":" + std::to_string(Offers[K].Count) + "}";
    }
    Out += "]}";
    return Out;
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
