/*
 * Shows a RichView's lines in a QTextEdit, one paragraph per line, and maps the view's positions,
 * styles, sizes, fonts and tab stops onto Qt text formats. Insertion_ is the format that new text
 * gets; the style, size and font setters change it whenever nothing is selected. Font sizes are
 * stored multiplied by Zoom_, and SetZoom rescales Insertion_ and every run already in the
 * document. Tab stops are kept in points in TabStops_ and are reapplied after Clear and SetZoom,
 * since each paragraph holds its own tab list in pixels. Each move of the caret or selection ends
 * in ReportIfMoved.
 */
#include "window/QtRichView.h"

#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace buscacid {

namespace {
constexpr double kPointsPerInch = 72.0;

QString ToQString(std::u32string_view Text) {
    return QString::fromUcs4(Text.data(), static_cast<qsizetype>(Text.size()));
}

// Size, set at zoom From, at zoom To; rounded to a hundredth of a point so that zooming back gives
// the size that was set.
double Rezoomed(double Size, double From, double To) {
    // Example: 10 points set at zoom 1.1 is stored as 10 × 1.1, which floating point may not hold
    // exactly; back at zoom 1, rounding to hundredths gives 10 again, so repeated zooming does not
    // drift.
    return std::round(Size / From * 100) / 100 * To;
}

void RezoomFormat(QTextCharFormat& Format, double From, double To) {
    if (Format.hasProperty(QTextFormat::FontPointSize))
        Format.setFontPointSize(Rezoomed(Format.fontPointSize(), From, To));
}
} // namespace

QtRichView::QtRichView(QTextEdit& Edit) : Edit_(Edit) {
    Insertion_.setFontFamilies({Edit.font().family()});
    Insertion_.setFontPointSize(Edit.font().pointSizeF());
    Insertion_.setFontWeight(QFont::Normal);
    Insertion_.setFontItalic(false);
    QObject::connect(&Edit_, &QTextEdit::cursorPositionChanged, [this] { ReportIfMoved(); });
    QObject::connect(&Edit_, &QTextEdit::selectionChanged, [this] { ReportIfMoved(); });
}

// cursorPositionChanged and selectionChanged can both fire for one move, and Select calls this
// too; comparing with Reported_ passes only a new start and length on to SelectionChanged.
void QtRichView::ReportIfMoved() {
    const std::pair<int, int> Now{SelectionStart(), SelectionLength()};
    if (Now == Reported_)
        return;
    Reported_ = Now;
    SelectionChanged();
}

int QtRichView::TextLength() const {
    // characterCount includes the separator after the last paragraph, which no cursor can pass; an
    // empty document gives 0.
    return Edit_.document()->characterCount() - 1;
}

void QtRichView::Select(int Start, int Length) {
    // Out-of-range requests are pulled in: with 10 characters, Select(8, 5) selects 2 characters
    // and Select(-3, 1) starts at 0.
    Start = std::clamp(Start, 0, TextLength());
    Length = std::clamp(Length, 0, TextLength() - Start);
    QTextCursor Cursor(Edit_.document());
    Cursor.setPosition(Start);
    Cursor.setPosition(Start + Length, QTextCursor::KeepAnchor);
    Edit_.setTextCursor(Cursor);
    ReportIfMoved();
}

void QtRichView::Clear() {
    Edit_.clear();
    // The emptied document's one paragraph has lost the tab stops; every line needs them.
    if (!TabStops_.empty())
        SetTabStops(TabStops_);
    ReportIfMoved();
}

void QtRichView::AppendLine(std::u32string_view Line) {
    QTextCursor Cursor(Edit_.document());
    Cursor.movePosition(QTextCursor::End);
    QTextBlockFormat Paragraph = Cursor.blockFormat();
    Cursor.insertText(ToQString(Line), Insertion_);
    // The new paragraph copies the last paragraph's format, so tab stops and line height carry
    // over, and the document always ends in an empty paragraph that the next AppendLine writes
    // into.
    Cursor.insertBlock(Paragraph, Insertion_);
    Select(TextLength(), 0);
}

void QtRichView::ChangeFormat(const QTextCharFormat& Change) {
    QTextCursor Cursor = Edit_.textCursor();
    // With no selection the change goes into Insertion_ and applies to text added later by
    // AppendLine or by ReplaceSelection without a selection.
    if (Cursor.hasSelection())
        Cursor.mergeCharFormat(Change);
    else
        Insertion_.merge(Change);
}

void QtRichView::SetSelectionStyle(TTextStyle Style) {
    QTextCharFormat Change;
    Change.setFontWeight(Style.Bold ? QFont::Bold : QFont::Normal);
    Change.setFontItalic(Style.Italic);
    ChangeFormat(Change);
}

void QtRichView::SetSelectionSize(int Points) {
    QTextCharFormat Change;
    // Stored zoomed: 12 points at zoom 1.5 becomes 18, which SetZoom later rescales.
    Change.setFontPointSize(Points * Zoom_);
    ChangeFormat(Change);
}

void QtRichView::SetSelectionFont(const std::string& FontName) {
    QTextCharFormat Change;
    Change.setFontFamilies({QString::fromStdString(FontName)});
    ChangeFormat(Change);
    // The overlap is set only when a selection gets a family other than the insertion format's
    // family.
    if (Edit_.textCursor().hasSelection() && Change.fontFamilies() != Insertion_.fontFamilies())
        OverlapNeighbours();
}

