#pragma once

#include "dataset/DictionaryBisection.h"
#include "dataset/InvertedFile.h"
#include "dataset/RecordFile.h"
#include "dataset/WordIndex.h"

#include <cstdint>
#include <string>

namespace buscacid {

// The data set of one run: the dictionary, loaded whole or searched where it lies, the text file,
// read through a window, and the inverted file, read through pages that are kept while it does not
// change on disk.
// OpenDataSet fills it; afterwards only LoadWholeDictionary changes it, loading the table in place
// of the dictionary searched where it lies. After a failed opening it holds what was set up before
// the failure: a table that was never set up is empty, so every word is missing from it, and a file
// that was never opened answers reads with "I/O error 103".
// Its readers take it as const, and const means its contents as the user sees them: the words and
// entries of its files. What is kept of the files below that (the inverted file's pages, the text
// file's window, the dictionary's block) is re-read and forgotten through const as the files change
// on disk: a search through a const TDataSet reads files and raises their errors. Not thread-safe:
// one thread uses a data set, its const readers included.
struct TDataSet {
    std::string DicFileName;
    std::string TxtFileName;
    std::string InvFileName;
    // The first number of the dictionary's header: the number of words it declares.
    int32_t WordCount = 0;
    // The second number of the dictionary's header, which the format leaves unused: the builder
    // writes there the stamp that ties the three files of one build together (FORMAT.md).
    int32_t BuildStamp = 0;
    // Every dictionary word with its postings offset: the table, loaded whole when the data set is
    // opened, or empty while DictionaryFile serves the lookups.
    TWordIndex Dictionary;
    // The dictionary searched where it lies, when the data set was opened for a few lookups and is
    // known to be in order (OpenDataSet); not open otherwise.
    TDictionaryBisection DictionaryFile;
    TRecordFile TxtFile;
    TInvertedFile InvFile;
};

} // namespace buscacid
