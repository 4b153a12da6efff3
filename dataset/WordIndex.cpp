/*
 * Keeps a sorted word table whose bytes sit in one string (Text_) and whose slots give each word's
 * start, length and value within it, with slot 0 as an empty placeholder so positions run from 1.
 * IndexFind bisects for the first word not below a key. IndexForEachBeginningWith starts at that
 * position and walks forward while the words keep the prefix. IndexInsert and IndexLoad both keep
 * the strict order that this bisection relies on.
 */
#include "dataset/WordIndex.h"

#include <algorithm>

namespace buscacid {

void IndexInit(TWordIndex& Index, int32_t Capacity) {
    Index.Text_.clear();
    // Only the placeholder slot stays, so Count() is 0 from here on.
    Index.Slots_.assign(1, TWordSlot{});
    // The extra one is for the placeholder slot; a negative Capacity reserves only that slot.
    Index.Slots_.reserve(static_cast<size_t>(std::max(Capacity, 0)) + 1);
}

bool IndexFind(const TWordIndex& Index, std::string_view Key, int32_t& Pos, int32_t& Value) {
    int32_t Lo = 1;
    // The range is 1..Count(), so a key above every word ends at Count(), not Count()+1. With
    // "a","c" and key "d": Mid=1, "d" > "a", so Lo=2=Hi and Pos=2 holds "c", returning false. In
    // an empty table Hi=0 and the loop never runs.
    int32_t Hi = Index.Count();
    while (Lo < Hi) {
        const int32_t Mid = Lo + (Hi - Lo) / 2;
        if (Key <= Index.At(Mid).Word)
            Hi = Mid;
        else
            Lo = Mid + 1;
    }
    Pos = Hi;
    Value = Hi > 0 ? Index.At(Hi).Value : 0;
    return Hi > 0 && Index.At(Hi).Word == Key;
}

void IndexForEachBeginningWith(const TWordIndex& Index, std::string_view Prefix,
                               const std::function<void(std::string_view, int32_t)>& Visit) {
    int32_t Pos = 0;
    int32_t Value = 0;
    // Only Pos matters here. A Pos on a word below Prefix fails starts_with at once, and Pos 0 of
    // an empty table fails the loop test.
    IndexFind(Index, Prefix, Pos, Value);
    for (; Pos >= 1 && Pos <= Index.Count(); ++Pos) {
        const TWordEntry Entry = Index.At(Pos);
        if (!Entry.Word.starts_with(Prefix))
            break;
        Visit(Entry.Word, Entry.Value);
    }
}

void IndexLoad(TWordIndex& Index, std::string Text, std::vector<TWordSlot> Lines) {
    const auto WordOf = [&Text](const TWordSlot& Slot) {
        return std::string_view(Text).substr(Slot.Start, Slot.Length);
    };
    const auto Before = [&](const TWordSlot& A, const TWordSlot& B) {
        return WordOf(A) < WordOf(B);
    };
    // A dictionary written in order, as the builder writes one, needs no sorting.
    if (std::adjacent_find(Lines.begin(), Lines.end(), [&](const TWordSlot& A, const TWordSlot& B) {
            // Any pair that is not strictly ascending, equal words included, forces the sort, so
            // duplicates are always removed.
            return !Before(A, B);
        }) != Lines.end()) {
        // The stable sort keeps equal words in their input order, so unique keeps the first one
        // given, as IndexInsert would.
        std::stable_sort(Lines.begin(), Lines.end(), Before);
        Lines.erase(std::unique(Lines.begin(), Lines.end(),
                                [&](const TWordSlot& A, const TWordSlot& B) {
                                    return WordOf(A) == WordOf(B);
                                }),
                    Lines.end());
    }
    // The slots' offsets point into this text, which is moved in only after WordOf has finished
    // reading it.
    Index.Text_ = std::move(Text);
    Index.Slots_.assign(1, TWordSlot{});
    Index.Slots_.insert(Index.Slots_.end(), Lines.begin(), Lines.end());
}

bool IndexInsert(TWordIndex& Index, std::string_view Key, int32_t Value) {
    int32_t Pos = Index.Count() + 1;
    // When Key is not above the last word, IndexFind's Pos is the first word not below Key, which
    // is where Key belongs. With "b","d" and key "c", Pos=2 and "c" goes before "d".
    if (Index.Count() > 0 && Key <= Index.At(Index.Count()).Word) {
        int32_t Found = 0;
        if (IndexFind(Index, Key, Pos, Found))
            return false;
    }
    const TWordSlot Slot{static_cast<uint32_t>(Index.Text_.size()),
                         static_cast<uint32_t>(Key.size()), Value};
    // New bytes go at the end of Text_, so existing slots keep their offsets.
    Index.Text_ += Key;
    Index.Slots_.insert(Index.Slots_.begin() + Pos, Slot);
    return true;
}

} // namespace buscacid
