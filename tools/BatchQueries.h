#pragma once

#include "dataset/DataSet.h"
#include "search/RelevanceOrder.h"
#include "tools/StandardOutput.h"

#include "tools/StandardInput.h"
#include <cstddef>

namespace buscacid {

// How a batch answers.
struct TBatchOptions {
    // The records' Windows-1252 bytes instead of UTF-8.
    bool Raw = false;
    TOrder Order = TOrder::Code;
    // The entries kept of each query, the first ones; 0 keeps every entry.
    size_t MostPerQuery = 0;
};

// The batch mode of buscacid-consulta: one query per line of In (UTF-8, or Windows-1252 for a line
// that is not UTF-8; a tab is a blank), each searched as the window searches, in Options.Order, and
// for each entry found one line "QUERY<TAB>COUNT<TAB>CODE<TAB>TITLE" on Out (UTF-8, or the records'
// Windows-1252 bytes with Raw); a query that finds nothing gives one line "QUERY<TAB>0<TAB><TAB>",
// or in relevance order one line "QUERY<TAB>0<TAB>CODE<TAB>TITLE<TAB>parcial" for each entry that
// holds part of it (FindPartialMatches), when there are any. A typed code range whose search finds
// nothing gives the entries of the range instead, in code order (EntriesInCodeRange). The data set
// must hold ranking data for the relevance order, and its whole dictionary be loaded for partial
// matches to read misspelt words. Raises the file error of a failed read or write, and DataSetError
// as RunSearch does, once the lines of the queries before it are given to Out; the caller flushes
// Out. A line longer than TStandardInputLines::kLongestLine, or one of more distinct words than
// kMostDistinctWords, is not searched: its message, with its line number, goes to Refused, and the
// batch goes on. Gives the number of lines refused.
size_t RunBatchQueries(const TDataSet& DataSet, TStandardInputLines& In,
                       const TBatchOptions& Options, TStandardOutput& Out, std::ostream& Refused);

} // namespace buscacid
