/*
 * Parses signed 32-bit decimal integers as the data files write them: ParseInteger gives nothing
 * for text that is not one or does not fit, and StrToInt turns that nothing into a ConvertError
 * carrying the text.
 */
#include "dataset/IntegerText.h"

#include "dataset/InOutError.h"

#include <limits>
#include <string>

namespace buscacid {

std::optional<int32_t> ParseInteger(std::string_view Text) {
    size_t i = 0;
    while (i < Text.size() && Text[i] == ' ')
        ++i;
    bool Negative = false;
    if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) {
        Negative = Text[i] == '-';
        ++i;
    }
    // Empty text, blanks alone or a sign alone hold no digit, so they are no number.
    if (i == Text.size())
        return std::nullopt;
    // The bound is on the magnitude. A minus allows 2147483648, so "-2147483648" parses while
    // "2147483648" does not. Checking after each digit keeps Magnitude far below the int64 range.
    const int64_t Limit = Negative ? -int64_t{std::numeric_limits<int32_t>::min()}
                                   : int64_t{std::numeric_limits<int32_t>::max()};
    int64_t Magnitude = 0;
    for (; i < Text.size(); ++i) {
        if (Text[i] < '0' || Text[i] > '9')
            return std::nullopt;
        Magnitude = Magnitude * 10 + (Text[i] - '0');
        if (Magnitude > Limit)
            return std::nullopt;
    }
    return static_cast<int32_t>(Negative ? -Magnitude : Magnitude);
}

int32_t StrToInt(std::string_view Text) {
    const std::optional<int32_t> Value = ParseInteger(Text);
    if (!Value)
        throw ConvertError(Text);
    return *Value;
}

} // namespace buscacid
