#pragma once

#include "display/RichView.h"
#include "display/TextFont.h"

#include <string>
#include <vector>

namespace buscacid {

// The attributes of one character.
struct TCharFormat {
    TTextStyle Style;
    int Size = 9;
    std::string Font = kTextFontName;

    bool operator==(const TCharFormat&) const = default;
};

struct TRichChar {
    char32_t Char;
    TCharFormat Format;
};

// A RichView held in memory: the terminal prints it, and tests read every character's attributes.
// A line break is the character '\r'.
class TMemoryRichView : public RichView {
  public:
    void Clear() override;
    void AppendLine(std::u32string_view Line) override;
    void SetSelectionStyle(TTextStyle Style) override;
    void SetSelectionSize(int Points) override;
    void SetSelectionFont(const std::string& FontName) override;
    int FindText(std::u32string_view Text, int Start, int Length) const override;
    int SelectionStart() const override { return SelStart_; }
    void SetSelectionStart(int Position) override;
    int SelectionLength() const override { return SelLength_; }
    void SetSelectionLength(int Length) override;
    std::u32string SelectedText() const override;
    void ReplaceSelection(std::u32string_view Text) override;
    void SetTabStops(const std::vector<int>& Points) override { TabStops_ = Points; }
    void SetFocus() override { ++FocusRequests_; }

    const std::vector<TRichChar>& Characters() const { return Text_; }
    const TCharFormat& InsertionFormat() const { return Insertion_; }
    const std::vector<int>& TabStops() const { return TabStops_; }
    // How often the view was given the keyboard focus.
    int FocusRequests() const { return FocusRequests_; }
    // The lines as they were appended since the last Clear, before any later change.
    const std::vector<std::u32string>& AppendedLines() const { return Appended_; }
    // The whole text, line breaks as '\r'.
    std::u32string Text() const;

  private:
    void Select(int Start, int Length);
    template <typename Change> void ChangeFormat(Change Apply);

    std::vector<TRichChar> Text_;
    std::vector<std::u32string> Appended_;
    TCharFormat Insertion_;
    std::vector<int> TabStops_;
    int SelStart_ = 0;
    int SelLength_ = 0;
    int FocusRequests_ = 0;
};

} // namespace buscacid
