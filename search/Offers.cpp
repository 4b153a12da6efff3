#include "search/Offers.h"

#include "dataset/InOutError.h"
#include "dataset/PostingList.h"
#include "search/EditDistance.h"
#include "search/QueryText.h"
#include "search/Search.h"

#include <algorithm>
#include <set>

namespace {
constexpr size_t kShortestCorrected = 3;
constexpr size_t kLongestWithOneEdit = 5;
constexpr size_t kNearestKept = 5;
constexpr size_t kMostCorrectedWords = 3;
constexpr size_t kMostCorrectionsTried = 25;
// Subsets of more words would take too many intersections for an answer that must be instant.
constexpr size_t kMostSubsetWords = 10;
// Words that connect others and name nothing: leaving them out is the first thing to try.
constexpr std::string_view kConnectors[] = {
    "A",   "AS",  "AO",   "AOS",  "DA",   "DAS",   "DE",   "DO",    "DOS",
    "E",   "EM",  "NA",   "NAS",  "NO",   "NOS",   "O",    "OS",    "UM",
    "UMA", "UNS", "UMAS", "PARA", "PELA", "PELAS", "PELO", "PELOS", "POR",
};
// Words that say how, where, when or in whom rather than what: the first to leave out of a query
// that finds nothing.
constexpr std::string_view kQualifiers[] = {
    "AGUDO",       "AGUDA",      "CRONICO",      "CRONICA",    "GRAVE",         "LEVE",
    "MODERADO",    "MODERADA",   "SEVERO",       "SEVERA",     "FORTE",         "INTENSO",
    "INTENSA",     "FRACO",      "FRACA",        "DIREITO",    "DIREITA",       "ESQUERDO",
    "ESQUERDA",    "BILATERAL",  "UNILATERAL",   "RECORRENTE", "RECIDIVANTE",   "REPETICAO",
    "PERSISTENTE", "INICIAL",    "AVANCADO",     "AVANCADA",   "DESCOMPENSADO", "DESCOMPENSADA",
    "COMPENSADO",  "COMPENSADA", "CONTROLADO",   "CONTROLADA", "COMPLICADO",    "COMPLICADA",
    "SIMPLES",     "ANTIGO",     "ANTIGA",       "RECENTE",    "FREQUENTE",     "CONSTANTE",
    "SUBITO",      "SUBITA",     "INTERMITENTE", "DIFUSO",     "DIFUSA",        "EXTENSO",
    "EXTENSA",     "PEQUENO",    "PEQUENA",      "GRANDE",     "MUITO",         "MUITA",
    "CRIANCA",     "BEBE",       "LACTENTE",     "IDOSO",      "IDOSA",         "ADULTO",
    "ADULTA",      "JOVEM",      "HOMEM",        "MULHER",     "GESTANTE",      "GRAVIDA",
    "PACIENTE",    "SUSPEITA",   "PROVAVEL",     "POSSIVEL",
};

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
    std::string Normal = NormaliseQuery(Typed);
    std::string Written = TrimControl(Typed);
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

bool IsLetter(char Byte) {
    return Byte >= 'A' && Byte <= 'Z';
}
bool IsDigit(char Byte) {
    return Byte >= '0' && Byte <= '9';
}

bool HasDigit(std::string_view Word) {
    return std::any_of(Word.begin(), Word.end(), IsDigit);
}

std::string SmallLetters(std::string Word) {
    for (char& Byte : Word)
        if (IsLetter(Byte))
            Byte = static_cast<char>(Byte + 0x20);
    return Word;
}

// The offers found so far: a query is kept when it finds entries, and other entries than the typed
// text and every query kept before it.
class TOfferList {
  public:
    TOfferList(const TDataSet& DataSet, std::string_view Typed) : DataSet_(DataSet) {
        Seen_.insert(NormaliseQuery(Typed));
    }

    void Consider(const std::string& Query) {
        const std::string Normal = NormaliseQuery(Query);
        if (Full() || Normal.empty() || !Seen_.insert(Normal).second)
            return;
        TPostingList Found;
        EvaluateQuery(DataSet_, Normal, Found);
        if (Found.empty() || std::find(Lists_.begin(), Lists_.end(), Found) != Lists_.end())
            return;
        Offers.push_back({Query, static_cast<int32_t>(Found.size())});
        Lists_.push_back(std::move(Found));
    }

