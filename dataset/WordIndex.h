#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace buscacid {

// One word of the table and the value stored with it (for the dictionary, the postings offset of
// the word's list in the inverted file). Word points into the table's storage: it stays valid
// until the table changes, is moved or ends.
struct TWordEntry {
    std::string_view Word;
    int32_t Value = 0;
};

// A word of a text that a table is loaded from: where its bytes lie in the text, and its value.
struct TWordSlot {
    uint32_t Start = 0;
    uint32_t Length = 0;
    int32_t Value = 0;
};

// The sorted table of words. Positions 1..Count() hold the words in strictly ascending byte order
// (bytes compared as unsigned values, a word that begins another one first, no case folding);
// position 0 stands for "no word". The table keeps the bytes of its words itself, in one block,
// so that a dictionary of any size loads without a memory allocation per word. Only IndexInit,
// IndexLoad and IndexInsert change a table, and each keeps that order.
class TWordIndex {
  public:
    int32_t Count() const { return static_cast<int32_t>(Slots_.size()) - 1; }

    // The word and value at Pos, from 1 to Count() (0 gives an empty word and 0); Pos is not
    // checked.
    TWordEntry At(int32_t Pos) const {
        const TWordSlot& Slot = Slots_[static_cast<size_t>(Pos)];
        return {std::string_view(Text_).substr(Slot.Start, Slot.Length), Slot.Value};
    }

  private:
    friend void IndexInit(TWordIndex& Index, int32_t Capacity);
    friend bool IndexInsert(TWordIndex& Index, std::string_view Key, int32_t Value);
    friend void IndexLoad(TWordIndex& Index, std::string Text, std::vector<TWordSlot> Lines);

    std::string Text_;
    std::vector<TWordSlot> Slots_ = std::vector<TWordSlot>(1);
};

// Empties Index and makes room for Capacity words (none for a negative Capacity).
void IndexInit(TWordIndex& Index, int32_t Capacity);

// Bisection for the first word not below Key. Pos is that position, or Count() when every word is
// below Key, or 0 for an empty table; Value is the value at Pos (0 for an empty table). True only
// when the word at Pos equals Key.
bool IndexFind(const TWordIndex& Index, std::string_view Key, int32_t& Pos, int32_t& Value);

// Calls Visit with every word of Index that begins with Prefix and its value, in order.
void IndexForEachBeginningWith(const TWordIndex& Index, std::string_view Prefix,
                               const std::function<void(std::string_view, int32_t)>& Visit);

// Fills Index with the words of Text at Lines (in any order, duplicates allowed; each must lie
// within Text, which is not checked), keeping Text: the same table as inserting them one by one
// with IndexInsert, so the value given first for a word stays. O(n) when the words come in strictly
// ascending order, as a builder writes them; O(n log n) otherwise.
void IndexLoad(TWordIndex& Index, std::string Text, std::vector<TWordSlot> Lines);

// Inserts a copy of Key with Value at its place in the order; a word above the last one is appended
// without a search. False, with the table unchanged, when Key is already there: the value stored
// first for a word stays.
bool IndexInsert(TWordIndex& Index, std::string_view Key, int32_t Value);

} // namespace buscacid
