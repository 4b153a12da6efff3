#include "indexer/BuildError.h"

BuildError::BuildError(TErrorPlace Place, std::string Reason)
    : std::runtime_error(PlaceText(Place) + ": " + Reason), Place_(std::move(Place)),
      Reason_(std::move(Reason)) {}

BuildFileError::BuildFileError(const std::string& Path, int Errno)
    : BuildError({Path}, InOutMessage(InOutCodeOf(Errno))), Errno_(Errno) {}

void RaiseRefusedInput(const TErrorPlace& Place, const std::string& Reason) {
    throw RefusedInputError(Place, Reason);
}

void RaiseBuildError(const std::string& Path, int Errno) {
    throw BuildFileError(Path, Errno);
}
