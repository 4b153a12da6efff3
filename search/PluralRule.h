#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace buscacid {

// The singulars of a plural word in index form (capitals, accents folded), by the regular endings
// of Portuguese; none when the word does not end as a plural: -ÕES, -ÃES and -ÃOS give -ÃO; -NS
// gives -M; -AIS, -EIS, -OIS and -UIS give -AL, -EL, -OL and -UL, -IS after a consonant -IL; -ES
// after R, Z or S gives both the word without -ES ("tumores", "meses") and without the S
// ("crises"); any other -S after a vowel drops the S. A word of fewer than four letters, or with a
// digit, is left alone. A rule may give a word that no reader types; that is harmless, since only a
// search for that word finds it.
std::vector<std::string> SingularsOf(std::string_view Word);

// The plurals of a singular word in index form, by the same endings the other way: -ÃO gives -ÕES
// (the plural of the classification's words: "lesões", "infecções"); -M gives -NS; -AL, -EL, -OL
// and -UL give -AIS, -EIS, -OIS and -UIS, -IL gives -IS; -R, -Z and -S give -ES; a vowel or N takes
// an S ("no" gives "nos", "rim" "rins"). None for a word with a digit or another ending. The words
// of a term are posted with their plurals, since people write them either way ("pedra no rim",
// "pedras nos rins").
std::vector<std::string> PluralsOf(std::string_view Word);

} // namespace buscacid
