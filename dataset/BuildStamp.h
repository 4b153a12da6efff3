#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace buscacid {

// The trailers that tie the three files of one build together (FORMAT.md). The dictionary's header
// holds the build's stamp as its second number; the text file ends with "buscacid SSSSSSSS" and
// CR LF, and the inverted file with "buscacid SSSSSSSS EEEEEEEE" and CR LF, where S is the stamp
// and E the postings offset of the list of every record that any word's list holds, each in 8
// hexadecimal digits, after the last record and the last list, where no offset points.
inline constexpr size_t kTextTrailerSize = 19;
inline constexpr size_t kInvertedTrailerSize = 28;

// What the inverted file's trailer holds.
struct TInvertedTrailer {
    int32_t Stamp = 0;
    // The postings offset of the list of every record that any list holds: the answer to "*".
    int32_t EveryRecord = 0;

    bool operator==(const TInvertedTrailer&) const = default;
};

// The mark that the builder writes right before the inverted file's trailer when the file holds
// the ranking data of the relevance order (RankingData.h), after the traits that follow the list of
// every record.
inline constexpr std::string_view kRankingMark = "buscacid ordem\r\n";

std::string TextTrailer(int32_t Stamp);
std::string InvertedTrailer(const TInvertedTrailer& Trailer);

// What the trailer that ends Tail holds, or nothing when Tail does not end with one (a data set
// that another program wrote).
std::optional<int32_t> TextTrailerStamp(std::string_view Tail);
std::optional<TInvertedTrailer> InvertedTrailerOf(std::string_view Tail);

// Raises DataSetReplacedError for the data file at Path, opened as a file of one build and found
// rewritten in place since: another build's stamp, or none (a copy that is still being written, a
// file cut short).
[[noreturn]] void RaiseChangedBuild(const std::string& Path);

// Whether Tail ends with the ranking mark and an inverted file's trailer.
bool RankingMarkedIn(std::string_view Tail);

} // namespace buscacid
