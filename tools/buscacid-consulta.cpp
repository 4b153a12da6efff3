// buscacid-consulta: the window's search and entry view in a terminal, for scripts and for people
// without a desktop.

#include "dataset/DataSetOpening.h"
#include "dataset/InOutError.h"
#include "display/EntryDisplay.h"
#include "display/MemoryRichView.h"
#include "display/TerminalText.h"
#include "search/CodeRangeListing.h"
#include "search/Offers.h"
#include "search/Search.h"
#include "tools/BatchQueries.h"
#include "tools/ConsultaOptions.h"
#include "tools/StandardDescriptors.h"
#include "tools/StandardInput.h"
#include "tools/StandardOutput.h"

#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

using namespace buscacid;

namespace {
constexpr int kFound = 0;
constexpr int kNothingFound = 1;
constexpr int kFailed = 2;

// The terminal shows the braces with the pieces' own Unicode characters: the font is a name only.
const std::string kBraceFont = "Symbol";

// Prints each step of the search as the terminal shows it.
class TTerminalListing : public TSearchDisplay {
  public:
    TTerminalListing(TStandardOutput& Out, bool Raw) : Out_(Out), Raw_(Raw) {}

    void SearchStarted() override {}
    void QueryEmpty() override { QueryWasEmpty = true; }
    void ResultCounted(int32_t Count) override {
        Out_.Write("Qtd: " + std::to_string(Count) + "\n");
    }
    void EntryListed(const TResultEntry& Entry) override {
        const std::string Line = ResultLine(Entry);
        Out_.Write((Raw_ ? Line : TerminalLine(Line)) + '\n');
    }
    void ListingFinished() override {}

    bool QueryWasEmpty = false;

  private:
    TStandardOutput& Out_;
    bool Raw_;
};

// Prints the entries asked for with --show, each after an empty line, in one view and with one set
// of flags, so that a brace group one entry leaves open carries into the next, as in the window.
void ShowEntries(const TDataSet& DataSet, const TSearchResult& Result,
                 const TConsultaOptions& Options, TStandardOutput& Out) {
    TMemoryRichView View;
    TDisplayFlags Flags;
    for (const long long K : Options.Shown) {
        if (K < 1 || K > static_cast<long long>(Result.ResultList.size()))
            throw std::runtime_error("N\xE3o h\xE1 entrada " + std::to_string(K) +
                                     ": a pesquisa achou " + std::to_string(Result.ResultCount));
        ShowEntry(DataSet.TxtFile, Result.ResultList[K - 1], View, Flags, kBraceFont);
        Out.Write("\n" + (Options.Raw ? RawLines(View) : TerminalText(View, isatty(1) == 1)));
    }
}

// What a search that found nothing offers instead, one line each, a word of the dictionary shown as
// the terminal shows a record.
void PrintOffers(const TDataSet& DataSet, const TConsultaOptions& Options, TStandardOutput& Out) {
    for (const TOffer& Offer : FindOffers(DataSet, Options.Typed)) {
        const std::string Line = Options.Raw ? OfferLine(Offer) : TerminalLine(OfferLine(Offer));
        if (Options.OffersOnOutput)
            Out.Write(Line + "\n");
        else
            std::cerr << Line << "\n";
    }
}

// Writes what the output holds, then the message on standard error.
int Fail(TStandardOutput& Out, const std::string& Utf8Message) {
    try {
        Out.Flush();
    } catch (const std::exception&) {
        // The output failed too: the message below is what the user must read.
    }
    std::cerr << Utf8Message << "\n";
    return kFailed;
}

int Run(const TConsultaOptions& Options, TStandardOutput& Out) {
    TDataSet DataSet;
    // A batch looks up many words: the whole dictionary pays for itself.
    if (const std::optional<std::string> Missing =
            OpenDataSet(DataSet, Options.DataSetArguments,
                        Options.Batch ? TDictionaryReading::Whole : TDictionaryReading::Lookups))
        return Fail(Out, MissingFileMessage(*Missing));
    if (Options.Order == TOrder::Relevance && !HoldsRankingData(DataSet))
        throw DataSetError(NoRankingDataMessage(DataSet));
    if (Options.Batch) {
        TStandardInputLines In;
        const size_t Refused = RunBatchQueries(
            DataSet, In, {Options.Raw, Options.Order, Options.MostPerQuery}, Out, std::cerr);
        return Refused > 0 ? kFailed : kFound;
    }
    TSearchResult Result;
    TTerminalListing Listing(Out, Options.Raw);
    const bool RangeListed =
        RunSearchOrRange(DataSet, Options.Typed, Result, Listing, Options.Order);
    if (Listing.QueryWasEmpty)
        return kNothingFound;
    if (Result.ResultCount == 0 && !RangeListed) {
        LoadWholeDictionary(DataSet);
        PrintOffers(DataSet, Options, Out);
        if (Options.Order == TOrder::Relevance)
            ListPartialMatches(DataSet, Options.Typed, Result, Listing);
    }
    ShowEntries(DataSet, Result, Options, Out);
    return Result.ResultCount > 0 ? kFound : kNothingFound;
}
} // namespace

int main(int argc, char** argv) {
    KeepStandardDescriptorsOpen();
    const std::vector<std::string> Arguments(argv + 1, argv + argc);
    TStandardOutput Out;
    TConsultaOptions Options;
    std::string Problem;
    try {
        if (Arguments == std::vector<std::string>{"--help"}) {
            Out.Write(kConsultaUsage);
            Out.Flush();
            return kFound;
        }
        if (!ParseConsultaOptions(Arguments, Options, Problem)) {
            std::cerr << "buscacid-consulta: " << Problem << "\n" << kConsultaUsage;
            return kFailed;
        }
        const int Status = Run(Options, Out);
        Out.Flush();
        return Status;
    } catch (const std::exception& Error) {
        return Fail(Out, "buscacid-consulta: " + PlacedText(Error));
    }
}
