#include "search/ResultLine.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultLine, BlanksAfterTheCodeLineUpTheTitles) {
    struct Case {
        const char* Record;
        const char* Line;
    };
    for (const Case& C : {
             Case{"A00 C\xF3lera|x", " A00       C\xF3lera"},
             Case{"A00.0 C\xF3lera cl\xE1ssica", " A00.0    C\xF3lera cl\xE1ssica"},
             Case{"A00.01 X\\y", " A00.01  X"},
             Case{"A0 X", " A0       X"},
             Case{"A00.012 X", " A00.012       X"},
             Case{"SEMBRANCO|x", "       SEMBRANCO"},
             Case{"|x", "       "},
             Case{"\\x", "       "},
             Case{"", "       "},
             Case{" X", "        X"},
             Case{"A00  X", " A00        X"},
         })
        EXPECT_EQ(ResultLine(C.Record), C.Line) << C.Record;
}

TEST(ResultLine, HeadOfARecordWithoutSeparatorIsItsFirst1999Bytes) {
    const std::string Record(2000, 'x');
    EXPECT_EQ(RecordHead(Record), Record.substr(0, 1999));
}

} // namespace
