/*
 * Scans every dictionary word by bounded edit distance from the typed word, keeping those within
 * the limit that hold no digit. It orders them by distance, then by their count of entries, most
 * first, and keeps five. BeginsSomeWord only notes whether ForEachWordBeginningWith visited any
 * word.
 */
#include "search/NearestWords.h"

#include "dataset/PostingList.h"
#include "search/EditDistance.h"
#include "search/QueryText.h"
#include "search/Search.h"

#include <algorithm>

namespace buscacid {

namespace {
constexpr size_t kLongestWithOneEdit = 5;
constexpr size_t kNearestKept = 5;
} // namespace

std::vector<std::string> NearestWords(const TDataSet& DataSet, const std::string& Word) {
    struct TNear {
        size_t Distance;
        size_t Entries;
        std::string_view Word;
    };
    // "febre", five bytes, gets a limit of 1; "diabets", seven, gets 2.
    const size_t Limit = Word.size() <= kLongestWithOneEdit ? 1 : 2;
    std::vector<TNear> Near;
    // Dictionary positions run from 1 to Count inclusive.
    for (int32_t Pos = 1; Pos <= DataSet.Dictionary.Count(); ++Pos) {
        const TWordEntry Entry = DataSet.Dictionary.At(Pos);
        const size_t Distance = BoundedEditDistance(Word, Entry.Word, Limit);
        if (Distance <= Limit && !HasDigit(Entry.Word))
            Near.push_back({Distance, PostingsAt(DataSet.InvFile, Entry.Value).Count, Entry.Word});
    }
    // std::sort is not stable, so words tied on distance and entry count may come in any order.
    std::sort(Near.begin(), Near.end(), [](const TNear& A, const TNear& B) {
        return A.Distance != B.Distance ? A.Distance < B.Distance : A.Entries > B.Entries;
    });
    std::vector<std::string> Nearest;
    for (size_t i = 0; i < Near.size() && i < kNearestKept; ++i)
        Nearest.emplace_back(Near[i].Word);
    return Nearest;
}

bool BeginsSomeWord(const TDataSet& DataSet, const std::string& Prefix) {
    bool Begins = false;
    ForEachWordBeginningWith(DataSet, Prefix, [&](std::string_view, int32_t) { Begins = true; });
    return Begins;
}

} // namespace buscacid
