#pragma once

#include "dataset/DataSet.h"

#include <cstddef>
#include <string>
#include <vector>

namespace buscacid {

// A word the dictionary lacks is taken for a misspelling from this many bytes on, and for the
// beginning of dictionary words, typed without "*", from kShortestBeginning on.
inline constexpr size_t kShortestCorrected = 3;
inline constexpr size_t kShortestBeginning = 4;

// The dictionary words nearest to Word (normal form), taken for what a misspelt word meant: one
// edit away for a word of up to five bytes, two above (an edit inserts, deletes or changes a byte,
// or swaps two neighbouring ones), words with a digit left out; the nearest first and among them
// the ones with the most entries; at most five. The dictionary must be loaded whole
// (LoadWholeDictionary): they are looked for among all its words. Raises what reading a list
// raises.
std::vector<std::string> NearestWords(const TDataSet& DataSet, const std::string& Word);

// Whether the dictionary holds a word that begins with Prefix.
bool BeginsSomeWord(const TDataSet& DataSet, const std::string& Prefix);

} // namespace buscacid
