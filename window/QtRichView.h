#pragma once

#include "display/RichView.h"

#include <QTextCharFormat>

#include <utility>

class QTextEdit;

namespace buscacid {

// The RichView of the window: a QTextEdit whose paragraphs are the appended lines. A paragraph
// break is one position, as a line break is in the view's contract.
class QtRichView : public RichView {
  public:
    // Shows its text in Edit, which it does not own; Edit's font is the view's own.
    explicit QtRichView(QTextEdit& Edit);

    void Clear() override;
    void AppendLine(std::u32string_view Line) override;
    void SetSelectionStyle(TTextStyle Style) override;
    void SetSelectionSize(int Points) override;
    void SetSelectionFont(const std::string& FontName) override;
    int FindText(std::u32string_view Text, int Start, int Length) const override;
    int SelectionStart() const override;
    void SetSelectionStart(int Position) override;
    int SelectionLength() const override;
    void SetSelectionLength(int Length) override;
    std::u32string SelectedText() const override;
    void ReplaceSelection(std::u32string_view Text) override;
    void SetTabStops(const std::vector<int>& Points) override;
    void SetFocus() override;

    // Scales the text, the sizes set from now on and the tab stops by Factor (1: the sizes as set),
    // keeping each character's size relative to the others, so that braces still join and columns
    // still align.
    void SetZoom(double Factor);

  private:
    int TextLength() const;
    void Select(int Start, int Length);
    void ChangeFormat(const QTextCharFormat& Change);
    void ReportIfMoved();
    // Lets the selection's paragraph overlap the next by a device pixel on a scaled screen.
    void OverlapNeighbours();

    QTextEdit& Edit_;
    QTextCharFormat Insertion_;
    std::vector<int> TabStops_;
    double Zoom_ = 1;
    std::pair<int, int> Reported_{0, 0};
};

} // namespace buscacid
