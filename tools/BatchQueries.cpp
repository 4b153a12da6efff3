/*
 * Answers a stream of queries in one pass. Each input line becomes typed text, is normalised and
 * checked for its number of words, then searched; the result is ranked, replaced by the entries of
 * a typed code range, or replaced by partial matches, and one line is written per entry. Refused
 * lines are counted and reported to a separate stream, and the loop goes on. One posting list is
 * reused across all lines.
 */
#include "tools/BatchQueries.h"

#include "dataset/InOutError.h"
#include "dataset/TextRecord.h"
#include "dataset/Windows1252.h"
#include "display/TerminalText.h"
#include "search/CodeRangeListing.h"
#include "search/PartialMatches.h"
#include "search/QueryText.h"
#include "search/ResultLine.h"
#include "search/Search.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace buscacid {

namespace {
// An empty line counts as UTF-8, and a single invalid sequence makes the whole line count as not
// UTF-8.
bool IsUtf8(std::string_view Text) {
    while (!Text.empty()) {
        const TUtf8Char Char = DecodeUtf8(Text);
        if (!Char.Valid)
            return false;
        Text.remove_prefix(Char.Length);
    }
    return true;
}

// A line of the input as the query typed: UTF-8, or a line of another program's Windows-1252;
// a tab is a blank, as between words in the search box.
std::string TypedOfLine(std::string_view Line) {
    // A valid UTF-8 line is converted; any other line is taken to hold Windows-1252 bytes already
    // and is kept byte for byte.
    std::string Typed = IsUtf8(Line) ? Utf8ToCp1252Lossy(Line) : std::string(Line);
    std::replace(Typed.begin(), Typed.end(), '\t', ' ');
    return Typed;
}
} // namespace

size_t RunBatchQueries(const TDataSet& DataSet, TStandardInputLines& In,
                       const TBatchOptions& Options, TStandardOutput& Out, std::ostream& Refused) {
    const auto Shown = [&Options](std::string_view Text) {
        return Options.Raw ? std::string(Text) : TerminalLine(Text);
    };
    const bool Ranked = Options.Order == TOrder::Relevance;
    TPostingList Found;
    size_t RefusedLines = 0;
    std::string Line;
    size_t Number = 0;
    bool Cut = false;
    while (In.Next(Line, Number, Cut)) {
        // A cut line is reported with its line number and never searched.
        if (Cut) {
            ++RefusedLines;
            Refused << "buscacid-consulta: "
                    << PlaceText({kStandardInputName, static_cast<int>(Number)})
                    << ": pesquisa de mais de " << TStandardInputLines::kLongestLine
                    << " bytes, n\u00E3o feita\n";
            continue;
        }
        const std::string Typed = TypedOfLine(Line);
        const std::string Query = NormaliseQuery(Typed);
        try {
            CheckDistinctWords(Query);
        } catch (const TooManyWordsError& Error) {
            ++RefusedLines;
            Refused << "buscacid-consulta: "
                    << PlaceText({kStandardInputName, static_cast<int>(Number)}) << ": "
                    << PlacedText(Error) << "\n";
            continue;
        }
        // Found is reused, so it is emptied here; an empty query then writes a count of 0.
        Found.clear();
        bool RangeListed = false;
        if (!Query.empty()) {
            EvaluateQuery(DataSet, Query, Found);
            const std::optional<TCodeRange> Range = ParseCodeRange(Typed);
            // The range is tried only when the word search found nothing, and its entries skip
            // ranking, so they stay in code order.
            if (Found.empty() && Range) {
                Found = EntriesInCodeRange(DataSet, *Range);
                RangeListed = true;
            } else if (Ranked) {
                RankResult(DataSet, Query, Found);
            }
        }
        // The count is taken before partial matches and the MostPerQuery cut, so partial lines
        // show 0 and a cut list still shows the full count.
        const std::string Prefix = Shown(Typed) + "\t" + std::to_string(Found.size()) + "\t";
        std::string Mark = "\n";
        // Partial matches are sought only in relevance order, for a nonempty query that found
        // nothing and listed no range.
        if (Found.empty() && Ranked && !Query.empty() && !RangeListed) {
            Found = FindPartialMatches(DataSet, Typed);
            Mark = "\tparcial\n";
        }
        // The empty-result line is written only when partial matching also found nothing.
        if (Found.empty())
            Out.Write(Prefix + "\t\n");
        if (Options.MostPerQuery > 0 && Found.size() > Options.MostPerQuery)
            Found.resize(Options.MostPerQuery);
        DataSet.TxtFile.Refresh();
        for (const int32_t Offset : Found) {
            const TResultEntry Entry =
                ResultEntryOf(Offset, ReadRecordLine(DataSet.TxtFile, Offset));
            Out.Write(Prefix + Shown(Entry.Code) + "\t" + Shown(Entry.Title.value_or("")) + Mark);
        }
    }
    return RefusedLines;
}

} // namespace buscacid
