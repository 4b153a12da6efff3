#pragma once

#include "dataset/PostingList.h"

#include <vector>

namespace buscacid {

// The union of Lists: ascending, each offset once, the same list as merging the lists one after
// another into a growing union. A dense union (offsets close together for their number) is marked
// in a bitmap over its range; a sparse one is merged pairwise like the digits of a binary counter,
// so that no offset takes part in more than log2(lists) merges. Either way the work grows with the
// offsets read, not with the union times the lists. Each list must ascend strictly, as PostingsAt
// makes sure: the bitmap's range is taken from the lists' first and last offsets.
TPostingList UnionOfPostings(const std::vector<TPostingView>& Lists);

} // namespace buscacid
