/*
 * Checks ParseRecordSource, which reads a UTF-8 record source into records in Windows-1252 bytes
 * and refuses bad input with a message naming the file and line. Refusal runs the parse on one
 * source and returns either the refusal text or "(accepted)". The cases cover encoding, reserved
 * characters, control characters, tabs, record length, empty codes and a byte-order mark.
 */
#include "indexer/RecordSource.h"
#include "indexer/BuildError.h"

#include <gtest/gtest.h>

using namespace buscacid;

namespace {

// Refusal also checks that the error's place names the file passed in, so every refusing case
// checks that too.
std::string Refusal(std::string_view Source) {
    try {
        ParseRecordSource("demo.fonte", Source);
    } catch (const RefusedInputError& Error) {
        EXPECT_EQ(Error.Place().File, "demo.fonte");
        return Error.what();
    }
    return "(accepted)";
}

// Comment lines starting with "#", empty and whitespace-only lines are skipped, and a trailing CR
// is dropped. Tabs after the title's bar stay, and a last line without a newline is still a
// record. Each UTF-8 character becomes its single Windows-1252 byte.
TEST(RecordSource, RecordsInSourceOrderInWindows1252) {
    const std::vector<std::string> Records =
        ParseRecordSource("s", "# coment\xC3\xA1rio\nA01 Febre tif\xC3\xB3ide|a\tb\r\n\n   "
                               "\n\t\nA00 C\xC3\xB3lera \xE2\x82\xAC\n"
                               "A02 \xC5\xA0-\xE2\x80\x94");
    EXPECT_EQ(Records, (std::vector<std::string>{"A01 Febre tif\xF3ide|a\tb", "A00 C\xF3lera \x80",
                                                 "A02 \x8A-\x97"}));
}

TEST(RecordSource, RefusalsNameTheLine) {
    const std::string Longest(1995, 'x');
    struct Case {
        std::string Source;
        const char* Message;
    };
    const Case Cases[] = {
        {"A00 ok\nA01 \xC3(\n", "demo.fonte:2: not UTF-8"},
        {"A00 \xE2\x9C\x93\n", "demo.fonte:1: character U+2713 is not in Windows-1252"},
        {"# x\nA00 a\xE2\x80\x9A\n",
         "demo.fonte:2: character U+201A is kept for the brace pieces of the display"},
        {"A00 \xC6\x92",
         "demo.fonte:1: character U+0192 is kept for the brace pieces of the display"},
        {"A00 \xE2\x80\x9E",
         "demo.fonte:1: character U+201E is kept for the brace pieces of the display"},
        {"A00 \xC2\xA6",
         "demo.fonte:1: character U+00A6 is kept for the brace pieces of the display"},
        {"A00 \xC3\xBE",
         "demo.fonte:1: character U+00FE is kept for the brace pieces of the display"},
        {std::string("A00 a\0b", 7), "demo.fonte:1: NUL character"},
        {"A00 a\rb\n", "demo.fonte:1: carriage return inside a record"},
        {"A00 " + Longest, "(accepted)"},
        {"A00 " + Longest + "x", "demo.fonte:1: record of 2000 bytes, longer than 1999"},
        {"\n\n A00 Febre", "demo.fonte:3: empty code: a record begins with its code"},
        {"|Febre", "demo.fonte:1: empty code: a record begins with its code"},
        {"A0,0 Febre", "demo.fonte:1: the code holds a comma or a control character"},
        {"A0\x1A"
         "0 Febre",
         "demo.fonte:1: control character U+001A: a record is text, and a terminal would act on "
         "it"},
        {"A00 Febre \x1B[2J",
         "demo.fonte:1: control character U+001B: a record is text, and a terminal would act on "
         "it"},
        {"A00 Febre \xC2\x81", "demo.fonte:1: control character U+0081: a record is text, and a "
                               "terminal would act on it"},
        // A tab lays out a segment's brace rows; in the title it would split the result line.
        {"A00 Febre\ttab|x", "demo.fonte:1: tab in the title: a title is one line of the result "
                             "list and one column of the tab-separated batch output"},
        {"A00 Febre\t", "demo.fonte:1: tab in the title: a title is one line of the result list "
                        "and one column of the tab-separated batch output"},
        {"A00\tFebre", "demo.fonte:1: the code holds a comma or a control character"},
        {"A00 Febre|a\tb\\c\td", "(accepted)"},
        {"\xEF\xBB\xBF"
         "A00 x",
         "(accepted)"},
        {"A00 x\n\xEF\xBB\xBF"
         "A01 y",
         "demo.fonte:2: character U+FEFF is not in Windows-1252"},
    };
    // Each source's text is streamed after a failure, so the failing case can be told apart from
    // the others.
    for (const Case& C : Cases)
        EXPECT_EQ(Refusal(C.Source), C.Message) << C.Source;
}

} // namespace
