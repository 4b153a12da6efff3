#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace buscacid {

// The head of a record: its bytes before the first separator ("|" or "\"), all of a record that
// has none; a view into Record.
std::string_view RecordHead(std::string_view Record);

// One entry of a result list, as a search lists it: the front ends make its line (ResultLine) and
// take its code and title from here, never from the line.
struct TResultEntry {
    // Where its record begins in the text file.
    int32_t Offset = 0;
    // The record's head (RecordHead), Windows-1252, up to its first blank; the whole head when it
    // has no blank.
    std::string Code;
    // The head after its first blank (any further blanks kept); none when the head has no blank.
    std::optional<std::string> Title;
    // Whether the entry holds only part of the query (ListPartialMatches).
    bool Partial = false;
};

// The entry of the record at Offset whose text is Record.
TResultEntry ResultEntryOf(int32_t Offset, std::string_view Record, bool Partial = false);

// The mark after the line of an entry that holds only part of the query.
inline constexpr std::string_view kPartialMark = " (parcial)";

// The line of the result list for Entry: one blank, then the head with blanks inserted at its
// first blank so that the titles of codes of 5 and 6 bytes line up (3 blanks for a blank at
// position 6, 1 at position 7, 6 elsewhere, 6 in front of a head without a blank), then
// kPartialMark for a partial match, so that nobody takes it for an entry that holds every word.
std::string ResultLine(const TResultEntry& Entry);

// The code the line of Entry shows before the blanks that line it up: nothing for a head without a
// blank, which the line shows where the titles start.
std::string_view ListedCode(const TResultEntry& Entry);

// The title the line of Entry shows, without the blanks that line it up and without kPartialMark:
// the whole head for a head without a blank.
std::string_view ListedTitle(const TResultEntry& Entry);

} // namespace buscacid
