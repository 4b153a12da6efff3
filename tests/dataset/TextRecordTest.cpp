#include "dataset/TextRecord.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

using namespace buscacid;

namespace {

class TextRecordTest : public ::testing::Test {
  protected:
    void Open(std::string_view Bytes) {
        WriteFile(Dir.Path("cid.txt"), Bytes);
        TxtFile.Open(Dir.Path("cid.txt"));
    }

    TempDir Dir;
    TRecordFile TxtFile;
};

TEST_F(TextRecordTest, RecordRunsToItsCarriageReturn) {
    const std::string Long(1999, 'x');
    Open("A00 Colera|a\r\nA01 Febres\r\r\n" + Long + "\r" + "\nB00 Herpes\r");
    struct Case {
        int32_t Offset;
        std::string Record;
    };
    for (const Case& C : {Case{0, "A00 Colera|a"}, Case{14, "A01 Febres"}, Case{25, ""},
                          Case{27, Long}, Case{2027, "\nB00 Herpes"}, Case{2028, "B00 Herpes"}})
        EXPECT_EQ(ReadRecordLine(TxtFile, C.Offset), C.Record) << C.Offset;
    // A record begins the file or follows a CR or an LF: an offset inside one is damaged data.
    for (const int32_t Inside : {12, 4, 2026})
        EXPECT_EQ(ThrownMessage([&] { ReadRecordLine(TxtFile, Inside); }),
                  "Read beyond end of file")
            << Inside;
}

TEST_F(TextRecordTest, RecordWithoutCarriageReturnIsTheBytesRead) {
    std::string Long(2000, 'y');
    Long[700] = '\0';
    Open(Long + "more\r\n");
    EXPECT_EQ(ReadRecordLine(TxtFile, 0), Long);
    Open("A00 Colera");
    EXPECT_EQ(ReadRecordLine(TxtFile, 0), "A00 Colera");
}

// Records are read through a window of the file: records that cross its end, records read out of
// order and records past what the window holds come out whole.
TEST_F(TextRecordTest, RecordsAcrossTheReadWindow) {
    constexpr int64_t Window = TRecordFile::kWindowSize;
    const std::string Filler(Window - 6, 'f');
    const std::string Long(1999, 'x');
    Open(Filler + "\r\nA00 Colera\r\n" + Long + "\r\nB00 Herpes");
    struct Case {
        int64_t Offset;
        std::string Record;
    };
    const Case Cases[] = {{0, Filler.substr(0, 2000)},
                          {Window - 4, "A00 Colera"},
                          {Window + 8, Long},
                          {Window + 2009, "B00 Herpes"},
                          {Window - 4, "A00 Colera"}};
    for (const Case& C : Cases)
        EXPECT_EQ(ReadRecordLine(TxtFile, static_cast<int32_t>(C.Offset)), C.Record) << C.Offset;
    EXPECT_EQ(ThrownMessage([&] { ReadRecordLine(TxtFile, Window + 2019); }),
              "Read beyond end of file");
}

// A listing reads the file as it is when it starts: what the window held is forgotten.
TEST_F(TextRecordTest, RefreshReadsTheFileAsItIsNow) {
    Open("A00 Colera\r\n");
    EXPECT_EQ(ReadRecordLine(TxtFile, 0), "A00 Colera");
    WriteFile(Dir.Path("cid.txt"), "B00 Herpes\r\nC00 Lábio\r\n");
    EXPECT_EQ(ReadRecordLine(TxtFile, 0), "A00 Colera");
    TxtFile.Refresh();
    EXPECT_EQ(ReadRecordLine(TxtFile, 0), "B00 Herpes");
    EXPECT_EQ(ReadRecordLine(TxtFile, 12), "C00 Lábio");
}

// No record begins at or past the end of the file: a dictionary that points there is damaged, and
// says so rather than listing a blank line.
TEST_F(TextRecordTest, OffsetsOutsideTheFile) {
    Open("A00 Colera\r\n");
    EXPECT_EQ(ThrownMessage([&] { ReadRecordLine(TxtFile, 12); }), "Read beyond end of file");
    EXPECT_EQ(ThrownMessage([&] { ReadRecordLine(TxtFile, INT32_MAX); }),
              "Read beyond end of file");
    EXPECT_EQ(ThrownMessage([&] { ReadRecordLine(TxtFile, -1); }), "I/O error 131");
    const TRecordFile Closed;
    EXPECT_EQ(ThrownMessage([&] { ReadRecordLine(Closed, 0); }), "I/O error 103");
}

TEST(PosSep, FirstSeparatorOfEitherKind) {
    struct Case {
        const char* Line;
        int32_t Pos;
    };
    for (const Case& C :
         {Case{"", 2000}, Case{"A00 Colera", 2000}, Case{"|a", 1}, Case{"\\a", 1},
          Case{"A00 X\\a|b", 6}, Case{"A00 X|a\\b", 6}, Case{"A0 Y\\a", 5}, Case{"A0 Y|a", 5}})
        EXPECT_EQ(PosSep(C.Line), C.Pos) << C.Line;
}

} // namespace
