/*
 * Fuzz helpers: files backed by anonymous memory, a folder for the process, and a dictionary
 * loader that accepts a failure but traps when the message is long or holds a control character.
 */
#include "FuzzFiles.h"

#include "dataset/DictionaryFile.h"
#include "dataset/VisibleText.h"
#include "dataset/Windows1252.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <sys/mman.h>
#include <unistd.h>

namespace buscacid {

// The path through /proc/self/fd reaches the bytes only while the descriptor is open. A short
// write aborts, so every file that exists holds all of its input.
MemoryFile::MemoryFile(std::string_view Bytes) : Descriptor_(memfd_create("fuzz", 0)) {
    if (Descriptor_ < 0 || write(Descriptor_, Bytes.data(), Bytes.size()) != ssize_t(Bytes.size()))
        std::abort();
    Path_ = "/proc/self/fd/" + std::to_string(Descriptor_);
}

MemoryFile::~MemoryFile() {
    close(Descriptor_);
}

const std::string& FuzzFolder() {
    // The folder is created on the first call and lasts for the rest of the process.
    static const TempDir Folder;
    return Folder.Root();
}

void LoadDictionaryBytes(std::string_view Bytes, TDataSet& DataSet) {
    const MemoryFile Dictionary(Bytes);
    try {
        TTextFile File;
        File.Open(Dictionary.Path());
        LoadDictionary(File, DataSet);
    } catch (const std::exception& Error) {
        // A message quotes the file's bytes shortly and shows its control characters.
        const std::string_view Message = Error.what();
        // Any message longer than four quoted-byte allowances plus 64 counts as a fault.
        if (Message.size() > 4 * kQuotedBytes + 64)
            __builtin_trap();
        // Each byte is read as Windows-1252 before the control check.
        for (const char Byte : Message)
            if (IsControlCharacter(Cp1252ToUnicode(static_cast<unsigned char>(Byte))))
                __builtin_trap();
    }
}

} // namespace buscacid
