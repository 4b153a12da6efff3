#pragma once

#include "dataset/DataSet.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <sys/types.h>
#include <vector>

namespace buscacid {

// A data set that cannot be opened now: one of its files is missing. Its message (UTF-8) is the
// terminal tool's.
class DataSetUnavailableError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The data set one worker thread searches: the engine is used by one thread at a time, so each
// worker opens its own (about 2 ms) and nothing is shared between requests of different workers.
// A build that replaces the files by rename is picked up at the next request: the paths are
// compared with the files opened before each one. A request always reads the files of one build:
// those opened, which stay readable after a rename.
class TWorkerDataSet {
  public:
    explicit TWorkerDataSet(std::vector<std::string> Arguments);

    // The data set, opened again first when it is not open or its files were replaced since it
    // was opened. Raises DataSetUnavailableError for a missing file, and what OpenDataSet raises.
    const TDataSet& Current();

    // Forgets the data set opened, so that Current opens it again: after DataSetReplacedError, a
    // file rewritten in place by another build.
    void Forget();

  private:
    struct TFileIdentity {
        dev_t Device = 0;
        ino_t Inode = 0;
        bool operator==(const TFileIdentity&) const = default;
    };
    std::vector<TFileIdentity> IdentitiesNow() const;

    std::vector<std::string> Arguments_;
    std::vector<std::string> Paths_;
    std::unique_ptr<TDataSet> DataSet_;
    std::vector<TFileIdentity> Opened_;
};

// The worker data set of the calling thread, made on its first call with Arguments (each worker
// passes the same).
TWorkerDataSet& ThisThreadsDataSet(const std::vector<std::string>& Arguments);

} // namespace buscacid
