#pragma once

#include <cstddef>
#include <string>

namespace buscacid {

// The lines of standard input, read from descriptor 0 with the system's reads, past the C++
// streams, so that an input that cannot be read (a folder, a read error) is an error and
// never the end of the input. A line ends at LF; a CR before it is dropped. Splitting is linear in
// the input's length whatever its lines' lengths. Not thread-safe.
// How messages name standard input (UTF-8).
inline constexpr const char* kStandardInputName = "entrada padr\u00E3o";

class TStandardInputLines {
  public:
    // The longest line a caller is given; the rest of a longer one is skipped.
    static constexpr size_t kLongestLine = 64 * 1024;

    // The next line and its 1-based number, and whether it was cut at kLongestLine; false at the
    // end of the input. Raises the file error for the system's reason, placed at "entrada
    // padrão", when a read fails.
    bool Next(std::string& Line, size_t& Number, bool& Cut);

  private:
    // Reads more of the input into Buffer_; false at its end.
    bool Fill();

    std::string Buffer_;
    size_t Pos_ = 0;
    size_t Lines_ = 0;
    bool Ended_ = false;
};

} // namespace buscacid
