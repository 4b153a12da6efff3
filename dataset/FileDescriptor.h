#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/stat.h>

namespace buscacid {

// One open file descriptor and the path it was opened by, closed when it ends: the one owner of a
// descriptor for the engine's data files and the builder's inputs and folder. It is never
// inherited by a program that this one starts. Every failed system call made through it raises
// FileError (RaiseSystemError) with the system's reason, naming the path; a call interrupted by a
// signal is made again.
class TFileDescriptor {
  public:
    // Not open.
    TFileDescriptor() = default;
    // Opens Path with the open(2) Flags.
    TFileDescriptor(const std::string& Path, int Flags);
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    TFileDescriptor(TFileDescriptor&& Other) noexcept;
    TFileDescriptor& operator=(TFileDescriptor&& Other) noexcept;
    ~TFileDescriptor();

    bool IsOpen() const { return Number_ >= 0; }
    // The descriptor, for the calls this class does not make (flock, fsync); -1 when not open.
    int Number() const { return Number_; }
    const std::string& Path() const { return Path_; }

    // The file's status now. Requires IsOpen.
    struct stat Status() const;

    // Reads at most Count bytes at Offset and gives how many it read: fewer only at the end of the
    // file. Requires IsOpen and Offset >= 0.
    size_t ReadAt(int64_t Offset, void* Buffer, size_t Count) const;

    // Reads at most Count bytes from where the last read ended: 0 at the end of a file or a pipe.
    // Requires IsOpen.
    size_t ReadSome(void* Buffer, size_t Count) const;

    // Makes reads wait for data, for a descriptor opened with O_NONBLOCK so that opening a FIFO
    // would not wait for its writer. Requires IsOpen.
    void WaitForData() const;

  private:
    int Number_ = -1;
    std::string Path_;
};

} // namespace buscacid
