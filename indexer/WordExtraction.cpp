#include "indexer/WordExtraction.h"

#include "dataset/RecordLayout.h"
#include "search/QueryText.h"

namespace {
constexpr size_t kCategoryLength = 3;
constexpr size_t kMarkerLength = 3;

bool IsWordByte(char Byte) {
    const auto Code = static_cast<unsigned char>(Byte);
    if ((Code >= '0' && Code <= '9') || (Code >= 'A' && Code <= 'Z') ||
        (Code >= 'a' && Code <= 'z'))
        return true;
    if (Code == 0xAA || Code == 0xBA)
        return true;
    return Code >= 0xC0 && Code != 0xD7 && Code != 0xF7;
}

// The segment with its first "@" and the two bytes after it taken out.
std::string WithoutMarker(std::string_view Segment) {
    const size_t At = Segment.find('@');
    if (At == std::string_view::npos)
        return std::string(Segment);
    std::string Text(Segment.substr(0, At));
    Text += ' ';
    Text += Segment.substr(std::min(At + kMarkerLength, Segment.size()));
    return Text;
}
} // namespace

std::string IndexForm(std::string_view Word) {
    return UpperCaseAscii(FoldAccents(Word));
}

void AppendCodeWords(std::string_view Code, std::vector<std::string>& Words) {
    Words.push_back(IndexForm(Code));
    if (Code.size() > kCategoryLength)
        Words.push_back(IndexForm(Code.substr(0, kCategoryLength)));
}

void AppendTextWords(std::string_view Text, std::vector<std::string>& Words) {
    size_t Pos = 0;
    while (Pos < Text.size()) {
        if (!IsWordByte(Text[Pos])) {
            ++Pos;
            continue;
        }
        const size_t Start = Pos;
        size_t Parts = 0;
        while (true) {
            const size_t PartStart = Pos;
            while (Pos < Text.size() && IsWordByte(Text[Pos]))
                ++Pos;
            Words.push_back(IndexForm(Text.substr(PartStart, Pos - PartStart)));
            ++Parts;
            if (Pos + 1 < Text.size() && Text[Pos] == '-' && IsWordByte(Text[Pos + 1]))
                ++Pos;
            else
                break;
        }
        if (Parts > 1)
            Words.push_back(IndexForm(Text.substr(Start, Pos - Start)));
    }
}

void AppendSegmentWords(std::string_view Segment, std::vector<std::string>& Words) {
    AppendTextWords(WithoutMarker(Segment), Words);
}

void AppendRecordWords(std::string_view Record, std::vector<std::string>& Words) {
    const TRecordParts Parts = SplitRecord(Record);
    const size_t Blank = Parts.Head.find(' ');
    AppendCodeWords(Parts.Head.substr(0, Blank), Words);
    if (Blank != std::string_view::npos)
        AppendTextWords(Parts.Head.substr(Blank + 1), Words);
    for (const TRecordSegment& Segment : Parts.Segments)
        if (!Segment.Exclusion)
            AppendSegmentWords(Segment.Text, Words);
}
