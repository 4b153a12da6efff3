#include "FuzzFiles.h"

#include "dataset/DictionaryFile.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <exception>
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
    static const TempDir Folder;
    return Folder.Root();
}

void LoadDictionaryBytes(std::string_view Bytes, TDataSet& DataSet) {
    const MemoryFile Dictionary(Bytes);
    try {
        TTextFile File;
        File.Open(Dictionary.Path());
        LoadDictionary(File, DataSet);
    } catch (const std::exception&) {
    }
}
