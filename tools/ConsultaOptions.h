#pragma once

#include "search/RelevanceOrder.h"

#include <cstddef>
#include <string>
#include <vector>

namespace buscacid {

// The command line of buscacid-consulta.
struct TConsultaOptions {
    // What the window's command line would hold: the dictionary's path, or nothing for the default.
    std::vector<std::string> DataSetArguments;
    // Entries to show after the list, 1-based, in the order given.
    std::vector<long long> Shown;
    bool Raw = false;
    // Offers of a search that found nothing go to standard output instead of standard error.
    bool OffersOnOutput = false;
    // Queries are read from standard input, one per line (BatchQueries.h).
    bool Batch = false;
    TOrder Order = TOrder::Code;
    // In a batch, the entries kept of each query, the first ones; 0 keeps every entry.
    size_t MostPerQuery = 0;
    // The words joined by blanks, in Windows-1252.
    std::string Typed;
};

extern const char* const kConsultaUsage;

// Reads the arguments after the program's name; false with Problem set on a usage error.
bool ParseConsultaOptions(const std::vector<std::string>& Arguments, TConsultaOptions& Options,
                          std::string& Problem);

} // namespace buscacid
