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

const std::string& FuzzFolder() {
    static const std::string Folder = [] {
        std::string Template =
            (std::filesystem::temp_directory_path() / "buscacid-fuzz-XXXXXX").string();
        if (mkdtemp(Template.data()) == nullptr)
            std::abort();
        std::atexit([] { std::filesystem::remove_all(FuzzFolder()); });
        return Template;
    }();
    return Folder;
}
