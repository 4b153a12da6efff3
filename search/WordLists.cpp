/*
 * Caches each word's posting list in a std::map, evaluated only on first request; map references
 * stay valid across later insertions.
 */
#include "search/WordLists.h"

#include "search/Search.h"

namespace buscacid {

const TPostingList& TWordLists::Of(const std::string& Word) {
    if (const auto Held = Lists_.find(Word); Held != Lists_.end())
        return Held->second;
    TPostingList List;
    EvaluateWord(DataSet_, Word, List);
    return Lists_.emplace(Word, std::move(List)).first->second;
}

} // namespace buscacid
