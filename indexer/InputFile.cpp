#include "indexer/InputFile.h"

#include "dataset/BlockFile.h"
#include "dataset/InOutError.h"
#include "indexer/BuildError.h"

std::string ReadInputFile(const std::string& Path) {
    try {
        BlockFile File;
        File.Open(Path);
        std::string Bytes(static_cast<size_t>(File.Size()), '\0');
        Bytes.resize(File.ReadUpTo(0, Bytes.data(), Bytes.size()));
        return Bytes;
    } catch (const InOutError& Error) {
        throw BuildError(Path + ": " + Error.what());
    }
}
