#pragma once

namespace buscacid {

// Opens /dev/null, for reading only, on each of the descriptors 0, 1 and 2 that is closed, so that
// no file the program opens takes the place of a standard stream (a data file read as the queries,
// a message written into a data file). Standard input then reads as empty; a write to a closed
// standard output still fails, as it did, and is reported.
void KeepStandardDescriptorsOpen();

} // namespace buscacid
