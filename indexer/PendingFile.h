#pragma once

#include <string>
#include <string_view>

// A file written beside its final path under a temporary name and renamed into place by Commit.
// Until then the file at the final path, if any, is untouched; a PendingFile destroyed without
// Commit removes its temporary file.
class PendingFile {
  public:
    // Creates the temporary file in the folder of Path; raises BuildError.
    explicit PendingFile(std::string Path);
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile();

    // Writes all of Bytes and flushes them to the disk; raises BuildError.
    void Write(std::string_view Bytes);

    // Renames the written file to its final path; raises BuildError.
    void Commit();

  private:
    [[noreturn]] void Fail(int Errno) const;

    std::string Path_;
    std::string TemporaryPath_;
    int Descriptor_ = -1;
};
