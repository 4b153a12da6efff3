/*
 * Holds the view's text as characters that each carry their own format, plus an insertion format
 * taken by appended text and by replacements of an empty selection. Every selection change goes
 * through Select, which clamps it to the text and calls the handler only when the selection really
 * moves. The format setters change either the selected characters or the insertion format.
 * FindText compares after FoldCase, and Appended_ keeps the lines as they were first added.
 */
#include "display/MemoryRichView.h"

#include <algorithm>

namespace buscacid {

namespace {
constexpr char32_t kLineBreak = U'\r';

// The small letter of a capital of the characters the view can hold from Windows-1252 text.
char32_t FoldCase(char32_t Char) {
    // Capitals in these ranges lie 0x20 below their small letters; 0xD7 is left as it is.
    if ((Char >= U'A' && Char <= U'Z') || (Char >= 0xC0 && Char <= 0xDE && Char != 0xD7))
        return Char + 0x20;
    switch (Char) {
    case 0x160: // Š
    case 0x152: // Œ
    case 0x17D: // Ž
        return Char + 1;
    case 0x178: // Ÿ
        return 0xFF;
    default:
        return Char;
    }
}
} // namespace

void TMemoryRichView::Select(int Start, int Length) {
    const int Size = static_cast<int>(Text_.size());
    Start = std::clamp(Start, 0, Size);
    // With 10 characters, a Start of kEndOfText becomes 10 and its Length 0, which is the end of
    // the text. A Length past the end is cut to what remains.
    Length = std::clamp(Length, 0, Size - Start);
    // An unchanged selection reports nothing, so the handler sees only real moves.
    if (Start == SelStart_ && Length == SelLength_)
        return;
    SelStart_ = Start;
    SelLength_ = Length;
    SelectionChanged();
}

void TMemoryRichView::Clear() {
    Text_.clear();
    Appended_.clear();
    Select(0, 0);
}

void TMemoryRichView::AppendLine(std::u32string_view Line) {
    for (const char32_t Char : Line)
        Text_.push_back({Char, Insertion_});
    // Every line ends in one '\r', which takes one position.
    Text_.push_back({kLineBreak, Insertion_});
    Appended_.emplace_back(Line);
    Select(static_cast<int>(Text_.size()), 0);
}

template <typename Change> void TMemoryRichView::ChangeFormat(Change Apply) {
    // With no selection the insertion format changes, and AppendLine copies it into each new
    // character.
    if (SelLength_ == 0) {
        Apply(Insertion_);
        return;
    }
    for (int Pos = SelStart_; Pos < SelStart_ + SelLength_; ++Pos)
        Apply(Text_[Pos].Format);
}

void TMemoryRichView::SetSelectionStyle(TTextStyle Style) {
    ChangeFormat([&](TCharFormat& Format) { Format.Style = Style; });
}

void TMemoryRichView::SetSelectionSize(int Points) {
    ChangeFormat([&](TCharFormat& Format) { Format.Size = Points; });
}

void TMemoryRichView::SetSelectionFont(const std::string& FontName) {
    ChangeFormat([&](TCharFormat& Format) { Format.Font = FontName; });
}

int TMemoryRichView::FindText(std::u32string_view Text, int Start, int Length) const {
    const int Size = static_cast<int>(Text_.size());
    const int First = std::max(Start, 0);
    // A match must fit wholly before End (Start plus Length, capped at the text size). With Start
    // 1, Length 2000 and 50 characters, End is 50. An empty Text finds nothing.
    const int End = std::min(Start + std::max(Length, 0), Size);
    const int Needle = static_cast<int>(Text.size());
    for (int Pos = First; Needle > 0 && Pos + Needle <= End; ++Pos) {
        int Matched = 0;
        while (Matched < Needle && FoldCase(Text_[Pos + Matched].Char) == FoldCase(Text[Matched]))
            ++Matched;
        if (Matched == Needle)
            return Pos;
    }
    return -1;
}

void TMemoryRichView::SetSelectionStart(int Position) {
    Select(Position, 0);
}

void TMemoryRichView::SetSelectionLength(int Length) {
    Select(SelStart_, Length);
}

std::u32string TMemoryRichView::SelectedText() const {
    std::u32string Selected;
    for (int Pos = SelStart_; Pos < SelStart_ + SelLength_; ++Pos)
        Selected += Text_[Pos].Char;
    return Selected;
}

void TMemoryRichView::ReplaceSelection(std::u32string_view Text) {
    // The new text takes the format of the first replaced character, or the insertion format when
    // nothing is selected.
    const TCharFormat Format = SelLength_ > 0 ? Text_[SelStart_].Format : Insertion_;
    Text_.erase(Text_.begin() + SelStart_, Text_.begin() + SelStart_ + SelLength_);
    std::vector<TRichChar> Inserted;
    for (const char32_t Char : Text)
        Inserted.push_back({Char, Format});
    Text_.insert(Text_.begin() + SelStart_, Inserted.begin(), Inserted.end());
    // The caret ends right after the inserted text, with an empty selection.
    const int Caret = SelStart_ + static_cast<int>(Text.size());
    Select(Caret, 0);
}

std::u32string TMemoryRichView::Text() const {
    std::u32string Whole;
    for (const TRichChar& Char : Text_)
        Whole += Char.Char;
    return Whole;
}

} // namespace buscacid
