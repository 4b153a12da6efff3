/*
 * Compares two ways of reading the dictionary. The default OpenDataSet loads every word into the
 * table. TDictionaryReading::Lookups leaves the table empty, keeps DictionaryFile open, and lets
 * FindWord and EvaluateWord search the file where it lies. Lookups mode holds only when the
 * header's second number matches the stamp in the trailers of the .txt and .inv files; otherwise
 * the whole dictionary loads at the opening, bad values included. In a stamped file a bad value
 * surfaces only when a lookup reads its block, reported with the path and line.
 */
#include "dataset/DictionaryBisection.h"
#include "dataset/BuildStamp.h"
#include "dataset/DataSetOpening.h"
#include "dataset/InOutError.h"
#include "indexer/RecordSourceBuild.h"
#include "search/QueryText.h"
#include "search/Search.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

using namespace buscacid;

namespace {

// The demo data set opened both ways: searched where it lies, every lookup and every prefix finds
// what the table finds.
TEST(DictionaryBisection, FindsWhatTheTableFinds) {
    TempDir Dir;
    // The demo data set is built with its stamp, so Lookups mode really reads from the file.
    BuildFromRecordSource(BUSCACID_SOURCE_DIR "/demo/cid10-demo.fonte", Dir.Path("demo.dic"),
                          StandardVariants());
    TDataSet Whole;
    TDataSet Lookups;
    ASSERT_EQ(OpenDataSet(Whole, {Dir.Path("demo.dic")}), std::nullopt);
    ASSERT_EQ(OpenDataSet(Lookups, {Dir.Path("demo.dic")}, TDictionaryReading::Lookups),
              std::nullopt);
    ASSERT_TRUE(Lookups.DictionaryFile.IsOpen());
    // No word is loaded in Lookups mode, yet WordCount still holds the header's count.
    EXPECT_EQ(Lookups.Dictionary.Count(), 0);
    EXPECT_EQ(Lookups.WordCount, Whole.WordCount);
    // Beyond every table word, the list adds words missing from it: an empty one, words before and
    // after all entries, a high byte, and near-misses such as FEBR and FEBREX. These test both
    // ends of the search and the gaps between entries.
    std::vector<std::string> Typed = {"", "0", "AAA", "ZZZZ", "\xFF", "FEBR", "FEBREX"};
    for (int32_t Pos = 1; Pos <= Whole.Dictionary.Count(); ++Pos)
        Typed.emplace_back(Whole.Dictionary.At(Pos).Word);
    for (const std::string& Word : Typed) {
        int32_t FromTable = -1;
        int32_t FromFile = -1;
        const bool Found = FindWord(Whole, Word, FromTable);
        EXPECT_EQ(FindWord(Lookups, Word, FromFile), Found) << Word;
        // Values are compared only on a hit; what FindWord leaves in its output on a miss is not
        // checked.
        if (Found) {
            EXPECT_EQ(FromFile, FromTable) << Word;
        }
    }
    // The prefixes cover the whole dictionary, ranges near both ends, and ones past every word.
    for (const char* Prefix : {"*", "A*", "FEB*", "A0*", "Z*", "ZZZ*", "\xFF*"}) {
        TPostingList FromTable;
        TPostingList FromFile;
        EvaluateWord(Whole, Prefix, FromTable);
        EvaluateWord(Lookups, Prefix, FromFile);
        EXPECT_EQ(FromFile, FromTable) << Prefix;
    }
}

// Only a dictionary whose stamp the other files carry is searched where it lies; a value that is
// not a number, once a lookup reads its block, is told as the whole load tells it, with its line.
TEST(DictionaryBisection, OnlyAStampedDictionaryAndItsErrorsWithTheirLines) {
    TempDir Dir;
    // Header stamp 0 and no trailers in the other files: this dictionary is unstamped, so Lookups
    // falls back to the whole load, and B's bad value fails the opening.
    WriteFile(Dir.Path("cid.dic"), "3 0\r\nA,0\r\nB,x\r\nC,0\r\n");
    WriteFile(Dir.Path("cid.txt"), "A00 Colera\r\n");
    WriteFile(Dir.Path("cid.inv"), Int32Bytes(1) + Int32Bytes(0));
    TDataSet Unstamped;
    EXPECT_EQ(ThrownMessage([&] {
                  OpenDataSet(Unstamped, {Dir.Path("cid.dic")}, TDictionaryReading::Lookups);
              }),
              "'x' is not a valid integer value");
    // A failed opening leaves no dictionary file held.
    EXPECT_FALSE(Unstamped.DictionaryFile.IsOpen());

    // The same words, now with stamp 7 in the header and in both trailers.
    WriteFile(Dir.Path("cid.dic"), "3 7\r\nA,0\r\nB,x\r\nC,0\r\n");
    WriteFile(Dir.Path("cid.txt"), "A00 Colera\r\n" + TextTrailer(7));
    WriteFile(Dir.Path("cid.inv"), Int32Bytes(1) + Int32Bytes(0) + InvertedTrailer({7, 0}));
    TDataSet Stamped;
    // Opening succeeds although B's value is bad, because the lookup opening does not convert B's
    // line.
    ASSERT_EQ(OpenDataSet(Stamped, {Dir.Path("cid.dic")}, TDictionaryReading::Lookups),
              std::nullopt);
    ASSERT_TRUE(Stamped.DictionaryFile.IsOpen());
    // Looking up C, past the bad line, fails as well, so the lookup converts the whole block it
    // reads and not only the line sought.
    for (const char* Word : {"C", "B"}) {
        try {
            int32_t Value = -1;
            FindWord(Stamped, Word, Value);
            ADD_FAILURE() << "a bad value was passed over for " << Word;
        } catch (const ConvertError& Error) {
            EXPECT_EQ(PlacedText(Error),
                      Dir.Path("cid.dic") + ":3: 'x' is not a valid integer value.");
        }
    }
}

// A stamped dictionary edited by hand, one line at its middle: the lookups answer as the whole
// table does, for every word but the one put out of its place, which the bisection may not reach.
TEST(DictionaryBisection, HandEditedDictionaryAnswersAsTheTable) {
    TempDir Dir;
    BuildFromRecordSource(BUSCACID_SOURCE_DIR "/demo/cid10-demo.fonte", Dir.Path("demo.dic"),
                          StandardVariants());
    const std::string Built = ReadFile(Dir.Path("demo.dic"));
    std::vector<std::string> Lines;
    for (size_t Pos = 0; Pos < Built.size();) {
        const size_t End = Built.find("\r\n", Pos);
        Lines.push_back(Built.substr(Pos, End - Pos));
        Pos = End + 2;
    }
    const size_t Middle = Lines.size() / 2;
    const std::string MiddleWord = Lines[Middle].substr(0, Lines[Middle].find(','));
    // MiddleValue keeps its leading comma, so any word plus MiddleValue makes a whole line.
    const std::string MiddleValue = Lines[Middle].substr(Lines[Middle].find(','));
    struct TEdit {
        const char* Name;
        std::string Line;
        bool Inserted;
        std::string OutOfPlace;
    };
    // The edits are a word that sorts after its neighbours, the middle word turned to start with
    // Z, the first word line repeated at the middle, and a 0x1A that ends the text there. The 0x1A
    // edit has no word out of place, because the whole load stops at the same point.
    const std::vector<TEdit> Edits = {
        {"a line added", "ZZSINONIMO" + MiddleValue, true, "ZZSINONIMO"},
        {"a word changed", "Z" + MiddleWord.substr(1) + MiddleValue, false,
         "Z" + MiddleWord.substr(1)},
        {"a word repeated", Lines[1], true, Lines[1].substr(0, Lines[1].find(','))},
        {"a 0x1A", "\x1A" + Lines[Middle], false, ""},
    };
    for (const TEdit& Edit : Edits) {
        std::vector<std::string> Edited = Lines;
        // An inserted line goes before the middle line; the other edits replace it.
        if (Edit.Inserted)
            Edited.insert(Edited.begin() + static_cast<std::ptrdiff_t>(Middle), Edit.Line);
        else
            Edited[Middle] = Edit.Line;
        std::string Dictionary;
        for (const std::string& Line : Edited)
            Dictionary += Line + "\r\n";
        WriteFile(Dir.Path("demo.dic"), Dictionary);
        TDataSet Whole;
        TDataSet Lookups;
        ASSERT_EQ(OpenDataSet(Whole, {Dir.Path("demo.dic")}), std::nullopt);
        ASSERT_EQ(OpenDataSet(Lookups, {Dir.Path("demo.dic")}, TDictionaryReading::Lookups),
                  std::nullopt);
        // Every word the whole load holds must be found by the lookups with the same value, except
        // the one out of place.
        for (int32_t Pos = 1; Pos <= Whole.Dictionary.Count(); ++Pos) {
            const std::string Word(Whole.Dictionary.At(Pos).Word);
            if (Word == Edit.OutOfPlace)
                continue;
            int32_t FromTable = -1;
            int32_t FromFile = -1;
            EXPECT_TRUE(FindWord(Lookups, Word, FromFile)) << Edit.Name << ": " << Word;
            FindWord(Whole, Word, FromTable);
            EXPECT_EQ(FromFile, FromTable) << Edit.Name << ": " << Word;
        }
        int32_t Value = 0;
        // The middle word, gone in two of the edits, must be found by both readings or missed by
        // both. Only the booleans are compared.
        EXPECT_EQ(FindWord(Lookups, MiddleWord, Value), FindWord(Whole, MiddleWord, Value))
            << Edit.Name;
        for (const char* Prefix : {"*", "A*", "FEB*", "H*", "P*"}) {
            TPostingList FromTable;
            TPostingList FromFile;
            EvaluateWord(Whole, Prefix, FromTable);
            EvaluateWord(Lookups, Prefix, FromFile);
            EXPECT_EQ(FromFile, FromTable) << Edit.Name << ": " << Prefix;
        }
    }
}

} // namespace
