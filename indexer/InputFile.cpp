#include "indexer/InputFile.h"

#include "dataset/BlockFile.h"
#include "dataset/FileDescriptor.h"
#include "dataset/InOutError.h"
#include "indexer/BuildError.h"

#include <fcntl.h>

namespace buscacid {

namespace {
constexpr size_t kReadAtOnce = 1 << 16;

std::string ReadStream(const std::string& Path) {
    // Without waiting at the opening: a FIFO that no program writes then reads as empty, instead
    // of holding the build forever; a pipe's writer is waited for by the reads below.
    const TFileDescriptor File(Path, O_RDONLY | O_NONBLOCK);
    if (S_ISDIR(File.Status().st_mode))
        RaiseRefusedInput({Path}, "is a folder, not a file");
    File.WaitForData();
    // A pipe, a FIFO or a device is read as a stream to its end: its size says nothing.
    std::string Bytes;
    for (;;) {
        const size_t Before = Bytes.size();
        Bytes.resize(Before + kReadAtOnce);
        const size_t Got = File.ReadSome(Bytes.data() + Before, kReadAtOnce);
        Bytes.resize(Before + Got);
        if (Got == 0)
            return Bytes;
        if (static_cast<int64_t>(Bytes.size()) > kLargestDataFile)
            RaiseRefusedInput({Path}, "more than 2 GiB, more than a data set can hold");
    }
}
} // namespace

std::string ReadInputFile(const std::string& Path) {
    try {
        return ReadStream(Path);
    } catch (const FileError& Error) {
        RaiseBuildError(Path, Error.Errno());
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

bool IsSkippedLine(std::string_view Line) {
    return Line.find_first_not_of(" \t") == std::string_view::npos || Line.front() == '#';
}

} // namespace buscacid
