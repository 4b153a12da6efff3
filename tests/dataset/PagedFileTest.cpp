#include "dataset/PagedFile.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace buscacid;

namespace {

namespace fs = std::filesystem;

// Byte i of the file is the letter 'a' + i % 26, so that every span says where it came from.
std::string Letters(int64_t Size) {
    std::string Bytes(static_cast<size_t>(Size), '\0');
    for (size_t i = 0; i < Bytes.size(); ++i)
        Bytes[i] = static_cast<char>('a' + i % 26);
    return Bytes;
}

class PagedFileTest : public ::testing::Test {
  protected:
    // Rewrites the file with Bytes of the same size and gives it back its modification time, so
    // that only the pages kept tell the old bytes from the new.
    void RewriteUnseen(const std::string& Bytes) {
        const fs::file_time_type Modified = fs::last_write_time(Path);
        WriteFile(Path, Bytes);
        fs::last_write_time(Path, Modified);
    }

    TempDir Dir;
    const std::string Path = Dir.Path("cid.inv");
    TPagedFile File;
};

TEST_F(PagedFileTest, ReadsWithinAndAcrossPages) {
    const int64_t Size = 2 * kPageSize + 100;
    const std::string Bytes = Letters(Size);
    WriteFile(Path, Bytes);
    File.Open(Path);
    EXPECT_EQ(File.Size(), Size);
    struct Case {
        int64_t Offset;
        int64_t Count;
    };
    for (const Case& C :
         {Case{0, 1}, Case{5, 26}, Case{kPageSize - 4, 4}, Case{kPageSize - 4, 8},
          Case{kPageSize - 1, kPageSize + 2}, Case{0, Size}, Case{Size - 3, 3}, Case{Size, 0}})
        EXPECT_EQ(File.BytesAt(C.Offset, C.Count), Bytes.substr(C.Offset, C.Count)) << C.Offset;
}

TEST_F(PagedFileTest, ReadsOutsideTheFileRaiseTheFixedErrors) {
    WriteFile(Path, "abcd");
    File.Open(Path);
    EXPECT_EQ(ThrownMessage([&] { File.BytesAt(-1, 1); }), "I/O error 131");
    EXPECT_EQ(ThrownMessage([&] { File.BytesAt(4, 1); }), "Read beyond end of file");
    EXPECT_EQ(ThrownMessage([&] { File.BytesAt(2, -1); }), "Read beyond end of file");
    const TPagedFile Closed;
    EXPECT_FALSE(Closed.Refresh());
    EXPECT_EQ(ThrownMessage([&] { Closed.BytesAt(0, 0); }), "I/O error 103");
}

// Pages read are kept while the file stays as it was seen, and forgotten when it changes; bytes
// not yet read come from the file as it is now, and a file cut short since it was seen says so.
TEST_F(PagedFileTest, KeepsPagesUntilTheFileChanges) {
    WriteFile(Path, "abcd");
    File.Open(Path);
    EXPECT_EQ(File.BytesAt(0, 4), "abcd");
    RewriteUnseen("wxyz");
    EXPECT_FALSE(File.Refresh());
    EXPECT_EQ(File.BytesAt(0, 4), "abcd");
    WriteFile(Path, "wxyz!");
    EXPECT_TRUE(File.Refresh());
    EXPECT_EQ(File.BytesAt(0, 5), "wxyz!");

    WriteFile(Path, Letters(kPageSize + 10));
    File.Refresh();
    WriteFile(Path, "w");
    EXPECT_EQ(ThrownMessage([&] { File.BytesAt(0, 4); }), "Read beyond end of file");
    EXPECT_EQ(ThrownMessage([&] { File.BytesAt(kPageSize - 2, 4); }), "Read beyond end of file");
}

// A search holds the views of many lists at once (a prefix's union), and damaged data may place
// them anywhere: each view stays readable until the next Refresh, also when a later read of its
// page or span reads more, or reads again a page that the file, cut short since, filled only
// partly.
TEST_F(PagedFileTest, ViewsStayValidUntilTheNextRefresh) {
    const std::string Bytes = Letters(2 * kPageSize + 10);
    WriteFile(Path, Bytes);
    File.Open(Path);
    const std::string_view Span = File.BytesAt(kPageSize - 4, 8);
    EXPECT_EQ(File.BytesAt(kPageSize - 4, 100), Bytes.substr(kPageSize - 4, 100));
    WriteFile(Path, Bytes.substr(0, 100));
    const std::string_view InPage = File.BytesAt(0, 8);
    EXPECT_EQ(File.BytesAt(50, 8), Bytes.substr(50, 8));
    EXPECT_EQ(Span, Bytes.substr(kPageSize - 4, 8));
    EXPECT_EQ(InPage, Bytes.substr(0, 8));
}

// Memory follows what one search reads: pages past the limit are forgotten at the next Refresh.
TEST_F(PagedFileTest, ForgetsPagesBeyondTheLimit) {
    const int64_t Size = kLargestHeldPages + kPageSize;
    WriteFile(Path, "a");
    fs::resize_file(Path, static_cast<uintmax_t>(Size));
    File.Open(Path);
    for (int64_t Offset = 0; Offset < Size; Offset += kPageSize)
        File.BytesAt(Offset, 1);
    std::string Changed(1, 'b');
    Changed.resize(static_cast<size_t>(Size));
    RewriteUnseen(Changed);
    EXPECT_EQ(File.BytesAt(0, 1), "a");
    EXPECT_FALSE(File.Refresh());
    EXPECT_EQ(File.BytesAt(0, 1), "b");
}

} // namespace
