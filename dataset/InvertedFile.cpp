#include "dataset/InvertedFile.h"

#include "dataset/InOutError.h"
#include "dataset/Windows1252.h"

void TInvertedFile::Open(const std::string& Path) {
    Pages_.Open(Path);
    Trailer_ = TrailerOnDisk();
    Ranked_ = RankingMarkedIn(Pages_.File().Tail(kRankingMark.size() + kInvertedTrailerSize));
}

std::optional<TInvertedTrailer> TInvertedFile::TrailerOnDisk() const {
    return InvertedTrailerOf(Pages_.File().Tail(kInvertedTrailerSize));
}

void TInvertedFile::Refresh() const {
    if (!Pages_.Refresh() || !Trailer_)
        return;
    // A file rewritten in place by another build no longer belongs with the dictionary: every
    // search says so, until the data set is opened again. A file cut or damaged in place has no
    // trailer left; its lists say what is wrong as they are read.
    const std::optional<TInvertedTrailer> Now = TrailerOnDisk();
    if (Now && Now->Stamp != Trailer_->Stamp)
        throw DataSetError("Arquivo " + Utf8ToCp1252Lossy(Path()) +
                           " mudou: agora \xE9 de outra montagem do conjunto de dados");
    if (!Now)
        Trailer_.reset();
}
