/*
 * Works out, from one record of the data set, how each of its words reaches the entry and what
 * else the relevance order weighs about it. NoteRecordWords splits the record and feeds its code,
 * category, title words and inclusion words through NoteMatch. NoteMatch keeps only the best
 * source seen for each word, so calls may come in any order. RecordTraits reads only the head
 * (code, a blank, the title). BuiltInFrequentCodes parses the built-in list once and serves the
 * same set on every later call.
 */
#include "indexer/EntryRanking.h"

#include "dataset/RecordLayout.h"
#include "indexer/BuiltInLists.h"
#include "indexer/ListFile.h"
#include "indexer/WordExtraction.h"
#include "search/WordRoles.h"

#include <algorithm>
#include <vector>

namespace buscacid {

namespace {
// A longer code is a subcategory whose first three characters are its category: "A00.0" belongs to
// "A00".
constexpr size_t kCategoryLength = 3;

// A word of a title as the index holds it, whole and by its parts, and whether it says what the
// entry is.
struct TTitleWord {
    std::vector<std::string> Forms;
    bool Names = true;
};

// The words of a title, each hyphenated run once. A word inside brackets or parentheses adds to
// what the title names without naming it (the classification's supplementary words), and so do
// connecting words and residual ones.
std::vector<TTitleWord> TitleWords(std::string_view Title) {
    std::vector<TTitleWord> Words;
    // Depth of open brackets or parentheses; a closing one with nothing open is ignored, so the
    // depth never goes below zero.
    int Aside = 0;
    size_t Pos = 0;
    while (Pos < Title.size()) {
        const char Byte = Title[Pos];
        if (Byte == '(' || Byte == '[')
            ++Aside;
        else if ((Byte == ')' || Byte == ']') && Aside > 0)
            --Aside;
        // The brackets are delimiters too, so a bracket at Pos is a stop of its own: Stop equals
        // Pos, the depth has already changed above, and the byte is skipped.
        const size_t End = Title.find_first_of(" ()[],;:/", Pos);
        const size_t Stop = End == std::string_view::npos ? Title.size() : End;
        if (Stop == Pos) {
            ++Pos;
            continue;
        }
        TTitleWord Word;
        AppendTextWords(Title.substr(Pos, Stop - Pos), Word.Forms);
        Pos = Stop;
        if (Word.Forms.empty())
            continue;
        // The last form is taken as the whole word, and its parts are not tested.
        const std::string& Whole = Word.Forms.back();
        Word.Names = Aside == 0 && !IsConnector(Whole) && !IsResidualMarker(Whole);
        Words.push_back(std::move(Word));
    }
    return Words;
}

std::string_view TitleOf(std::string_view Head) {
    const size_t Blank = Head.find(' ');
    // A head without a blank has an empty title.
    return Blank == std::string_view::npos ? std::string_view() : Head.substr(Blank + 1);
}

std::string_view CodeOf(std::string_view Head) {
    return Head.substr(0, std::min(Head.find(' '), Head.size()));
}

std::string WithoutDots(std::string_view Code) {
    std::string Dotless;
    std::copy_if(Code.begin(), Code.end(), std::back_inserter(Dotless),
                 [](char Byte) { return Byte != '.'; });
    return Dotless;
}

bool StartsWithWord(std::string_view Title, std::string_view Word) {
    std::vector<std::string> First;
    AppendTextWords(Title.substr(0, Title.find(' ')), First);
    return !First.empty() && First.back() == Word;
}
} // namespace

void NoteMatch(TWordMatches& Matches, const std::string& Word, const TWordMatch& Match) {
    // The first match noted for a word is kept as given; later ones only replace it when better.
    const auto [Held, Added] = Matches.try_emplace(Word, Match);
    if (Added)
        return;
    TWordMatch& Old = Held->second;
    // A lower TWordSource wins. Between two term matches, the one from the term of fewer words
    // wins.
    if (Match.Source < Old.Source ||
        (Match.Source == Old.Source && Match.Source == TWordSource::Term &&
         Match.TermWords < Old.TermWords))
        Old = Match;
}

void NoteRecordWords(std::string_view Record, TWordMatches& Matches) {
    const TRecordParts Parts = SplitRecord(Record);
    const std::string_view Code = CodeOf(Parts.Head);
    // "A00.0" is noted both as written and as "A000", both with the Code source.
    NoteMatch(Matches, IndexForm(Code), {TWordSource::Code});
    NoteMatch(Matches, IndexForm(WithoutDots(Code)), {TWordSource::Code});
    // Only a subcategory has a category to note; a three-character code is its own category.
    if (Code.size() > kCategoryLength)
        NoteMatch(Matches, IndexForm(Code.substr(0, kCategoryLength)), {TWordSource::Category});
    for (const TTitleWord& Word : TitleWords(TitleOf(Parts.Head)))
        for (const std::string& Form : Word.Forms)
            NoteMatch(Matches, Form, {Word.Names ? TWordSource::Title : TWordSource::TitleAside});
    for (const TRecordSegment& Segment : Parts.Segments) {
        // An exclusion segment names other codes, so its words must not reach this entry.
        if (Segment.Exclusion)
            continue;
        std::vector<std::string> Words;
        AppendSegmentWords(Segment.Text, Words);
        for (const std::string& Word : Words)
            NoteMatch(Matches, Word, {TWordSource::Inclusion});
    }
}

TEntryTraits RecordTraits(std::string_view Record, const std::set<std::string>& FrequentCodes) {
    const std::string_view Head = SplitRecord(Record).Head;
    const std::string_view Code = CodeOf(Head);
    const std::string_view Title = TitleOf(Head);
    const std::vector<TTitleWord> Words = TitleWords(Title);
    TEntryTraits Traits;
    std::set<std::string> Naming;
    // The set counts a repeated naming word once.
    for (const TTitleWord& Word : Words)
        if (Word.Names)
            Naming.insert(Word.Forms.back());
    // Clamped to fit uint8_t. A title with no naming word still counts as one word.
    Traits.TitleWords = static_cast<uint8_t>(std::clamp<size_t>(Naming.size(), 1, 255));
    Traits.Category = Code.size() == kCategoryLength;
    const std::string TitleIndexForm = IndexForm(Title);
    // Unspecified when the code ends in ".9", when the title's index form holds "NAO ESPECIFICAD"
    // (any ending), or when a title word is "NE" or "SOE".
    Traits.Unspecified = Code.ends_with(".9") ||
                         TitleIndexForm.find("NAO ESPECIFICAD") != std::string::npos ||
                         std::any_of(Words.begin(), Words.end(), [](const TTitleWord& Word) {
                             return Word.Forms.back() == "NE" || Word.Forms.back() == "SOE";
                         });
    // Other when the code ends in ".8" or the title's first word is "OUTROS" or "OUTRAS".
    Traits.Other =
        Code.ends_with(".8") || StartsWithWord(Title, "OUTROS") || StartsWithWord(Title, "OUTRAS");
    Traits.Frequent = FrequentCodes.count(std::string(Code)) > 0;
    return Traits;
}

const std::set<std::string>& BuiltInFrequentCodes() {
    // A function-local static: the list is parsed on the first call only.
    static const std::set<std::string> Codes = [] {
        std::set<std::string> Read;
        for (const TListLine& Line : ListLines("frequentes.txt", BuiltInList("frequentes.txt"))) {
            const std::vector<std::string_view> Tokens = ListTokens(Line.Text);
            // Only the first token of a line is read as the code; anything after it is ignored.
            if (!Tokens.empty())
                Read.emplace(Tokens.front());
        }
        return Read;
    }();
    return Codes;
}

} // namespace buscacid
