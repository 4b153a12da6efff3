#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace buscacid {

// Folds the 34 accented letters of the folding table (À Á Â Ã Ç È É Ê Ì Í Ò Ó Ô Õ Ù Ú Ü and their
// small forms) to plain capitals; every other byte is copied unchanged.
std::string FoldAccents(std::string_view Text);

// Puts the ASCII letters a to z in capitals; every other byte is copied unchanged.
std::string UpperCaseAscii(std::string_view Text);

// Removes every byte up to 0x20 (blanks and control bytes) from both ends.
std::string TrimControl(std::string_view Text);

// The query's normal form of typed text, the form of the dictionary's words: folded, uppercased
// and trimmed, in that order. May be empty.
std::string NormaliseQuery(std::string_view Typed);

// Whether Word holds an ASCII digit: a code, a number, never a misspelt word.
bool HasDigit(std::string_view Word);

// Whether Word is not empty and holds ASCII digits only.
bool IsNumber(std::string_view Word);

// Takes the next word off the front of Text: skips blanks (0x20 only: a tab or a no-break space
// belongs to its word), then moves the bytes up to the next blank into Word. False, with Word and
// Text empty, when no word is left. Text is a view moved forward, never copied: taking every word
// of a query is linear in its length.
bool NextWord(std::string_view& Text, std::string& Word);

// The words of Query (NextWord's words), each once, in the order of their first occurrence. A
// repeated word finds the entries the word finds, so a query is the conjunction of these.
std::vector<std::string> DistinctWords(std::string_view Query);

// A query may hold this many distinct words. Nobody types more into a search box; past it, the
// search and the offers would take seconds or minutes.
inline constexpr size_t kMostDistinctWords = 64;

// A query of more distinct words than kMostDistinctWords: the search refuses it before any step.
class TooManyWordsError : public std::runtime_error {
  public:
    explicit TooManyWordsError(size_t Distinct);
};

// Raises TooManyWordsError when Query (in normal form) holds more than kMostDistinctWords distinct
// words.
void CheckDistinctWords(std::string_view Query);

} // namespace buscacid
