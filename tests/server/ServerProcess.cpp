/*
 * Runs the server under test as a child process while the object lives. The constructor asks for
 * port 0, reads the child's standard error through a pipe until one line names the address, and
 * keeps everything read before it. The destructor signals the child's process group and reaps the
 * child. Client and Get build a new HTTP client from that address on each call.
 */
#include "server/ServerProcess.h"

#include "support/Fixture.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <regex>
#include <sys/wait.h>
#include <unistd.h>

namespace buscacid {

TServerProcess::TServerProcess(const std::vector<std::string>& Arguments) {
    int Pipe[2];
    if (pipe2(Pipe, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe";
        return;
    }
    std::vector<std::string> Argv = {BUSCACID_SERVIDOR, "--porta", "0"};
    Argv.insert(Argv.end(), Arguments.begin(), Arguments.end());
    Pid_ = StartProgram(Argv, STDOUT_FILENO, Pipe[1]);
    // The parent's write end must close, or fgets would never see end of file when the server ends
    // early.
    close(Pipe[1]);
    // The server says where it answers on one line, after what it found wrong at start.
    FILE* Err = fdopen(Pipe[0], "r");
    // Group 1 keeps the scheme and host, and group 2 keeps only the digits, so stoi cannot fail on
    // them.
    const std::regex Where(R"(atendendo em (http://[^ ]*):([0-9]+)/)");
    char Line[4096];
    while (Port_ == 0 && fgets(Line, sizeof Line, Err) != nullptr) {
        StartLog_ += Line;
        std::cmatch Found;
        if (std::regex_search(Line, Found, Where)) {
            Host_ = Found[1].str();
            Port_ = std::stoi(Found[2].str());
        }
    }
    // The rest of its standard error goes nowhere: nobody reads the pipe any more.
    fclose(Err);
    if (Port_ == 0)
        ADD_FAILURE() << "the server ended before it answered:\n" << StartLog_;
}

TServerProcess::~TServerProcess() {
    if (Pid_ <= 0)
        return;
    // The negative id reaches the whole process group that StartProgram made, so whatever the
    // server started is stopped too.
    kill(-Pid_, SIGTERM);
    int Status = 0;
    waitpid(Pid_, &Status, 0);
}

std::string TServerProcess::Origin() const {
    return Host_ + ":" + std::to_string(Port_);
}

httplib::Client TServerProcess::Client() const {
    httplib::Client Client(Origin());
    Client.set_connection_timeout(5);
    Client.set_read_timeout(20);
    return Client;
}

httplib::Result Get(const TServerProcess& Server, const std::string& Path) {
    httplib::Client Client = Server.Client();
    httplib::Result Answer = Client.Get(Path);
    EXPECT_TRUE(Answer) << Path << ": " << httplib::to_string(Answer.error());
    return Answer;
}

} // namespace buscacid
