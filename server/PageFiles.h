#pragma once

#include <string_view>

namespace buscacid {

// One file of the page, built into the program from page/ (EmbedPage.cmake).
struct TPageFile {
    std::string_view Path;
    std::string_view ContentType;
    std::string_view Body;
};

extern const TPageFile kPageFiles[];
extern const size_t kPageFileCount;

} // namespace buscacid
