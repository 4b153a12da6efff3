#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace buscacid {

// A run of the classification in code order, from First to Last, both in the printed form of the
// entries' heads: a capital letter, two digits, optionally a dot and one digit ("J00", "J06.9").
// First is not after Last.
struct TCodeRange {
    std::string First;
    std::string Last;

    bool operator==(const TCodeRange&) const = default;
};

// The range that Typed (Windows-1252) names: two codes joined by "-" ("J00-J06", "j06.0 - j06.2"),
// letters in either case, blanks and control bytes allowed around the text and around the "-".
// Nothing for anything else, and for a first code after the last.
std::optional<TCodeRange> ParseCodeRange(std::string_view Typed);

// Whether Code, as an entry's head writes it, lies in Range: it is a code, not before First, and
// not after Last once cut to the length of Last, so that the subcategories of the last category
// lie in the range ("J06.9" lies in J00-J06). Anything that is not a code lies in no range.
bool InCodeRange(std::string_view Code, const TCodeRange& Range);

// The range that a line of an entry names, and where its text lies in the line.
struct TLineRange {
    TCodeRange Range;
    // The bytes of the range's text in the line: "J00-J99", "J00-J06" or the category's "J06".
    size_t Begin = 0;
    size_t Length = 0;
};

// The range of a line of an entry's context as the view shows it (Windows-1252, blanks in front
// allowed): a chapter line "Capítulo X - ... (J00-J99)", a group line "Grupo J00-J06: ..." or a
// category line "Categoria J06: ..." (the range J06-J06). Nothing for any other line.
std::optional<TLineRange> RangeOfEntryLine(std::string_view Line);

} // namespace buscacid
