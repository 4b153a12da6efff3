/*
 * Checks and holds the folder where a data set's three files go. CheckDataSetTarget uses stat only
 * and refuses a missing folder, an output that is a folder, or an output that is one of the
 * inputs. TDataSetFolder then opens the folder and takes a non-blocking exclusive flock on it.
 * While holding that lock it deletes leftover temporary files of this data set. Sync flushes the
 * folder after the renames.
 */
#include "indexer/DataSetTarget.h"

#include "dataset/FileServices.h"
#include "indexer/BuildError.h"
#include "indexer/PendingFile.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace buscacid {

namespace {
// The count of characters a leftover temporary name has after its prefix.
constexpr size_t kUniqueCharacters = 6;

TFileDescriptor OpenFolder(const std::string& Folder) {
    try {
        return TFileDescriptor(Folder, O_RDONLY | O_DIRECTORY);
    } catch (const FileError& Error) {
        // RaiseBuildError does not return, so nothing follows the catch.
        RaiseBuildError(Folder, Error.Errno());
    }
}

bool SameFile(const struct stat& A, const struct stat& B) {
    // Device and inode together identify one file, so a hard link or another path to the same file
    // compares equal.
    return A.st_dev == B.st_dev && A.st_ino == B.st_ino;
}
} // namespace

bool LocksUnsupported(int Errno) {
    return Errno == ENOLCK || Errno == EOPNOTSUPP || Errno == ENOSYS;
}

namespace {
// The three paths of the data set whose dictionary is DicPath: the dictionary, the text file and
// the inverted file.
std::vector<std::string> DataSetPaths(const std::string& DicPath) {
    return {DicPath, ChangeFileExt(DicPath, ".txt"), ChangeFileExt(DicPath, ".inv")};
}
} // namespace

void CheckDataSetTarget(const std::string& DicPath, const std::vector<std::string>& Inputs) {
    const std::string Folder = FolderOf(DicPath);
    struct stat Status {};
    if (stat(Folder.c_str(), &Status) != 0)
        RaiseBuildError(Folder, errno);
    if (!S_ISDIR(Status.st_mode))
        RaiseRefusedInput({Folder}, "is not a folder");
    for (const std::string& Output : DataSetPaths(DicPath)) {
        struct stat Written {};
        // A missing output is not an error: it cannot clash with anything yet.
        if (stat(Output.c_str(), &Written) != 0)
            continue;
        if (S_ISDIR(Written.st_mode))
            RaiseRefusedInput({Output}, "is a folder");
        for (const std::string& Input : Inputs) {
            struct stat Read {};
            // An input that stat cannot reach is simply not compared here.
            if (stat(Input.c_str(), &Read) == 0 && SameFile(Read, Written))
                RaiseRefusedInput({Output},
                                  "is " + Input + ", which the build reads: it would be destroyed");
        }
    }
}

TDataSetFolder::TDataSetFolder(const std::string& DicPath) {
    const std::string Folder = FolderOf(DicPath);
    Folder_ = OpenFolder(Folder);
    // LOCK_NB makes a lock that another process holds fail at once with EWOULDBLOCK, instead of
    // waiting for it.
    if (flock(Folder_.Number(), LOCK_EX | LOCK_NB) != 0) {
        const int Error = errno;
        // Only a file system without locks lets the build go on, with a warning; every other
        // failure raises.
        if (LocksUnsupported(Error)) {
            Warning_ = Folder + ": a pasta n\u00E3o aceita trava (" + SystemErrorMessage(Error) +
                       "): a montagem segue sem ela; n\u00E3o monte outro conjunto de dados "
                       "nesta pasta ao mesmo tempo";
        } else {
            if (Error == EWOULDBLOCK)
                RaiseRefusedInput({Folder}, "another buscacid-indexar is writing a data set here");
            RaiseBuildError(Folder, Error);
        }
    }
    // Holding the folder, every temporary file of this data set is one a killed build left.
    std::error_code Ignored;
    for (const std::string& Output : DataSetPaths(DicPath)) {
        const std::string Prefix =
            std::filesystem::path(TPendingFile::TemporaryPrefix(Output)).filename().string();
        // The folder is listed once per output, each with its own prefix. A listing or removal
        // error is swallowed through Ignored, leaving that file in place.
        for (const auto& Entry : std::filesystem::directory_iterator(Folder, Ignored)) {
            const std::string Name = Entry.path().filename().string();
            // The exact length keeps out longer names that merely begin with the prefix: with a
            // 12-byte prefix, only 18-byte names are removed.
            if (Name.size() == Prefix.size() + kUniqueCharacters && Name.starts_with(Prefix))
                std::filesystem::remove(Entry.path(), Ignored);
        }
    }
}

void TDataSetFolder::Sync() const {
    fsync(Folder_.Number());
}

} // namespace buscacid
