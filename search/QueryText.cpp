/*
 * Brings typed Windows-1252 text to the dictionary's form by folding accents, putting ASCII
 * letters in capitals and trimming the ends. It then splits the text into blank-separated words
 * and counts the distinct ones against kMostDistinctWords. The folding table is built once, before
 * any call, and every call shares it.
 */
#include "search/QueryText.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace buscacid {

namespace {
std::array<char, 256> MakeFoldingTable() {
    std::array<char, 256> Table{};
    // The table starts as the identity, so every byte outside the rows maps to itself.
    for (int Byte = 0; Byte < 256; ++Byte)
        Table[Byte] = static_cast<char>(Byte);
    const struct {
        char Letter;
        const char* Bytes;
    } Rows[] = {
        {'A', "\xC0\xC1\xC2\xC3\xE0\xE1\xE2\xE3"}, {'C', "\xC7\xE7"},
        {'E', "\xC8\xC9\xCA\xE8\xE9\xEA"},         {'I', "\xCC\xCD\xEC\xED"},
        {'O', "\xD2\xD3\xD4\xD5\xF2\xF3\xF4\xF5"}, {'U', "\xD9\xDA\xDC\xF9\xFA\xFC"},
    };
    for (const auto& Row : Rows)
        for (const char* Byte = Row.Bytes; *Byte != '\0'; ++Byte)
            Table[static_cast<unsigned char>(*Byte)] = Row.Letter;
    return Table;
}

const std::array<char, 256> kFoldingTable = MakeFoldingTable();

bool IsBlankOrControl(char Byte) {
    // The comparison is unsigned, so bytes from 0x80 up, accented letters included, count as text
    // and are never trimmed.
    return static_cast<unsigned char>(Byte) <= 0x20;
}
} // namespace

std::string FoldAccents(std::string_view Text) {
    std::string Folded(Text);
    for (char& Byte : Folded)
        Byte = kFoldingTable[static_cast<unsigned char>(Byte)];
    return Folded;
}

std::string UpperCaseAscii(std::string_view Text) {
    std::string Upper(Text);
    for (char& Byte : Upper)
        if (Byte >= 'a' && Byte <= 'z')
            Byte = static_cast<char>(Byte - 0x20);
    return Upper;
}

std::string TrimControl(std::string_view Text) {
    size_t First = 0;
    while (First < Text.size() && IsBlankOrControl(Text[First]))
        ++First;
    size_t Last = Text.size();
    while (Last > First && IsBlankOrControl(Text[Last - 1]))
        --Last;
    return std::string(Text.substr(First, Last - First));
}

std::string NormaliseQuery(std::string_view Typed) {
    // Folding maps accented letters straight to capitals, so the ASCII pass after it is left with
    // only the unaccented small letters.
    return TrimControl(UpperCaseAscii(FoldAccents(Typed)));
}

bool NextWord(std::string_view& Text, std::string& Word) {
    const size_t Start = Text.find_first_not_of(' ');
    if (Start == std::string_view::npos) {
        Text = {};
        Word.clear();
        return false;
    }
    // find gives npos when the last word runs to the end, and min caps that at the size. The blank
    // after the word stays in Text, and the next call skips it.
    const size_t End = std::min(Text.find(' ', Start), Text.size());
    Word = Text.substr(Start, End - Start);
    Text.remove_prefix(End);
    return true;
}

std::vector<std::string> DistinctWords(std::string_view Query) {
    std::vector<std::string> Words;
    std::unordered_set<std::string> Seen;
    std::string Word;
    while (NextWord(Query, Word))
        if (Seen.insert(Word).second)
            Words.push_back(Word);
    return Words;
}

TooManyWordsError::TooManyWordsError(size_t Distinct)
    : std::runtime_error("A pesquisa tem " + std::to_string(Distinct) +
                         " palavras diferentes: o m\xE1ximo \xE9 " +
                         std::to_string(kMostDistinctWords)) {}

void CheckDistinctWords(std::string_view Query) {
    // Repeated words count once: "DOR DOR DOR" is one word, well under the limit.
    const size_t Distinct = DistinctWords(Query).size();
    if (Distinct > kMostDistinctWords)
        throw TooManyWordsError(Distinct);
}

bool HasDigit(std::string_view Word) {
    return std::any_of(Word.begin(), Word.end(),
                       [](char Byte) { return Byte >= '0' && Byte <= '9'; });
}

bool IsNumber(std::string_view Word) {
    return !Word.empty() && std::all_of(Word.begin(), Word.end(),
                                        [](char Byte) { return Byte >= '0' && Byte <= '9'; });
}

} // namespace buscacid
