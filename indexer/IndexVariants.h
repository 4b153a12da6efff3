#pragma once

#include "indexer/Acronyms.h"

#include <string>
#include <vector>

// What an entry is found by beyond its words as written: the forms people type for them.
struct TIndexVariants {
    // Singulars and 2009 spellings of the words; off for the literal index.
    bool Forms = true;
    // Acronyms posted to the entries whose titles hold their expansions.
    std::vector<TAcronym> Acronyms;
};

// Forms on, with the project's acronyms.
TIndexVariants StandardVariants();

// Appends to Words (an entry's words in index form) the singulars and 2009 spellings of each, and
// every acronym whose expansion's words the entry's title holds and none of its excluded words, as
// written or in the singular.
// TitleWords are the words of the title in index form.
void AppendVariants(const TIndexVariants& Variants, const std::vector<std::string>& TitleWords,
                    std::vector<std::string>& Words);
