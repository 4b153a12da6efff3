/*
 * Reads code ranges from typed text and from the chapter, group and category lines of an entry's
 * context, and tests whether a code lies in a range. Typed text is trimmed and split at its first
 * hyphen, and each side must pass CodeOf. An entry line is recognised by its head word, and the
 * text between head and colon, or inside the last parentheses, goes to RangeAt. RangeAt accepts
 * only a lone category or the exact "First-Last" text.
 */
#include "search/CodeRange.h"

#include "search/CodeSyntax.h"

namespace buscacid {

namespace {
// The cast keeps Windows-1252 bytes above 0x7F, such as accented letters, out of this test.
bool IsBlankOrControl(char Byte) {
    return static_cast<unsigned char>(Byte) <= 0x20;
}

std::string_view Trimmed(std::string_view Text) {
    while (!Text.empty() && IsBlankOrControl(Text.front()))
        Text.remove_prefix(1);
    while (!Text.empty() && IsBlankOrControl(Text.back()))
        Text.remove_suffix(1);
    return Text;
}

// Text as a code, its small letter put in capitals; nothing when it is not one.
std::optional<std::string> CodeOf(std::string_view Text) {
    // Only the first byte is raised, since a printed code has no other letter: "j06.0" becomes
    // "J06.0".
    std::string Code(Text);
    if (!Code.empty() && Code[0] >= 'a' && Code[0] <= 'z')
        Code[0] = static_cast<char>(Code[0] - 0x20);
    if (!IsPrintedCode(Code))
        return std::nullopt;
    return Code;
}

bool StartsWith(std::string_view Text, std::string_view Prefix) {
    return Text.substr(0, Prefix.size()) == Prefix;
}

// The range whose text lies at Begin and runs for Length bytes of Line: two codes as the entries
// write them joined by "-", nothing else, or a lone category, which names its own range.
std::optional<TLineRange> RangeAt(std::string_view Line, size_t Begin, size_t Length) {
    const std::string_view Text = Line.substr(Begin, Length);
    // A lone category names its own range, "J06" giving J06-J06; a lone "J06.9" falls to
    // ParseCodeRange, which finds no hyphen.
    if (IsPrintedCode(Text) && Text.size() == 3)
        return TLineRange{{std::string(Text), std::string(Text)}, Begin, Length};
    const std::optional<TCodeRange> Range = ParseCodeRange(Text);
    // "J00 - J06" parses but is refused here, so that Begin and Length cover the range's text and
    // nothing else.
    if (!Range || Text != Range->First + "-" + Range->Last)
        return std::nullopt;
    return TLineRange{*Range, Begin, Length};
}
} // namespace

std::optional<TCodeRange> ParseCodeRange(std::string_view Typed) {
    const std::string_view Text = Trimmed(Typed);
    const size_t Hyphen = Text.find('-');
    if (Hyphen == std::string_view::npos)
        return std::nullopt;
    std::optional<std::string> First = CodeOf(Trimmed(Text.substr(0, Hyphen)));
    std::optional<std::string> Last = CodeOf(Trimmed(Text.substr(Hyphen + 1)));
    // Plain string order is code order here, a category before its subcategories ("J06" <
    // "J06.0"); First equal to Last is allowed.
    if (!First || !Last || *First > *Last)
        return std::nullopt;
    return TCodeRange{std::move(*First), std::move(*Last)};
}

bool InCodeRange(std::string_view Code, const TCodeRange& Range) {
    // Only Last is cut: with J00-J06, "J06.9" cut to "J06" lies in it, while with J00-J06.2,
    // "J06.9" does not.
    return IsPrintedCode(Code) && Code >= Range.First &&
           Code.substr(0, Range.Last.size()) <= Range.Last;
}

std::optional<TLineRange> RangeOfEntryLine(std::string_view Line) {
    size_t Begin = 0;
    while (Begin < Line.size() && IsBlankOrControl(Line[Begin]))
        ++Begin;
    const std::string_view Text = Line.substr(Begin);
    for (const std::string_view Head : {std::string_view("Grupo "), std::string_view("Categoria ")})
        if (StartsWith(Text, Head)) {
            const size_t Colon = Text.find(':');
            if (Colon == std::string_view::npos)
                return std::nullopt;
            // Colon is counted from Text, so "Grupo J00-J06: ..." gives Begin + 6 and a length of
            // 13 - 6 = 7.
            return RangeAt(Line, Begin + Head.size(), Colon - Head.size());
        }
    if (!StartsWith(Text, "Cap\xEDtulo "))
        return std::nullopt;
    const std::string_view Tail = Trimmed(Text);
    const size_t Open = Tail.rfind('(');
    if (Tail.empty() || Tail.back() != ')' || Open == std::string_view::npos)
        return std::nullopt;
    // Tail starts where Text does, so Begin + Open points into Line; the length leaves out both
    // parentheses, and rfind skips any parenthesis in the chapter's title.
    return RangeAt(Line, Begin + Open + 1, Tail.size() - Open - 2);
}

} // namespace buscacid
