#include "indexer/Acronyms.h"

#include "dataset/Windows1252.h"
#include "indexer/BuildError.h"
#include "indexer/InputFile.h"
#include "indexer/WordExtraction.h"

#include <algorithm>

extern const char* const kBuiltInAcronyms;

std::vector<TAcronym> ParseAcronyms(std::string_view Name, std::string_view Utf8) {
    std::vector<TAcronym> Acronyms;
    size_t LineNumber = 0;
    while (!Utf8.empty()) {
        ++LineNumber;
        const size_t End = std::min(Utf8.find('\n'), Utf8.size());
        const std::string_view Line = Utf8.substr(0, End);
        Utf8.remove_prefix(std::min(End + 1, Utf8.size()));
        if (Line.find_first_not_of(" \t\r") == std::string_view::npos || Line.front() == '#')
            continue;
        const std::string Text = Utf8ToCp1252Lossy(Line);
        if (Text.find('?') != std::string::npos && Line.find('?') == std::string_view::npos)
            throw BuildError(std::string(Name) + ":" + std::to_string(LineNumber) +
                             ": not UTF-8 text in Windows-1252");
        std::vector<std::string> Words;
        std::vector<std::string> Excluded;
        for (size_t Start = 0; Start < Text.size();) {
            const size_t TokenEnd = std::min(Text.find_first_of(" \t\r", Start), Text.size());
            const std::string_view Token = std::string_view(Text).substr(Start, TokenEnd - Start);
            if (!Token.empty() && Token.front() == '-')
                AppendTextWords(Token.substr(1), Excluded);
            else
                AppendTextWords(Token, Words);
            Start = TokenEnd + 1;
        }
        if (Words.size() < 2)
            throw BuildError(std::string(Name) + ":" + std::to_string(LineNumber) +
                             ": an acronym needs the words it stands for");
        TAcronym Acronym{Words.front(), {Words.begin() + 1, Words.end()}, std::move(Excluded)};
        Acronyms.push_back(std::move(Acronym));
    }
    return Acronyms;
}

std::vector<TAcronym> ReadAcronyms(const std::string& Path) {
    return ParseAcronyms(Path, ReadInputFile(Path));
}

const std::vector<TAcronym>& BuiltInAcronyms() {
    static const std::vector<TAcronym> Acronyms = ParseAcronyms("siglas.txt", kBuiltInAcronyms);
    return Acronyms;
}
