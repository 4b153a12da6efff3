#include "dataset/BlockFile.h"

#include "dataset/InOutError.h"
#include "dataset/Windows1252.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

TBlockFile::TBlockFile(TBlockFile&& Other) noexcept
    : Descriptor_(std::exchange(Other.Descriptor_, -1)), Path_(std::move(Other.Path_)) {}

TBlockFile& TBlockFile::operator=(TBlockFile&& Other) noexcept {
    std::swap(Descriptor_, Other.Descriptor_);
    std::swap(Path_, Other.Path_);
    return *this;
}

TBlockFile::~TBlockFile() {
    if (Descriptor_ >= 0)
        close(Descriptor_);
}

void TBlockFile::Open(const std::string& Path) {
    // Without waiting: opening a FIFO for reading would wait for a writer forever.
    const int Descriptor = open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (Descriptor < 0)
        RaiseSystemError(errno, {Path});
    struct stat Status {};
    const int Stated = fstat(Descriptor, &Status);
    const int Error = errno;
    if (Stated != 0 || !S_ISREG(Status.st_mode) || Status.st_size > kLargestDataFile) {
        close(Descriptor);
        if (Stated != 0)
            RaiseSystemError(Error, {Path});
        throw DataSetError(
            "Arquivo " + Utf8ToCp1252Lossy(Path) +
            (S_ISREG(Status.st_mode)
                 ? " tem mais de 2 GiB, al\xE9m do alcance dos deslocamentos de 32 bits"
                 : " n\xE3o \xE9 um arquivo comum"));
    }
    if (Descriptor_ >= 0)
        close(Descriptor_);
    Descriptor_ = Descriptor;
    Path_ = Path;
}

TFileState TBlockFile::State() const {
    if (Descriptor_ < 0)
        throw InOutError(kFileNotOpen);
    struct stat Status {};
    if (fstat(Descriptor_, &Status) != 0)
        RaiseSystemError(errno, {Path_});
    return {Status.st_dev, Status.st_ino, Status.st_size, Status.st_mtim};
}

size_t TBlockFile::ReadUpTo(int64_t Offset, void* Buffer, size_t Count) const {
    if (Descriptor_ < 0)
        throw InOutError(kFileNotOpen);
    if (Offset < 0)
        RaiseDamagedData(kNegativeSeek, {Path_});
    auto* Bytes = static_cast<char*>(Buffer);
    size_t Done = 0;
    while (Done < Count) {
        const ssize_t Got = pread(Descriptor_, Bytes + Done, Count - Done, Offset + Done);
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

std::string TBlockFile::Tail(size_t Count) const {
    const int64_t Start = std::max<int64_t>(0, Size() - static_cast<int64_t>(Count));
    std::string Bytes(Count, '\0');
    Bytes.resize(ReadUpTo(Start, Bytes.data(), Bytes.size()));
    return Bytes;
}

std::string TBlockFile::ReadAll() const {
    std::string Bytes(static_cast<size_t>(Size()), '\0');
    Bytes.resize(ReadUpTo(0, Bytes.data(), Bytes.size()));
    return Bytes;
}
