#pragma once

namespace buscacid {

// The font of the entry's text and of the window's own texts; only the brace pieces are drawn in
// another one, looked for on the system (the window's BraceFont.h).
inline constexpr char kTextFontName[] = "Arial";

} // namespace buscacid
