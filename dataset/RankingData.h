#pragma once

#include "dataset/InvertedFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace buscacid {

// What the relevance order knows of a data set, which the builder stores in the inverted file where
// no offset of the format points (FORMAT.md, "Ranking data"): how each word of a list reached each
// of its entries, and a few traits of every entry. A data set without them is searched in code
// order only.

// How a word reached an entry, best first: the builder keeps the best way of each word.
enum class TWordSource : uint8_t {
    // The entry's code, with or without its dot.
    Code = 0,
    // The category of a subcategory ("A00" of A00.0).
    Category = 1,
    // A word of the title that names what the entry is.
    Title = 2,
    // Another form of a title or inclusion word: its plural or singular, the other gender, the 2009
    // spelling, a partner of the word forms list.
    Form = 3,
    // A word of an inclusion segment.
    Inclusion = 4,
    // A word of a term or acronym whose title words mark the entry.
    Term = 5,
    // A word of the title that does not say what the entry is: in brackets or parentheses, a
    // connecting word, "não especificado".
    TitleAside = 6,
};
inline constexpr uint8_t kLastWordSource = static_cast<uint8_t>(TWordSource::TitleAside);

// How one word reached one entry. For a term: how many words the term has (connecting words left
// out) and how many title words mark its entries, so that a search can tell a query that holds the
// whole term from one that shares a word with it.
struct TWordMatch {
    TWordSource Source = TWordSource::TitleAside;
    uint8_t TermWords = 0;
    uint8_t TermTargets = 0;

    bool operator==(const TWordMatch&) const = default;
};

// What the relevance order weighs of an entry besides its words.
struct TEntryTraits {
    // The words of its title that say what it is (TWordSource::Title), at least 1.
    uint8_t TitleWords = 1;
    // A category: its code has three characters.
    bool Category = false;
    // A residual entry: ".9" or a title that says "não especificado", "NE" or "SOE".
    bool Unspecified = false;
    // A code of the list of codes most used in practice.
    bool Frequent = false;
    // An entry for "other" forms: ".8" or a title that begins with "Outros" or "Outras".
    bool Other = false;

    bool operator==(const TEntryTraits&) const = default;
};

// The stored forms: two bytes each.
inline constexpr size_t kStoredMatchSize = 2;
inline constexpr size_t kStoredTraitsSize = 2;
void AppendStoredMatch(std::string& Out, const TWordMatch& Match);
void AppendStoredTraits(std::string& Out, const TEntryTraits& Traits);

// The matches of a list where they lie: right after the list's last offset, one per offset. Valid
// as long as the list's view (until the inverted file's next Refresh).
struct TMatchView {
    const unsigned char* Bytes = nullptr;
    size_t Count = 0;
    // The inverted file's, for the error of a damaged match.
    const std::string* Path = nullptr;

    // The match of the list's offset Index; raises "Read beyond end of file" for a byte that no
    // builder writes (damaged data).
    TWordMatch operator[](size_t Index) const;
};

// The matches of the list of Count offsets stored at ListOffset in InvFile, which must hold ranking
// data (TInvertedFile::Ranked). Raises what reading the file raises.
TMatchView MatchesAt(const TInvertedFile& InvFile, int32_t ListOffset, size_t Count);

// The traits of the entries at RecordOffsets (ascending), looked up by bisection in the list of
// every record, after which they are stored; InvFile must hold ranking data. Raises what reading
// the file raises, and "Read beyond end of file" (damaged data) for traits that no builder writes
// or that do not end where the ranking mark begins, and for an offset that the list of every
// record does not hold: every entry that a word finds is in it. The work grows with the offsets
// looked up, not with the list.
std::vector<TEntryTraits> TraitsOf(const TInvertedFile& InvFile,
                                   const std::vector<int32_t>& RecordOffsets);

} // namespace buscacid
