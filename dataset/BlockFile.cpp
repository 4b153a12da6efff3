/*
 * Opens a data file without blocking and keeps it only when it is a regular file no larger than
 * kLargestDataFile, then serves positioned reads from it. Tail and ReadAll size their buffer from
 * the current size and shrink it to what the read returned.
 */
#include "dataset/BlockFile.h"

#include "dataset/InOutError.h"

#include <fcntl.h>

#include <algorithm>
#include <utility>

namespace buscacid {

void TBlockFile::Open(const std::string& Path) {
    // Without waiting: opening a FIFO for reading would wait for a writer forever.
    TFileDescriptor Opened(Path, O_RDONLY | O_NONBLOCK);
    const struct stat Status = Opened.Status();
    if (!S_ISREG(Status.st_mode))
        throw UnusableFileError(Path, UnusableFileError::TWhy::NotRegular);
    if (Status.st_size > kLargestDataFile)
        throw UnusableFileError(Path, UnusableFileError::TWhy::TooLarge);
    File_ = std::move(Opened);
}

TFileState TBlockFile::State() const {
    if (!IsOpen())
        throw InOutError(kFileNotOpen);
    const struct stat Status = File_.Status();
    return {Status.st_dev, Status.st_ino, Status.st_size, Status.st_mtim};
}

size_t TBlockFile::ReadUpTo(int64_t Offset, void* Buffer, size_t Count) const {
    if (!IsOpen())
        throw InOutError(kFileNotOpen);
    // The check comes before the read, so no negative position reaches the descriptor.
    if (Offset < 0)
        RaiseDamagedData(kNegativeSeek, {Path()});
    return File_.ReadAt(Offset, Buffer, Count);
}

std::string TBlockFile::Tail(size_t Count) const {
    // For a 100-byte file, Count 19 reads from offset 81. Count 200 starts at 0, and the result
    // shrinks to 100 bytes.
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

} // namespace buscacid
