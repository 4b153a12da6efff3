/*
 * Serves views of a data file's bytes from pages and spans kept across searches. Open sees the
 * file as it is now. Refresh compares the file's state with what was seen and calls Forget to drop
 * everything kept. BytesAt checks the bounds, then Read finds the page or span and fetches it
 * again when it holds too few bytes. Earlier views stay valid because replaced buffers move to
 * Replaced_ instead of being freed.
 */
#include "dataset/PagedFile.h"

#include "dataset/InOutError.h"

#include <algorithm>

namespace buscacid {

void TPagedFile::Open(const std::string& Path) {
    File_.Open(Path);
    Seen_ = TFileState{};
    Refresh();
}

void TPagedFile::Forget() const {
    // Pages round up: a size of 16385 needs 2 pages, and a size of 0 needs none.
    const int64_t Pages = Seen_.Size > 0 ? (Seen_.Size + kPageSize - 1) / kPageSize : 0;
    Pages_ = std::vector<TReadBytes>(static_cast<size_t>(Pages));
    HeldBytes_ = 0;
    Spans_.clear();
    Replaced_.clear();
}

bool TPagedFile::Refresh() const {
    if (!IsOpen())
        return false;
    const TFileState Now = File_.State();
    // An unchanged file keeps its pages, unless what is held has grown past the limit.
    if (Now == Seen_) {
        if (HeldBytes_ > kLargestHeldPages)
            Forget();
        return false;
    }
    if (Now.Size > kLargestDataFile)
        throw UnusableFileError(Path(), UnusableFileError::TWhy::TooLarge);
    Seen_ = Now;
    Forget();
    return true;
}

TPagedFile::TReadBytes TPagedFile::Fetch(int64_t Offset, int64_t Count) const {
    TReadBytes Read{std::make_unique_for_overwrite<char[]>(static_cast<size_t>(Count)), 0};
    Read.Size = File_.ReadUpTo(Offset, Read.Bytes.get(), static_cast<size_t>(Count));
    return Read;
}

std::string_view TPagedFile::Read(int64_t Offset, int64_t Count) const {
    const int64_t First = Offset / kPageSize;
    const int64_t Start = First * kPageSize;
    // A read that ends within its first page is served from that page. Offset 16380 with Count 8
    // ends past 16384, so it becomes a span keyed by 16380.
    const bool InOnePage = Offset + Count <= Start + kPageSize;
    TReadBytes& Read = InOnePage ? Pages_[static_cast<size_t>(First)] : Spans_[Offset];
    const int64_t From = InOnePage ? Start : Offset;
    // A page is read whole, but the last page holds only the bytes up to the size last seen.
    const int64_t Wanted = InOnePage ? std::min(kPageSize, Seen_.Size - Start) : Count;
    if (Read.Size < static_cast<size_t>(Offset - From + Count)) {
        TReadBytes Again = Fetch(From, Wanted);
        // Bytes read before are never overwritten or freed before Forget: a view of them may
        // still be held. A read again replaces them only when it holds more.
        if (Again.Size > Read.Size) {
            HeldBytes_ += static_cast<int64_t>(Again.Size);
            if (Read.Bytes)
                Replaced_.push_back(std::move(Read));
            Read = std::move(Again);
        }
    }
    const std::string_view Bytes(Read.Bytes.get(), Read.Size);
    // When the file has shrunk, Read.Size may be short. The clamped start and substr then give
    // fewer bytes, and BytesAt reports that as a read beyond the end.
    return Bytes.substr(std::min(static_cast<size_t>(Offset - From), Bytes.size()),
                        static_cast<size_t>(Count));
}

std::string_view TPagedFile::BytesAt(int64_t Offset, int64_t Count) const {
    if (!IsOpen())
        throw InOutError(kFileNotOpen);
    if (Offset < 0)
        RaiseDamagedData(kNegativeSeek, {Path()});
    if (Count < 0 || Offset > Seen_.Size || Count > Seen_.Size - Offset)
        RaiseDamagedData(kReadBeyondEndOfFile, {Path()});
    if (Count == 0)
        return {};
    const std::string_view Bytes = Read(Offset, Count);
    if (Bytes.size() != static_cast<size_t>(Count))
        RaiseDamagedData(kReadBeyondEndOfFile, {Path()});
    return Bytes;
}

} // namespace buscacid
