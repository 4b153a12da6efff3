#pragma once

#include <QTextEdit>

namespace buscacid {

// The entry view's text edit: what it copies or drags of a selection, by its own keys or by the
// copy action, is ClipboardText, as plain text and as HTML.
class TEntryTextEdit : public QTextEdit {
  protected:
    QMimeData* createMimeDataFromSelection() const override;
};

} // namespace buscacid
