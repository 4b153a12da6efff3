#pragma once

#include "indexer/EntryRanking.h"

#include <string>
#include <vector>

namespace buscacid {

// One entry of a data set to be written: its record (Windows-1252, no CR) and the words, in index
// form, that find it. A word may be given more than once. For the relevance order: how each word
// reaches the entry (a word missing from Matches reaches it as a title word) and the entry's
// traits.
struct TIndexedRecord {
    std::string Text;
    std::vector<std::string> Words;
    TWordMatches Matches;
    TEntryTraits Traits;
};

// Writes the data set of Records, in their order, to DicPath and the .txt and .inv files beside it:
// records separated by CR LF, one posting list per distinct word in ascending byte order, each
// followed by the matches of its entries, the list of every record followed by the entries'
// traits, and a dictionary headed by the word count and a new build stamp, which the trailers of
// the other two files repeat (FORMAT.md). The folder is held (TDataSetFolder) while the three files
// are written under temporary names, and they are renamed into place only when all are complete, a
// failed rename putting back the ones before it: an error leaves a data set that was there
// untouched. Raises BuildError. Gives the warnings the user must read (TDataSetFolder::Warning),
// none when all went as it should.
std::vector<std::string> WriteDataSet(const std::string& DicPath,
                                      const std::vector<TIndexedRecord>& Records);

} // namespace buscacid
