#include "dataset/DataSetOpening.h"
#include "indexer/Acronyms.h"
#include "indexer/BuildError.h"
#include "indexer/DatasusImport.h"
#include "indexer/IndexVariants.h"
#include "indexer/PluralRule.h"
#include "indexer/RecordSourceBuild.h"
#include "indexer/ReformRule.h"
#include "search/QueryText.h"
#include "search/Search.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using Words = std::vector<std::string>;

TEST(PluralRule, SingularsOfTheRegularEndings) {
    struct Case {
        const char* Plural;
        Words Singulars;
    };
    for (const Case& C : {
             Case{"LESOES", {"LESAO"}},
             Case{"PAES", {"PAO"}},
             Case{"ORGAOS", {"ORGAO"}},
             Case{"JOVENS", {"JOVEM"}},
             Case{"RENAIS", {"RENAL"}},
             Case{"ANORMAIS", {"ANORMAL"}},
             Case{"PAPEIS", {"PAPEL"}},
             Case{"LENCOIS", {"LENCOL"}},
             Case{"FUZIS", {"FUZIL"}},
             Case{"TUMORES", {"TUMOR", "TUMORE"}},
             Case{"VEZES", {"VEZ", "VEZE"}},
             Case{"CRISES", {"CRIS", "CRISE"}},
             Case{"FRATURAS", {"FRATURA"}},
             Case{"DOENCAS", {"DOENCA"}},
             Case{"SUPRA-RENAIS", {"SUPRA-RENAL"}},
             // Left alone: no plural ending, too short, a digit, a consonant before the S.
             Case{"LESAO", {}},
             Case{"RENAL", {}},
             Case{"GRAVIDEZ", {}},
             Case{"DAS", {}},
             Case{"B25S", {}},
             Case{"AIDS", {}},
             Case{"", {}},
         })
        EXPECT_EQ(SingularsOf(C.Plural), C.Singulars) << C.Plural;
}

TEST(ReformRule, PrefixesTheReformJoins) {
    struct Case {
        const char* Word;
        const char* Reformed;
    };
    for (const Case& C : {
             Case{"SUPRA-RENAL", "SUPRARRENAL"},
             Case{"ANTI-REUMATICO", "ANTIRREUMATICO"},
             Case{"AUTO-IMUNE", "AUTOIMUNE"},
             Case{"EXTRA-UTERINA", "EXTRAUTERINA"},
             Case{"CONTRA-SENSO", "CONTRASSENSO"},
             Case{"SEMI-ABERTO", "SEMIABERTO"},
             Case{"PSEUDO-TUMOR", "PSEUDOTUMOR"},
             Case{"INTRA-UTERINO", "INTRAUTERINO"},
             // The hyphen stays: same vowel, H, no joined prefix, no second part.
             Case{"ANTI-INFLAMATORIO", ""},
             Case{"INTRA-ARTICULAR", ""},
             Case{"ANTI-HIGIENICO", ""},
             Case{"NAO-INSULINO-DEPENDENTE", ""},
             Case{"SUPRA", ""},
             Case{"SUPRA-", ""},
         })
        EXPECT_EQ(ReformedSpelling(C.Word), C.Reformed) << C.Word;
}

TEST(Acronyms, ListLinesWithTheirExclusions) {
    const std::vector<TAcronym> List = ParseAcronyms(
        "s", "# coment\xC3\xA1rio\n\nAVC infarto cerebral -resultam\r\nDPOC doen\xC3\xA7"
             "a pulmonar\n");
    ASSERT_EQ(List.size(), 2u);
    EXPECT_EQ(List[0].Acronym, "AVC");
    EXPECT_EQ(List[0].Words, (Words{"INFARTO", "CEREBRAL"}));
    EXPECT_EQ(List[0].Excluded, Words{"RESULTAM"});
    EXPECT_EQ(List[1].Words, (Words{"DOENCA", "PULMONAR"}));
    EXPECT_EQ(ThrownMessage([] { ParseAcronyms("s", "\nAVC\n"); }),
              "s:2: an acronym needs the words it stands for");
    EXPECT_FALSE(BuiltInAcronyms().empty());
}

TEST(IndexVariants, FormsAndAcronymsOfAnEntry) {
    const TIndexVariants Variants{true, ParseAcronyms("s", "AVC infarto cerebral -resultam\n"
                                                           "DPOC doen\xC3\xA7"
                                                           "a pulmonar obstrutiva\n")};
    struct Case {
        Words Title;
        Words Added;
    };
    const Case Cases[] = {
        {{"INFARTO", "CEREBRAL"}, {"AVC"}},
        {{"NAO", "RESULTAM", "EM", "INFARTO", "CEREBRAL"}, {}},
        {{"DOENCAS", "PULMONARES", "OBSTRUTIVAS"},
         {"DOENCA", "PULMONAR", "PULMONARE", "OBSTRUTIVA", "DPOC"}},
    };
    for (size_t i = 0; i < std::size(Cases); ++i) {
        Words Entry = Cases[i].Title;
        AppendVariants(Variants, Cases[i].Title, Entry);
        EXPECT_EQ(Words(Entry.begin() + std::ptrdiff_t(Cases[i].Title.size()), Entry.end()),
                  Cases[i].Added)
            << i;
    }
    Words Joined = {"SUPRA-RENAIS"};
    AppendVariants(TIndexVariants{true, {}}, Joined, Joined);
    EXPECT_EQ(Joined, (Words{"SUPRA-RENAIS", "SUPRARRENAIS", "SUPRA-RENAL", "SUPRARRENAL"}));
    Words Literal = {"DOENCAS", "PULMONARES", "OBSTRUTIVAS"};
    AppendVariants(TIndexVariants{false, Variants.Acronyms}, Literal, Literal);
    EXPECT_EQ(Literal.size(), 3u);
}

