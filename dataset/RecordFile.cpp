#include "dataset/RecordFile.h"

#include "dataset/BuildStamp.h"
#include "dataset/InOutError.h"

#include <optional>

namespace buscacid {

void TRecordFile::Open(const std::string& Path) {
    File_.Open(Path);
    Stamp_ = TextTrailerStamp(File_.Tail(kTextTrailerSize));
    Seen_ = File_.State();
    if (Stamp_ && Seen_.Size > static_cast<int64_t>(kTextTrailerSize) &&
        !File_.Tail(kTextTrailerSize + 2).starts_with("\r\n"))
        RaiseDamagedData(kReadBeyondEndOfFile, {Path});
    Replaced_ = false;
    Window_ = std::make_unique_for_overwrite<char[]>(kWindowSize);
    Refresh();
}

void TRecordFile::Refresh() const {
    WindowSize_ = 0;
    if (Stamp_ && !Replaced_) {
        const TFileState Now = File_.State();
        if (!(Now == Seen_)) {
            Seen_ = Now;
            Replaced_ = TextTrailerStamp(File_.Tail(kTextTrailerSize)) != Stamp_;
        }
    }
    if (Replaced_)
        RaiseChangedBuild(Path());
}

std::string_view TRecordFile::BytesUntil(int64_t Offset, size_t Count, char Stop) const {
    if (!IsOpen())
        throw InOutError(kFileNotOpen);
    if (Offset < 0)
        RaiseDamagedData(kNegativeSeek, {Path()});
    // The bytes asked for when the window holds them all, up to the Stop or the end of the file.
    const auto InWindow = [&]() -> std::optional<std::string_view> {
        if (Offset < WindowStart_ || Offset >= WindowStart_ + static_cast<int64_t>(WindowSize_))
            return std::nullopt;
        const std::string_view Bytes =
            std::string_view(Window_.get(), WindowSize_)
                .substr(static_cast<size_t>(Offset - WindowStart_), Count);
        const size_t End = Bytes.find(Stop);
        if (End != std::string_view::npos)
            return Bytes.substr(0, End);
        if (Bytes.size() == Count || WindowAtEnd_)
            return Bytes;
        return std::nullopt;
    };
    std::optional<std::string_view> Bytes = InWindow();
    if (!Bytes) {
        // A listing that reads on from the window reads a whole one; one that leaps far ahead
        // (entries scattered over the file) reads a page, which holds the record asked for: the
        // rest of a whole window would be copied and not read.
        const bool ReadsOn = Offset - (WindowStart_ + static_cast<int64_t>(WindowSize_)) <
                             static_cast<int64_t>(kWindowSize);
        const size_t ReadSize = ReadsOn || Count > kLeapReadSize ? kWindowSize : kLeapReadSize;
        WindowStart_ = Offset;
        WindowSize_ = File_.ReadUpTo(Offset, Window_.get(), ReadSize);
        WindowAtEnd_ = WindowSize_ < ReadSize;
        Bytes = InWindow();
    }
    if (!Bytes)
        RaiseDamagedData(kReadBeyondEndOfFile, {Path()});
    return *Bytes;
}

} // namespace buscacid
