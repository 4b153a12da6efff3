/*
 * Tests TTextFile line and integer reading on files written to a temporary directory. LinesOf
 * reads lines until Eof. The number tests mix ReadInteger and ReadLine on one open file, so each
 * read continues where the previous one stopped.
 */
#include "dataset/TextFile.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

using namespace buscacid;

namespace {

using LineList = std::vector<std::string>;

class TextFileTest : public ::testing::Test {
  protected:
    TTextFile& Open(std::string_view Bytes) {
        WriteFile(Dir.Path("t.dic"), Bytes);
        File.Open(Dir.Path("t.dic"));
        return File;
    }

    LineList LinesOf(std::string_view Bytes) {
        Open(Bytes);
        LineList Result;
        while (!File.Eof())
            Result.push_back(File.ReadLine());
        return Result;
    }

    TempDir Dir;
    TTextFile File;
};

// Only CR ends a line, and a following LF is swallowed with it. A second or lone LF is text. A
// 0x1A byte ends the text wherever it stands, so nothing after it is read.
TEST_F(TextFileTest, LinesEndAtCarriageReturnAndTextEndsAt1A) {
    EXPECT_EQ(LinesOf("A\r\nB\rC"), (LineList{"A", "B", "C"}));
    EXPECT_EQ(LinesOf("A\r\n"), (LineList{"A"}));
    EXPECT_EQ(LinesOf("A\r\n\r\n"), (LineList{"A", ""}));
    EXPECT_EQ(LinesOf("A\nB\n"), (LineList{"A\nB\n"}));
    EXPECT_EQ(LinesOf("A\r\r\nB"), (LineList{"A", "", "B"}));
    EXPECT_EQ(LinesOf("A\r\n\nB"), (LineList{"A", "\nB"}));
    EXPECT_EQ(LinesOf("A\r\nB\x1A\r\nC\r\n"), (LineList{"A", "B"}));
    EXPECT_EQ(LinesOf("\x1A"
                      "A\r\n"),
              (LineList{}));
    EXPECT_EQ(LinesOf(""), (LineList{}));
}

TEST_F(TextFileTest, NumberReaderSkipsBlanksAndLineEnds) {
    Open(" \t\r\n 12\t-3 +4\r\n\r\n  7x\r\nrest");
    EXPECT_EQ(File.ReadInteger(), 12);
    EXPECT_EQ(File.ReadInteger(), -3);
    EXPECT_EQ(File.ReadInteger(), 4);
    // The failed read has taken '7x', so the next ReadLine returns the empty rest of that line.
    EXPECT_EQ(ThrownMessage([&] { File.ReadInteger(); }), "Invalid numeric input");
    EXPECT_EQ(File.ReadLine(), "");
    EXPECT_EQ(File.ReadLine(), "rest");
    // At the end of the text ReadInteger gives 0 instead of failing.
    EXPECT_EQ(File.ReadInteger(), 0);
}

TEST_F(TextFileTest, NumberReaderGivesZeroAtTheEndOfTheText) {
    // The 0x1A ends the text, so the 9 after it is never read.
    Open("  5 \r\n \x1A 9");
    EXPECT_EQ(File.ReadInteger(), 5);
    EXPECT_EQ(File.ReadInteger(), 0);
    EXPECT_TRUE(File.Eof());
}

TEST_F(TextFileTest, NumberReaderTakesAtMost32Bytes) {
    // The token holds the 31 zeros and the 1, 32 bytes in all. The 2 is therefore read as the next
    // number.
    Open(std::string(31, '0') + "12 3");
    EXPECT_EQ(File.ReadInteger(), 1);
    EXPECT_EQ(File.ReadInteger(), 2);
    EXPECT_EQ(File.ReadInteger(), 3);
}

TEST_F(TextFileTest, NumberReaderRefusesWhatIsNotAWholeNumber) {
    // 2147483648 is one past INT32_MAX, so overflow is refused along with letters, separators, a
    // bare sign and fractions.
    for (const char* Text : {"abc", "2147483648", "1,2", "-", "1.5"}) {
        Open(Text);
        EXPECT_EQ(ThrownMessage([&] { File.ReadInteger(); }), "Invalid numeric input") << Text;
    }
}

} // namespace
