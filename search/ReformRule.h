#pragma once

#include <string>
#include <string_view>

namespace buscacid {

// The 2009 spelling of a hyphenated word in index form whose first part is a prefix the reform
// joins (ANTI, AUTO, CONTRA, EXTRA, INFRA, INTRA, NEO, SEMI, SUPRA, ULTRA, MICRO, MACRO, PSEUDO and
// the like): the parts joined, an R or S that begins the second part doubled ("SUPRA-RENAL" gives
// "SUPRARRENAL", "AUTO-IMUNE" "AUTOIMUNE"). Empty where the reform keeps the hyphen (the second
// part begins with the prefix's last vowel, or with H) or the word has no such prefix.
std::string ReformedSpelling(std::string_view Word);

} // namespace buscacid
