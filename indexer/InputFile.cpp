#include "indexer/InputFile.h"

#include "dataset/BlockFile.h"
#include "indexer/BuildError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr size_t kReadAtOnce = 1 << 16;

// Closes the descriptor whatever way the reading ends.
class TDescriptor {
  public:
    explicit TDescriptor(int Number) : Number_(Number) {}
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    ~TDescriptor() { close(Number_); }
    int Number() const { return Number_; }

  private:
    int Number_;
};

} // namespace

std::string ReadInputFile(const std::string& Path) {
    // Without waiting at the opening: a FIFO that no program writes then reads as empty, instead
    // of holding the build forever; a pipe's writer is waited for by the reads below.
    const int Opened = open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (Opened < 0)
        RaiseBuildError(Path, errno);
    const TDescriptor File(Opened);
    struct stat Status {};
    if (fstat(File.Number(), &Status) != 0)
        RaiseBuildError(Path, errno);
    if (S_ISDIR(Status.st_mode))
        RaiseRefusedInput({Path}, "is a folder, not a file");
    if (fcntl(File.Number(), F_SETFL, fcntl(File.Number(), F_GETFL) & ~O_NONBLOCK) != 0)
        RaiseBuildError(Path, errno);
    // A pipe, a FIFO or a device is read as a stream to its end: its size says nothing.
    std::string Bytes;
    for (;;) {
        const size_t Before = Bytes.size();
        Bytes.resize(Before + kReadAtOnce);
        const ssize_t Got = read(File.Number(), Bytes.data() + Before, kReadAtOnce);
        if (Got < 0 && errno == EINTR) {
            Bytes.resize(Before);
            continue;
        }
        if (Got < 0)
            RaiseBuildError(Path, errno);
        Bytes.resize(Before + static_cast<size_t>(Got));
        if (Got == 0)
            return Bytes;
        if (static_cast<int64_t>(Bytes.size()) > kLargestDataFile)
            RaiseRefusedInput({Path}, "more than 2 GiB, more than a data set can hold");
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
