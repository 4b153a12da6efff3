#include "server/WorkerDataSet.h"

#include "dataset/DataSetOpening.h"
#include "dataset/FileServices.h"

#include <sys/stat.h>
#include <utility>

namespace buscacid {

TWorkerDataSet::TWorkerDataSet(std::vector<std::string> Arguments)
    : Arguments_(std::move(Arguments)) {
    const std::string Dic = SettleDicFileName(Arguments_);
    Paths_ = {Dic, ChangeFileExt(Dic, ".txt"), ChangeFileExt(Dic, ".inv")};
}

std::vector<TWorkerDataSet::TFileIdentity> TWorkerDataSet::IdentitiesNow() const {
    std::vector<TFileIdentity> Identities;
    for (const std::string& Path : Paths_) {
        struct stat Status {};
        // A file that is missing now has no identity: the opening will say which it is.
        if (stat(Path.c_str(), &Status) == 0)
            Identities.push_back({Status.st_dev, Status.st_ino});
        else
            Identities.push_back({});
    }
    return Identities;
}

const TDataSet& TWorkerDataSet::Current() {
    std::vector<TFileIdentity> Now = IdentitiesNow();
    if (DataSet_ && Now == Opened_)
        return *DataSet_;
    DataSet_.reset();
    // The identities are taken before the opening: a rename between the two makes the next
    // request open the data set again, never keep a build it did not open.
    auto Opening = std::make_unique<TDataSet>();
    if (const std::optional<std::string> Missing = OpenDataSet(*Opening, Arguments_))
        throw DataSetUnavailableError(MissingFileMessage(*Missing));
    DataSet_ = std::move(Opening);
    Opened_ = std::move(Now);
    return *DataSet_;
}

void TWorkerDataSet::Forget() {
    DataSet_.reset();
}

TWorkerDataSet& ThisThreadsDataSet(const std::vector<std::string>& Arguments) {
    thread_local TWorkerDataSet DataSet(Arguments);
    return DataSet;
}

} // namespace buscacid
