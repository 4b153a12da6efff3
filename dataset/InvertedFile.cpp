#include "dataset/InvertedFile.h"

#include "dataset/InOutError.h"

void TInvertedFile::Open(const std::string& Path) {
    File_.Open(Path);
    Read_ = TFileState{};
    Refresh();
}

void TInvertedFile::Refresh() const {
    if (!IsOpen())
        return;
    const TFileState Now = File_.State();
    if (Now == Read_)
        return;
    Bytes_ = File_.ReadAll();
    Read_ = Now;
}

const unsigned char* TInvertedFile::BytesAt(int64_t Offset, int64_t Count) const {
    if (!IsOpen())
        throw InOutError(kFileNotOpen);
    if (Offset < 0)
        throw InOutError(kNegativeSeek);
    const auto Size = static_cast<int64_t>(Bytes_.size());
    if (Count < 0 || Offset > Size || Count > Size - Offset)
        throw InOutError(kReadBeyondEndOfFile);
    return reinterpret_cast<const unsigned char*>(Bytes_.data()) + Offset;
}
