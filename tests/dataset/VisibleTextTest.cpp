/*
 * Tests QuotedData, which makes bytes printable by writing controls in caret notation and cutting
 * values longer than kQuotedBytes. Also tests ConvertError, whose message quotes the value, and
 * the messages given for system error numbers.
 */
#include "dataset/VisibleText.h"
#include "dataset/InOutError.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace buscacid;

namespace {
using namespace std::string_literals;

TEST(VisibleText, QuotedDataShowsControlsInCaretNotationAndCutsLongValues) {
    struct Case {
        const char* Name;
        std::string Bytes;
        std::string Quoted;
    };
    // Forty has exactly kQuotedBytes bytes, the longest value kept whole. One byte more is cut and
    // ends with a single marker byte.
    const std::string Forty(kQuotedBytes, 'x');
    std::string Carets;
    for (size_t i = 0; i < kQuotedBytes; ++i)
        Carets += "^[";
    // 0x80 and the tab are kept as they are, while 0x9D takes an M- prefix. The cut counts input
    // bytes, so kQuotedBytes escape bytes become two characters each before the marker.
    const Case Cases[] = {
        {"plain", "x1", "x1"},
        {"empty", "", ""},
        {"accents and the tab as they are", "tif\xF3ide\t\x80", "tif\xF3ide\t\x80"},
        {"title and clear-screen sequences", "\x1B]0;PWNED\x07\x1B[2J", "^[]0;PWNED^G^[[2J"},
        {"line breaks, NUL and DEL", "a\r\nb\0c\x7F"s, "a^M^Jb^@c^?"},
        {"C1 control left by the code page", "\x9D", "M-^]"},
        {"exactly the bytes quoted", Forty, Forty},
        {"one byte more", Forty + "y", Forty + "\x85"},
        {"10 MB", std::string(10'000'000, 'x'), Forty + "\x85"},
        {"controls at the cut", std::string(kQuotedBytes + 1, '\x1B'), Carets + "\x85"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(QuotedData(C.Bytes), C.Quoted) << C.Name;
}

TEST(VisibleText, NotANumberIsQuotedInItsMessage) {
    EXPECT_EQ(ConvertError("\x1B]0;PWNED\x07").what(),
              std::string("'^[]0;PWNED^G' is not a valid integer value"));
}

// The fixed messages stay for the reasons they name; any other reason is the system's words, never
// a number.
TEST(InOutError, SystemErrorsInWords) {
    struct Case {
        int Errno;
        const char* Message;
    };
    // Reasons without a fixed message use the system's text, and an unknown number gives 'Unknown
    // error' followed by the number.
    for (const Case& C : {Case{ENOENT, "File not found"}, Case{ENOTDIR, "File not found"},
                          Case{EINVAL, "Invalid filename"}, Case{EMFILE, "Too many open files"},
                          Case{EACCES, "File access denied"}, Case{EISDIR, "File access denied"},
                          Case{ENOSPC, "Disk full"}, Case{EPIPE, "Broken pipe"},
                          Case{EBADF, "Bad file descriptor"}, Case{EIO, "Input/output error"},
                          Case{ENOLCK, "No locks available"}, Case{9999, "Unknown error 9999"}})
        EXPECT_EQ(SystemErrorMessage(C.Errno), C.Message) << C.Errno;
    // The message is the reason alone; the file name given does not appear in it.
    EXPECT_EQ(FileError(EPIPE, {"f"}).what(), std::string("Broken pipe"));
}

} // namespace
