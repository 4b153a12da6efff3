#pragma once

#include <string_view>
#include <vector>

namespace buscacid {

// The placeholder bytes that the display puts where brace pieces go, before the finishing turns
// them into the pieces. They belong to the format (FORMAT.md): a record never holds them, and the
// builder refuses a source that does.
inline constexpr char kRightBraceTop = '\x82';
inline constexpr char kLeftBraceTop = '\x83';
inline constexpr char kLeftBraceBottom = '\x84';
inline constexpr char kBraceExtension = '\xA6';
inline constexpr char kRightBraceBottom = '\xFE';
inline constexpr char kBracePlaceholders[] = {kRightBraceTop, kLeftBraceTop, kLeftBraceBottom,
                                              kBraceExtension, kRightBraceBottom};

// One segment of a record: the bytes after a separator up to the next one or the record's end.
struct TRecordSegment {
    char Separator;
    std::string_view Text;
    // True for the segments of the exclusion section: from the first segment after the first one
    // that follows a "\", to the end of the record.
    bool Exclusion;
};

// A record cut into its head (code, blank, title) and its segments, views into the record: valid
// as long as the record's bytes are.
struct TRecordParts {
    std::string_view Head;
    std::vector<TRecordSegment> Segments;
};

TRecordParts SplitRecord(std::string_view Record);

} // namespace buscacid
