#pragma once

#include <cstddef>
#include <string_view>

namespace buscacid {

// The number of single-byte insertions, deletions, substitutions and swaps of two neighbouring
// bytes that turn A into B (the optimal string alignment distance), or Limit + 1 when it is more
// than Limit. Work grows with the length of A times 2 * Limit + 1, not with both lengths.
size_t BoundedEditDistance(std::string_view A, std::string_view B, size_t Limit);

} // namespace buscacid
