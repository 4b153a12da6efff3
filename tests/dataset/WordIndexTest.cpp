/*
 * Tests TWordIndex, a table of words sorted by unsigned byte value, each with an int32 value and a
 * 1-based position. IndexFind reports the first word not below the key, or the last word.
 * IndexInsert keeps the first value of a repeated word. The random tests check the table against
 * std::map. They also compare IndexLoad over TWordSlot ranges of one text with inserting the same
 * words one at a time.
 */
#include "dataset/WordIndex.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <map>

using namespace buscacid;

namespace {

// Each insert is expected to succeed, so the words given must be distinct.
TWordIndex TableOf(std::initializer_list<std::pair<const char*, int32_t>> Words) {
    TWordIndex Index;
    IndexInit(Index, static_cast<int32_t>(Words.size()));
    for (const auto& [Word, Value] : Words)
        EXPECT_TRUE(IndexInsert(Index, Word, Value));
    return Index;
}

// At takes positions 1 through Count.
std::vector<std::string> WordsOf(const TWordIndex& Index) {
    std::vector<std::string> Words;
    for (int32_t Pos = 1; Pos <= Index.Count(); ++Pos)
        Words.emplace_back(Index.At(Pos).Word);
    return Words;
}

// An empty table reports position 0 and no match, even for the empty key.
TEST(WordIndex, EmptyTableFindsPositionZero) {
    TWordIndex Index;
    IndexInit(Index, 10);
    int32_t Pos = -1;
    int32_t Value = -1;
    EXPECT_FALSE(IndexFind(Index, "ABC", Pos, Value));
    EXPECT_EQ(Pos, 0);
    EXPECT_FALSE(IndexFind(Index, "", Pos, Value));
    EXPECT_EQ(Pos, 0);
}

// 'ABCD' falls between the two words and gets ABD's position 2. 'ABE' sorts after both and also
// gets the last position. 'AB' and the empty key get position 1. Value comes from that position
// even when no word matches.
TEST(WordIndex, FindGivesFirstWordNotBelowKeyOrTheLast) {
    const TWordIndex Index = TableOf({{"ABC", 100}, {"ABD", 200}});
    struct Case {
        const char* Key;
        int32_t Pos;
        bool Found;
        int32_t Value;
    };
    for (const Case& C :
         {Case{"ABCD", 2, false, 200}, Case{"AB", 1, false, 100}, Case{"ABE", 2, false, 200},
          Case{"ABD", 2, true, 200}, Case{"ABC", 1, true, 100}, Case{"", 1, false, 100}}) {
        int32_t Pos = -1;
        int32_t Value = -1;
        EXPECT_EQ(IndexFind(Index, C.Key, Pos, Value), C.Found) << C.Key;
        EXPECT_EQ(Pos, C.Pos) << C.Key;
        EXPECT_EQ(Value, C.Value) << C.Key;
    }
}

// Inserting A shifts B one place, and C then goes at the end. Values move with their words.
TEST(WordIndex, InsertOutOfOrderMovesLaterWords) {
    const TWordIndex Index = TableOf({{"B", 2}, {"A", 1}, {"C", 3}});
    EXPECT_EQ(WordsOf(Index), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Index.At(1).Value, 1);
    EXPECT_EQ(Index.At(2).Value, 2);
    EXPECT_EQ(Index.At(3).Value, 3);
}

// A repeated insert returns false and leaves both the stored value and the count unchanged.
TEST(WordIndex, FirstValueOfAWordWins) {
    TWordIndex Index = TableOf({{"DOR", 7}});
    EXPECT_FALSE(IndexInsert(Index, "DOR", 9));
    int32_t Pos = 0;
    int32_t Value = 0;
    ASSERT_TRUE(IndexFind(Index, "DOR", Pos, Value));
    EXPECT_EQ(Value, 7);
    EXPECT_EQ(Index.Count(), 1);
}

// Bytes compare as unsigned values: 'a' sorts after 'Z', a byte above 0x7F sorts after all of
// them, and the empty word sorts first.
TEST(WordIndex, OrderIsUnsignedBytesWithoutCaseFolding) {
    const TWordIndex Index =
        TableOf({{"\xC1GUA", 1}, {"a", 2}, {"Z", 3}, {"", 4}, {"ZZ", 5}, {"A", 6}});
    EXPECT_EQ(WordsOf(Index), (std::vector<std::string>{"", "A", "Z", "ZZ", "a", "\xC1GUA"}));
}

// The size given to IndexInit is only a start. The fourth and fifth inserts go past it, one into
// the middle and one at the end.
TEST(WordIndex, HoldsItsCapacityAndGrowsPastIt) {
    TWordIndex Index;
    IndexInit(Index, 3);
    for (const char* Word : {"A", "B", "C"})
        EXPECT_TRUE(IndexInsert(Index, Word, 0));
    EXPECT_EQ(Index.Count(), 3);
    EXPECT_TRUE(IndexInsert(Index, "AA", 0));
    EXPECT_TRUE(IndexInsert(Index, "D", 0));
    EXPECT_EQ(WordsOf(Index), (std::vector<std::string>{"A", "AA", "B", "C", "D"}));
}

TEST(WordIndex, RandomInsertionsMatchASortedSet) {
    std::srand(7);
    TWordIndex Index;
    IndexInit(Index, 0);
    std::map<std::string, int32_t> Reference;
    for (int32_t i = 0; i < 2000; ++i) {
        std::string Word;
        for (int Length = std::rand() % 4; Length > 0; --Length)
            Word += static_cast<char>("A\x7F\x80\xC1z"[std::rand() % 5]);
        // An insert must succeed exactly when the word is new to the reference map.
        EXPECT_EQ(IndexInsert(Index, Word, i), Reference.emplace(Word, i).second);
    }
    std::vector<std::string> Expected;
    for (const auto& [Word, Value] : Reference) {
        Expected.push_back(Word);
        int32_t Pos = 0;
        int32_t Found = 0;
        EXPECT_TRUE(IndexFind(Index, Word, Pos, Found));
        EXPECT_EQ(Found, Value);
    }
    EXPECT_EQ(WordsOf(Index), Expected);
}

// Loading lines in any order gives the table that inserting them one by one gives.
TEST(WordIndex, LoadInAnyOrderEqualsInsertingOneByOne) {
    std::srand(11);
    std::string Text;
    std::vector<TWordSlot> Lines;
    for (int32_t i = 0; i < 3000; ++i) {
        const auto Start = static_cast<uint32_t>(Text.size());
        for (int Length = std::rand() % 4; Length > 0; --Length)
            Text += static_cast<char>("A\x7F\x80\xC1z"[std::rand() % 5]);
        // Each slot is a range of Text carrying its index as value, so a repeated word shows which
        // occurrence's value the table kept.
        Lines.push_back({Start, static_cast<uint32_t>(Text.size()) - Start, i});
    }
    const auto WordOf = [&](const TWordSlot& Line) {
        return std::string_view(Text).substr(Line.Start, Line.Length);
    };
    // The orders build on each other: descending sorts the random order, and ascending reverses
    // the descending one. stable_sort keeps repeats in their earlier relative order and reverse
    // flips them, so the first-wins rule is checked both ways.
    for (const char* Order : {"random", "descending", "ascending"}) {
        if (std::string(Order) == "descending")
            std::stable_sort(Lines.begin(), Lines.end(),
                             [&](const auto& A, const auto& B) { return WordOf(A) > WordOf(B); });
        if (std::string(Order) == "ascending")
            std::reverse(Lines.begin(), Lines.end());
        TWordIndex Inserted;
        IndexInit(Inserted, 0);
        for (const TWordSlot& Line : Lines)
            IndexInsert(Inserted, WordOf(Line), Line.Value);
        TWordIndex Loaded;
        IndexLoad(Loaded, Text, Lines);
        ASSERT_EQ(Loaded.Count(), Inserted.Count()) << Order;
        for (int32_t Pos = 1; Pos <= Loaded.Count(); ++Pos) {
            EXPECT_EQ(Loaded.At(Pos).Word, Inserted.At(Pos).Word) << Order;
            EXPECT_EQ(Loaded.At(Pos).Value, Inserted.At(Pos).Value) << Order;
        }
    }
}

} // namespace
