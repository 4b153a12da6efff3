/*
 * Text is held in Waiting_ and written to descriptor 1 in one run once 64 KiB has gathered, or
 * when Flush is called; interrupted writes are retried and partial writes continue from where they
 * stopped.
 */
#include "tools/StandardOutput.h"

#include "dataset/InOutError.h"

#include <cerrno>
#include <unistd.h>

namespace buscacid {

namespace {
constexpr size_t kWrittenAtOnce = 64 * 1024;
const TErrorPlace kPlace{"sa\u00EDda padr\u00E3o"};
} // namespace

void TStandardOutput::Write(std::string_view Text) {
    Waiting_ += Text;
    if (Waiting_.size() >= kWrittenAtOnce)
        Flush();
}

void TStandardOutput::Flush() {
    std::string_view Rest = Waiting_;
    while (!Rest.empty()) {
        const ssize_t Written = write(STDOUT_FILENO, Rest.data(), Rest.size());
        if (Written < 0) {
            if (errno == EINTR)
                continue;
            // Cleared before raising, so that a later Flush, such as the one made on the way out
            // after an error, does not try the refused text again.
            Waiting_.clear();
            RaiseSystemError(errno, kPlace);
        }
        Rest.remove_prefix(static_cast<size_t>(Written));
    }
    Waiting_.clear();
}

} // namespace buscacid
