/*
 * Parses acronym lists into TAcronym values. Each line that is neither blank nor a comment is
 * converted from UTF-8 to Windows-1252 and split on blanks and tabs. Each token is broken into
 * index words, and tokens that start with "-" feed the exclusions instead. ReadAcronyms passes it
 * a file's bytes, and BuiltInAcronyms passes it the text compiled into the program.
 */
#include "indexer/Acronyms.h"

#include "dataset/Windows1252.h"
#include "indexer/BuildError.h"
#include "indexer/InputFile.h"
#include "indexer/WordExtraction.h"

#include <algorithm>

extern const char* const kBuiltInAcronyms;

std::vector<TAcronym> ParseAcronyms(std::string_view Name, std::string_view Utf8) {
    std::vector<TAcronym> Acronyms;
    const std::vector<std::string_view> Lines = InputLines(Utf8);
    for (size_t Index = 0; Index < Lines.size(); ++Index) {
        const std::string_view Line = Lines[Index];
        const size_t LineNumber = Index + 1;
        // The blank test runs first, so front() never sees an empty line. A "#" marks a comment
        // only in the very first column; an indented "#" line is parsed.
        if (Line.find_first_not_of(" \t") == std::string_view::npos || Line.front() == '#')
            continue;
        std::string Fault;
        const std::string Text = Utf8ToCp1252Strict(Line, Fault);
        if (!Fault.empty())
            throw BuildError(std::string(Name) + ":" + std::to_string(LineNumber) + ": " + Fault);
        std::vector<std::string> Words;
        std::vector<std::string> Excluded;
        for (size_t Start = 0; Start < Text.size();) {
            // A token ends at each blank or tab, and min turns npos at the last token into the
            // text's size. Two separators in a row give an empty token, which goes to
            // AppendTextWords as it is.
            const size_t TokenEnd = std::min(Text.find_first_of(" \t", Start), Text.size());
            const std::string_view Token = std::string_view(Text).substr(Start, TokenEnd - Start);
            if (!Token.empty() && Token.front() == '-')
                AppendTextWords(Token.substr(1), Excluded);
            else
                AppendTextWords(Token, Words);
            Start = TokenEnd + 1;
        }
        // The count is of words, not tokens. A line holding only the acronym, or whose other
        // tokens give no words, has fewer than two and is refused.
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
    // A function-local static, parsed on the first call only. If that parse throws, the error
    // leaves that call and the next call parses again.
    static const std::vector<TAcronym> Acronyms = ParseAcronyms("siglas.txt", kBuiltInAcronyms);
    return Acronyms;
}
