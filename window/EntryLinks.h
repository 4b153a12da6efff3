#pragma once

#include <QString>

class QColor;
class QTextDocument;
class QTextEdit;

namespace buscacid {

// The chapter, group and category lines of an entry lead to their part of the classification: the
// range in each ("J00-J99", "J00-J06", the category's "J06") is a link whose target is the range
// as a query ("J00-J99", "J00-J06", "J06-J06"), which lists the range. Only the range's characters
// change, to the palette's link colour, underlined: the text and its layout stay as they are.
void MarkRangeLinks(QTextDocument& Entry, const QColor& LinkColour);

// The query of the link at View's caret, for the keyboard; empty where there is none.
QString RangeLinkAtCaret(const QTextEdit& View);

} // namespace buscacid
