#pragma once

#include <string>
#include <string_view>

namespace buscacid {

// A file in memory holding Bytes, reachable by Path while the object lives: the fuzzers hand the
// engine real files without touching the disk.
class MemoryFile {
  public:
    explicit MemoryFile(std::string_view Bytes);
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile();

    const std::string& Path() const { return Path_; }

  private:
    int Descriptor_;
    std::string Path_;
};

struct TDataSet;

// Loads Bytes as a dictionary file into DataSet, as far as it loads: a failure is what the fuzzers
// expect, not a fault, as long as its message is short and holds no control character.
void LoadDictionaryBytes(std::string_view Bytes, TDataSet& DataSet);

// A folder of this process's own, for fuzzers whose input is several files with fixed names.
const std::string& FuzzFolder();

} // namespace buscacid
