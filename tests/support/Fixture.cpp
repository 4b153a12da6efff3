#include "support/Fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

TempDir::TempDir() {
    std::string Template = (std::filesystem::temp_directory_path() / "buscacid-XXXXXX").string();
    if (mkdtemp(Template.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    Root_ = Template;
}

TempDir::~TempDir() {
    std::error_code Ignored;
    std::filesystem::permissions(Root_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, Ignored);
    std::filesystem::remove_all(Root_, Ignored);
}

std::string TempDir::Path(std::string_view Name) const { return Root_ + "/" + std::string(Name); }

void WriteFile(const std::string& Path, std::string_view Bytes) {
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    if (!Out)
        throw std::runtime_error("cannot write " + Path);
}

std::string ReadFile(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

std::string Int32Bytes(int32_t Value) {
    const auto Bits = static_cast<uint32_t>(Value);
    return {static_cast<char>(Bits & 0xFF), static_cast<char>((Bits >> 8) & 0xFF),
            static_cast<char>((Bits >> 16) & 0xFF), static_cast<char>((Bits >> 24) & 0xFF)};
}

int32_t InvertedBytes::Add(const std::vector<int32_t>& List) {
    const auto Offset = static_cast<int32_t>(Bytes_.size());
    Bytes_ += Int32Bytes(static_cast<int32_t>(List.size()));
    for (const int32_t Element : List)
        Bytes_ += Int32Bytes(Element);
    return Offset;
}

std::string ThrownMessage(const std::function<void()>& Action) {
    try {
        Action();
    } catch (const std::exception& Error) {
        return Error.what();
    }
    return "(nothing thrown)";
}
