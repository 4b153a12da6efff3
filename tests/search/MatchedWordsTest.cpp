/*
 * Checks TMatchedWords, which is built from a typed query and a partner table and whose In gives
 * the spans of a line to colour. Marked renders the spans between angle brackets, so each case
 * compares one string. The cases cover word forms, prefixes, hyphenated words, partners and codes.
 * A last test checks every indexed word of the full classification against its own result line.
 */
#include "search/MatchedWords.h"

#include "indexer/DatasusImport.h"
#include "indexer/WordForms.h"
#include "search/ResultLine.h"
#include "support/PublicTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace buscacid;

namespace {

// Line with each span to colour between "<" and ">", which none of the lines below holds.
std::string Marked(std::string_view Line, const std::vector<TSpan>& Spans) {
    std::string Text;
    size_t Pos = 0;
    // Expects spans in order and not overlapping: each step copies the text since the last span,
    // then the span in brackets, so "ab cd" with span {3, 5} gives "ab <cd>"; the tail after the
    // last span is appended at the end.
    for (const TSpan& Span : Spans) {
        Text.append(Line.substr(Pos, Span.Begin - Pos)) += '<';
        Text.append(Line.substr(Span.Begin, Span.End - Span.Begin)) += '>';
        Pos = Span.End;
    }
    return Text.append(Line.substr(Pos));
}

// Each partner lists the other, so a query for either word colours the other in a line.
const TWordPartners kPartners = {
    {"RIM", {"RENAL"}},
    {"RENAL", {"RIM"}},
    {"HIPERTENSAO", {"HIPERTENSIVO"}},
    {"HIPERTENSIVO", {"HIPERTENSAO"}},
};

TEST(MatchedWords, WordsAndTheFormsTheIndexPostsThemUnder) {
    struct Case {
        const char* Name;
        const char* Typed;
        const char* Line;
        const char* Marked;
    };
    // Query words match the forms the index posts a word under: accents and case folded, a
    // plural's singular, the other gender, the 2009 spelling and list partners. Longer or shorter
    // words, punctuation typed with a word and a star anywhere but at the end match nothing. A
    // code matches with or without its dot, and its category colours only its first three
    // characters.
    const Case Cases[] = {
        {"exact word", "febre", "Febre tif\xF3ide", "<Febre> tif\xF3ide"},
        {"accents and case folded", "TIFOIDE", "Febre tif\xF3ide", "Febre <tif\xF3ide>"},
        {"typed accent", "  Tif\xD3IDE ", "Febre tif\xF3ide", "Febre <tif\xF3ide>"},
        {"every occurrence, each word of the query", "febre febre tifoide",
         "Febre tif\xF3ide e febre paratif\xF3ide",
         "<Febre> <tif\xF3ide> e <febre> paratif\xF3ide"},
        {"prefix", "diab*", "Diabetes mellitus; diab\xE9tico",
         "<Diabetes> mellitus; <diab\xE9tico>"},
        {"prefix that is the whole word", "febre*", "Febre", "<Febre>"},
        {"longer word sharing the beginning", "tifo", "Febre tif\xF3ide", "Febre tif\xF3ide"},
        {"shorter word", "febres", "Febre", "Febre"},
        {"a part of a hyphenated word", "diabetes", "Pr\xE9-diabetes", "Pr\xE9-<diabetes>"},
        {"a hyphenated word whole", "pre-diabetes", "Pr\xE9-diabetes", "<Pr\xE9-diabetes>"},
        {"whole and part are one span", "diabetes pre-diabetes", "Pr\xE9-diabetes",
         "<Pr\xE9-diabetes>"},
        {"two parts of a word are two spans", "nao dependente", "n\xE3o-insulino-dependente",
         "<n\xE3o>-insulino-<dependente>"},
        {"neither the whole nor a part", "insulino-dependente", "n\xE3o-insulino-dependente",
         "n\xE3o-insulino-dependente"},
        {"a hyphen that joins nothing", "anti", "anti- e -pr\xF3", "<anti>- e -pr\xF3"},
        {"singular of a plural", "lesao",
         "Les\xF5"
         "es m\xFAltiplas",
         "<Les\xF5"
         "es> m\xFAltiplas"},
        {"singular of -ais", "renal", "c\xE1lculos renais", "c\xE1lculos <renais>"},
        {"a plural query finds no singular in the index", "lesoes", "Les\xE3o", "Les\xE3o"},
        {"other gender", "cronico",
         "Doen\xE7"
         "a pulmonar obstrutiva cr\xF4nica",
         "Doen\xE7"
         "a pulmonar obstrutiva <cr\xF4nica>"},
        {"2009 spelling", "suprarrenal", "gl\xE2ndula supra-renal", "gl\xE2ndula <supra-renal>"},
        {"2009 spelling of a plural", "autoimune",
         "doen\xE7"
         "as auto-imunes",
         "doen\xE7"
         "as <auto-imunes>"},
        {"partner of the word forms list", "rim", "Insufici\xEAncia renal cr\xF4nica",
         "Insufici\xEAncia <renal> cr\xF4nica"},
        {"partner's other gender", "hipertensao",
         "Doen\xE7"
         "a card\xED"
         "aca hipertensiva",
         "Doen\xE7"
         "a card\xED"
         "aca <hipertensiva>"},
        {"a prefix of a partner", "ren*", "C\xE1lculo do rim", "C\xE1lculo do <rim>"},
        {"a part takes no partners", "rim", "gl\xE2ndula supra-renal", "gl\xE2ndula supra-renal"},
        {"a term's word stands nowhere in the text", "press\xE3o alta",
         "Hipertens\xE3o essencial (prim\xE1ria)", "Hipertens\xE3o essencial (prim\xE1ria)"},
        {"code with its dot", "e11.0", " E11.0  Diabetes", " <E11.0>  Diabetes"},
        {"code without its dot", "E110", " E11.0  Diabetes", " <E11.0>  Diabetes"},
        {"category of the code", "E11", " E11.0  Diabetes", " <E11>.0  Diabetes"},
        {"prefix of a code and of a range", "E11*", " E11.0  Diabetes (E11-E14)",
         " <E11.0>  Diabetes (<E11-E14>)"},
        {"codes of a range", "a00.0", "(A00.0-A00.9)", "(<A00.0>-A00.9)"},
        {"a dot that ends a sentence", "febre.", "Febre. Outra", "Febre. Outra"},
        {"punctuation typed with a word finds nothing", "febre,", "Febre, tosse", "Febre, tosse"},
        {"a star alone names no word", "*", "Febre tif\xF3ide", "Febre tif\xF3ide"},
        {"a star inside a word", "f*e", "Febre f*e", "Febre f*e"},
        {"brace pieces and tabs", "tosse", "?\tTosse?\t?", "?\t<Tosse>?\t?"},
        {"empty query", "  ", "Febre", "Febre"},
        {"empty line", "febre", "", ""},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(Marked(C.Line, TMatchedWords(C.Typed, kPartners).In(C.Line)), C.Marked) << C.Name;
}

TEST(MatchedWords, OneQueryAskedForManyLines) {
    // Built once and asked for several lines: rim* colours Rins as a prefix, nothing in Febre, and
    // the span {0, 3} in rim itself.
    const TMatchedWords Matched("rim*", kPartners);
    EXPECT_EQ(Marked("Rins polic\xEDsticos", Matched.In("Rins polic\xEDsticos")),
              "<Rins> polic\xEDsticos");
    EXPECT_EQ(Matched.In("Febre"), std::vector<TSpan>{});
    EXPECT_EQ(Matched.In("rim"), (std::vector<TSpan>{{0, 3}}));
}

// The entries of the full classification, built with the project's word forms and without its
// terms and acronyms, whose words need not stand in the text: every word an entry is found by is
// coloured in its list line, and real queries colour what a reader expects.
TEST(MatchedWords, EveryWordThatFindsAnEntryOfTheClassificationIsColouredInItsLine) {
    REQUIRE_PUBLIC_TABLES();
    // Terms are cleared because a term's words need not stand in the text, and the loop below
    // demands that every posted word colours something.
    TIndexVariants Variants = StandardVariants();
    Variants.Terms.clear();
    const std::vector<TIndexedRecord> Records =
        ImportDatasusTables(BUSCACID_DATASUS_DIR, BuiltInSupplement(), Variants);
    const TWordPartners Partners = PartnersOfWords(BuiltInWordForms());
    std::map<std::string, std::string> Lines;
    // One matcher a word: most words find many entries.
    std::map<std::string, TMatchedWords> Matchers;
    for (const TIndexedRecord& Record : Records) {
        const std::string Line = ResultLine(ResultEntryOf(0, Record.Text));
        // Keys each result line by the record's code, the text up to its first space, for the
        // cases after the loop.
        Lines[Record.Text.substr(0, Record.Text.find(' '))] = Line;
        for (const std::string& Word : Record.Words) {
            // try_emplace builds the matcher from Word and Partners only when the word is new;
            // either way the iterator points at the stored matcher.
            const TMatchedWords& Matched = Matchers.try_emplace(Word, Word, Partners).first->second;
            // Every word a record is indexed under must colour at least one span of its own line.
            EXPECT_FALSE(Matched.In(Line).empty()) << Word << " in " << Line;
        }
    }

    struct Case {
        const char* Code;
        const char* Typed;
        const char* Marked;
    };
    // dpoc colours nothing, as no word of J44.9's line is among its forms; I10* colours the code
    // but none of the words.
    const Case Cases[] = {
        {"C74", "neoplasia supra-renal",
         " C74       <Neoplasia> maligna da gl\xE2ndula <supra-renal> [Gl\xE2ndula adrenal]"},
        {"C74.0", "suprarrenal", " C74.0    Neoplasia maligna do c\xF3rtex da <supra-renal>"},
        {"E11.0", "diabetes nao-insulino-dependente coma",
         " E11.0    <Diabetes> mellitus <n\xE3o-insulino-dependente> - com <coma>"},
        {"J44.9", "doenca pulmonar cronico",
         " J44.9    <Doen\xE7"
         "a> <pulmonar> obstrutiva <cr\xF4nica> n\xE3o especificada"},
        {"J44.9", "dpoc",
         " J44.9    Doen\xE7"
         "a pulmonar obstrutiva cr\xF4nica n\xE3o especificada"},
        {"I10", "hipertensiva", " I10       <Hipertens\xE3o> essencial (prim\xE1ria)"},
        {"I10", "I10*", " <I10>       Hipertens\xE3o essencial (prim\xE1ria)"},
    };
    for (const Case& C : Cases) {
        // at throws for a code missing from Lines, so a wrong code fails the case instead of
        // marking an empty line.
        const std::string& Line = Lines.at(C.Code);
        EXPECT_EQ(Marked(Line, TMatchedWords(C.Typed, Partners).In(Line)), C.Marked) << C.Typed;
    }
}

} // namespace
