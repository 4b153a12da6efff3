/*
 * Owns a POSIX descriptor: the constructor opens it with O_CLOEXEC and raises on failure, a move
 * hands the number over, and the destructor closes it. ReadAt uses pread, which reads at a given
 * offset and leaves the descriptor's own offset untouched. ReadSome uses read from the current
 * offset. Both retry calls interrupted by EINTR.
 */
#include "dataset/FileDescriptor.h"

#include "dataset/InOutError.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace buscacid {

TFileDescriptor::TFileDescriptor(const std::string& Path, int Flags)
    : Number_(open(Path.c_str(), Flags | O_CLOEXEC)), Path_(Path) {
    if (Number_ < 0)
        RaiseSystemError(errno, {Path_});
}

// The moved-from object is left with -1, so its destructor closes nothing.
TFileDescriptor::TFileDescriptor(TFileDescriptor&& Other) noexcept
    : Number_(std::exchange(Other.Number_, -1)), Path_(std::move(Other.Path_)) {}

// Swapping hands this object's previous descriptor to Other, which closes it when Other ends.
TFileDescriptor& TFileDescriptor::operator=(TFileDescriptor&& Other) noexcept {
    std::swap(Number_, Other.Number_);
    std::swap(Path_, Other.Path_);
    return *this;
}

TFileDescriptor::~TFileDescriptor() {
    // A read-only file or a folder loses nothing when its close fails.
    if (Number_ >= 0)
        close(Number_);
}

struct stat TFileDescriptor::Status() const {
    struct stat Status {};
    if (fstat(Number_, &Status) != 0)
        RaiseSystemError(errno, {Path_});
    return Status;
}

size_t TFileDescriptor::ReadAt(int64_t Offset, void* Buffer, size_t Count) const {
    auto* Bytes = static_cast<char*>(Buffer);
    size_t Done = 0;
    // A pread may return fewer bytes than asked, so the loop goes on from Offset + Done until
    // Count is met or a return of 0 marks the end. For example, Count 4096 with 1000 bytes left
    // after Offset returns 1000.
    while (Done < Count) {
        const ssize_t Got =
            pread(Number_, Bytes + Done, Count - Done, Offset + static_cast<int64_t>(Done));
        if (Got < 0) {
            if (errno == EINTR)
                continue;
            RaiseSystemError(errno, {Path_});
        }
        if (Got == 0)
            break;
        Done += static_cast<size_t>(Got);
    }
    return Done;
}

size_t TFileDescriptor::ReadSome(void* Buffer, size_t Count) const {
    for (;;) {
        const ssize_t Got = read(Number_, Buffer, Count);
        if (Got >= 0)
            return static_cast<size_t>(Got);
        if (errno != EINTR)
            RaiseSystemError(errno, {Path_});
    }
}

void TFileDescriptor::WaitForData() const {
    const int Flags = fcntl(Number_, F_GETFL);
    // Only O_NONBLOCK is cleared; every other status flag read by F_GETFL is written back.
    if (Flags < 0 || fcntl(Number_, F_SETFL, Flags & ~O_NONBLOCK) != 0)
        RaiseSystemError(errno, {Path_});
}

} // namespace buscacid
