#include "search/MatchedWords.h"

#include "search/QueryText.h"
#include "search/TextWords.h"

#include <algorithm>

namespace buscacid {

namespace {
const TWordPartners NoPartners;

// Adds Span to Spans (ascending and apart), merging it with the spans it overlaps. Spans are added
// in the order of their beginnings or of their ends, so the spans it overlaps are the last ones.
void AddSpan(std::vector<TSpan>& Spans, TSpan Span) {
    while (!Spans.empty() && Spans.back().End > Span.Begin) {
        Span.Begin = std::min(Span.Begin, Spans.back().Begin);
        Span.End = std::max(Span.End, Spans.back().End);
        Spans.pop_back();
    }
    Spans.push_back(Span);
}

// The end of the code with its dots that begins at Begin (a word byte of Line), or Begin when the
// run of letters and digits there is followed by no dot and word byte: "E10.1", "K35.80".
size_t DottedEnd(std::string_view Line, size_t Begin) {
    size_t Pos = Begin;
    bool Dotted = false;
    while (true) {
        while (Pos < Line.size() && IsWordByte(Line[Pos]))
            ++Pos;
        if (Pos + 1 < Line.size() && Line[Pos] == '.' && IsWordByte(Line[Pos + 1])) {
            Dotted = true;
            ++Pos;
        } else {
            return Dotted ? Pos : Begin;
        }
    }
}
} // namespace

TMatchedWords::TMatchedWords(std::string_view Typed, const TWordPartners& Partners)
    : Partners_(Partners) {
    for (const std::string& Word : DistinctWords(NormaliseQuery(Typed))) {
        if (Word.back() != '*')
            Words_.insert(Word);
        else if (Word.size() > 1)
            Prefixes_.push_back(Word.substr(0, Word.size() - 1));
    }
}

bool TMatchedWords::Matches(const std::string& Word, bool Part) const {
    for (const std::string& Form : IndexedForms(Word, Part ? NoPartners : Partners_)) {
        if (Words_.count(Form) > 0)
            return true;
        for (const std::string& Prefix : Prefixes_)
            if (Form.starts_with(Prefix))
                return true;
    }
    return false;
}

std::vector<TSpan> TMatchedWords::In(std::string_view Line) const {
    if (Words_.empty() && Prefixes_.empty())
        return {};
    std::vector<TSpan> Words;
    ForEachTextWord(Line, [&](size_t Begin, size_t End, bool Part) {
        if (Matches(IndexForm(Line.substr(Begin, End - Begin)), Part))
            AddSpan(Words, {Begin, End});
    });
    std::vector<TSpan> Codes;
    for (size_t Pos = 0; Pos < Line.size();) {
        if (!IsWordByte(Line[Pos])) {
            ++Pos;
            continue;
        }
        const size_t End = DottedEnd(Line, Pos);
        if (End == Pos) {
            while (Pos < Line.size() && IsWordByte(Line[Pos]))
                ++Pos;
            continue;
        }
        if (Matches(IndexForm(Line.substr(Pos, End - Pos)), false))
            Codes.push_back({Pos, End});
        Pos = End;
    }
    if (Codes.empty())
        return Words;
    std::vector<TSpan> Spans;
    size_t Code = 0;
    for (const TSpan& Word : Words) {
        for (; Code < Codes.size() && Codes[Code].Begin <= Word.Begin; ++Code)
            AddSpan(Spans, Codes[Code]);
        AddSpan(Spans, Word);
    }
    for (; Code < Codes.size(); ++Code)
        AddSpan(Spans, Codes[Code]);
    return Spans;
}

} // namespace buscacid
