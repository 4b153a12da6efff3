#pragma once

#include "support/TempDir.h"

#include <string>
#include <vector>

namespace buscacid {

// What stands where a data set's text file should be.
enum class TTextStands { AsFile, AsFolder, AsFifo };

// Data sets damaged on purpose, with what the user must see: the terminal tool's exit status and
// messages, and the window's boxes and count, all in UTF-8. Paths in the messages are written
// "{dic}", "{txt}" and "{inv}" for the paths of the three files.
struct THostileDataSet {
    const char* Name;
    std::string Dictionary;
    std::string Inverted;
    std::string Text;
    TTextStands TextStands;
    const char* Query;
    int ConsultaStatus;
    std::string ConsultaOut;
    std::string ConsultaErr;
    // The error box shown while the window opens, and after the search ("" for none).
    std::string WindowOpenBox;
    std::string WindowSearchBox;
    // Label4 after the search.
    std::string WindowCount;
};

const std::vector<THostileDataSet>& HostileDataSets();

// Writes Case into Dir as the data set "cid.dic", "cid.txt", "cid.inv", replacing what was there.
void WriteHostileDataSet(const THostileDataSet& Case, const TempDir& Dir);

// Text with the placeholders of the paths replaced by the paths of the data set in Dir.
std::string WithPaths(std::string Text, const TempDir& Dir);

} // namespace buscacid
