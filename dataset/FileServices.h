#pragma once

#include <string>
#include <string_view>

// True when Path names an existing file that is not a directory; false also when the system cannot
// tell (a folder on the way that may not be searched). Raises nothing.
bool FileExists(const std::string& Path);

// Path with its extension replaced by Extension (which carries its "."). The extension starts at
// the last "." that follows the last "/", "\" and ":"; a path without one gets Extension appended.
std::string ChangeFileExt(std::string_view Path, std::string_view Extension);
