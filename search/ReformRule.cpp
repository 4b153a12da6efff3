/*
 * Gives the joined spelling of a hyphenated word whose first part is one of the listed prefixes.
 * It tests the hyphen, then the prefix, then the first letter of the second part, and returns
 * empty at the first test that fails.
 */
#include "search/ReformRule.h"

#include <algorithm>

namespace buscacid {

namespace {
// Prefixes ending in a vowel that the 2009 spelling joins to the word after them.
constexpr std::string_view kJoinedPrefixes[] = {
    "AERO",   "AGRO",  "ANTE", "ANTI",  "ARQUI", "AUTO",  "BIO",   "CONTRA",
    "ELETRO", "EXTRA", "GEO",  "HIDRO", "INFRA", "INTRA", "MACRO", "MAXI",
    "MEGA",   "MICRO", "MINI", "MULTI", "NEO",   "PLURI", "POLI",  "PROTO",
    "PSEUDO", "RETRO", "SEMI", "SOBRE", "SUPRA", "TELE",  "ULTRA",
};
} // namespace

std::string ReformedSpelling(std::string_view Word) {
    const size_t Hyphen = Word.find('-');
    // Only the first hyphen splits the word, and a word ending in its hyphen has no second part.
    if (Hyphen == std::string_view::npos || Hyphen + 1 >= Word.size())
        return "";
    const std::string_view Prefix = Word.substr(0, Hyphen);
    const std::string_view Rest = Word.substr(Hyphen + 1);
    if (std::find(std::begin(kJoinedPrefixes), std::end(kJoinedPrefixes), Prefix) ==
        std::end(kJoinedPrefixes))
        return "";
    if (Rest.front() == 'H' || Rest.front() == Prefix.back() || Rest.front() == '-')
        return "";
    std::string Joined(Prefix);
    // "SUPRA-RENAL" splits into "SUPRA" and "RENAL", the R is doubled, and the result is
    // "SUPRARRENAL".
    if (Rest.front() == 'R' || Rest.front() == 'S')
        Joined += Rest.front();
    Joined += Rest;
    return Joined;
}

} // namespace buscacid
