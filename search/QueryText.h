#pragma once

#include <string>
#include <string_view>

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
// Text empty, when no word is left.
bool NextWord(std::string& Text, std::string& Word);
