#pragma once

#include <string_view>

namespace buscacid {

// What a word (in the query's normal form) does in a query or a title, beyond naming something.

// A word that connects others and names nothing ("de", "na", "com"): it weighs nothing in a query,
// and a title word that connects says nothing of what the entry is.
bool IsConnector(std::string_view Word);

// A word that says how, where, when or in whom rather than what ("grave", "direito", "criança"):
// the first to leave out of a query that finds nothing.
bool IsQualifier(std::string_view Word);

// A word that tells the circumstances of a problem rather than the problem ("desde", "ontem",
// "subir", "trabalho"): a chart phrase holds them after the problem, and no title does.
bool IsCircumstance(std::string_view Word);

// A word of a title that says the entry is a residual one ("não especificado", "NE", "SOE") or
// that keeps it apart from others ("outros", "classificado em outra parte").
bool IsResidualMarker(std::string_view Word);

} // namespace buscacid
