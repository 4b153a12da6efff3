#include "search/Offers.h"
#include "dataset/DataSetOpening.h"
#include "indexer/RecordSourceBuild.h"
#include "search/EditDistance.h"
#include "search/QueryText.h"
#include "search/Search.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

using namespace buscacid;

namespace {

TEST(EditDistance, EditsUpToTheLimit) {
    struct Case {
        const char* A;
        const char* B;
        size_t Limit;
        size_t Distance;
    };
    for (const Case& C : {
             Case{"PNEUMONIA", "PNEUMONIA", 2, 0},
             Case{"PNEUMUNIA", "PNEUMONIA", 2, 1},
             Case{"DIBAETES", "DIABETES", 2, 1},
             Case{"APENDICTE", "APENDICITE", 2, 1},
             Case{"HIPERTENCAO", "HIPERTENSAO", 2, 1},
             Case{"FEBR", "FEBRE", 1, 1},
             Case{"FEBR", "FEBRES", 1, 2},
             Case{"GRIPE", "TRIPA", 1, 2},
             Case{"", "AB", 2, 2},
             Case{"ABCDEF", "A", 2, 3},
             Case{"CEFALEIA", "CEFALIAE", 2, 2},
         })
        EXPECT_EQ(BoundedEditDistance(C.A, C.B, C.Limit), C.Distance) << C.A << " " << C.B;
}

// A small data set built as the indexer builds one, without variants, so that its dictionary holds
// exactly the words written here.
class OffersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteFile(Dir.Path("s.fonte"), "A00 C\xC3\xB3lera\n"
                                       "A01 Febres tif\xC3\xB3ide e paratif\xC3\xB3ide\n"
                                       "A01.0 Febre tif\xC3\xB3ide\n"
                                       "A01.1 Febre paratif\xC3\xB3ide A\n"
                                       "B01 Varicela [catapora]\n"
                                       "F32.2 Epis\xC3\xB3"
                                       "dio depressivo grave\n"
                                       "J18 Pneumonia por microorganismo n\xC3\xA3o especificada\n"
                                       "J18.9 Pneumonia n\xC3\xA3o especificada\n"
                                       "R50.9 Febre n\xC3\xA3o especificada\n"
                                       "U04.9 S\xC3\xADndrome severe\n");
        BuildFromRecordSource(Dir.Path("s.fonte"), Dir.Path("cid.dic"), LiteralVariants());
        ASSERT_EQ(OpenDataSet(DataSet, {Dir.Path("cid.dic")}), std::nullopt);
    }

    std::vector<std::string> Offers(const char* Typed) {
        std::vector<std::string> Lines;
        for (const TOffer& Offer : FindOffers(DataSet, Typed))
            Lines.push_back(Offer.Query + " (" + std::to_string(Offer.Count) + ")");
        return Lines;
    }

    TempDir Dir;
    TDataSet DataSet;
};

TEST_F(OffersTest, EachKindBestFirst) {
    struct Case {
        const char* Typed;
        std::vector<std::string> Offers;
    };
    for (const Case& C : {
             // A misspelt word: its nearest words, one edit up to five bytes, two above; then
             // the word with "*". A word of four letters or more that begins dictionary words is
             // offered as that beginning first.
             Case{"pneumunia", {"pneumonia (2)"}},
             Case{"febr", {"febr* (4)", "febre (3)"}},
             // The subsets take a misspelt word by its nearest word; "TIFOID*" finds what
             // "Febre tifoide" finds, and the correction is left out.
             Case{"Febre TIFOID", {"Febre TIFOID* (1)", "Febre (3)", "tifoide (2)"}},
             // Codes as written: a comma, a blank, a dash or nothing for the dot, a blank after
             // the letter, O for zero and zero for O, a filler X, characters of other editions;
             // codes the classification lacks give their category.
             Case{"a01,0", {"A01.0 (1)"}},
             Case{"a01 0", {"A01.0 (1)", "a01 (3)"}},
             Case{"A01-1", {"A01.1 (1)"}},
             Case{"A 01.1", {"A01.1 (1)"}},
             Case{"AO1.O", {"A01.0 (1)"}},
             Case{"A0O", {"A00 (1)"}},
             Case{"A00X", {"A00 (1)"}},
             Case{"A01.9", {"A01 (3)"}},
             Case{"a019", {"A01 (3)"}},
             Case{"A01.05", {"A01.0 (1)"}},
             Case{"a01.1xa", {"A01.1 (1)"}},
             Case{"A01.-", {}},
             // Words never together: the subsets that find entries and that no larger one holds,
             // without connecting words, the ones that keep most of the query's weight first: a
             // rarer word weighs more, the first word more than the next ones, a qualifying word
             // and a guessed correction less.
             Case{"Febre de C\xF3lera", {"C\xF3lera (1)", "Febre (3)"}},
             Case{"pneumonia grave", {"pneumonia (2)", "grave (1)"}},
             Case{"pneumonia gravi", {"pneumonia (2)", "grave (1)"}},
             // A qualifying word the dictionary lacks is left out, not taken for another word; a
             // word taken for another is left out before the words typed right.
             Case{"pneumonia severa", {"pneumonia (2)"}},
             Case{"pneumonia sindrone", {"pneumonia (2)", "sindrome (1)"}},
             Case{"paratifoide tifoide pneumonia", {"paratifoide tifoide (1)", "pneumonia (2)"}},
             Case{"pneumonia tifoide", {"pneumonia (2)", "tifoide (2)"}},
             Case{"febre tif\xF3ide pneumonia", {"febre tif\xF3ide (1)", "pneumonia (2)"}},
             Case{"varicela catapora colera", {"varicela catapora (1)", "colera (1)"}},
             Case{"tifoide pneumonia colera febre",
                  {"tifoide febre (1)", "colera (1)", "pneumonia (2)"}},
             Case{"tifoide pneumonia colera", {"tifoide (2)", "colera (1)", "pneumonia (2)"}},
             // A word that begins others.
             Case{"de", {"de* (1)"}},
             // Nothing to offer.
             Case{"xyzzy", {}},
             Case{"  ", {}},
         })
        EXPECT_EQ(Offers(C.Typed), C.Offers) << C.Typed;
    EXPECT_EQ(OfferLine({"hipertens\xE3o", 3}), "Voc\xEA quis dizer: hipertens\xE3o (3)");
}

// A query built to be slow, a prefix of many entries typed a thousand times beside a misspelt word,
// gets offers within the bound of work: the same on every call, each finding what it says.
TEST_F(OffersTest, QueryBuiltToBeSlowGetsTheSameOffersThatFind) {
    std::string Typed;
    for (int i = 0; i < 1000; ++i)
        Typed += "a* ";
    Typed += "febre tifoid";
    const std::vector<std::string> First = Offers(Typed.c_str());
    EXPECT_FALSE(First.empty());
    EXPECT_EQ(Offers(Typed.c_str()), First);
    for (const TOffer& Offer : FindOffers(DataSet, Typed)) {
        TPostingList Found;
        EvaluateQuery(DataSet, NormaliseQuery(Offer.Query), Found);
        EXPECT_EQ(Found.size(), static_cast<size_t>(Offer.Count));
        EXPECT_GT(Offer.Count, 0);
    }
}

// The offers only help: a data set too damaged to read offers nothing, and raises nothing.
TEST_F(OffersTest, DamagedDataSetOffersNothing) {
    WriteFile(Dir.Path("cid.inv"), Int32Bytes(5));
    EXPECT_EQ(Offers("pneumunia"), std::vector<std::string>{});
    EXPECT_EQ(Offers("febre colera"), std::vector<std::string>{});
}

} // namespace
