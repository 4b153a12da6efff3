/*
 * Packs a word's match and an entry's traits into two bytes each for the builder, and reads them
 * back from an inverted file that holds ranking data. A list's matches lie right after its
 * offsets. The traits follow the list of every record and must end exactly where the ranking mark
 * begins. TraitsOf finds each wanted record in that list with a search that resumes where the
 * previous one stopped. Any byte that no writer produces raises "Read beyond end of file" and
 * names the file.
 */
#include "dataset/RankingData.h"

#include "dataset/BuildStamp.h"
#include "dataset/InOutError.h"
#include "dataset/PostingList.h"

#include <algorithm>

namespace buscacid {

namespace {
// The source takes bits 0 to 2, enough for the last source, 6.
constexpr unsigned kSourceBits = 0x07;
// The term's words start at bit 4, which leaves bit 3 empty; the reader refuses a byte that sets
// it.
constexpr unsigned kTermWordsShift = 4;
// The largest count that fits in the four bits above kTermWordsShift.
constexpr unsigned kMostTermWords = 15;
constexpr unsigned kMostTitleWords = 255;

enum TTraitBits : unsigned {
    kCategoryBit = 1,
    kUnspecifiedBit = 2,
    kFrequentBit = 4,
    kOtherBit = 8,
    kEveryTraitBit = 15,
};

[[noreturn]] void RaiseDamagedRanking(const TInvertedFile& InvFile) {
    RaiseDamagedData(kReadBeyondEndOfFile, {InvFile.Path()});
}
} // namespace

void AppendStoredMatch(std::string& Out, const TWordMatch& Match) {
    // A longer term is stored as 15 words: a term of 20 words reads back as 15.
    const unsigned Words = std::min<unsigned>(Match.TermWords, kMostTermWords);
    // Source Term (5) with 3 words gives 5 | 3 << 4 = 0x35.
    Out += static_cast<char>(static_cast<unsigned>(Match.Source) | Words << kTermWordsShift);
    Out += static_cast<char>(Match.TermTargets);
}

void AppendStoredTraits(std::string& Out, const TEntryTraits& Traits) {
    // A count of 0 is stored as 1, because the reader takes a stored 0 for damage.
    Out += static_cast<char>(std::clamp<unsigned>(Traits.TitleWords, 1, kMostTitleWords));
    const unsigned Bits = (Traits.Category ? unsigned{kCategoryBit} : 0U) |
                          (Traits.Unspecified ? unsigned{kUnspecifiedBit} : 0U) |
                          (Traits.Frequent ? unsigned{kFrequentBit} : 0U) |
                          (Traits.Other ? unsigned{kOtherBit} : 0U);
    Out += static_cast<char>(Bits);
}

TWordMatch TMatchView::operator[](size_t Index) const {
    const unsigned First = Bytes[Index * kStoredMatchSize];
    const unsigned Source = First & kSourceBits;
    // The bit between the source and the term's words is never set.
    if (Source > kLastWordSource || (First & ~(kSourceBits | kMostTermWords << kTermWordsShift)))
        RaiseDamagedData(kReadBeyondEndOfFile, {*Path});
    // The mask test has left only bits 0 to 2 and 4 to 7, so the shift gives 0 to 15 words: 0x35
    // reads back as source 5 with 3 words.
    return {static_cast<TWordSource>(Source), static_cast<uint8_t>(First >> kTermWordsShift),
            Bytes[Index * kStoredMatchSize + 1]};
}

TMatchView MatchesAt(const TInvertedFile& InvFile, int32_t ListOffset, size_t Count) {
    // Skips Count + 1 four-byte values from ListOffset. With ListOffset 100 and Count 3, the
    // matches start at 100 + 4 * 4 = 116 and take 6 bytes.
    const int64_t Start = int64_t{ListOffset} + int64_t{sizeof(int32_t)} * (int64_t(Count) + 1);
    return {InvFile.BytesAt(Start, static_cast<int64_t>(Count * kStoredMatchSize)), Count,
            &InvFile.Path()};
}

std::vector<TEntryTraits> TraitsOf(const TInvertedFile& InvFile,
                                   const std::vector<int32_t>& RecordOffsets) {
    const int32_t ListOffset = InvFile.Trailer()->EveryRecord;
    // The list is not read whole for its order: an offset that a disorder hides is not found.
    const TPostingView Every = UncheckedPostingsAt(InvFile, ListOffset);
    const int64_t TraitsStart =
        int64_t{ListOffset} + int64_t{sizeof(int32_t)} * (int64_t(Every.Count) + 1);
    const int64_t TraitsBytes = static_cast<int64_t>(Every.Count * kStoredTraitsSize);
    // The traits must end exactly here; a gap or an overlap means the list's count or the file's
    // size is damaged.
    const int64_t MarkStart = InvFile.Size() - static_cast<int64_t>(kRankingMark.size()) -
                              static_cast<int64_t>(kInvertedTrailerSize);
    if (TraitsStart + TraitsBytes != MarkStart)
        RaiseDamagedRanking(InvFile);
    const unsigned char* Stored = InvFile.BytesAt(TraitsStart, TraitsBytes);

    // One result per wanted offset, in the same order; a repeated offset finds the same index
    // again.
    std::vector<TEntryTraits> Traits(RecordOffsets.size());
    size_t From = 0;
    for (size_t i = 0; i < RecordOffsets.size(); ++i) {
        // Both lists ascend: each look-up starts where the last one ended, with steps that double
        // before the bisection, so that a result as long as the list costs a walk through it.
        size_t Low = From;
        size_t High = From;
        // The probes go to From, From+1, From+3, From+7 and so on. Low stays one past the last
        // probe that was smaller. For a target at index 5 with From 0, the probes at 0, 1 and 3
        // are smaller and the probe at 7 is not, so the bisection searches [4, 7).
        for (size_t Step = 1; High < Every.Count && Every[High] < RecordOffsets[i]; Step *= 2) {
            Low = High + 1;
            High += Step;
        }
        // When the steps overshoot the list, the search is bounded by its end, and Low may then
        // equal Count.
        High = std::min(High, Every.Count);
        while (Low < High) {
            const size_t Middle = Low + (High - Low) / 2;
            if (Every[Middle] < RecordOffsets[i])
                Low = Middle + 1;
            else
                High = Middle;
        }
        // The next look-up starts here, which is correct only because RecordOffsets ascends.
        From = Low;
        if (Low == Every.Count || Every[Low] != RecordOffsets[i])
            RaiseDamagedRanking(InvFile);
        const unsigned Words = Stored[Low * kStoredTraitsSize];
        const unsigned Bits = Stored[Low * kStoredTraitsSize + 1];
        // A stored 0 words or an undefined trait bit is damage, since the writer never produces
        // either.
        if (Words == 0 || (Bits & ~unsigned{kEveryTraitBit}))
            RaiseDamagedRanking(InvFile);
        Traits[i] = {static_cast<uint8_t>(Words), (Bits & kCategoryBit) != 0,
                     (Bits & kUnspecifiedBit) != 0, (Bits & kFrequentBit) != 0,
                     (Bits & kOtherBit) != 0};
    }
    return Traits;
}

} // namespace buscacid
