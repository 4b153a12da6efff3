#pragma once

#include <stdexcept>
#include <string>

// Why a data set could not be built: "file:line: reason" for the input, "path: reason" for the
// output. Nothing of the new data set is left behind when it is raised.
class BuildError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
