#include "dataset/DictionaryBisection.h"
#include "dataset/BuildStamp.h"
#include "dataset/DataSetOpening.h"
#include "dataset/InOutError.h"
#include "indexer/RecordSourceBuild.h"
#include "search/QueryText.h"
#include "search/Search.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

namespace {

// The demo data set opened both ways: searched where it lies, every lookup and every prefix finds
// what the table finds.
TEST(DictionaryBisection, FindsWhatTheTableFinds) {
    TempDir Dir;
    BuildFromRecordSource(BUSCACID_SOURCE_DIR "/demo/cid10-demo.fonte", Dir.Path("demo.dic"),
                          StandardVariants());
    TDataSet Whole;
    TDataSet Lookups;
    ASSERT_EQ(OpenDataSet(Whole, {Dir.Path("demo.dic")}), std::nullopt);
    ASSERT_EQ(OpenDataSet(Lookups, {Dir.Path("demo.dic")}, TDictionaryReading::Lookups),
              std::nullopt);
    ASSERT_TRUE(Lookups.DictionaryFile.IsOpen());
    EXPECT_EQ(Lookups.Dictionary.Count(), 0);
    EXPECT_EQ(Lookups.WordCount, Whole.WordCount);
    std::vector<std::string> Typed = {"", "0", "AAA", "ZZZZ", "\xFF", "FEBR", "FEBREX"};
    for (int32_t Pos = 1; Pos <= Whole.Dictionary.Count(); ++Pos)
        Typed.emplace_back(Whole.Dictionary.At(Pos).Word);
    for (const std::string& Word : Typed) {
        int32_t FromTable = -1;
        int32_t FromFile = -1;
        const bool Found = FindWord(Whole, Word, FromTable);
        EXPECT_EQ(FindWord(Lookups, Word, FromFile), Found) << Word;
        if (Found) {
            EXPECT_EQ(FromFile, FromTable) << Word;
        }
    }
    for (const char* Prefix : {"*", "A*", "FEB*", "A0*", "Z*", "ZZZ*", "\xFF*"}) {
        TPostingList FromTable;
        TPostingList FromFile;
        EvaluateWord(Whole, Prefix, FromTable);
        EvaluateWord(Lookups, Prefix, FromFile);
        EXPECT_EQ(FromFile, FromTable) << Prefix;
    }
}

// Only a dictionary whose stamp the other files carry is searched where it lies; a value that is
// not a number is still told with its line.
TEST(DictionaryBisection, OnlyAStampedDictionaryAndItsErrorsWithTheirLines) {
    TempDir Dir;
    WriteFile(Dir.Path("cid.dic"), "3 0\r\nA,0\r\nB,x\r\nC,0\r\n");
    WriteFile(Dir.Path("cid.txt"), "A00 Colera\r\n");
    WriteFile(Dir.Path("cid.inv"), Int32Bytes(1) + Int32Bytes(0));
    TDataSet Unstamped;
    EXPECT_EQ(ThrownMessage([&] {
                  OpenDataSet(Unstamped, {Dir.Path("cid.dic")}, TDictionaryReading::Lookups);
              }),
              "'x' is not a valid integer value");
    EXPECT_FALSE(Unstamped.DictionaryFile.IsOpen());

    WriteFile(Dir.Path("cid.dic"), "3 7\r\nA,0\r\nB,x\r\nC,0\r\n");
    WriteFile(Dir.Path("cid.txt"), "A00 Colera\r\n" + TextTrailer(7));
    WriteFile(Dir.Path("cid.inv"), Int32Bytes(1) + Int32Bytes(0) + InvertedTrailer({7, 0}));
    TDataSet Stamped;
    ASSERT_EQ(OpenDataSet(Stamped, {Dir.Path("cid.dic")}, TDictionaryReading::Lookups),
              std::nullopt);
    ASSERT_TRUE(Stamped.DictionaryFile.IsOpen());
    int32_t Value = -1;
    EXPECT_TRUE(FindWord(Stamped, "C", Value));
    EXPECT_EQ(Value, 0);
    try {
        FindWord(Stamped, "B", Value);
        ADD_FAILURE() << "a bad value was taken";
    } catch (const ConvertError& Error) {
        EXPECT_EQ(PlacedText(Error), Dir.Path("cid.dic") + ":3: 'x' is not a valid integer value.");
    }
}

} // namespace
