// The importer of the public CID-10 tables. The first byte chooses which of the four tables the
// rest of the input replaces; the other three are small valid tables.

#include "FuzzFiles.h"
#include "indexer/BuildError.h"
#include "indexer/DatasusImport.h"
#include "indexer/RecordRules.h"

#include <cstdint>
#include <fstream>
#include <string_view>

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

void Write(const std::string& Path, std::string_view Bytes) {
    std::ofstream(Path, std::ios::binary | std::ios::trunc)
        .write(Bytes.data(), std::streamsize(Bytes.size()));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size == 0)
        return 0;
    const size_t Replaced = Data[0] % 4;
    for (size_t i = 0; i < 4; ++i)
        Write(FuzzFolder() + "/" + kTables[i].Name,
              i == Replaced ? std::string_view(reinterpret_cast<const char*>(Data) + 1, Size - 1)
                            : std::string_view(kTables[i].Valid));
    try {
        for (const TIndexedRecord& Record : ImportDatasusTables(FuzzFolder(), StandardVariants()))
            if (!RecordFault(Record.Text).empty())
                __builtin_trap();
    } catch (const BuildError&) {
    }
    return 0;
}
