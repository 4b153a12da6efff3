#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace buscacid {

// A word in the form the search looks it up and the index holds it: accents folded as the search
// folds them, ASCII letters in capitals.
std::string IndexForm(std::string_view Word);

// Whether Byte (Windows-1252) belongs to a word: an ASCII letter or digit, a byte from 0xC0 on but
// × and ÷, or an ordinal ª or º.
bool IsWordByte(char Byte);

// The end of the run of words joined by "-" that begins at Begin (a word byte of Text): a hyphen
// joins two words when a word byte follows it, so "supra-renais" is one run and "anti- e" is not.
size_t RunEnd(std::string_view Text, size_t Begin);

// Calls Visit(Begin, End, Part) with the byte ranges of the words of Text as the index takes
// them, in order: a run of words joined by "-" gives each of its parts (Part true when the run has
// more than one), then the run whole. Linear in the length of Text.
template <typename TVisit> void ForEachTextWord(std::string_view Text, TVisit Visit) {
    size_t Pos = 0;
    while (Pos < Text.size()) {
        if (!IsWordByte(Text[Pos])) {
            ++Pos;
            continue;
        }
        const size_t Begin = Pos;
        const size_t End = RunEnd(Text, Begin);
        const bool Joined = Text.substr(Begin, End - Begin).find('-') != std::string_view::npos;
        for (size_t Part = Begin; Part < End;) {
            const size_t PartEnd = std::min(Text.find('-', Part), End);
            Visit(Part, PartEnd, Joined);
            Part = PartEnd + 1;
        }
        if (Joined)
            Visit(Begin, End, false);
        Pos = End;
    }
}

} // namespace buscacid
