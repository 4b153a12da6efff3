#include "search/Offers.h"

#include "dataset/InOutError.h"
#include "dataset/PostingList.h"
#include "search/CodeAsWritten.h"
#include "search/CodeSyntax.h"
#include "search/NearestWords.h"
#include "search/QueryText.h"
#include "search/Search.h"
#include "search/WordLists.h"
#include "search/WordRoles.h"
#include "search/WordWeights.h"

#include <algorithm>
#include <ctime>
#include <set>

namespace buscacid {

namespace {
constexpr size_t kMostCorrectedWords = 3;
constexpr size_t kMostCorrectionsTried = 25;
// Subsets of more words would take too many intersections for an answer that must be instant.
constexpr size_t kMostSubsetWords = 10;
// A word taken for a misspelling weighs less than one the dictionary holds: it is a guess.
constexpr double kGuessShare = 0.5;
// The bounds of the work of one call (TOfferList).
constexpr size_t kMostQueriesTried = 64;
// 50 ms of processor time.
constexpr std::clock_t kTimeToOffer = CLOCKS_PER_SEC / 20;

// A word of the query as typed and in its normal form.
struct TWord {
    std::string Typed;
    std::string Normal;
    // Taken for a misspelling of Normal, the nearest word to what was typed: a guess.
    bool Corrected = false;
};

// The words of the typed text. Normalising changes no byte's place, so the typed text trimmed the
// same way splits at the same blanks.
std::vector<TWord> WordsOf(std::string_view Typed) {
    const std::string NormalText = NormaliseQuery(Typed);
    const std::string WrittenText = TrimControl(Typed);
    std::string_view Normal = NormalText;
    std::string_view Written = WrittenText;
    std::vector<TWord> Words;
    TWord Word;
    while (NextWord(Normal, Word.Normal) && NextWord(Written, Word.Typed))
        Words.push_back(Word);
    return Words;
}

std::string Joined(const std::vector<TWord>& Words) {
    std::string Query;
    for (const TWord& Word : Words)
        Query += (Query.empty() ? "" : " ") + Word.Typed;
    return Query;
}

// The offers found so far: a query is kept when it finds entries, and other entries than the typed
// text and every query kept before it. Each word's list is read once for all the queries tried
// (TWordLists). The work is bounded twice: at most kMostQueriesTried queries are evaluated, a
// count that makes the offers of one query the same on every machine, and nothing more is tried
// once the process has spent kTimeToOffer of processor time on them, a guard for a slow machine
// (processor time, not the clock's: a machine busy with other work must not cut the offers of a
// typed query). A typed query of up to kMostDistinctWords words needs a few dozen evaluations and
// a few milliseconds at most, so neither bound changes its offers; a query built to be slow gets
// the offers found by then, in the same order.
class TOfferList {
  public:
    TOfferList(const TDataSet& DataSet, std::string_view Typed)
        : Lists(DataSet), DataSet_(DataSet), Deadline_(std::clock() + kTimeToOffer) {
        Seen_.insert(NormaliseQuery(Typed));
    }

    void Consider(const std::string& Query) {
        const std::string Normal = NormaliseQuery(Query);
        if (Done() || Normal.empty() || !Seen_.insert(Normal).second)
            return;
        ++Tried_;
        TPostingList Found;
        EvaluateQuery(DataSet_, Normal, Lists, Found);
        if (Found.empty() || std::find(Lists_.begin(), Lists_.end(), Found) != Lists_.end())
            return;
        Offers.push_back({Query, static_cast<int32_t>(Found.size())});
        Lists_.push_back(std::move(Found));
    }

    // Whether no further offer is looked for: enough were found, or the work allowed is spent.
    bool Done() const {
        return Offers.size() >= kMostOffers || Tried_ >= kMostQueriesTried ||
               std::clock() >= Deadline_;
    }

    std::vector<TOffer> Offers;
    // The lists of the words of the queries tried, for every step of the offers.
    TWordLists Lists;

