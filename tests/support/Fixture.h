#pragma once

#include "support/TempDir.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace buscacid {

// Writes Bytes to Path exactly, replacing what was there.
void WriteFile(const std::string& Path, std::string_view Bytes);

// The bytes of Path.
std::string ReadFile(const std::string& Path);

// An inverted file built list by list: each list is stored as the data files store it (its count,
// then its offsets, 32-bit little-endian) after the ones before it.
class InvertedBytes {
  public:
    // Appends List and gives its postings offset.
    int32_t Add(const std::vector<int32_t>& List);
    const std::string& Bytes() const { return Bytes_; }

  private:
    std::string Bytes_;
};

// The 4 little-endian bytes of Value.
std::string Int32Bytes(int32_t Value);

// The message of the exception that Action throws, or "(nothing thrown)".
std::string ThrownMessage(const std::function<void()>& Action);

// What a program run to its end printed and how it ended.
struct TProgramRun {
    int ExitStatus = -1; // -1 when it did not exit normally
    std::string Out;
    std::string Err;
};

// Starts the program Argv[0] with Argv in WorkingDir (the current folder when empty), standard
// input /dev/null, standard output on OutFd and standard error on ErrFd, in a process group of its
// own that ends when the test program ends; gives its process id, or -1 when it cannot be started.
// A program that cannot be run ends with status 127. Descriptors of the caller that it must not
// keep are opened close-on-exec.
pid_t StartProgram(const std::vector<std::string>& Argv, int OutFd, int ErrFd,
                   const std::string& WorkingDir = "");

// Runs the program Argv[0] with Argv in WorkingDir (the current folder when empty), with no
// standard input, and waits for it.
TProgramRun RunProgram(const std::vector<std::string>& Argv, const std::string& WorkingDir = "");

// buscacid-consulta --lote on the data set of Dic with Options, its standard input read from the
// file at Input.
TProgramRun RunBatch(const std::string& Dic, const std::string& Input,
                     const std::string& Options = "");

// The words of a Windows-1252 text as a person would type them: the runs of letters and digits,
// case and accents as written.
std::vector<std::string> TypedWords(std::string_view Text);

// Text with its capitals, accented ones included, in small letters.
std::string Lower(std::string Text);

} // namespace buscacid
