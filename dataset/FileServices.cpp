#include "dataset/FileServices.h"

#include <sys/stat.h>

bool FileExists(const std::string& Path) {
    struct stat Status {};
    return stat(Path.c_str(), &Status) == 0 && !S_ISDIR(Status.st_mode);
}

std::string ChangeFileExt(std::string_view Path, std::string_view Extension) {
    const size_t Dot = Path.find_last_of(".\\/:");
    const size_t Stem = (Dot != std::string_view::npos && Path[Dot] == '.') ? Dot : Path.size();
    return std::string(Path.substr(0, Stem)) + std::string(Extension);
}
