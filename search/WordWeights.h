#pragma once

#include <cstddef>
#include <string_view>

namespace buscacid {

// How much a word of a query says of what is looked for, when no entry holds every word: rarer
// words say more (Holding of Entries entries hold it), a connecting word nothing, a qualifying
// word or a circumstance less than the problem, and the first word that names something, where a
// chart phrase puts the problem, more than the words after it (Position counts the words that name
// something before it).
double WordWeight(std::string_view Word, size_t Holding, size_t Entries, size_t Position);

} // namespace buscacid
