/*
 * Checks that the four classification CSV tables become indexed records, and that a bad table
 * stops the dictionary build. TTables holds small tables that a test may change before WriteTo
 * puts them in a temporary directory. Each test then calls ImportDatasusTables or BuildFromDatasus
 * and compares the record texts, the record words or the thrown message. A refused build is also
 * checked to have written neither output file. FullClassification runs only where the public
 * tables exist: it opens the prebuilt full dictionary and checks the entry counts and that each
 * entry can be found.
 */
#include "indexer/DatasusImport.h"
#include "dataset/DataSetOpening.h"
#include "dataset/RecordLayout.h"
#include "dataset/Windows1252.h"
#include "indexer/WordExtraction.h"
#include "search/QueryText.h"
#include "search/Search.h"
#include "support/Fixture.h"
#include "support/PublicTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace buscacid;

namespace {

// The exact header lines the import demands. A case that replaces a table's rows keeps its header,
// so a refusal can only come from the rows it adds.
const std::string kChapterHeader = "NUMCAP;CATINIC;CATFIM;DESCRICAO;DESCRABREV;\n";
const std::string kGroupHeader = "CATINIC;CATFIM;DESCRICAO;DESCRABREV;\n";
const std::string kCategoryHeader = "CAT;CLASSIF;DESCRICAO;DESCRABREV;REFER;EXCLUIDOS;\n";
const std::string kSubcategoryHeader =
    "SUBCAT;CLASSIF;RESTRSEXO;CAUSAOBITO;DESCRICAO;DESCRABREV;REFER;EXCLUIDOS;\n";

// Four small tables in ISO-8859-1, each replaceable by a test.
struct TTables {
    // The first row ends in CRLF and the second has no final newline, so both line endings reach
    // the parser. The double blank in the first title is expected as a single blank in the record
    // texts.
    std::string Chapters = kChapterHeader +
                           "1;A00;B99;Cap\xEDtulo I  - Algumas doen\xE7"
                           "as infecciosas;I. Infecciosas;\r\n"
                           "2;C00;D48;Cap\xEDtulo II - Neoplasias [tumores];II. Neoplasias;";
    // A00 and A01 fall in both of the first two ranges, and the expected texts give them the
    // A00-A09 group. A17 falls only in the wide range and gets that group.
    std::string Groups = kGroupHeader + "A00;A09;Doen\xE7"
                                        "as infecciosas intestinais;x;\n"
                                        "A00;B99;Grupo largo;x;\n"
                                        "C00;C97;Neoplasias malignas;x;\n";
    // The rows are out of code order (A01 before A00), so the sorted output shows the import
    // orders by code. The trailing blank in the A00 title is dropped. The "+" classification with
    // references G01*,G07* becomes the etiology note on A17, and the quotes are kept as written.
    std::string Categories = kCategoryHeader +
                             "A01;;Febres tif\xF3ide e paratif\xF3ide;A01 Febres;;;\n"
                             "A00;;C\xF3lera ;A00 Colera;;;\n"
                             "A17;+;Tuberculose do sistema \"nervoso\";A17 Tuberc;G01*,G07*;;\n"
                             "C61;;Neoplasia maligna da pr\xF3stata;C61 Prostata;;;\n";
    // A001 carries the cause-of-death flag N and the excluded codes A000 and A01. These become a
    // note and an exclusion section after a backslash that holds those entries' titles. The C61
    // row's sex restriction M becomes the male-only note on the category entry. The bar inside the
    // A170 title is expected to vanish from its record text.
    std::string Subcategories = kSubcategoryHeader +
                                "A000;;;;C\xF3lera cl\xE1ssica;A00.0 x;;;\n"
                                "A001;;;N;C\xF3lera El Tor;A00.1 x;;A000,A01;\n"
                                "C61;;M;;Neoplasia maligna da pr\xF3stata;C61 x;;;\n"
                                "A170;+;;;Meningite tuber|culosa;A17.0 x;G01*;;\n"
                                "A010;;;;Febre tif\xF3ide;A01.0 x;;;\n";

