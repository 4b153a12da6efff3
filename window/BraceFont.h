#pragma once

#include <string>

namespace buscacid {

// The font for the brace pieces: "Symbol" where the font that name resolves to has the pieces
// (U+23A7 to U+23AD); otherwise a font that has them and draws them so that they join into one
// brace across rows. Some systems resolve "Symbol" to a font without them, and the braces would
// vanish.
std::string BraceFontName();

} // namespace buscacid
