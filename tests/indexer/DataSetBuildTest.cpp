#include "dataset/BuildStamp.h"
#include "dataset/DataSetOpening.h"
#include "dataset/RecordLayout.h"
#include "indexer/BuildError.h"
#include "indexer/DataSetTarget.h"
#include "indexer/DataSetWriter.h"
#include "indexer/PendingFile.h"
#include "indexer/RecordSource.h"
#include "indexer/RecordSourceBuild.h"
#include "search/QueryText.h"
#include "search/Search.h"
#include "support/Fixture.h"
#include "support/Harness.h"

#include <cerrno>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace buscacid;

namespace {

const std::string kDemoSource = BUSCACID_SOURCE_DIR "/demo/cid10-demo.fonte";

// The codes of the entries a search lists, in list order.
class CodeCollector : public TSilentDisplay {
  public:
    void EntryListed(const TResultEntry& Entry) override { Codes.insert(Entry.Code); }
    std::set<std::string> Codes;
};

class DataSetBuildTest : public ::testing::Test {
  protected:
    std::set<std::string> Found(const std::string& Typed) {
        CodeCollector Collector;
        TSearchResult Result;
        RunSearch(DataSet, Typed, Result, Collector);
        return Collector.Codes;
    }

    TempDir Dir;
    TDataSet DataSet;
};

TEST_F(DataSetBuildTest, EveryWordOfEveryDemoRecordFindsIt) {
    BuildFromRecordSource(kDemoSource, Dir.Path("demo.dic"), StandardVariants());
    ASSERT_EQ(OpenDataSet(DataSet, {Dir.Path("demo.dic")}), std::nullopt);
    const std::vector<std::string> Records = ReadRecordSource(kDemoSource);
    ASSERT_GE(Records.size(), 150u);
    for (const std::string& Record : Records) {
        const TRecordParts Parts = SplitRecord(Record);
        const std::string Code(Parts.Head.substr(0, Parts.Head.find(' ')));
        std::vector<std::string> Typed = {Code, Lower(Code), Lower(Code.substr(0, 3))};
        std::string Indexed(Parts.Head.substr(Parts.Head.find(' ') + 1));
        for (const TRecordSegment& Segment : Parts.Segments) {
            // A brace marker is the first "@" of a segment and the two bytes after it.
            std::string Text(Segment.Text);
            if (const size_t At = Text.find('@'); At != std::string::npos)
                Text.replace(At, 3, " ");
            if (!Segment.Exclusion)
                Indexed += " " + Text;
        }
        for (const std::string& Word : TypedWords(Indexed)) {
            Typed.push_back(Word);
            Typed.push_back(Lower(Word));
            Typed.push_back(Lower(FoldAccents(Word)));
        }
        for (const std::string& Word : Typed)
            EXPECT_EQ(Found(Word).count(Code), 1u) << Code << " by " << Word;
    }
}

TEST_F(DataSetBuildTest, HyphenatedWordsAreFoundWholeAndByTheirParts) {
    BuildFromRecordSource(kDemoSource, Dir.Path("demo.dic"), StandardVariants());
    ASSERT_EQ(OpenDataSet(DataSet, {Dir.Path("demo.dic")}), std::nullopt);
    for (const char* Typed :
         {"n\xE3o-insulino-dependente", "NAO-INSULINO-DEPENDENTE", "insulino", "dependente"})
        EXPECT_EQ(Found(Typed).count("E11"), 1u) << Typed;
    EXPECT_EQ(Found("Landau-Kleffner"), std::set<std::string>{});
    EXPECT_EQ(Found("t\xEDtulo-inexistente"), std::set<std::string>{});
}

TEST_F(DataSetBuildTest, RefusedSourceLeavesTheDataSetThatWasThere) {
    WriteFile(Dir.Path("good.fonte"), "A00 C\xC3\xB3lera\nA01 Febre\n");
    BuildFromRecordSource(Dir.Path("good.fonte"), Dir.Path("cid.dic"), StandardVariants());
    const std::string Before = ReadFile(Dir.Path("cid.dic")) + ReadFile(Dir.Path("cid.inv")) +
                               ReadFile(Dir.Path("cid.txt"));
    WriteFile(Dir.Path("bad.fonte"), "A00 C\xC3\xB3lera\nB00 Herpes\nB01 \xFF\n");
    EXPECT_EQ(ThrownMessage([&] {
                  BuildFromRecordSource(Dir.Path("bad.fonte"), Dir.Path("cid.dic"),
                                        StandardVariants());
              }),
              Dir.Path("bad.fonte") + ":3: not UTF-8");
    EXPECT_EQ(ReadFile(Dir.Path("cid.dic")) + ReadFile(Dir.Path("cid.inv")) +
                  ReadFile(Dir.Path("cid.txt")),
              Before);
    int Files = 0;
    for ([[maybe_unused]] const auto& Entry : std::filesystem::directory_iterator(Dir.Path("")))
        ++Files;
    EXPECT_EQ(Files, 5);
}

// A rename that fails while the three files are put in place puts back the ones renamed before
// it: whichever step fails, the data set that was there stays whole.
TEST_F(DataSetBuildTest, FailedCommitPutsBackTheOldFiles) {
    const std::vector<TIndexedRecord> Records = {{"A00 Nova", {"A00", "NOVA"}, {}, {}}};
    for (const char* Failing : {"cid.txt", "cid.inv", "cid.dic"}) {
        TempDir Folder;
        for (const char* Name : {"cid.txt", "cid.inv", "cid.dic"}) {
            if (std::string(Name) == Failing) {
                std::filesystem::create_directories(Folder.Path(Name) + "/cheia");
                continue;
            }
            WriteFile(Folder.Path(Name), std::string("velho ") + Name);
        }
        EXPECT_NE(ThrownMessage([&] { WriteDataSet(Folder.Path("cid.dic"), Records); }),
                  "(nothing thrown)");
        int Files = 0;
        for (const auto& Entry : std::filesystem::directory_iterator(Folder.Root())) {
            ++Files;
            const std::string Name = Entry.path().filename().string();
            if (Name != Failing) {
                EXPECT_EQ(ReadFile(Entry.path().string()), "velho " + Name) << Failing;
            }
        }
        EXPECT_EQ(Files, 3) << Failing;
    }
}

TEST_F(DataSetBuildTest, WritesTheFilesOfTheFormat) {
    WriteFile(Dir.Path("s.fonte"), "B1 Dor dor|x@<@y\\z\nA1 Dor\n");
    BuildFromRecordSource(Dir.Path("s.fonte"), Dir.Path("cid.dic"), LiteralVariants());
    // The dictionary's header holds the build's stamp, which the trailers of the other two repeat;
    // the inverted file's names the list of every record, after the words' lists.
    const std::string Dictionary = ReadFile(Dir.Path("cid.dic"));
    const std::string Stamp = Dictionary.substr(2, Dictionary.find('\r') - 2);
    EXPECT_EQ(Dictionary, "5 " + Stamp + "\r\nA1,0\r\nB1,10\r\nDOR,20\r\nX,36\r\nY,46\r\n");
    EXPECT_EQ(ReadFile(Dir.Path("cid.txt")),
              "B1 Dor dor|x@<@y\\z\r\nA1 Dor\r\n" + TextTrailer(std::stoi(Stamp)));
    // Each list is followed by how its word reaches each entry (a code, a title word, an inclusion
    // word), the list of every record by each entry's traits (its title words), and the ranking
    // mark comes before the trailer.
    const auto Two = [](char First, char Second) { return std::string{First, Second}; };
    const std::string Code = Two(0, 0);
    const std::string Title = Two(2, 0);
    const std::string Inclusion = Two(4, 0);
    EXPECT_EQ(ReadFile(Dir.Path("cid.inv")),
              Int32Bytes(1) + Int32Bytes(20) + Code + Int32Bytes(1) + Int32Bytes(0) + Code +
                  Int32Bytes(2) + Int32Bytes(0) + Int32Bytes(20) + Title + Title + Int32Bytes(1) +
                  Int32Bytes(0) + Inclusion + Int32Bytes(1) + Int32Bytes(0) + Inclusion +
                  Int32Bytes(2) + Int32Bytes(0) + Int32Bytes(20) + Two(1, 0) + Two(1, 0) +
                  std::string(kRankingMark) + InvertedTrailer({std::stoi(Stamp), 56}));
}

// A folder whose file system has no locks is built in unlocked; any other refusal of the lock
// stays an error.
TEST(DataSetFolder, OnlyAFileSystemWithoutLocksIsBuiltInUnlocked) {
    for (const int Errno : {ENOLCK, EOPNOTSUPP, ENOTSUP, ENOSYS})
        EXPECT_TRUE(LocksUnsupported(Errno)) << Errno;
    for (const int Errno : {EWOULDBLOCK, EBADF, EINTR, EINVAL, EIO, ENOMEM})
        EXPECT_FALSE(LocksUnsupported(Errno)) << Errno;
}

TEST_F(DataSetBuildTest, MissingSourceOrOutputFolderIsAnError) {
    EXPECT_EQ(ThrownMessage([&] {
                  BuildFromRecordSource(Dir.Path("none"), Dir.Path("cid.dic"), StandardVariants());
              }),
              Dir.Path("none") + ": File not found");
    WriteFile(Dir.Path("s.fonte"), "A1 Dor\n");
    EXPECT_EQ(ThrownMessage([&] {
                  BuildFromRecordSource(Dir.Path("s.fonte"), Dir.Path("no/cid.dic"),
                                        StandardVariants());
              }),
              Dir.Path("no") + ": File not found");
    // The causes, beside the messages: the system's reason for a file it refused, the file and
    // line of a refused input.
    try {
        BuildFromRecordSource(Dir.Path("none"), Dir.Path("cid.dic"), StandardVariants());
        ADD_FAILURE() << "a missing source was built";
    } catch (const BuildFileError& Error) {
        EXPECT_EQ(Error.Errno(), ENOENT);
        EXPECT_EQ(Error.Place().File, Dir.Path("none"));
    }
    WriteFile(Dir.Path("bad.fonte"), "A1 Dor\nB1 \xFF\n");
    try {
        BuildFromRecordSource(Dir.Path("bad.fonte"), Dir.Path("cid.dic"), StandardVariants());
        ADD_FAILURE() << "a source that is not UTF-8 was built";
    } catch (const RefusedInputError& Error) {
        EXPECT_EQ(Error.Place().File, Dir.Path("bad.fonte"));
        EXPECT_EQ(Error.Place().Line, 2);
        EXPECT_EQ(Error.Reason(), "not UTF-8");
    }
}

// A build that stops before it commits, as an interrupted one does, leaves nothing behind.
TEST_F(DataSetBuildTest, UncommittedFileLeavesTheOldOneAndNoTemporary) {
    WriteFile(Dir.Path("cid.txt"), "old");
    {
        TPendingFile File(Dir.Path("cid.txt"));
        File.Write("new");
    }
    EXPECT_EQ(ReadFile(Dir.Path("cid.txt")), "old");
    int Files = 0;
    for ([[maybe_unused]] const auto& Entry : std::filesystem::directory_iterator(Dir.Path("")))
        ++Files;
    EXPECT_EQ(Files, 1);
}

} // namespace
