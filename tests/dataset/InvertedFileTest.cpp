#include "dataset/InvertedFile.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

std::string BytesOf(const TInvertedFile& File, int64_t Offset, int64_t Count) {
    return std::string(reinterpret_cast<const char*>(File.BytesAt(Offset, Count)),
                       static_cast<size_t>(Count));
}

// A few reads are positioned reads of the file as it is; after many in one search the file is
// held as it was then, until a search finds it changed.
TEST(InvertedFile, ReadsListByListThenHoldsTheFileUntilItChanges) {
    TempDir Dir;
    WriteFile(Dir.Path("cid.inv"), "abcd");
    // The rewrites below must not fall within the clock tick of this write.
    std::filesystem::last_write_time(
        Dir.Path("cid.inv"), std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    TInvertedFile File;
    File.Open(Dir.Path("cid.inv"));
    EXPECT_EQ(BytesOf(File, 1, 3), "bcd");
    WriteFile(Dir.Path("cid.inv"), "wxyz");
    EXPECT_EQ(BytesOf(File, 0, 4), "wxyz");
    for (int Read = 0; Read < kReadsBeforeHolding; ++Read)
        BytesOf(File, 0, 1);
    WriteFile(Dir.Path("cid.inv"), "abcd");
    EXPECT_EQ(BytesOf(File, 0, 4), "wxyz");
    File.Refresh();
    EXPECT_EQ(BytesOf(File, 0, 4), "abcd");
    WriteFile(Dir.Path("cid.inv"), "w");
    EXPECT_EQ(ThrownMessage([&] { File.BytesAt(0, 4); }), "Read beyond end of file");
    File.Refresh();
    EXPECT_EQ(ThrownMessage([&] { File.BytesAt(0, 4); }), "Read beyond end of file");
}

TEST(InvertedFile, ReadsOutsideTheFileRaiseTheRuntimeErrors) {
    TempDir Dir;
    WriteFile(Dir.Path("cid.inv"), "abcd");
    TInvertedFile File;
    File.Open(Dir.Path("cid.inv"));
    EXPECT_EQ(ThrownMessage([&] { File.BytesAt(-1, 1); }), "I/O error 131");
    EXPECT_EQ(ThrownMessage([&] { File.BytesAt(4, 1); }), "Read beyond end of file");
    EXPECT_EQ(ThrownMessage([&] { File.BytesAt(2, -1); }), "Read beyond end of file");
    EXPECT_EQ(BytesOf(File, 4, 0), "");
    const TInvertedFile Closed;
    Closed.Refresh();
    EXPECT_EQ(ThrownMessage([&] { Closed.BytesAt(0, 0); }), "I/O error 103");
}

} // namespace
