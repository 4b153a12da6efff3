#pragma once

#include "display/MemoryRichView.h"

#include <string>

namespace buscacid {

// The view's text as HTML for a page: one <div class="linha"> per line (an empty line holds a
// <br>), bold runs in <b>, the characters in the brace font in <span class="chave">, tabs kept
// (the page's style sets their stops), every other character escaped, control characters other
// than the tab made visible as the terminal shows them. UTF-8. No attribute or style comes from
// the record: the page may insert it as it is.
std::string EntryHtml(const TMemoryRichView& View);

} // namespace buscacid
