#include "dataset/PostingList.h"

#include "dataset/InOutError.h"
#include "dataset/PostingUnion.h"

#include <algorithm>
#include <bit>
#include <utility>

static_assert(std::endian::native == std::endian::little,
              "posting lists are read straight from their little-endian layout");

void ReadPostings(const BlockFile& InvFile, int32_t Offset, TPostingList& List) {
    int32_t Count = 0;
    InvFile.ReadExactly(Offset, &Count, sizeof Count);
    const int64_t BytesAfterCount = InvFile.Size() - int64_t{Offset} - int64_t{sizeof Count};
    if (Count < 0 || int64_t{Count} * int64_t{sizeof(int32_t)} > BytesAfterCount)
        throw InOutError(kReadBeyondEndOfFile);
    List.resize(static_cast<size_t>(Count));
    InvFile.ReadExactly(int64_t{Offset} + int64_t{sizeof Count}, List.data(),
                        List.size() * sizeof(int32_t));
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

// The lists of the dictionary positions First to Last - 1. The inverted file stores the lists in
// dictionary order, so the lists of a run of words lie together: they are taken from one read of
// the bytes from the lowest postings offset to the end of the list at the highest. A list that
// does not lie wholly in those bytes is read on its own, which reports its fault.
std::vector<TPostingList> ReadPostingRun(const TWordIndex& Dictionary, const BlockFile& InvFile,
                                         int32_t First, int32_t Last) {
    int32_t Lowest = Dictionary.Items[First].Value;
    int32_t Highest = Lowest;
    for (int32_t Pos = First; Pos < Last; ++Pos) {
        Lowest = std::min(Lowest, Dictionary.Items[Pos].Value);
        Highest = std::max(Highest, Dictionary.Items[Pos].Value);
    }
    if (Lowest < 0)
        throw InOutError(kNegativeSeek);
    TPostingList HighestList;
    ReadPostings(InvFile, Highest, HighestList);
    const int64_t Entry = sizeof(int32_t);
    const int64_t SpanBytes = int64_t{Highest} - Lowest + Entry * (1 + int64_t(HighestList.size()));
    std::vector<int32_t> Span(static_cast<size_t>((SpanBytes + Entry - 1) / Entry));
    InvFile.ReadExactly(Lowest, Span.data(), static_cast<size_t>(SpanBytes));

    std::vector<TPostingList> Lists(static_cast<size_t>(Last - First));
    for (int32_t Pos = First; Pos < Last; ++Pos) {
        const int64_t At = int64_t{Dictionary.Items[Pos].Value} - Lowest;
        const auto Index = static_cast<size_t>(At / Entry);
        TPostingList& List = Lists[static_cast<size_t>(Pos - First)];
        if (At % Entry == 0 && At + Entry <= SpanBytes && Span[Index] >= 0 &&
            At + Entry * (1 + int64_t{Span[Index]}) <= SpanBytes)
            List.assign(Span.begin() + std::ptrdiff_t(Index + 1),
                        Span.begin() + std::ptrdiff_t(Index + 1 + size_t(Span[Index])));
        else
            ReadPostings(InvFile, Dictionary.Items[Pos].Value, List);
    }
    return Lists;
}
} // namespace

void ExpandPrefix(const TWordIndex& Dictionary, const BlockFile& InvFile,
                  std::string_view QueryWord, TPostingList& Out) {
    const std::string_view Prefix =
        QueryWord.substr(0, QueryWord.empty() ? 0 : QueryWord.size() - 1);
    int32_t First = 0;
    int32_t FoundValue = 0;
    IndexFind(Dictionary, Prefix, First, FoundValue);
    int32_t Last = std::max(First, 1);
    while (Last <= Dictionary.Count() && BeginsWith(Dictionary.Items[Last].Word, Prefix))
        ++Last;
    if (First < 1 || Last == First) {
        Out.clear();
        return;
    }
    Out = UnionOfPostings(ReadPostingRun(Dictionary, InvFile, First, Last));
}
