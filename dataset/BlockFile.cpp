#include "dataset/BlockFile.h"

#include "dataset/InOutError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

BlockFile::BlockFile(BlockFile&& Other) noexcept
    : Descriptor_(std::exchange(Other.Descriptor_, -1)) {}

BlockFile& BlockFile::operator=(BlockFile&& Other) noexcept {
    std::swap(Descriptor_, Other.Descriptor_);
    return *this;
}

BlockFile::~BlockFile() {
    if (Descriptor_ >= 0)
        close(Descriptor_);
}

void BlockFile::Open(const std::string& Path) {
    const int Descriptor = open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (Descriptor < 0)
        RaiseSystemError(errno);
    if (Descriptor_ >= 0)
        close(Descriptor_);
    Descriptor_ = Descriptor;
}

TFileState BlockFile::State() const {
    if (Descriptor_ < 0)
        throw InOutError(kFileNotOpen);
    struct stat Status {};
    if (fstat(Descriptor_, &Status) != 0)
        RaiseSystemError(errno);
    return {Status.st_dev, Status.st_ino, Status.st_size, Status.st_mtim};
}

size_t BlockFile::ReadUpTo(int64_t Offset, void* Buffer, size_t Count) const {
    if (Descriptor_ < 0)
        throw InOutError(kFileNotOpen);
    if (Offset < 0)
        throw InOutError(kNegativeSeek);
    auto* Bytes = static_cast<char*>(Buffer);
    size_t Done = 0;
    while (Done < Count) {
        const ssize_t Got = pread(Descriptor_, Bytes + Done, Count - Done, Offset + Done);
        if (Got < 0) {
            if (errno == EINTR)
                continue;
            RaiseSystemError(errno);
        }
        if (Got == 0)
            break;
        Done += static_cast<size_t>(Got);
    }
    return Done;
}

std::string BlockFile::ReadAll() const {
    std::string Bytes(static_cast<size_t>(Size()), '\0');
    Bytes.resize(ReadUpTo(0, Bytes.data(), Bytes.size()));
    return Bytes;
}
