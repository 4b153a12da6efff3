/*
 * Builds the builder's error types and the helpers that raise them. what() holds the place and
 * reason converted lossily to Windows-1252, while Place and Reason keep the UTF-8 text that
 * BuildErrorLine prints.
 */
#include "indexer/BuildError.h"

#include "dataset/VisibleText.h"
#include "dataset/Windows1252.h"

namespace buscacid {

BuildError::BuildError(TErrorPlace Place, std::string Reason)
    : std::runtime_error(Utf8ToCp1252Lossy(PlaceText(Place) + ": " + Reason)),
      Place_(std::move(Place)), Reason_(std::move(Reason)) {}

BuildFileError::BuildFileError(const std::string& Path, int Errno)
    : BuildError({Path}, SystemErrorMessage(Errno)), Errno_(Errno) {}

std::string QuotedInput(std::string_view Text) {
    return Cp1252ToUtf8(QuotedData(Text));
}

void RaiseRefusedInput(const TErrorPlace& Place, const std::string& Reason) {
    throw RefusedInputError(Place, Reason);
}

void RaiseBuildError(const std::string& Path, int Errno) {
    throw BuildFileError(Path, Errno);
}

std::string BuildErrorLine(const std::exception& Error) {
    // A BuildError is rebuilt from its UTF-8 parts rather than from what(), which may have lost
    // characters to Windows-1252. Any other error's message is read as Windows-1252.
    if (const auto* Build = dynamic_cast<const BuildError*>(&Error))
        return PlaceText(Build->Place()) + ": " + Build->Reason();
    return Cp1252ToUtf8(Error.what());
}

} // namespace buscacid
