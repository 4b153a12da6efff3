/*
 * Tests reading posting lists from an inverted file, intersecting and merging sorted lists, and
 * expanding a word prefix through a TWordIndex into the union of the lists of every matching word.
 * The PostingFileTest fixture writes bytes into a temporary cid.inv and opens InvFile on them.
 * OpenWords first builds Dictionary with IndexInit and IndexInsert, storing for each word the
 * offset that InvertedBytes::Add returned, and then opens the bytes. Expand seeds its output with
 * a stale value, so each check also shows that ExpandPrefix replaces the list instead of appending
 * to it.
 */
#include "dataset/PostingList.h"
#include "dataset/InOutError.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

using namespace buscacid;

namespace {

using List = TPostingList;

class PostingFileTest : public ::testing::Test {
  protected:
    // Rewrites the file and reopens InvFile on it, so one test can open several contents in turn,
    // as the damaged-data cases do.
    void Open(std::string_view Bytes) {
        WriteFile(Dir.Path("cid.inv"), Bytes);
        InvFile.Open(Dir.Path("cid.inv"));
    }

    // Builds a dictionary of Words, each posted to its list, over a fresh inverted file.
    void OpenWords(const std::map<std::string, List>& Words) {
        InvertedBytes Inv;
        // The table is sized to the word count, and std::map hands the words over in ascending
        // order.
        IndexInit(Dictionary, static_cast<int32_t>(Words.size()));
        for (const auto& [Word, Offsets] : Words)
            IndexInsert(Dictionary, Word, Inv.Add(Offsets));
        Open(Inv.Bytes());
    }

    List Expand(std::string_view QueryWord) {
        // The -1 is stale content: a result that still held it would show ExpandPrefix appending
        // instead of replacing.
        List Out = {-1};
        ExpandPrefix(Dictionary, InvFile, QueryWord, Out);
        return Out;
    }

