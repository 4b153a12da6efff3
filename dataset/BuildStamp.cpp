#include "dataset/BuildStamp.h"

#include <cstdio>

namespace {
constexpr std::string_view kTrailerStart = "buscacid ";
constexpr std::string_view kTrailerEnd = "\r\n";
constexpr size_t kStampDigits = 8;
} // namespace

std::string StampTrailer(int32_t Stamp) {
    char Digits[kStampDigits + 1];
    std::snprintf(Digits, sizeof Digits, "%08X", static_cast<unsigned>(Stamp));
    return std::string(kTrailerStart) + Digits + std::string(kTrailerEnd);
}

std::optional<int32_t> TrailerStamp(std::string_view Tail) {
    if (Tail.size() < kTrailerSize)
        return std::nullopt;
    Tail.remove_prefix(Tail.size() - kTrailerSize);
    if (!Tail.starts_with(kTrailerStart) || !Tail.ends_with(kTrailerEnd))
        return std::nullopt;
    uint32_t Stamp = 0;
    for (const char Digit : Tail.substr(kTrailerStart.size(), kStampDigits)) {
        const bool Decimal = Digit >= '0' && Digit <= '9';
        if (!Decimal && !(Digit >= 'A' && Digit <= 'F'))
            return std::nullopt;
        Stamp = Stamp * 16 + static_cast<uint32_t>(Decimal ? Digit - '0' : Digit - 'A' + 10);
    }
    return static_cast<int32_t>(Stamp);
}
