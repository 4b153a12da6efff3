/*
 * Decides which Windows-1252 bytes belong to words, how hyphens join words into runs, and the
 * index form of a word (accents folded, ASCII upper-cased).
 */
#include "search/TextWords.h"

#include "search/QueryText.h"

namespace buscacid {

std::string IndexForm(std::string_view Word) {
    return UpperCaseAscii(FoldAccents(Word));
}

bool IsWordByte(char Byte) {
    const auto Code = static_cast<unsigned char>(Byte);
    if ((Code >= '0' && Code <= '9') || (Code >= 'A' && Code <= 'Z') ||
        (Code >= 'a' && Code <= 'z'))
        return true;
    if (Code == 0xAA || Code == 0xBA)
        return true;
    return Code >= 0xC0 && Code != 0xD7 && Code != 0xF7;
}

size_t RunEnd(std::string_view Text, size_t Begin) {
    size_t Pos = Begin;
    while (true) {
        while (Pos < Text.size() && IsWordByte(Text[Pos]))
            ++Pos;
        // A hyphen is stepped over only when a word byte follows it, and the loop then takes the
        // next word: "a-b-c" runs to its end, while "a- b" stops at the hyphen.
        if (Pos + 1 < Text.size() && Text[Pos] == '-' && IsWordByte(Text[Pos + 1]))
            ++Pos;
        else
            return Pos;
    }
}

} // namespace buscacid
