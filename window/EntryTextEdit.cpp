/*
 * Rebuilds the data that a copy or drag takes from the entry, passing its text and its HTML
 * through ClipboardText.
 */
#include "window/EntryTextEdit.h"

#include "window/ClipboardText.h"

#include <QMimeData>

#include <memory>

namespace buscacid {

QMimeData* TEntryTextEdit::createMimeDataFromSelection() const {
    // The base class's data is owned here only while it is read and is deleted on return; only its
    // text and its HTML are carried over to the new object.
    const std::unique_ptr<QMimeData> Selected(QTextEdit::createMimeDataFromSelection());
    auto* Copied = new QMimeData;
    Copied->setText(ClipboardText(Selected->text()));
    if (Selected->hasHtml())
        Copied->setHtml(ClipboardText(Selected->html()));
    return Copied;
}

} // namespace buscacid
