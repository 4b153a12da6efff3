#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace buscacid {

// The bytes of an input file of the indexer; raises BuildError "Path: reason" when it cannot be
// read.
std::string ReadInputFile(const std::string& Path);

// The lines of an input file's text: split at LF, a CR before the LF belonging to the line end;
// the last line may lack its line end. Line k of the file is element k - 1. The lines are views
// into Text.
std::vector<std::string_view> InputLines(std::string_view Text);

// A line that the record source and the word lists skip: blank (blanks and tabs only) or a comment
// that begins with "#".
bool IsSkippedLine(std::string_view Line);

} // namespace buscacid
