#pragma once

#include "dataset/InOutError.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace buscacid {

// A text file of the data set (the dictionary) read from its start, its lines ended as
// dataset/LineEnds.h says: a line ends at a carriage return, and a line feed right after it belongs
// to the line end (a line feed alone is an ordinary byte of its line); the byte 0x1A ends the
// readable text. Its errors name the file and the line.
class TTextFile {
  public:
    // Reads the text of Path; raises what TBlockFile::Open raises, and the file error for the
    // system's reason.
    void Open(const std::string& Path);

    // Reads Text as the text of Path: a part of a file read by its caller.
    void Assign(std::string Text, std::string Path);

    // The byte where the next read begins.
    size_t Position() const { return Pos_; }

    // Where the next read begins: the file and the 1-based number of its line.
    TErrorPlace Place() const { return {Path_, Line_}; }
    TErrorPlace PlaceOfLine(int Line) const { return {Path_, Line}; }
    int Line() const { return Line_; }

    // The readable text's size in bytes.
    size_t Size() const { return End_; }

    // True when no byte of the text is left.
    bool Eof() const { return Pos_ >= End_; }

    // The rest of the current line, without its line end; moves to the next line.
    std::string ReadLine() { return std::string(ReadLineView()); }

    // ReadLine as a view into Text(), valid as long as Text() is.
    std::string_view ReadLineView();

    // The text read, the bytes from 0x1A on included; valid until Open, Assign or TakeText.
    std::string_view Text() const { return Text_; }

    // Gives the text away, which ends the reading: the file is empty afterwards.
    std::string TakeText();

    // Moves past the rest of the current line and its line end.
    void SkipLine() { ReadLine(); }

    // The number reader: skips the bytes up to 0x20 (blanks, tabs, line ends), then reads the run
    // of at most 32 bytes above 0x20 as a signed 32-bit decimal integer, leaving the line end after
    // it unread. Gives 0 when the text ends first; raises "Invalid numeric input" when the run is
    // not a whole number.
    int32_t ReadInteger();

  private:
    std::string Path_;
    int Line_ = 1;
    std::string Text_;
    size_t End_ = 0;
    size_t Pos_ = 0;
};

} // namespace buscacid
