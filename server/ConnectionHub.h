#pragma once

#include "server/Connection.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace buscacid {

// The socket the server listens on, bound to Address and Port; raises std::runtime_error naming
// them and the system's reason when it cannot.
int ListenOn(const std::string& Address, int Port);

// The port a listening socket is bound to.
int BoundPort(int ListeningSocket);

// Accepts the connections of a listening socket and hands each whole request head to a worker.
// One thread (Run) accepts, gathers the bytes of connections waiting for a request, and closes
// those that stay idle or send a head too slowly or too long; a fixed set of workers serves the
// connections whose head has arrived. A client therefore holds a worker only while its request
// is served, and holds at most kMostConnectionsPerPeer connections.
class TConnectionHub {
  public:
    // Serves the requests a busy connection holds; false to close it, true to park it again.
    using TServe = std::function<bool(TConnection&)>;

    TConnectionHub(int ListeningSocket, size_t Workers, TServe Serve);
    TConnectionHub(const TConnectionHub&) = delete;
    TConnectionHub& operator=(const TConnectionHub&) = delete;

    // Runs the workers and the accepting loop; returns only when a system call it needs fails,
    // raising std::runtime_error with the reason.
    void Run();

  private:
    void AcceptAll();
    void Gather(const std::shared_ptr<TConnection>& Connection);
    void CloseIdle();
    void Park(const std::shared_ptr<TConnection>& Connection);
    // Parks a connection: the hub hears of its next bytes once (Operation: EPOLL_CTL_ADD for a new
    // one, EPOLL_CTL_MOD after each time it was heard), or closes it when that fails. The caller
    // holds Mutex_.
    void ArmLocked(const std::shared_ptr<TConnection>& Connection, int Operation);
    // Closes a connection; the caller holds Mutex_.
    void CloseLocked(const std::shared_ptr<TConnection>& Connection);
    void Work();

    int Listening_;
    int Epoll_ = -1;
    size_t Workers_;
    TServe Serve_;
    std::mutex Mutex_;
    std::condition_variable Ready_;
    std::deque<std::shared_ptr<TConnection>> Queue_;
    std::unordered_map<int, std::shared_ptr<TConnection>> Connections_;
    std::unordered_map<std::string, size_t> PerPeer_;
};

} // namespace buscacid
