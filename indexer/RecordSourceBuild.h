#pragma once

#include "indexer/IndexVariants.h"

#include <string>
#include <vector>

namespace buscacid {

// Builds the data set DicPath (with its .txt and .inv) from the record source at SourcePath; each
// record is found by the words of AppendRecordWords and their Variants. Raises BuildError, also
// "SourcePath: nenhuma entrada" for a source without records; nothing is written then. Gives the
// warnings of WriteDataSet.
std::vector<std::string> BuildFromRecordSource(const std::string& SourcePath,
                                               const std::string& DicPath,
                                               const TIndexVariants& Variants);

} // namespace buscacid
