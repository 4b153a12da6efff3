#pragma once

#include <string>

// The bytes of an input file of the indexer; raises BuildError "Path: reason" when it cannot be
// read.
std::string ReadInputFile(const std::string& Path);
