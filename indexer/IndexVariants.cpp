#include "indexer/IndexVariants.h"

#include "indexer/PluralRule.h"
#include "indexer/ReformRule.h"

#include <algorithm>
#include <set>

namespace {
// The word, its 2009 spelling, and the singulars of both.
std::vector<std::string> FormsOf(const std::string& Word) {
    std::vector<std::string> Forms = {Word};
    if (std::string Reformed = ReformedSpelling(Word); !Reformed.empty())
        Forms.push_back(std::move(Reformed));
    const size_t Spellings = Forms.size();
    for (size_t i = 0; i < Spellings; ++i)
        for (std::string& Singular : SingularsOf(Forms[i]))
            Forms.push_back(std::move(Singular));
    return Forms;
}
} // namespace

TIndexVariants StandardVariants() {
    return {true, BuiltInAcronyms()};
}

void AppendVariants(const TIndexVariants& Variants, const std::vector<std::string>& TitleWords,
                    std::vector<std::string>& Words) {
    if (!Variants.Forms)
        return;
    const size_t Written = Words.size();
    for (size_t i = 0; i < Written; ++i) {
        const std::vector<std::string> Forms = FormsOf(Words[i]);
        Words.insert(Words.end(), Forms.begin() + 1, Forms.end());
    }
    std::set<std::string> Title;
    for (const std::string& Word : TitleWords)
        for (const std::string& Form : FormsOf(Word))
            Title.insert(Form);
    const auto InTitle = [&Title](const std::string& Word) {
        const std::vector<std::string> Forms = FormsOf(Word);
        return std::any_of(Forms.begin(), Forms.end(),
                           [&](const std::string& Form) { return Title.count(Form) > 0; });
    };
    for (const TAcronym& Acronym : Variants.Acronyms)
        if (std::all_of(Acronym.Words.begin(), Acronym.Words.end(), InTitle) &&
            std::none_of(Acronym.Excluded.begin(), Acronym.Excluded.end(), InTitle))
            Words.push_back(Acronym.Acronym);
}
