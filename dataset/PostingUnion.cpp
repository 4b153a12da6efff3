#include "dataset/PostingUnion.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace buscacid {

namespace {
constexpr int64_t kBitsPerWord = 64;

// Merged pairwise as a binary counter: level k holds the union of 2^k lists.
TPostingList MergedUnion(const std::vector<TPostingView>& Lists) {
    std::vector<std::pair<int, TPostingList>> Levels;
    TPostingList Merged;
    for (const TPostingView& List : Lists) {
        TPostingList Carry;
        CopyPostings(List, Carry);
        int Rank = 0;
        for (; !Levels.empty() && Levels.back().first == Rank; ++Rank) {
            MergePostings(Levels.back().second, Carry, Merged);
            std::swap(Carry, Merged);
            Levels.pop_back();
        }
        Levels.emplace_back(Rank, std::move(Carry));
    }
    TPostingList Result;
    for (; !Levels.empty(); Levels.pop_back()) {
        MergePostings(Levels.back().second, Result, Merged);
        std::swap(Result, Merged);
    }
    return Result;
}

TPostingList MarkedUnion(const std::vector<TPostingView>& Lists, int64_t Lowest, int64_t Range) {
    std::vector<uint64_t> Marks(static_cast<size_t>((Range + kBitsPerWord - 1) / kBitsPerWord));
    for (const TPostingView& List : Lists)
        for (size_t i = 0; i < List.Count; ++i) {
            const auto Bit = static_cast<uint64_t>(int64_t{List[i]} - Lowest);
            Marks[Bit / kBitsPerWord] |= uint64_t{1} << (Bit % kBitsPerWord);
        }
    TPostingList Result;
    for (size_t Word = 0; Word < Marks.size(); ++Word)
        for (uint64_t Bits = Marks[Word]; Bits != 0; Bits &= Bits - 1)
            Result.push_back(static_cast<int32_t>(
                Lowest + static_cast<int64_t>(Word) * kBitsPerWord + __builtin_ctzll(Bits)));
    return Result;
}
} // namespace

TPostingList UnionOfPostings(const std::vector<TPostingView>& Lists) {
    // Every list is ascending: its ends bound it.
    int64_t Total = 0;
    int64_t Lowest = std::numeric_limits<int64_t>::max();
    int64_t Highest = std::numeric_limits<int64_t>::min();
    for (const TPostingView& List : Lists) {
        if (List.Count == 0)
            continue;
        Total += static_cast<int64_t>(List.Count);
        Lowest = std::min<int64_t>(Lowest, List[0]);
        Highest = std::max<int64_t>(Highest, List[List.Count - 1]);
    }
    if (Total == 0)
        return {};
    const int64_t Range = Highest - Lowest + 1;
    // The bitmap costs a bit per offset of its range, the merges a word per offset and level: the
    // bitmap wins while it is no larger than the offsets themselves.
    if (Range <= Total * kBitsPerWord)
        return MarkedUnion(Lists, Lowest, Range);
    return MergedUnion(Lists);
}

} // namespace buscacid
