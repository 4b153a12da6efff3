#pragma once

#include "dataset/BlockFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace buscacid {

// The text file, read through one window of bytes that a listing moves forward as it reads its
// records in ascending order: a record in the window costs no system call, and memory stays one
// window whatever the listing reads. Refresh, called before each listing and each entry shown,
// forgets the window, so that every listing reads the file as it is then, and refuses a file
// opened with a build's trailer that another build rewrote in place since. A file that was never
// opened answers with "I/O error 103". Every error names the file.
// Refresh and BytesUntil are const for the file's bytes, not for the object: they read the file
// into the window, a cache held in mutable members. Not thread-safe: one thread uses it, its const
// functions included.
class TRecordFile {
  public:
    // The bytes read at once: more than any record's read.
    static constexpr size_t kWindowSize = 16 * 1024;
    // The bytes read at once for a record far beyond the window: a page, more than a record's read
    // (kRecordReadSize) and the byte before it.
    static constexpr size_t kLeapReadSize = 4 * 1024;

    // Opens Path for reading; raises what TBlockFile::Open raises, and "Read beyond end of file"
    // for a trailer that does not follow a line end (CR LF).
    void Open(const std::string& Path);
    bool IsOpen() const { return File_.IsOpen(); }
    const std::string& Path() const { return File_.Path(); }

    // Forgets the window. Raises DataSetReplacedError (RaiseChangedBuild) when the file was opened
    // with a trailer and, having changed on disk since, has another stamp or none, and at every
    // Refresh after that, until Open; the file error of a failed stat.
    void Refresh() const;

    // The stamp of the file's trailer when it was opened, or nothing for a file without one.
    const std::optional<int32_t>& Stamp() const { return Stamp_; }

    // The bytes from Offset before the first Stop among the next Count bytes (at most
    // kWindowSize; fewer where the file ends), or all of them when none is Stop; a view into the
    // window, valid until the next BytesUntil, Refresh or Open. "Read beyond end of file" when no
    // byte lies at Offset, "I/O error 131" for a negative Offset.
    std::string_view BytesUntil(int64_t Offset, size_t Count, char Stop) const;

    // The file on disk.
    const TBlockFile& File() const { return File_; }

    // The file's size when Refresh last saw it.
    int64_t Size() const { return Seen_.Size; }

  private:
    TBlockFile File_;
    std::optional<int32_t> Stamp_;
    // The file as Refresh last saw it, and whether it was found rewritten by another build.
    mutable TFileState Seen_;
    mutable bool Replaced_ = false;
    mutable std::unique_ptr<char[]> Window_;
    mutable int64_t WindowStart_ = 0;
    mutable size_t WindowSize_ = 0;
    // Whether the window ends where the file ended when it was read.
    mutable bool WindowAtEnd_ = false;
};

} // namespace buscacid
