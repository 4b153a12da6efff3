#pragma once

#include "indexer/DataSetWriter.h"
#include "indexer/IndexVariants.h"

#include <string>
#include <vector>

namespace buscacid {

// Codes adopted after the public tables were published, in the layout and the encoding of the
// subcategory table (CID-10-SUBCATEGORIAS.CSV): a three-character row is a category, a
// four-character one a subcategory. Name names it in refusals.
struct TTableSupplement {
    std::string Name;
    std::string Bytes;
};

// The paths of the four public tables in Dir.
std::vector<std::string> DatasusTablePaths(const std::string& Dir);

// The project's supplement, indexer/acrescimos.csv, built into the program.
TTableSupplement BuiltInSupplement();

// The supplement at Path; raises BuildError "Path: reason" when it cannot be read.
TTableSupplement ReadSupplement(const std::string& Path);

// The entries of the public CID-10 tables in Dir (CID-10-CAPITULOS.CSV, CID-10-GRUPOS.CSV,
// CID-10-CATEGORIAS.CSV, CID-10-SUBCATEGORIAS.CSV) and of the Supplement: one per category and
// subcategory, in code order, each category before its subcategories; a three-character code found
// in both the category and the subcategory table is one entry. The head is the printed code
// ("A00.0") and the title; the inclusion segments give the chapter, the innermost group, the
// category of a subcategory, one sex only, not to be used as the basic cause of death, and the
// dagger or asterisk classification with its paired codes; the exclusion section names each
// excluded code with its title. An entry is found by its code, its category and the words of its
// title with their Variants only. Raises BuildError "file:line: reason", also for a code of the
// Supplement that the tables hold, and for a term of a checked list that the entries refuse
// (TVariantIndexer).
std::vector<TIndexedRecord> ImportDatasusTables(const std::string& Dir,
                                                const TTableSupplement& Supplement,
                                                const TIndexVariants& Variants);

// Builds the data set DicPath (with its .txt and .inv) from the tables in Dir and the Supplement;
// nothing is written when it raises BuildError. Gives the warnings of WriteDataSet.
std::vector<std::string> BuildFromDatasus(const std::string& Dir,
                                          const TTableSupplement& Supplement,
                                          const std::string& DicPath,
                                          const TIndexVariants& Variants);

} // namespace buscacid
