#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace buscacid {

// A code of the classification as hospital systems and hurried hands write it, in the printed form
// the entries' heads hold ("D50.9", "K30"): a comma, a dash, blanks or nothing for the dot
// ("m54,5", "M79-1", "j06 9", "E101"), a blank after the letter ("N 39.0"), the letter O for the
// digit zero or the other way round ("D5O.9", "O8O", "024.4"), a filler X for a three-character
// code ("K30X", "K30.X"), more characters than the classification's four ("E11.65", "S72.001A").
// Nothing when Typed (Windows-1252) cannot be read as a code. A code read from more characters than
// its own keeps only its first subcategory digit.
std::optional<std::string> CodeAsWritten(std::string_view Typed);

// The category ("D50") of a printed code.
std::string CategoryOf(const std::string& Code);

} // namespace buscacid
