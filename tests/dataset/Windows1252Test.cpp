/*
 * Tests conversion between Windows-1252 bytes and UTF-8. Every byte from 1 to 255 must survive the
 * round trip. UTF-8 that is malformed, or has no Windows-1252 form, becomes '?'.
 */
#include "dataset/Windows1252.h"

#include <gtest/gtest.h>

using namespace buscacid;

namespace {

TEST(Windows1252, EveryByteGoesToUtf8AndBack) {
    std::string All;
    // Byte 0 is left out of the round trip.
    for (int Byte = 1; Byte < 256; ++Byte)
        All += static_cast<char>(Byte);
    EXPECT_EQ(Utf8ToCp1252Lossy(Cp1252ToUtf8(All)), All);
    EXPECT_EQ(Cp1252ToUtf8("a\xE7\xE3o \x80\x82\x84\xA6\xFE"),
              "a\xC3\xA7\xC3\xA3o \xE2\x82\xAC\xE2\x80\x9A\xE2\x80\x9E\xC2\xA6\xC3\xBE");
}

TEST(Windows1252, WhatTheCodePageLacksBecomesAQuestionMark) {
    struct Case {
        const char* Name;
        std::string Utf8;
        std::string Cp1252;
    };
    // A whole valid character outside the code page gives one '?', even the four-byte emoji.
    // Malformed input gives one '?' per byte, as the overlong, surrogate and out-of-range cases
    // show.
    const Case Cases[] = {
        {"outside the code page", "x\xE2\x9C\x93y", "x?y"},
        {"emoji", "\xF0\x9F\x98\x80", "?"},
        {"stray continuation byte", "\x80", "?"},
        {"truncated sequence", "a\xC3", "a?"},
        {"overlong slash", "\xC0\xAF", "??"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "????"},
        {"Latin-1 byte alone", "\xE7", "?"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(Utf8ToCp1252Lossy(C.Utf8), C.Cp1252) << C.Name;
}

} // namespace
