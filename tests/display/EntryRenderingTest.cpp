/*
 * Tests RenderRecord, which turns a record into lines in a view, and the TDisplayFlags it sets.
 * After the code, which ends at BlankPos, comes a title, then segments split by '|' and '\\'. '@'
 * markers become a tab, a placeholder byte for a brace piece and spaces. Rendered collects the
 * lines a TMemoryRichView receives. A brace group left open by one record carries into the next
 * through the flags.
 */
#include "display/EntryRendering.h"
#include "display/MemoryRichView.h"
#include "display/TerminalText.h"

#include <gtest/gtest.h>

using namespace buscacid;

namespace {

using Lines = std::vector<std::string>;

// The lines a record renders into, as appended (Windows-1252, placeholders and tabs as bytes).
Lines Rendered(std::string_view Record, TDisplayFlags& Flags, size_t BlankPos = 4) {
    TMemoryRichView View;
    RenderRecord(Record, BlankPos, View, Flags);
    Lines Result;
    std::string Raw = RawLines(View);
    // Each pass takes the text up to the next newline and erases it together with the newline, so
    // a last piece without one is dropped.
    for (size_t End; (End = Raw.find('\n')) != std::string::npos; Raw.erase(0, End + 1))
        Result.push_back(Raw.substr(0, End));
    return Result;
}

TEST(EntryRendering, LinesOfARecord) {
    struct Case {
        const char* Name;
        std::string Record;
        Lines Expected;
    };
    // A '\\' opens the indented 'Exclui:' section only after a '|' segment; straight after the
    // title it acts as a plain separator. Once the section is open, '|' and '\\' both start new
    // segments there. Only the first '@' marker of a segment counts. An unknown one still yields a
    // tab and spaces with no piece, as does a lone '@' at the end.
    const Case Cases[] = {
        {"no separator", "A00 C\xF3lera", {"C\xF3lera"}},
        {"empty segment in each section",
         "A00 T||x\\|",
         {"T", "    ", "    x", "     Exclui:", "                ", "                "}},
        {"one heading for several exclusions",
         "A00 T|a\\b|c\\d",
         {"T", "    a", "     Exclui:", "                b", "                c",
          "                d"}},
        {"head followed by backslash", "A00 T\\a|b", {"T", "    a", "    b"}},
        {"bar bar backslash bar",
         "A00 T|a|b\\c|d",
         {"T", "    a", "    b", "     Exclui:", "                c", "                d"}},
        {"bar backslash backslash",
         "A00 T|a\\b\\c",
         {"T", "    a", "     Exclui:", "                b", "                c"}},
        {"single brace",
         "A00 T|Bronquite@<@|Tra@#@aguda|X@>@y",
         {"T", "    Bronquite\t\x82   ", "    Tra\t\xA6   aguda", "    X\t\xFE   y"}},
        {"brace top alone", "A00 T|@<@", {"T", "    \t\x82   "}},
        {"two-brace group with tabs",
         "A00 T|a@1@\tb|c@#@m\td|e@2@\tf",
         {"T", "    a\t\x82   \t\x83   b", "    c\t\xA6   m\t\xA6   d",
          "    e\t\xFE   \t\x84   f"}},
        {"two-brace group without tabs",
         "A00 T|a@1@m|c@#@|e@2@",
         {"T", "    a\t\x82   m\t\x83", "    c\t\xA6   \t\xA6", "    e\t\xFE   \t\x84"}},
        {"two-brace row in the exclusions",
         "A00 T|i\\x@1@mid\tright|y@2@",
         {"T", "    i", "     Exclui:", "                x\t\x82   mid\t\x83   right",
          "                y\t\xFE   \t\x84"}},
        {"tab before the marker is left column",
         "A00 T|a\tb@1@m\tc|z@2@",
         {"T", "    a\tb\t\x82   m\t\x83   c", "    z\t\xFE   \t\x84"}},
        {"unknown marker", "A00 T|ab@xyz|@", {"T", "    ab\t   z", "    \t   "}},
        {"second @ is text", "A00 T|a@<@b@>@c", {"T", "    a\t\x82   b@>@c"}},
        {"tab in a single brace row is text", "A00 T|a@<@b\tc", {"T", "    a\t\x82   b\tc"}},
    };
    for (const Case& C : Cases) {
        TDisplayFlags Flags;
        EXPECT_EQ(Rendered(C.Record, Flags), C.Expected) << C.Name;
        // Every case closes any group it opens, so no group is left open.
        EXPECT_FALSE(Flags.InBraceGroup) << C.Name;
    }
}

TEST(EntryRendering, TitleStartsAfterTheResultLinesCode) {
    TDisplayFlags Flags;
    // BlankPos 6 skips 'A00.0 '. BlankPos 0 keeps the whole head as the title. A head that ends at
    // BlankPos gives an empty title line.
    EXPECT_EQ(Rendered("A00.0 Febre|x", Flags, 6), (Lines{"Febre", "    x"}));
    EXPECT_EQ(Rendered("A00 Febre", Flags, 0), (Lines{"A00 Febre"}));
    EXPECT_EQ(Rendered("A00", Flags, 4), (Lines{""}));
    EXPECT_EQ(Rendered("", Flags, 0), (Lines{""}));
    // Where the title starts: after the blank that ends the code the list shows. A head without a
    // blank shows no code, and its title from its second byte on, as the window always showed it.
    const std::pair<const char*, size_t> Cases[] = {
        {"A00.0 Febre|x", 6}, {"A00 Febre", 4}, {" Febre", 1},
        {"SEMBRANCO|x", 1},   {"|x", 1},        {"", 1},
    };
    // A head without a blank gives 1, so its title loses only its first byte.
    for (const auto& [Record, BlankPos] : Cases)
        EXPECT_EQ(TitleBlankPos(Record), BlankPos) << Record;
    // The first blank of the head the list shows, which ends before a record's 2000th byte.
    EXPECT_EQ(TitleBlankPos(std::string(1999, 'x') + " "), 1u);
}

TEST(EntryRendering, FlagsOfARendering) {
    struct Case {
        const char* Record;
        bool HasBraceMarks;
        bool HasLeftBraces;
    };
    // Any '@' marker, known or not, sets HasBraceMarks. Only a two-brace group, in either section,
    // sets HasLeftBraces.
    for (const Case& C : {Case{"A00 T|a|b", false, false}, Case{"A00 T|a@<@|b@>@", true, false},
                          Case{"A00 T|a@xy", true, false}, Case{"A00 T|a@1@|b@2@", true, true},
                          Case{"A00 T|\\x@1@|y@2@", true, true}}) {
        TDisplayFlags Flags;
        Rendered(C.Record, Flags);
        EXPECT_EQ(Flags.HasBraceMarks, C.HasBraceMarks) << C.Record;
        EXPECT_EQ(Flags.HasLeftBraces, C.HasLeftBraces) << C.Record;
    }
}

TEST(EntryRendering, GroupLeftOpenCarriesIntoTheNextEntry) {
    TDisplayFlags Flags;
    // Without '@2@' the group is still open after the record.
    EXPECT_EQ(Rendered("A00 T|a@1@m\tr", Flags), (Lines{"T", "    a\t\x82   m\t\x83   r"}));
    EXPECT_TRUE(Flags.InBraceGroup);
    const Lines Next = {"U", "    b\t\xA6   \t\xA6", "    c\t\xFE   \t\x84", "    d\t\xA6   "};
    // The open group makes '@#@' render with two pieces, '@2@' closes the group, and the last
    // '@#@' goes back to a single piece.
    EXPECT_EQ(Rendered("B00 U|b@#@|c@2@|d@#@", Flags), Next);
    EXPECT_FALSE(Flags.InBraceGroup);
    // With the group closed, a fresh record gets only the single middle piece.
    EXPECT_EQ(Rendered("B00 U|b@#@", Flags), (Lines{"U", "    b\t\xA6   "}));
}

TEST(EntryRendering, AttributesOfTheLines) {
    TMemoryRichView View;
    TDisplayFlags Flags;
    RenderRecord("A00 Ti|a\\b|c", 4, View, Flags);
    const std::vector<TRichChar>& Chars = View.Characters();
    // Each line ends with CR in the view's text. Position 0 is the title in 10-point bold and 3
    // starts the first segment. 13 is one of the spaces before 'Exclui:', which are already bold
    // italic. 22 starts the first exclusion line.
    ASSERT_EQ(View.Text(), U"Ti\r    a\r     Exclui:\r                b\r                c\r");
    EXPECT_EQ(Chars[0].Format, (TCharFormat{{true, false}, 10, "Arial"}));
    EXPECT_EQ(Chars[3].Format, (TCharFormat{{false, false}, 8, "Arial"}));
    EXPECT_EQ(Chars[13].Format, (TCharFormat{{true, true}, 8, "Arial"}));
    EXPECT_EQ(Chars[22].Format, (TCharFormat{{false, false}, 8, "Arial"}));
    // Rendering leaves the caret after the last character.
    EXPECT_EQ(View.SelectionStart(), static_cast<int>(Chars.size()));
}

} // namespace
