#pragma once

#include <climits>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace buscacid {

// A position past the end of any text: selecting there selects the end of the text.
inline constexpr int kEndOfText = INT_MAX;

// A set of the two styles the entry view uses.
struct TTextStyle {
    bool Bold = false;
    bool Italic = false;

    bool operator==(const TTextStyle&) const = default;
};

// The rich-text view that shows an entry: text with bold, italic, size and font per character, a
// selection, and an insertion point with attributes of its own. Positions are 0-based characters;
// a line break is one position. Text is Unicode, since the brace pieces lie outside Windows-1252.
//
// Every change of the selection or the caret is reported to the selection handler at once, from
// inside the call that made it.
class RichView {
  public:
    virtual ~RichView() = default;

    // Removes all text; nothing stays selected.
    virtual void Clear() = 0;

    // Adds Line and a line break at the end of the text, in the insertion point's attributes, and
    // leaves an empty selection at the end.
    virtual void AppendLine(std::u32string_view Line) = 0;

    // Sets the style, the size in points or the font of the selection; with an empty selection, of
    // the insertion point, which the next appended line takes.
    virtual void SetSelectionStyle(TTextStyle Style) = 0;
    virtual void SetSelectionSize(int Points) = 0;
    virtual void SetSelectionFont(const std::string& FontName) = 0;

    // The position of the first occurrence of Text, letter case ignored, that lies wholly within
    // the Length characters from Start; -1 when there is none.
    virtual int FindText(std::u32string_view Text, int Start, int Length) const = 0;

    virtual int SelectionStart() const = 0;
    // An empty selection at Position; a Position past the end of the text (kEndOfText) is the end.
    virtual void SetSelectionStart(int Position) = 0;
    virtual int SelectionLength() const = 0;
    // Extends the selection from its start over Length characters and scrolls the caret into view.
    virtual void SetSelectionLength(int Length) = 0;
    // The selected text, a line break in it as a carriage return.
    virtual std::u32string SelectedText() const = 0;
    // Replaces the selection by Text, which takes the attributes of the text it replaces; the caret
    // ends right after it.
    virtual void ReplaceSelection(std::u32string_view Text) = 0;

    // Tab stops in points from the left edge of the text.
    virtual void SetTabStops(const std::vector<int>& Points) = 0;

    virtual void SetFocus() = 0;

    void SetSelectionHandler(std::function<void()> Handler) {
        SelectionHandler_ = std::move(Handler);
    }

  protected:
    void SelectionChanged() const {
        if (SelectionHandler_)
            SelectionHandler_();
    }

  private:
    std::function<void()> SelectionHandler_;
};

} // namespace buscacid
