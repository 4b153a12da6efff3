/*
 * Tests the finishing passes run on a rendered entry. BoldNota makes the first 'Nota:' bold
 * italic, and TrocaChar swaps brace placeholder characters for brace pieces in a given font.
 * ShowEntry reads a record, renders it and finishes it. The fixture fills a TMemoryRichView with
 * plain lines. The whole-entry tests go through a record file, so ShowEntry's read limits apply.
 */
#include "display/Finishing.h"
#include "display/EntryDisplay.h"
#include "display/EntryRendering.h"
#include "display/MemoryRichView.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

using namespace buscacid;

namespace {

// The plain look of rendered segment lines, and the bold italic that marks a note.
const TCharFormat kPlain{{false, false}, 8, "Arial"};
const TCharFormat kNoteFormat{{true, true}, 8, "Arial"};

class FinishingTest : public ::testing::Test {
  protected:
    // A view holding Lines as plain 8-point text.
    void Fill(const std::vector<std::u32string>& Lines) {
        // Lines appended after this take size 8, which matches kPlain when the style is empty.
        View.SetSelectionSize(8);
        for (const std::u32string& Line : Lines)
            View.AppendLine(Line);
    }

    // The positions whose characters are bold italic.
    std::vector<int> Emphasised() const {
        std::vector<int> Positions;
        for (size_t Pos = 0; Pos < View.Characters().size(); ++Pos)
            if (View.Characters()[Pos].Format == kNoteFormat)
                Positions.push_back(static_cast<int>(Pos));
        return Positions;
    }

