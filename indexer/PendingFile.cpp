/*
 * Writes a file under a unique name beside its final path and renames it into place, registering
 * that name in the signal table so an interrupted build removes it. The constructor creates and
 * registers the file, Write appends and fsyncs, and Commit closes, renames and unregisters. The
 * destructor removes the temporary file only while its descriptor is still open. KeepOld,
 * PutBackOld and DropOld manage a second link to the file that stood at the final path, so a
 * caller committing several files can restore the earlier ones.
 */
#include "indexer/PendingFile.h"

#include "dataset/FileServices.h"
#include "indexer/BuildError.h"
#include "indexer/TemporaryFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace buscacid {

namespace {
// A unique name made by mkstemp from the temporary prefix of Path; the file is created empty.
std::string UniqueName(const std::string& Path, int& Descriptor) {
    // mkstemp replaces the six trailing X characters in place, so Template ends up holding the
    // name it created; on failure Descriptor is negative and each caller checks it.
    std::string Template = TPendingFile::TemporaryPrefix(Path) + "XXXXXX";
    Descriptor = mkstemp(Template.data());
    return Template;
}
} // namespace

std::string TPendingFile::TemporaryPrefix(const std::string& Path) {
    const size_t Start = NameStart(Path);
    // The name is split where the file name starts, so the dot goes in front of the file name and
    // not in front of the folder.
    return Path.substr(0, Start) + "." + Path.substr(Start) + ".buscacid-";
}

TPendingFile::TPendingFile(std::string Path) : Path_(std::move(Path)) {
    TemporaryPath_ = UniqueName(Path_, Descriptor_);
    if (Descriptor_ < 0)
        Fail(errno);
    TemporarySlot_ = RegisterTemporaryFile(TemporaryPath_);
    // The data files are read by anyone who may run the program, as any installed file is.
    fchmod(Descriptor_, 0644);
}

TPendingFile::~TPendingFile() {
    if (Descriptor_ >= 0) {
        close(Descriptor_);
        // Commit sets the descriptor to -1 before it renames, so a committed file is never
        // unlinked here.
        unlink(TemporaryPath_.c_str());
        UnregisterTemporaryFile(TemporarySlot_);
    }
    DropOld();
}

void TPendingFile::Fail(int Errno) const {
    RaiseBuildError(Path_, Errno);
}

void TPendingFile::Write(std::string_view Bytes) {
    while (!Bytes.empty()) {
        // write may take only part of Bytes; the loop goes on from what was written and retries
        // when a signal interrupts the call.
        const ssize_t Written = write(Descriptor_, Bytes.data(), Bytes.size());
        if (Written < 0) {
            if (errno == EINTR)
                continue;
            Fail(errno);
        }
        Bytes.remove_prefix(static_cast<size_t>(Written));
    }
    if (fsync(Descriptor_) != 0)
        Fail(errno);
}

void TPendingFile::KeepOld() {
    struct stat Status {};
    if (lstat(Path_.c_str(), &Status) != 0) {
        Old_ = TOld::None;
        return;
    }
    // A free name for the second link: mkstemp's file, removed, in a folder this build holds.
    int Descriptor = -1;
    // mkstemp only finds a free name here; its file is closed and removed because link fails on a
    // name that already exists.
    OldPath_ = UniqueName(Path_, Descriptor);
    if (Descriptor >= 0) {
        close(Descriptor);
        unlink(OldPath_.c_str());
    }
    // Unkept when no free name was found or link failed, for example on a file system without hard
    // links.
    Old_ =
        Descriptor >= 0 && link(Path_.c_str(), OldPath_.c_str()) == 0 ? TOld::Kept : TOld::Unkept;
}

void TPendingFile::Commit() {
    if (close(Descriptor_) != 0) {
        Descriptor_ = -1;
        unlink(TemporaryPath_.c_str());
        UnregisterTemporaryFile(TemporarySlot_);
        Fail(errno);
    }
    Descriptor_ = -1;
    // rename replaces the file at Path in one step, so a reader sees either the old file or the
    // new one.
    if (std::rename(TemporaryPath_.c_str(), Path_.c_str()) != 0) {
        const int Error = errno;
        unlink(TemporaryPath_.c_str());
        UnregisterTemporaryFile(TemporarySlot_);
        Fail(Error);
    }
    UnregisterTemporaryFile(TemporarySlot_);
}

void TPendingFile::PutBackOld() {
    // If the kept link cannot be renamed back, Old_ stays Kept and the destructor's DropOld
    // removes it.
    if (Old_ == TOld::Kept && std::rename(OldPath_.c_str(), Path_.c_str()) == 0)
        Old_ = TOld::None;
    else if (Old_ == TOld::None)
        unlink(Path_.c_str());
}

void TPendingFile::DropOld() {
    if (Old_ == TOld::Kept)
        unlink(OldPath_.c_str());
    Old_ = TOld::None;
}

} // namespace buscacid
