#include "dataset/TextFile.h"

#include "dataset/BlockFile.h"
#include "dataset/InOutError.h"
#include "dataset/IntegerText.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace {
// The byte that ends the readable text of a text file.
constexpr char kTextEndMark = 0x1A;
constexpr char kCarriageReturn = 0x0D;
constexpr char kLineFeed = 0x0A;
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
    End_ = std::min(Text_.find(kTextEndMark), Text_.size());
    Pos_ = 0;
    Path_ = std::move(Path);
    Line_ = 1;
}

std::string TTextFile::TakeText() {
    End_ = 0;
    Pos_ = 0;
    return std::move(Text_);
}

std::string_view TTextFile::ReadLineView() {
    const size_t LineEnd = std::min(Text_.find(kCarriageReturn, Pos_), End_);
    const std::string_view Line = std::string_view(Text_).substr(Pos_, LineEnd - Pos_);
    Pos_ = LineEnd;
    if (Pos_ < End_) {
        ++Pos_;
        ++Line_;
        if (Pos_ < End_ && Text_[Pos_] == kLineFeed)
            ++Pos_;
    }
    return Line;
}

int32_t TTextFile::ReadInteger() {
    for (; Pos_ < End_ && IsBlank(Text_[Pos_]); ++Pos_)
        if (Text_[Pos_] == kCarriageReturn && !(Pos_ + 1 < End_ && Text_[Pos_ + 1] == kLineFeed))
            ++Line_;
        else if (Text_[Pos_] == kLineFeed && Pos_ > 0 && Text_[Pos_ - 1] == kCarriageReturn)
            ++Line_;
    const size_t Start = Pos_;
    while (Pos_ < End_ && Pos_ - Start < kLongestNumber && !IsBlank(Text_[Pos_]))
        ++Pos_;
    if (Pos_ == Start)
        return 0;
    const std::optional<int32_t> Value =
        ParseInteger(std::string_view(Text_).substr(Start, Pos_ - Start));
    if (!Value)
        RaiseDamagedData(kInvalidNumericInput, Place());
    return *Value;
}
