#pragma once

#include <httplib.h>
#include <string>
#include <sys/types.h>
#include <vector>

namespace buscacid {

// buscacid-servidor run as a process on a port the system chooses, for as long as the object
// lives: it is stopped (SIGTERM, then SIGKILL) and waited for at the end.
class TServerProcess {
  public:
    // Starts the server with Arguments (--dic, --origem, ...) after --porta 0 and waits for the
    // line that says where it answers; fails the test when it ends first.
    explicit TServerProcess(const std::vector<std::string>& Arguments);
    ~TServerProcess();
    TServerProcess(const TServerProcess&) = delete;
    TServerProcess& operator=(const TServerProcess&) = delete;

    int Port() const { return Port_; }
    // "http://ADDRESS:PORT", where the server said it answers.
    std::string Origin() const;
    // A client of the server with short time limits, so that a hung server fails the test.
    httplib::Client Client() const;
    // What the server wrote on standard error before it said where it answers.
    const std::string& StartLog() const { return StartLog_; }

  private:
    pid_t Pid_ = -1;
    std::string Host_;
    int Port_ = 0;
    std::string StartLog_;
};

// GET Path of Server's origin: the answer, or a failed test and an empty answer when none came.
httplib::Result Get(const TServerProcess& Server, const std::string& Path);

} // namespace buscacid
