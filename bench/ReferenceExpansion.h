#pragma once

#include "dataset/PostingList.h"

#include <string_view>

namespace buscacid {

// Prefix expansion as first written: every word's list read on its own and merged into one
// growing union. Kept as the yardstick of ExpandPrefix: same result, quadratic in the union.
void ReferenceExpandPrefix(const TWordIndex& Dictionary, const TInvertedFile& InvFile,
                           std::string_view QueryWord, TPostingList& Out);

} // namespace buscacid
