/*
 * Turns a UTF-8 word list into Windows-1252 lines, each tagged with the list's name and its line
 * number in the file. ListTokens then splits a line into its words. Refusals raised through
 * RefuseListLine name that place.
 */
#include "indexer/ListFile.h"

#include "dataset/Windows1252.h"
#include "indexer/BuildError.h"
#include "indexer/InputFile.h"

namespace buscacid {

std::vector<TListLine> ListLines(std::string_view Name, std::string_view Utf8) {
    std::vector<TListLine> Lines;
    const std::vector<std::string_view> Texts = InputLines(Utf8);
    for (size_t Index = 0; Index < Texts.size(); ++Index) {
        const std::string_view Text = Texts[Index];
        if (IsSkippedLine(Text))
            continue;
        // Numbered over all lines, skipped ones included, so a refusal points at the line in the
        // file.
        const TErrorPlace Where{std::string(Name), static_cast<int>(Index + 1)};
        std::string Fault;
        std::string Line = Utf8ToCp1252Strict(Text, Fault);
        if (!Fault.empty())
            RefuseListLine(Where, Fault);
        Lines.push_back({std::move(Line), Where});
    }
    return Lines;
}

void RefuseListLine(const TErrorPlace& Where, const std::string& Reason) {
    RaiseRefusedInput(Where, Reason);
}

std::vector<std::string_view> ListTokens(std::string_view Text) {
    std::vector<std::string_view> Tokens;
    size_t Start = 0;
    // Runs of blanks and tabs separate tokens; a line of blanks gives none.
    while ((Start = Text.find_first_not_of(" \t", Start)) != std::string_view::npos) {
        const size_t End = std::min(Text.find_first_of(" \t", Start), Text.size());
        Tokens.push_back(Text.substr(Start, End - Start));
        Start = End;
    }
    return Tokens;
}

} // namespace buscacid
