#pragma once

// The public CID-10 tables, which the build names with BUSCACID_DATASUS_DIR (a CMake cache
// variable): some tests build the full classification from them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace buscacid {

inline bool PublicTablesPresent() {
    return std::filesystem::exists(std::string(BUSCACID_DATASUS_DIR) + "/CID-10-SUBCATEGORIAS.CSV");
}

inline bool RunningInCi() {
    const char* Ci = std::getenv("CI");
    return Ci != nullptr && std::string_view(Ci) == "true";
}

// Ends the test when the tables are missing, saying where they were looked for: skipped on a
// developer's machine, failed in CI, where they always lie beside the repository.
// The full classification built from the tables for this run of the tests (tests/CMakeLists.txt).
inline std::string FullClassificationDic() {
    return BUSCACID_FULL_DIC;
}

#define REQUIRE_PUBLIC_TABLES()                                                                    \
    do {                                                                                           \
        if (!PublicTablesPresent()) {                                                              \
            if (RunningInCi())                                                                     \
                FAIL() << "the public CID-10 tables are not at " << BUSCACID_DATASUS_DIR;          \
            GTEST_SKIP() << "the public CID-10 tables are not at " << BUSCACID_DATASUS_DIR         \
                         << " (configure with -DBUSCACID_DATASUS_DIR=...)";                        \
        }                                                                                          \
    } while (false)

} // namespace buscacid
