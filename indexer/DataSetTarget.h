#pragma once

#include "dataset/FileDescriptor.h"

#include <string>
#include <vector>

namespace buscacid {

// Raises BuildError "path: reason" when the data set DicPath cannot be written, so that a build
// refuses before it reads anything: its folder does not exist or is no folder, one of its three
// paths is a folder, or one of them is one of the Inputs (the same file on disk, by any name: the
// build would destroy what it reads).
void CheckDataSetTarget(const std::string& DicPath, const std::vector<std::string>& Inputs);

// Whether a lock refused for the system's reason Errno means that the folder's file system has no
// locks at all (some network and FUSE file systems), rather than that the folder cannot be held.
bool LocksUnsupported(int Errno);

// The folder of a data set, held by one build while it lives: an exclusive lock on the folder, so
// that a second builder refuses at once instead of mixing its files with this one's; and the
// temporary files that a killed build of this data set left there removed. The lock ends with it,
// or with the process. On a file system without locks (LocksUnsupported) the build goes on
// unlocked, since a data set could otherwise never be built there, and gives a warning for the
// program to show.
class TDataSetFolder {
  public:
    // Raises BuildError "folder: reason" when the folder cannot be opened, is held by another
    // build, or cannot be locked for any other reason.
    explicit TDataSetFolder(const std::string& DicPath);

    // What the user must be told of the folder ("folder: reason", UTF-8, one line without its
    // end): that it is not held, on a file system without locks; empty otherwise.
    const std::string& Warning() const { return Warning_; }

    // Makes the renames of a commit durable, as far as the system does: a failed sync raises
    // nothing, the renames being done already.
    void Sync() const;

  private:
    TFileDescriptor Folder_;
    std::string Warning_;
};

} // namespace buscacid
