/*
 * Turns a UTF-8 record source into Windows-1252 records line by line, and stops the build at the
 * first line that cannot be converted or that RecordFault refuses.
 */
#include "indexer/RecordSource.h"

#include "dataset/Windows1252.h"
#include "indexer/BuildError.h"
#include "indexer/InputFile.h"
#include "indexer/RecordRules.h"

#include <algorithm>

namespace buscacid {

namespace {
// Editors on some systems begin UTF-8 files with a byte order mark; it is no character.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
} // namespace

std::vector<std::string> ParseRecordSource(std::string_view Name, std::string_view Utf8) {
    if (Utf8.starts_with(kByteOrderMark))
        Utf8.remove_prefix(kByteOrderMark.size());
    std::vector<std::string> Records;
    const std::vector<std::string_view> Lines = InputLines(Utf8);
    // Index counts every line that InputLines gives, skipped ones included, so Index + 1 is the
    // line number within the source.
    for (size_t Index = 0; Index < Lines.size(); ++Index) {
        if (IsSkippedLine(Lines[Index]))
            continue;
        std::string Fault;
        std::string Record = Utf8ToCp1252Strict(Lines[Index], Fault);
        // RecordFault runs only on a record that converted; a conversion fault is reported in its
        // place.
        if (Fault.empty())
            Fault = RecordFault(Record);
        if (!Fault.empty())
            RaiseRefusedInput({std::string(Name), static_cast<int>(Index + 1)}, Fault);
        Records.push_back(std::move(Record));
    }
    return Records;
}

std::vector<std::string> ReadRecordSource(const std::string& Path) {
    return ParseRecordSource(Path, ReadInputFile(Path));
}

} // namespace buscacid
