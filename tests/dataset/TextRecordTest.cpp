#include "dataset/TextRecord.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

namespace {

class TextRecordTest : public ::testing::Test {
  protected:
    void Open(std::string_view Bytes) {
        WriteFile(Dir.Path("cid.txt"), Bytes);
        TxtFile.Open(Dir.Path("cid.txt"));
    }

    TempDir Dir;
    BlockFile TxtFile;
};

TEST_F(TextRecordTest, RecordRunsToItsCarriageReturn) {
    const std::string Long(1999, 'x');
    Open("A00 Colera|a\r\nA01 Febres\r\r\n" + Long + "\r" + "\nB00 Herpes\r");
    struct Case {
        int32_t Offset;
        std::string Record;
    };
    for (const Case& C :
         {Case{0, "A00 Colera|a"}, Case{12, ""}, Case{14, "A01 Febres"}, Case{25, ""},
          Case{27, Long}, Case{2027, "\nB00 Herpes"}, Case{2028, "B00 Herpes"}})
        EXPECT_EQ(ReadRecordLine(TxtFile, C.Offset), C.Record) << C.Offset;
}

TEST_F(TextRecordTest, RecordWithoutCarriageReturnIsTheBytesRead) {
    std::string Long(2000, 'y');
    Long[700] = '\0';
    Open(Long + "more\r\n");
    EXPECT_EQ(ReadRecordLine(TxtFile, 0), Long);
    Open("A00 Colera");
    EXPECT_EQ(ReadRecordLine(TxtFile, 4), "Colera");
}

// No record begins at or past the end of the file: a dictionary that points there is damaged, and
// says so rather than listing a blank line.
TEST_F(TextRecordTest, OffsetsOutsideTheFile) {
    Open("A00 Colera\r\n");
    EXPECT_EQ(ThrownMessage([&] { ReadRecordLine(TxtFile, 12); }), "Read beyond end of file");
    EXPECT_EQ(ThrownMessage([&] { ReadRecordLine(TxtFile, INT32_MAX); }),
              "Read beyond end of file");
    EXPECT_EQ(ThrownMessage([&] { ReadRecordLine(TxtFile, -1); }), "I/O error 131");
    const BlockFile Closed;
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
