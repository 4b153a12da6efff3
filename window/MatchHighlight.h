#pragma once

#include "search/MatchedWords.h"

#include <QColor>
#include <QString>

#include <string_view>
#include <vector>

class QTextDocument;

namespace buscacid {

// The colour behind the words through which an entry matched the query: colour only, so that the
// text and its layout stay as they are.
inline const QColor kMatchedColour(255, 226, 110);

// The partners of the word forms list the project's data sets are built with, made once.
const TWordPartners& WindowWordPartners();

// The spans of Text (the window's Unicode text, one character a byte of the line the matcher reads)
// that Matched colours.
std::vector<TSpan> MatchedSpans(const TMatchedWords& Matched, const QString& Text);

// Colours, in every paragraph of Entry, the words that Matched finds.
void HighlightMatches(QTextDocument& Entry, const TMatchedWords& Matched);

} // namespace buscacid
