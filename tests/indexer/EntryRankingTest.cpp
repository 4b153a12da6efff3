#include "indexer/EntryRanking.h"

#include "indexer/IndexVariants.h"
#include "indexer/WordExtraction.h"

#include <gtest/gtest.h>

using namespace buscacid;

namespace {

const char* SourceName(TWordSource Source) {
    switch (Source) {
    case TWordSource::Code:
        return "code";
    case TWordSource::Category:
        return "category";
    case TWordSource::Title:
        return "title";
    case TWordSource::Form:
        return "form";
    case TWordSource::Inclusion:
        return "inclusion";
    case TWordSource::Term:
        return "term";
    case TWordSource::TitleAside:
        return "aside";
    }
    return "?";
}

// How each word of a record reaches its entry: the code with and without its dot, the category,
// the title's words (those in parentheses, connecting and residual words aside), the inclusion
// words with their brace markers removed; the exclusion section names other entries.
TEST(EntryRanking, RecordWordsBySource) {
    TWordMatches Matches;
    NoteRecordWords("A01.0 Febre tif\xF3ide (intestinal) de origem n\xE3o especificada"
                    "|Inclu\xED"
                    "da@<@ aqui\\Exclui|outra",
                    Matches);
    struct Case {
        const char* Word;
        const char* Source;
    };
    for (const Case& C : {
             Case{"A01.0", "code"},
             Case{"A010", "code"},
             Case{"A01", "category"},
             Case{"FEBRE", "title"},
             Case{"TIFOIDE", "title"},
             Case{"ORIGEM", "title"},
             Case{"INTESTINAL", "aside"},
             Case{"DE", "aside"},
             Case{"NAO", "aside"},
             Case{"ESPECIFICADA", "aside"},
             Case{"INCLUIDA", "inclusion"},
             Case{"AQUI", "inclusion"},
         }) {
        ASSERT_TRUE(Matches.count(C.Word)) << C.Word;
        EXPECT_STREQ(SourceName(Matches.at(C.Word).Source), C.Source) << C.Word;
    }
    EXPECT_FALSE(Matches.count("EXCLUI"));
    EXPECT_FALSE(Matches.count("OUTRA"));
}

TEST(EntryRanking, TraitsOfTheEntry) {
    const std::set<std::string> Frequent = {"I10"};
    struct Case {
        const char* Record;
        int TitleWords;
        bool Category, Unspecified, IsFrequent, Other;
    };
    for (const Case& C : {
             Case{"I10 Hipertens\xE3o essencial (prim\xE1ria)", 2, true, false, true, false},
             Case{"J45.9 Asma n\xE3o especificada", 1, false, true, false, false},
             Case{"J45.8 Outras asmas", 1, false, false, false, true},
             Case{"K46 H\xE9rnia abdominal n\xE3o especificada|Inclus\xE3o", 2, true, true, false,
                  false},
             Case{"Q99 Outras anomalias cromoss\xF4micas NE", 2, true, true, false, true},
             Case{"R51 Dor dor", 1, true, false, false, false},
             Case{"Z99", 1, true, false, false, false},
         }) {
        const TEntryTraits Traits = RecordTraits(C.Record, Frequent);
        EXPECT_EQ(Traits.TitleWords, C.TitleWords) << C.Record;
        EXPECT_EQ(Traits.Category, C.Category) << C.Record;
        EXPECT_EQ(Traits.Unspecified, C.Unspecified) << C.Record;
        EXPECT_EQ(Traits.Frequent, C.IsFrequent) << C.Record;
        EXPECT_EQ(Traits.Other, C.Other) << C.Record;
    }
}

// A term's words reach its entries as a term of so many words; a part of a hyphenated word of the
// term needs one more word of the query to be the whole term. Forms of title words reach the
// entry as forms, forms of inclusion words as inclusions; a better way is never replaced.
TEST(EntryRanking, VariantsBySource) {
    TIndexVariants Variants = LiteralVariants();
    Variants.Forms = true;
    Variants.Terms = ParseTerms("t", "pr\xC3\xA9-diabetes = glicose anormal\n"
                                     "a\xC3\xA7\xC3\xBA"
                                     "car alto no sangue = glicose anormal\n");
    TVariantIndexer Indexer(Variants);
    const std::string Record = "R73.0 Testes de toler\xE2ncia a glicose anormal|les\xF5"
                               "es";
    std::vector<std::string> Words;
    AppendRecordWords(Record, Words);
    std::vector<std::string> TitleWords;
    AppendTextWords("Testes de toler\xE2ncia a glicose anormal", TitleWords);
    TWordMatches Matches;
    NoteRecordWords(Record, Matches);
    Indexer.AppendVariants(TitleWords, Words, Matches);
    struct Case {
        const char* Word;
        const char* Source;
        int TermWords;
    };
    for (const Case& C : {
             Case{"PRE-DIABETES", "term", 1},
             Case{"DIABETES", "term", 2},
             Case{"ACUCAR", "term", 3},
             Case{"SANGUE", "term", 3},
             Case{"GLICOSE", "title", 0},
             Case{"TESTE", "form", 0},
             Case{"LESOES", "inclusion", 0},
             Case{"LESAO", "inclusion", 0},
         }) {
        ASSERT_TRUE(Matches.count(C.Word)) << C.Word;
        EXPECT_STREQ(SourceName(Matches.at(C.Word).Source), C.Source) << C.Word;
        EXPECT_EQ(Matches.at(C.Word).TermWords, C.TermWords) << C.Word;
    }
    EXPECT_EQ(Matches.at("ACUCAR").TermTargets, 2);
}

} // namespace
