#include "dataset/PostingList.h"

#include "dataset/InOutError.h"
#include "dataset/PostingUnion.h"

#include <algorithm>
#include <bit>
#include <utility>

static_assert(std::endian::native == std::endian::little,
              "posting lists are read straight from their little-endian layout");

TPostingView PostingsAt(const TInvertedFile& InvFile, int32_t Offset) {
    int32_t Count = 0;
    std::memcpy(&Count, InvFile.BytesAt(Offset, sizeof Count), sizeof Count);
    if (Count < 0)
        throw InOutError(kReadBeyondEndOfFile, {InvFile.Path()});
    const int64_t Bytes = int64_t{Count} * int64_t{sizeof(int32_t)};
    const TPostingView List{InvFile.BytesAt(int64_t{Offset} + int64_t{sizeof Count}, Bytes),
                            static_cast<size_t>(Count)};
    // One comparison per offset: a list out of order or with repeats would give wrong counts.
    for (size_t i = 1; i < List.Count; ++i)
        if (List[i - 1] >= List[i])
            throw InOutError(kReadBeyondEndOfFile, {InvFile.Path()});
    return List;
}

void CopyPostings(const TPostingView& View, TPostingList& List) {
    List.resize(View.Count);
    if (View.Count > 0)
        std::memcpy(List.data(), View.Bytes, View.Count * sizeof(int32_t));
}

void ReadPostings(const TInvertedFile& InvFile, int32_t Offset, TPostingList& List) {
    CopyPostings(PostingsAt(InvFile, Offset), List);
}

void IntersectPostings(const TPostingList& A, const TPostingList& B, TPostingList& Out) {
    Out.clear();
    size_t i = 0;
    size_t j = 0;
    while (i < A.size() && j < B.size()) {
        if (A[i] == B[j]) {
            Out.push_back(A[i]);
            ++i;
            ++j;
        } else if (A[i] < B[j]) {
            ++i;
        } else {
            ++j;
        }
    }
}

void MergePostings(const TPostingList& A, const TPostingList& B, TPostingList& Out) {
    Out.clear();
    Out.reserve(A.size() + B.size());
    size_t i = 0;
    size_t j = 0;
    while (i < A.size() && j < B.size()) {
        if (A[i] == B[j]) {
            Out.push_back(A[i]);
            ++i;
            ++j;
        } else if (A[i] < B[j]) {
            Out.push_back(A[i++]);
        } else {
            Out.push_back(B[j++]);
        }
    }
    Out.insert(Out.end(), A.begin() + static_cast<std::ptrdiff_t>(i), A.end());
    Out.insert(Out.end(), B.begin() + static_cast<std::ptrdiff_t>(j), B.end());
}

namespace {
bool BeginsWith(std::string_view Word, std::string_view Prefix) {
    return Word.substr(0, Prefix.size()) == Prefix;
}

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
    const std::string_view Prefix = PrefixOf(QueryWord);
    int32_t FoundPos = 0;
    int32_t FoundValue = 0;
    IndexFind(Dictionary, Prefix, FoundPos, FoundValue);
    std::vector<TPostingView> Lists;
    for (; FoundPos >= 1 && FoundPos <= Dictionary.Count() &&
           BeginsWith(Dictionary.At(FoundPos).Word, Prefix);
         ++FoundPos)
        Lists.push_back(PostingsAt(InvFile, Dictionary.At(FoundPos).Value));
    Out = UnionOfPostings(Lists);
}
