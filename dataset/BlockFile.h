#pragma once

#include "dataset/FileDescriptor.h"
#include <cstddef>

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <time.h>

namespace buscacid {

// What tells one state of a file from another: which file it is, its size and when it last
// changed.
struct TFileState {
    dev_t Device = 0;
    ino_t Inode = 0;
    int64_t Size = -1;
    timespec Modified{};

    bool operator==(const TFileState& Other) const {
        return Device == Other.Device && Inode == Other.Inode && Size == Other.Size &&
               Modified.tv_sec == Other.Modified.tv_sec &&
               Modified.tv_nsec == Other.Modified.tv_nsec;
    }
};

// The largest data file: every offset into one is a signed 32-bit number.
inline constexpr int64_t kLargestDataFile = 0x7FFFFFFF;

// A data file opened once for positioned reads of bytes, and only for reading: the program never
// writes its data files, and a data set on read-only media must open. Every read gives its own
// position, so no reader depends on where another one left off. A file that was never opened
// answers every operation with "I/O error 103". Every error names the file.
class TBlockFile {
  public:
    // Opens Path for reading; raises FileError with the fixed message of the system's reason
    // ("File not found", "File access denied"), and UnusableFileError for a file that is not a
    // regular one (a FIFO, a device, a socket: opening one never waits)
    // or that is larger than kLargestDataFile. The file open before is closed only once Path is
    // open: after a failure the TBlockFile reads what it read before.
    void Open(const std::string& Path);

    // The path the file was opened by, for the errors of its readers.
    const std::string& Path() const { return File_.Path(); }
    bool IsOpen() const { return File_.IsOpen(); }

    // The file's state now: the file may change while it is open.
    TFileState State() const;

    // The file's size now.
    int64_t Size() const { return State().Size; }

    // The file's bytes, all of them as they are now.
    std::string ReadAll() const;

    // The file's last Count bytes as they are now, or all of them when it is shorter.
    std::string Tail(size_t Count) const;

    // Reads at most Count bytes at Offset into Buffer and gives how many it read: none at or
    // beyond the end of the file, and that is no error. A negative Offset raises "I/O error 131".
    size_t ReadUpTo(int64_t Offset, void* Buffer, size_t Count) const;

  private:
    TFileDescriptor File_;
};

} // namespace buscacid
