// buscacid-consulta: the window's search and entry view in a terminal, for scripts and for people
// without a desktop.

#include "dataset/DataSetOpening.h"
#include "dataset/InOutError.h"
#include "dataset/Windows1252.h"
#include "display/EntryDisplay.h"
#include "display/EntryRendering.h"
#include "display/MemoryRichView.h"
#include "display/TerminalText.h"
#include "search/Offers.h"
#include "search/Search.h"
#include "tools/ConsultaOptions.h"

#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
constexpr int kFound = 0;
constexpr int kNothingFound = 1;
constexpr int kFailed = 2;

// The terminal shows the braces with the pieces' own Unicode characters: the font is a name only.
const std::string kBraceFont = "Symbol";

// Prints each step of the search as the terminal shows it, and keeps the lines for --show.
class TerminalListing : public TSearchDisplay {
  public:
    explicit TerminalListing(bool Raw) : Raw_(Raw) {}

    void SearchStarted() override {}
    void QueryEmpty() override { QueryWasEmpty = true; }
    void ResultCounted(int32_t Count) override { std::cout << "Qtd: " << Count << "\n"; }
    void LineListed(const std::string& Line) override {
        std::cout << (Raw_ ? Line : Cp1252ToUtf8(Line)) << "\n";
        Lines.push_back(Line);
    }
    void ListingFinished() override {}

    std::vector<std::string> Lines;
    bool QueryWasEmpty = false;

  private:
    bool Raw_;
};

// Prints the entries asked for with --show, each after an empty line, in one view and with one set
// of flags, so that a brace group one entry leaves open carries into the next, as in the window.
void ShowEntries(const TDataSet& DataSet, const TSearchResult& Result,
                 const TerminalListing& Listing, const TConsultaOptions& Options) {
    MemoryRichView View;
    TDisplayFlags Flags;
    for (const long long K : Options.Shown) {
        if (K < 1 || K > Result.ResultCount)
            throw std::runtime_error("N\xE3o h\xE1 entrada " + std::to_string(K) +
                                     ": a pesquisa achou " + std::to_string(Result.ResultCount));
        const TShownCode Shown = CodeOfResultLine(Listing.Lines[K - 1]);
        ShowEntry(DataSet.TxtFile, Result.ResultList[K - 1], Shown.BlankAt, View, Flags,
                  kBraceFont);
        std::cout << "\n" << (Options.Raw ? RawLines(View) : TerminalText(View, isatty(1) == 1));
    }
}

// What a search that found nothing offers instead, one line each.
void PrintOffers(const TDataSet& DataSet, const TConsultaOptions& Options) {
    std::ostream& Out = Options.OffersOnOutput ? std::cout : std::cerr;
    for (const TOffer& Offer : FindOffers(DataSet, Options.Typed))
        Out << (Options.Raw ? OfferLine(Offer) : Cp1252ToUtf8(OfferLine(Offer))) << "\n";
}

int Fail(const std::string& Utf8Message) {
    std::cout.flush();
    std::cerr << Utf8Message << "\n";
    return kFailed;
}
} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> Arguments(argv + 1, argv + argc);
    if (Arguments == std::vector<std::string>{"--help"}) {
        std::cout << kConsultaUsage;
        return kFound;
    }
    TConsultaOptions Options;
    std::string Problem;
    if (!ParseConsultaOptions(Arguments, Options, Problem)) {
        std::cerr << "buscacid-consulta: " << Problem << "\n" << kConsultaUsage;
        return kFailed;
    }
    try {
        TDataSet DataSet;
        if (const std::optional<std::string> Missing =
                OpenDataSet(DataSet, Options.DataSetArguments))
            return Fail(MissingFileMessage(*Missing));
        TSearchResult Result;
        TerminalListing Listing(Options.Raw);
        RunSearch(DataSet, Options.Typed, Result, Listing);
        if (Listing.QueryWasEmpty)
            return kNothingFound;
        if (Result.ResultCount == 0)
            PrintOffers(DataSet, Options);
        ShowEntries(DataSet, Result, Listing, Options);
        return Result.ResultCount > 0 ? kFound : kNothingFound;
    } catch (const std::exception& Error) {
        return Fail(Cp1252ToUtf8(ErrorBoxText(Error.what())));
    }
}
