#include "search/RelevanceOrder.h"

#include "dataset/DataSetOpening.h"
#include "dataset/InOutError.h"
#include "indexer/RecordSourceBuild.h"
#include "search/CodeAsWritten.h"
#include "search/Search.h"
#include "support/Fixture.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace buscacid;

namespace {

using Lines = std::vector<std::string>;

// The lines a search lists, partial ones with their mark.
class LineCollector : public TSilentDisplay {
  public:
    void EntryListed(const TResultEntry& Entry) override {
        Listed.push_back(ResultLine(Entry));
        Offsets.push_back(Entry.Offset);
    }
    Lines Listed;
    // The offsets of the entries listed, in order: the ones the result keeps for the lines.
    TPostingList Offsets;
};

// A few entries that many queries find in several ways: by code, title words, words in
// parentheses, residual entries, a term, frequent codes.
class RelevanceOrderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteFile(Dir.Path("s.fonte"),
                  "G44.2 Cefal\xC3\xA9ia tensional\n"
                  "I10 Hipertens\xC3\xA3o essencial (prim\xC3\xA1ria)\n"
                  "I15 Hipertens\xC3\xA3o secund\xC3\xA1ria\n"
                  "I15.0 Hipertens\xC3\xA3o renovascular\n"
                  "I15.9 Hipertens\xC3\xA3o secund\xC3\xA1ria, n\xC3\xA3o especificada\n"
                  "J45 Asma\n"
                  "J45.0 Asma predominantemente al\xC3\xA9rgica\n"
                  "J45.8 Asma mista\n"
                  "J45.9 Asma n\xC3\xA3o especificada\n"
                  "K40 H\xC3\xA9rnia inguinal\n"
                  "K46 H\xC3\xA9rnia abdominal n\xC3\xA3o especificada\n"
                  "R51 Cefal\xC3\xA9ia\n"
                  "W41 Exposi\xC3\xA7\xC3\xA3o a um jato de alta press\xC3\xA3o\n"
                  "X99 Outras alergias|asma psicog\xC3\xAAnica\n");
        TIndexVariants Variants = LiteralVariants();
        Variants.Forms = true;
        Variants.Terms = ParseTerms("t", "press\xC3\xA3o alta = hipertens\xC3\xA3o essencial\n"
                                         "dor de cabe\xC3\xA7"
                                         "a = cefaleia\n"
                                         "hipertens\xC3\xA3o = asma mista\n");
        Variants.FrequentCodes = {"J45.9"};
        BuildFromRecordSource(Dir.Path("s.fonte"), Dir.Path("cid.dic"), Variants);
        ASSERT_EQ(OpenDataSet(DataSet, {Dir.Path("cid.dic")}), std::nullopt);
    }

    // The codes of the lines that Typed lists in relevance order, partial matches included.
    Lines Codes(const std::string& Typed) {
        LineCollector Collector;
        TSearchResult Result;
        RunSearch(DataSet, Typed, Result, Collector, TOrder::Relevance);
        if (Result.ResultCount == 0)
            ListPartialMatches(DataSet, Typed, Result, Collector);
        EXPECT_EQ(Collector.Offsets, Result.ResultList) << Typed;
        Lines Found;
        for (const std::string& Line : Collector.Listed)
            Found.push_back(Line.substr(1, Line.find(' ', 1) - 1) +
                            (Line.ends_with(" (parcial)") ? " parcial" : ""));
        return Found;
    }

    TempDir Dir;
    TDataSet DataSet;
};

TEST_F(RelevanceOrderTest, BestAnswerFirst) {
    struct Case {
        const char* Typed;
        Lines First;
    };
    for (const Case& C : {
             // The entry whose code the query is, then its category's others in code order.
             Case{"j45", {"J45", "J45.9", "J45.0", "J45.8"}},
             Case{"J45.8", {"J45.8"}},
             // A whole title first; a frequent residual entry before the specific ones; a word of
             // an inclusion after the titles; a word that a term merely shares ("hipertensão"
             // marks J45.8 only as a term of one word: whole) last.
             Case{"asma", {"J45.9", "J45", "J45.8", "J45.0", "X99"}},
             // A term that the query holds whole finds its entry first; one that shares a word
             // with the title of another comes after the titles that hold both words.
             Case{"press\xE3o alta", {"I10", "W41"}},
             Case{"dor de cabe\xE7"
                  "a",
                  {"R51", "G44.2"}},
             // A word in parentheses adds little to what a title says; a residual entry comes
             // before a specific one of the same words.
             Case{"hipertens\xE3o secund\xE1ria", {"I15.9", "I15"}},
             Case{"h\xE9rnia", {"K46", "K40"}},
             // Whole words before beginnings of words.
             Case{"cefal* tensional", {"G44.2"}},
         })
        EXPECT_EQ(Codes(C.Typed), C.First) << C.Typed;
}

// The relevance order lists the same entries as the code order, whatever the query.
TEST_F(RelevanceOrderTest, SameEntriesAsCodeOrder) {
    for (const char* Typed : {"asma", "a*", "*", "hipertens\xE3o", "j45", "h*", "de", "xyz"}) {
        TSearchResult ByCode;
        TSearchResult Ranked;
        TSilentDisplay Display;
        RunSearch(DataSet, Typed, ByCode, Display, TOrder::Code);
        RunSearch(DataSet, Typed, Ranked, Display, TOrder::Relevance);
        EXPECT_EQ(Ranked.ResultCount, ByCode.ResultCount) << Typed;
        std::sort(Ranked.ResultList.begin(), Ranked.ResultList.end());
        EXPECT_EQ(Ranked.ResultList, ByCode.ResultList) << Typed;
    }
}

