#pragma once

#include "display/MemoryRichView.h"

#include <string>
#include <string_view>

namespace buscacid {

// The view's text as a terminal shows it: UTF-8, each line ended by LF, each tab expanded to the
// next stop of 32 columns (near where the window's stops of 150 points fall for its text), each
// other control character made visible (VisibleText.h), and, with Emphasis, bold text between the
// terminal's bold and reset codes.
std::string TerminalText(const TMemoryRichView& View, bool Emphasis);

// A line of the result list (Windows-1252) as a terminal shows it: UTF-8, its control characters
// made visible.
std::string TerminalLine(std::string_view Line);

// The lines as the rendering appended them, before the finishing: their Windows-1252 bytes, each
// ended by LF.
std::string RawLines(const TMemoryRichView& View);

} // namespace buscacid
