/*
 * Tests opening a data set from a dictionary path. OpenDataSet loads the dictionary's words into
 * DataSet.Dictionary, then opens the .txt and .inv files that share the dictionary's name, and
 * returns either the path of the first missing file or nullopt. The fixture writes the three files
 * into a temporary folder and opens them through OpenDataSet; Loaded then reads the table back as
 * (word, value) pairs in table order. A failure is checked through its thrown message, together
 * with how much of the table was loaded and which files stayed closed. Loops over cases reset
 * DataSet first, so that no case's table or open files reach the next one.
 */
#include "dataset/DataSetOpening.h"
#include "dataset/DictionaryFile.h"
#include "dataset/PostingList.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

using namespace buscacid;

namespace {

using WordList = std::vector<std::pair<std::string, int32_t>>;

class DataSetOpeningTest : public ::testing::Test {
  protected:
    // Writes the three files of the data set "cid" with Dictionary as the dictionary's bytes.
    std::string WriteDataSet(std::string_view Dictionary) {
        WriteFile(Dir.Path("cid.dic"), Dictionary);
        // The text file needs only to exist and open; its content is never checked here.
        WriteFile(Dir.Path("cid.txt"), "A00 Colera\r\n");
        // Two 32-bit integers, 1 then 0. ReadPostings at offset 0 reads them back as the list {0},
        // as ReadOnlyDataSetOpens shows.
        WriteFile(Dir.Path("cid.inv"), Int32Bytes(1) + Int32Bytes(0));
        // The dictionary path is what OpenDataSet takes as its one argument.
        return Dir.Path("cid.dic");
    }

    std::optional<std::string> Open(std::string_view Dictionary) {
        // A single argument is kept as the dictionary's name rather than replaced by the default,
        // as SettleDicFileName's test shows.
        return OpenDataSet(DataSet, {WriteDataSet(Dictionary)});
    }

    // The message of the failure of opening a data set whose dictionary is Dictionary.
    std::string OpenFailure(std::string_view Dictionary) {
        // Open's result is dropped because only the message matters. ThrownMessage yields
        // "(nothing thrown)" when Open returns normally.
        return ThrownMessage([&] { Open(Dictionary); });
    }

    WordList Loaded() const {
        WordList Result;
        // Positions run from 1 to Count() inclusive. The table comes back sorted by word whatever
        // the file's order, as every expected list below shows.
        for (int32_t Pos = 1; Pos <= DataSet.Dictionary.Count(); ++Pos)
            Result.emplace_back(DataSet.Dictionary.At(Pos).Word, DataSet.Dictionary.At(Pos).Value);
        return Result;
    }

