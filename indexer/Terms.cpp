/*
 * Parses the acronym and term lists into TTerm values. For each line from ListLines, the part that
 * names the term fills Words (and, for terms, WordCount), and ParseTargets fills Targets, Excluded
 * and Broad from the rest. Lists read from a path are marked Checked. The built-in lists are
 * parsed once into function-local statics, so a malformed built-in list raises at the first call.
 */
#include "indexer/Terms.h"

#include "indexer/BuildError.h"
#include "indexer/BuiltInLists.h"
#include "indexer/InputFile.h"
#include "indexer/ListFile.h"
#include "indexer/WordExtraction.h"
#include "search/WordRoles.h"

#include <algorithm>

namespace buscacid {

namespace {
constexpr std::string_view kBroadMark = "+amplo";
// A term's targets are tracked as the bits of one 64-bit word while entries are marked.
constexpr size_t kMostTargets = 64;

// The part of a line after the term: the title words, "-" before each excluded word, the mark.
void ParseTargets(const TErrorPlace& Where, std::string_view Text, TTerm& Term) {
    // A token can add more than one word, since AppendTextWords also gives a hyphenated run by its
    // parts, so the limit is checked on words after the loop.
    for (const std::string_view Token : ListTokens(Text)) {
        if (Token.front() == '-')
            AppendTextWords(Token.substr(1), Term.Excluded);
        else if (Token == kBroadMark)
            Term.Broad = true;
        else if (Token.front() == '+')
            RefuseListLine(Where, "unknown mark " + QuotedInput(Token) + " (the one mark is " +
                                      std::string(kBroadMark) + ")");
        else
            AppendTextWords(Token, Term.Targets);
    }
    if (Term.Targets.size() > kMostTargets)
        RefuseListLine(Where, "more than " + std::to_string(kMostTargets) + " title words");
}

// The words of a term as people write it: AppendTextWords's, and each word joined by an apostrophe
// ("d'água") whole too, since the search takes it as one word.
std::vector<std::string> TermWords(std::string_view Text) {
    std::vector<std::string> Words;
    AppendTextWords(Text, Words);
    // A token that holds an apostrophe is added whole as well as by its parts, so "d'água" is
    // indexed both ways.
    for (const std::string_view Token : ListTokens(Text))
        if (Token.find_first_of("'\x92") != std::string_view::npos)
            Words.push_back(IndexForm(Token));
    return Words;
}

// How many of the blank-separated words of a term are not connecting words; at least 1.
size_t TermWordCount(std::string_view Text) {
    const std::vector<std::string_view> Tokens = ListTokens(Text);
    // For example, "pedra na vesícula" has three tokens; if "na" is a connector, WordCount is 2.
    const auto Naming = std::count_if(Tokens.begin(), Tokens.end(), [](std::string_view Token) {
        return !IsConnector(IndexForm(Token));
    });
    // max keeps the count at 1 when every token is a connector.
    return std::max<size_t>(1, static_cast<size_t>(Naming));
}

std::vector<TTerm> Checked(std::vector<TTerm> Terms) {
    for (TTerm& Term : Terms)
        Term.Checked = true;
    return Terms;
}
} // namespace

std::vector<TTerm> ParseAcronyms(std::string_view Name, std::string_view Utf8) {
    std::vector<TTerm> Terms;
    for (const TListLine& Line : ListLines(Name, Utf8)) {
        // The fields in order are place, Words, WordCount 1, Targets, Excluded, Broad and Checked.
        TTerm Term{Line.Where, {}, 1, {}, {}, false, false};
        const std::string_view Text = Line.Text;
        // The acronym is the first token and everything after it goes to ParseTargets, as in "DPOC
        // doença pulmonar obstrutiva crônica".
        const size_t Start = Text.find_first_not_of(" \t");
        const size_t End = std::min(Text.find_first_of(" \t", Start), Text.size());
        AppendTextWords(Text.substr(Start, End - Start), Term.Words);
        ParseTargets(Line.Where, Text.substr(End), Term);
        // Words is empty when the first token holds no letters or digits.
        if (Term.Words.empty() || Term.Targets.empty())
            RefuseListLine(Line.Where, "an acronym needs the words it stands for");
        Terms.push_back(std::move(Term));
    }
    return Terms;
}

std::vector<TTerm> ParseTerms(std::string_view Name, std::string_view Utf8) {
    std::vector<TTerm> Terms;
    for (const TListLine& Line : ListLines(Name, Utf8)) {
        TTerm Term{Line.Where, {}, 1, {}, {}, false, false};
        // The first "=" splits the line, so any further "=" falls in the part given to
        // ParseTargets.
        const size_t Equals = Line.Text.find('=');
        if (Equals == std::string::npos)
            RefuseListLine(Line.Where, "a term line is TERM = TITLE WORDS");
        Term.Words = TermWords(std::string_view(Line.Text).substr(0, Equals));
        Term.WordCount = TermWordCount(std::string_view(Line.Text).substr(0, Equals));
        if (Term.Words.empty())
            RefuseListLine(Line.Where, "a term needs its words before \"=\"");
        ParseTargets(Line.Where, std::string_view(Line.Text).substr(Equals + 1), Term);
        if (Term.Targets.empty())
            RefuseListLine(Line.Where,
                           "a term needs the title words that mark its entries after \"=\"");
        Terms.push_back(std::move(Term));
    }
    return Terms;
}

std::vector<TTerm> ReadAcronyms(const std::string& Path) {
    // Only lists read from a path are Checked, so the built-in lists are not refused for terms
    // that mark nothing in a small source.
    return Checked(ParseAcronyms(Path, ReadInputFile(Path)));
}

std::vector<TTerm> ReadTerms(const std::string& Path) {
    return Checked(ParseTerms(Path, ReadInputFile(Path)));
}

const std::vector<TTerm>& BuiltInAcronyms() {
    // Parsed at the first call only; a fault in the built-in list raises from that call.
    static const std::vector<TTerm> Terms = ParseAcronyms("siglas.txt", BuiltInList("siglas.txt"));
    return Terms;
}

const std::vector<TTerm>& BuiltInTerms() {
    static const std::vector<TTerm> Terms = ParseTerms("termos.txt", BuiltInList("termos.txt"));
    return Terms;
}

} // namespace buscacid