    // These file names are what the import looks for in the directory. The missing-table test
    // removes one of them after writing.
    void WriteTo(const TempDir& Dir) const {
        WriteFile(Dir.Path("CID-10-CAPITULOS.CSV"), Chapters);
        WriteFile(Dir.Path("CID-10-GRUPOS.CSV"), Groups);
        WriteFile(Dir.Path("CID-10-CATEGORIAS.CSV"), Categories);
        WriteFile(Dir.Path("CID-10-SUBCATEGORIAS.CSV"), Subcategories);
    }
};

// A supplement that adds nothing: its header alone.
const TTableSupplement kNoSupplement{"acrescimos.csv", kSubcategoryHeader};

// Keeps only the texts, so one EXPECT_EQ can compare the whole ordered list with its expectation.
std::vector<std::string> Texts(const std::vector<TIndexedRecord>& Records) {
    std::vector<std::string> Result;
    for (const TIndexedRecord& Record : Records)
        Result.push_back(Record.Text);
    return Result;
}

// Each record is the code and title, then bar-separated pieces: chapter with its range, group,
// parent category for subcategories only, then notes. A category entry holds no "Categoria" piece
// of its own.
TEST(DatasusImport, EntriesInCodeOrderWithTheirPlaceAndFlags) {
    TempDir Dir;
    TTables().WriteTo(Dir);
    const std::vector<TIndexedRecord> Records =
        ImportDatasusTables(Dir.Path(""), kNoSupplement, LiteralVariants());
    const std::string Chapter1 = "|Cap\xEDtulo I - Algumas doen\xE7"
                                 "as infecciosas (A00-B99)";
    const std::string Group = "|Grupo A00-A09: Doen\xE7"
                              "as infecciosas intestinais";
    EXPECT_EQ(
        Texts(Records),
        (std::vector<std::string>{
            "A00 C\xF3lera" + Chapter1 + Group,
            "A00.0 C\xF3lera cl\xE1ssica" + Chapter1 + Group + "|Categoria A00: C\xF3lera",
            "A00.1 C\xF3lera El Tor" + Chapter1 + Group + "|Categoria A00: C\xF3lera" +
                "|N\xE3o deve ser usado como causa b\xE1sica de \xF3"
                "bito" +
                "\\A00.0 C\xF3lera cl\xE1ssica|A01 Febres tif\xF3ide e paratif\xF3ide",
            "A01 Febres tif\xF3ide e paratif\xF3ide" + Chapter1 + Group,
            "A01.0 Febre tif\xF3ide" + Chapter1 + Group +
                "|Categoria A01: Febres tif\xF3ide e paratif\xF3ide",
            "A17 Tuberculose do sistema \"nervoso\"" + Chapter1 + "|Grupo A00-B99: Grupo largo" +
                "|C\xF3"
                "digo de etiologia (\x86); manifesta\xE7\xE3o em G01*, G07*",
            "A17.0 Meningite tuberculosa" + Chapter1 + "|Grupo A00-B99: Grupo largo" +
                "|Categoria A17: Tuberculose do sistema \"nervoso\"" +
                "|C\xF3"
                "digo de etiologia (\x86); manifesta\xE7\xE3o em G01*",
            std::string("C61 Neoplasia maligna da pr\xF3stata|Cap\xEDtulo II - Neoplasias "
                        "[tumores] (C00-D48)") +
                "|Grupo C00-C97: Neoplasias malignas|Somente para o sexo masculino",
        }));
    // The words are sorted because only the set matters. With LiteralVariants the entry gets its
    // code, its category and its title words in capitals without accents. The chapter and group
    // pieces add no words.
    std::vector<std::string> Words = Records[1].Words;
    std::sort(Words.begin(), Words.end());
    EXPECT_EQ(Words, (std::vector<std::string>{"A00", "A00.0", "CLASSICA", "COLERA"}));
}

TEST(DatasusImport, BadTablesAreRefusedNamingTheLine) {
    struct Case {
        const char* Name;
        void (*Damage)(TTables&);
        std::string Message;
    };
    const Case Cases[] = {
        {"wrong header", [](TTables& T) { T.Groups = "CATINIC;CATFIM;DESCR;DESCRABREV;\n"; },
         "CID-10-GRUPOS.CSV:1: the header must be CATINIC;CATFIM;DESCRICAO;DESCRABREV;"},
        {"empty file", [](TTables& T) { T.Chapters = ""; },
         "CID-10-CAPITULOS.CSV:1: the header must be NUMCAP;CATINIC;CATFIM;DESCRICAO;DESCRABREV;"},
        {"too few fields", [](TTables& T) { T.Categories = kCategoryHeader + "A00;;C\xF3lera;\n"; },
         "CID-10-CATEGORIAS.CSV:2: 3 fields where 6 are needed"},
        {"not a category", [](TTables& T) { T.Categories = kCategoryHeader + "A0;;X;X;;;\n"; },
         "CID-10-CATEGORIAS.CSV:2: \"A0\" is not a CID-10 category"},
        {"not a code", [](TTables& T) { T.Subcategories += "a001;;;;X;X;;;\n"; },
         "CID-10-SUBCATEGORIAS.CSV:7: \"a001\" is not a CID-10 code"},
        {"bad group range", [](TTables& T) { T.Groups = kGroupHeader + "\n \t\nA00;A9;X;X;\n"; },
         "CID-10-GRUPOS.CSV:4: \"A9\" is not a CID-10 category"},
        {"bad excluded code", [](TTables& T) { T.Subcategories += "A002;;;;X;X;;A00.1;\n"; },
         "CID-10-SUBCATEGORIAS.CSV:7: excluded code \"A00.1\" is not a CID-10 code"},
        {"code twice", [](TTables& T) { T.Subcategories += "A000;;;;X;X;;;\n"; },
         "CID-10-SUBCATEGORIAS.CSV:7: code A000 appears twice"},
        {"control byte", [](TTables& T) { T.Categories += "A02;;Outras \x85;X;;;\n"; },
         "CID-10-CATEGORIAS.CSV:6: byte 0x85 is a control character, not text"},
        {"tab in a title", [](TTables& T) { T.Categories += "A02;;Outras\tfebres;X;;;\n"; },
         "CID-10-CATEGORIAS.CSV:6: byte 0x09 is a control character, not text"},
        {"brace placeholder", [](TTables& T) { T.Subcategories += "A002;;;;Outra \xA6;X;;;\n"; },
         "CID-10-SUBCATEGORIAS.CSV:7: character U+00A6 is kept for the brace pieces of the "
         "display"},
    };
    for (const Case& C : Cases) {
        TempDir Dir;
        TTables Tables;
        C.Damage(Tables);
        Tables.WriteTo(Dir);
        // Messages start with the table's file name, so Dir.Path turns the expected text into the
        // full path the import reports.
        EXPECT_EQ(ThrownMessage([&] {
                      BuildFromDatasus(Dir.Path(""), kNoSupplement, Dir.Path("cid.dic"),
                                       StandardVariants());
                  }),
                  Dir.Path(C.Message))
            << C.Name;
        // A refusal must come before anything is written: neither the dictionary nor the text file
        // beside it may exist afterwards.
        EXPECT_FALSE(std::filesystem::exists(Dir.Path("cid.dic"))) << C.Name;
        EXPECT_FALSE(std::filesystem::exists(Dir.Path("cid.txt"))) << C.Name;
    }
}

// Tables re-saved in UTF-8 give the same entries as the published ISO-8859-1 ones; a table that
// mixes the two is refused at its line.
TEST(DatasusImport, TablesInUtf8GiveTheSameEntries) {
    // An ISO-8859-1 byte has the same value as its Unicode code point, so encoding each byte in
    // UTF-8 re-saves a whole table.
    const auto Utf8 = [](const std::string& Latin1) {
        std::string Converted;
        for (const char Byte : Latin1)
            AppendUtf8(Converted, static_cast<unsigned char>(Byte));
        return Converted;
    };
    TempDir Published;
    TTables().WriteTo(Published);
    TempDir Resaved;
    TTables Tables;
    for (std::string* Table :
         {&Tables.Chapters, &Tables.Groups, &Tables.Categories, &Tables.Subcategories})
        *Table = Utf8(*Table);
    Tables.WriteTo(Resaved);
    EXPECT_EQ(Texts(ImportDatasusTables(Resaved.Path(""), kNoSupplement, LiteralVariants())),
              Texts(ImportDatasusTables(Published.Path(""), kNoSupplement, LiteralVariants())));

    Tables.Categories += "A02;;Outra \xE1rvore;x;;;\n";
    Tables.WriteTo(Resaved);
    EXPECT_EQ(ThrownMessage(
                  [&] { ImportDatasusTables(Resaved.Path(""), kNoSupplement, LiteralVariants()); }),
              Resaved.Path("CID-10-CATEGORIAS.CSV") +
                  ":6: not UTF-8, while other lines are: a table is all ISO-8859-1 or all UTF-8");
}

TEST(DatasusImport, MissingTableIsNamed) {
    TempDir Dir;
    TTables().WriteTo(Dir);
    // With one table removed, the message is that table's full path followed by the file-not-found
    // text.
    std::filesystem::remove(Dir.Path("CID-10-GRUPOS.CSV"));
    EXPECT_EQ(ThrownMessage(
                  [&] { ImportDatasusTables(Dir.Path(""), kNoSupplement, StandardVariants()); }),
              Dir.Path("CID-10-GRUPOS.CSV") + ": File not found");
}

TEST(DatasusImport, SupplementAddsCodesInCodeOrder) {
    TempDir Dir;
    TTables().WriteTo(Dir);
    // The supplement rows are out of order. They add a new category (A02), one new subcategory of
    // a category the tables already hold (A00.9) and one of the new category (A02.1). The heads
    // show all three merged into code order.
    const TTableSupplement Supplement{"acr.csv", kSubcategoryHeader +
                                                     "A02;;;;Nova;x;;;\n"
                                                     "A009;;;N;C\xF3lera nova;x;;;\n"
                                                     "A021;;;;Nova um;x;;;\n"};
    const std::vector<std::string> Heads = [&] {
        std::vector<std::string> Found;
        for (const TIndexedRecord& Record :
             ImportDatasusTables(Dir.Path(""), Supplement, LiteralVariants()))
            Found.push_back(std::string(SplitRecord(Record.Text).Head));
        return Found;
    }();
    EXPECT_EQ(Heads, (std::vector<std::string>{
                         "A00 C\xF3lera", "A00.0 C\xF3lera cl\xE1ssica", "A00.1 C\xF3lera El Tor",
                         "A00.9 C\xF3lera nova",
                         "A01 Febres tif\xF3ide e "
                         "paratif\xF3ide",
                         "A01.0 Febre tif\xF3ide", "A02 Nova", "A02.1 Nova um",
                         "A17 Tuberculose do sistema \"nervoso\"", "A17.0 Meningite tuberculosa",
                         "C61 Neoplasia maligna da pr\xF3stata"}));

    struct Case {
        std::string Rows;
        std::string Message;
    };
    for (const Case& C : {
             Case{"A000;;;;Outra;x;;;\n", "acr.csv:2: code A000 is already in the tables"},
             Case{"A01;;;;Outra;x;;;\n", "acr.csv:2: code A01 is already in the tables"},
             Case{"A02;;;;X;x;;;\nA02;;;;Y;x;;;\n", "acr.csv:3: code A02 appears twice"},
             Case{"A0;;;;X;x;;;\n", "acr.csv:2: \"A0\" is not a CID-10 code"},
             Case{"A02;;;;X;\n", "acr.csv:2: 5 fields where 8 are needed"},
             Case{"A02;;;;Nova\tfebre;x;;;\n",
                  "acr.csv:2: byte 0x09 is a control character, not text"},
             Case{"A02;;;;Nova \x1B[2J;x;;;\n",
                  "acr.csv:2: byte 0x1B is a control character, not text"},
         })
        EXPECT_EQ(ThrownMessage([&] {
                      BuildFromDatasus(Dir.Path(""), {"acr.csv", kSubcategoryHeader + C.Rows},
                                       Dir.Path("cid.dic"), StandardVariants());
                  }),
                  C.Message);
    // After every refusal above, the dictionary must not have been written.
    EXPECT_FALSE(std::filesystem::exists(Dir.Path("cid.dic")));
}

// The public tables, when this machine has them, built by the builder for this run of the tests:
// every entry is found by its code, in small letters too, by its category, and by all the words of
// its title, accents and case free.
class FullClassification : public ::testing::Test {
  protected:
    // The records are imported again from the same tables so each can be matched to the offset the
    // search reports for it. Each offset is the sum of the earlier texts' lengths plus two bytes
    // after each text. The "*" query in the next test checks these against every posting.
    void SetUp() override {
        REQUIRE_PUBLIC_TABLES();
        ASSERT_EQ(OpenDataSet(DataSet, {FullClassificationDic()}), std::nullopt);
        Records =
            ImportDatasusTables(BUSCACID_DATASUS_DIR, BuiltInSupplement(), StandardVariants());
        int32_t Offset = 0;
        for (const TIndexedRecord& Record : Records) {
            Offsets.push_back(Offset);
            Offset += static_cast<int32_t>(Record.Text.size()) + 2;
        }
    }

