#include "search/RelevanceOrder.h"

#include "dataset/RankingData.h"
#include "dataset/Windows1252.h"
#include "search/QueryText.h"
#include "search/Search.h"
#include "search/WordRoles.h"
#include "search/WordWeights.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace buscacid {

namespace {
// How well a word that reaches an entry this way answers for it.
double SourceQuality(TWordSource Source, bool WholeTerm) {
    switch (Source) {
    case TWordSource::Code:
    case TWordSource::Title:
        return 1.0;
    case TWordSource::Category:
        return 0.9;
    case TWordSource::Form:
        return 0.85;
    case TWordSource::Inclusion:
        return 0.75;
    case TWordSource::Term:
        return WholeTerm ? 0.95 : 0.35;
    case TWordSource::TitleAside:
        return 0.5;
    }
    return 0.0;
}
// A beginning of a word answers a little less than the word.
constexpr double kBeginningQuality = 0.85;

constexpr double kQualityWeight = 3.0;
constexpr double kCoverageWeight = 2.0;
constexpr double kUnspecifiedWeight = 0.4;
constexpr double kCategoryWeight = 0.3;
constexpr double kFrequentWeight = 1.5;
constexpr double kOtherWeight = -0.3;
// The entry whose code the query is comes before every other.
constexpr double kExactCodeWeight = 100.0;

// How one word of the query reaches each entry of the result.
struct TWordReach {
    // How many entries of the data set hold the word.
    size_t Holding = 0;
    // Per entry of the result, in its order.
    std::vector<TWordMatch> Matches;
    std::vector<bool> Beginning;
};

// One word as it stands in the query: a repeated word reaches the entries as its first occurrence
// does, and weighs by its own position.
struct TWordUse {
    // How rare the word is and what its place in the query says (WordWeight).
    double Weight = 0;
    const TWordReach* Reach = nullptr;
};

// The first position from From on whose offset is not below Offset, found by steps that double
// and then by bisection: the work grows with the log of the distance, not of the list.
size_t GallopTo(const TPostingList& Result, size_t From, int32_t Offset) {
    size_t Step = 1;
    size_t Low = From;
    size_t High = From;
    while (High < Result.size() && Result[High] < Offset) {
        Low = High + 1;
        High += Step;
        Step *= 2;
    }
    High = std::min(High, Result.size());
    return static_cast<size_t>(std::lower_bound(Result.begin() + static_cast<std::ptrdiff_t>(Low),
                                                Result.begin() + static_cast<std::ptrdiff_t>(High),
                                                Offset) -
                               Result.begin());
}

// Records in Reach, for each entry of Result that List holds, how the word reaches it, keeping the
// better of two.
void NoteList(const TInvertedFile& InvFile, const TPostingView& List, int32_t ListOffset,
              bool Beginning, const TPostingList& Result, TWordReach& Reach) {
    const TMatchView Matches = MatchesAt(InvFile, ListOffset, List.Count);
    size_t r = 0;
    for (size_t l = 0; l < List.Count && r < Result.size(); ++l) {
        const int32_t Offset = List[l];
        if (Offset < Result[r])
            continue;
        r = GallopTo(Result, r, Offset);
        if (r == Result.size() || Result[r] != Offset)
            continue;
        const TWordMatch Match = Matches[l];
        const bool Better =
            Match.Source < Reach.Matches[r].Source ||
            (Match.Source == Reach.Matches[r].Source && Reach.Beginning[r] && !Beginning);
        if (Better) {
            Reach.Matches[r] = Match;
            Reach.Beginning[r] = Beginning;
        }
        ++r;
    }
}

TWordReach ReachOf(const TDataSet& DataSet, const std::string& Word, const TPostingList& Result) {
    TWordReach Reach;
    Reach.Matches.assign(Result.size(), TWordMatch{TWordSource::TitleAside});
    Reach.Beginning.assign(Result.size(), true);
    if (IsConnector(Word) || Word == "*")
        return Reach;
    size_t& Holding = Reach.Holding;
    if (Word.back() == '*') {
        const std::string Prefix = Word.substr(0, Word.size() - 1);
        ForEachWordBeginningWith(DataSet, Prefix, [&](std::string_view Found, int32_t Offset) {
            const TPostingView List = UncheckedPostingsAt(DataSet.InvFile, Offset);
            Holding += List.Count;
            NoteList(DataSet.InvFile, List, Offset, Found != Prefix, Result, Reach);
        });
    } else {
        int32_t Offset = 0;
        if (FindWord(DataSet, Word, Offset)) {
            const TPostingView List = UncheckedPostingsAt(DataSet.InvFile, Offset);
            Holding = List.Count;
            NoteList(DataSet.InvFile, List, Offset, false, Result, Reach);
        }
    }
    return Reach;
}

// The score of entry i of the result.
double ScoreOf(const std::vector<TWordUse>& Uses, const TEntryTraits& Traits, size_t i) {
    double Weights = 0;
    double Quality = 0;
    double Covered = 0;
    // The query holds a whole term of the entry when as many of its words reach it through a term
    // as the smallest such term has.
    size_t TermWords = 0;
    size_t SmallestTerm = SIZE_MAX;
    for (const TWordUse& Use : Uses)
        if (Use.Weight > 0 && Use.Reach->Matches[i].Source == TWordSource::Term) {
            ++TermWords;
            SmallestTerm = std::min<size_t>(SmallestTerm, Use.Reach->Matches[i].TermWords);
        }
    const bool WholeTerm = TermWords > 0 && TermWords >= SmallestTerm;
    bool ExactCode = false;
    for (const TWordUse& Use : Uses) {
        if (Use.Weight <= 0)
            continue;
        const TWordMatch& Match = Use.Reach->Matches[i];
        double Answer = SourceQuality(Match.Source, WholeTerm);
        if (Use.Reach->Beginning[i])
            Answer *= kBeginningQuality;
        Weights += Use.Weight;
        Quality += Use.Weight * Answer;
        switch (Match.Source) {
        case TWordSource::Code:
            ExactCode = true;
            Covered += Traits.TitleWords;
            break;
        case TWordSource::Title:
        case TWordSource::Form:
            Covered += 1;
            break;
        case TWordSource::Term:
            if (WholeTerm && Match.TermWords > 0)
                Covered += static_cast<double>(Match.TermTargets) / Match.TermWords;
            break;
        default:
            break;
        }
    }
    const double Coverage = std::min(1.0, Covered / std::max<double>(1, Traits.TitleWords));
    return (Weights > 0 ? kQualityWeight * Quality / Weights : 0) + kCoverageWeight * Coverage +
           (ExactCode ? kExactCodeWeight : 0) + (Traits.Unspecified ? kUnspecifiedWeight : 0) +
           (Traits.Category ? kCategoryWeight : 0) + (Traits.Frequent ? kFrequentWeight : 0) +
           (Traits.Other ? kOtherWeight : 0);
}
} // namespace

