/*
 * Maps Portuguese words in index form between singular and plural by their endings. Each function
 * tries its ending rules in a fixed order and returns at the first that matches, so a word gets
 * the forms of one rule only. Both functions accept only capitals and hyphens.
 */
#include "search/PluralRule.h"

#include <algorithm>

namespace buscacid {

namespace {
constexpr size_t kShortestPlural = 4;

bool IsVowel(char Letter) {
    return std::string_view("AEIOU").find(Letter) != std::string_view::npos;
}

bool EndsWith(std::string_view Word, std::string_view Ending) {
    return Word.size() >= Ending.size() && Word.substr(Word.size() - Ending.size()) == Ending;
}

std::string Replaced(std::string_view Word, size_t Dropped, std::string_view Added) {
    return std::string(Word.substr(0, Word.size() - Dropped)) + std::string(Added);
}
} // namespace

std::vector<std::string> SingularsOf(std::string_view Word) {
    // Any byte outside A to Z and the hyphen, such as a digit or an accented byte left unfolded,
    // makes the word be left alone.
    const bool Letters = std::all_of(Word.begin(), Word.end(), [](char Byte) {
        return (Byte >= 'A' && Byte <= 'Z') || Byte == '-';
    });
    if (Word.size() < kShortestPlural || !Letters || !EndsWith(Word, "S"))
        return {};
    for (const std::string_view Ending : {"OES", "AES", "AOS"})
        if (EndsWith(Word, Ending))
            return {Replaced(Word, 3, "AO")};
    if (EndsWith(Word, "NS"))
        return {Replaced(Word, 2, "M")};
    if (EndsWith(Word, "IS"))
        return {IsVowel(Word[Word.size() - 3]) ? Replaced(Word, 2, "L") : Replaced(Word, 2, "IL")};
    // This rule is tested before the vowel rule below, so "MESES" gives "MES" and "MESE", not only
    // "MESE".
    if (EndsWith(Word, "ES") &&
        std::string_view("RZS").find(Word[Word.size() - 3]) != std::string_view::npos)
        return {Replaced(Word, 2, ""), Replaced(Word, 1, "")};
    if (IsVowel(Word[Word.size() - 2]))
        return {Replaced(Word, 1, "")};
    return {};
}

std::vector<std::string> PluralsOf(std::string_view Word) {
    const bool Letters = !Word.empty() && std::all_of(Word.begin(), Word.end(), [](char Byte) {
        return (Byte >= 'A' && Byte <= 'Z') || Byte == '-';
    });
    if (!Letters)
        return {};
    if (EndsWith(Word, "AO"))
        return {Replaced(Word, 2, "OES")};
    if (EndsWith(Word, "M"))
        return {Replaced(Word, 1, "NS")};
    // IL is tested before the L rule, so "FUZIL" gives "FUZIS", not "FUZIIS".
    if (EndsWith(Word, "IL"))
        return {Replaced(Word, 1, "S")};
    if (EndsWith(Word, "L") && Word.size() >= 2 && IsVowel(Word[Word.size() - 2]))
        return {Replaced(Word, 1, "IS")};
    if (EndsWith(Word, "R") || EndsWith(Word, "Z") || EndsWith(Word, "S"))
        return {Replaced(Word, 0, "ES")};
    if (IsVowel(Word.back()) || EndsWith(Word, "N"))
        return {Replaced(Word, 0, "S")};
    return {};
}

} // namespace buscacid
