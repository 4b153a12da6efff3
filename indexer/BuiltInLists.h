#pragma once

#include <string_view>

namespace buscacid {

// The bytes of a list file of indexer/ that the build puts into the program (siglas.txt,
// termos.txt, formas.txt, frequentes.txt, acrescimos.csv), so that an installed indexer needs no
// data folder. Empty for another name. The bytes live as long as the program.
std::string_view BuiltInList(std::string_view Name);

} // namespace buscacid
