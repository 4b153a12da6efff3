#pragma once

#include <string>
#include <vector>

// Data sets damaged on purpose, with what the user must see: the terminal tool's exit status and
// messages, and the window's boxes and count. Paths in the messages are written "{txt}" for the
// text file's path.
struct THostileDataSet {
    const char* Name;
    std::string Dictionary;
    std::string Inverted;
    // The text file's bytes; a folder stands where the text file should be when Folder is true.
    std::string Text;
    bool Folder;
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
