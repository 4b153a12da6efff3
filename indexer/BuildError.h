#pragma once

#include <stdexcept>
#include <string>

// Why a data set could not be built: "file:line: reason" for the input, "path: reason" for the
// output. Nothing of the new data set is left behind when it is raised.
class BuildError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Raises BuildError "Path: " and the runtime's message for the system's reason Errno.
[[noreturn]] void RaiseBuildError(const std::string& Path, int Errno);
