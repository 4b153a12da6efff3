#include "dataset/InvertedFile.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

using namespace buscacid;

namespace {

// The trailer read at the opening stays the file's own: a file rewritten in place by another build,
// or that lost its trailer (a copy still being written over it), is refused at the next search and
// at every one after it, until it is opened again.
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

    const std::string Changed = "Arquivo " + Dir.Path("cid.inv") +
                                " mudou: agora \xE9 de outra montagem do conjunto de dados";
    WriteFile(Dir.Path("cid.inv"), Lists + Lists + InvertedTrailer({8, 8}));
    EXPECT_EQ(ThrownMessage([&] { File.Refresh(); }), Changed);
    EXPECT_EQ(ThrownMessage([&] { File.Refresh(); }), Changed);

    File.Open(Dir.Path("cid.inv"));
    EXPECT_EQ(File.Trailer(), (TInvertedTrailer{8, 8}));
    EXPECT_EQ(ThrownMessage([&] { File.Refresh(); }), "(nothing thrown)");
    WriteFile(Dir.Path("cid.inv"), Lists);
    EXPECT_EQ(ThrownMessage([&] { File.Refresh(); }), Changed);
    // Written again whole with its own build's bytes, it stays refused: what was read between
    // may have been another build's.
    WriteFile(Dir.Path("cid.inv"), Lists + Lists + InvertedTrailer({8, 8}));
    EXPECT_EQ(ThrownMessage([&] { File.Refresh(); }), Changed);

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
