/*
 * Unions the postings of every dictionary word that starts with the query word minus its last
 * character, one word at a time.
 */
#include "bench/ReferenceExpansion.h"

namespace buscacid {

void ReferenceExpandPrefix(const TWordIndex& Dictionary, const TInvertedFile& InvFile,
                           std::string_view QueryWord, TPostingList& Out) {
    const std::string_view Prefix = QueryWord.substr(0, QueryWord.size() - 1);
    int32_t FoundPos = 0;
    int32_t FoundValue = 0;
    IndexFind(Dictionary, Prefix, FoundPos, FoundValue);
    TPostingList Accumulator;
    TPostingList WordList;
    TPostingList MergeList;
    // Positions run from 1 to Count, and the walk ends at the first word that does not start with
    // the prefix.
    while (FoundPos >= 1 && FoundPos <= Dictionary.Count() &&
           Dictionary.At(FoundPos).Word.starts_with(Prefix)) {
        ReadPostings(InvFile, Dictionary.At(FoundPos).Value, WordList);
        MergePostings(Accumulator, WordList, MergeList);
        Accumulator = MergeList;
        ++FoundPos;
    }
    Out = Accumulator;
}

} // namespace buscacid
