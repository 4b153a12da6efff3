#include "display/Finishing.h"
#include "display/EntryDisplay.h"
#include "display/EntryRendering.h"
#include "display/MemoryRichView.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

namespace {

const TCharFormat kPlain{{false, false}, 8, "Arial"};
const TCharFormat kNoteFormat{{true, true}, 8, "Arial"};

class FinishingTest : public ::testing::Test {
  protected:
    // A view holding Lines as plain 8-point text.
    void Fill(const std::vector<std::u32string>& Lines) {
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

TEST_F(FinishingTest, OnlyTheFirstNoteFromPositionOneIsEmphasised) {
    struct Case {
        const char* Name;
        std::vector<std::u32string> Lines;
        std::vector<int> Emphasised;
    };
    const std::u32string Far(1996, U'x');
    const Case Cases[] = {
        {"no note", {U"T", U"    nada"}, {}},
        {"two notes", {U"T", U"    Nota: a", U"    Nota: b"}, {6, 7, 8, 9, 10}},
        {"capitals", {U"T", U"NOTA: a"}, {2, 3, 4, 5, 6}},
        {"note at position 0 is passed over", {U"Nota: a Nota: b"}, {8, 9, 10, 11, 12}},
        {"note at position 0 alone", {U"Nota: a"}, {}},
        {"note ending at the window's edge", {Far + U"Nota:"}, {1996, 1997, 1998, 1999, 2000}},
        {"note past the window", {Far + U"xNota:"}, {}},
    };
    for (const Case& C : Cases) {
        View.Clear();
        View.SetSelectionStyle({});
        Fill(C.Lines);
        BoldNota(View);
        EXPECT_EQ(Emphasised(), C.Emphasised) << C.Name;
        if (!C.Emphasised.empty()) {
            EXPECT_EQ(View.SelectionStart(), 0) << C.Name;
            EXPECT_EQ(View.InsertionFormat().Style.Bold, false) << C.Name;
        }
    }
}

TEST_F(FinishingTest, PlaceholdersBecomeBracePiecesInTheBraceFont) {
    Fill({U"a\t\u201A   \t\u0192   b", U"c\t\u00A6   \t\u00A6", U"e\t\u00FE   \t\u201E"});
    const std::u32string Before = View.Text();
    TDisplayFlags Flags;
    Flags.HasBraceMarks = true;
    Flags.HasLeftBraces = true;
    TrocaChar(View, Flags, "DejaVu Sans");
    EXPECT_EQ(View.Text(),
              U"a\t\u23AB   \t\u23A7   b\rc\t\u23AA   \t\u23AA\re\t\u23AD   \t\u23A9\r");
    for (size_t Pos = 0; Pos < Before.size(); ++Pos) {
        const bool Piece = View.Text()[Pos] != Before[Pos];
        EXPECT_EQ(View.Characters()[Pos].Format.Font, Piece ? "DejaVu Sans" : "Arial") << Pos;
    }
    EXPECT_EQ(View.SelectionStart(), 0);
    EXPECT_EQ(View.SelectionLength(), 0);
    EXPECT_EQ(View.InsertionFormat().Font, "Arial");
    EXPECT_EQ(View.FocusRequests(), 1);
}

TEST_F(FinishingTest, LeftBraceRowsOnlyForAnEntryWithATwoBraceGroup) {
    Fill({U"a\t\u201A   \t\u0192", U"e\t\u00FE   \t\u201E"});
    TDisplayFlags Flags;
    Flags.HasBraceMarks = true;
    TrocaChar(View, Flags, "Symbol");
    EXPECT_EQ(View.Text(), U"a\t\u23AB   \t\u0192\re\t\u23AD   \t\u201E\r");
}

TEST_F(FinishingTest, EntryWithoutMarkersIsLeftAloneFocusIncluded) {
    Fill({U"a\t\u201A"});
    View.SetSelectionStart(1);
    TrocaChar(View, TDisplayFlags{}, "Symbol");
    EXPECT_EQ(View.Text(), U"a\t\u201A\r");
    EXPECT_EQ(View.FocusRequests(), 0);
    EXPECT_EQ(View.SelectionStart(), 1);
}

TEST_F(FinishingTest, EachSearchCoversTwoThousandCharactersAfterTheLastFind) {
    const std::u32string Gap1999(1999, U'x');
    const std::u32string Gap2000(2000, U'x');
    // Found: at 1999 (the window's last character), then 1999 further on; the one after a gap of
    // 2000 lies past the window of the previous find and stops the row.
    Fill({Gap1999 + U"\u201A" + Gap1999 + U"\u201A" + Gap2000 + U"\u201A" + U"\u201A"});
    TDisplayFlags Flags;
    Flags.HasBraceMarks = true;
    TrocaChar(View, Flags, "Symbol");
    const std::u32string Text = View.Text();
    EXPECT_EQ(Text[1999], U'\u23AB');
    EXPECT_EQ(Text[3999], U'\u23AB');
    EXPECT_EQ(Text[6000], U'\u201A');
    EXPECT_EQ(Text[6001], U'\u201A');
}

TEST_F(FinishingTest, FirstPlaceholderAtTwoThousandIsNotFound) {
    Fill({std::u32string(2000, U'x') + U"\u00A6"});
    TDisplayFlags Flags;
    Flags.HasBraceMarks = true;
    TrocaChar(View, Flags, "Symbol");
    EXPECT_EQ(View.Text()[2000], U'\u00A6');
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
    View.SetSelectionHandler([&] {
        if (View.SelectionLength() > 0 && Flags.SelectionSearch)
            ++SearchesStarted;
    });
    ShowEntry(TxtFile, 0, View, Flags, "Symbol");
    EXPECT_EQ(SearchesStarted, 0);
    EXPECT_TRUE(Flags.SelectionSearch);
    EXPECT_FALSE(Flags.HasBraceMarks);
    EXPECT_FALSE(Flags.HasLeftBraces);
    EXPECT_EQ(View.Text(),
              U"T\r    Nota: x\r    a\t\u23AB   m\t\u23A7   b\r    c\t\u23AD   \t\u23A9\r");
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
    EXPECT_EQ(ThrownMessage([&] { ShowEntry(Closed, 0, View, Flags, "Symbol"); }), "I/O error 103");
    EXPECT_EQ(View.Text(), U"anterior\r");
}

} // namespace
