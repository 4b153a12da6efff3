/*
 * Checks how a stored record becomes the line and fields a search lists. ResultEntryOf splits a
 * record at its first blank into a code and a title, and the title ends at a '|' or '\\'.
 * ResultLine pads the code so that titles line up and appends a mark for partial matches.
 * ListedCode and ListedTitle give what a copy of code and title takes, and RecordHead caps a
 * record that has no separator.
 */
#include "search/ResultLine.h"

#include <gtest/gtest.h>

using namespace buscacid;

namespace {

// The expected lines fix the number of blanks for each code length. They also show that '|' or
// '\\' ends what is shown, that a record with no blank shows an empty code column before its text,
// and that extra blanks after the code stay in the line.
TEST(ResultLine, BlanksAfterTheCodeLineUpTheTitles) {
    struct Case {
        const char* Record;
        const char* Line;
    };
    for (const Case& C : {
             Case{"A00 C\xF3lera|x", " A00       C\xF3lera"},
             Case{"A00.0 C\xF3lera cl\xE1ssica", " A00.0    C\xF3lera cl\xE1ssica"},
             Case{"A00.01 X\\y", " A00.01  X"},
             Case{"A0 X", " A0       X"},
             Case{"A00.012 X", " A00.012       X"},
             Case{"SEMBRANCO|x", "       SEMBRANCO"},
             Case{"|x", "       "},
             Case{"\\x", "       "},
             Case{"", "       "},
             Case{" X", "        X"},
             Case{"A00  X", " A00        X"},
         })
        EXPECT_EQ(ResultLine(ResultEntryOf(0, C.Record)), C.Line) << C.Record;
}

// The partial mark follows the title even when the record has no blank and so shows no code.
TEST(ResultLine, PartialMatchIsMarked) {
    EXPECT_EQ(ResultLine(ResultEntryOf(0, "A00.0 C\xF3lera", true)),
              " A00.0    C\xF3lera (parcial)");
    EXPECT_EQ(ResultLine(ResultEntryOf(0, "SEMBRANCO", true)), "       SEMBRANCO (parcial)");
}

// The fields of an entry, and the code and title its line shows (what a copy of "code and title"
// takes): the title without the blanks that line it up.
TEST(ResultLine, CodeAndTitleOfAnEntry) {
    struct Case {
        const char* Record;
        const char* Code;
        std::optional<std::string> Title;
        const char* ListedCode;
        const char* ListedTitle;
    };
    // Code is the text before the first blank, and Title is what follows up to a separator, absent
    // when there is no blank. With no Title, ListedCode is empty and ListedTitle falls back to the
    // code. ListedTitle also strips leading blanks: "A00  X" keeps Title " X" but lists "X", while
    // inner double blanks stay.
    for (const Case& C : {
             Case{"A00.0 Febre tifoide|x", "A00.0", "Febre tifoide", "A00.0", "Febre tifoide"},
             Case{"A01 Febres\\y", "A01", "Febres", "A01", "Febres"},
             Case{"U07.10 T\xedtulo  com dois brancos", "U07.10", "T\xedtulo  com dois brancos",
                  "U07.10", "T\xedtulo  com dois brancos"},
             Case{"A00  X", "A00", " X", "A00", "X"},
             Case{" Sem c\xf3"
                  "digo",
                  "",
                  "Sem c\xf3"
                  "digo",
                  "",
                  "Sem c\xf3"
                  "digo"},
             Case{"A00", "A00", std::nullopt, "", "A00"},
             Case{"A00 ", "A00", "", "A00", ""},
             Case{"", "", std::nullopt, "", ""},
         }) {
        // ResultEntryOf keeps the given offset as is, and Partial is false unless requested.
        const TResultEntry Entry = ResultEntryOf(7, C.Record);
        EXPECT_EQ(Entry.Offset, 7) << C.Record;
        EXPECT_EQ(Entry.Code, C.Code) << C.Record;
        EXPECT_EQ(Entry.Title, C.Title) << C.Record;
        EXPECT_FALSE(Entry.Partial) << C.Record;
        EXPECT_EQ(ListedCode(Entry), C.ListedCode) << C.Record;
        EXPECT_EQ(ListedTitle(Entry), C.ListedTitle) << C.Record;
    }
    const TResultEntry Partial = ResultEntryOf(0, "A00.0 Febre", true);
    EXPECT_TRUE(Partial.Partial);
    EXPECT_EQ(ListedTitle(Partial), "Febre");
}

// A 2000-byte record with no separator is cut to its first 1999 bytes.
TEST(ResultLine, HeadOfARecordWithoutSeparatorIsItsFirst1999Bytes) {
    const std::string Record(2000, 'x');
    EXPECT_EQ(RecordHead(Record), Record.substr(0, 1999));
}

} // namespace