bool HoldsRankingData(const TDataSet& DataSet) {
    return DataSet.InvFile.Ranked();
}

std::string NoRankingDataMessage(const TDataSet& DataSet) {
    return "O arquivo " + Utf8ToCp1252Lossy(DataSet.InvFileName) +
           " n\xE3o tem os dados da ordem de relev\xE2ncia: monte o conjunto de dados de novo com "
           "buscacid-indexar";
}

void RankResult(const TDataSet& DataSet, const std::string& Query, TPostingList& ResultList) {
    if (ResultList.size() < 2)
        return;
    const std::vector<size_t> Order = RelevanceOrderOf(DataSet, Query, ResultList);
    TPostingList Ranked(ResultList.size());
    for (size_t i = 0; i < Order.size(); ++i)
        Ranked[i] = ResultList[Order[i]];
    ResultList = std::move(Ranked);
}

std::vector<size_t> RelevanceOrderOf(const TDataSet& DataSet, const std::string& Query,
                                     const TPostingList& ResultList) {
    std::vector<size_t> Order(ResultList.size());
    std::iota(Order.begin(), Order.end(), 0);
    if (ResultList.size() < 2)
        return Order;
    // The lists of the query's words were read and checked by the search that found ResultList,
    // from the pages still held: they are read again unchecked.
    const size_t Entries = EntryCount(DataSet);
    std::map<std::string, TWordReach> Reaches;
    std::vector<TWordUse> Uses;
    std::string_view Rest = Query;
    std::string Word;
    size_t Position = 0;
    while (NextWord(Rest, Word)) {
        auto Reach = Reaches.find(Word);
        if (Reach == Reaches.end())
            Reach = Reaches.emplace(Word, ReachOf(DataSet, Word, ResultList)).first;
        Uses.push_back(
            {WordWeight(Word, Reach->second.Holding, Entries, Position), &Reach->second});
        Position += IsConnector(Word) ? 0 : 1;
    }
    const std::vector<TEntryTraits> Traits = TraitsOf(DataSet.InvFile, ResultList);
    std::vector<double> Scores(ResultList.size());
    if (Uses.size() == Reaches.size()) {
        for (size_t i = 0; i < ResultList.size(); ++i)
            Scores[i] = ScoreOf(Uses, Traits[i], i);
    } else {
        // A word typed many times makes each score cost as many steps: entries that the words
        // reach alike and that have the same traits share the score computed for the first.
        std::map<std::string, double> Shared;
        for (size_t i = 0; i < ResultList.size(); ++i) {
            std::string Alike;
            for (const auto& Held : Reaches) {
                const TWordReach& Reach = Held.second;
                Alike += {static_cast<char>(Reach.Matches[i].Source),
                          static_cast<char>(Reach.Matches[i].TermWords),
                          static_cast<char>(Reach.Matches[i].TermTargets),
                          static_cast<char>(Reach.Beginning[i])};
            }
            Alike +=
                {static_cast<char>(Traits[i].TitleWords), static_cast<char>(Traits[i].Category),
                 static_cast<char>(Traits[i].Unspecified), static_cast<char>(Traits[i].Frequent),
                 static_cast<char>(Traits[i].Other)};
            const auto [Score, Added] = Shared.try_emplace(std::move(Alike), 0.0);
            if (Added)
                Score->second = ScoreOf(Uses, Traits[i], i);
            Scores[i] = Score->second;
        }
    }
    std::stable_sort(Order.begin(), Order.end(),
                     [&](size_t A, size_t B) { return Scores[A] > Scores[B]; });
    return Order;
}

} // namespace buscacid