    bool Full() const { return Offers.size() >= kMostOffers; }

    std::vector<TOffer> Offers;

  private:
    const TDataSet& DataSet_;
    std::set<std::string> Seen_;
    std::vector<TPostingList> Lists_;
};

bool InDictionary(const TDataSet& DataSet, const std::string& Word) {
    int32_t Value = 0;
    return FindWord(DataSet, Word, Value);
}

// The dictionary words nearest to Word, nearest first and among them the ones with most entries.
std::vector<std::string> NearestWords(const TDataSet& DataSet, const std::string& Word) {
    struct TNear {
        size_t Distance;
        size_t Entries;
        std::string_view Word;
    };
    const size_t Limit = Word.size() <= kLongestWithOneEdit ? 1 : 2;
    std::vector<TNear> Near;
    for (int32_t Pos = 1; Pos <= DataSet.Dictionary.Count(); ++Pos) {
        const TWordEntry Entry = DataSet.Dictionary.At(Pos);
        const size_t Distance = BoundedEditDistance(Word, Entry.Word, Limit);
        if (Distance <= Limit && !HasDigit(Entry.Word))
            Near.push_back({Distance, PostingsAt(DataSet.InvFile, Entry.Value).Count, Entry.Word});
    }
    std::sort(Near.begin(), Near.end(), [](const TNear& A, const TNear& B) {
        return A.Distance != B.Distance ? A.Distance < B.Distance : A.Entries > B.Entries;
    });
    std::vector<std::string> Nearest;
    for (size_t i = 0; i < Near.size() && i < kNearestKept; ++i)
        Nearest.emplace_back(Near[i].Word);
    return Nearest;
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
            Corrected[Lacking[k]].Typed = SmallLetters(Nearest[k][Choices[Tried][k]]);
        Offers.Consider(Joined(Corrected));
    }
}

