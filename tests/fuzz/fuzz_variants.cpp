// The variant pass of the indexer over one entry whose title is the input (Windows-1252, as the
// public tables give it once read): its words with their forms, partners, terms and acronyms, by
// the project's lists. The words that reach the entry are each there once, its own words first and
// unchanged, and every word the pass adds says how it reaches the entry. scripts/fuzz.sh keeps the
// inputs short: titles are, and the pass is the slow part of a build.

#include "indexer/EntryRanking.h"
#include "indexer/IndexVariants.h"
#include "indexer/WordExtraction.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

using namespace buscacid;

namespace {
// An indexer for the next input. Making one costs dozens of times the pass over a title, so one
// serves many inputs: it counts the entries each term marks and refuses a term only past
// kMostEntriesOfATerm of them, and an input is one entry, so for that many inputs it answers as a
// new one would.
TVariantIndexer& NextIndexer() {
    static const TIndexVariants Variants = StandardVariants();
    static std::optional<TVariantIndexer> Indexer;
    static size_t Served = 0;
    if (!Indexer || Served == kMostEntriesOfATerm) {
        Indexer.emplace(Variants);
        Served = 0;
    }
    ++Served;
    return *Indexer;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string Title(reinterpret_cast<const char*>(Data), Size);
    // What the table import lets through to the pass: no control character, and no record or
    // section separator, which it takes out of every title.
    for (const char Byte : Title)
        if (static_cast<unsigned char>(Byte) < 0x20 || Byte == 0x7F || Byte == '|' || Byte == '\\')
            return 0;
    TVariantIndexer& Indexer = NextIndexer();

    std::vector<std::string> TitleWords;
    AppendTextWords(Title, TitleWords);
    std::vector<std::string> Words;
    AppendCodeWords("A00.0", Words);
    Words.insert(Words.end(), TitleWords.begin(), TitleWords.end());
    TWordMatches Matches;
    NoteRecordWords("A00.0 " + Title, Matches);
    const std::vector<std::string> Own = Words;
    Indexer.AppendVariants(TitleWords, Words, Matches);

    if (!std::equal(Own.begin(), Own.end(), Words.begin()))
        __builtin_trap();
    std::unordered_set<std::string> Distinct(Own.begin(), Own.end());
    for (size_t i = Own.size(); i < Words.size(); ++i)
        if (Words[i].empty() || !Distinct.insert(Words[i]).second || Matches.count(Words[i]) == 0)
            __builtin_trap();
    return 0;
}
