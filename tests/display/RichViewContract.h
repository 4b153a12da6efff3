/*
 * Typed tests of the behaviour any RichView must show, run for each probe type that instantiates
 * the suite. The fixture's constructor installs a selection handler before any test body runs, so
 * every change the view reports is counted and its selection recorded. Tests drive the view only
 * through the RichView interface that View() returns, and they check formats and text through the
 * probe.
 */
#pragma once

// The behaviour every RichView must have. A view type joins the contract with
//   INSTANTIATE_TYPED_TEST_SUITE_P(Name, RichViewContract, ViewProbe);
// where ViewProbe holds the view as View, and reads back what the interface cannot:
//   TCharFormat FormatAt(int Position) const;  // the attributes of one character
//   std::u32string Text() const;               // the whole text, a line break as '\r'

#include "display/MemoryRichView.h"

#include <gtest/gtest.h>

using namespace buscacid;

template <typename Probe> class RichViewContract : public ::testing::Test {
  protected:
    RichViewContract() {
        // The handler reads the selection back while it runs, so SeenSelections holds the state
        // the view had at the moment it notified, which the last test relies on.
        Probe_.View.SetSelectionHandler([this] {
            ++Notifications;
            SeenSelections.push_back({Probe_.View.SelectionStart(), Probe_.View.SelectionLength()});
        });
    }

    RichView& View() { return Probe_.View; }
    TCharFormat FormatAt(int Position) const { return Probe_.FormatAt(Position); }
    std::u32string Text() const { return Probe_.Text(); }

    Probe Probe_;
    int Notifications = 0;
    std::vector<std::pair<int, int>> SeenSelections;
};

TYPED_TEST_SUITE_P(RichViewContract);

TYPED_TEST_P(RichViewContract, AppendedLinesTakeTheInsertionPointsAttributes) {
    RichView& View = this->View();
    View.SetSelectionStyle({true, false});
    View.SetSelectionSize(10);
    View.AppendLine(U"T\u00EDtulo");
    View.SetSelectionStyle({});
    View.SetSelectionSize(8);
    View.AppendLine(U"a\tb \u201A\u00FE");
    EXPECT_EQ(this->Text(), U"T\u00EDtulo\ra\tb \u201A\u00FE\r");
    EXPECT_EQ(View.SelectionStart(), 14);
    EXPECT_EQ(View.SelectionLength(), 0);
    EXPECT_TRUE(this->FormatAt(0).Style.Bold);
    EXPECT_EQ(this->FormatAt(0).Size, 10);
    EXPECT_FALSE(this->FormatAt(7).Style.Bold);
    EXPECT_EQ(this->FormatAt(7).Size, 8);
    EXPECT_EQ(this->FormatAt(7).Font, "Arial");
}

TYPED_TEST_P(RichViewContract, AttributesOfASelectionChangeOnlyIt) {
    RichView& View = this->View();
    View.AppendLine(U"Nota: nada");
    View.SetSelectionStart(0);
    View.SetSelectionLength(5);
    View.SetSelectionStyle({true, true});
    View.SetSelectionFont("Symbol");
    View.SetSelectionSize(12);
    // The selection covers 0 to 4, "Nota:". Position 5, the space, keeps the default format of
    // size 9 in Arial.
    EXPECT_EQ(this->FormatAt(4), (TCharFormat{{true, true}, 12, "Symbol"}));
    EXPECT_EQ(this->FormatAt(5), (TCharFormat{{false, false}, 9, "Arial"}));
}

