// The importer of the public CID-10 tables. The first byte chooses which of the four tables, or the
// supplement, the rest of the input replaces; the others are small valid tables and the project's
// supplement. The entries are built without variants: the variant pass would take most of each
// execution, and fuzz_variants searches it on its own.

#include "FuzzFiles.h"
#include "indexer/BuildError.h"
#include "indexer/DatasusImport.h"
#include "indexer/RecordRules.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>

using namespace buscacid;

namespace {
struct TTable {
    const char* Name;
    const char* Valid;
};
const TTable kTables[] = {
    {"CID-10-CAPITULOS.CSV",
     "NUMCAP;CATINIC;CATFIM;DESCRICAO;DESCRABREV;\n1;A00;B99;Cap\xEDtulo I - X;I;\n"},
    {"CID-10-GRUPOS.CSV", "CATINIC;CATFIM;DESCRICAO;DESCRABREV;\nA00;A09;Intestinais;x;\n"},
    {"CID-10-CATEGORIAS.CSV",
     "CAT;CLASSIF;DESCRICAO;DESCRABREV;REFER;EXCLUIDOS;\nA00;;C\xF3lera;x;;;\n"},
    {"CID-10-SUBCATEGORIAS.CSV", "SUBCAT;CLASSIF;RESTRSEXO;CAUSAOBITO;DESCRICAO;DESCRABREV;REFER;"
                                 "EXCLUIDOS;\nA000;;;;Cl\xE1ssica;x;;A00;\n"},
};

// Makes the table file Index hold Bytes. A file is written only when it is to change: most inputs
// leave three of the four tables as the last input left them.
void Write(size_t Index, std::string_view Bytes) {
    static std::string Held[std::size(kTables)];
    static bool Written[std::size(kTables)] = {};
    if (Written[Index] && Held[Index] == Bytes)
        return;
    std::ofstream(FuzzFolder() + "/" + kTables[Index].Name, std::ios::binary | std::ios::trunc)
        .write(Bytes.data(), std::streamsize(Bytes.size()));
    Held[Index] = Bytes;
    Written[Index] = true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size == 0)
        return 0;
    const size_t Replaced = Data[0] % (std::size(kTables) + 1);
    const std::string_view Input(reinterpret_cast<const char*>(Data) + 1, Size - 1);
    for (size_t i = 0; i < std::size(kTables); ++i)
        Write(i, i == Replaced ? Input : std::string_view(kTables[i].Valid));
    const TTableSupplement Supplement = Replaced == std::size(kTables)
                                            ? TTableSupplement{"fuzz.csv", std::string(Input)}
                                            : BuiltInSupplement();
    try {
        for (const TIndexedRecord& Record :
             ImportDatasusTables(FuzzFolder(), Supplement, LiteralVariants()))
            if (!RecordFault(Record.Text).empty())
                __builtin_trap();
    } catch (const BuildError&) {
    }
    return 0;
}
