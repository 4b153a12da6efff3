#include "FuzzFiles.h"

#include <cstdlib>
#include <filesystem>
#include <sys/mman.h>
#include <unistd.h>

MemoryFile::MemoryFile(std::string_view Bytes) : Descriptor_(memfd_create("fuzz", 0)) {
    if (Descriptor_ < 0 || write(Descriptor_, Bytes.data(), Bytes.size()) != ssize_t(Bytes.size()))
        std::abort();
    Path_ = "/proc/self/fd/" + std::to_string(Descriptor_);
}

MemoryFile::~MemoryFile() {
    close(Descriptor_);
}

namespace {
// The folder lives as long as the process and is removed with everything in it at the end. (An
// atexit handler would run after the path's own destructor and read freed memory.)
struct TOwnFolder {
    std::string Path;
    ~TOwnFolder() { std::filesystem::remove_all(Path); }
};

std::string MadeFolder() {
    std::string Template =
        (std::filesystem::temp_directory_path() / "buscacid-fuzz-XXXXXX").string();
    if (mkdtemp(Template.data()) == nullptr)
        std::abort();
    return Template;
}
} // namespace

const std::string& FuzzFolder() {
    static const TOwnFolder Folder{MadeFolder()};
    return Folder.Path;
}
