#include "server/ConnectionStream.h"

#include "server/ServingLimits.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>

namespace buscacid {

namespace {
constexpr size_t kSendChunk = 64 * 1024;
} // namespace

void TConnectionStream::StartRequest() {
    ReadDeadline_ = TServerClock::now() + kTransferTime;
    Writing_ = false;
    BodyBudget_ = kMostRequestBodyBytes;
}

bool TConnectionStream::Wait(short Events) const {
    const TServerClock::time_point Deadline =
        (Events & POLLOUT) != 0 ? WriteDeadline_ : ReadDeadline_;
    for (;;) {
        const auto Left =
            std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - TServerClock::now());
        if (Left.count() <= 0)
            return false;
        pollfd Poll{Connection_.Fd, Events, 0};
        const int Ready = poll(&Poll, 1, static_cast<int>(Left.count()));
        if (Ready > 0)
            return (Poll.revents & (Events | POLLHUP | POLLERR)) != 0;
        if (Ready < 0 && errno != EINTR)
            return false;
    }
}

bool TConnectionStream::is_readable() const {
    return !Connection_.Unread().empty() || Wait(POLLIN);
}

bool TConnectionStream::is_writable() const {
    // Until a write has waited, the socket takes what is written: the library's writes are
    // gathered and sent by Flush.
    return !Writing_ || Wait(POLLOUT);
}

ssize_t TConnectionStream::read(char* Buffer, size_t Size) {
    const std::string_view Unread = Connection_.Unread();
    if (!Unread.empty()) {
        const size_t Taken = std::min(Size, Unread.size());
        std::memcpy(Buffer, Unread.data(), Taken);
        Connection_.PendingStart += Taken;
        if (Connection_.PendingStart == Connection_.Pending.size()) {
            Connection_.Pending.clear();
            Connection_.PendingStart = 0;
        }
        return static_cast<ssize_t>(Taken);
    }
    // Past the head the hub gathered, only a body is read: a little, and within its time.
    if (BodyBudget_ == 0 || !Wait(POLLIN))
        return -1;
    const ssize_t Received = recv(Connection_.Fd, Buffer, std::min(Size, BodyBudget_), 0);
    if (Received > 0)
        BodyBudget_ -= static_cast<size_t>(Received);
    return Received;
}

ssize_t TConnectionStream::write(const char* Bytes, size_t Size) {
    Unsent_.append(Bytes, Size);
    // A long answer goes out as it is written, so that what waits stays small.
    if (Unsent_.size() >= kSendChunk && !Flush())
        return -1;
    return static_cast<ssize_t>(Size);
}

bool TConnectionStream::Flush() {
    const bool Sent = Send(Unsent_.data(), Unsent_.size());
    Unsent_.clear();
    return Sent;
}

bool TConnectionStream::Send(const char* Bytes, size_t Size) {
    size_t Sent = 0;
    while (Sent < Size) {
        // The socket takes an answer at once unless the client has stopped reading: only then
        // is there a wait, bounded by the answer's time.
        const ssize_t Now = send(Connection_.Fd, Bytes + Sent, Size - Sent, MSG_NOSIGNAL);
        if (Now > 0) {
            Sent += static_cast<size_t>(Now);
            continue;
        }
        const bool Full = Now < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
        if (!Full)
            return false;
        if (!Writing_) {
            // The answer's time starts when the client first stops taking it.
            WriteDeadline_ = TServerClock::now() + kTransferTime;
            Writing_ = true;
        }
        if (!Wait(POLLOUT))
            return false;
    }
    return true;
}

void TConnectionStream::get_remote_ip_and_port(std::string& Address, int& Port) const {
    Address = Connection_.PeerAddress;
    Port = Connection_.PeerPort;
}

void TConnectionStream::get_local_ip_and_port(std::string& Address, int& Port) const {
    Address = Connection_.LocalAddress;
    Port = Connection_.LocalPort;
}

} // namespace buscacid
