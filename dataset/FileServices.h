#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace buscacid {

// True when Path names an existing file that is not a directory; false also when the system cannot
// tell (a folder on the way that may not be searched). Raises nothing.
bool FileExists(const std::string& Path);

// Path with its extension replaced by Extension (which carries its "."). The extension starts at
// the last "." that follows the last "/", "\" and ":"; a path without one gets Extension appended.
std::string ChangeFileExt(std::string_view Path, std::string_view Extension);

// Where the name of the file Path starts: after its last "/", or at 0 for a bare name. A file's
// folder and its name are told apart by "/" alone: the files the builder writes and locks are this
// system's, unlike the data set's own paths above.
size_t NameStart(std::string_view Path);

// The folder that holds Path, as the system opens it: "." for a bare name, "/" for a name at the
// root, otherwise the part before the name's "/".
std::string FolderOf(std::string_view Path);

} // namespace buscacid
