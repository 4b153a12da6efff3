/*
 * Checks the query text helpers. NormaliseQuery trims blanks and control bytes at both ends,
 * capitalises the text and folds the bytes of one table to plain capitals. FoldAccents changes
 * only those table bytes. NextWord splits on the blank byte alone, and DistinctWords drops repeats
 * in first-seen order. The expected values here are the behaviour that a change to these helpers
 * must keep.
 */
#include "search/QueryText.h"

#include <gtest/gtest.h>

using namespace buscacid;

namespace {

// Trimming touches only the ends: the trailing tab is dropped but the three inner blanks stay. A
// byte outside the fold table, such as 0xA0 at the end, survives, so trimming goes by specific
// bytes and not by every byte above ASCII.
TEST(QueryText, NormalFormOfTypedText) {
    struct Case {
        const char* Name;
        std::string Typed;
        std::string Query;
    };
    const Case Cases[] = {
        {"accents folded", "a\xE7\xE3o", "ACAO"},
        {"capital accent", "\xDAlcera", "ULCERA"},
        {"grave and acute u", "\xF9\xFA", "UU"},
        {"letters without a row pass", "\xD1\xF1\xC4\xE4\xCE\xEE\xDB\xFB",
         "\xD1\xF1\xC4\xE4\xCE\xEE\xDB\xFB"},
        {"other high bytes pass", "\x8A\x9A\xFF\xD7", "\x8A\x9A\xFF\xD7"},
        {"only blanks and controls", " \t\r\n\x01 ", ""},
        {"empty", "", ""},
        {"inner blanks kept", "  febre   tifoide\t", "FEBRE   TIFOIDE"},
        {"no-break space kept", "febre\xA0", "FEBRE\xA0"},
        {"every folded capital",
         "\xC0\xC1\xC2\xC3\xC7\xC8\xC9\xCA\xCC\xCD\xD2\xD3\xD4\xD5\xD9\xDA\xDC",
         "AAAACEEEIIOOOOUUU"},
        {"every folded small",
         "\xE0\xE1\xE2\xE3\xE7\xE8\xE9\xEA\xEC\xED\xF2\xF3\xF4\xF5\xF9\xFA\xFC",
         "AAAACEEEIIOOOOUUU"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(NormaliseQuery(C.Typed), C.Query) << C.Name;
}

// Each accented letter of the folding table becomes its plain capital; every other byte, ASCII
// small letters included, is left as it is.
TEST(QueryText, FoldingChangesTheLettersOfItsTableOnly) {
    // Accented and Plain run in parallel: the byte at position i of Accented folds to the letter
    // at position i of Plain. Both must keep 34 bytes in the same order. For example, 0xC7 sits at
    // position 4, and Plain[4] is 'C'.
    const std::string Accented =
        "\xC0\xC1\xC2\xC3\xC7\xC8\xC9\xCA\xCC\xCD\xD2\xD3\xD4\xD5\xD9\xDA\xDC"
        "\xE0\xE1\xE2\xE3\xE7\xE8\xE9\xEA\xEC\xED\xF2\xF3\xF4\xF5\xF9\xFA\xFC";
    const std::string Plain = "AAAACEEEIIOOOOUUUAAAACEEEIIOOOOUUU";
    // Each of the 256 byte values is tried alone. Any byte absent from Accented must come back
    // unchanged, and that includes ASCII small letters, which FoldAccents leaves small.
    for (int Byte = 0; Byte < 256; ++Byte) {
        const std::string One(1, static_cast<char>(Byte));
        const size_t At = Accented.find(One);
        EXPECT_EQ(FoldAccents(One), At == std::string::npos ? One : Plain.substr(At, 1)) << Byte;
    }
}

// Tab, CR, LF and 0xA0 stay inside a word. Leading, trailing or repeated blanks never yield an
// empty word.
TEST(QueryText, OnlyTheBlankSeparatesWords) {
    struct Case {
        std::string Query;
        std::vector<std::string> Words;
    };
    const Case Cases[] = {
        {"FEBRE   TIFOIDE", {"FEBRE", "TIFOIDE"}},
        {"FEBRE\tTIFOIDE", {"FEBRE\tTIFOIDE"}},
        {"A\rB\nC", {"A\rB\nC"}},
        {"DOR\xA0", {"DOR\xA0"}},
        {"", {}},
        {"    ", {}},
        {" X ", {"X"}},
    };
    for (const Case& C : Cases) {
        std::string_view Text = C.Query;
        // Word starts as "old" so that the check after the loop proves NextWord clears it on the
        // call that returns false, by which time Text is consumed to empty.
        std::string Word = "old";
        std::vector<std::string> Words;
        while (NextWord(Text, Word))
            Words.push_back(Word);
        EXPECT_EQ(Words, C.Words);
        EXPECT_EQ(Word, "");
        EXPECT_EQ(Text, "");
    }
    // After one word, Text starts at the blank that follows it: NextWord consumes the word only
    // and leaves the separator for the next call.
    std::string_view Text = "FEBRE TIFOIDE";
    std::string Word;
    ASSERT_TRUE(NextWord(Text, Word));
    EXPECT_EQ(Text, " TIFOIDE");
}

// Duplicates are matched byte for byte, so "DOR*" and "dor" are kept apart from "DOR", each at the
// place it first appears.
TEST(QueryText, DistinctWordsKeepTheFirstOccurrences) {
    EXPECT_EQ(DistinctWords(" DOR  FEBRE DOR DOR* FEBRE dor "),
              (std::vector<std::string>{"DOR", "FEBRE", "DOR*", "dor"}));
    EXPECT_EQ(DistinctWords("   "), std::vector<std::string>{});
}

} // namespace
