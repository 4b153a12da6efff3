/*
 * Tests TFileDescriptor's ownership of a POSIX descriptor, and the exception kind each cause is
 * caught as. The kinds are FileError for a failed open, UnusableFileError for files that cannot be
 * data files, DataSetReplacedError for stamps that do not match, and DamagedDataError for bad
 * numbers. It also checks how FolderOf and NameStart split a path.
 */
#include "dataset/FileDescriptor.h"
#include "dataset/BlockFile.h"
#include "dataset/BuildStamp.h"
#include "dataset/DataSetOpening.h"
#include "dataset/FileServices.h"
#include "dataset/InOutError.h"
#include "dataset/IntegerText.h"
#include "dataset/InvertedFile.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace buscacid;

namespace {

bool DescriptorOpen(int Number) {
    // F_GETFD succeeds only on an open descriptor, so this tells whether the number is still in
    // use.
    return fcntl(Number, F_GETFD) >= 0;
}

TEST(FileDescriptor, OwnsItsDescriptorUntilItEndsOrMoves) {
    TempDir Dir;
    WriteFile(Dir.Path("f"), "abcdef");
    int Number = -1;
    {
        TFileDescriptor File(Dir.Path("f"), O_RDONLY);
        Number = File.Number();
        // Never inherited by a program this one starts.
        EXPECT_NE(fcntl(Number, F_GETFD) & FD_CLOEXEC, 0);
        TFileDescriptor Moved(std::move(File));
        // Moving leaves the source closed, so only Moved closes the descriptor.
        EXPECT_FALSE(File.IsOpen());
        EXPECT_EQ(Moved.Number(), Number);
        EXPECT_EQ(Moved.Path(), Dir.Path("f"));
        EXPECT_EQ(Moved.Status().st_size, 6);
        char Bytes[8] = {};
        // ReadAt stops at the end of the file: from offset 2 of six bytes it returns 4 of the 8
        // asked for.
        EXPECT_EQ(Moved.ReadAt(2, Bytes, sizeof Bytes), 4U);
        EXPECT_EQ(std::string(Bytes, 4), "cdef");
        // ReadSome starts at the file's own position, still 0, so ReadAt did not move that
        // position.
        EXPECT_EQ(Moved.ReadSome(Bytes, 3), 3U);
        EXPECT_EQ(std::string(Bytes, 3), "abc");
        EXPECT_TRUE(DescriptorOpen(Number));
    }
    // Moved's end of scope closed it; the moved-from File had nothing to close.
    EXPECT_FALSE(DescriptorOpen(Number));
}

TEST(FileDescriptor, AFailedOpeningIsAFileErrorNamingThePath) {
    TempDir Dir;
    try {
        TFileDescriptor File(Dir.Path("none"), O_RDONLY);
        ADD_FAILURE() << "a missing file was opened";
    } catch (const FileError& Error) {
        EXPECT_EQ(Error.Errno(), ENOENT);
        EXPECT_EQ(Error.Place().File, Dir.Path("none"));
        // The errno is kept, the path goes into the place, and the text is the fixed message for
        // code 2.
        EXPECT_STREQ(Error.what(), "File not found");
    }
}

// Each cause is caught as the kind that tells the caller what it can do.
TEST(ErrorKinds, EachCauseIsCaughtAsItsKind) {
    TempDir Dir;
    mkfifo(Dir.Path("fifo").c_str(), 0600);
    try {
        TBlockFile().Open(Dir.Path("fifo"));
        ADD_FAILURE() << "a FIFO was opened as a data file";
    } catch (const UnusableFileError& Error) {
        EXPECT_EQ(Error.Path(), Dir.Path("fifo"));
        EXPECT_EQ(Error.Why(), UnusableFileError::TWhy::NotRegular);
    }
    WriteFile(Dir.Path("big"), "");
    std::filesystem::resize_file(Dir.Path("big"), kLargestDataFile + 1);
    try {
        TBlockFile().Open(Dir.Path("big"));
        ADD_FAILURE() << "a file past 2 GiB was opened";
    } catch (const UnusableFileError& Error) {
        EXPECT_EQ(Error.Why(), UnusableFileError::TWhy::TooLarge);
    }

    // Thrown even though none of the data set's files exist yet.
    EXPECT_THROW(RaiseChangedBuild(Dir.Path("cid.inv")), DataSetReplacedError);
    WriteFile(Dir.Path("cid.dic"), "1 5\r\nA,0\r\n");
    WriteFile(Dir.Path("cid.txt"), "A00 x\r\n" + TextTrailer(5));
    // Stamp 5 in the header and text trailer but 6 in the inverted trailer, so the opening refuses
    // the set.
    WriteFile(Dir.Path("cid.inv"), Int32Bytes(1) + Int32Bytes(0) + InvertedTrailer({6, 0}));
    TDataSet DataSet;
    EXPECT_THROW(OpenDataSet(DataSet, {Dir.Path("cid.dic")}), DataSetReplacedError);

    EXPECT_THROW(StrToInt("x"), DamagedDataError);
}

TEST(FileServices, TheFolderOfAPath) {
    struct Case {
        const char* Path;
        const char* Folder;
        size_t NameStart;
    };
    for (const Case& C :
         {Case{"cid.dic", ".", 0}, Case{"/cid.dic", "/", 1}, Case{"a/cid.dic", "a", 2},
          Case{"/home/ana/cid.dic", "/home/ana", 10}, Case{"a/", "a", 2}, Case{"", ".", 0}}) {
        EXPECT_EQ(FolderOf(C.Path), C.Folder) << C.Path;
        EXPECT_EQ(NameStart(C.Path), C.NameStart) << C.Path;
    }
}

} // namespace
