#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace buscacid {

// The characters and the shape of the classification's codes, and the ASCII letters the query and
// the lists handle apart from accents: one home for each rule.

inline bool IsAsciiDigit(char Byte) {
    return Byte >= '0' && Byte <= '9';
}

inline bool IsAsciiCapital(char Byte) {
    return Byte >= 'A' && Byte <= 'Z';
}

// Word with the capitals A to Z in small letters, every other byte as it is: how the lists show a
// word of the index, whose letters are capitals.
inline std::string AsciiSmallLetters(std::string Word) {
    for (char& Byte : Word)
        if (IsAsciiCapital(Byte))
            Byte = static_cast<char>(Byte + ('a' - 'A'));
    return Word;
}

// A category, "J06": a capital and two digits.
inline constexpr size_t kCategoryLength = 3;

inline bool IsCategoryCode(std::string_view Code) {
    return Code.size() == kCategoryLength && IsAsciiCapital(Code[0]) && IsAsciiDigit(Code[1]) &&
           IsAsciiDigit(Code[2]);
}

// A code as the entries' heads print it: a category, or a category, a dot and a digit ("J06.9").
inline bool IsPrintedCode(std::string_view Code) {
    return IsCategoryCode(Code.substr(0, kCategoryLength)) &&
           (Code.size() == kCategoryLength ||
            (Code.size() == kCategoryLength + 2 && Code[kCategoryLength] == '.' &&
             IsAsciiDigit(Code[kCategoryLength + 1])));
}

} // namespace buscacid
