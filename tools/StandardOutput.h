#pragma once

#include <string>
#include <string_view>

namespace buscacid {

// The terminal tool's standard output, every write checked: a closed output, a full disk or
// /dev/full raise the file error for the system's reason, placed at "saída padrão", so that
// a lost output is never reported as success. It writes to descriptor 1 itself, past the C++
// streams: nothing else writes standard output while it is used. What waits when it ends is lost:
// the program flushes it before it ends.
class TStandardOutput {
  public:
    TStandardOutput() = default;
    TStandardOutput(const TStandardOutput&) = delete;
    TStandardOutput& operator=(const TStandardOutput&) = delete;

    // Adds Text to what is written; writes when enough is waiting, and raises then as Flush.
    void Write(std::string_view Text);

    // Writes everything that waits; raises InOutError when the system refuses it, and what was
    // not written then is dropped.
    void Flush();

  private:
    std::string Waiting_;
};

} // namespace buscacid
