#pragma once

#include <QString>

namespace buscacid {

// Text as the window puts it on the clipboard: without control characters other than the tab and
// the line feed. A title or an entry is data, and an escape sequence pasted into a terminal would
// act there.
QString ClipboardText(const QString& Text);

// Puts ClipboardText(Text) on the clipboard.
void CopyToClipboard(const QString& Text);

} // namespace buscacid
