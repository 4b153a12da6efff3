#pragma once

#include "dataset/BlockFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace buscacid {

// A data file is read in pages of this size, which are kept while the file does not change and
// they take no more than kLargestHeldPages bytes.
inline constexpr int64_t kPageSize = 16 * 1024;
inline constexpr int64_t kLargestHeldPages = 64 * 1024 * 1024;

// A data file read through pages that are kept from one search to the next, so that the thousands
// of lists a prefix reads cost a system call per page rather than per list, while a program that
// reads a few lists reads only their pages. A read that crosses a page boundary (a long list) is
// read on its own and kept as it is, so that the next search that reads it copies nothing.
// Refresh, called before each search, forgets what is kept when the file has changed on disk
// (identity, size or modification time), and when it takes more than kLargestHeldPages bytes, so
// that memory follows what one search reads. A file that was never opened answers with "I/O error
// 103". Every error names the file.
// Refresh and BytesAt are const for what a reader is given, the file's bytes, not for the object:
// both read the file and change the pages kept, a cache held in mutable members. Not thread-safe:
// one thread uses it, its const functions included.
class TPagedFile {
  public:
    // Opens Path for reading and sees it as it is now; raises what TBlockFile::Open and Refresh
    // raise.
    void Open(const std::string& Path);
    bool IsOpen() const { return File_.IsOpen(); }
    const std::string& Path() const { return File_.Path(); }

    // Forgets what is kept as said above; true when the file changed since it was last seen.
    // Nothing for a file that was never opened. The views BytesAt gave are valid no longer. Raises
    // the file error of a failed stat, and UnusableFileError for a file that grew past
    // kLargestDataFile.
    bool Refresh() const;

    // The file's size when it was last seen by Refresh.
    int64_t Size() const { return Seen_.Size; }

    // The Count bytes at Offset, valid until the next Refresh (or Open, or the end of the
    // TPagedFile), however many reads come between: a search holds many at once. "I/O error 131"
    // for a negative Offset, "Read beyond end of file" when they run past the end of the file as
    // last seen, or past its end now.
    std::string_view BytesAt(int64_t Offset, int64_t Count) const;

    // The file on disk, for reads that bypass the pages.
    const TBlockFile& File() const { return File_; }

  private:
    // Bytes read from the file, which the read fills without their being cleared first.
    struct TReadBytes {
        std::unique_ptr<char[]> Bytes;
        size_t Size = 0;
    };

    // Count bytes (at least one) at Offset, within the size last seen; fewer when the file is
    // shorter now.
    std::string_view Read(int64_t Offset, int64_t Count) const;
    // Forgets every page and span kept, and makes room for the pages of the file as last seen.
    void Forget() const;
    // Up to Count bytes at Offset, fewer where the file ends now.
    TReadBytes Fetch(int64_t Offset, int64_t Count) const;

    TBlockFile File_;
    // What was read of the file: it changes nothing a caller can see but the time taken.
    mutable TFileState Seen_;
    // Empty until read.
    mutable std::vector<TReadBytes> Pages_;
    // The bytes of every page, span and replaced read kept.
    mutable int64_t HeldBytes_ = 0;
    // The reads that cross a page boundary, by their offset.
    mutable std::unordered_map<int64_t, TReadBytes> Spans_;
    // Pages and spans read again with more bytes (the file changed under a search, or a longer
    // span at the same offset), kept until Forget for the views that still point into them.
    mutable std::vector<TReadBytes> Replaced_;
};

} // namespace buscacid
