#pragma once

#include "server/Connection.h"

#include <httplib.h>

namespace buscacid {

// A connection as the HTTP library reads and writes it: the bytes the hub gathered first, then the
// socket, every wait bounded by a deadline, the body by a budget. A read or write past either
// fails, and the library then ends the request. The answer's head and body, which the library
// writes apart, are gathered and sent together (Flush), in one packet when they fit.
class TConnectionStream : public httplib::Stream {
  public:
    explicit TConnectionStream(TConnection& Connection) : Connection_(Connection) {}

    // A request begins: its body and its answer get kTransferTime each and the body
    // kMostRequestBodyBytes.
    void StartRequest();
    // Sends what the answer's writes left waiting; false when the client does not take it in time.
    bool Flush();

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* Buffer, size_t Size) override;
    ssize_t write(const char* Bytes, size_t Size) override;
    void get_remote_ip_and_port(std::string& Address, int& Port) const override;
    void get_local_ip_and_port(std::string& Address, int& Port) const override;
    socket_t socket() const override { return Connection_.Fd; }

  private:
    // Waits until the socket is ready for Events (POLLIN, POLLOUT), at most until the deadline.
    bool Wait(short Events) const;
    bool Send(const char* Bytes, size_t Size);

    TConnection& Connection_;
    TServerClock::time_point ReadDeadline_;
    // Whether a write of this answer has had to wait for the client, and until when it may.
    bool Writing_ = false;
    TServerClock::time_point WriteDeadline_;
    size_t BodyBudget_ = 0;
    std::string Unsent_;
};

} // namespace buscacid
