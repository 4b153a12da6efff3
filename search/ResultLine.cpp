/*
 * Splits a record's head into a code and a title and builds the line a result list shows for it.
 * The line inserts blanks after the code to line the titles up. ListedCode and ListedTitle give
 * back what that line shows, taken from the entry's fields rather than parsed from the line.
 */
#include "search/ResultLine.h"

#include "dataset/TextRecord.h"

namespace buscacid {

namespace {
// Blanks that line up the titles after a code of CodeLength bytes; also in front of a head without
// a blank.
size_t LiningBlanks(size_t CodeLength) {
    // Worked values: a 5-byte code gets 3 blanks, a 6-byte code 1, and any other length 6; a head
    // without a blank passes 0 and also gets 6.
    return CodeLength == 5 ? 3 : CodeLength == 6 ? 1 : 6;
}
} // namespace

std::string_view RecordHead(std::string_view Record) {
    // The length is PosSep's value less one, and substr takes no more than Record holds.
    return Record.substr(0, static_cast<size_t>(PosSep(Record)) - 1);
}

TResultEntry ResultEntryOf(int32_t Offset, std::string_view Record, bool Partial) {
    const std::string_view Head = RecordHead(Record);
    // The first blank splits code from title: "A00 Cholera" gives Code "A00" and Title "Cholera";
    // with no blank, npos makes the whole head the Code and leaves Title empty.
    const size_t Blank = Head.find(' ');
    TResultEntry Entry{Offset, std::string(Head.substr(0, Blank)), std::nullopt, Partial};
    if (Blank != std::string_view::npos)
        Entry.Title = std::string(Head.substr(Blank + 1));
    return Entry;
}

std::string ResultLine(const TResultEntry& Entry) {
    std::string Line = " ";
    if (Entry.Title) {
        Line += Entry.Code;
        Line.append(LiningBlanks(Entry.Code.size()), ' ');
        Line += ' ';
        Line += *Entry.Title;
    } else {
        Line.append(LiningBlanks(0), ' ');
        Line += Entry.Code;
    }
    if (Entry.Partial)
        Line += kPartialMark;
    return Line;
}

std::string_view ListedCode(const TResultEntry& Entry) {
    return Entry.Title ? std::string_view(Entry.Code) : std::string_view();
}

std::string_view ListedTitle(const TResultEntry& Entry) {
    if (!Entry.Title)
        return Entry.Code;
    std::string_view Title = *Entry.Title;
    // Title keeps every blank after the first one, so a head "A00  X" stores " X"; those leading
    // blanks are dropped here.
    while (!Title.empty() && Title.front() == ' ')
        Title.remove_prefix(1);
    return Title;
}

} // namespace buscacid
