/*
 * Builds the forms by which a word is indexed and matched, in layers. SpellingsOf gives the word,
 * its reformed spelling and the singulars of both. IndexedForms adds the other gender of each, the
 * dotless code and the partners of its own forms with their gender. Each layer reads only the
 * forms present when it began, so forms added within it are not expanded again.
 */
#include "search/IndexedForms.h"

#include "search/GenderRule.h"
#include "search/PluralRule.h"
#include "search/ReformRule.h"

#include <algorithm>
#include <iterator>

namespace buscacid {

namespace {
// Rules give an empty string when they have nothing, and those are dropped; the list keeps
// first-come order.
void AddOnce(std::vector<std::string>& Forms, std::string Form) {
    if (!Form.empty() && std::find(Forms.begin(), Forms.end(), Form) == Forms.end())
        Forms.push_back(std::move(Form));
}

std::string WithoutDots(const std::string& Word) {
    std::string Dotless;
    std::copy_if(Word.begin(), Word.end(), std::back_inserter(Dotless),
                 [](char Byte) { return Byte != '.'; });
    return Dotless;
}
} // namespace

std::vector<std::string> SpellingsOf(const std::string& Word) {
    std::vector<std::string> Spellings = {Word};
    AddOnce(Spellings, ReformedSpelling(Word));
    // Singulars are taken of the word and its spelling only, not of a singular again.
    const size_t Written = Spellings.size();
    for (size_t i = 0; i < Written; ++i)
        for (std::string& Singular : SingularsOf(Spellings[i]))
            AddOnce(Spellings, std::move(Singular));
    return Spellings;
}

std::vector<std::string> IndexedForms(const std::string& Word, const TWordPartners& Partners) {
    std::vector<std::string> Forms = SpellingsOf(Word);
    const size_t Spellings = Forms.size();
    for (size_t i = 0; i < Spellings; ++i)
        AddOnce(Forms, OtherGender(Forms[i]));
    if (Word.find('.') != std::string::npos)
        AddOnce(Forms, WithoutDots(Word));
    // Partners are looked up for the word's own forms only, so a partner's partner is never added.
    const size_t Own = Forms.size();
    for (size_t i = 0; i < Own; ++i)
        if (const auto Found = Partners.find(Forms[i]); Found != Partners.end())
            for (const std::string& Partner : Found->second) {
                AddOnce(Forms, Partner);
                AddOnce(Forms, OtherGender(Partner));
            }
    return Forms;
}

} // namespace buscacid
