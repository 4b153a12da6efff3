/*
 * Runs searches against a small data set written directly by WriteDataSet, so each record's word
 * list is set by hand rather than by a record source build. TStepLog records every step that
 * RunSearch reports and the offsets of the entries it lists, and Codes picks the listed codes out
 * of those steps. The tests fix which entries a query finds, the order of steps in success, empty
 * and failing searches, how repeats are absorbed and where the distinct-word limit refuses a
 * query.
 */
#include "search/Search.h"
#include "dataset/DataSetOpening.h"
#include "indexer/DataSetWriter.h"
#include "indexer/WordExtraction.h"
#include "search/QueryText.h"
#include "support/Fixture.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using namespace buscacid;

namespace {

using Steps = std::vector<std::string>;

class SearchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::vector<TIndexedRecord> Records;
        for (const char* Text : {
                 "A01.0 Febre tif\xF3ide|Infec\xE7\xE3o por Salmonella typhi",
                 "A01.1 Febre paratif\xF3ide A",
                 "R50.9 Febre n\xE3o especificada|Hiperpirexia SOE",
                 "R51 Cefal\xE9ia|Dor facial SOE",
                 "R52.9 Dor n\xE3o especificada|Dor generalizada SOE",
                 "X99 Palavra*estranha e DOR**X",
             }) {
            // AppendRecordWords fills the word list from the record's text; the other fields stay
            // empty.
            TIndexedRecord Record{Text, {}, {}, {}};
            AppendRecordWords(Record.Text, Record.Words);
            Records.push_back(Record);
        }
        // X99, the last record so far, gets the word "DOR**X" as written, a word with inner stars
        // that "dor**" later reaches as the prefix "DOR*", while R51 and R52.9, which hold only
        // "DOR", are not found.
        Records.back().Words.push_back("DOR**X");
        // Z99 holds no words, so it appears in no list and never in any result, not even that of
        // "*".
        Records.push_back({"Z99 Entrada sem palavras no dicion\xE1rio", {}, {}, {}});
        WriteDataSet(Dir.Path("cid.dic"), Records);
        ASSERT_EQ(OpenDataSet(DataSet, {Dir.Path("cid.dic")}), std::nullopt);
    }

    // The codes of the entries found for Typed, in list order.
    Steps Codes(std::string_view Typed) {
        TStepLog Log;
        RunSearch(DataSet, Typed, Result, Log);
        Steps Found;
        // Lines of listed entries begin with a blank, as in " A01.0    Febre ...", while steps
        // such as "started" or "count 3" do not. The code is the text between that blank and the
        // next one.
        for (const std::string& Step : Log.Steps)
            if (Step[0] == ' ')
                Found.push_back(Step.substr(1, Step.find(' ', 1) - 1));
        return Found;
    }

    TempDir Dir;
    TDataSet DataSet;
    TSearchResult Result;
};

