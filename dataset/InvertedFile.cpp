#include "dataset/InvertedFile.h"

#include "dataset/BuildStamp.h"
#include "dataset/InOutError.h"
#include "dataset/Windows1252.h"

void TInvertedFile::Open(const std::string& Path) {
    File_.Open(Path);
    Read_ = TFileState{};
    Refresh();
    Stamp_ = TrailerAt(Read_.Size);
}

std::optional<int32_t> TInvertedFile::TrailerAt(int64_t Size) const {
    if (Size < static_cast<int64_t>(kTrailerSize))
        return std::nullopt;
    std::string Tail(kTrailerSize, '\0');
    Tail.resize(
        File_.ReadUpTo(Size - static_cast<int64_t>(kTrailerSize), Tail.data(), Tail.size()));
    return TrailerStamp(Tail);
}

void TInvertedFile::Refresh() const {
    if (!IsOpen())
        return;
    Chunks_.clear();
    const TFileState Now = File_.State();
    if (Now == Read_)
        return;
    if (Now.Size > kLargestDataFile)
        throw DataSetError("Arquivo " + Utf8ToCp1252Lossy(Path()) +
                           " tem mais de 2 GiB, al\xE9m do alcance dos deslocamentos de 32 bits");
    // A file rewritten in place by another build no longer belongs with the dictionary: every
    // search says so, until the data set is opened again. A file cut or damaged in place has no
    // trailer left; its lists say what is wrong as they are read.
    const std::optional<int32_t> Stamp = TrailerAt(Now.Size);
    if (Read_.Size >= 0 && Stamp_ && Stamp && *Stamp != *Stamp_)
        throw DataSetError("Arquivo " + Utf8ToCp1252Lossy(Path()) +
                           " mudou: agora \xE9 de outra montagem do conjunto de dados");
    Held_ = false;
    Bytes_.clear();
    Bytes_.shrink_to_fit();
    Reads_ = 0;
    Read_ = Now;
}

const unsigned char* TInvertedFile::BytesAt(int64_t Offset, int64_t Count) const {
    if (!IsOpen())
        throw InOutError(kFileNotOpen);
    if (Offset < 0)
        throw InOutError(kNegativeSeek, {Path()});
    const int64_t Size = Held_ ? static_cast<int64_t>(Bytes_.size()) : Read_.Size;
    if (Count < 0 || Offset > Size || Count > Size - Offset)
        throw InOutError(kReadBeyondEndOfFile, {Path()});
    if (!Held_ && ++Reads_ > kReadsBeforeHolding && Size <= kLargestInvertedFileHeld) {
        Bytes_ = File_.ReadAll();
        Held_ = true;
        return BytesAt(Offset, Count);
    }
    if (Held_)
        return reinterpret_cast<const unsigned char*>(Bytes_.data()) + Offset;
    std::string& Chunk = Chunks_.emplace_back(static_cast<size_t>(Count), '\0');
    if (File_.ReadUpTo(Offset, Chunk.data(), Chunk.size()) != Chunk.size())
        throw InOutError(kReadBeyondEndOfFile, {Path()});
    return reinterpret_cast<const unsigned char*>(Chunk.data());
}
