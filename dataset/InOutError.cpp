/*
 * Builds the messages of the data-set errors. Fixed input/output codes map to fixed English texts.
 * A system errno maps to one of those codes where one fits, and otherwise to the C locale's
 * strerror text. FileError, ConvertError and UnusableFileError take their messages from these.
 * PlacedText prefixes an error's file and line when it has them, and passes the message through
 * Cp1252ToUtf8 for display.
 */
#include "dataset/InOutError.h"

#include "dataset/VisibleText.h"
#include "dataset/Windows1252.h"

#include <cerrno>
#include <locale.h>
#include <optional>
#include <string.h>

namespace buscacid {

namespace {
// The fixed message of an input/output error code ("I/O error 103", "File not found"), as
// users of the data files know them.
std::string InOutMessage(int Code) {
    // A code without a fixed text falls back to its number, so every code yields some message.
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
} // namespace

InOutError::InOutError(int Code, TErrorPlace Place)
    : PlacedError(InOutMessage(Code), std::move(Place)) {}

ConvertError::ConvertError(std::string_view Text, TErrorPlace Place)
    : DamagedDataError("'" + QuotedData(Text) + "' is not a valid integer value",
                       std::move(Place)) {}

namespace {
std::string UnusableFileMessage(const std::string& Path, UnusableFileError::TWhy Why) {
    // The path goes through Utf8ToCp1252Lossy because the message's own accented letters are
    // written as Windows-1252 bytes, and a message holds one encoding.
    return "Arquivo " + Utf8ToCp1252Lossy(Path) +
           (Why == UnusableFileError::TWhy::TooLarge
                ? " tem mais de 2 GiB, al\xE9m do alcance dos deslocamentos de 32 bits"
                : " n\xE3o \xE9 um arquivo comum");
}
} // namespace

UnusableFileError::UnusableFileError(std::string Path, TWhy Why)
    : DataSetError(UnusableFileMessage(Path, Why)), Path_(std::move(Path)), Why_(Why) {}

namespace {
// The fixed code that names the system's reason Errno, or nothing.
std::optional<int> FixedCodeOf(int Errno) {
    // Several errno values share one code. ENOTDIR, a non-folder on the way, reads as "File not
    // found" like ENOENT, and EISDIR reads as access denied.
    switch (Errno) {
    case ENOENT:
    case ENOTDIR:
        return kFileNotFound;
    case ENAMETOOLONG:
    case EINVAL:
        return kInvalidFilename;
    case EMFILE:
    case ENFILE:
        return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return kFileAccessDenied;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return kDiskFull;
    default:
        return std::nullopt;
    }
}
} // namespace

std::string SystemErrorMessage(int Errno) {
    if (const std::optional<int> Code = FixedCodeOf(Errno))
        return InOutMessage(*Code);
    // The "C" locale's words: the window runs in the user's locale, whose words may be neither
    // English like the fixed messages nor Windows-1252.
    static const locale_t Untranslated = newlocale(LC_ALL_MASK, "C", locale_t{});
    // strerror_l takes its words from the locale passed, not the thread's current one.
    // Untranslated is created once, on the first call that reaches here, and kept for the
    // program's life.
    return strerror_l(Errno, Untranslated);
}

FileError::FileError(int Errno, TErrorPlace Place)
    : InOutError(SystemErrorMessage(Errno), std::move(Place)), Errno_(Errno) {}

void RaiseSystemError(int Errno, const TErrorPlace& Place) {
    throw FileError(Errno, Place);
}

void RaiseDamagedData(int Code, const TErrorPlace& Place) {
    throw DamagedDataError(Code, Place);
}

std::string PlaceText(const TErrorPlace& Place) {
    // A line of 0 or less means none: "cid.dic:12" with a line, "cid.dic" without one.
    return Place.Line > 0 ? Place.File + ":" + std::to_string(Place.Line) : Place.File;
}

std::string ErrorBoxText(const std::string& Message) {
    // A full stop is added only when the last byte sorts above '.', so a message ending in '.',
    // '!', ')' or a space keeps its ending. The unsigned cast counts bytes above 127 as above '.'.
    // For example, "Disk full" becomes "Disk full.".
    if (!Message.empty() && static_cast<unsigned char>(Message.back()) > '.')
        return Message + ".";
    return Message;
}

std::string PlacedText(const std::exception& Error) {
    std::string Where;
    // Only a PlacedError carries a place, and one whose file is empty gets no prefix either.
    if (const auto* Placed = dynamic_cast<const PlacedError*>(&Error);
        Placed != nullptr && !Placed->Place().File.empty())
        Where = PlaceText(Placed->Place()) + ": ";
    return Where + Cp1252ToUtf8(ErrorBoxText(Error.what()));
}

} // namespace buscacid
