#include "search/GenderRule.h"

#include <algorithm>

namespace buscacid {

namespace {
constexpr size_t kShortestAdjective = 5;

// The endings before the final O or A that make a word an adjective with two genders.
constexpr std::string_view kStems[] = {
    "IC", "AC", "ARI", "ORI", "OS", "IV", "AD", "ID", "UD", "AT",
    "IT", "ET", "ERD", "ERN", "ES", "E",  "GN", "PL", "AN", "IN",
};
} // namespace

std::string OtherGender(std::string_view Word) {
    if (Word.size() < kShortestAdjective || !std::all_of(Word.begin(), Word.end(), [](char Byte) {
            return Byte >= 'A' && Byte <= 'Z';
        }))
        return "";
    const char Last = Word.back();
    if (Last != 'O' && Last != 'A')
        return "";
    const std::string_view Stem = Word.substr(0, Word.size() - 1);
    const bool Adjective =
        std::any_of(std::begin(kStems), std::end(kStems), [&](std::string_view End) {
            return Stem.size() >= End.size() && Stem.substr(Stem.size() - End.size()) == End;
        });
    if (!Adjective)
        return "";
    return std::string(Stem) + (Last == 'O' ? 'A' : 'O');
}

} // namespace buscacid
