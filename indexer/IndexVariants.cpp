#include "indexer/IndexVariants.h"

#include "indexer/ListFile.h"
#include "search/PluralRule.h"

#include <algorithm>
#include <unordered_set>

namespace buscacid {

namespace {
const TWordPartners NoPartners;

// The words of an entry that stand in it only as parts of hyphenated words: a part does not name
// what the word alone names ("renal" in "supra-renal", "infecciosas" in "não-infecciosas"), so it
// takes no partners from the word forms list.
std::unordered_set<std::string> OnlyParts(const std::vector<std::string>& Words) {
    std::map<std::string, int> Standing;
    for (const std::string& Word : Words) {
        ++Standing[Word];
        if (Word.find('-') == std::string::npos)
            continue;
        for (size_t Start = 0; Start <= Word.size();) {
            const size_t End = std::min(Word.find('-', Start), Word.size());
            --Standing[Word.substr(Start, End - Start)];
            Start = End + 1;
        }
    }
    std::unordered_set<std::string> Parts;
    for (const auto& [Word, Count] : Standing)
        if (Count <= 0)
            Parts.insert(Word);
    return Parts;
}

// Whether Word is a piece of another of Words joined by a hyphen or an apostrophe.
bool IsPartOfAnother(const std::string& Word, const std::vector<std::string>& Words) {
    return std::any_of(Words.begin(), Words.end(), [&](const std::string& Other) {
        if (Other.size() <= Word.size() || Other.find_first_of("-'\x92") == std::string::npos)
            return false;
        for (size_t Start = 0; Start <= Other.size();) {
            const size_t End = std::min(Other.find_first_of("-'\x92", Start), Other.size());
            if (Other.compare(Start, End - Start, Word) == 0)
                return true;
            Start = End + 1;
        }
        return false;
    });
}

} // namespace

TIndexVariants StandardVariants() {
    TIndexVariants Variants{true, BuiltInAcronyms(), BuiltInWordForms(), BuiltInFrequentCodes()};
    const std::vector<TTerm>& Terms = BuiltInTerms();
    Variants.Terms.insert(Variants.Terms.end(), Terms.begin(), Terms.end());
    return Variants;
}

TIndexVariants LiteralVariants() {
    return {false, {}, {}, {}};
}

TVariantIndexer::TVariantIndexer(const TIndexVariants& Variants)
    : Variants_(Variants), Partners_(PartnersOfWords(Variants.WordForms)),
      AllTargets_(Variants.Terms.size()), Excluded_(Variants.Terms.size()),
      Marked_(Variants.Terms.size()) {
    for (size_t Term = 0; Term < Variants.Terms.size(); ++Term) {
        const TTerm& Definition = Variants.Terms[Term];
        for (size_t Target = 0; Target < Definition.Targets.size(); ++Target) {
            const uint64_t Bit = uint64_t{1} << Target;
            AllTargets_[Term] |= Bit;
            for (const std::string& Spelling : SpellingsOf(Definition.Targets[Target]))
                Targets_[Spelling].push_back({Term, Bit});
        }
        for (const std::string& Word : Definition.Excluded)
            for (const std::string& Spelling : SpellingsOf(Word))
                Excluded_[Term].push_back(Spelling);
    }
}

std::vector<size_t>
TVariantIndexer::MarkingTerms(const std::vector<std::string>& TitleWords) const {
    std::unordered_set<std::string> Title;
    for (const std::string& Word : TitleWords)
        for (std::string& Spelling : SpellingsOf(Word))
            Title.insert(std::move(Spelling));
    std::unordered_map<size_t, uint64_t> Held;
    for (const std::string& Spelling : Title)
        if (const auto Found = Targets_.find(Spelling); Found != Targets_.end())
            for (const TTargetBit& Target : Found->second)
                Held[Target.Term] |= Target.Bit;
    std::vector<size_t> Marking;
    for (const auto& [Term, Bits] : Held)
        if (Bits == AllTargets_[Term] &&
            std::none_of(Excluded_[Term].begin(), Excluded_[Term].end(),
                         [&](const std::string& Word) { return Title.count(Word) > 0; }))
            Marking.push_back(Term);
    std::sort(Marking.begin(), Marking.end());
    return Marking;
}

void TVariantIndexer::AppendVariants(const std::vector<std::string>& TitleWords,
                                     std::vector<std::string>& Words, TWordMatches& Matches) {
    if (!Variants_.Forms)
        return;
    std::unordered_set<std::string> Known(Words.begin(), Words.end());
    const auto Append = [&](const std::string& Word) {
        if (Known.insert(Word).second)
            Words.push_back(Word);
    };
    const size_t Own = Words.size();
    const std::unordered_set<std::string> Parts = OnlyParts(Words);
    for (size_t i = 0; i < Own; ++i) {
        // A form of a title word reaches the entry as a form; one of an inclusion word, of a word
        // aside in the title or of the code, as the word it comes from.
        const auto Word = Matches.find(Words[i]);
        const TWordSource From = Word == Matches.end() ? TWordSource::Title : Word->second.Source;
        const TWordMatch FormMatch{From == TWordSource::Title ? TWordSource::Form : From};
        for (const std::string& Form :
             IndexedForms(Words[i], Parts.count(Words[i]) > 0 ? NoPartners : Partners_)) {
            Append(Form);
            if (Form != Words[i])
                NoteMatch(Matches, Form, FormMatch);
        }
    }
    // A term's words are what people write already: they take their own forms and plurals, but
    // not the word forms list's partners, which would carry a word of a compound term to entries
    // it does not name ("maníaco-depressiva" is no "depressão").
    for (const size_t Term : MarkingTerms(TitleWords)) {
        CountMark(Term);
        const TTerm& Definition = Variants_.Terms[Term];
        const auto Targets = static_cast<uint8_t>(std::min<size_t>(Definition.Targets.size(), 255));
        for (const std::string& Word : Definition.Words) {
            // A part of a hyphenated word of the term ("diabetes" of "pré-diabetes") is not the
            // whole term even in a query of one word.
            const size_t Needed =
                Definition.WordCount + (IsPartOfAnother(Word, Definition.Words) ? 1 : 0);
            const TWordMatch Match{TWordSource::Term,
                                   static_cast<uint8_t>(std::min<size_t>(Needed, 255)), Targets};
            const auto AppendTermWord = [&](const std::string& Form) {
                Append(Form);
                NoteMatch(Matches, Form, Match);
            };
            for (const std::string& Form : IndexedForms(Word, {}))
                AppendTermWord(Form);
            for (const std::string& Plural : PluralsOf(Word))
                AppendTermWord(Plural);
        }
    }
}

void TVariantIndexer::CountMark(size_t Term) {
    const TTerm& Definition = Variants_.Terms[Term];
    // Refused at the mark past the most, not at the end of the build: the words of a flooding term
    // would otherwise be appended to every entry it marks, which costs the lines of the list times
    // the entries of the data set. How many it would mark in all is not known yet, and counting on
    // would cost as much.
    if (++Marked_[Term] > kMostEntriesOfATerm && Definition.Checked && !Definition.Broad)
        RefuseListLine(Definition.Where, "it marks more than " +
                                             std::to_string(kMostEntriesOfATerm) +
                                             " entries; write +amplo on its line if it should");
}

void TVariantIndexer::CheckTermUse() const {
    for (size_t Term = 0; Term < Variants_.Terms.size(); ++Term)
        if (Variants_.Terms[Term].Checked && Variants_.Forms && Marked_[Term] == 0)
            RefuseListLine(Variants_.Terms[Term].Where, "its title words mark no entry");
}

} // namespace buscacid
