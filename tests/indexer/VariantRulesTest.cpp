/*
 * Checks the lists that widen the index and the indexer that applies them. ParseAcronyms and
 * ParseTerms read acronym and term lines, ParseWordForms reads word-form groups, and IndexedForms
 * gives the forms a word is indexed by. TVariantIndexer::AppendVariants appends those forms,
 * partners and term words after an entry's words. Terms read from one's own file are Checked: a
 * checked term must mark an entry and may mark at most kMostEntriesOfATerm of them without
 * "+amplo". Small sources and, where present, the full classification are then built, and queries
 * are checked to find the expected codes.
 */
#include "dataset/DataSetOpening.h"
#include "indexer/BuildError.h"
#include "indexer/DatasusImport.h"
#include "indexer/IndexVariants.h"
#include "indexer/RecordSourceBuild.h"
#include "indexer/Terms.h"
#include "indexer/WordForms.h"
#include "search/QueryText.h"
#include "search/Search.h"
#include "support/Fixture.h"
#include "support/PublicTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

using namespace buscacid;

namespace {

// The line the builder prints for the error Action raises: UTF-8, where what() is Windows-1252.
std::string BuilderLine(const std::function<void()>& Action) {
    // Any std::exception is caught, so every kind of refusal reaches the comparison as the printed
    // line; a normal return gives the marker text.
    try {
        Action();
    } catch (const std::exception& Error) {
        return BuildErrorLine(Error);
    }
    return "(nothing thrown)";
}

using Words = std::vector<std::string>;

// An acronym line is the acronym, then the words it stands for, then "-word" exclusions and an
// optional "+amplo". A term line puts its words before "=" and the title words it marks after.
TEST(TermLists, LinesWithTheirTitleWordsExclusionsAndMark) {
    const std::vector<TTerm> Acronyms = ParseAcronyms(
        "s", "# coment\xC3\xA1rio\n\nAVC infarto cerebral -resultam\r\nDM diabetes +amplo\n");
    ASSERT_EQ(Acronyms.size(), 2u);
    EXPECT_EQ(Acronyms[0].Where.File, "s");
    EXPECT_EQ(Acronyms[0].Where.Line, 3);
    EXPECT_EQ(Acronyms[0].Words, Words{"AVC"});
    EXPECT_EQ(Acronyms[0].Targets, (Words{"INFARTO", "CEREBRAL"}));
    EXPECT_EQ(Acronyms[0].Excluded, Words{"RESULTAM"});
    EXPECT_FALSE(Acronyms[0].Broad);
    EXPECT_TRUE(Acronyms[1].Broad);
    // Lists parsed from text, rather than read with ReadTerms, are not Checked; the flooding tests
    // below show ReadTerms terms being refused where parsed ones are not.
    EXPECT_FALSE(Acronyms[1].Checked);

    const std::vector<TTerm> Terms =
        ParseTerms("t", "pedra na ves\xC3\xAD"
                        "cula = colelit\xC3\xAD"
                        "ase\nc\xC3\xA2ncer de mama=neoplasia maligna mama -secund\xC3\xA1ria\n"
                        "barriga d'\xC3\xA1gua = ascite\n");
    ASSERT_EQ(Terms.size(), 3u);
    EXPECT_EQ(Terms[0].Words, (Words{"PEDRA", "NA", "VESICULA"}));
    EXPECT_EQ(Terms[0].Targets, Words{"COLELITIASE"});
    EXPECT_EQ(Terms[1].Words, (Words{"CANCER", "DE", "MAMA"}));
    EXPECT_EQ(Terms[1].Targets, (Words{"NEOPLASIA", "MALIGNA", "MAMA"}));
    EXPECT_EQ(Terms[1].Excluded, Words{"SECUNDARIA"});
    // The apostrophe splits "d'água" into D and AGUA, and the joined D'AGUA is kept as well.
    EXPECT_EQ(Terms[2].Words, (Words{"BARRIGA", "D", "AGUA", "D'AGUA"}));

    struct Case {
        bool Term;
        const char* Text;
        const char* Message;
    };
    // The escape-sequence mark is shown in caret notation (^[ and ^G), so the printed line holds
    // no control bytes. The long mark is shown as its first 40 characters, counting the plus, then
    // an ellipsis. UTF-8 marks are shown as written.
    for (const Case& C : {
             Case{false, "\nAVC\n", "s:2: an acronym needs the words it stands for"},
             Case{false, "AVC -x\n", "s:1: an acronym needs the words it stands for"},
             Case{false, "AVC x +muitas\n", "s:1: unknown mark +muitas (the one mark is +amplo)"},
             Case{false, "AVC x +\x1B]0;PWNED\x07\n",
                  "s:1: unknown mark +^[]0;PWNED^G (the one mark is +amplo)"},
             Case{false,
                  "AVC x +a\xC3\xA7\xC3\xBA"
                  "car\n",
                  "s:1: unknown mark +a\xC3\xA7\xC3\xBA"
                  "car (the one mark is +amplo)"},
             Case{false, "AVC x +0123456789012345678901234567890123456789\n",
                  "s:1: unknown mark +012345678901234567890123456789012345678\xE2\x80\xA6 (the one "
                  "mark is +amplo)"},
             Case{false, "AVC \xFF\n", "s:1: not UTF-8"},
             Case{true, "cobreiro herpes\n", "s:1: a term line is TERM = TITLE WORDS"},
             Case{true, " = herpes\n", "s:1: a term needs its words before \"=\""},
             Case{true, "cobreiro = -herpes\n",
                  "s:1: a term needs the title words that mark its entries after \"=\""},
         })
        EXPECT_EQ(BuilderLine([&] {
                      if (C.Term)
                          ParseTerms("s", C.Text);
                      else
                          ParseAcronyms("s", C.Text);
                  }),
                  C.Message)
            << C.Text;
    EXPECT_FALSE(BuiltInAcronyms().empty());
    EXPECT_FALSE(BuiltInTerms().empty());
}

// Each line is a group of partner words. IndexedForms returns the word itself first, then its
// singular or plural and its gendered forms, then partners of any of these. For example, "RENAIS"
// gives RENAL, and RENAL's partner RIM. A hyphenated word also gets its joined spelling with a
// doubled R, and a dotted code its dotless form.
TEST(WordForms, GroupsAndTheFormsAWordIsIndexedBy) {
    const std::vector<TWordGroup> Groups =
        ParseWordForms("f", "# x\nrim renal\ncora\xC3\xA7\xC3\xA3o card\xC3\xAD"
                            "aco\nfebre febril\nurina urin\xC3\xA1rio\n");
    ASSERT_EQ(Groups.size(), 4u);
    EXPECT_EQ(Groups[1].Words, (Words{"CORACAO", "CARDIACO"}));
    const auto Partners = PartnersOfWords(Groups);
    struct Case {
        const char* Word;
        Words Forms;
    };
    for (const Case& C : {
             Case{"RENAIS", {"RENAIS", "RENAL", "RIM"}},
             Case{"RIM", {"RIM", "RENAL"}},
             Case{"CARDIACAS", {"CARDIACAS", "CARDIACA", "CARDIACO", "CORACAO"}},
             Case{"CORACAO", {"CORACAO", "CARDIACO", "CARDIACA"}},
             Case{"URINARIA", {"URINARIA", "URINARIO", "URINA", "URINO"}},
             Case{"SUPRA-RENAIS", {"SUPRA-RENAIS", "SUPRARRENAIS", "SUPRA-RENAL", "SUPRARRENAL"}},
             Case{"E10.1", {"E10.1", "E101"}},
             Case{"DOR", {"DOR"}},
         })
        EXPECT_EQ(IndexedForms(C.Word, Partners), C.Forms) << C.Word;

    for (const char* Bad : {"rim\n", "rim renal-x\n", "rim ren.al\n"})
        EXPECT_NE(ThrownMessage([&] { ParseWordForms("f", Bad); }).find("f:1: "), std::string::npos)
            << Bad;
    EXPECT_FALSE(BuiltInWordForms().empty());
}

// Each case lists what AppendVariants adds after the title words. "AVC" is withheld where the
// title holds its excluded word RESULTAM, while the term "derrame" still marks it. A term's own
// words get forms and plurals but no partners.
TEST(IndexVariants, EveryWordGetsItsFormsThenTermsMarkTheirEntries) {
    TIndexVariants Variants{
        true,
        ParseAcronyms("s", "AVC infarto cerebral -resultam\n"
                           "DPOC doen\xC3\xA7"
                           "a pulmonar obstrutiva\n"),
        ParseWordForms("f", "pulm\xC3\xA3o pulmonar\ndepress\xC3\xA3o depressivo\nrim renal\n"),
        {}};
    const std::vector<TTerm> Terms = ParseTerms("t", "derrame = infarto cerebral\n"
                                                     "psicose man\xC3\xAD"
                                                     "aco-depressiva = transtorno bipolar\n");
    Variants.Terms.insert(Variants.Terms.end(), Terms.begin(), Terms.end());
    struct Case {
        Words Title;
        Words Added;
    };
    const Case Cases[] = {
        {{"INFARTO", "CEREBRAL"}, {"AVC", "DERRAME", "DERRAMES"}},
        {{"NAO", "RESULTAM", "EM", "INFARTO", "CEREBRAL"}, {"DERRAME", "DERRAMES"}},
        {{"DOENCAS", "PULMONARES", "OBSTRUTIVAS"},
         {"DOENCA", "PULMONAR", "PULMONARE", "PULMAO", "OBSTRUTIVA", "OBSTRUTIVO", "DPOC"}},
        {{"EPISODIO", "DEPRESSIVO"}, {"DEPRESSIVA", "DEPRESSAO"}},
        // A word that stands only as a part of a hyphenated one takes no partners.
        {{"GLANDULA", "SUPRA", "RENAL", "SUPRA-RENAL"}, {"SUPRARRENAL"}},
        {{"RENAL", "SUPRA", "RENAL", "SUPRA-RENAL"}, {"RIM", "SUPRARRENAL"}},
        // A term's words take their forms and plurals, but no partners: this is no "depressão".
        {{"TRANSTORNO", "BIPOLAR"},
         {"PSICOSE", "PSICOSES", "MANIACO", "MANIACA", "MANIACOS", "DEPRESSIVA", "DEPRESSIVO",
          "DEPRESSIVAS", "MANIACO-DEPRESSIVA", "MANIACO-DEPRESSIVAS"}},
    };
    TVariantIndexer Indexer(Variants);
    for (const Case& C : Cases) {
        Words Entry = C.Title;
        TWordMatches Matches;
        Indexer.AppendVariants(C.Title, Entry, Matches);
        // Only the words beyond the title's length were added by the indexer, so the comparison
        // looks at that tail alone.
        EXPECT_EQ(Words(Entry.begin() + std::ptrdiff_t(C.Title.size()), Entry.end()), C.Added)
            << C.Title.front();
    }
    // With Forms false, the same lists add nothing: the entry keeps just its title words, acronym
    // included.
    Variants.Forms = false;
    TVariantIndexer Literal(Variants);
    Words Entry = {"INFARTO", "CEREBRAL"};
    TWordMatches Matches;
    Literal.AppendVariants(Entry, Entry, Matches);
    EXPECT_EQ(Entry, (Words{"INFARTO", "CEREBRAL"}));
}

// The part of the refusal that follows "file:line".
const std::string kFloodingTerm =
    ": it marks more than 200 entries; write +amplo on its line if it should";

// A term of one's own list must mark an entry, and may mark many only when its line says so.
TEST(IndexVariants, CheckedTermsThatMarkNothingOrFloodTheListAreRefused) {
    // There are 201 entries with "Dor"; only the first has "aguda". "sofrimento = dor" therefore
    // marks all 201, one past the limit. "dor forte = dor crônica" marks none.
    TempDir Dir;
    std::string Source;
    for (int i = 0; i < 201; ++i)
        Source += "A" + std::to_string(100 + i) + " Dor " + (i == 0 ? "aguda" : "comum") + "\n";
    WriteFile(Dir.Path("s.fonte"), Source);
    // The term of line 1 marks nothing, which only the end of the build can tell: the flooding
    // one of line 2 is refused while the entries are marked, before it.
    WriteFile(Dir.Path("t.txt"), "dor forte = dor cr\xC3\xB4nica\nsofrimento = dor\n");
    const auto Build = [&](const std::vector<TTerm>& Terms) {
        return ThrownMessage([&] {
            BuildFromRecordSource(Dir.Path("s.fonte"), Dir.Path("cid.dic"),
                                  TIndexVariants{true, Terms, {}, {}});
        });
    };
    const std::vector<TTerm> Flooding = ReadTerms(Dir.Path("t.txt"));
    EXPECT_EQ(Build(Flooding), Dir.Path("t.txt") + ":2" + kFloodingTerm);
    EXPECT_FALSE(std::filesystem::exists(Dir.Path("cid.dic")));
    // With "+amplo" the broad term passes, and "dor aguda" now marks the first entry, so the build
    // succeeds.
    WriteFile(Dir.Path("t.txt"), "dor forte = dor aguda\nsofrimento = dor +amplo\n");
    EXPECT_EQ(Build(ReadTerms(Dir.Path("t.txt"))), "(nothing thrown)");
    WriteFile(Dir.Path("t.txt"), "dor forte = dor cr\xC3\xB4nica\n");
    EXPECT_EQ(Build(ReadTerms(Dir.Path("t.txt"))),
              Dir.Path("t.txt") + ":1: its title words mark no entry");
    // The project's lists are checked against the public tables instead.
    EXPECT_EQ(Build(ParseTerms("t", "dor forte = dor cr\xC3\xB4nica\n")), "(nothing thrown)");
}

// A flooding term is refused at the entry that takes it past the most, not after the others: its
// words would otherwise be appended to every entry it marks.
TEST(IndexVariants, FloodingTermIsRefusedAtTheMarkPastTheMost) {
    // Each TTerm targets the word DOR. The indexer is kept across calls to Mark, so every call is
    // one more entry marked by the same term.
    struct Case {
        const char* Name;
        bool Checked;
        bool Broad;
        std::string Message;
    };
    const Case Cases[] = {
        {"own list", true, false, "t.txt:3" + kFloodingTerm},
        {"own list, +amplo", true, true, "(nothing thrown)"},
        {"project's list", false, false, "(nothing thrown)"},
    };
    for (const Case& C : Cases) {
        const TIndexVariants Variants{
            true,
            {TTerm{{"t.txt", 3}, {"SOFRIMENTO"}, 1, {"DOR"}, {}, C.Broad, C.Checked}},
            {},
            {}};
        TVariantIndexer Indexer(Variants);
        const auto Mark = [&] {
            Words Entry = {"DOR"};
            TWordMatches Matches;
            Indexer.AppendVariants(Entry, Entry, Matches);
        };
        // The first kMostEntriesOfATerm marks pass in every case; only the next one tells a
        // checked, non-broad term apart from the rest.
        for (size_t Entry = 0; Entry < kMostEntriesOfATerm; ++Entry)
            ASSERT_EQ(ThrownMessage(Mark), "(nothing thrown)") << C.Name << " " << Entry;
        EXPECT_EQ(ThrownMessage(Mark), C.Message) << C.Name;
    }
}

// A small source built with and without variants: each typed form finds exactly its entries.
TEST(IndexVariants, TypedFormsFindTheirEntries) {
    // Literal building finds only exact words: "fratura" misses S02, whose title says "Fraturas".
    // Acronyms, terms, partners and dotless codes find entries only with variants.
    TempDir Dir;
    WriteFile(Dir.Path("s.fonte"), "E27 Outros transtornos da gl\xC3\xA2ndula supra-renal\n"
                                   "I63 Infarto cerebral\n"
                                   "I65 Oclus\xC3\xB5"
                                   "es que n\xC3\xA3o resultam em infarto cerebral\n"
                                   "J44 Outras doen\xC3\xA7"
                                   "as pulmonares obstrutivas cr\xC3\xB4nicas\n"
                                   "S02 Fraturas do cr\xC3\xA2nio\n"
                                   "S02.1 Fratura da base do cr\xC3\xA2nio\n"
                                   "S03 Fratura do nariz\n");
    struct Case {
        const char* Typed;
        Words Codes;
        Words Literal;
    };
    const Case Cases[] = {
        {"suprarrenal", {"E27"}, {}},
        {"fratura", {"S02", "S02.1", "S03"}, {"S02.1", "S03"}},
        {"avc", {"I63"}, {}},
        {"dpoc", {"J44"}, {}},
        {"doen\xE7"
         "a cr\xF4nica",
         {"J44"},
         {}},
        {"transtorno", {"E27"}, {}},
        {"pulm\xE3o", {"J44"}, {}},
        {"s021", {"S02.1"}, {}},
    };
    for (const bool WithVariants : {true, false}) {
        const std::string Dic = Dir.Path(WithVariants ? "com.dic" : "sem.dic");
        BuildFromRecordSource(Dir.Path("s.fonte"), Dic,
                              WithVariants ? StandardVariants() : LiteralVariants());
        TDataSet DataSet;
        ASSERT_EQ(OpenDataSet(DataSet, {Dic}), std::nullopt);
        for (const Case& C : Cases) {
            TPostingList Found;
            EvaluateQuery(DataSet, NormaliseQuery(C.Typed), Found);
            Words Codes;
            // Each posting is the record's offset in the text file written beside the dictionary
            // (com.txt for com.dic); the code runs up to the first blank.
            for (const int32_t Offset : Found) {
                const std::string Record =
                    ReadFile(Dir.Path(WithVariants ? "com.txt" : "sem.txt")).substr(size_t(Offset));
                Codes.push_back(Record.substr(0, Record.find(' ')));
            }
            EXPECT_EQ(Codes, WithVariants ? C.Codes : C.Literal)
                << C.Typed << (WithVariants ? " with variants" : " literal");
        }
    }
}

// On the full classification, when the public tables are here: what a clinician means.
TEST(IndexVariants, FullClassificationFindsWhatAClinicianMeans) {
    REQUIRE_PUBLIC_TABLES();
    TempDir Dir;
    BuildFromDatasus(BUSCACID_DATASUS_DIR, BuiltInSupplement(), Dir.Path("cid.dic"),
                     StandardVariants());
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
    EXPECT_TRUE(
        Holds(CodesOf("dpoc"), {"J43", "J43.9", "J44", "J44.0", "J44.1", "J44.8", "J44.9"}));
    const Words Stroke = CodesOf("avc");
    EXPECT_TRUE(Holds(Stroke, {"I60", "I61", "I63", "I63.9", "I64", "I69.4"}));
    // These entries speak of cerebral arteries or bleeding but are not what "avc" means, and the
    // acronym must not reach them.
    for (const char* NotAStroke : {"G45", "I65", "I66", "S06.6", "P52.4"})
        EXPECT_FALSE(Holds(Stroke, {NotAStroke})) << NotAStroke;
    EXPECT_TRUE(Holds(CodesOf("suprarrenal"), {"A18.7", "C74", "E27", "E27.9", "Q89.1"}));
    EXPECT_TRUE(Holds(CodesOf("lesao"), {"A66.0", "A67.0"}));
    // Popular names, clinicians' words, word forms and the other gender, plurals of a term, codes
    // without their dot, and the codes the supplement adds.
    EXPECT_TRUE(Holds(CodesOf("cobreiro"), {"B02", "B02.9"}));
    EXPECT_TRUE(Holds(CodesOf("pedra na ves\xED"
                              "cula"),
                      {"K80", "K80.2"}));
    EXPECT_TRUE(Holds(CodesOf("mioma"), {"D25", "D25.9"}));
    EXPECT_TRUE(Holds(CodesOf("infec\xE7\xE3o urin\xE1ria"), {"N39.0"}));
    EXPECT_TRUE(Holds(CodesOf("pedras nos rins"), {"N20", "N20.0"}));
    EXPECT_TRUE(Holds(CodesOf("insufici\xEAncia rim"), {"N17", "N18", "N19"}));
    EXPECT_EQ(CodesOf("e101"), Words{"E10.1"});
    EXPECT_TRUE(Holds(CodesOf("covid"), {"U07.1", "U07.2", "U08", "U08.9", "U09", "U09.9", "U10",
                                         "U10.9", "U11", "U11.9"}));
}

// Every line of the project's lists is checked against the public tables: a term or acronym marks
// at least one entry, and no more than 200 unless its line says "+amplo"; a word forms group has a
// word that some title holds.
TEST(IndexVariants, ProjectListsHoldAgainstThePublicTables) {
    REQUIRE_PUBLIC_TABLES();
    // All terms are marked Checked, so the second import applies the at-least-one and at-most-200
    // rules to the project's lists. The first, literal, import provides the records for the
    // word-form and frequent-code checks.
    TIndexVariants Variants = StandardVariants();
    for (TTerm& Term : Variants.Terms)
        Term.Checked = true;
    std::vector<TIndexedRecord> Records;
    EXPECT_EQ(ThrownMessage([&] {
                  Records = ImportDatasusTables(BUSCACID_DATASUS_DIR, BuiltInSupplement(),
                                                LiteralVariants());
                  ImportDatasusTables(BUSCACID_DATASUS_DIR, BuiltInSupplement(), Variants);
              }),
              "(nothing thrown)");
    // Forms of every title word, taken without partners, so that a group is matched by titles
    // alone.
    std::set<std::string> TitleForms;
    for (const TIndexedRecord& Record : Records)
        for (const std::string& Word : Record.Words)
            for (std::string& Form : IndexedForms(Word, {}))
                TitleForms.insert(std::move(Form));
    for (const TWordGroup& Group : BuiltInWordForms())
        EXPECT_TRUE(std::any_of(Group.Words.begin(), Group.Words.end(),
                                [&](const std::string& Word) { return TitleForms.count(Word); }))
            << PlaceText(Group.Where) << ": no title holds any of its words";
    // Every frequent code is an entry of the classification.
    std::set<std::string> Codes;
    for (const TIndexedRecord& Record : Records)
        Codes.insert(Record.Text.substr(0, Record.Text.find(' ')));
    for (const std::string& Code : BuiltInFrequentCodes())
        EXPECT_TRUE(Codes.count(Code)) << "frequentes.txt: " << Code << " is no entry";
}

} // namespace
