#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace buscacid {

// A file written beside its final path under a temporary name (".NAME.buscacid-XXXXXX") and
// renamed into place by Commit. Until then the file at the final path, if any, is untouched; a
// TPendingFile destroyed without Commit, or a build ended by a signal (TemporaryFiles.h), removes
// its temporary file. While the files of a data set are committed, each keeps the file it
// replaces, so that a failed rename of another can put it back.
class TPendingFile {
  public:
    // Creates the temporary file in the folder of Path; raises BuildError.
    explicit TPendingFile(std::string Path);
    TPendingFile(const TPendingFile&) = delete;
    TPendingFile& operator=(const TPendingFile&) = delete;
    ~TPendingFile();

    // The beginning of the temporary names of a final path: ".NAME.buscacid-", in the same folder;
    // 6 characters follow it.
    static std::string TemporaryPrefix(const std::string& Path);

    // Writes all of Bytes and flushes them to the disk; raises BuildError.
    void Write(std::string_view Bytes);

    // Keeps the file at the final path, if there is one, under a second temporary name (a second
    // link to it, when the file system allows one). Only while the signals are held
    // (TSignalsHeld): a kept file outlives no commit.
    void KeepOld();

    // Renames the written file to its final path; raises BuildError.
    void Commit();

    // After Commit: puts back the file that KeepOld kept, or removes the committed file when
    // there was none before; nothing when there was one that could not be kept.
    void PutBackOld();

    // Removes the kept file.
    void DropOld();

  private:
    [[noreturn]] void Fail(int Errno) const;

    std::string Path_;
    std::string TemporaryPath_;
    size_t TemporarySlot_ = 0;
    int Descriptor_ = -1;
    // What KeepOld found: no file, a kept file, or a file it could not keep.
    enum class TOld { None, Kept, Unkept } Old_ = TOld::None;
    std::string OldPath_;
};

} // namespace buscacid
