// A reader holds the build it opened from its opening to its end: a file of it rewritten in place
// by another build (a copy over it, which empties it and fills it again) is refused with the
// message of a mixed data set, at that search and every one after it, never read as the build
// opened.

#include "dataset/DataSetOpening.h"
#include "indexer/RecordSourceBuild.h"
#include "search/Search.h"
#include "support/Fixture.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace buscacid;

namespace {

class OneBuildTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Two builds of one data set: the one opened, and the one copied over its files.
        WriteFile(Dir.Path("a.fonte"), "A00 Febre tif\xC3\xB3ide\nA01 Febre amarela\n");
        WriteFile(Dir.Path("b.fonte"), "Q84 Unhas\nQ85 Febre outra\nQ86 Febre mais uma\n");
        BuildFromRecordSource(Dir.Path("a.fonte"), Dir.Path("cid.dic"), LiteralVariants());
        std::filesystem::create_directory(Dir.Path("b"));
        BuildFromRecordSource(Dir.Path("b.fonte"), Dir.Path("b/cid.dic"), LiteralVariants());
        // The copies below must not fall within the clock tick of the build.
        for (const char* Name : {"cid.dic", "cid.txt", "cid.inv"})
            std::filesystem::last_write_time(Dir.Path(Name),
                                             std::filesystem::file_time_type::clock::now() -
                                                 std::chrono::hours(1));
    }

    // Copies the file Name of the other build over the one opened, keeping its inode.
    void CopyOver(const char* Name) {
        WriteFile(Dir.Path(Name), ReadFile(Dir.Path(std::string("b/") + Name)));
    }

    std::string Changed(const char* Name) {
        return "Arquivo " + Dir.Path(Name) +
               " mudou: agora \xE9 de outra montagem do conjunto de dados";
    }

    std::string Search(const TDataSet& DataSet, const char* Typed) {
        return ThrownMessage([&] {
            TSilentDisplay Display;
            TSearchResult Result;
            RunSearch(DataSet, Typed, Result, Display);
        });
    }

    TempDir Dir;
};

TEST_F(OneBuildTest, InvertedFileCopiedOverIsRefusedAtEverySearch) {
    TDataSet DataSet;
    ASSERT_EQ(OpenDataSet(DataSet, {Dir.Path("cid.dic")}), std::nullopt);
    EXPECT_EQ(Search(DataSet, "febre"), "(nothing thrown)");
    CopyOver("cid.inv");
    EXPECT_EQ(Search(DataSet, "febre"), Changed("cid.inv"));
    EXPECT_EQ(Search(DataSet, "febre"), Changed("cid.inv"));
}

TEST_F(OneBuildTest, TextFileCopiedOverIsRefusedBeforeItsRecordsAreListed) {
    TDataSet DataSet;
    ASSERT_EQ(OpenDataSet(DataSet, {Dir.Path("cid.dic")}), std::nullopt);
    CopyOver("cid.txt");
    EXPECT_EQ(Search(DataSet, "febre"), Changed("cid.txt"));
    EXPECT_EQ(Search(DataSet, "amarela"), Changed("cid.txt"));
}

// The whole dictionary, loaded after an opening for lookups, is the file opened then: one renamed
// into its place since is another build's, and one copied over it is refused, by the whole load
// and by every lookup.
TEST_F(OneBuildTest, WholeDictionaryIsTheOneOpened) {
    const std::string FirstBuild = ReadFile(Dir.Path("cid.dic"));
    TDataSet Renamed;
    ASSERT_EQ(OpenDataSet(Renamed, {Dir.Path("cid.dic")}, TDictionaryReading::Lookups),
              std::nullopt);
    std::filesystem::copy_file(Dir.Path("b/cid.dic"), Dir.Path("novo.dic"));
    std::filesystem::rename(Dir.Path("novo.dic"), Dir.Path("cid.dic"));
    LoadWholeDictionary(Renamed);
    int32_t Value = 0;
    EXPECT_TRUE(FindWord(Renamed, "AMARELA", Value));
    EXPECT_FALSE(FindWord(Renamed, "UNHAS", Value));

    TDataSet Copied;
    ASSERT_EQ(OpenDataSet(Copied, {Dir.Path("b/cid.dic")}, TDictionaryReading::Lookups),
              std::nullopt);
    WriteFile(Dir.Path("b/cid.dic"), FirstBuild);
    EXPECT_EQ(ThrownMessage([&] { LoadWholeDictionary(Copied); }), Changed("b/cid.dic"));
    // The dictionary is still searched where it lies.
    EXPECT_TRUE(Copied.DictionaryFile.IsOpen());
    EXPECT_EQ(Search(Copied, "febre"), Changed("b/cid.dic"));
    EXPECT_EQ(Search(Copied, "febre*"), Changed("b/cid.dic"));
}

} // namespace
