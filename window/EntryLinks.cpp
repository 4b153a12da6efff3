#include "window/EntryLinks.h"

#include "search/CodeRange.h"
#include "window/Cp1252Text.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace buscacid {

void MarkRangeLinks(QTextDocument& Entry, const QColor& LinkColour) {
    for (QTextBlock Block = Entry.begin(); Block.isValid(); Block = Block.next()) {
        // Lines of context hold Windows-1252 text only: a character the code page lacks leaves
        // positions as they are, and such a line is no chapter, group or category line.
        const std::optional<TLineRange> Link = RangeOfEntryLine(ToCp1252(Block.text()));
        if (!Link)
            continue;
        QTextCharFormat Format;
        Format.setAnchor(true);
        Format.setAnchorHref(FromCp1252(Link->Range.First + "-" + Link->Range.Last));
        Format.setForeground(LinkColour);
        Format.setFontUnderline(true);
        QTextCursor Range(&Entry);
        Range.setPosition(Block.position() + static_cast<int>(Link->Begin));
        Range.setPosition(Block.position() + static_cast<int>(Link->Begin + Link->Length),
                          QTextCursor::KeepAnchor);
        Range.mergeCharFormat(Format);
    }
}

QString RangeLinkAtCaret(const QTextEdit& View) {
    QTextCursor Caret = View.textCursor();
    if (Caret.hasSelection())
        return QString();
    // The format before the caret, and the one after it: the caret may stand at the link's start.
    const QString Before = Caret.charFormat().anchorHref();
    if (!Before.isEmpty())
        return Before;
    Caret.movePosition(QTextCursor::NextCharacter);
    return Caret.charFormat().anchorHref();
}

} // namespace buscacid
