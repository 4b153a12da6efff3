/*
 * Checks one Windows-1252 record byte by byte and then as a whole, and gives the first reason it
 * finds as text, or an empty string for a usable record.
 */
#include "indexer/RecordRules.h"

#include "dataset/RecordLayout.h"
#include "dataset/TextRecord.h"
#include "dataset/VisibleText.h"
#include "dataset/Windows1252.h"

#include <algorithm>
#include <iterator>

namespace buscacid {

namespace {
constexpr size_t kLongestRecord = kRecordReadSize - 1;

std::string CharacterName(char Byte) {
    return CodePointName(Cp1252ToUnicode(static_cast<unsigned char>(Byte)));
}
} // namespace

std::string RecordFault(std::string_view Record) {
    // The byte checks come before the length check, so an over-long record that also holds a
    // control character is reported for the character.
    for (const char Byte : Record) {
        if (Byte == '\0')
            return "NUL character";
        if (Byte == '\r')
            return "carriage return inside a record";
        if (std::find(std::begin(kBracePlaceholders), std::end(kBracePlaceholders), Byte) !=
            std::end(kBracePlaceholders))
            return "character " + CharacterName(Byte) +
                   " is kept for the brace pieces of the display";
        if (IsControlCharacter(Cp1252ToUnicode(static_cast<unsigned char>(Byte))))
            return "control character " + CharacterName(Byte) +
                   ": a record is text, and a terminal would act on it";
    }
    if (Record.size() > kLongestRecord)
        return "record of " + std::to_string(Record.size()) + " bytes, longer than " +
               std::to_string(kLongestRecord);
    // The code ends at the first blank, "|" or "\"; a record with none of them is all code. For
    // example, "A00.0 Cólera" gives CodeEnd 5.
    const size_t CodeEnd = std::min(Record.find_first_of(" |\\"), Record.size());
    if (CodeEnd == 0)
        return "empty code: a record begins with its code";
    for (const char Byte : Record.substr(0, CodeEnd))
        if (Byte == ',' || static_cast<unsigned char>(Byte) < 0x20)
            return "the code holds a comma or a control character";
    // A tab of a segment lays out brace rows; the head has no use for one.
    if (SplitRecord(Record).Head.find('\t') != std::string_view::npos)
        return "tab in the title: a title is one line of the result list and one column of the "
               "tab-separated batch output";
    // An empty reason means no fault, which is what ParseRecordSource tests for.
    return "";
}

} // namespace buscacid
