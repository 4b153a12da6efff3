#pragma once

#include "dataset/InOutError.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace buscacid {

// Why a data set could not be built. Every failure of the indexer is one of these, raised by one
// of the two helpers below, so that a caller catches one type and a test can check the cause: an
// input refused at its place (RefusedInputError), or a file the system refused (BuildFileError,
// the system's errno kept). what() is "file:line: reason" or "path: reason" in Windows-1252, as
// every error's (InOutError.h); BuildErrorLine gives the line the builder prints. Nothing of the
// new data set is left behind when one is raised.
class BuildError : public std::runtime_error {
  public:
    BuildError(TErrorPlace Place, std::string Reason);

    // The file (and 1-based line, 0 where there is none) that the reason is about, and the reason,
    // both UTF-8.
    const TErrorPlace& Place() const { return Place_; }
    const std::string& Reason() const { return Reason_; }

  private:
    TErrorPlace Place_;
    std::string Reason_;
};

// An input that cannot be used as it stands, or an output the builder must not write.
class RefusedInputError : public BuildError {
  public:
    using BuildError::BuildError;
};

// The system refused to open, read, write or rename a file; Reason is SystemErrorMessage of the
// system's reason.
class BuildFileError : public BuildError {
  public:
    BuildFileError(const std::string& Path, int Errno);
    int Errno() const { return Errno_; }

  private:
    int Errno_;
};

// A piece of an input (Windows-1252) as a reason quotes it: QuotedData, in UTF-8 like the paths
// and the rest of the builder's line.
std::string QuotedInput(std::string_view Text);

// Raises RefusedInputError for Reason at Place.
[[noreturn]] void RaiseRefusedInput(const TErrorPlace& Place, const std::string& Reason);

// Raises BuildFileError "Path: " and SystemErrorMessage of the system's reason Errno.
[[noreturn]] void RaiseBuildError(const std::string& Path, int Errno);

// The line the builder prints for an error that ended a build, UTF-8: "file:line: reason" or
// "path: reason" for a BuildError, the message of any other error.
std::string BuildErrorLine(const std::exception& Error);

} // namespace buscacid
