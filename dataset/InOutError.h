#pragma once

#include <stdexcept>
#include <string>

// The runtime's error codes that the data files can raise. Each code has the runtime's message;
// any other code reads "I/O error <code>".
enum InOutCode : int {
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

// An input/output error of the runtime's file services, carrying the runtime's message.
class InOutError : public std::runtime_error {
  public:
    explicit InOutError(int Code);
    int Code() const { return Code_; }

  private:
    int Code_;
};

// A text that is not a whole number where one was required: "'x' is not a valid integer value".
class ConvertError : public std::runtime_error {
  public:
    explicit ConvertError(const std::string& Text);
};

// The runtime's message for an input/output error code.
std::string InOutMessage(int Code);

// Raises the runtime's error for a failed system call, from its errno.
[[noreturn]] void RaiseSystemError(int Errno);

// The text the error box shows for an error's message: the message with a full stop added when its
// last byte has a code above that of the full stop.
std::string ErrorBoxText(const std::string& Message);
