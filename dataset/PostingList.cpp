#include "dataset/PostingList.h"

#include "dataset/InOutError.h"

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
// Unions built from 2^Rank word lists, ranks strictly falling from bottom to top, like the digits
// of a binary counter: each word's list is merged with unions of its own size, never into one
// growing union, so a prefix of many words costs a logarithmic number of passes over each offset
// instead of one pass over the whole union per word.
class UnionStack {
  public:
    void Push(TPostingList List) {
        int Rank = 0;
        while (!Levels_.empty() && Levels_.back().first == Rank) {
            MergePostings(Levels_.back().second, List, Merged_);
            std::swap(List, Merged_);
            Levels_.pop_back();
            ++Rank;
        }
        Levels_.emplace_back(Rank, std::move(List));
    }

    TPostingList Union() {
        TPostingList Result;
        while (!Levels_.empty()) {
            MergePostings(Levels_.back().second, Result, Merged_);
            std::swap(Result, Merged_);
            Levels_.pop_back();
        }
        return Result;
    }

  private:
    std::vector<std::pair<int, TPostingList>> Levels_;
    TPostingList Merged_;
};

bool BeginsWith(std::string_view Word, std::string_view Prefix) {
    return Word.substr(0, Prefix.size()) == Prefix;
}
} // namespace

void ExpandPrefix(const TWordIndex& Dictionary, const BlockFile& InvFile,
                  std::string_view QueryWord, TPostingList& Out) {
    const std::string_view Prefix =
        QueryWord.substr(0, QueryWord.empty() ? 0 : QueryWord.size() - 1);
    int32_t FoundPos = 0;
    int32_t FoundValue = 0;
    IndexFind(Dictionary, Prefix, FoundPos, FoundValue);
    UnionStack Unions;
    for (; FoundPos >= 1 && FoundPos <= Dictionary.Count() &&
           BeginsWith(Dictionary.Items[FoundPos].Word, Prefix);
         ++FoundPos) {
        TPostingList WordList;
        ReadPostings(InvFile, Dictionary.Items[FoundPos].Value, WordList);
        Unions.Push(std::move(WordList));
    }
    Out = Unions.Union();
}