// A small source built with and without variants: each typed form finds exactly its entries.
TEST(IndexVariants, TypedFormsFindTheirEntries) {
    TempDir Dir;
    WriteFile(Dir.Path("s.fonte"), "E27 Outros transtornos da gl\xC3\xA2ndula supra-renal\n"
                                   "I63 Infarto cerebral\n"
                                   "I65 Oclus\xC3\xB5"
                                   "es que n\xC3\xA3o resultam em infarto cerebral\n"
                                   "J44 Outras doen\xC3\xA7"
                                   "as pulmonares obstrutivas cr\xC3\xB4nicas\n"
                                   "S02 Fraturas do cr\xC3\xA2nio\n"
                                   "S03 Fratura do nariz\n");
    struct Case {
        const char* Typed;
        Words Codes;
    };
    const Case Cases[] = {
        {"suprarrenal", {"E27"}},
        {"fratura", {"S02", "S03"}},
        {"avc", {"I63"}},
        {"dpoc", {"J44"}},
        {"doen\xE7"
         "a cr\xF4nica",
         {"J44"}},
        {"transtorno", {"E27"}},
    };
    for (const bool WithVariants : {true, false}) {
        const std::string Dic = Dir.Path(WithVariants ? "com.dic" : "sem.dic");
        BuildFromRecordSource(Dir.Path("s.fonte"), Dic,
                              WithVariants ? StandardVariants() : TIndexVariants{false, {}});
        TDataSet DataSet;
        ASSERT_EQ(OpenDataSet(DataSet, {Dic}), std::nullopt);
        for (const Case& C : Cases) {
            TPostingList Found;
            EvaluateQuery(DataSet, NormaliseQuery(C.Typed), Found);
            Words Codes;
            for (const int32_t Offset : Found) {
                const std::string Record =
                    ReadFile(Dir.Path(WithVariants ? "com.txt" : "sem.txt")).substr(size_t(Offset));
                Codes.push_back(Record.substr(0, Record.find(' ')));
            }
            const Words Expected =
                WithVariants ? C.Codes
                             : (std::string(C.Typed) == "fratura" ? Words{"S03"} : Words{});
            EXPECT_EQ(Codes, Expected) << C.Typed << (WithVariants ? " with variants" : " literal");
        }
    }
}

// On the full classification, when the public tables are here: what a clinician means.
TEST(IndexVariants, FullClassificationFindsWhatAClinicianMeans) {
    if (!std::filesystem::exists(std::string(BUSCACID_DATASUS_DIR) + "/CID-10-SUBCATEGORIAS.CSV"))
        GTEST_SKIP() << "the public CID-10 tables are not at " << BUSCACID_DATASUS_DIR;
    TempDir Dir;
    BuildFromDatasus(BUSCACID_DATASUS_DIR, Dir.Path("cid.dic"), StandardVariants());
    TDataSet DataSet;
    ASSERT_EQ(OpenDataSet(DataSet, {Dir.Path("cid.dic")}), std::nullopt);
    const std::string Text = ReadFile(Dir.Path("cid.txt"));
    const auto CodesOf = [&](const char* Typed) {
        TPostingList Found;
        EvaluateQuery(DataSet, NormaliseQuery(Typed), Found);
        Words Codes;
        for (const int32_t Offset : Found)
            Codes.push_back(
                Text.substr(size_t(Offset), Text.find(' ', size_t(Offset)) - size_t(Offset)));
        return Codes;
    };
    const auto Holds = [](const Words& Codes, const Words& Wanted) {
        return std::all_of(Wanted.begin(), Wanted.end(), [&](const std::string& Code) {
            return std::find(Codes.begin(), Codes.end(), Code) != Codes.end();
        });
    };
    EXPECT_EQ(CodesOf("dpoc"), (Words{"J44", "J44.0", "J44.1", "J44.8", "J44.9"}));
    const Words Stroke = CodesOf("avc");
    EXPECT_TRUE(Holds(Stroke, {"G45", "I60", "I61", "I63", "I63.9", "I64", "I69.4"}));
    for (const char* NotAStroke : {"I65", "I66", "S06.6", "P52.4"})
        EXPECT_FALSE(Holds(Stroke, {NotAStroke})) << NotAStroke;
    EXPECT_TRUE(Holds(CodesOf("suprarrenal"), {"A18.7", "C74", "E27", "E27.9", "Q89.1"}));
    EXPECT_TRUE(Holds(CodesOf("lesao"), {"A66.0", "A67.0"}));
}

} // namespace
