#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <thread>

namespace buscacid {

// What one client may hold of the server, so that a client that stalls or floods cannot stop the
// others. A connection waiting for its next request costs no worker: only a whole request head
// reaches one.

// Connections open at once, and from one address (a proxy in front of the server is one address).
inline constexpr size_t kMostConnections = 512;
inline constexpr size_t kMostConnectionsPerPeer = 256;
// A request's line and headers.
inline constexpr size_t kMostRequestHeadBytes = 16 * 1024;
// A request's body: the API takes none.
inline constexpr size_t kMostRequestBodyBytes = 1024;
// From a request's first byte to the end of its head.
inline constexpr std::chrono::seconds kRequestHeadTime{10};
// A connection without a request.
inline constexpr std::chrono::seconds kIdleTime{5};
// Reading a body and writing the answer, each.
inline constexpr std::chrono::seconds kTransferTime{10};
// Requests announced to a client as what one connection may carry; it may send more.
inline constexpr size_t kMostRequestsPerConnection = 1000;
// A parameter's value: a query is a few words.
inline constexpr size_t kMostParameterBytes = 1000;

// The workers that serve requests. They are busy only while they search and write (a connection
// reaches one with its whole request head), so a few per processor keep the processors busy while
// one waits on a slow client's writes.
inline size_t WorkerCount() {
    return std::max(4u, 2 * std::thread::hardware_concurrency());
}

} // namespace buscacid
