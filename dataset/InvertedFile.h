#pragma once

#include "dataset/BlockFile.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

// An inverted file of this size or less is held in memory once a search has made this many reads
// in it (two for each list); until then, and always for a larger one, lists are read one by one.
inline constexpr int64_t kLargestInvertedFileHeld = 64 * 1024 * 1024;
inline constexpr int kReadsBeforeHolding = 128;

// The inverted file. Lists are read one by one with positioned reads, kept until the next Refresh;
// once a search has made kReadsBeforeHolding reads (a prefix, many words), a file of up to
// kLargestInvertedFileHeld bytes is read whole and held, so that the thousands of lists a prefix
// can take cost no system call each, while a program that reads a few lists and ends reads only
// those, and memory follows the lists read, not a large file's size. A search first calls
// Refresh, which forgets what was read when the file has changed on disk (identity, size or
// modification time). A positioned read sees the file as it is; the held bytes, the file as it was
// when the search read it whole. A file that was never opened answers with "I/O error 103". Every
// error names the file.
class TInvertedFile {
  public:
    // Opens Path for reading and reads it; raises what BlockFile::Open raises.
    void Open(const std::string& Path);
    bool IsOpen() const { return File_.IsOpen(); }
    const std::string& Path() const { return File_.Path(); }

    // Forgets the bytes that BytesAt gave, and what was held of the file if it changed on disk;
    // nothing for a file that was never opened. Raises the runtime's error of a failed read, and
    // DataSetError when the file changed into one of another build (its trailer holds another
    // stamp).
    void Refresh() const;

    // The Count bytes at Offset, valid until the next Refresh: "I/O error 131" for a negative
    // Offset, "Read beyond end of file" when they run past the end of the file as last seen.
    const unsigned char* BytesAt(int64_t Offset, int64_t Count) const;

    // The build stamp of the file's trailer when it was opened, or nothing for a file without one.
    std::optional<int32_t> Stamp() const { return Stamp_; }

  private:
    // The stamp of the trailer of the file, Size bytes long, read from the disk.
    std::optional<int32_t> TrailerAt(int64_t Size) const;

    BlockFile File_;
    std::optional<int32_t> Stamp_;
    // What was read of the file: it changes nothing a caller can see but the time taken.
    mutable TFileState Read_;
    mutable int Reads_ = 0;
    mutable bool Held_ = false;
    mutable std::string Bytes_;
    mutable std::deque<std::string> Chunks_;
};
