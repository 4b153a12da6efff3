#pragma once

#include <string>
#include <string_view>

namespace buscacid {

// A folder of its own, for one test or for one run of the benchmarks or a fuzzer, removed with
// everything in it when the object ends (at the end of the program for a static one).
class TempDir {
  public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    // The folder itself.
    const std::string& Root() const { return Root_; }

    // The path of Name inside the folder.
    std::string Path(std::string_view Name) const;

  private:
    std::string Root_;
};

} // namespace buscacid
