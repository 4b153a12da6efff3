#include "tools/StandardInput.h"

#include "dataset/InOutError.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace buscacid {

namespace {
constexpr size_t kReadSize = 64 * 1024;
} // namespace

bool TStandardInputLines::Fill() {
    if (Ended_)
        return false;
    // What was handed out already is dropped, so that the buffer holds at most one line and a read.
    Buffer_.erase(0, Pos_);
    Pos_ = 0;
    const size_t Held = Buffer_.size();
    Buffer_.resize(Held + kReadSize);
    ssize_t Read;
    do
        Read = ::read(0, Buffer_.data() + Held, kReadSize);
    while (Read < 0 && errno == EINTR);
    if (Read < 0) {
        const int Error = errno;
        Buffer_.resize(Held);
        RaiseSystemError(Error, {kStandardInputName});
    }
    Buffer_.resize(Held + static_cast<size_t>(Read));
    Ended_ = Read == 0;
    return Read > 0;
}

bool TStandardInputLines::Next(std::string& Line, size_t& Number, bool& Cut) {
    Line.clear();
    Cut = false;
    bool Found = false;
    for (;;) {
        // Each byte is looked at once: the search starts where the last one ended.
        const size_t End = Buffer_.find('\n', Pos_);
        const size_t Stop = End == std::string::npos ? Buffer_.size() : End;
        Found |= Stop > Pos_ || End != std::string::npos;
        const size_t Kept = std::min(Stop - Pos_, kLongestLine - Line.size());
        Line.append(Buffer_, Pos_, Kept);
        Cut |= Stop - Pos_ > Kept;
        Pos_ = Stop;
        if (End != std::string::npos) {
            ++Pos_;
            break;
        }
        if (!Fill()) {
            if (!Found)
                return false;
            break;
        }
    }
    if (!Line.empty() && Line.back() == '\r')
        Line.pop_back();
    Number = ++Lines_;
    return true;
}

} // namespace buscacid
