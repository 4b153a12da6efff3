#pragma once

#include <map>
#include <string>
#include <vector>

namespace buscacid {

// For each word of the word forms list (in index form), the other words of every group it belongs
// to: "RIM" gives "RENAL".
using TWordPartners = std::map<std::string, std::vector<std::string>>;

// The word (in index form), its 2009 spelling, and the singulars of both, each once: the forms by
// which a term's title words match an entry's.
std::vector<std::string> SpellingsOf(const std::string& Word);

// The forms a word of an entry (in index form) is indexed by, the word itself first: its 2009
// spelling and the singulars of both, the other gender of each of these, the code without its dot
// ("E10.1" gives "E101"), and the words that Partners pairs with any of them with their other
// gender. Each form once. The indexer posts the entry to each; the highlighter takes a word of a
// line for a query word that is one of them.
std::vector<std::string> IndexedForms(const std::string& Word, const TWordPartners& Partners);

} // namespace buscacid
