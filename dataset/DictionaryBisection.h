#pragma once

#include "dataset/BlockFile.h"
#include "dataset/WordIndex.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace buscacid {

// A dictionary file loaded whole: the header's word count and the table of its words.
struct TLoadedDictionary {
    int32_t WordCount = 0;
    TWordIndex Table;
};

// A dictionary file searched where it lies, by bisection over its word lines with positioned
// reads, for a program that looks up a few words and ends (the terminal tool): a lookup reads a
// few blocks, not the whole file, and nothing builds the table of every word.
// Bisection answers as the whole table only for a file as the builder writes it: words in
// ascending order without repeats, a number on every line, no 0x1A. Its stamp, which the other two
// files carry, says that a builder wrote it, but a hand-edited file keeps its stamp, so what a
// lookup reads is checked: Open refuses a file that holds a 0x1A anywhere (it ends the text of a
// dictionary loaded whole, so a lookup that never reads it would answer otherwise), every block
// read has its whole lines checked in order and parsed, and so have the lines a lookup walks. A
// line out of order or without a number, and a file changed on disk since Open, make it load the
// whole file from the descriptor held and answer from that table from then on: as a dictionary
// loaded whole, errors included. A damaged line in a block that no lookup reads is not seen; the
// words looked up are still found as the table finds them, except a word on a line out of its
// place, which the bisection cannot reach.
// Lines are read as the dictionary's reader reads them: a line ends at CR, an LF right after it
// belongs to the line end.
// Find and ForEachBeginningWith are const for the words, not for the object: they read the file
// and keep the block read last, or the table; they raise what LoadWhole raises, and "Read beyond
// end of file" for a file cut short under a read. Not thread-safe: one thread uses it.
class TDictionaryBisection {
  public:
    // Searches the dictionary File, whose first word line begins at byte FirstLine and whose
    // header holds Stamp. False, with File closed and nothing open, when the file holds a 0x1A.
    // Raises the error of a failed read.
    bool Open(TBlockFile File, int64_t FirstLine, int32_t Stamp);
    bool IsOpen() const { return File_.IsOpen(); }

    // The value of Word's line, or false when no line holds Word.
    bool Find(std::string_view Word, int32_t& Value) const;

    // Calls Visit with every word that begins with Prefix and its value, in order; the word is
    // valid during its call only.
    void ForEachBeginningWith(std::string_view Prefix,
                              const std::function<void(std::string_view, int32_t)>& Visit) const;

    // The whole file opened, loaded from its descriptor. Raises what loading a dictionary raises,
    // and DataSetReplacedError (RaiseChangedBuild) when its header no longer holds the stamp of
    // Open: it was rewritten in place by another build.
    TLoadedDictionary LoadWhole() const;

  private:
    struct TLine {
        std::string Text;
        int64_t Next = 0;
    };

    // Thrown inside a lookup that met what the builder never writes; the lookup then answers
    // from the whole table.
    struct TNotAsBuilt {};

    // The table once the file is found not as built or changed on disk since Open; none before.
    const TWordIndex* WholeTable() const;
    TLine LineAt(int64_t Start) const;
    int64_t FirstNotBelow(std::string_view Key) const;
    const char* BlockHolding(int64_t Pos) const;
    // Each raises TNotAsBuilt for what the builder never writes.
    void CheckBlock() const;
    static int32_t ValueOf(std::string_view Line);
    static void CheckInOrder(std::string_view Before, std::string_view After);

    TBlockFile File_;
    TFileState OpenedState_;
    int64_t FirstLine_ = 0;
    int64_t End_ = 0;
    int32_t Stamp_ = 0;
    // The block read last: a lookup reads a block, a walk through a prefix's lines each once.
    mutable std::string Block_;
    mutable int64_t BlockStart_ = -1;
    mutable std::optional<TWordIndex> Whole_;
};

} // namespace buscacid
