#pragma once

#include <string>
#include <string_view>

// The head of a record: its bytes before the first separator ("|" or "\"), all of a record that
// has none; a view into Record.
std::string_view RecordHead(std::string_view Record);

// The line of the result list for a record: one blank, then the head with blanks inserted at its
// first blank so that the titles of codes of 5 and 6 bytes line up (3 blanks for a blank at
// position 6, 1 at position 7, 6 elsewhere, 6 in front of a head without a blank).
std::string ResultLine(std::string_view Record);

// The mark after the line of an entry that holds only part of the query.
inline constexpr std::string_view kPartialMark = " (parcial)";

// The line of the result list for an entry that holds only part of the query: its ResultLine and
// kPartialMark, so that nobody takes it for an entry that holds every word.
std::string PartialResultLine(std::string_view Record);