    TempDir Dir;
    TInvertedFile InvFile;
    TWordIndex Dictionary;
};

// ReadPostings overwrites the five stale values with the three-entry list stored at offset 0. At
// offset 16, where Int32Bytes(0) was appended, it reads an empty list.
TEST_F(PostingFileTest, ReadsTheStoredLayout) {
    Open(std::string("\x03\x00\x00\x00\x00\x00\x00\x00\xD2\x04\x00\x00\xCD\x81\x01\x00", 16) +
         Int32Bytes(0));
    List Read = {5, 6, 7, 8, 9};
    ReadPostings(InvFile, 0, Read);
    EXPECT_EQ(Read, (List{0, 1234, 98765}));
    ReadPostings(InvFile, 16, Read);
    EXPECT_EQ(Read, List{});
}

TEST_F(PostingFileTest, DamagedListsRaiseTheDamagedDataError) {
    struct Case {
        const char* Name;
        std::string Bytes;
        int32_t Offset;
        const char* Message;
    };
    // Each case is a file that ends before the requested list is whole, or an offset that cannot
    // be read. Negative counts and INT32_MAX are reported as reading past the end, while a
    // negative offset gives a different I/O error.
    const Case Cases[] = {
        {"offset at the end", Int32Bytes(0), 4, "Read beyond end of file"},
        {"offset beyond the end", Int32Bytes(0), 4000, "Read beyond end of file"},
        {"count cut short", Int32Bytes(0) + Int32Bytes(2), 4, "Read beyond end of file"},
        {"count past the end", Int32Bytes(3) + Int32Bytes(1) + Int32Bytes(2), 0,
         "Read beyond end of file"},
        {"negative count", Int32Bytes(-1) + Int32Bytes(1), 0, "Read beyond end of file"},
        {"huge count", Int32Bytes(INT32_MAX), 0, "Read beyond end of file"},
        {"negative offset", Int32Bytes(0), -4, "I/O error 131"},
    };
    // Each case is read twice: once to compare the message and once to check the exception type.
    for (const Case& C : Cases) {
        Open(C.Bytes);
        List Read;
        EXPECT_EQ(ThrownMessage([&] { ReadPostings(InvFile, C.Offset, Read); }), C.Message)
            << C.Name;
        EXPECT_THROW(ReadPostings(InvFile, C.Offset, Read), DamagedDataError) << C.Name;
        // The bound checks that a huge or negative count does not leave Read with room for more
        // than 16 entries after the failure.
        EXPECT_LE(Read.capacity(), 16u) << C.Name;
    }
}

// Inputs are ascending without duplicates, negatives included. Out starts as {99}, so each call
// must replace its contents rather than add to them.
TEST(Postings, IntersectAndMerge) {
    struct Case {
        List A;
        List B;
        List Both;
        List Either;
    };
    const Case Cases[] = {
        {{10, 20, 30}, {20, 40}, {20}, {10, 20, 30, 40}},
        {{10, 30}, {10, 20, 30}, {10, 30}, {10, 20, 30}},
        {{5}, {5}, {5}, {5}},
        {{7, 9}, {}, {}, {7, 9}},
        {{}, {7, 9}, {}, {7, 9}},
        {{}, {}, {}, {}},
        {{-8, -1, 3}, {-1, 4}, {-1}, {-8, -1, 3, 4}},
    };
    for (const Case& C : Cases) {
        List Out = {99};
        IntersectPostings(C.A, C.B, Out);
        EXPECT_EQ(Out, C.Both);
        MergePostings(C.A, C.B, Out);
        EXPECT_EQ(Out, C.Either);
    }
}

// The query's last character is dropped whatever it is. So 'DOR?' acts like 'DOR*', and 'DO**'
// looks for words that begin with the literal 'DO*' (60 and 70). The union is sorted without
// duplicates: the 30 shared by DOR and DORES appears once.
TEST_F(PostingFileTest, PrefixTakesTheRunOfWordsThatBeginWithIt) {
    OpenWords({{"DOENCA", {40}},
               {"DOR", {10, 30}},
               {"DORES", {20, 30}},
               {"DORSAL", {50}},
               {"DO*", {60}},
               {"DO**X", {70}},
               {"FEBRE", {5}},
               {"\xC1GUA", {80}}});
    EXPECT_EQ(Expand("DOR*"), (List{10, 20, 30, 50}));
    EXPECT_EQ(Expand("DORES*"), (List{20, 30}));
    EXPECT_EQ(Expand("*"), (List{5, 10, 20, 30, 40, 50, 60, 70, 80}));
    EXPECT_EQ(Expand("DO**"), (List{60, 70}));
    EXPECT_EQ(Expand("DOP*"), List{});
    EXPECT_EQ(Expand("ZZ*"), List{});
    EXPECT_EQ(Expand("\xC1*"), List{80});
    EXPECT_EQ(Expand("DOR?"), (List{10, 20, 30, 50}));
}

// Regression: an empty list copied with memcpy handed it a null pointer (found by fuzzing; the
// sanitizer build reports it).
TEST_F(PostingFileTest, EmptyListsInAnyUnionAndAnyRead) {
    // Empty lists sit first, between and last among the D words, and alone under E, so the union
    // starts, continues and ends on empty lists. 2000000 is a value far from the others.
    OpenWords({{"DA", {}}, {"DB", {1}}, {"DC", {}}, {"DD", {2000000}}, {"EA", {}}});
    EXPECT_EQ(Expand("D*"), (List{1, 2000000}));
    EXPECT_EQ(Expand("E*"), List{});
    List Fresh;
    // At is 1-based, so At(1) is DA, whose list is empty. Reading it into a fresh list covers a
    // read where no element is copied.
    ReadPostings(InvFile, Dictionary.At(1).Value, Fresh);
    EXPECT_EQ(Fresh, List{});
}

TEST_F(PostingFileTest, PrefixOverAnEmptyDictionaryIsEmpty) {
    // With no words the dictionary is empty and no list is read.
    OpenWords({});
    EXPECT_EQ(Expand("*"), List{});
    EXPECT_EQ(Expand("A*"), List{});
}

TEST_F(PostingFileTest, PrefixStopsAtADamagedList) {
    InvertedBytes Inv;
    IndexInit(Dictionary, 2);
    IndexInsert(Dictionary, "DOR", Inv.Add({1}));
    // 4000 lies past the end of the inverted bytes, so the expansion raises the read error instead
    // of returning DOR's list alone.
    IndexInsert(Dictionary, "DORES", 4000);
    Open(Inv.Bytes());
    List Out = {7};
    EXPECT_EQ(ThrownMessage([&] { ExpandPrefix(Dictionary, InvFile, "DOR*", Out); }),
              "Read beyond end of file");
}

// Offsets that are odd, shared, or out of order in the file still give each word its own list.
TEST_F(PostingFileTest, PrefixOverListsAtAnyOffsets) {
    InvertedBytes Inv;
    const int32_t A = Inv.Add({3, 9});
    const int32_t B = Inv.Add({1, 9, 20});
    // The leading byte moves every list one byte later, hence the +1 below. C points at the list
    // appended after the trailing bytes, which holds the single value 5.
    const std::string Shifted = "x" + Inv.Bytes() + "yy";
    const auto C = static_cast<int32_t>(Shifted.size());
    Open(Shifted + Int32Bytes(1) + Int32Bytes(5));
    IndexInit(Dictionary, 5);
    // DA and DC share B's list, and DB points back at A's earlier list. The union of {1, 9, 20},
    // {3, 9} and {5} is {1, 3, 5, 9, 20}.
    IndexInsert(Dictionary, "DA", B + 1);
    IndexInsert(Dictionary, "DB", A + 1);
    IndexInsert(Dictionary, "DC", B + 1);
    IndexInsert(Dictionary, "DD", C);
    EXPECT_EQ(Expand("D*"), (List{1, 3, 5, 9, 20}));
    // One negative offset added afterwards makes the whole expansion fail with the negative-offset
    // error, although every other list is readable.
    IndexInsert(Dictionary, "DE", -8);
    EXPECT_EQ(ThrownMessage([&] { Expand("D*"); }), "I/O error 131");
}

// The union must be exactly what merging each word's list into one growing union gives.
TEST_F(PostingFileTest, PrefixUnionEqualsWordByWordMerging) {
    // A fixed seed makes the rounds repeatable.
    std::srand(11);
    for (int Round = 0; Round < 20; ++Round) {
        std::map<std::string, List> Words;
        // Up to 299 words over three letters with lengths 1 to 4 repeat often. emplace keeps the
        // first list of a repeated word, and the reference walks the same map.
        const int WordTotal = std::rand() % 300;
        for (int w = 0; w < WordTotal; ++w) {
            std::string Word;
            for (int Length = 1 + std::rand() % 4; Length > 0; --Length)
                Word += static_cast<char>('A' + std::rand() % 3);
            List Offsets;
            // Small gaps give dense unions, large ones sparse unions.
            const int Gap = Round % 2 == 0 ? 400 : 400000;
            // Even rounds stop below 3000 with steps of 1 to 400. Odd rounds stop below 3,000,000
            // with steps of 1 to 400000.
            for (int32_t Offset = std::rand() % 50; Offset < 3000 * (Gap / 400);
                 Offset += 1 + std::rand() % Gap)
                Offsets.push_back(Offset);
            Words.emplace(Word, Offsets);
        }
        OpenWords(Words);
        // The empty prefix takes every word. 'D' matches none, since words use only A to C, so its
        // union must be empty.
        for (const std::string Prefix : {"", "A", "AB", "ABC", "C", "CCCC", "D"}) {
            List Reference;
            for (const auto& [Word, Offsets] : Words)
                if (Word.starts_with(Prefix)) {
                    List Merged;
                    MergePostings(Reference, Offsets, Merged);
                    Reference = Merged;
                }
            EXPECT_EQ(Expand(Prefix + "*"), Reference) << "round " << Round << " " << Prefix;
        }
    }
}

} // namespace
