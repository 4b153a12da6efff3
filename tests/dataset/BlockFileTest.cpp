/*
 * Tests TBlockFile against real files in a temporary directory. It covers positioned reads clipped
 * at the end, and the fixed errors of an unopened file or a bad offset. It also checks that a
 * failed open keeps the system's reason, and that files are opened read-only, which
 * AccessModeOfOpenFile checks through /proc.
 */
#include "dataset/BlockFile.h"
#include "dataset/InOutError.h"
#include "support/Fixture.h"

#include <cerrno>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace buscacid;

namespace {

// The access mode the process holds on the open descriptor of Path, from /proc.
int AccessModeOfOpenFile(const std::string& Path) {
    // Each entry links a descriptor number to the file it holds open; a link that cannot be read
    // yields an empty path and is skipped.
    for (const auto& Entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code Error;
        if (std::filesystem::read_symlink(Entry.path(), Error) != Path)
            continue;
        std::ifstream Info("/proc/self/fdinfo/" + Entry.path().filename().string());
        std::string Key;
        std::string Flags;
        // fdinfo holds key and value pairs, with flags in octal; O_ACCMODE keeps only the access
        // bits, so a read-only descriptor gives O_RDONLY.
        while (Info >> Key >> Flags)
            if (Key == "flags:")
                return std::stoi(Flags, nullptr, 8) & O_ACCMODE;
    }
    // -1 means no descriptor is open on Path, which never equals O_RDONLY.
    return -1;
}

TEST(BlockFile, PositionedReadsOrTheFixedError) {
    TempDir Dir;
    WriteFile(Dir.Path("f.inv"), "0123456789");
    TBlockFile File;
    File.Open(Dir.Path("f.inv"));
    char Buffer[16] = {};
    EXPECT_EQ(File.ReadUpTo(6, Buffer, 4), 4u);
    EXPECT_EQ(std::string(Buffer, 4), "6789");
    EXPECT_EQ(File.Size(), 10);
    EXPECT_EQ(File.ReadAll(), "0123456789");
    // Reads are clipped at the end: from offset 7 of 10 bytes only 3 come back, and from 50 none,
    // without an error.
    EXPECT_EQ(File.ReadUpTo(7, Buffer, 16), 3u);
    EXPECT_EQ(File.ReadUpTo(50, Buffer, 16), 0u);
    // A negative offset is not clipped but raises the fixed I/O error.
    EXPECT_EQ(ThrownMessage([&] { File.ReadUpTo(-5, Buffer, 1); }), "I/O error 131");
}

TEST(BlockFile, AFileNeverOpenedAnswersIoError103) {
    const TBlockFile File;
    char Byte = 0;
    EXPECT_EQ(ThrownMessage([&] { (void)File.ReadAll(); }), "I/O error 103");
    EXPECT_EQ(ThrownMessage([&] { File.ReadUpTo(0, &Byte, 1); }), "I/O error 103");
    EXPECT_EQ(ThrownMessage([&] { (void)File.Size(); }), "I/O error 103");
}

TEST(BlockFile, OpenFailuresCarryTheSystemsReason) {
    TempDir Dir;
    TBlockFile File;
    EXPECT_EQ(ThrownMessage([&] { File.Open(Dir.Path("missing.inv")); }), "File not found");
    // A missing directory on the path gives the same message as a missing file.
    EXPECT_EQ(ThrownMessage([&] { File.Open(Dir.Path("missing/x.inv")); }), "File not found");
    // A failed Open leaves the file closed.
    EXPECT_FALSE(File.IsOpen());
    // The cause is kept beside the message: the system's reason and the file.
    try {
        File.Open(Dir.Path("missing.inv"));
        ADD_FAILURE() << "a missing file opened";
    } catch (const FileError& Error) {
        EXPECT_EQ(Error.Errno(), ENOENT);
        EXPECT_EQ(Error.Place().File, Dir.Path("missing.inv"));
    }
}

TEST(BlockFile, AFileWithoutReadPermissionIsAccessDenied) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root opens a file without permissions";
    TempDir Dir;
    TBlockFile File;
    WriteFile(Dir.Path("locked.inv"), "x");
    std::filesystem::permissions(Dir.Path("locked.inv"), std::filesystem::perms::none);
    EXPECT_EQ(ThrownMessage([&] { File.Open(Dir.Path("locked.inv")); }), "File access denied");
}

// Regression: the data files were asked for write access, so a data set on read-only media or
// marked read-only could not be opened although nothing is ever written to it.
TEST(BlockFile, OpensForReadingOnly) {
    TempDir Dir;
    WriteFile(Dir.Path("f.txt"), "A00 Colera\r\n");
    std::filesystem::permissions(Dir.Path("f.txt"), std::filesystem::perms::owner_read);
    TBlockFile File;
    File.Open(Dir.Path("f.txt"));
    EXPECT_EQ(AccessModeOfOpenFile(Dir.Path("f.txt")), O_RDONLY);
}

} // namespace
