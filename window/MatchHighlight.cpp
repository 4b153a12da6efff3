#include "window/MatchHighlight.h"

#include "dataset/Windows1252.h"
#include "indexer/WordForms.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace buscacid {

const TWordPartners& WindowWordPartners() {
    static const TWordPartners Partners = PartnersOfWords(BuiltInWordForms());
    return Partners;
}

std::vector<TSpan> MatchedSpans(const TMatchedWords& Matched, const QString& Text) {
    // Character by character, so that a character the code page lacks (a brace piece) stays one
    // byte and the spans stay the text's positions.
    std::string Line;
    Line.reserve(static_cast<size_t>(Text.size()));
    for (const QChar Character : Text)
        Line += UnicodeToCp1252(Character.unicode()).value_or('?');
    return Matched.In(Line);
}

void HighlightMatches(QTextDocument& Entry, const TMatchedWords& Matched) {
    QTextCharFormat Colour;
    Colour.setBackground(kMatchedColour);
    for (QTextBlock Block = Entry.begin(); Block.isValid(); Block = Block.next()) {
        for (const TSpan& Span : MatchedSpans(Matched, Block.text())) {
            QTextCursor Words(&Entry);
            Words.setPosition(Block.position() + static_cast<int>(Span.Begin));
            Words.setPosition(Block.position() + static_cast<int>(Span.End),
                              QTextCursor::KeepAnchor);
            Words.mergeCharFormat(Colour);
        }
    }
}

} // namespace buscacid
