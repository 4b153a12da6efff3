#pragma once

#include "dataset/DataSet.h"
#include "tools/StandardOutput.h"

#include <istream>

// The batch mode of buscacid-consulta: one query per line of In (UTF-8, a CR before the LF
// ignored), each searched as the window searches, and for each entry found one line
// "QUERY<TAB>COUNT<TAB>CODE<TAB>TITLE" on Out (UTF-8, or the records' Windows-1252 bytes with
// Raw); a query that finds nothing gives one line "QUERY<TAB>0<TAB><TAB>". Raises the runtime's
// error of a failed read or write, and DataSetError as RunSearch does, once the lines of the
// queries before it are given to Out; the caller flushes Out.
void RunBatchQueries(const TDataSet& DataSet, std::istream& In, bool Raw, TStandardOutput& Out);