    // binary_search needs the posting list in ascending offset order, the order the All == Offsets
    // comparison also expects.
    bool Finds(const std::string& Typed, int32_t Offset) {
        TPostingList Found;
        EvaluateQuery(DataSet, NormaliseQuery(Typed), Found);
        return std::binary_search(Found.begin(), Found.end(), Offset);
    }

    TDataSet DataSet;
    std::vector<TIndexedRecord> Records;
    std::vector<int32_t> Offsets;
};

// The tables' 14,233 entries (2,045 categories), and the supplement's 10 (4 categories).
TEST_F(FullClassification, HasEveryCategoryAndSubcategory) {
    // A record whose first blank is at index 3 has a three-character code such as "A00", so it
    // counts as a category; "A00.0 ..." has its blank at index 5.
    size_t Categories = 0;
    for (const TIndexedRecord& Record : Records)
        Categories += Record.Text.find(' ') == 3;
    EXPECT_EQ(Records.size(), 14233u + 10u);
    EXPECT_EQ(Categories, 2045u + 4u);
    TPostingList All;
    EvaluateQuery(DataSet, "*", All);
    EXPECT_EQ(All, Offsets);
}

// For each entry, its code is tried as written and in small letters. The first three characters
// give its category, and for a subcategory the code without its dot ("a00.0" gives "a000"). Its
// title is tried as the index's folded words, as the words one would type, and those typed words
// in small letters.
TEST_F(FullClassification, EveryEntryIsFoundByItsCodeCategoryAndTitle) {
    for (size_t i = 0; i < Records.size(); ++i) {
        const TRecordParts Parts = SplitRecord(Records[i].Text);
        const size_t Blank = Parts.Head.find(' ');
        const std::string Code(Parts.Head.substr(0, Blank));
        const std::string Title(Parts.Head.substr(Blank + 1));
        const std::string Small = Lower(Code);
        EXPECT_TRUE(Finds(Code, Offsets[i])) << Code;
        EXPECT_TRUE(Finds(Small, Offsets[i])) << Small;
        EXPECT_TRUE(Finds(Small.substr(0, 3), Offsets[i])) << Code << " by its category";
        if (Code.size() > 3) {
            EXPECT_TRUE(Finds(Small.substr(0, 3) + Small.substr(4), Offsets[i]))
                << Code << " without its dot";
        }
        std::vector<std::string> TitleWords;
        AppendTextWords(Title, TitleWords);
        std::string Folded;
        for (const std::string& Word : TitleWords)
            Folded += Word + " ";
        std::string Written;
        for (const std::string& Word : TypedWords(Title))
            Written += Word + " ";
        EXPECT_TRUE(Finds(Folded, Offsets[i])) << Code << " by " << Folded;
        EXPECT_TRUE(Finds(Written, Offsets[i])) << Code << " by " << Written;
        EXPECT_TRUE(Finds(Lower(Written), Offsets[i])) << Code << " by " << Lower(Written);
    }
}

} // namespace