// A code with a comma, blanks or nothing for its dot, or with more characters than the
// classification's four ("E11.65", "S72.001A", as other editions write them): its subcategory;
// one the classification lacks: its category.
void OfferCode(const TDataSet& DataSet, std::string_view Typed, TOfferList& Offers) {
    const std::string Query = NormaliseQuery(Typed);
    if (Query.size() < 3 || !IsLetter(Query[0]) || !IsDigit(Query[1]) || !IsDigit(Query[2]))
        return;
    const std::string Category = Query.substr(0, 3);
    const size_t Rest = Query.find_first_not_of(",. ", 3);
    if (Rest == std::string::npos) {
        Offers.Consider(Category);
        return;
    }
    const bool Extra = std::all_of(Query.begin() + static_cast<std::ptrdiff_t>(Rest), Query.end(),
                                   [](char Byte) { return IsLetter(Byte) || IsDigit(Byte); });
    if (!IsDigit(Query[Rest]) || !Extra)
        return;
    const std::string Code = Category + "." + Query[Rest];
    Offers.Consider(InDictionary(DataSet, Code) ? Code : Category);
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

bool IsConnector(const TWord& Word) {
    return std::find(std::begin(kConnectors), std::end(kConnectors), Word.Normal) !=
           std::end(kConnectors);
}

bool IsQualifier(const TWord& Word) {
    return std::find(std::begin(kQualifiers), std::end(kQualifiers), Word.Normal) !=
           std::end(kQualifiers);
}

// The largest subsets of the words that find entries. Connecting words are always left out: a
// title says "fratura do fêmur" where people type "fratura de fêmur", and leaving a word out of a
// query never finds less. Of two subsets of one size, the one that leaves out more qualifying words
// comes first ("pneumonia grave", "dor lombar crônica"), then the one that leaves out more words
// taken for misspellings (guesses), then the one that leaves out words with more entries, keeping
// the words that say most ("mal de Chagas"), then the one that keeps the earlier words.
void OfferSubsets(const TDataSet& DataSet, const std::vector<TWord>& Words, TOfferList& Offers) {
    std::vector<TWord> Named;
    std::copy_if(Words.begin(), Words.end(), std::back_inserter(Named),
                 [](const TWord& Word) { return !IsConnector(Word); });
    const size_t Count = Named.size();
    if (Count == 0 || Count > kMostSubsetWords)
        return;
    std::vector<TPostingList> Lists(Count);
    for (size_t i = 0; i < Count; ++i)
        EvaluateWord(DataSet, Named[i].Normal, Lists[i]);
    struct TSubset {
        std::vector<size_t> Kept;
        size_t QualifiersLeft = 0;
        size_t GuessesLeft = 0;
        size_t EntriesLeft = 0;
    };
    for (size_t Size = Count == Words.size() ? Count - 1 : Count; Size >= 1; --Size) {
        std::vector<TSubset> Found;
        // The subsets of Size words, the ones that keep earlier words first.
        std::vector<bool> Chosen(Count, false);
        std::fill(Chosen.begin(), Chosen.begin() + static_cast<std::ptrdiff_t>(Size), true);
        do {
            TSubset Subset;
            std::vector<const TPostingList*> KeptLists;
            for (size_t i = 0; i < Count; ++i) {
                if (Chosen[i]) {
                    Subset.Kept.push_back(i);
                    KeptLists.push_back(&Lists[i]);
                } else {
                    Subset.QualifiersLeft += IsQualifier(Named[i]);
                    Subset.GuessesLeft += Named[i].Corrected;
                    Subset.EntriesLeft += Lists[i].size();
                }
            }
            std::sort(
                KeptLists.begin(), KeptLists.end(),
                [](const TPostingList* A, const TPostingList* B) { return A->size() < B->size(); });
            if (CommonCount(KeptLists) > 0)
                Found.push_back(std::move(Subset));
        } while (std::prev_permutation(Chosen.begin(), Chosen.end()));
        std::stable_sort(Found.begin(), Found.end(), [](const TSubset& A, const TSubset& B) {
            if (A.QualifiersLeft != B.QualifiersLeft)
                return A.QualifiersLeft > B.QualifiersLeft;
            if (A.GuessesLeft != B.GuessesLeft)
                return A.GuessesLeft > B.GuessesLeft;
            return A.EntriesLeft > B.EntriesLeft;
        });
        for (const TSubset& Subset : Found) {
            std::vector<TWord> Kept;
            for (const size_t i : Subset.Kept)
                Kept.push_back(Named[i]);
            Offers.Consider(Joined(Kept));
        }
        if (!Found.empty())
            return;
    }
}

// Every word without "*" that finds nothing, written with "*".
void OfferPrefixes(const TDataSet& DataSet, std::vector<TWord> Words, TOfferList& Offers) {
    bool Changed = false;
    TPostingList List;
    for (TWord& Word : Words) {
        if (Word.Normal.back() == '*')
            continue;
        EvaluateWord(DataSet, Word.Normal, List);
        if (List.empty()) {
            Word.Typed += '*';
            Changed = true;
        }
    }
    if (Changed)
        Offers.Consider(Joined(Words));
}
} // namespace

std::vector<TOffer> FindOffers(const TDataSet& DataSet, std::string_view Typed) {
    TOfferList Offers(DataSet, Typed);
    try {
        const std::vector<TWord> Words = WordsOf(Typed);
        if (Words.empty())
            return {};
        const std::vector<size_t> Lacking = CorrectableWords(DataSet, Words);
        std::vector<std::vector<std::string>> Nearest;
        if (Lacking.size() <= kMostCorrectedWords)
            for (const size_t i : Lacking)
                Nearest.push_back(NearestWords(DataSet, Words[i].Normal));
        OfferCorrections(Words, Lacking, Nearest, Offers);
        OfferCode(DataSet, Typed, Offers);
        // A qualifying word the dictionary lacks is left out rather than taken for another word.
        std::vector<TWord> BestCorrected = Words;
        for (size_t k = 0; k < Nearest.size(); ++k)
            if (!Nearest[k].empty() && !IsQualifier(Words[Lacking[k]]))
                BestCorrected[Lacking[k]] = {SmallLetters(Nearest[k].front()), Nearest[k].front(),
                                             true};
        OfferSubsets(DataSet, BestCorrected, Offers);
        OfferPrefixes(DataSet, Words, Offers);
    } catch (const InOutError&) {
    }
    return Offers.Offers;
}

std::string OfferLine(const TOffer& Offer) {
    return "Voc\xEA quis dizer: " + Offer.Query + " (" + std::to_string(Offer.Count) + ")";
}
