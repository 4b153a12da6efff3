#pragma once

#include "dataset/DataSet.h"
#include "dataset/TextFile.h"

#include <string_view>

namespace buscacid {

// Splits off the first comma-separated field: Field receives the bytes before the first comma of
// Line and Line the bytes after it; without a comma, Field receives all of Line and Line is
// emptied.
void NextField(std::string_view& Line, std::string_view& Field);

// Loads the dictionary file read by DicFile into DataSet: the header numbers (WordCount, then
// BuildStamp, then the rest of that line), then every word line into DataSet.Dictionary, which
// takes DicFile's text: in one pass without a memory allocation per word when the words come in
// ascending order, as the builder writes them, in O(n log n) otherwise. Raises "Invalid numeric
// input" for a bad header number, and the conversion error for a postings offset that is not a
// whole number (an empty line, a line without a comma), each with its line; the words loaded before
// the failure stay.
void LoadDictionary(TTextFile& DicFile, TDataSet& DataSet);

} // namespace buscacid
