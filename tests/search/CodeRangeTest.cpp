/*
 * Checks code ranges typed as two codes joined by a hyphen. ParseCodeRange reads them, InCodeRange
 * tests a code against one, and RangeOfEntryLine finds the range a chapter, group or category line
 * names. ListCodeRange and RunSearchOrRange list the entries a range holds. Their step logs are
 * compared with those of ordinary searches on three data sets: the demo set, a small set written
 * in SetUp, and the full classification when its public tables are present.
 */
#include "search/CodeRange.h"
#include "search/CodeRangeListing.h"

#include "dataset/DataSetOpening.h"
#include "dataset/TextRecord.h"
#include "indexer/DataSetWriter.h"
#include "indexer/IndexVariants.h"
#include "indexer/WordExtraction.h"
#include "support/Fixture.h"
#include "support/Harness.h"
#include "support/PublicTables.h"

#include <gtest/gtest.h>

#include <memory>

using namespace buscacid;

namespace {

using Steps = std::vector<std::string>;

// The code of each result line of Steps, in order.
Steps CodesListed(const Steps& Listed) {
    Steps Codes;
    // Only result lines start with a space, unlike the started, count and finished steps; find('
    // ', 1) - 1 is the code's length, so " J06.9 Text" gives J06.9.
    for (const std::string& Step : Listed)
        if (Step[0] == ' ')
            Codes.push_back(Step.substr(1, Step.find(' ', 1) - 1));
    return Codes;
}

TEST(CodeRange, ParsesTwoCodesJoinedByAHyphen) {
    struct Case {
        const char* Typed;
        std::optional<TCodeRange> Range;
    };
    // A code is a letter and two digits, optionally followed by a dot and one digit, in either
    // case, with blanks allowed around each code. The first code must not sort after the last:
    // J06-J06.2 is accepted, J06.2-J06 is not. Any other text typed along with the range makes it
    // fail.
    const Case Cases[] = {
        {"J00-J06", TCodeRange{"J00", "J06"}},
        {"J06-J06", TCodeRange{"J06", "J06"}},
        {"j00-j99", TCodeRange{"J00", "J99"}},
        {"a00-Z99", TCodeRange{"A00", "Z99"}},
        {"  J00 - J06 ", TCodeRange{"J00", "J06"}},
        {"\tJ00-\tJ06\r\n", TCodeRange{"J00", "J06"}},
        {"J06.0-J06.2", TCodeRange{"J06.0", "J06.2"}},
        {"J06-J06.2", TCodeRange{"J06", "J06.2"}},
        {"J00.5-J06", TCodeRange{"J00.5", "J06"}},
        {"J06-J00", std::nullopt},
        {"J06.2-J06.0", std::nullopt},
        {"J06.2-J06", std::nullopt},
        {"Z99-A00", std::nullopt},
        {"J00", std::nullopt},
        {"J00-", std::nullopt},
        {"-J06", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
        {"J00--J06", std::nullopt},
        {"J00-J06-J09", std::nullopt},
        {"J0-J06", std::nullopt},
        {"J000-J06", std::nullopt},
        {"J00.-J06", std::nullopt},
        {"J00.12-J06", std::nullopt},
        {"J00,1-J06", std::nullopt},
        {"J00 J06", std::nullopt},
        {"J00-J06 febre", std::nullopt},
        {"1J0-J06", std::nullopt},
        {"\xC7"
         "00-J06",
         std::nullopt},
        {"J0O-J06", std::nullopt},
        {"supra-renais", std::nullopt},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(ParseCodeRange(C.Typed), C.Range) << C.Typed;
}

TEST(CodeRange, CodeLiesInARangeCutToTheLengthOfItsEnd) {
    struct Case {
        const char* Code;
        TCodeRange Range;
        bool In;
    };
    // The code is cut to the length of each end before comparing. With J00-J06, J06.9 is cut to
    // J06 and lies inside. With J06.0-J06.2, J06 sorts before J06.0 and is out. Codes not shaped
    // like a code, lowercase ones included, are out.
    const Case Cases[] = {
        {"J00", {"J00", "J06"}, true},       {"J06.9", {"J00", "J06"}, true},
        {"J03.9", {"J00", "J06"}, true},     {"J07", {"J00", "J06"}, false},
        {"I99.9", {"J00", "J06"}, false},    {"J06", {"J06", "J06"}, true},
        {"J06.8", {"J06", "J06"}, true},     {"J05.9", {"J06", "J06"}, false},
        {"J06", {"J06.0", "J06.2"}, false},  {"J06.0", {"J06.0", "J06.2"}, true},
        {"J06.2", {"J06.0", "J06.2"}, true}, {"J06.3", {"J06.0", "J06.2"}, false},
        {"J06", {"J06", "J06.2"}, true},     {"J00", {"J00.5", "J06"}, false},
        {"J06.9", {"A00", "Z99"}, true},     {"J06X", {"J00", "J06"}, false},
        {"J06.", {"J00", "J06"}, false},     {"J06.12", {"J00", "J06"}, false},
        {"j06", {"J00", "J06"}, false},      {"", {"J00", "J06"}, false},
        {"-X1", {"A00", "Z99"}, false},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(InCodeRange(C.Code, C.Range), C.In)
            << C.Code << " in " << C.Range.First << "-" << C.Range.Last;
}

TEST(CodeRange, EntryLinesNameTheirRangeAndWhereItsTextLies) {
    struct Case {
        std::string Line;
        std::optional<TCodeRange> Range;
        std::string Text;
    };
    // Only chapter, group and category lines shaped as below yield a range. Begin and Length point
    // at the range's text in the line. A category line yields its one code as both ends, e.g. J06
    // gives J06-J06. Lowercase or reversed ranges, blanks inside the range, a missing colon and a
    // subcategory all give nothing.
    const Case Cases[] = {
        {"    Cap\xEDtulo X - Doen\xE7"
         "as do aparelho respirat\xF3rio (J00-J99)",
         TCodeRange{"J00", "J99"}, "J00-J99"},
        {"Cap\xEDtulo XIX - Les\xF5"
         "es (S00-T98)  ",
         TCodeRange{"S00", "T98"}, "S00-T98"},
        {"    Grupo J00-J06: Infec\xE7\xF5"
         "es agudas das vias a\xE9reas superiores",
         TCodeRange{"J00", "J06"}, "J00-J06"},
        {"\tCategoria J06: Infec\xE7\xF5"
         "es agudas (A00-B99)",
         TCodeRange{"J06", "J06"}, "J06"},
        {"    N\xE3o deve ser usado como causa b\xE1sica de \xF3"
         "bito",
         std::nullopt, ""},
        {"    Cap\xEDtulo X - sem faixa", std::nullopt, ""},
        {"    Cap\xEDtulo X - (j00-j99)", std::nullopt, ""},
        {"    Cap\xEDtulo X - (J99-J00)", std::nullopt, ""},
        {"    Grupo J00 - J06: com espa\xE7os", std::nullopt, ""},
        {"    Grupo J00-J06 sem dois pontos", std::nullopt, ""},
        {"    Categoria J06.0: uma subcategoria", std::nullopt, ""},
        {"    Grupo", std::nullopt, ""},
        {"Exclui: faringite (J02.-)", std::nullopt, ""},
        {"", std::nullopt, ""},
    };
    for (const Case& C : Cases) {
        const std::optional<TLineRange> Found = RangeOfEntryLine(C.Line);
        // Asserting here, rather than expecting, keeps *C.Range below from being read when a range
        // was found but the case expects none.
        ASSERT_EQ(Found.has_value(), C.Range.has_value()) << C.Line;
        if (!Found)
            continue;
        EXPECT_EQ(Found->Range, *C.Range) << C.Line;
        EXPECT_EQ(C.Line.substr(Found->Begin, Found->Length), C.Text) << C.Line;
    }
}

// The demo data set: its J codes are J00 J01 J01.0 J01.9 J02 J02.0 J02.9 J03.9 J06.9 J10 ...
class DemoRangeTest : public ::testing::Test {
  protected:
    // Each test gets a freshly opened demo set; OpenDataSet gives nullopt when the set opens, and
    // anything else stops the test.
    void SetUp() override { ASSERT_EQ(OpenDataSet(DataSet, {BUSCACID_DEMO_DIC}), std::nullopt); }

    // Lists into the fixture's Result, so tests read the count and offsets of the latest call; the
    // logged offsets must equal the result list.
    Steps Listed(const TCodeRange& Range) {
        TStepLog Log;
        ListCodeRange(DataSet, Range, Result, Log);
        EXPECT_EQ(Log.Offsets, Result.ResultList);
        return Log.Steps;
    }

    TDataSet DataSet;
    TSearchResult Result;
};

TEST_F(DemoRangeTest, ListsTheRangeAsASearchListsWhatItFound) {
    // The nine J codes up to J06.9 give started, count 9, nine result lines and finished: twelve
    // steps, with J06.9's line at Listing[10].
    const Steps Listing = Listed({"J00", "J06"});
    EXPECT_EQ(CodesListed(Listing),
              (::Steps{"J00", "J01", "J01.0", "J01.9", "J02", "J02.0", "J02.9", "J03.9", "J06.9"}));
    EXPECT_EQ(Listing.front(), "started");
    EXPECT_EQ(Listing[1], "count 9");
    EXPECT_EQ(Listing.back(), "finished");
    EXPECT_EQ(Listing.size(), 12u);
    EXPECT_EQ(Result.ResultCount, 9);
    ASSERT_EQ(Result.ResultList.size(), 9u);
    // The lines and offsets are the ones the search of a code gives for the same entry.
    TStepLog Search;
    TSearchResult Found;
    // A code search finds the one entry, so its Steps[2], after started and count, is that entry's
    // result line.
    RunSearch(DataSet, "J06.9", Found, Search);
    EXPECT_EQ(Listing[10], Search.Steps[2]);
    EXPECT_EQ(Result.ResultList.back(), Found.ResultList.front());
}

TEST_F(DemoRangeTest, EveryEntryAndNone) {
    TStepLog Every;
    TSearchResult All;
    RunSearch(DataSet, "*", All, Every);
    // A00-Z99 spans every code, so its steps and offsets equal those of the search for every
    // entry. J06-J06 gives started, count, J06.9's line and finished. A range holding nothing
    // stops after its count, with no finished step.
    EXPECT_EQ(Listed({"A00", "Z99"}), Every.Steps);
    EXPECT_EQ(Result.ResultList, All.ResultList);
    EXPECT_EQ(Listed({"J06", "J06"}).size(), 4u);
    EXPECT_EQ(Listed({"U00", "U03"}), (Steps{"started", "count 0"}));
    EXPECT_EQ(Result.ResultCount, 0);
    EXPECT_TRUE(Result.ResultList.empty());
}

// A small data set in which one title holds a range as a word.
class RangeOrSearchTest : public ::testing::Test {
  protected:
    // Indexes five records with AppendRecordWords and writes them, with the cid.inv file the tests
    // below read, into a temporary directory. A02's title holds A01-A02 as a word, and -X1 is not
    // shaped like a code, so no range holds it.
    void SetUp() override {
        std::vector<TIndexedRecord> Records;
        for (const char* Text : {"A01 Febres", "A01.0 Febre tif\xF3ide", "A02 Ver A01-A02",
                                 "B01 Varicela", "-X1 Tra\xE7o"}) {
            TIndexedRecord Record{Text, {}, {}, {}};
            AppendRecordWords(Record.Text, Record.Words);
            Records.push_back(Record);
        }
        WriteDataSet(Dir.Path("cid.dic"), Records);
        ASSERT_EQ(OpenDataSet(DataSet, {Dir.Path("cid.dic")}), std::nullopt);
    }

    TempDir Dir;
    TDataSet DataSet;
};

TEST_F(RangeOrSearchTest, ARangeIsListedOnlyWhenItsSearchFindsNothing) {
    struct Case {
        const char* Typed;
        bool RangeListed;
        Steps Codes;
    };
    // The text is searched first, and the range is listed only when that search finds nothing and
    // the text parses as a range. a01-a02 is a word of A02's title, so the search finds A02. With
    // blanks around the hyphen, the search finds nothing and the range lists A01, A01.0 and A02.
    // C00-C99 is listed though empty; B01-A01 is no range, so the empty search stands.
    const Case Cases[] = {
        {"a01-a02", false, {"A02"}},
        {"A01 - A02", true, {"A01", "A01.0", "A02"}},
        {" a01 - b01 ", true, {"A01", "A01.0", "A02", "B01"}},
        {"A01-A01", true, {"A01", "A01.0"}},
        {"C00-C99", true, {}},
        {"B01-A01", false, {}},
        {"febre", false, {"A01.0"}},
    };
    for (const Case& C : Cases) {
        TStepLog Log;
        TSearchResult Result;
        EXPECT_EQ(RunSearchOrRange(DataSet, C.Typed, Result, Log), C.RangeListed) << C.Typed;
        EXPECT_EQ(CodesListed(Log.Steps), C.Codes) << C.Typed;
        // One count only: the range's search counts quietly.
        EXPECT_EQ(Log.Steps[1], "count " + std::to_string(C.Codes.size())) << C.Typed;
        EXPECT_EQ(
            std::count_if(Log.Steps.begin(), Log.Steps.end(),
                          [](const std::string& Step) { return Step.rfind("count", 0) == 0; }),
            1)
            << C.Typed;
        EXPECT_EQ(Result.ResultCount, static_cast<int32_t>(C.Codes.size())) << C.Typed;
    }
}

// The relevance order of a data set without ranking data is refused before any step, as the
// search refuses it, also for a range, which would be listed in code order.
TEST_F(RangeOrSearchTest, ARangeAsksTheRankingDataOfTheRelevanceOrderAsASearchDoes) {
    // Cuts the mark line out of cid.inv, leaving a set that still opens; if the mark were missing,
    // find would give npos and erase would throw std::out_of_range.
    std::string Inverted = ReadFile(Dir.Path("cid.inv"));
    const std::string Mark = "buscacid ordem\r\n";
    Inverted.erase(Inverted.find(Mark), Mark.size());
    WriteFile(Dir.Path("cid.inv"), Inverted);
    TDataSet Unranked;
    ASSERT_EQ(OpenDataSet(Unranked, {Dir.Path("cid.dic")}), std::nullopt);
    TStepLog Log;
    TSearchResult Result;
    EXPECT_EQ(ThrownMessage(
                  [&] { RunSearchOrRange(Unranked, "A01 - A02", Result, Log, TOrder::Relevance); }),
              NoRankingDataMessage(Unranked));
    // An empty log shows the refusal came before the started step.
    EXPECT_TRUE(Log.Steps.empty());
}

// A read that fails shows the steps of a search that failed: its start, then the error.
TEST_F(RangeOrSearchTest, AFailedReadShowsTheStepsOfAFailedSearch) {
    // cid.inv is emptied after SetUp opened the set, so reading it fails. The failing plain search
    // gives the expected message and steps, both for a range and for a word.
    WriteFile(Dir.Path("cid.inv"), "");
    for (const char* Typed : {"A01 - A02", "xyzzy"}) {
        TStepLog Search;
        TSearchResult Result;
        const std::string Message =
            ThrownMessage([&] { RunSearch(DataSet, Typed, Result, Search); });
        // ThrownMessage gives this text when nothing was thrown, so the search must have failed.
        EXPECT_NE(Message, "(nothing thrown)");
        TStepLog Log;
        EXPECT_EQ(ThrownMessage([&] { RunSearchOrRange(DataSet, Typed, Result, Log); }), Message)
            << Typed;
        EXPECT_EQ(Log.Steps, Search.Steps) << Typed;
    }
}

// The full classification, built from the public tables when this machine has them.
class FullClassificationRanges : public ::testing::Test {
  protected:
    void SetUp() override {
        REQUIRE_PUBLIC_TABLES();
        ASSERT_EQ(OpenDataSet(DataSet, {FullClassificationDic()}), std::nullopt);
    }

    TDataSet DataSet;
};

TEST_F(FullClassificationRanges, ListsGroupsChaptersAndCategories) {
    struct Case {
        const char* Typed;
        size_t Count;
        const char* First;
        const char* Last;
    };
    // J06-J06 holds the category J06 and its three subcategories; A00-Z99 holds every entry, so
    // its count is EntryCount.
    const Case Cases[] = {
        {"J00-J06", 28, "J00", "J06.9"},
        {"j00-j99", 277, "J00", "J99.8"},
        {"J06-J06", 4, "J06", "J06.9"},
        {"J06.0-J06.8", 2, "J06.0", "J06.8"},
        {"A00-Z99", EntryCount(DataSet), "A00", "Z99.9"},
    };
    for (const Case& C : Cases) {
        TStepLog Log;
        TSearchResult Result;
        EXPECT_TRUE(RunSearchOrRange(DataSet, C.Typed, Result, Log)) << C.Typed;
        const Steps Codes = CodesListed(Log.Steps);
        ASSERT_EQ(Codes.size(), C.Count) << C.Typed;
        EXPECT_EQ(Codes.front(), C.First) << C.Typed;
        EXPECT_EQ(Codes.back(), C.Last) << C.Typed;
        // Listings come in code order, which for these codes is plain string order.
        EXPECT_TRUE(std::is_sorted(Codes.begin(), Codes.end())) << C.Typed;
    }
}

// Every chapter, group and category line of the entries names a range that holds the entry.
TEST_F(FullClassificationRanges, EveryContextLineNamesARangeThatHoldsItsEntry) {
    // The query * yields the offset of every entry; each record line is then read from the text
    // file and its code taken up to the first space.
    TPostingList Every;
    EvaluateQuery(DataSet, "*", Every);
    DataSet.TxtFile.Refresh();
    size_t Lines = 0;
    for (const int32_t Offset : Every) {
        const std::string Record(ReadRecordLine(DataSet.TxtFile, Offset));
        const std::string Code = Record.substr(0, Record.find(' '));
        // Visits the segment after each bar. For the last one Next is npos, and substr clamps the
        // length, so that segment runs to the end of the record.
        for (size_t Separator = Record.find('|'); Separator != std::string::npos;) {
            const size_t Next = Record.find('|', Separator + 1);
            const std::string Segment = Record.substr(Separator + 1, Next - Separator - 1);
            Separator = Next;
            // Only chapter, group and category segments are checked: each must name a range, and
            // the entry's code must lie in it.
            if (Segment.rfind("Cap\xEDtulo ", 0) != 0 && Segment.rfind("Grupo ", 0) != 0 &&
                Segment.rfind("Categoria ", 0) != 0)
                continue;
            const std::optional<TLineRange> Found = RangeOfEntryLine(Segment);
            ASSERT_TRUE(Found) << Segment;
            EXPECT_TRUE(InCodeRange(Code, Found->Range)) << Code << ": " << Segment;
            ++Lines;
        }
    }
    // More than two context lines per entry on average shows the prefix test above matched real
    // lines rather than skipping them all.
    EXPECT_GT(Lines, 2 * Every.size());
}

} // namespace
