#pragma once

#include "dataset/BuildStamp.h"
#include "dataset/PagedFile.h"

#include <cstdint>
#include <optional>
#include <string>

namespace buscacid {

// The inverted file, read through its pages (TPagedFile). A search first calls Refresh, which
// forgets what was read when the file has changed on disk, and refuses a file that another build
// rewrote in place. A file that was never opened answers with "I/O error 103". Every error names
// the file. Const as TPagedFile is: a const TInvertedFile reads its file and changes the pages and
// the trailer it keeps. Not thread-safe: one thread uses it.
class TInvertedFile {
  public:
    // Opens Path for reading and reads its trailer; raises what TBlockFile::Open raises.
    void Open(const std::string& Path);
    bool IsOpen() const { return Pages_.IsOpen(); }
    const std::string& Path() const { return Pages_.Path(); }
    // The file's size when Refresh last saw it.
    int64_t Size() const { return Pages_.Size(); }

    // What TPagedFile::Refresh does, and DataSetReplacedError (RaiseChangedBuild) when a file
    // opened with a trailer has another stamp or none now, and at every Refresh after that, until
    // Open.
    void Refresh() const;

    // The Count bytes at Offset, valid until the next Refresh (or Open), as TPagedFile::BytesAt
    // gives them.
    const unsigned char* BytesAt(int64_t Offset, int64_t Count) const {
        return reinterpret_cast<const unsigned char*>(Pages_.BytesAt(Offset, Count).data());
    }

    // The file's trailer when it was opened, or nothing for a file without one.
    const std::optional<TInvertedTrailer>& Trailer() const { return Trailer_; }

    // No list holds more offsets than MostOffsets: the size of the text file whose records they
    // point to, each at a byte of its own. A list that claims more is damaged data, found before
    // any of it is read.
    void LimitLists(int64_t MostOffsets) { MostOffsets_ = MostOffsets; }
    int64_t MostOffsets() const { return MostOffsets_; }

    // Whether the file holds the ranking data of the relevance order (RankingData.h): its trailer
    // is there and the ranking mark before it, as when it was opened.
    bool Ranked() const { return Trailer_ && Ranked_; }

  private:
    // The trailer of the file as it is on disk.
    std::optional<TInvertedTrailer> TrailerOnDisk() const;

    TPagedFile Pages_;
    std::optional<TInvertedTrailer> Trailer_;
    bool Ranked_ = false;
    int64_t MostOffsets_ = kLargestDataFile;
    // The file was found rewritten in place by another build.
    mutable bool Replaced_ = false;
};

} // namespace buscacid
