#include "dataset/InOutError.h"

#include <cerrno>

std::string InOutMessage(int Code) {
    switch (Code) {
    case kFileNotFound:
        return "File not found";
    case kInvalidFilename:
        return "Invalid filename";
    case kTooManyOpenFiles:
        return "Too many open files";
    case kFileAccessDenied:
        return "File access denied";
    case kReadBeyondEndOfFile:
        return "Read beyond end of file";
    case kDiskFull:
        return "Disk full";
    case kInvalidNumericInput:
        return "Invalid numeric input";
    default:
        return "I/O error " + std::to_string(Code);
    }
}

InOutError::InOutError(int Code) : std::runtime_error(InOutMessage(Code)), Code_(Code) {}

ConvertError::ConvertError(const std::string& Text)
    : std::runtime_error("'" + Text + "' is not a valid integer value") {}

// The system's reasons are translated to the runtime's codes so that the user reads the same
// message for the same cause on every platform; a reason without a counterpart keeps its number,
// moved past the runtime's own codes so that it never reads as one of them.
void RaiseSystemError(int Errno) {
    switch (Errno) {
    case ENOENT:
    case ENOTDIR:
        throw InOutError(kFileNotFound);
    case ENAMETOOLONG:
    case EINVAL:
        throw InOutError(kInvalidFilename);
    case EMFILE:
    case ENFILE:
        throw InOutError(kTooManyOpenFiles);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        throw InOutError(kFileAccessDenied);
    case ENOSPC:
        throw InOutError(kDiskFull);
    default:
        throw InOutError(1000 + Errno);
    }
}

std::string ErrorBoxText(const std::string& Message) {
    if (!Message.empty() && static_cast<unsigned char>(Message.back()) > '.')
        return Message + ".";
    return Message;
}
