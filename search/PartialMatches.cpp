#include "search/PartialMatches.h"

#include "search/CodeAsWritten.h"
#include "search/NearestWords.h"
#include "search/QueryText.h"
#include "search/RelevanceOrder.h"
#include "search/Search.h"
#include "search/WordRoles.h"
#include "search/WordWeights.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace buscacid {

namespace {
// A word cut at its ending ("queimou" as "queim*", "afogou" as "afog*") keeps this much of itself,
// and loses at most kLongestEnding letters: a verb of a chart phrase then finds the noun of a
// title.
constexpr size_t kShortestStem = 5;
constexpr size_t kLongestEnding = 3;
// An entry is listed when it holds this share of what the best entry holds.
constexpr double kListedShare = 0.5;
// Beyond this many entries the list would not be read; the time to list them stays bounded.
constexpr size_t kMostPartialMatches = 500;

// The word as the partial matches read it, and its list.
std::string ReadWord(const TDataSet& DataSet, const std::string& Word, TPostingList& List) {
    EvaluateWord(DataSet, Word, List);
    if (!List.empty() || Word.back() == '*' || IsConnector(Word) || HasDigit(Word))
        return Word;
    if (Word.size() >= kShortestBeginning && BeginsSomeWord(DataSet, Word)) {
        EvaluateWord(DataSet, Word + "*", List);
        return Word + "*";
    }
    for (size_t Cut = 1; Cut <= kLongestEnding && Word.size() >= kShortestStem + Cut; ++Cut) {
        const std::string Stem = Word.substr(0, Word.size() - Cut);
        if (BeginsSomeWord(DataSet, Stem)) {
            EvaluateWord(DataSet, Stem + "*", List);
            return Stem + "*";
        }
    }
    if (Word.size() >= kShortestCorrected && !DataSet.DictionaryFile.IsOpen()) {
        const std::vector<std::string> Nearest = NearestWords(DataSet, Word);
        if (!Nearest.empty()) {
            EvaluateWord(DataSet, Nearest.front(), List);
            return Nearest.front();
        }
    }
    return Word;
}

TPostingList CodeMatches(const TDataSet& DataSet, const std::string& Code) {
    TPostingList Found;
    EvaluateQuery(DataSet, Code, Found);
    if (Found.empty()) {
        EvaluateQuery(DataSet, CategoryOf(Code), Found);
        RankResult(DataSet, CategoryOf(Code), Found);
    } else {
        RankResult(DataSet, Code, Found);
    }
    return Found;
}
} // namespace

TPostingList FindPartialMatches(const TDataSet& DataSet, std::string_view Typed) {
    if (const std::optional<std::string> Code = CodeAsWritten(Typed))
        if (TPostingList Found = CodeMatches(DataSet, *Code); !Found.empty())
            return Found;
    const std::string Query = NormaliseQuery(Typed);
    if (DistinctWords(Query).size() > kMostDistinctWords)
        return {};
    std::string_view Rest = Query;
    std::string Word;
    std::set<std::string> Seen;
    std::string Read;
    std::vector<std::pair<TPostingList, std::string>> Lists;
    while (NextWord(Rest, Word)) {
        if (!Seen.insert(Word).second)
            continue;
        TPostingList List;
        const std::string As = ReadWord(DataSet, Word, List);
        Read += (Read.empty() ? "" : " ") + As;
        Lists.emplace_back(std::move(List), Word);
    }
    const size_t Entries = EntryCount(DataSet);
    std::map<int32_t, double> Held;
    size_t Position = 0;
    for (const auto& [List, Normal] : Lists) {
        const double Weight = WordWeight(Normal, List.size(), Entries, Position);
        Position += IsConnector(Normal) ? 0 : 1;
        if (Weight <= 0)
            continue;
        for (const int32_t Offset : List)
            Held[Offset] += Weight;
    }
    double Best = 0;
    for (const auto& [Offset, Weight] : Held)
        Best = std::max(Best, Weight);
    TPostingList Found;
    for (const auto& [Offset, Weight] : Held)
        if (Weight >= kListedShare * Best)
            Found.push_back(Offset);
    RankResult(DataSet, NormaliseQuery(Read), Found);
    // Weights summed in another order may differ in their last bits.
    const auto Rounded = [&](int32_t Offset) { return std::llround(Held.at(Offset) * 1e6); };
    std::stable_sort(Found.begin(), Found.end(),
                     [&](int32_t A, int32_t B) { return Rounded(A) > Rounded(B); });
    if (Found.size() > kMostPartialMatches)
        Found.resize(kMostPartialMatches);
    return Found;
}

} // namespace buscacid
