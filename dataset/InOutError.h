#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace buscacid {

// The errors of the engine and of its tools. Every what() is Windows-1252, as the text of the data
// files is: a raise site converts what it puts in a message (a path, which is UTF-8 on this system,
// a builder's UTF-8 reason) with Utf8ToCp1252Lossy, and the edges convert the message for their
// output (the window's error box, PlacedText for the terminal, BuildErrorLine for the builder).

// The error codes that the data files can raise. Each has the fixed message that users of the data
// files know and that the tests and scripts compare ("Read beyond end of file"); any other code
// reads "I/O error <code>" ("I/O error 103" for a file used before it was opened).
enum TInOutCode : int {
    kFileNotFound = 2,
    kInvalidFilename = 3,
    kTooManyOpenFiles = 4,
    kFileAccessDenied = 5,
    kReadBeyondEndOfFile = 100,
    kDiskFull = 101,
    kFileNotOpen = 103,
    kInvalidNumericInput = 106,
    kNegativeSeek = 131,
};

// Where an error of a file happened: the file's path as it was opened, and the 1-based line of a
// text file (0 where there is none). The window's error box shows the fixed message alone, the
// text its users know; the terminal tool and the builder name the place before it.
struct TErrorPlace {
    std::string File;
    int Line = 0;
};

// An error of a data file with its fixed message, and where it happened when that is known.
class PlacedError : public std::runtime_error {
  public:
    PlacedError(const std::string& Message, TErrorPlace Place)
        : std::runtime_error(Message), Place_(std::move(Place)) {}

    const TErrorPlace& Place() const { return Place_; }

    // Sets the place of an error raised where it was not known, before it is raised again.
    void SetPlace(TErrorPlace Place) {
        if (Place_.File.empty())
            Place_ = std::move(Place);
    }

  private:
    TErrorPlace Place_;
};

// An input/output error of the file services, carrying the fixed message of its code. Raised as
// such only for a file used before it was opened ("I/O error 103"); the two causes below are its
// kinds.
class InOutError : public PlacedError {
  public:
    explicit InOutError(int Code, TErrorPlace Place = {});

  protected:
    InOutError(const std::string& Message, TErrorPlace Place)
        : PlacedError(Message, std::move(Place)) {}
};

// The system refused an operation on a file (open, read, write, status): SystemErrorMessage of the
// system's reason, which is kept. Raised by RaiseSystemError only.
class FileError : public InOutError {
  public:
    FileError(int Errno, TErrorPlace Place);
    int Errno() const { return Errno_; }

  private:
    int Errno_;
};

// A data file whose bytes cannot be what they claim: a read past its end, a negative offset, a
// list out of order, a number that is not one. Raised by RaiseDamagedData only.
class DamagedDataError : public InOutError {
  public:
    using InOutError::InOutError;
};

// A text that is not a whole number where one was required: "'x' is not a valid integer value",
// the text as QuotedData quotes it. The engine reads numbers only from its data files, so this is
// damaged data too.
class ConvertError : public DamagedDataError {
  public:
    explicit ConvertError(std::string_view Text, TErrorPlace Place = {});
};

// A data set that cannot be used as it stands, with a message that names its files. The two kinds
// below tell a caller what it can do; the base is raised as such for a data set that lacks what a
// search asks of it.
class DataSetError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A file that cannot serve as a data file: not a regular file (a FIFO, a device, a socket), or
// larger than the 32-bit offsets address. Opening it again gives the same refusal.
class UnusableFileError : public DataSetError {
  public:
    enum class TWhy { NotRegular, TooLarge };

    UnusableFileError(std::string Path, TWhy Why);

    // The file as it was opened (UTF-8, as the system names files).
    const std::string& Path() const { return Path_; }
    TWhy Why() const { return Why_; }

  private:
    std::string Path_;
    TWhy Why_;
};

// A data set replaced under its reader: files of two builds found together at opening, or a file
// rewritten in place by another build since it was opened. Opening the data set again, once the
// builder has finished, may succeed: the window does at its next search; a batch stops.
class DataSetReplacedError : public DataSetError {
  public:
    using DataSetError::DataSetError;
};

// The message for the system's reason Errno: the fixed message of the code that names it ("File
// not found" for ENOENT), so that the user reads the same message for the same cause on every
// system; otherwise the system's own words for it, untranslated ("Broken pipe" for EPIPE), ASCII
// and therefore Windows-1252 too.
std::string SystemErrorMessage(int Errno);

// Raises FileError for a failed system call on the file at Place, from its errno.
[[noreturn]] void RaiseSystemError(int Errno, const TErrorPlace& Place = {});

// Raises DamagedDataError with the fixed Code (kReadBeyondEndOfFile, kNegativeSeek,
// kInvalidNumericInput) for the file at Place.
[[noreturn]] void RaiseDamagedData(int Code, const TErrorPlace& Place);

// "file:line", or "file" where there is no line: how the terminal tools name a place.
std::string PlaceText(const TErrorPlace& Place);

// The text the error box shows for an error's message: the message with a full stop added when its
// last byte has a code above that of the full stop.
std::string ErrorBoxText(const std::string& Message);

// An error's message as the terminal tool and the builder give it, in UTF-8: the error box's text,
// after "file:line: " or "file: " when the error knows where it happened.
std::string PlacedText(const std::exception& Error);

} // namespace buscacid
