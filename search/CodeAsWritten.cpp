/*
 * Reads typed text as a code: a capital letter and two digits, then optionally one separator and
 * either a subcategory digit or a lone "X". It gives the code as "A00" or "A00.0", or nothing when
 * the text is not a code.
 */
#include "search/CodeAsWritten.h"

#include "search/CodeSyntax.h"
#include "search/QueryText.h"

#include <algorithm>

namespace buscacid {

namespace {
// A digit as written, the letter O for zero included.
std::optional<char> DigitOf(char Byte) {
    if (IsAsciiDigit(Byte))
        return Byte;
    if (Byte == 'O')
        return '0';
    return std::nullopt;
}
} // namespace

std::optional<std::string> CodeAsWritten(std::string_view Typed) {
    std::string Written = NormaliseQuery(Typed);
    // Blanks are dropped, so "A 00 1" reads as "A001", which gives "A00.1" below.
    Written.erase(std::remove(Written.begin(), Written.end(), ' '), Written.end());
    if (Written.size() < kCategoryLength)
        return std::nullopt;
    // No chapter's letter is a digit: a zero first is the letter O.
    const char Letter = Written[0] == '0' ? 'O' : Written[0];
    const std::optional<char> Tens = DigitOf(Written[1]);
    const std::optional<char> Units = DigitOf(Written[2]);
    if (!IsAsciiCapital(Letter) || !Tens || !Units)
        return std::nullopt;
    std::string Code{Letter, *Tens, *Units};
    size_t Rest = kCategoryLength;
    // Only one separator is skipped; "A00..1" fails the alphanumeric test below.
    if (Rest < Written.size() &&
        (Written[Rest] == '.' || Written[Rest] == ',' || Written[Rest] == '-'))
        ++Rest;
    if (Rest == Written.size())
        return Code;
    const bool Alphanumeric =
        std::all_of(Written.begin() + static_cast<std::ptrdiff_t>(Rest), Written.end(),
                    [](char Byte) { return IsAsciiCapital(Byte) || IsAsciiDigit(Byte); });
    if (!Alphanumeric)
        return std::nullopt;
    // "X" after the category stands for no subcategory only as the last byte: "A00X" gives "A00",
    // and "A00X1" gives nothing.
    if (Written[Rest] == 'X')
        return Rest + 1 == Written.size() ? std::optional(Code) : std::nullopt;
    // Only the first byte after the category is used once the rest is known to be alphanumeric:
    // "A001B" gives "A00.1".
    const std::optional<char> Subcategory = DigitOf(Written[Rest]);
    if (!Subcategory)
        return std::nullopt;
    return Code + "." + *Subcategory;
}

std::string CategoryOf(const std::string& Code) {
    // A Code shorter than three bytes comes back whole.
    return Code.substr(0, kCategoryLength);
}

} // namespace buscacid
