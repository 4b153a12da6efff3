#pragma once

#include "indexer/EntryRanking.h"
#include "indexer/Terms.h"
#include "indexer/WordForms.h"
#include "search/IndexedForms.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace buscacid {

// What an entry is found by beyond its words as written: the forms people type for them.
struct TIndexVariants {
    // The forms of every word (IndexedForms); off for the literal index.
    bool Forms = true;
    // Acronyms and terms, each posted to the entries it marks.
    std::vector<TTerm> Terms;
    // The word forms list.
    std::vector<TWordGroup> WordForms;
    // The codes most used in practice (printed codes), which the relevance order puts first among
    // entries that answer a query equally well.
    std::set<std::string> FrequentCodes;
};

// Forms on, with the project's acronyms, terms, word forms and frequent codes.
TIndexVariants StandardVariants();

// No variants: an entry is found by its words and code as written, and no code is frequent.
TIndexVariants LiteralVariants();

// Applies the variants to the entries of one data set, one after another, and counts the entries
// each term marks. It keeps a reference to the Variants it was made with, which must outlive it.
class TVariantIndexer {
  public:
    explicit TVariantIndexer(const TIndexVariants& Variants);

    // Appends to Words (an entry's words in index form, as AppendTextWords gives them) their
    // forms, a word that stands only as a part of hyphenated ones without the word forms list's
    // partners; then the words of every term that marks the entry by its TitleWords (the words of
    // its title in index form), with their forms but the partners, and their plurals. Each word
    // that Words does not hold yet, once. Notes in Matches how each of them reaches the entry: a
    // form as TWordSource::Form, a term's word as TWordSource::Term with the term's size. Raises
    // BuildError "list:line: reason" when a checked term without "+amplo" marks this entry beyond
    // kMostEntriesOfATerm; Words and Matches may then hold part of the entry's variants.
    void AppendVariants(const std::vector<std::string>& TitleWords, std::vector<std::string>& Words,
                        TWordMatches& Matches);

    // Raises BuildError "list:line: reason" for a checked term that marked no entry. Called once
    // every entry has been through AppendVariants.
    void CheckTermUse() const;

  private:
    struct TTargetBit {
        size_t Term;
        uint64_t Bit;
    };

    // The terms whose targets the title holds, and none of their excluded words, in list order.
    std::vector<size_t> MarkingTerms(const std::vector<std::string>& TitleWords) const;

    // Counts one more entry marked by Term; raises BuildError when that is one too many for it.
    void CountMark(size_t Term);

    const TIndexVariants& Variants_;
    TWordPartners Partners_;
    // Every spelling of every target, with the term and the bit of that target.
    std::unordered_map<std::string, std::vector<TTargetBit>> Targets_;
    // Per term: the bits of all its targets, and the spellings of its excluded words.
    std::vector<uint64_t> AllTargets_;
    std::vector<std::vector<std::string>> Excluded_;
    std::vector<size_t> Marked_;
};

} // namespace buscacid