void QtRichView::OverlapNeighbours() {
    // On a scaled screen a line's height falls between device pixels, and pieces drawn on
    // consecutive lines would meet in a half-covered pixel: a faint notch. One device pixel of
    // overlap closes it; unscaled, the pieces meet exactly and the lines keep their height.
    const double Ratio = Edit_.devicePixelRatioF();
    if (Ratio <= 1)
        return;
    QTextCursor Cursor = Edit_.textCursor();
    QTextBlockFormat Paragraph = Cursor.blockFormat();
    // A negative LineDistanceHeight shortens the gap between lines; at ratio 1.5 it is about -0.67
    // logical pixels, which is one device pixel.
    Paragraph.setLineHeight(-1 / Ratio, QTextBlockFormat::LineDistanceHeight);
    Cursor.setBlockFormat(Paragraph);
}

int QtRichView::FindText(std::u32string_view Text, int Start, int Length) const {
    if (Text.empty() || Start < 0 || Start >= TextLength())
        return -1;
    // With no flags, QTextDocument::find ignores case and searches forward from Start. A match
    // counts only if it ends within Start + Length, and the sum is taken in long long. Example:
    // with Start 5 and Length 3, a match over 6 to 9 gives -1.
    const QTextCursor Found = Edit_.document()->find(ToQString(Text), Start);
    if (Found.isNull() || Found.selectionEnd() > static_cast<long long>(Start) + Length)
        return -1;
    return Found.selectionStart();
}

int QtRichView::SelectionStart() const {
    return Edit_.textCursor().selectionStart();
}

void QtRichView::SetSelectionStart(int Position) {
    Select(Position, 0);
}

int QtRichView::SelectionLength() const {
    const QTextCursor Cursor = Edit_.textCursor();
    return Cursor.selectionEnd() - Cursor.selectionStart();
}

void QtRichView::SetSelectionLength(int Length) {
    Select(SelectionStart(), Length);
    Edit_.ensureCursorVisible();
}

std::u32string QtRichView::SelectedText() const {
    std::u32string Selected;
    for (const char32_t Char : Edit_.textCursor().selectedText().toUcs4())
        Selected += Char == U'\u2029' ? U'\r' : Char;
    return Selected;
}

void QtRichView::ReplaceSelection(std::u32string_view Text) {
    QTextCursor Cursor = Edit_.textCursor();
    QTextCharFormat Format = Insertion_;
    if (Cursor.hasSelection()) {
        QTextCursor First(Edit_.document());
        // charFormat gives the format of the character before the position, so Start + 1 reads the
        // first selected character's format, which the replacement then takes.
        First.setPosition(Cursor.selectionStart() + 1);
        Format = First.charFormat();
    }
    Cursor.insertText(ToQString(Text), Format);
    Edit_.setTextCursor(Cursor);
    ReportIfMoved();
}

void QtRichView::SetTabStops(const std::vector<int>& Points) {
    TabStops_ = Points;
    QList<QTextOption::Tab> Tabs;
    // Example: at 96 logical dpi and zoom 1, a stop at 36 points lands at 48 pixels.
    const double PixelsPerPoint = Edit_.logicalDpiX() / kPointsPerInch * Zoom_;
    for (const int Point : Points)
        Tabs.append(QTextOption::Tab(Point * PixelsPerPoint, QTextOption::LeftTab));
    QTextCursor Cursor(Edit_.document());
    for (QTextBlock Block = Edit_.document()->begin(); Block.isValid(); Block = Block.next()) {
        Cursor.setPosition(Block.position());
        QTextBlockFormat Paragraph = Block.blockFormat();
        Paragraph.setTabPositions(Tabs);
        Cursor.setBlockFormat(Paragraph);
    }
}

void QtRichView::SetFocus() {
    Edit_.setFocus();
}

void QtRichView::SetZoom(double Factor) {
    const double From = Zoom_;
    Zoom_ = Factor;
    RezoomFormat(Insertion_, From, Factor);
    // Read every run first: changing a run's format may merge it with its neighbours.
    struct TRun {
        int Start;
        int Length;
        QTextCharFormat Format;
    };
    std::vector<TRun> Runs;
    std::vector<std::pair<int, QTextCharFormat>> Paragraphs;
    for (QTextBlock Block = Edit_.document()->begin(); Block.isValid(); Block = Block.next()) {
        Paragraphs.emplace_back(Block.position(), Block.charFormat());
        for (auto Piece = Block.begin(); !Piece.atEnd(); ++Piece)
            Runs.push_back({Piece.fragment().position(), Piece.fragment().length(),
                            Piece.fragment().charFormat()});
    }
    QTextCursor Cursor(Edit_.document());
    Cursor.beginEditBlock();
    // Paragraph character formats are set first, then each run at its saved position; the edit
    // block makes the whole rescale a single undo step.
    for (auto& [Start, Format] : Paragraphs) {
        RezoomFormat(Format, From, Factor);
        Cursor.setPosition(Start);
        Cursor.setBlockCharFormat(Format);
    }
    for (TRun& Run : Runs) {
        RezoomFormat(Run.Format, From, Factor);
        Cursor.setPosition(Run.Start);
        Cursor.setPosition(Run.Start + Run.Length, QTextCursor::KeepAnchor);
        Cursor.setCharFormat(Run.Format);
    }
    Cursor.endEditBlock();
    // Tab pixels depend on Zoom_, so they are recomputed for the new factor.
    if (!TabStops_.empty())
        SetTabStops(TabStops_);
}

} // namespace buscacid
