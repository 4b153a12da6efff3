/*
 * Tests the path and number helpers behind opening a data set: FileExists, ChangeFileExt,
 * StrToInt's strict integer syntax, and the fixed messages InOutError gives for each code.
 */
#include "dataset/FileServices.h"
#include "dataset/InOutError.h"
#include "dataset/IntegerText.h"
#include "support/Fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace buscacid;

namespace {

TEST(FileServices, ExistsMeansAFileNotAFolder) {
    TempDir Dir;
    WriteFile(Dir.Path("a.dic"), "");
    mkdir(Dir.Path("folder.dic").c_str(), 0755);
    EXPECT_TRUE(FileExists(Dir.Path("a.dic")));
    // A folder counts as missing even when its name ends in .dic.
    EXPECT_FALSE(FileExists(Dir.Path("folder.dic")));
    EXPECT_FALSE(FileExists(Dir.Path("missing.dic")));
    EXPECT_FALSE(FileExists(""));
}

TEST(FileServices, ChangeFileExtReplacesTheExtensionOfTheLastName) {
    struct Case {
        const char* Path;
        const char* Expected;
    };
    // Only a dot in the last name, after the last slash, backslash or drive colon, starts the
    // extension. A name without one gets ".txt" appended, a trailing dot is replaced, and an empty
    // path becomes ".txt".
    for (const Case& C : {
             Case{"D:\\CID\\CID10N4A.DIC", "D:\\CID\\CID10N4A.txt"},
             Case{"D:\\CID\\TESTE", "D:\\CID\\TESTE.txt"},
             Case{"D:\\V2.0\\CID", "D:\\V2.0\\CID.txt"},
             Case{"cid10n4a.dic", "cid10n4a.txt"},
             Case{"/home/ana/v2.0/cid", "/home/ana/v2.0/cid.txt"},
             Case{"/home/ana/cid.tar.dic", "/home/ana/cid.tar.txt"},
             Case{"C:.dic", "C:.txt"},
             Case{"C:x", "C:x.txt"},
             Case{"dados.", "dados.txt"},
             Case{"", ".txt"},
         })
        EXPECT_EQ(ChangeFileExt(C.Path, ".txt"), C.Expected) << C.Path;
}

TEST(IntegerText, StrToIntTakesBlanksASignAndDigitsOnly) {
    struct Case {
        const char* Text;
        int32_t Value;
    };
    // Leading blanks, one sign, leading zeros, and both ends of the int32 range are accepted.
    for (const Case& C :
         {Case{"12", 12}, Case{" 12", 12}, Case{"   -7", -7}, Case{"+0", 0}, Case{"0042", 42},
          Case{"2147483647", 2147483647}, Case{"-2147483648", INT32_MIN}})
        EXPECT_EQ(StrToInt(C.Text), C.Value) << C.Text;
}

TEST(IntegerText, StrToIntRefusesAnythingElseNamingTheText) {
    // Refused: empty or blank text, trailing or inner blanks, a tab, a bare or doubled sign,
    // letters, hex and $ forms, and values one past either end of int32. The message quotes the
    // text unchanged.
    for (const char* Text : {"", " ", "12 ", "1 2", "-", "+", "--1", "1a", "0x10", "$10", "\t12",
                             "2147483648", "-2147483649", "99999999999999999999"})
        EXPECT_EQ(ThrownMessage([&] { StrToInt(Text); }),
                  "'" + std::string(Text) + "' is not a valid integer value")
            << Text;
}

TEST(InOutError, TheFixedMessages) {
    struct Case {
        int Code;
        const char* Message;
    };
    // Codes 103 and 131 have no own text and read as "I/O error" followed by the number.
    for (const Case& C :
         {Case{2, "File not found"}, Case{3, "Invalid filename"}, Case{4, "Too many open files"},
          Case{5, "File access denied"}, Case{100, "Read beyond end of file"},
          Case{101, "Disk full"}, Case{103, "I/O error 103"}, Case{106, "Invalid numeric input"},
          Case{131, "I/O error 131"}})
        EXPECT_EQ(InOutError(C.Code).what(), std::string(C.Message));
}

} // namespace
