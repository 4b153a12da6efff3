#pragma once

#include <string>
#include <string_view>

namespace buscacid {

// The other gender of an adjective in index form, by the endings that Portuguese adjectives of the
// classification take: -ICO/-ICA ("crônico", "crônica"), -ACO, -ARIO, -ORIO, -OSO, -IVO, -ADO,
// -IDO, -UDO, -ATO, -ITO, -ETO, -EITO, -ERDO, -ERNO, -ESO, -EO, -GNO, -PLO, -ANO and -INO, so that
// "infecção urinária" finds "trato urinário". Empty for a word of fewer than five letters, one with
// a digit or a hyphen, or another ending. A noun with such an ending gets a word that no reader
// types ("fígado" gives "FIGADA"), which is harmless: only a search for that word finds it.
std::string OtherGender(std::string_view Word);

} // namespace buscacid