// Every word must be held by an entry: order, case and repeats don't matter, one unknown word
// empties the result, and "r50" finds R50.9 through its category. Blanks and a tab around a code
// are ignored.
TEST_F(SearchTest, EveryWordMustBeHeld) {
    struct Case {
        const char* Typed;
        Steps Codes;
    };
    const Case Cases[] = {
        {"febre", {"A01.0", "A01.1", "R50.9"}},
        {"FEBRE tif\xF3ide", {"A01.0"}},
        {"tifoide febre", {"A01.0"}},
        {"febre febre tifoide tifoide", {"A01.0"}},
        {"febre inexistente", {}},
        {"inexistente febre", {}},
        {"febre cefaleia", {}},
        {"dor SOE", {"R51", "R52.9"}},
        {"r50", {"R50.9"}},
        {"R50.9", {"R50.9"}},
        {"  a01.0\t", {"A01.0"}},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(Codes(C.Typed), C.Codes) << C.Typed;
}

// A star inside a word is no prefix mark, so "palavra*estranha" finds nothing. "A01*" reaches the
// entries through their codes.
TEST_F(SearchTest, WordEndingInStarStandsForEveryWordBeginningWithIt) {
    struct Case {
        const char* Typed;
        Steps Codes;
    };
    const Case Cases[] = {
        {"paratif*", {"A01.1"}},
        {"tif*", {"A01.0"}},
        {"febr* espec*", {"R50.9"}},
        {"*", {"A01.0", "A01.1", "R50.9", "R51", "R52.9", "X99"}},
        {"* dor", {"R51", "R52.9", "X99"}},
        {"palavra*estranha", {}},
        {"dor**", {"X99"}},
        {"zz*", {}},
        {"A01*", {"A01.0", "A01.1"}},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(Codes(C.Typed), C.Codes) << C.Typed;
}

// "*" alone is read from the one list that the builder stored for it, the union of every word's
// list: an entry that holds no word is not found, whether the dictionary is loaded or searched
// where it lies.
TEST_F(SearchTest, StarAloneIsTheUnionOfEveryList) {
    ASSERT_TRUE(DataSet.InvFile.Trailer());
    TPostingList Union;
    // The reference list expands "*" as a prefix over the loaded dictionary, and the single stored
    // list must equal it.
    ExpandPrefix(DataSet.Dictionary, DataSet.InvFile, "*", Union);
    TPostingList Stored;
    EvaluateQuery(DataSet, "*", Stored);
    EXPECT_EQ(Stored, Union);
    // With Lookups the dictionary is searched in its file instead of loaded, and "*" must still
    // give the same list.
    TDataSet ForLookups;
    ASSERT_EQ(OpenDataSet(ForLookups, {Dir.Path("cid.dic")}, TDictionaryReading::Lookups),
              std::nullopt);
    TPostingList Looked;
    EvaluateQuery(ForLookups, "*", Looked);
    EXPECT_EQ(Looked, Union);
    // Six of the seven records: Z99 holds no word.
    EXPECT_EQ(Codes("*").size(), 6u);
}

TEST_F(SearchTest, StepsOfASearchThatFinds) {
    TStepLog Log;
    RunSearch(DataSet, "febre", Result, Log);
    EXPECT_EQ(Log.Steps, (Steps{"started", "count 3", " A01.0    Febre tif\xF3ide",
                                " A01.1    Febre paratif\xF3ide A",
                                " R50.9    Febre n\xE3o especificada", "finished"}));
    EXPECT_EQ(Result.ResultCount, 3);
    EXPECT_EQ(Result.ResultList.size(), 3u);
    // The offsets of the entries listed must be exactly the result list, in the same order.
    EXPECT_EQ(Log.Offsets, Result.ResultList);
}

// With nothing found, the search stops after "count 0", and no "finished" step follows.
TEST_F(SearchTest, NothingFoundEndsAtTheCount) {
    TStepLog Log;
    RunSearch(DataSet, "febre nada", Result, Log);
    EXPECT_EQ(Log.Steps, (Steps{"started", "count 0"}));
    EXPECT_EQ(Result.ResultCount, 0);
}

TEST_F(SearchTest, EmptyQueryKeepsThePreviousResult) {
    Codes("febre");
    for (const char* Typed : {"", "   ", "\t\r\n"}) {
        TStepLog Log;
        RunSearch(DataSet, Typed, Result, Log);
        // An empty or all-blank query reports only "empty" and leaves Result as the earlier
        // "febre" search set it, with 3 entries.
        EXPECT_EQ(Log.Steps, (Steps{"started", "empty"}));
        EXPECT_EQ(Result.ResultCount, 3);
        EXPECT_EQ(Result.ResultList.size(), 3u);
    }
}

TEST_F(SearchTest, FailedListReadEndsTheSearchBeforeTheCount) {
    // Cut short in place, its build's trailer kept.
    const std::string Inverted = ReadFile(Dir.Path("cid.inv"));
    // The list data is replaced by a count of 5, followed by the last 28 bytes, so reading the
    // list fails and only "started" is logged.
    WriteFile(Dir.Path("cid.inv"), Int32Bytes(5) + Inverted.substr(Inverted.size() - 28));
    TStepLog Log;
    EXPECT_EQ(ThrownMessage([&] { RunSearch(DataSet, "febre", Result, Log); }),
              "Read beyond end of file");
    EXPECT_EQ(Log.Steps, Steps{"started"});
}

TEST_F(SearchTest, FailedRecordReadKeepsTheCount) {
    TDataSet Stopped;
    // Stopped has the dictionary and inverted file but no text file, so counting succeeds and the
    // failure comes at the first record read, after "count 3".
    Stopped.Dictionary = DataSet.Dictionary;
    Stopped.InvFile = std::move(DataSet.InvFile);
    TStepLog Log;
    EXPECT_EQ(ThrownMessage([&] { RunSearch(Stopped, "febre", Result, Log); }), "I/O error 103");
    EXPECT_EQ(Log.Steps, (Steps{"started", "count 3"}));
}

// A word and its repeats find the entries the word finds, whatever the words around them: a query
// typed or pasted with a word many times gives the result of the word typed once.
TEST_F(SearchTest, RepeatedWordsGiveTheResultOfTheWordsTypedOnce) {
    // For example, ("febre", 2) gives "febre febre ", with a trailing blank.
    const auto Repeated = [](const std::string& Words, int Times) {
        std::string Typed;
        for (int i = 0; i < Times; ++i)
            Typed += Words + " ";
        return Typed;
    };
    for (const char* Once : {"febre", "febre tifoide", "dor*", "febre nada", "* dor", "r50"}) {
        const Steps Expected = Codes(Once);
        EXPECT_EQ(Codes(Repeated(Once, 2)), Expected) << Once;
        EXPECT_EQ(Codes(Repeated(Once, 1000)), Expected) << Once;
        // The 500 copies of "febre" before Once and of "FEBRE" after it fold into one word, so the
        // result equals that of "febre " followed by Once.
        EXPECT_EQ(Codes(Repeated("febre", 500) + Once + " " + Repeated("FEBRE", 500)),
                  Codes(std::string("febre ") + Once))
            << Once;
    }
}

// Past kMostDistinctWords distinct words the search refuses the query before any step and keeps
// the previous result; up to it, any number of repeats is searched.
TEST_F(SearchTest, QueryOfTooManyDistinctWordsIsRefused) {
    Codes("febre");
    std::string AtTheLimit = "febre";
    // For i from 1 to kMostDistinctWords-1, each pass adds "febreI*" and one more "febre". The
    // query thus has exactly kMostDistinctWords distinct words among many repeats, and it is
    // searched, finding nothing because no word begins "febre1".
    for (size_t i = 1; i < kMostDistinctWords; ++i)
        AtTheLimit += " febre" + std::to_string(i) + "* febre";
    EXPECT_EQ(Codes(AtTheLimit), Steps{});
    EXPECT_EQ(Result.ResultCount, 0);
    Codes("febre");
    TStepLog Log;
    // "dor" is the 65th distinct word, so the query is refused before "started", and Result keeps
    // the 3 entries of the "febre" search just before.
    EXPECT_EQ(ThrownMessage([&] { RunSearch(DataSet, AtTheLimit + " dor", Result, Log); }),
              "A pesquisa tem 65 palavras diferentes: o m\xE1ximo \xE9 64");
    EXPECT_EQ(Log.Steps, Steps{});
    EXPECT_EQ(Result.ResultCount, 3);
    EXPECT_EQ(Result.ResultList.size(), 3u);
}

// A default TDataSet has no files, and searching it counts 0 without throwing.
TEST(SearchWithoutDataSet, FindsNothing) {
    const TDataSet Empty;
    TSearchResult Result;
    TStepLog Log;
    RunSearch(Empty, "febre tif*", Result, Log);
    EXPECT_EQ(Log.Steps, (Steps{"started", "count 0"}));
}

} // namespace
