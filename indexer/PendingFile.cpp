#include "indexer/PendingFile.h"

#include "dataset/InOutError.h"
#include "indexer/BuildError.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

PendingFile::PendingFile(std::string Path) : Path_(std::move(Path)) {
    const size_t Slash = Path_.rfind('/');
    const std::string Folder = Slash == std::string::npos ? "" : Path_.substr(0, Slash + 1);
    const std::string Name = Slash == std::string::npos ? Path_ : Path_.substr(Slash + 1);
    std::string Template = Folder + "." + Name + ".XXXXXX";
    Descriptor_ = mkstemp(Template.data());
    if (Descriptor_ < 0)
        Fail(errno);
    TemporaryPath_ = Template;
    // The data files are read by anyone who may run the program, as any installed file is.
    fchmod(Descriptor_, 0644);
}

PendingFile::~PendingFile() {
    if (Descriptor_ >= 0) {
        close(Descriptor_);
        unlink(TemporaryPath_.c_str());
    }
}

void PendingFile::Fail(int Errno) const {
    try {
        RaiseSystemError(Errno);
    } catch (const InOutError& Error) {
        throw BuildError(Path_ + ": " + Error.what());
    }
}

void PendingFile::Write(std::string_view Bytes) {
    while (!Bytes.empty()) {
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

void PendingFile::Commit() {
    if (close(Descriptor_) != 0) {
        Descriptor_ = -1;
        unlink(TemporaryPath_.c_str());
        Fail(errno);
    }
    Descriptor_ = -1;
    if (std::rename(TemporaryPath_.c_str(), Path_.c_str()) != 0) {
        const int Error = errno;
        unlink(TemporaryPath_.c_str());
        Fail(Error);
    }
}
