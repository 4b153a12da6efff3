/*
 * Finishes a rendered entry in the view. It emphasises the first "Nota:" and swaps each brace
 * placeholder byte for its brace piece in the brace font. Every search goes through FindText over
 * kFinishingWindow characters, and each pass ends with an empty selection at position 0.
 */
#include "display/Finishing.h"

#include "dataset/Windows1252.h"
#include "display/EntryRendering.h"
#include "display/TextFont.h"

namespace buscacid {

namespace {
constexpr std::u32string_view kNote = U"Nota:";
constexpr TTextStyle kBoldItalic{true, true};
constexpr TTextStyle kRegular{};

// A placeholder byte and the brace piece that takes its place.
struct TGlyphRow {
    char Placeholder;
    char32_t Piece;
};
constexpr TGlyphRow kRightBraceRows[] = {
    {kRightBraceTop, U'\u23AB'},
    {kBraceExtension, U'\u23AA'},
    {kRightBraceBottom, U'\u23AD'},
};
constexpr TGlyphRow kLeftBraceRows[] = {
    {kLeftBraceTop, U'\u23A7'},
    {kLeftBraceBottom, U'\u23A9'},
};

void ScrollToStart(RichView& View) {
    View.SetSelectionStart(0);
    View.SetSelectionLength(0);
}

void ReplacePlaceholders(RichView& View, const TGlyphRow& Row, const std::string& BraceFont) {
    // The placeholder goes through the same Windows-1252 conversion the rendering used on its
    // lines, so it matches the character in the view.
    const std::u32string Placeholder(1,
                                     Cp1252ToUnicode(static_cast<unsigned char>(Row.Placeholder)));
    int Start = 0;
    // Each replacement swaps one character for one, so positions after it do not shift. The next
    // search starts just past the piece, and its 2000-character window moves forward with it.
    for (int Found; (Found = View.FindText(Placeholder, Start, kFinishingWindow)) >= 0;
         Start = Found + 1) {
        View.SetSelectionStart(Found);
        View.SetSelectionLength(1);
        View.SetSelectionFont(BraceFont);
        View.ReplaceSelection(std::u32string(1, Row.Piece));
    }
    // The selection ends up empty at the end of the text, so a later font call sets the insertion
    // point rather than any text.
    View.SetSelectionStart(kEndOfText);
}
} // namespace

void BoldNota(RichView& View) {
    const int Found = View.FindText(kNote, 1, kFinishingWindow);
    if (Found < 0)
        return;
    View.SetSelectionStart(Found);
    View.SetSelectionLength(static_cast<int>(kNote.size()));
    View.SetSelectionStyle(kBoldItalic);
    // The selection is emptied first, so the regular style goes to the insertion point and the
    // note stays bold italic.
    ScrollToStart(View);
    View.SetSelectionStyle(kRegular);
}

void TrocaChar(RichView& View, const TDisplayFlags& Flags, const std::string& BraceFont) {
    if (!Flags.HasBraceMarks)
        return;
    View.SetFocus();
    for (const TGlyphRow& Row : kRightBraceRows)
        ReplacePlaceholders(View, Row, BraceFont);
    if (Flags.HasLeftBraces)
        for (const TGlyphRow& Row : kLeftBraceRows)
            ReplacePlaceholders(View, Row, BraceFont);
    // The selection is empty here, so this font applies only to the insertion point.
    View.SetSelectionFont(kTextFontName);
    ScrollToStart(View);
}

} // namespace buscacid
