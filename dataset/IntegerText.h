#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace buscacid {

// Reads Text as a signed 32-bit decimal integer: blanks (0x20) before it, an optional sign, one or
// more digits and nothing after them. Nothing when Text is not such a number or does not fit.
std::optional<int32_t> ParseInteger(std::string_view Text);

// ParseInteger, raising ConvertError with Text when it is not a whole number.
int32_t StrToInt(std::string_view Text);

} // namespace buscacid
