#include "indexer/BuildError.h"

#include "dataset/InOutError.h"

void RaiseBuildError(const std::string& Path, int Errno) {
    throw BuildError(Path + ": " + InOutMessage(InOutCodeOf(Errno)));
}
