/*
 * Cuts a record into its head and its segments at each "|" or "\". Each segment keeps the
 * separator before it. The first backslash that opens any segment but the first starts the
 * exclusion section, which runs to the end: "A|b\c|d" gives head "A", then "b" (not an exclusion),
 * then "c" and "d" (exclusions).
 */
#include "dataset/RecordLayout.h"

#include <algorithm>

namespace buscacid {

namespace {
constexpr std::string_view kSeparators = "|\\";
}

TRecordParts SplitRecord(std::string_view Record) {
    TRecordParts Parts;
    // With no separator, npos is clamped to the size, so the whole record is the head and there
    // are no segments.
    size_t End = std::min(Record.find_first_of(kSeparators), Record.size());
    Parts.Head = Record.substr(0, End);
    bool InExclusions = false;
    while (End < Record.size()) {
        const char Separator = Record[End];
        const size_t Start = End + 1;
        End = std::min(Record.find_first_of(kSeparators, Start), Record.size());
        // The separator that ends the head never opens the exclusion section.
        InExclusions = InExclusions || (Separator == '\\' && !Parts.Segments.empty());
        Parts.Segments.push_back({Separator, Record.substr(Start, End - Start), InExclusions});
    }
    return Parts;
}

} // namespace buscacid