    TempDir Dir;
    // Read directly by Loaded and by the checks; gtest builds a fresh fixture, and so a fresh
    // DataSet, for each test.
    TDataSet DataSet;
};

TEST(DicFileName, MissingFileMessageNamesThePathAsGiven) {
    // The path is put in unchanged, folders and non-ASCII bytes included.
    EXPECT_EQ(MissingFileMessage("cid10n4a.dic"), "Arquivo cid10n4a.dic n\u00E3o encontrado");
    EXPECT_EQ(MissingFileMessage("/dados/a\u00E7\u00E3o.dic"),
              "Arquivo /dados/a\u00E7\u00E3o.dic n\u00E3o encontrado");
}

TEST(DicFileName, OneArgumentNamesTheDictionaryOtherwiseTheDefault) {
    // Only exactly one argument names the dictionary; none, or two and more, fall back to
    // cid10n4a.dic, and a name without an extension is kept as given.
    EXPECT_EQ(SettleDicFileName({}), "cid10n4a.dic");
    EXPECT_EQ(SettleDicFileName({"a.dic", "b.dic"}), "cid10n4a.dic");
    EXPECT_EQ(SettleDicFileName({"D:\\CID\\TESTE"}), "D:\\CID\\TESTE");
}

TEST(NextField, SplitsAtTheFirstComma) {
    struct Case {
        const char* Line;
        const char* Field;
        const char* Rest;
    };
    // Field takes the text up to the first comma and Line keeps what follows it. Without a comma
    // the whole line is the field and the rest is empty; a trailing comma also leaves an empty
    // rest.
    for (const Case& C : {Case{"ABC,12,XYZ", "ABC", "12,XYZ"}, Case{"ABC", "ABC", ""},
                          Case{",12", "", "12"}, Case{"", "", ""}, Case{"A B,", "A B", ""}}) {
        std::string_view Line = C.Line;
        // Seeded with "old" to show that Field is overwritten even when the result is empty.
        std::string_view Field = "old";
        NextField(Line, Field);
        EXPECT_EQ(Field, C.Field) << C.Line;
        EXPECT_EQ(Line, C.Rest) << C.Line;
    }
}

TEST_F(DataSetOpeningTest, LoadsEveryWordAndOpensTheOtherFiles) {
    // The value is the field after the first comma and ends at the next one, so "A B,14,," gives
    // 14. The leading blank in " 13" is accepted by StrToInt.
    EXPECT_EQ(Open("3 99\r\nABC,12,XYZ\r\nABD, 13\r\nA B,14,,\r\n"), std::nullopt);
    EXPECT_EQ(DataSet.WordCount, 3);
    // "A B" sorts first because a blank is below every letter.
    EXPECT_EQ(Loaded(), (WordList{{"A B", 14}, {"ABC", 12}, {"ABD", 13}}));
    EXPECT_EQ(DataSet.TxtFileName, Dir.Path("cid.txt"));
    EXPECT_EQ(DataSet.InvFileName, Dir.Path("cid.inv"));
    EXPECT_TRUE(DataSet.TxtFile.IsOpen());
    EXPECT_TRUE(DataSet.InvFile.IsOpen());
}

TEST_F(DataSetOpeningTest, DictionaryLinesThatLoad) {
    struct Case {
        const char* Name;
        const char* Dictionary;
        WordList Expected;
    };
    // A repeated word keeps its first line's value. CR alone ends a line but LF alone does not.
    // The header's numbers may sit on lines of their own, and extra ones are skipped. 0x1A ends
    // reading. Blanks and high bytes stay inside the word.
    const Case Cases[] = {
        {"first line of a word wins", "2 0\r\nDOR,8\r\nDOR,9\r\nAB,1\r\n", {{"AB", 1}, {"DOR", 8}}},
        {"CR alone ends lines", "2 0\rB,2\rA,1", {{"A", 1}, {"B", 2}}},
        {"more header numbers are skipped", "1 2 3 4\r\nA,1\r\n", {{"A", 1}}},
        {"header on lines of its own", "\r\n 1\r\n 0\r\nA,1\r\n", {{"A", 1}}},
        {"LF-only lines load nothing", "2 0\nA,1\nB,2\n", {}},
        {"0x1A ends the text",
         "2 0\r\nA,1\r\n\x1A"
         "B,2\r\n",
         {{"A", 1}}},
        {"empty file", "", {}},
        {"blank and bytes above 0x7F belong to the word",
         "2 0\r\n \xC1,5\r\nZ ,6\r\n",
         {{" \xC1", 5}, {"Z ", 6}}},
    };
    for (const Case& C : Cases) {
        DataSet = TDataSet();
        EXPECT_EQ(Open(C.Dictionary), std::nullopt) << C.Name;
        EXPECT_EQ(Loaded(), C.Expected) << C.Name;
        // Even a dictionary that loads no word goes on to open the other files.
        EXPECT_TRUE(DataSet.InvFile.IsOpen()) << C.Name;
    }
}

TEST_F(DataSetOpeningTest, BadWordLinesStopLoadingWithTheConversionError) {
    struct Case {
        const char* Dictionary;
        const char* Message;
        WordList Loaded;
    };
    // Each bad value stops the load with StrToInt's message: a trailing blank, an empty line, a
    // line without a comma, a non-digit, and a number past int32. A line without a comma is not
    // skipped, so C,3 after it never loads.
    const Case Cases[] = {
        {"2 0\r\nABC,12 \r\n", "'12 ' is not a valid integer value", {}},
        {"2 0\r\nA,1\r\nB,2\r\n\r\n", "'' is not a valid integer value", {{"A", 1}, {"B", 2}}},
        {"2 0\r\nA,1\r\nNOCOMMA\r\nC,3\r\n", "'' is not a valid integer value", {{"A", 1}}},
        {"2 0\r\nA,x1\r\n", "'x1' is not a valid integer value", {}},
        {"2 0\r\nA,99999999999\r\n", "'99999999999' is not a valid integer value", {}},
    };
    for (const Case& C : Cases) {
        DataSet = TDataSet();
        EXPECT_EQ(OpenFailure(C.Dictionary), C.Message) << C.Dictionary;
        EXPECT_EQ(Loaded(), C.Loaded) << C.Dictionary;
        // The failure comes before the other files are opened, so both stay closed.
        EXPECT_FALSE(DataSet.TxtFile.IsOpen());
        EXPECT_FALSE(DataSet.InvFile.IsOpen());
    }
}

TEST_F(DataSetOpeningTest, AfterAStoppedLoadListsFailWithIoError103) {
    // Loading stops at the empty line, so InvFile is never opened.
    EXPECT_EQ(OpenFailure("2 0\r\nA,0\r\n\r\n"), "'' is not a valid integer value");
    TPostingList List;
    EXPECT_EQ(ThrownMessage([&] { ReadPostings(DataSet.InvFile, 0, List); }), "I/O error 103");
    // "*" matches the loaded word A, so its list is read from the closed file, and that fails.
    EXPECT_EQ(ThrownMessage([&] { ExpandPrefix(DataSet.Dictionary, DataSet.InvFile, "*", List); }),
              "I/O error 103");
    // No word starts with B, so no list is read and the closed file is never touched.
    ExpandPrefix(DataSet.Dictionary, DataSet.InvFile, "B*", List);
    EXPECT_TRUE(List.empty());
}

TEST_F(DataSetOpeningTest, BadHeaderIsInvalidNumericInput) {
    // The cases are a non-numeric first number, a one-number header whose second number would be
    // the next line's "A,1", and a fraction. Each gives the fixed message of InOutError 106.
    for (const char* Dictionary : {"x 0\r\nA,1\r\n", "3\r\nA,1\r\n", "3 0.5\r\n"}) {
        DataSet = TDataSet();
        EXPECT_EQ(OpenFailure(Dictionary), "Invalid numeric input") << Dictionary;
        // The header fails before any word is read, so the table stays empty.
        EXPECT_EQ(DataSet.Dictionary.Count(), 0);
        EXPECT_FALSE(DataSet.TxtFile.IsOpen());
    }
}

// Regression: a header count near the largest integer made the table's size overflow, and a large
// one made the program take memory that the file could never fill. The table follows the lines.
TEST_F(DataSetOpeningTest, HeaderCountNeverSizesTheTable) {
    // The declared count may be near INT32_MAX, large, or negative; each time exactly the two
    // lines present are loaded.
    for (const char* Dictionary : {"2147483647 0\r\nA,1\r\nB,2\r\n",
                                   "1000000000 0\r\nA,1\r\nB,2\r\n", "-5 0\r\nB,2\r\nA,1\r\n"}) {
        DataSet = TDataSet();
        EXPECT_EQ(Open(Dictionary), std::nullopt) << Dictionary;
        EXPECT_EQ(Loaded(), (WordList{{"A", 1}, {"B", 2}})) << Dictionary;
    }
    // WordCount keeps the last case's header number as written, even when it is negative.
    EXPECT_EQ(DataSet.WordCount, -5);
}

TEST_F(DataSetOpeningTest, MoreWordsThanDeclaredAreAllLoaded) {
    // The header declares 1, yet all three lines load and come back sorted.
    EXPECT_EQ(Open("1 0\r\nC,3\r\nB,2\r\nA,1\r\n"), std::nullopt);
    EXPECT_EQ(Loaded(), (WordList{{"A", 1}, {"B", 2}, {"C", 3}}));
}

TEST_F(DataSetOpeningTest, MissingFilesAreNamedInTheirOrder) {
    // A missing dictionary is named by its path, and nothing is loaded.
    EXPECT_EQ(OpenDataSet(DataSet, {Dir.Path("none.dic")}), Dir.Path("none.dic"));
    EXPECT_EQ(DataSet.Dictionary.Count(), 0);

    const std::string Dic = WriteDataSet("1 0\r\nA,0\r\n");
    std::filesystem::remove(Dir.Path("cid.inv"));
    // The dictionary loads and the text file opens before the missing .inv is found.
    EXPECT_EQ(OpenDataSet(DataSet, {Dic}), Dir.Path("cid.inv"));
    EXPECT_EQ(DataSet.Dictionary.Count(), 1);
    EXPECT_TRUE(DataSet.TxtFile.IsOpen());

    DataSet = TDataSet();
    std::filesystem::remove(Dir.Path("cid.txt"));
    // With both missing, .txt is named, so the text file is checked before the inverted one, and
    // still after the dictionary has loaded.
    EXPECT_EQ(OpenDataSet(DataSet, {Dic}), Dir.Path("cid.txt"));
    EXPECT_EQ(DataSet.Dictionary.Count(), 1);
}

TEST_F(DataSetOpeningTest, AFolderWhereAFileShouldBeIsMissing) {
    const std::string Dic = WriteDataSet("1 0\r\nA,0\r\n");
    std::filesystem::remove(Dir.Path("cid.txt"));
    // A folder under the data file's name is reported like a missing file, by returning its path,
    // not by throwing.
    std::filesystem::create_directory(Dir.Path("cid.txt"));
    EXPECT_EQ(OpenDataSet(DataSet, {Dic}), Dir.Path("cid.txt"));
}

TEST_F(DataSetOpeningTest, DefaultDataSetLivesInTheWorkingFolder) {
    const auto Saved = std::filesystem::current_path();
    std::filesystem::current_path(Dir.Path(""));
    // With two arguments the default name is used, relative to the working folder, which does not
    // hold it yet.
    EXPECT_EQ(OpenDataSet(DataSet, {"a.dic", "b.dic"}), "cid10n4a.dic");
    WriteFile("cid10n4a.dic", "1 0\r\nA,0\r\n");
    WriteFile("cid10n4a.txt", "A00 Colera\r\n");
    WriteFile("cid10n4a.inv", Int32Bytes(1) + Int32Bytes(0));
    DataSet = TDataSet();
    const std::optional<std::string> Missing = OpenDataSet(DataSet, {});
    // Restored right after the call, before any check, so later tests run in the original working
    // folder.
    std::filesystem::current_path(Saved);
    EXPECT_EQ(Missing, std::nullopt);
    // The derived names stay relative, as the dictionary's was given.
    EXPECT_EQ(DataSet.TxtFileName, "cid10n4a.txt");
    EXPECT_EQ(DataSet.InvFileName, "cid10n4a.inv");
}

TEST_F(DataSetOpeningTest, ReadOnlyDataSetOpens) {
    const std::string Dic = WriteDataSet("1 0\r\nA,0\r\n");
    for (const char* Name : {"cid.dic", "cid.txt", "cid.inv"})
        std::filesystem::permissions(Dir.Path(Name), std::filesystem::perms::owner_read);
    EXPECT_EQ(OpenDataSet(DataSet, {Dic}), std::nullopt);
    TPostingList List;
    ReadPostings(DataSet.InvFile, 0, List);
    // The .inv bytes 1 and 0 read back at offset 0 as the one-entry list {0}.
    EXPECT_EQ(List, TPostingList{0});
}

// A data file that is not a regular file is refused at once (a FIFO without a writer would hold the
// opening forever), and so is one past what 32-bit offsets address.
TEST_F(DataSetOpeningTest, FilesThatCannotBeDataFilesAreRefusedWithoutWaiting) {
    WriteDataSet("1 0\r\nA,0\r\n");
    std::filesystem::remove(Dir.Path("cid.inv"));
    // A named pipe takes the inverted file's place.
    mkfifo(Dir.Path("cid.inv").c_str(), 0600);
    EXPECT_EQ(ThrownMessage([&] { OpenDataSet(DataSet, {Dir.Path("cid.dic")}); }),
              "Arquivo " + Dir.Path("cid.inv") + " n\xE3o \xE9 um arquivo comum");
    std::filesystem::remove(Dir.Path("cid.inv"));
    // The inverted file is restored so that the next refusal can come from the oversized text file
    // alone.
    WriteFile(Dir.Path("cid.inv"), Int32Bytes(1) + Int32Bytes(0));
    // One byte past kLargestDataFile; resize_file extends the file without writing data.
    std::filesystem::resize_file(Dir.Path("cid.txt"), kLargestDataFile + 1);
    EXPECT_EQ(ThrownMessage([&] { OpenDataSet(DataSet, {Dir.Path("cid.dic")}); }),
              "Arquivo " + Dir.Path("cid.txt") +
                  " tem mais de 2 GiB, al\xE9m do alcance dos deslocamentos de 32 bits");
}

} // namespace
