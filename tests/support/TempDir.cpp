/*
 * Makes a uniquely named folder under the system's temporary folder with mkdtemp, gives paths
 * inside it, and removes it with its contents on destruction.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace buscacid {

TempDir::TempDir() {
    std::string Template = (std::filesystem::temp_directory_path() / "buscacid-XXXXXX").string();
    if (mkdtemp(Template.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    Root_ = Template;
}

TempDir::~TempDir() {
    std::error_code Ignored;
    // Restores the owner's access to the root first so remove_all can enter it; errors are ignored
    // because the destructor does not throw.
    std::filesystem::permissions(Root_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, Ignored);
    std::filesystem::remove_all(Root_, Ignored);
}

std::string TempDir::Path(std::string_view Name) const {
    return Root_ + "/" + std::string(Name);
}

} // namespace buscacid
