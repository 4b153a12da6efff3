// The record source parser and the words of each record, over arbitrary bytes.

#include "indexer/BuildError.h"
#include "indexer/RecordRules.h"
#include "indexer/RecordSource.h"
#include "indexer/WordExtraction.h"

#include <cstdint>
#include <string_view>

using namespace buscacid;

// Each parsed record must pass RecordFault and go through word extraction without crashing. A
// BuildError counts as a refused input, and any other exception reaches the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    try {
        for (const std::string& Record : ParseRecordSource(
                 "fuzz", std::string_view(reinterpret_cast<const char*>(Data), Size))) {
            if (!RecordFault(Record).empty())
                __builtin_trap();
            std::vector<std::string> Words;
            // The words are discarded, and the call runs only to exercise extraction.
            AppendRecordWords(Record, Words);
        }
    } catch (const BuildError&) {
    }
    return 0;
}
