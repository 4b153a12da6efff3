#pragma once

namespace buscacid {

// The flags of the entry display, all false when the program starts. One set lives as long as the
// window (or the terminal run) and is handed to each rendering.
struct TDisplayFlags {
    // The segment being rendered belongs to the exclusion section. Cleared at the start of each
    // rendering; set after a segment that a "\" ends.
    bool InExclusions = false;
    // The separator that FirstSeparator chose last is a "\".
    bool BackslashFirst = false;
    // The "Exclui:" heading has been appended in this rendering.
    bool ExclusionHeadingShown = false;
    // A two-brace group is open. Set by "@1@", cleared by "@2@" and by nothing else: an entry that
    // leaves a group open leaves it open for the next entry shown.
    bool InBraceGroup = false;
    // A segment of this rendering had a marker; cleared after the finishing.
    bool HasBraceMarks = false;
    // A segment of this rendering had "@1@"; cleared after the finishing.
    bool HasLeftBraces = false;
    // A selection in the entry view starts a search. False until the first entry has been shown and
    // while an entry is being finished, so that the finishing's own selections start nothing.
    bool SelectionSearch = false;
};

} // namespace buscacid
