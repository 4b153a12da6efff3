#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace buscacid {

using TServerClock = std::chrono::steady_clock;

// One client connection. Parked (waiting for its next request), it belongs to the hub, which
// gathers the bytes that arrive in Pending; busy, to the one worker serving it.
struct TConnection {
    int Fd = -1;
    std::string PeerAddress;
    int PeerPort = 0;
    std::string LocalAddress;
    int LocalPort = 0;
    // Bytes received and not yet read by a request, from PendingStart on.
    std::string Pending;
    size_t PendingStart = 0;
    // When the connection last became idle, or its pending request began.
    TServerClock::time_point Since;
    bool Busy = false;

    std::string_view Unread() const { return std::string_view(Pending).substr(PendingStart); }
    // Whether the unread bytes hold the end of a request's head (an empty line).
    bool HoldsWholeHead() const {
        const std::string_view Bytes = Unread();
        return Bytes.find("\n\r\n") != std::string_view::npos ||
               Bytes.find("\n\n") != std::string_view::npos;
    }
};

} // namespace buscacid
