#pragma once

#include "dataset/BlockFile.h"

#include <cstdint>
#include <string>

// The inverted file, held in memory. A search first calls Refresh, which reads the file again when
// it has changed on disk since it was read (identity, size or modification time), so that the
// search sees exactly what positioned reads of the file would see, without a system call for each
// of the thousands of lists a prefix can take. The memory held is the file's size. A file that was
// never opened answers with "I/O error 103".
class TInvertedFile {
  public:
    // Opens Path for reading and reads it; raises the runtime's error for the system's reason.
    void Open(const std::string& Path);
    bool IsOpen() const { return File_.IsOpen(); }

    // Reads the file again if it changed on disk; nothing for a file that was never opened. Raises
    // the runtime's error of a failed read.
    void Refresh() const;

    // The Count bytes at Offset of the bytes as last read: "I/O error 131" for a negative Offset,
    // "Read beyond end of file" when they run past the end.
    const unsigned char* BytesAt(int64_t Offset, int64_t Count) const;

  private:
    BlockFile File_;
    // A cache of the file: reading it changes nothing a caller can see but the time taken.
    mutable std::string Bytes_;
    mutable TFileState Read_;
};
