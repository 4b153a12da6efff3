/*
 * Path helpers that work on the string alone, except FileExists, which asks stat.
 */
#include "dataset/FileServices.h"

#include <sys/stat.h>

namespace buscacid {

bool FileExists(const std::string& Path) {
    struct stat Status {};
    return stat(Path.c_str(), &Status) == 0 && !S_ISDIR(Status.st_mode);
}

std::string ChangeFileExt(std::string_view Path, std::string_view Extension) {
    const size_t Dot = Path.find_last_of(".\\/:");
    // For "dados/cid.dic" the last of the four characters is ".", so ".txt" gives "dados/cid.txt".
    // For "dir.v/arq" it is "/", so ".txt" is appended: "dir.v/arq.txt".
    const size_t Stem = (Dot != std::string_view::npos && Path[Dot] == '.') ? Dot : Path.size();
    return std::string(Path.substr(0, Stem)) + std::string(Extension);
}

size_t NameStart(std::string_view Path) {
    const size_t Slash = Path.rfind('/');
    return Slash == std::string_view::npos ? 0 : Slash + 1;
}

std::string FolderOf(std::string_view Path) {
    const size_t Start = NameStart(Path);
    if (Start == 0)
        return ".";
    // Start 1 is a name at the root and keeps "/". Otherwise the slash before the name is dropped:
    // "a/b/c" gives "a/b".
    return std::string(Path.substr(0, Start == 1 ? 1 : Start - 1));
}

} // namespace buscacid