// When no entry holds every word, the entries that hold most of the query's weight follow a count
// of 0, marked; a misspelt word is read as its nearest word, a word cut short as its beginning, a
// code as written as the code, and connecting words weigh nothing.
TEST_F(RelevanceOrderTest, PartialMatchesWhenNothingIsFound) {
    LoadWholeDictionary(DataSet);
    struct Case {
        const char* Typed;
        Lines Listed;
    };
    for (const Case& C : {
             Case{
                 "asma na crian\xE7"
                 "a",
                 {"J45.9 parcial", "J45 parcial", "J45.8 parcial", "J45.0 parcial", "X99 parcial"}},
             Case{"hernia do umbigo abdominal", {"K46 parcial", "K40 parcial"}},
             Case{"hipert secundaria", {"I15.9 parcial", "I15 parcial"}},
             Case{"asmma alergica", {"J45.0 parcial"}},
             Case{"I1O", {"I10 parcial"}},
             Case{"I15-9", {"I15.9 parcial"}},
             Case{"K40X", {"K40 parcial"}},
             Case{"xyzzy", {}},
         })
        EXPECT_EQ(Codes(C.Typed), C.Listed) << C.Typed;
    // The count stays that of the entries that hold every word.
    TSearchResult Result;
    LineCollector Collector;
    RunSearch(DataSet,
              "asma na crian\xE7"
              "a",
              Result, Collector, TOrder::Relevance);
    ListPartialMatches(DataSet,
                       "asma na crian\xE7"
                       "a",
                       Result, Collector);
    EXPECT_EQ(Result.ResultCount, 0);
    EXPECT_EQ(Result.ResultList.size(), 5u);
}

// A data set written without ranking data is searched in code order only, and says so naming its
// inverted file; damaged ranking data is damaged data.
TEST_F(RelevanceOrderTest, MissingOrDamagedRankingData) {
    EXPECT_TRUE(HoldsRankingData(DataSet));
    std::string Inverted = ReadFile(Dir.Path("cid.inv"));
    const std::string Mark = "buscacid ordem\r\n";
    const size_t MarkAt = Inverted.find(Mark);
    ASSERT_NE(MarkAt, std::string::npos);

    std::string Unranked = Inverted;
    Unranked.erase(MarkAt, Mark.size());
    WriteFile(Dir.Path("cid.inv"), Unranked);
    TDataSet Old;
    ASSERT_EQ(OpenDataSet(Old, {Dir.Path("cid.dic")}), std::nullopt);
    EXPECT_FALSE(HoldsRankingData(Old));
    TSearchResult Result;
    TSilentDisplay Display;
    EXPECT_EQ(ThrownMessage([&] { RunSearch(Old, "asma", Result, Display, TOrder::Relevance); }),
              "O arquivo " + Dir.Path("cid.inv") +
                  " n\xE3o tem os dados da ordem de relev\xE2ncia: monte o conjunto de dados de "
                  "novo com buscacid-indexar");
    RunSearch(Old, "asma", Result, Display, TOrder::Code);
    EXPECT_EQ(Result.ResultCount, 5);

    // A byte that no builder writes in the first list's matches (the word "*" never reads them).
    std::string Damaged = Inverted;
    Damaged[4 + 4 * 1 + 0] = '\x07';
    WriteFile(Dir.Path("cid.inv"), Damaged);
    TDataSet Read;
    ASSERT_EQ(OpenDataSet(Read, {Dir.Path("cid.dic")}), std::nullopt);
    int32_t FirstCount = 0;
    std::memcpy(&FirstCount, Damaged.data(), sizeof FirstCount);
    ASSERT_EQ(FirstCount, 1);
    std::string FirstWord = ReadFile(Dir.Path("cid.dic"));
    FirstWord = FirstWord.substr(FirstWord.find('\n') + 1);
    FirstWord = FirstWord.substr(0, FirstWord.find(','));
    // The first word's one entry cannot be ranked alone: a second word makes a list of two.
    EXPECT_EQ(ThrownMessage([&] {
                  RunSearch(Read, Lower(FirstWord) + "* j*", Result, Display, TOrder::Relevance);
              }),
              "Read beyond end of file");

    // Traits that do not end where the mark begins.
    std::string Shifted = Inverted;
    Shifted.insert(MarkAt, "x");
    WriteFile(Dir.Path("cid.inv"), Shifted);
    TDataSet Moved;
    ASSERT_EQ(OpenDataSet(Moved, {Dir.Path("cid.dic")}), std::nullopt);
    EXPECT_EQ(ThrownMessage([&] { RunSearch(Moved, "asma", Result, Display, TOrder::Relevance); }),
              "Read beyond end of file");
}

TEST(CodeAsWritten, CodesAsHurriedHandsWriteThem) {
    struct Case {
        const char* Typed;
        const char* Code;
    };
    for (const Case& C : {
             Case{"m54,5", "M54.5"},
             Case{"M79-1", "M79.1"},
             Case{"j06 9", "J06.9"},
             Case{"N 39.0", "N39.0"},
             Case{"D5O.9", "D50.9"},
             Case{"O8O", "O80"},
             Case{"024.4", "O24.4"},
             Case{"K30X", "K30"},
             Case{"k30.x", "K30"},
             Case{"E11.65", "E11.6"},
             Case{"S72.001A", "S72.0"},
             Case{"e101", "E10.1"},
             Case{"A01.-", ""},
             Case{"K30XY", ""},
             Case{"ossos", ""},
             Case{"12", ""},
             Case{"febre", ""},
         }) {
        const std::optional<std::string> Code = CodeAsWritten(C.Typed);
        EXPECT_EQ(Code.value_or(""), C.Code) << C.Typed;
    }
}

} // namespace
