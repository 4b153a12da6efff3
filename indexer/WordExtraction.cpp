/*
 * Turns codes, text and records into the index-form words that the index stores. A record gives
 * its code, its three-byte category, its title and its inclusion segments; the exclusion segments
 * are left out.
 */
#include "indexer/WordExtraction.h"

#include "dataset/RecordLayout.h"

#include <algorithm>

namespace buscacid {

namespace {
constexpr size_t kCategoryLength = 3;
constexpr size_t kMarkerLength = 3;

// The segment with its first "@" and the two bytes after it taken out.
std::string WithoutMarker(std::string_view Segment) {
    const size_t At = Segment.find('@');
    if (At == std::string_view::npos)
        return std::string(Segment);
    // For "foo @ab bar" the result is "foo " + " " + " bar": the blank put in place of "@ab" keeps
    // the words on each side apart.
    std::string Text(Segment.substr(0, At));
    Text += ' ';
    // min covers a marker near the end that has fewer than two bytes after it.
    Text += Segment.substr(std::min(At + kMarkerLength, Segment.size()));
    return Text;
}
} // namespace

void AppendCodeWords(std::string_view Code, std::vector<std::string>& Words) {
    Words.push_back(IndexForm(Code));
    // "A00.0" gives the index forms of "A00.0" and "A00"; a code of three bytes gives only itself.
    if (Code.size() > kCategoryLength)
        Words.push_back(IndexForm(Code.substr(0, kCategoryLength)));
}

void AppendTextWords(std::string_view Text, std::vector<std::string>& Words) {
    ForEachTextWord(Text, [&](size_t Begin, size_t End, bool) {
        Words.push_back(IndexForm(Text.substr(Begin, End - Begin)));
    });
}

void AppendSegmentWords(std::string_view Segment, std::vector<std::string>& Words) {
    AppendTextWords(WithoutMarker(Segment), Words);
}

void AppendRecordWords(std::string_view Record, std::vector<std::string>& Words) {
    const TRecordParts Parts = SplitRecord(Record);
    const size_t Blank = Parts.Head.find(' ');
    // With no blank, substr(0, npos) takes the whole head as the code.
    AppendCodeWords(Parts.Head.substr(0, Blank), Words);
    if (Blank != std::string_view::npos)
        AppendTextWords(Parts.Head.substr(Blank + 1), Words);
    for (const TRecordSegment& Segment : Parts.Segments)
        if (!Segment.Exclusion)
            AppendSegmentWords(Segment.Text, Words);
}

} // namespace buscacid
