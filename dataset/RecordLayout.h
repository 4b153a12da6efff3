#pragma once

#include <string_view>
#include <vector>

// One segment of a record: the bytes after a separator up to the next one or the record's end.
struct TRecordSegment {
    char Separator;
    std::string_view Text;
    // True for the segments of the exclusion section: from the first segment after the first one
    // that follows a "\", to the end of the record.
    bool Exclusion;
};

// A record cut into its head (code, blank, title) and its segments, views into the record.
struct TRecordParts {
    std::string_view Head;
    std::vector<TRecordSegment> Segments;
};

TRecordParts SplitRecord(std::string_view Record);
