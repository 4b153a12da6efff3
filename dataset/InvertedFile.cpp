#include "dataset/InvertedFile.h"

#include "dataset/InOutError.h"
#include "dataset/Windows1252.h"

namespace buscacid {

void TInvertedFile::Open(const std::string& Path) {
    Pages_.Open(Path);
    Trailer_ = TrailerOnDisk();
    Replaced_ = false;
    Ranked_ = RankingMarkedIn(Pages_.File().Tail(kRankingMark.size() + kInvertedTrailerSize));
}

std::optional<TInvertedTrailer> TInvertedFile::TrailerOnDisk() const {
    return InvertedTrailerOf(Pages_.File().Tail(kInvertedTrailerSize));
}

void TInvertedFile::Refresh() const {
    if (Pages_.Refresh() && Trailer_) {
        // A file rewritten in place no longer belongs with the dictionary opened: another build's
        // stamp, or none while a copy is being written over it. Every search says so, until the
        // data set is opened again.
        const std::optional<TInvertedTrailer> Now = TrailerOnDisk();
        if (!Now || Now->Stamp != Trailer_->Stamp)
            Replaced_ = true;
    }
    if (Replaced_)
        RaiseChangedBuild(Path());
}

} // namespace buscacid
