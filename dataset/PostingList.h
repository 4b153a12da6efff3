#pragma once

#include "dataset/DictionaryBisection.h"
#include "dataset/InvertedFile.h"
#include "dataset/WordIndex.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace buscacid {

// The record offsets of the entries that hold a word, ascending, each once. In the inverted file a
// list is stored as its count followed by its offsets (FORMAT.md); in memory the count is the size.
using TPostingList = std::vector<int32_t>;

// A list as the inverted file holds it, read where it lies: Count little-endian offsets, which
// need not be aligned in memory. It owns nothing: Bytes point into the pages of the TInvertedFile
// that PostingsAt read it from, and stay valid until that file's next Refresh (or Open). Copy it
// (CopyPostings) to keep it longer. PostingsAt made sure that its offsets ascend strictly.
struct TPostingView {
    const unsigned char* Bytes = nullptr;
    size_t Count = 0;

    int32_t operator[](size_t Index) const {
        int32_t Offset;
        std::memcpy(&Offset, Bytes + Index * sizeof Offset, sizeof Offset);
        return Offset;
    }
};

// The list stored at Offset in InvFile, valid until InvFile's next Refresh. A count that is
// negative or runs past the end of the file, and offsets that are not strictly ascending, raise
// "Read beyond end of file" (damaged data); a negative Offset raises "I/O error 131"; a file that
// is not open, "I/O error 103".
TPostingView PostingsAt(const TInvertedFile& InvFile, int32_t Offset);

// The list stored at Offset in InvFile as PostingsAt reads it, but with its order unchecked, for a
// reader that only looks offsets up in it and says itself what an offset it cannot find means.
// Raises what PostingsAt raises but the disorder.
TPostingView UncheckedPostingsAt(const TInvertedFile& InvFile, int32_t Offset);

// The list of every record that InvFile's trailer names (the file must have one), its order
// unchecked as UncheckedPostingsAt reads it. It ends where what follows it begins, the traits of
// the ranking data or the trailer; otherwise, and for what UncheckedPostingsAt raises, it raises
// "Read beyond end of file".
TPostingView EveryRecordList(const TInvertedFile& InvFile);

// Replaces List with the offsets of View.
void CopyPostings(const TPostingView& View, TPostingList& List);

// Replaces List with the list stored at Offset in InvFile; raises what PostingsAt raises.
void ReadPostings(const TInvertedFile& InvFile, int32_t Offset, TPostingList& List);

// A and B below ascend strictly, as every list read does.

// Out := the offsets that are in both A and B. Out must be neither A nor B.
void IntersectPostings(const TPostingList& A, const TPostingList& B, TPostingList& Out);

// Out := the offsets that are in A or in B, ascending, each once. Out must be neither A nor B.
void MergePostings(const TPostingList& A, const TPostingList& B, TPostingList& Out);

// Out := the union of the lists of every dictionary word that begins with QueryWord less its last
// byte (the caller's "*"); "*" alone takes every word. Out is written only when the union is
// complete. Raises what ReadPostings raises.
void ExpandPrefix(const TWordIndex& Dictionary, const TInvertedFile& InvFile,
                  std::string_view QueryWord, TPostingList& Out);

// ExpandPrefix over a dictionary searched where it lies; raises also what its lookups raise.
void ExpandPrefix(const TDictionaryBisection& Dictionary, const TInvertedFile& InvFile,
                  std::string_view QueryWord, TPostingList& Out);

} // namespace buscacid
