#pragma once

#include <string>
#include <string_view>
#include <vector>

// An acronym and one of its expansions, both in index form.
struct TAcronym {
    std::string Acronym;
    // The words of the expansion as AppendTextWords gives them.
    std::vector<std::string> Words;
    // Words that keep the acronym off a title that holds them ("AVC hemorragia subaracnoide
    // -traumatismo": a traumatic bleed is no stroke).
    std::vector<std::string> Excluded;
};

// Reads an acronym list: UTF-8, one line per expansion, the acronym then the words it stands for,
// and any words that keep it off a title, each written after a "-"; blank lines and lines that
// begin with "#" are skipped. Raises BuildError "Name:line: reason"
// for a line that is not UTF-8 or Windows-1252, or that has no expansion.
std::vector<TAcronym> ParseAcronyms(std::string_view Name, std::string_view Utf8);

// ParseAcronyms over the file at Path; raises BuildError when it cannot be read.
std::vector<TAcronym> ReadAcronyms(const std::string& Path);

// The project's list, indexer/siglas.txt, built into the program.
const std::vector<TAcronym>& BuiltInAcronyms();