    TMemoryRichView View;
};

TEST_F(FinishingTest, OnlyTheFirstNoteIsEmphasised) {
    struct Case {
        const char* Name;
        std::vector<std::u32string> Lines;
        std::vector<int> Emphasised;
    };
    // Only the first match is marked, and case is ignored. Positions count each line's CR, so in
    // 'T' followed by '    Nota: a' the note starts at 2 + 4 = 6.
    const Case Cases[] = {
        {"no note", {U"T", U"    nada"}, {}},
        {"two notes", {U"T", U"    Nota: a", U"    Nota: b"}, {6, 7, 8, 9, 10}},
        {"capitals", {U"T", U"NOTA: a"}, {2, 3, 4, 5, 6}},
    };
    for (const Case& C : Cases) {
        View.Clear();
        // Drops the style left by the previous case's emphasis, so Fill appends plain text.
        View.SetSelectionStyle({});
        Fill(C.Lines);
        BoldNota(View);
        EXPECT_EQ(Emphasised(), C.Emphasised) << C.Name;
        // After marking, the caret is back at the start and typing would not be bold.
        if (!C.Emphasised.empty()) {
            EXPECT_EQ(View.SelectionStart(), 0) << C.Name;
            EXPECT_EQ(View.InsertionFormat().Style.Bold, false) << C.Name;
        }
    }
}

TEST_F(FinishingTest, PlaceholdersBecomeBracePiecesInTheBraceFont) {
    // Three rows of a two-brace group: top, middle and bottom placeholders in the first column,
    // and the left-brace ones in the second.
    Fill({U"a\t\u201A   \t\u0192   b", U"c\t\u00A6   \t\u00A6", U"e\t\u00FE   \t\u201E"});
    const std::u32string Before = View.Text();
    TDisplayFlags Flags;
    Flags.HasBraceMarks = true;
    Flags.HasLeftBraces = true;
    TrocaChar(View, Flags, "DejaVu Sans");
    // Each placeholder becomes its own brace piece, and the tabs and spaces around it stay.
    EXPECT_EQ(View.Text(),
              U"a\t\u23AB   \t\u23A7   b\rc\t\u23AA   \t\u23AA\re\t\u23AD   \t\u23A9\r");
    // Only the changed characters take the brace font; the rest stay Arial.
    for (size_t Pos = 0; Pos < Before.size(); ++Pos) {
        const bool Piece = View.Text()[Pos] != Before[Pos];
        EXPECT_EQ(View.Characters()[Pos].Format.Font, Piece ? "DejaVu Sans" : "Arial") << Pos;
    }
    // Finishing ends with an empty selection at the start, Arial for typing and one focus request.
    EXPECT_EQ(View.SelectionStart(), 0);
    EXPECT_EQ(View.SelectionLength(), 0);
    EXPECT_EQ(View.InsertionFormat().Font, "Arial");
    EXPECT_EQ(View.FocusRequests(), 1);
}

TEST_F(FinishingTest, LeftBraceRowsOnlyForAnEntryWithATwoBraceGroup) {
    // Without HasLeftBraces the second-column placeholders stay as they are, while the first
    // column becomes pieces.
    Fill({U"a\t\u201A   \t\u0192", U"e\t\u00FE   \t\u201E"});
    TDisplayFlags Flags;
    Flags.HasBraceMarks = true;
    TrocaChar(View, Flags, "Symbol");
    EXPECT_EQ(View.Text(), U"a\t\u23AB   \t\u0192\re\t\u23AD   \t\u201E\r");
}

TEST_F(FinishingTest, EntryWithoutMarkersIsLeftAloneFocusIncluded) {
    Fill({U"a\t\u201A"});
    View.SetSelectionStart(1);
    // Default flags mean no markers, so TrocaChar changes nothing and leaves selection and focus
    // alone.
    TrocaChar(View, TDisplayFlags{}, "Symbol");
    EXPECT_EQ(View.Text(), U"a\t\u201A\r");
    EXPECT_EQ(View.FocusRequests(), 0);
    EXPECT_EQ(View.SelectionStart(), 1);
}

// What the finishing draws in entries a data set can hold, which it reads 2000 characters at a
// time: the first note within the first 2000 characters after the first one, so never a title that
// only begins like a note, and each brace piece within 2000 characters of the previous piece of its
// kind, or of the start for the first; what lies further keeps the look it has always had there.
TEST(EntryDisplay, FinishingOfWholeEntries) {
    struct Case {
        const char* Name;
        std::string Record;
        std::u32string Emphasised;
        size_t PlaceholdersLeft;
    };
    // Segments of one letter, six characters each on the screen; a run of Length letters.
    const auto Rows = [](int Count) {
        std::string Segments;
        for (int Row = 0; Row < Count; ++Row)
            Segments += "|a";
        return Segments;
    };
    const auto Long = [](size_t Length) { return std::string(Length, 'x'); };
    // Counts include each line's CR and four-space indent. With Long(1985) and one row, 'Nota:'
    // takes characters 1997 to 2001, counting from 1. Two rows with Long(1980) move it one
    // character further.
    const Case Cases[] = {
        {"a title that begins like a note", "A00 NOTA: t|Nota: x", U"Nota:", 0},
        {"a note ending at the 2001st character", "A00 " + Long(1985) + Rows(1) + "|Nota: x",
         U"Nota:", 0},
        {"a note one character further", "A00 " + Long(1980) + Rows(2) + "|Nota: x", U"", 0},
        {"a first piece at the 2000th character", "A00 " + Long(1986) + Rows(1) + "|a@>@", U"", 0},
        {"a first piece one character further", "A00 " + Long(1987) + Rows(1) + "|a@>@", U"", 1},
        {"a piece 2000 characters after the one before",
         "A00 |b@#@" + Rows(1) + "|" + Long(1978) + "|b@#@", U"", 0},
        {"a piece 2001 characters after the one before",
         "A00 |b@#@" + Rows(1) + "|" + Long(1979) + "|b@#@", U"", 1},
    };
    for (const Case& C : Cases) {
        // Records stay shorter than 2000 bytes, so ReadRecordLine returns each one whole.
        ASSERT_LE(C.Record.size(), 1999u) << C.Name;
        TempDir Dir;
        WriteFile(Dir.Path("cid.txt"), C.Record + "\r\n");
        TRecordFile TxtFile;
        TxtFile.Open(Dir.Path("cid.txt"));
        TMemoryRichView View;
        TDisplayFlags Flags;
        ShowEntry(TxtFile, 0, View, Flags, "Symbol");
        std::u32string Emphasised;
        size_t PlaceholdersLeft = 0;
        for (size_t Pos = 0; Pos < View.Text().size(); ++Pos) {
            if (View.Characters()[Pos].Format == kNoteFormat)
                Emphasised += View.Text()[Pos];
            // Counts placeholder characters that the finishing left unreplaced.
            PlaceholdersLeft += std::u32string_view(U"\u201A\u00A6\u00FE").find(View.Text()[Pos]) !=
                                std::u32string_view::npos;
        }
        EXPECT_EQ(Emphasised, C.Emphasised) << C.Name;
        EXPECT_EQ(PlaceholdersLeft, C.PlaceholdersLeft) << C.Name;
    }
}

// The finishing's own selections must start no search: the view reports them while
// SelectionSearch is false, and the flags are left as every rendering leaves them.
TEST(EntryDisplay, FinishingRunsWithSelectionSearchOff) {
    TempDir Dir;
    WriteFile(Dir.Path("cid.txt"), "A00 T|Nota: x|a@1@m\tb|c@2@\r\n");
    TRecordFile TxtFile;
    TxtFile.Open(Dir.Path("cid.txt"));
    TMemoryRichView View;
    TDisplayFlags Flags;
    int SearchesStarted = 0;
    // Counts only selections with a length made while SelectionSearch is on, the condition under
    // which a search would start.
    View.SetSelectionHandler([&] {
        if (View.SelectionLength() > 0 && Flags.SelectionSearch)
            ++SearchesStarted;
    });
    ShowEntry(TxtFile, 0, View, Flags, "Symbol");
    EXPECT_EQ(SearchesStarted, 0);
    // After finishing, SelectionSearch is on again and both brace flags are cleared.
    EXPECT_TRUE(Flags.SelectionSearch);
    EXPECT_FALSE(Flags.HasBraceMarks);
    EXPECT_FALSE(Flags.HasLeftBraces);
    EXPECT_EQ(View.Text(),
              U"T\r    Nota: x\r    a\t\u23AB   m\t\u23A7   b\r    c\t\u23AD   \t\u23A9\r");
    // A selection made after ShowEntry returns is counted once.
    ShowEntry(TxtFile, 0, View, Flags, "Symbol");
    View.SetSelectionStart(2);
    View.SetSelectionLength(4);
    EXPECT_EQ(SearchesStarted, 1);
}

TEST(EntryDisplay, FailedReadLeavesTheViewAsItWas) {
    TRecordFile Closed;
    TMemoryRichView View;
    View.AppendLine(U"anterior");
    TDisplayFlags Flags;
    // Reading the closed file fails with I/O error 103, and the view keeps its earlier text.
    EXPECT_EQ(ThrownMessage([&] { ShowEntry(Closed, 0, View, Flags, "Symbol"); }), "I/O error 103");
    EXPECT_EQ(View.Text(), U"anterior\r");
}

} // namespace