  private:
    const TDataSet& DataSet_;
    std::clock_t Deadline_;
    size_t Tried_ = 0;
    std::set<std::string> Seen_;
    std::vector<TPostingList> Lists_;
};

bool InDictionary(const TDataSet& DataSet, const std::string& Word) {
    int32_t Value = 0;
    return FindWord(DataSet, Word, Value);
}

// The words the dictionary lacks that a correction is looked for: three bytes or more, no digit
// (codes are not misspelt words) and no "*".
std::vector<size_t> CorrectableWords(const TDataSet& DataSet, const std::vector<TWord>& Words) {
    std::vector<size_t> Lacking;
    for (size_t i = 0; i < Words.size(); ++i) {
        const std::string& Word = Words[i].Normal;
        if (Word.size() >= kShortestCorrected && !HasDigit(Word) &&
            Word.find('*') == std::string::npos && !InDictionary(DataSet, Word))
            Lacking.push_back(i);
    }
    return Lacking;
}

// The typed words with each lacking word of four letters or more that begins dictionary words
// written with "*": a word cut short is what was meant more often than another word near it.
void OfferBeginnings(const TDataSet& DataSet, std::vector<TWord> Words,
                     const std::vector<size_t>& Lacking, TOfferList& Offers) {
    bool Changed = false;
    for (const size_t i : Lacking)
        if (Words[i].Normal.size() >= kShortestBeginning &&
            BeginsSomeWord(DataSet, Words[i].Normal)) {
            Words[i].Typed += '*';
            Changed = true;
        }
    if (Changed)
        Offers.Consider(Joined(Words));
}

// The typed words with each lacking word replaced, the nearest corrections first.
void OfferCorrections(const std::vector<TWord>& Words, const std::vector<size_t>& Lacking,
                      const std::vector<std::vector<std::string>>& Nearest, TOfferList& Offers) {
    if (Lacking.empty() || Lacking.size() > kMostCorrectedWords)
        return;
    for (const std::vector<std::string>& Candidates : Nearest)
        if (Candidates.empty())
            return;
    // Every choice of one candidate per lacking word, by the sum of the candidates' ranks.
    std::vector<std::vector<size_t>> Choices = {{}};
    for (const std::vector<std::string>& Candidates : Nearest) {
        std::vector<std::vector<size_t>> Longer;
        for (const std::vector<size_t>& Choice : Choices)
            for (size_t Rank = 0; Rank < Candidates.size(); ++Rank) {
                Longer.push_back(Choice);
                Longer.back().push_back(Rank);
            }
        Choices = std::move(Longer);
    }
    const auto RankSum = [](const std::vector<size_t>& Choice) {
        size_t Sum = 0;
        for (const size_t Rank : Choice)
            Sum += Rank;
        return Sum;
    };
    std::stable_sort(Choices.begin(), Choices.end(),
                     [&](const auto& A, const auto& B) { return RankSum(A) < RankSum(B); });
    for (size_t Tried = 0; Tried < Choices.size() && Tried < kMostCorrectionsTried; ++Tried) {
        std::vector<TWord> Corrected = Words;
        for (size_t k = 0; k < Lacking.size(); ++k)
            Corrected[Lacking[k]].Typed = AsciiSmallLetters(Nearest[k][Choices[Tried][k]]);
        Offers.Consider(Joined(Corrected));
    }
}

// A code as written (CodeAsWritten): the code; one the classification lacks: its category.
void OfferCode(const TDataSet& DataSet, std::string_view Typed, TOfferList& Offers) {
    const std::optional<std::string> Code = CodeAsWritten(Typed);
    if (!Code)
        return;
    Offers.Consider(InDictionary(DataSet, *Code) ? *Code : CategoryOf(*Code));
}

// How many offsets all Lists hold; Lists ordered from the shortest.
size_t CommonCount(const std::vector<const TPostingList*>& Lists) {
    TPostingList Common = *Lists.front();
    for (size_t i = 1; i < Lists.size() && !Common.empty(); ++i)
        Common.erase(std::remove_if(Common.begin(), Common.end(),
                                    [&](int32_t Offset) {
                                        return !std::binary_search(Lists[i]->begin(),
                                                                   Lists[i]->end(), Offset);
                                    }),
                     Common.end());
    return Common.size();
}

// The subsets of the words that find entries and that no larger one holds, the ones that keep
// most of the query's weight (WordWeight) first: a subset that keeps the problem ("obesidade")
// beats one that keeps more words that qualify it or tell its circumstances ("grau 3"), and a word
// taken for a misspelling weighs less. Connecting words are always left out: a title says "fratura
// do fêmur" where people type "fratura de fêmur", and leaving a word out of a query never finds
// less. Of two subsets of one weight, the one that keeps the earlier words comes first.
void OfferSubsets(const TDataSet& DataSet, const std::vector<TWord>& Words, TOfferList& Offers) {
    std::vector<TWord> Named;
    std::copy_if(Words.begin(), Words.end(), std::back_inserter(Named),
                 [](const TWord& Word) { return !IsConnector(Word.Normal); });
    const size_t Count = Named.size();
    if (Count == 0 || Count > kMostSubsetWords || Offers.Done())
        return;
    std::vector<const TPostingList*> Lists(Count);
    size_t Entries = EntryCount(DataSet);
    for (size_t i = 0; i < Count; ++i) {
        Lists[i] = &Offers.Lists.Of(Named[i].Normal);
        Entries = std::max(Entries, Lists[i]->size());
    }
    std::vector<double> Weights(Count);
    for (size_t i = 0; i < Count; ++i)
        Weights[i] = WordWeight(Named[i].Normal, Lists[i]->size(), Entries, i) *
                     (Named[i].Corrected ? kGuessShare : 1);
    struct TSubset {
        uint32_t Kept;
        double Weight;
    };
    const uint32_t All = (uint32_t{1} << Count) - 1;
    // The whole query is a subset only when it held connecting words.
    const uint32_t Largest = Count == Words.size() ? All - 1 : All;
    std::vector<TSubset> Finding;
    // Larger subsets first, and of one size the ones that keep earlier words first, so that a
    // subset held by one found before it is known to be no largest one.
    std::vector<uint32_t> Candidates;
    for (uint32_t Kept = 1; Kept <= Largest; ++Kept)
        if (Kept != All || Largest == All)
            Candidates.push_back(Kept);
    const auto Earlier = [](uint32_t Kept) {
        uint32_t Mirrored = 0;
        for (uint32_t Bit = 0; Bit < 32; ++Bit)
            if (Kept & (uint32_t{1} << Bit))
                Mirrored |= uint32_t{1} << (31 - Bit);
        return Mirrored;
    };
    std::stable_sort(Candidates.begin(), Candidates.end(), [&](uint32_t A, uint32_t B) {
        const int SizeA = std::popcount(A);
        const int SizeB = std::popcount(B);
        return SizeA != SizeB ? SizeA > SizeB : Earlier(A) > Earlier(B);
    });
    for (const uint32_t Kept : Candidates) {
        if (Offers.Done())
            return;
        if (std::any_of(Finding.begin(), Finding.end(),
                        [&](const TSubset& Larger) { return (Larger.Kept & Kept) == Kept; }))
            continue;
        std::vector<const TPostingList*> KeptLists;
        double Weight = 0;
        for (size_t i = 0; i < Count; ++i)
            if (Kept & (uint32_t{1} << i)) {
                KeptLists.push_back(Lists[i]);
                Weight += Weights[i];
            }
        std::sort(
            KeptLists.begin(), KeptLists.end(),
            [](const TPostingList* A, const TPostingList* B) { return A->size() < B->size(); });
        if (CommonCount(KeptLists) > 0)
            Finding.push_back({Kept, Weight});
    }
    std::stable_sort(Finding.begin(), Finding.end(),
                     [](const TSubset& A, const TSubset& B) { return A.Weight > B.Weight; });
    for (const TSubset& Subset : Finding) {
        std::vector<TWord> Kept;
        for (size_t i = 0; i < Count; ++i)
            if (Subset.Kept & (uint32_t{1} << i))
                Kept.push_back(Named[i]);
        Offers.Consider(Joined(Kept));
    }
}

// Every word without "*" that finds nothing, written with "*".
void OfferPrefixes(std::vector<TWord> Words, TOfferList& Offers) {
    if (Offers.Done())
        return;
    bool Changed = false;
    for (TWord& Word : Words) {
        if (Word.Normal.back() == '*')
            continue;
        if (Offers.Lists.Of(Word.Normal).empty()) {
            Word.Typed += '*';
            Changed = true;
        }
    }
    if (Changed)
        Offers.Consider(Joined(Words));
}
} // namespace

std::vector<TOffer> FindOffers(const TDataSet& DataSet, std::string_view Typed) {
    if (DistinctWords(NormaliseQuery(Typed)).size() > kMostDistinctWords)
        return {};
    TOfferList Offers(DataSet, Typed);
    try {
        const std::vector<TWord> Words = WordsOf(Typed);
        if (Words.empty())
            return {};
        const std::vector<size_t> Lacking = CorrectableWords(DataSet, Words);
        OfferBeginnings(DataSet, Words, Lacking, Offers);
        std::vector<std::vector<std::string>> Nearest;
        if (Lacking.size() <= kMostCorrectedWords)
            for (const size_t i : Lacking)
                Nearest.push_back(NearestWords(DataSet, Words[i].Normal));
        OfferCorrections(Words, Lacking, Nearest, Offers);
        OfferCode(DataSet, Typed, Offers);
        // A qualifying word the dictionary lacks is left out rather than taken for another word.
        std::vector<TWord> BestCorrected = Words;
        for (size_t k = 0; k < Nearest.size(); ++k)
            if (!Nearest[k].empty() && !IsQualifier(Words[Lacking[k]].Normal))
                BestCorrected[Lacking[k]] = {AsciiSmallLetters(Nearest[k].front()),
                                             Nearest[k].front(), true};
        OfferSubsets(DataSet, BestCorrected, Offers);
        OfferPrefixes(Words, Offers);
    } catch (const InOutError&) {
    }
    return Offers.Offers;
}

std::string OfferLine(const TOffer& Offer) {
    return "Voc\xEA quis dizer: " + Offer.Query + " (" + std::to_string(Offer.Count) + ")";
}

} // namespace buscacid