TYPED_TEST_P(RichViewContract, FindIgnoresCaseAndStaysInItsWindow) {
    RichView& View = this->View();
    View.AppendLine(U"Nota: NOTA: nota:");
    View.AppendLine(U"\u00DE\u00FE");
    struct Case {
        std::u32string Text;
        int Start;
        int Length;
        int Found;
    };
    // The three words start at 0, 6 and 12, '\r' is at 17 and Þ at 18, so "þ" finds 18 by folding
    // case past ASCII. From 7, a window of 9 ends at 15, short of the match at 12 to 16, while a
    // window of 10 takes it. A start past the text finds nothing.
    for (const Case& C :
         {Case{U"nota:", 0, 2000, 0}, Case{U"nota:", 1, 2000, 6}, Case{U"Nota:", 7, 2000, 12},
          Case{U"nota:", 7, 9, -1}, Case{U"nota:", 7, 10, 12}, Case{U"\u00FE", 0, 2000, 18},
          Case{U"x", 0, 2000, -1}, Case{U"nota:", 500, 2000, -1}, Case{U"a: n", 0, 2000, 3}}) {
        EXPECT_EQ(View.FindText(C.Text, C.Start, C.Length), C.Found) << C.Start << " " << C.Length;
    }
}

TYPED_TEST_P(RichViewContract, SelectionAndItsText) {
    RichView& View = this->View();
    View.AppendLine(U"febre");
    View.AppendLine(U"tif\u00F3ide");
    View.SetSelectionStart(2);
    View.SetSelectionLength(6);
    EXPECT_EQ(View.SelectionStart(), 2);
    EXPECT_EQ(View.SelectionLength(), 6);
    // "febre\r" takes 0 to 5, so a start of 2 with length 6 spans "bre", the break and "ti".
    EXPECT_EQ(View.SelectedText(), U"bre\rti");
    View.SetSelectionStart(kEndOfText);
    EXPECT_EQ(View.SelectionStart(), 14);
    EXPECT_EQ(View.SelectionLength(), 0);
    View.SetSelectionStart(11);
    View.SetSelectionLength(kEndOfText);
    // Position 11 is the 'd' of "tifóide", and kEndOfText as a length runs the selection to the
    // end of the text.
    EXPECT_EQ(View.SelectedText(), U"de\r");
}

TYPED_TEST_P(RichViewContract, ReplacementTakesTheReplacedAttributes) {
    RichView& View = this->View();
    View.AppendLine(U"a\u201Ab");
    View.SetSelectionStart(1);
    View.SetSelectionLength(1);
    View.SetSelectionFont("DejaVu Sans");
    View.ReplaceSelection(U"\u23AB");
    EXPECT_EQ(this->Text(), U"a\u23ABb\r");
    EXPECT_EQ(this->FormatAt(1).Font, "DejaVu Sans");
    EXPECT_EQ(this->FormatAt(2).Font, "Arial");
    // The new character sits at 1 with the font of the one it replaced, and the caret follows it
    // at 2 with nothing selected.
    EXPECT_EQ(View.SelectionStart(), 2);
    EXPECT_EQ(View.SelectionLength(), 0);
}

TYPED_TEST_P(RichViewContract, SelectionChangesAreReportedFromInsideTheCall) {
    RichView& View = this->View();
    View.AppendLine(U"febre tifoide");
    int Before = this->Notifications;
    View.SetSelectionStart(0);
    EXPECT_EQ(this->Notifications, Before + 1);
    View.SetSelectionLength(5);
    EXPECT_EQ(this->Notifications, Before + 2);
    EXPECT_EQ(this->SeenSelections.back(), (std::pair<int, int>{0, 5}));
    Before = this->Notifications;
    View.Clear();
    // Each selection setter notifies exactly once. Clear may notify more than once, but its last
    // report must be an empty selection at 0.
    EXPECT_GE(this->Notifications, Before + 1);
    EXPECT_EQ(this->SeenSelections.back(), (std::pair<int, int>{0, 0}));
    EXPECT_EQ(this->Text(), U"");
}

// A test left out of this list is compiled but never run.
REGISTER_TYPED_TEST_SUITE_P(RichViewContract, AppendedLinesTakeTheInsertionPointsAttributes,
                            AttributesOfASelectionChangeOnlyIt, FindIgnoresCaseAndStaysInItsWindow,
                            SelectionAndItsText, ReplacementTakesTheReplacedAttributes,
                            SelectionChangesAreReportedFromInsideTheCall);
