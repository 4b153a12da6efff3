#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One slot of the word table: a word and the value stored with it (for the dictionary, the
// postings offset of the word's list in the inverted file).
struct TWordEntry {
    std::string Word;
    int32_t Value = 0;
};

// The sorted table of words. Positions 1..Count() hold the words in strictly ascending byte order
// (bytes compared as unsigned values, a word that begins another one first, no case folding); slot
// 0 is never filled, so position 0 stands for "no word". The table grows past the capacity given
// to IndexInit when more words are inserted.
struct TWordIndex {
    int32_t Capacity = 0;
    std::vector<TWordEntry> Items = std::vector<TWordEntry>(1);

    int32_t Count() const { return static_cast<int32_t>(Items.size()) - 1; }
};

// Empties Index and makes room for Capacity words (none for a negative Capacity).
void IndexInit(TWordIndex& Index, int32_t Capacity);

// Bisection for the first word not below Key. Pos is that position, or Count() when every word is
// below Key, or 0 for an empty table; Value is the value at Pos (0 for an empty table). True only
// when the word at Pos equals Key.
bool IndexFind(const TWordIndex& Index, std::string_view Key, int32_t& Pos, int32_t& Value);

// Fills Index with Entries (in any order, duplicates allowed) in O(n log n): the same table as
// inserting them one by one with IndexInsert, so the value given first for a word stays.
void IndexLoad(TWordIndex& Index, std::vector<TWordEntry> Entries);

// Inserts a copy of Key with Value at its place in the order; a word above the last one is appended
// without a search. False, with the table unchanged, when Key is already there: the value stored
// first for a word stays.
bool IndexInsert(TWordIndex& Index, std::string_view Key, int32_t Value);
