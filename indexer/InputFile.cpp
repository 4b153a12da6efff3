#include "indexer/InputFile.h"

#include "dataset/BlockFile.h"
#include "dataset/InOutError.h"
#include "indexer/BuildError.h"

std::string ReadInputFile(const std::string& Path) {
    try {
        BlockFile File;
        File.Open(Path);
        return File.ReadAll();
    } catch (const InOutError& Error) {
        throw BuildError(Path + ": " + Error.what());
    }
}

std::vector<std::string_view> InputLines(std::string_view Text) {
    std::vector<std::string_view> Lines;
    while (!Text.empty()) {
        const size_t End = std::min(Text.find('\n'), Text.size());
        std::string_view Line = Text.substr(0, End);
        Text.remove_prefix(std::min(End + 1, Text.size()));
        if (!Line.empty() && Line.back() == '\r')
            Line.remove_suffix(1);
        Lines.push_back(Line);
    }
    return Lines;
}
