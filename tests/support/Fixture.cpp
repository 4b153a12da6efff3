/*
 * Helpers the tests share: byte-exact file reading and writing, the little-endian layout used to
 * build inverted files, and running other programs as children. StartProgram forks a child into a
 * process group of its own, which is signalled when the parent dies, and wires its standard
 * streams. RunProgram sends the child's output to files in a TempDir, waits for it, and reads the
 * files back. RunBatch wraps RunProgram in /bin/sh. TypedWords and Lower treat text byte by byte
 * as Windows-1252.
 */
#include "support/Fixture.h"

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace buscacid {

void WriteFile(const std::string& Path, std::string_view Bytes) {
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    // A failed open or a failed write leaves the stream failed, so both throw here.
    if (!Out)
        throw std::runtime_error("cannot write " + Path);
}

std::string ReadFile(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    // A file that cannot be opened gives an empty string rather than an error.
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

std::string Int32Bytes(int32_t Value) {
    const auto Bits = static_cast<uint32_t>(Value);
    // The least significant byte comes first: 0x01020304 gives 04 03 02 01, and -1 gives four FF
    // bytes.
    return {static_cast<char>(Bits & 0xFF), static_cast<char>((Bits >> 8) & 0xFF),
            static_cast<char>((Bits >> 16) & 0xFF), static_cast<char>((Bits >> 24) & 0xFF)};
}

int32_t InvertedBytes::Add(const std::vector<int32_t>& List) {
    // The offset is the byte count so far. Adding {5, 9} first returns 0 and appends 12 bytes, so
    // the next list returns 12.
    const auto Offset = static_cast<int32_t>(Bytes_.size());
    Bytes_ += Int32Bytes(static_cast<int32_t>(List.size()));
    for (const int32_t Element : List)
        Bytes_ += Int32Bytes(Element);
    return Offset;
}

std::string ThrownMessage(const std::function<void()>& Action) {
    try {
        Action();
    } catch (const std::exception& Error) {
        return Error.what();
    }
    return "(nothing thrown)";
}

TProgramRun RunBatch(const std::string& Dic, const std::string& Input, const std::string& Options) {
    // The shell performs the "< Input" redirection, which StartProgram cannot express.
    return RunProgram(
        {"/bin/sh", "-c",
         std::string(BUSCACID_CONSULTA) + " --dic " + Dic + " --lote " + Options + " < " + Input});
}

pid_t StartProgram(const std::vector<std::string>& Argv, int OutFd, int ErrFd,
                   const std::string& WorkingDir) {
    const pid_t Child = fork();
    // Both the child and the parent (below) call setpgid, so the group exists whichever process
    // runs first. A kill of the negative id right after the fork then reaches the child.
    if (Child == 0) {
        // A group of its own, so that stopping it stops what it started; and its end when the
        // test program ends without its destructors.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (!WorkingDir.empty() && chdir(WorkingDir.c_str()) != 0)
            _exit(126);
        const int In = open("/dev/null", O_RDONLY);
        dup2(In, 0);
        dup2(OutFd, 1);
        dup2(ErrFd, 2);
        std::vector<char*> Arguments;
        for (const std::string& Argument : Argv)
            Arguments.push_back(const_cast<char*>(Argument.c_str()));
        Arguments.push_back(nullptr);
        // execv does not search PATH, so Argv[0] must be a path to the program.
        execv(Arguments[0], Arguments.data());
        _exit(127);
    }
    if (Child > 0)
        setpgid(Child, Child);
    return Child;
}

TProgramRun RunProgram(const std::vector<std::string>& Argv, const std::string& WorkingDir) {
    TempDir Capture;
    const std::string OutPath = Capture.Path("out");
    const std::string ErrPath = Capture.Path("err");
    // Files are used instead of pipes, so the child can write any amount while the parent only
    // waits.
    const int Out = open(OutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int Err = open(ErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const pid_t Child = StartProgram(Argv, Out, Err, WorkingDir);
    close(Out);
    close(Err);
    int Status = 0;
    if (Child > 0)
        waitpid(Child, &Status, 0);
    TProgramRun Run;
    // ExitStatus stays -1 when fork failed or the child ended by a signal.
    Run.ExitStatus = Child > 0 && WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    Run.Out = ReadFile(OutPath);
    Run.Err = ReadFile(ErrPath);
    return Run;
}

std::vector<std::string> TypedWords(std::string_view Text) {
    std::vector<std::string> Words;
    std::string Word;
    // The appended space ends the last word, so text such as "a-b" gives "a" and "b".
    for (const char Byte : std::string(Text) + " ") {
        const auto Code = static_cast<unsigned char>(Byte);
        if (std::isalnum(Code) || Code == 0xAA || Code == 0xBA ||
            (Code >= 0xC0 && Code != 0xD7 && Code != 0xF7)) {
            Word += Byte;
        } else if (!Word.empty()) {
            Words.push_back(Word);
            Word.clear();
        }
    }
    return Words;
}

std::string Lower(std::string Text) {
    for (char& Byte : Text) {
        const auto Code = static_cast<unsigned char>(Byte);
        // The byte 0xC9 becomes 0xE9. The byte 0xD7 is skipped, and 0xDF is left unchanged because
        // the range ends at 0xDE.
        if ((Code >= 'A' && Code <= 'Z') || (Code >= 0xC0 && Code <= 0xDE && Code != 0xD7))
            Byte = static_cast<char>(Code + 0x20);
    }
    return Text;
}

} // namespace buscacid
