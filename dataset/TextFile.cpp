/*
 * Holds a whole text file in memory and reads it forward as lines or numbers. It counts lines so
 * that errors can name the place. Reading stops at the first 0x1A, although Text() still holds the
 * bytes after it.
 */
#include "dataset/TextFile.h"

#include "dataset/BlockFile.h"
#include "dataset/InOutError.h"
#include "dataset/IntegerText.h"
#include "dataset/LineEnds.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace buscacid {

namespace {
// A run longer than this is cut: 40 digits are parsed as their first 32, and the other 8 are left
// for the next call.
constexpr size_t kLongestNumber = 32;

bool IsBlank(char Byte) {
    return static_cast<unsigned char>(Byte) <= 0x20;
}
} // namespace

void TTextFile::Open(const std::string& Path) {
    TBlockFile File;
    File.Open(Path);
    Assign(File.ReadAll(), Path);
}

void TTextFile::Assign(std::string Text, std::string Path) {
    Text_ = std::move(Text);
    // Without 0x1A the whole text is readable.
    End_ = std::min(Text_.find(kEndOfText), Text_.size());
    Pos_ = 0;
    Path_ = std::move(Path);
    Line_ = 1;
}

std::string TTextFile::TakeText() {
    // With End_ at 0, Eof is true and every later read gives empty text.
    End_ = 0;
    Pos_ = 0;
    return std::move(Text_);
}

std::string_view TTextFile::ReadLineView() {
    const std::string_view Readable = std::string_view(Text_).substr(0, End_);
    // A last line with no line end runs to the end of the readable text.
    const size_t LineEnd = std::min(Readable.find(kLineEnd, Pos_), End_);
    const std::string_view Line = Readable.substr(Pos_, LineEnd - Pos_);
    Pos_ = LineEnd;
    // The line count grows only when a line end was really there, so the last line is counted
    // once.
    if (Pos_ < End_) {
        Pos_ = AfterLineEnd(Readable, LineEnd);
        ++Line_;
    }
    return Line;
}

int32_t TTextFile::ReadInteger() {
    // A CR followed by LF counts as one line, at the LF; a lone CR counts at the CR; a lone LF is
    // an ordinary blank and is not counted.
    for (; Pos_ < End_ && IsBlank(Text_[Pos_]); ++Pos_)
        if (Text_[Pos_] == kLineEnd && !(Pos_ + 1 < End_ && Text_[Pos_ + 1] == kLineFeed))
            ++Line_;
        else if (Text_[Pos_] == kLineFeed && Pos_ > 0 && Text_[Pos_ - 1] == kLineEnd)
            ++Line_;
    const size_t Start = Pos_;
    while (Pos_ < End_ && Pos_ - Start < kLongestNumber && !IsBlank(Text_[Pos_]))
        ++Pos_;
    // Only blanks remained, or none were left, so nothing was read and Pos_ is at End_.
    if (Pos_ == Start)
        return 0;
    const std::optional<int32_t> Value =
        ParseInteger(std::string_view(Text_).substr(Start, Pos_ - Start));
    if (!Value)
        RaiseDamagedData(kInvalidNumericInput, Place());
    return *Value;
}

} // namespace buscacid
