// The dictionary file loader over arbitrary bytes: a message or a table, never a crash, never more
// memory than the file can fill.

#include "FuzzFiles.h"
#include "dataset/DataSet.h"

#include <cstdint>

using namespace buscacid;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    TDataSet DataSet;
    LoadDictionaryBytes({reinterpret_cast<const char*>(Data), Size}, DataSet);
    for (int32_t Pos = 2; Pos <= DataSet.Dictionary.Count(); ++Pos)
        if (!(DataSet.Dictionary.At(Pos - 1).Word < DataSet.Dictionary.At(Pos).Word))
            __builtin_trap();
    return 0;
}
