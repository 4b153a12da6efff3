/*
 * Removes control characters from text before it reaches the clipboard, keeping line feeds, and
 * puts the result on the application clipboard.
 */
#include "window/ClipboardText.h"

#include "dataset/VisibleText.h"

#include <QApplication>
#include <QClipboard>

namespace buscacid {

QString ClipboardText(const QString& Text) {
    QString Kept;
    Kept.reserve(Text.size());
    // Line feeds are kept whatever IsControlCharacter says of them; every other character is kept
    // only when it is not a control character.
    for (const QChar Char : Text)
        if (Char == QLatin1Char('\n') || !IsControlCharacter(Char.unicode()))
            Kept += Char;
    return Kept;
}

void CopyToClipboard(const QString& Text) {
    QApplication::clipboard()->setText(ClipboardText(Text));
}

} // namespace buscacid
