/*
 * Parses the word forms list into groups of single words, then maps each word to the other words
 * of every group it is in. A word found in several groups gets the partners of all of them, each
 * once.
 */
#include "indexer/WordForms.h"

#include "indexer/BuildError.h"
#include "indexer/BuiltInLists.h"
#include "indexer/ListFile.h"
#include "indexer/WordExtraction.h"

#include <algorithm>

namespace buscacid {

std::vector<TWordGroup> ParseWordForms(std::string_view Name, std::string_view Utf8) {
    std::vector<TWordGroup> Groups;
    for (const TListLine& Line : ListLines(Name, Utf8)) {
        TWordGroup Group{Line.Where, {}};
        for (const std::string_view Token : ListTokens(Line.Text)) {
            std::vector<std::string> Words;
            AppendTextWords(Token, Words);
            // A token counts as one word only when AppendTextWords gives exactly one word equal to
            // its index form; a hyphenated token gives the whole and its parts, so it is refused.
            if (Words.size() != 1 || Words.front() != IndexForm(Token))
                RefuseListLine(Line.Where, "\"" + QuotedInput(Token) + "\" is not one word");
            Group.Words.push_back(Words.front());
        }
        if (Group.Words.size() < 2)
            RefuseListLine(Line.Where, "a group needs two or more forms of one word");
        Groups.push_back(std::move(Group));
    }
    return Groups;
}

const std::vector<TWordGroup>& BuiltInWordForms() {
    static const std::vector<TWordGroup> Groups =
        ParseWordForms("formas.txt", BuiltInList("formas.txt"));
    return Groups;
}

TWordPartners PartnersOfWords(const std::vector<TWordGroup>& Groups) {
    TWordPartners Partners;
    for (const TWordGroup& Group : Groups)
        for (const std::string& Word : Group.Words)
            for (const std::string& Other : Group.Words) {
                // operator[] creates the entry even when nothing is added, so a word whose group
                // repeats only itself maps to an empty list.
                std::vector<std::string>& Known = Partners[Word];
                // The linear search keeps each partner once across groups: "rim renal" and "renal
                // nefro" give renal the partners rim and nefro, and rim only renal.
                if (Other != Word && std::find(Known.begin(), Known.end(), Other) == Known.end())
                    Known.push_back(Other);
            }
    return Partners;
}

} // namespace buscacid
