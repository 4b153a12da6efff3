#pragma once

#include "dataset/BlockFile.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// A dictionary file searched where it lies, by bisection over its word lines with positioned
// reads, for a program that looks up a few words and ends (the terminal tool): a lookup reads a
// few blocks, not the whole file. It serves only a dictionary known to be in ascending order
// without repeats and without 0x1A: one the builder wrote, as the stamp that the other two files
// carry shows (FORMAT.md). Lines are read as the dictionary's reader reads them: a line ends at
// CR, an LF right after it belongs to the line end.
// It reads the file it opened, whose size it takes at Open: a dictionary renamed into its place, as
// the builder replaces one, changes nothing it finds. Find and ForEachBeginningWith are const for
// the words, not for the object: they read the file and keep the block read last. Not
// thread-safe: one thread uses it.
class TDictionaryBisection {
  public:
    // Searches the dictionary at Path whose first word line begins at byte FirstLine, which is the
    // file's line number FirstLineNumber. Raises what TBlockFile::Open raises.
    void Open(const std::string& Path, int64_t FirstLine, int FirstLineNumber);
    bool IsOpen() const { return File_.IsOpen(); }

    // The value of Word's line, or false when no line holds Word. Raises the conversion error,
    // placed at its line, for a value that is not a whole number.
    bool Find(std::string_view Word, int32_t& Value) const;

    // Calls Visit with every word that begins with Prefix and its value, in order; the word is
    // valid during its call only. Raises as Find, after the calls for the words before.
    void ForEachBeginningWith(std::string_view Prefix,
                              const std::function<void(std::string_view, int32_t)>& Visit) const;

    // The whole file opened, as it is now; raises what TBlockFile::ReadAll raises.
    std::string ReadAll() const { return File_.ReadAll(); }

  private:
    struct TLine {
        std::string Text;
        int64_t Next = 0;
    };

    TLine LineAt(int64_t Start) const;
    int64_t FirstNotBelow(std::string_view Key) const;
    int32_t ValueOf(const TLine& Line, int64_t Start) const;
    const char* BlockHolding(int64_t Pos) const;

    TBlockFile File_;
    int64_t FirstLine_ = 0;
    int64_t End_ = 0;
    int FirstLineNumber_ = 0;
    // The block read last: a lookup reads a block, a walk through a prefix's lines each once.
    mutable std::string Block_;
    mutable int64_t BlockStart_ = -1;
};
