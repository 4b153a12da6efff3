#pragma once

#include <string>
#include <string_view>

namespace buscacid {

// Characters that a terminal or a window would act on instead of showing, and how the programs show
// them: data is shown, never obeyed.

// A control character other than the tab: C0, DEL and C1.
bool IsControlCharacter(char32_t Char);

// Appends the caret notation of "cat -v" for the control character Char: "^[" for ESC, "^?" for
// DEL, "M-^[" for U+009B. Plain ASCII, the same bytes in Windows-1252 and in UTF-8.
void AppendCaretNotation(std::string& Out, char32_t Char);

// How many bytes of a data file a message quotes at most.
constexpr size_t kQuotedBytes = 40;

// Bytes of a data file (Windows-1252) as a message quotes them: the first kQuotedBytes, then "…"
// when there were more, each control character in caret notation. A value of megabytes or an
// escape sequence then neither floods standard error nor sets the title or clears the screen of
// the terminal that shows the message. Windows-1252, as every message of an error.
std::string QuotedData(std::string_view Bytes);

} // namespace buscacid
