#pragma once

#include "display/DisplayFlags.h"
#include "display/RichView.h"

#include <string>

namespace buscacid {

// The characters of the view's text that each search of the finishing covers.
inline constexpr int kFinishingWindow = 2000;

// Sets the first "Nota:" (any letter case) found from position 1 over 2000 characters in bold
// italic, then leaves an empty regular selection at position 0. Changes nothing without one.
void BoldNota(RichView& View);

// Turns the brace placeholders of a rendered entry into brace pieces in BraceFont, row by row: the
// right brace's top, extension and bottom, then, only for an entry with "@1@", the left brace's top
// and bottom. Each search resumes after the last piece found and covers 2000 characters. Ends with
// the text font (TextFont.h) for the insertion point and an empty selection at position 0. Does
// nothing at all, not even take the focus, for an entry without markers.
void TrocaChar(RichView& View, const TDisplayFlags& Flags, const std::string& BraceFont);

} // namespace buscacid
