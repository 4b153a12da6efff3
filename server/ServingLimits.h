#pragma once

#include <chrono>
#include <cstddef>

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

} // namespace buscacid
