/*
 * Writes and parses the trailers that end the text and inverted files: "buscacid", then a blank
 * and 8 uppercase hexadecimal digits for each number, then CR LF. Parsing looks only at the last
 * TrailerSize bytes of a tail and gives nothing on any mismatch. RankingMarkedIn checks for the
 * ranking mark just before an inverted trailer.
 */
#include "dataset/BuildStamp.h"

#include <array>
#include <cstdio>

#include "dataset/InOutError.h"
#include "dataset/Windows1252.h"

namespace buscacid {

namespace {
constexpr std::string_view kTrailerStart = "buscacid";
constexpr std::string_view kTrailerEnd = "\r\n";
constexpr size_t kDigits = 8;

constexpr size_t TrailerSize(size_t Numbers) {
    return kTrailerStart.size() + Numbers * (1 + kDigits) + kTrailerEnd.size();
}
// One number gives 8 + 9 + 2 = 19 bytes and two give 8 + 18 + 2 = 28, the sizes the header
// declares.
static_assert(TrailerSize(1) == kTextTrailerSize && TrailerSize(2) == kInvertedTrailerSize);

template <size_t Count> std::string Trailer(const std::array<int32_t, Count>& Numbers) {
    std::string Text(kTrailerStart);
    for (const int32_t Number : Numbers) {
        char Digits[kDigits + 2];
        // The buffer holds the blank, 8 digits and the terminator. The cast to unsigned prints a
        // negative number as its bit pattern, so -1 is written as FFFFFFFF.
        std::snprintf(Digits, sizeof Digits, " %08X", static_cast<unsigned>(Number));
        Text += Digits;
    }
    return Text + std::string(kTrailerEnd);
}

// The Count numbers of the trailer that ends Tail, each a blank and 8 hexadecimal capitals.
template <size_t Count>
std::optional<std::array<int32_t, Count>> TrailerNumbers(std::string_view Tail) {
    constexpr size_t Size = TrailerSize(Count);
    if (Tail.size() < Size)
        return std::nullopt;
    Tail.remove_prefix(Tail.size() - Size);
    if (!Tail.starts_with(kTrailerStart) || !Tail.ends_with(kTrailerEnd))
        return std::nullopt;
    Tail.remove_prefix(kTrailerStart.size());
    std::array<int32_t, Count> Numbers{};
    for (int32_t& Number : Numbers) {
        if (Tail.front() != ' ')
            return std::nullopt;
        uint32_t Value = 0;
        for (const char Digit : Tail.substr(1, kDigits)) {
            const bool Decimal = Digit >= '0' && Digit <= '9';
            // Only capitals A to F are accepted, so "0000ab12" fails. Eight hexadecimal digits
            // always fit in the 32-bit Value.
            if (!Decimal && !(Digit >= 'A' && Digit <= 'F'))
                return std::nullopt;
            Value = Value * 16 + static_cast<uint32_t>(Decimal ? Digit - '0' : Digit - 'A' + 10);
        }
        // Converting back to int32_t restores the negative numbers that Trailer wrote as bit
        // patterns.
        Number = static_cast<int32_t>(Value);
        Tail.remove_prefix(1 + kDigits);
    }
    return Numbers;
}
} // namespace

std::string TextTrailer(int32_t Stamp) {
    return Trailer(std::array{Stamp});
}

std::string InvertedTrailer(const TInvertedTrailer& Trailer) {
    return buscacid::Trailer(std::array{Trailer.Stamp, Trailer.EveryRecord});
}

std::optional<int32_t> TextTrailerStamp(std::string_view Tail) {
    const auto Numbers = TrailerNumbers<1>(Tail);
    return Numbers ? std::optional((*Numbers)[0]) : std::nullopt;
}

std::optional<TInvertedTrailer> InvertedTrailerOf(std::string_view Tail) {
    const auto Numbers = TrailerNumbers<2>(Tail);
    return Numbers ? std::optional(TInvertedTrailer{(*Numbers)[0], (*Numbers)[1]}) : std::nullopt;
}

void RaiseChangedBuild(const std::string& Path) {
    throw DataSetReplacedError("Arquivo " + Utf8ToCp1252Lossy(Path) +
                               " mudou: agora \xE9 de outra montagem do conjunto de dados");
}

bool RankingMarkedIn(std::string_view Tail) {
    if (Tail.size() < kRankingMark.size() + kInvertedTrailerSize || !InvertedTrailerOf(Tail))
        return false;
    Tail.remove_suffix(kInvertedTrailerSize);
    return Tail.ends_with(kRankingMark);
}

} // namespace buscacid
