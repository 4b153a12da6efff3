#pragma once

#include "dataset/InOutError.h"

#include <string>
#include <string_view>
#include <vector>

namespace buscacid {

// Beyond this many entries a term must say "+amplo" on its line: it would flood the list.
constexpr size_t kMostEntriesOfATerm = 200;

// Words people write for entries whose titles say it otherwise: an acronym ("DPOC"), a popular name
// ("cobreiro"), a clinician's word ("mioma"). Every word is in index form. A term marks each entry
// whose title holds all of its Targets and none of its Excluded words (as written or in the
// singular), and each of its Words is then indexed for that entry.
struct TTerm {
    // "list:line", for a refusal.
    TErrorPlace Where;
    std::vector<std::string> Words;
    // How many words people write for it, connecting words left out: 1 for an acronym.
    size_t WordCount = 1;
    // At most 64, which the parsers make sure of: TVariantIndexer tracks them as the bits of one
    // 64-bit word.
    std::vector<std::string> Targets;
    // Words that keep the term off a title that holds them ("AVC hemorragia subaracnoide
    // -traumatismo": a traumatic bleed is no stroke).
    std::vector<std::string> Excluded;
    // The line says "+amplo": it may mark more than kMostEntriesOfATerm entries.
    bool Broad = false;
    // From a list of one's own: the build refuses the term when it marks no entry, or more than
    // kMostEntriesOfATerm without "+amplo". The project's lists are checked against the public
    // tables by the tests instead, so that a record source of a few entries still builds.
    bool Checked = false;
};

// Reads an acronym list: UTF-8, one line per expansion: the acronym, then the title words it stands
// for, then any words that keep it off a title, each written after a "-", and "+amplo" when it may
// mark many entries. Blank lines and lines that begin with "#" are skipped. Raises BuildError
// "Name:line: reason" for a line that is not UTF-8 or Windows-1252, or that has no expansion.
std::vector<TTerm> ParseAcronyms(std::string_view Name, std::string_view Utf8);

// Reads a term list: as an acronym list, but each line is the term as people write it (one or more
// words), "=", then the title words and marks ("pedra na vesícula = colelitíase"). A word joined
// by an apostrophe ("barriga d'água") is one of the term's words whole and by its parts. Raises
// BuildError "Name:line: reason" for a malformed line.
std::vector<TTerm> ParseTerms(std::string_view Name, std::string_view Utf8);

// ParseAcronyms and ParseTerms over the file at Path, with Checked set; raise BuildError when it
// cannot be read.
std::vector<TTerm> ReadAcronyms(const std::string& Path);
std::vector<TTerm> ReadTerms(const std::string& Path);

// The project's lists, indexer/siglas.txt and indexer/termos.txt, built into the program; read at
// the first call and kept for the program's life.
const std::vector<TTerm>& BuiltInAcronyms();
const std::vector<TTerm>& BuiltInTerms();

} // namespace buscacid
