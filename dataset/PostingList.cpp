#include "dataset/PostingList.h"

#include "dataset/InOutError.h"
#include "dataset/PostingUnion.h"
#include "dataset/RankingData.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <utility>

namespace buscacid {

static_assert(std::endian::native == std::endian::little,
              "posting lists are read straight from their little-endian layout");

namespace {
// The list stored at Offset, its order not yet checked.
TPostingView StoredList(const TInvertedFile& InvFile, int32_t Offset) {
    int32_t Count = 0;
    std::memcpy(&Count, InvFile.BytesAt(Offset, sizeof Count), sizeof Count);
    if (Count < 0 || Count > InvFile.MostOffsets())
        RaiseDamagedData(kReadBeyondEndOfFile, {InvFile.Path()});
    const int64_t Bytes = int64_t{Count} * int64_t{sizeof(int32_t)};
    return {InvFile.BytesAt(int64_t{Offset} + int64_t{sizeof Count}, Bytes),
            static_cast<size_t>(Count)};
}

// Whether Offsets[1..Count) ascend strictly from Offsets[0]: a list out of order or with repeats
// would give wrong counts. One comparison per offset, without a branch, so that it runs on vectors.
// Offsets is a list in memory or a view of one where it lies.
template <typename TOffsets> bool Ascending(const TOffsets& Offsets, size_t Count) {
    bool Ordered = true;
    for (size_t i = 1; i < Count; ++i)
        Ordered &= Offsets[i - 1] < Offsets[i];
    return Ordered;
}
} // namespace

TPostingView UncheckedPostingsAt(const TInvertedFile& InvFile, int32_t Offset) {
    return StoredList(InvFile, Offset);
}

TPostingView EveryRecordList(const TInvertedFile& InvFile) {
    const int32_t Offset = InvFile.Trailer()->EveryRecord;
    const TPostingView List = StoredList(InvFile, Offset);
    const int64_t ListEnd = int64_t{Offset} + int64_t{sizeof(int32_t)} * (int64_t(List.Count) + 1);
    int64_t Follows = InvFile.Size() - static_cast<int64_t>(kInvertedTrailerSize);
    if (InvFile.Ranked())
        Follows -= static_cast<int64_t>(kRankingMark.size() + List.Count * kStoredTraitsSize);
    if (ListEnd != Follows)
        RaiseDamagedData(kReadBeyondEndOfFile, {InvFile.Path()});
    return List;
}

TPostingView PostingsAt(const TInvertedFile& InvFile, int32_t Offset) {
    const TPostingView List = StoredList(InvFile, Offset);
    if (!Ascending(List, List.Count))
        RaiseDamagedData(kReadBeyondEndOfFile, {InvFile.Path()});
    return List;
}

void CopyPostings(const TPostingView& View, TPostingList& List) {
    List.resize(View.Count);
    if (View.Count > 0)
        std::memcpy(List.data(), View.Bytes, View.Count * sizeof(int32_t));
}

void ReadPostings(const TInvertedFile& InvFile, int32_t Offset, TPostingList& List) {
    const TPostingView View = StoredList(InvFile, Offset);
    List.resize(View.Count);
    // Copied and checked a block at a time, while the block is in the cache: a long list is
    // fetched from memory once.
    constexpr size_t kBlock = 4096;
    for (size_t Start = 0; Start < View.Count; Start += kBlock) {
        const size_t Count = std::min(kBlock, View.Count - Start);
        std::memcpy(List.data() + Start, View.Bytes + Start * sizeof(int32_t),
                    Count * sizeof(int32_t));
        // Each block is checked from the last offset of the one before it.
        const size_t From = Start == 0 ? 0 : Start - 1;
        if (!Ascending(List.data() + From, Count + Start - From))
            RaiseDamagedData(kReadBeyondEndOfFile, {InvFile.Path()});
    }
}

void IntersectPostings(const TPostingList& A, const TPostingList& B, TPostingList& Out) {
    Out.clear();
    std::set_intersection(A.begin(), A.end(), B.begin(), B.end(), std::back_inserter(Out));
}

void MergePostings(const TPostingList& A, const TPostingList& B, TPostingList& Out) {
    Out.clear();
    Out.reserve(A.size() + B.size());
    // Both lists hold each offset once, so the union holds each once too.
    std::set_union(A.begin(), A.end(), B.begin(), B.end(), std::back_inserter(Out));
}

namespace {
// The query word less its last byte, the caller's "*".
std::string_view PrefixOf(std::string_view QueryWord) {
    return QueryWord.substr(0, QueryWord.empty() ? 0 : QueryWord.size() - 1);
}
} // namespace

void ExpandPrefix(const TDictionaryBisection& Dictionary, const TInvertedFile& InvFile,
                  std::string_view QueryWord, TPostingList& Out) {
    std::vector<TPostingView> Lists;
    Dictionary.ForEachBeginningWith(PrefixOf(QueryWord), [&](std::string_view, int32_t Offset) {
        Lists.push_back(PostingsAt(InvFile, Offset));
    });
    Out = UnionOfPostings(Lists);
}

void ExpandPrefix(const TWordIndex& Dictionary, const TInvertedFile& InvFile,
                  std::string_view QueryWord, TPostingList& Out) {
    std::vector<TPostingView> Lists;
    IndexForEachBeginningWith(
        Dictionary, PrefixOf(QueryWord),
        [&](std::string_view, int32_t Offset) { Lists.push_back(PostingsAt(InvFile, Offset)); });
    Out = UnionOfPostings(Lists);
}

} // namespace buscacid
