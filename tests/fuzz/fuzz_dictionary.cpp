// The dictionary file loader over arbitrary bytes: a message or a table, never a crash, never more
// memory than the file can fill.

#include "FuzzFiles.h"
#include "dataset/DictionaryFile.h"

#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const MemoryFile Dictionary({reinterpret_cast<const char*>(Data), Size});
    TDataSet DataSet;
    try {
        TextFile File;
        File.Open(Dictionary.Path());
        LoadDictionary(File, DataSet);
    } catch (const std::exception&) {
    }
    for (int32_t Pos = 2; Pos <= DataSet.Dictionary.Count(); ++Pos)
        if (!(DataSet.Dictionary.Items[Pos - 1].Word < DataSet.Dictionary.Items[Pos].Word))
            __builtin_trap();
    return 0;
}
