#include "dataset/InvertedFile.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

// The trailer read at the opening stays the file's own: a file rewritten in place by another build
// is refused at the next search, one that lost its trailer is read as one that never had one.
TEST(InvertedFile, TrailerOfTheBuildOpened) {
    TempDir Dir;
    const std::string Lists = Int32Bytes(1) + Int32Bytes(0);
    WriteFile(Dir.Path("cid.inv"), Lists + InvertedTrailer({7, 0}));
    // The rewrites below must not fall within the clock tick of this write.
    std::filesystem::last_write_time(
        Dir.Path("cid.inv"), std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    TInvertedFile File;
    File.Open(Dir.Path("cid.inv"));
    EXPECT_EQ(File.Trailer(), (TInvertedTrailer{7, 0}));

    WriteFile(Dir.Path("cid.inv"), Lists + Lists + InvertedTrailer({8, 8}));
    EXPECT_EQ(ThrownMessage([&] { File.Refresh(); }),
              "Arquivo " + Dir.Path("cid.inv") +
                  " mudou: agora \xE9 de outra montagem do conjunto de dados");

    File.Open(Dir.Path("cid.inv"));
    EXPECT_EQ(File.Trailer(), (TInvertedTrailer{8, 8}));
    WriteFile(Dir.Path("cid.inv"), Lists);
    File.Refresh();
    EXPECT_EQ(File.Trailer(), std::nullopt);

    WriteFile(Dir.Path("cid.inv"), Lists + TextTrailer(7));
    File.Open(Dir.Path("cid.inv"));
    EXPECT_EQ(File.Trailer(), std::nullopt);
}

TEST(InvertedFile, NeverOpenedIsIoError103) {
    const TInvertedFile Closed;
    Closed.Refresh();
    EXPECT_EQ(ThrownMessage([&] { Closed.BytesAt(0, 0); }), "I/O error 103");
}

} // namespace
