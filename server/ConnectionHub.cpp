/*
 * Accepts TCP connections and serves their HTTP requests with one hub thread and a pool of worker
 * threads. Run waits on epoll, accepts clients within the connection limits, and gathers each
 * parked connection's bytes until they hold a whole request head. It then marks the connection
 * Busy and queues it for a worker, which calls Serve_ and then parks or closes it. Connections_,
 * PerPeer_, Queue_ and the Busy flags are shared and change only under Mutex_. EPOLLONESHOT means
 * a socket reports once until it is re-armed, so the hub and a worker never read it at the same
 * time.
 */
#include "server/ConnectionHub.h"

#include "server/ServingLimits.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <stdexcept>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace buscacid {

namespace {
// Marks the listening socket in the events; connections carry their descriptor.
constexpr uint64_t kListeningTag = ~uint64_t{0};

// What the hub answers itself, before any worker, to a client it will not serve.
std::string FixedAnswer(std::string_view Status, std::string_view Message) {
    // Message goes in unescaped, so it must hold no quote or backslash, as the two fixed answers
    // below don't.
    const std::string Body = "{\"erro\":\"" + std::string(Message) + "\"}";
    return "HTTP/1.1 " + std::string(Status) +
           "\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: " +
           std::to_string(Body.size()) + "\r\nConnection: close\r\n\r\n" + Body;
}
const std::string kBusyAnswer = FixedAnswer(
    "503 Service Unavailable", "Conexões demais abertas: tente de novo em alguns segundos");
const std::string kHeadTooLongAnswer =
    FixedAnswer("431 Request Header Fields Too Large", "Cabeçalhos do pedido longos demais");

// Sends the answer to a client about to be refused, without waiting: the socket may not take it
// all, and the client is refused either way.
void SayBeforeClosing(int Fd, std::string_view Answer) {
    // MSG_NOSIGNAL keeps a peer that has gone from raising SIGPIPE. MSG_DONTWAIT keeps the hub
    // thread from blocking, and a short send is ignored.
    [[maybe_unused]] const ssize_t Sent =
        send(Fd, Answer.data(), Answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

void AddressOf(const sockaddr_storage& Address, std::string& Text, int& Port) {
    char Buffer[INET6_ADDRSTRLEN] = {};
    // Any family other than AF_INET6 is read as IPv4. The buffer fits the longest IPv6 text.
    if (Address.ss_family == AF_INET6) {
        const auto& V6 = reinterpret_cast<const sockaddr_in6&>(Address);
        inet_ntop(AF_INET6, &V6.sin6_addr, Buffer, sizeof Buffer);
        Port = ntohs(V6.sin6_port);
    } else {
        const auto& V4 = reinterpret_cast<const sockaddr_in&>(Address);
        inet_ntop(AF_INET, &V4.sin_addr, Buffer, sizeof Buffer);
        Port = ntohs(V4.sin_port);
    }
    Text = Buffer;
}

[[noreturn]] void RaiseSystem(const std::string& What) {
    // Reads errno when the message is built, so nothing may change errno between the failing call
    // and this one.
    throw std::runtime_error(What + ": " + std::strerror(errno));
}
} // namespace

int ListenOn(const std::string& Address, int Port) {
    addrinfo Hints{};
    Hints.ai_family = AF_UNSPEC;
    Hints.ai_socktype = SOCK_STREAM;
    Hints.ai_flags = AI_PASSIVE;
    addrinfo* Found = nullptr;
    const std::string Where = Address + " porta " + std::to_string(Port);
    if (const int Error =
            getaddrinfo(Address.c_str(), std::to_string(Port).c_str(), &Hints, &Found);
        Error != 0)
        throw std::runtime_error("endereço " + Address + ": " + gai_strerror(Error));
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> Owned(Found, freeaddrinfo);
    // Non-blocking, because AcceptAll accepts until the call fails rather than once per readiness.
    const int Fd = socket(Found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (Fd < 0)
        RaiseSystem("não foi possível atender em " + Where);
    const int Yes = 1;
    // Lets a restarted server bind the port while earlier connections linger in TIME_WAIT. The
    // result is not checked.
    setsockopt(Fd, SOL_SOCKET, SO_REUSEADDR, &Yes, sizeof Yes);
    if (bind(Fd, Found->ai_addr, Found->ai_addrlen) != 0 || listen(Fd, SOMAXCONN) != 0) {
        // close may change errno, so it is kept and restored for the message to report the bind or
        // listen failure.
        const int Saved = errno;
        close(Fd);
        errno = Saved;
        RaiseSystem("não foi possível atender em " + Where);
    }
    return Fd;
}

// Gives the port the kernel chose when ListenOn was asked for port 0.
int BoundPort(int ListeningSocket) {
    sockaddr_storage Bound{};
    socklen_t Size = sizeof Bound;
    if (getsockname(ListeningSocket, reinterpret_cast<sockaddr*>(&Bound), &Size) != 0)
        RaiseSystem("getsockname");
    std::string Address;
    int Port = 0;
    AddressOf(Bound, Address, Port);
    return Port;
}

TConnectionHub::TConnectionHub(int ListeningSocket, size_t Workers, TServe Serve)
    : Listening_(ListeningSocket), Workers_(Workers), Serve_(std::move(Serve)) {}

void TConnectionHub::Run() {
    Epoll_ = epoll_create1(EPOLL_CLOEXEC);
    if (Epoll_ < 0)
        RaiseSystem("epoll");
    epoll_event Listen{};
    Listen.events = EPOLLIN;
    Listen.data.u64 = kListeningTag;
    if (epoll_ctl(Epoll_, EPOLL_CTL_ADD, Listening_, &Listen) != 0)
        RaiseSystem("epoll");
    // The workers are detached and use this, so the hub must outlive them. Run returns only by
    // throwing.
    for (size_t K = 0; K < Workers_; ++K)
        std::thread(&TConnectionHub::Work, this).detach();
    std::vector<epoll_event> Events(256);
    TServerClock::time_point LastSweep = TServerClock::now();
    for (;;) {
        // The 250 ms timeout lets the idle sweep run when no event arrives.
        const int Count = epoll_wait(Epoll_, Events.data(), static_cast<int>(Events.size()), 250);
        if (Count < 0 && errno != EINTR)
            RaiseSystem("epoll");
        for (int K = 0; K < Count; ++K) {
            if (Events[K].data.u64 == kListeningTag) {
                AcceptAll();
                continue;
            }
            std::shared_ptr<TConnection> Connection;
            {
                std::lock_guard Lock(Mutex_);
                // An event may name a connection that was closed or handed to a worker since the
                // wait returned, so it is looked up again under the lock.
                const auto Found = Connections_.find(static_cast<int>(Events[K].data.u64));
                if (Found != Connections_.end() && !Found->second->Busy)
                    Connection = Found->second;
            }
            if (Connection)
                Gather(Connection);
        }
        if (TServerClock::now() - LastSweep >= std::chrono::milliseconds(250)) {
            CloseIdle();
            LastSweep = TServerClock::now();
        }
    }
}

void TConnectionHub::AcceptAll() {
    for (;;) {
        sockaddr_storage Peer{};
        socklen_t PeerSize = sizeof Peer;
        // The listening socket is level-triggered, so accepting until failure empties the backlog,
        // and anything left reports again.
        const int Fd = accept4(Listening_, reinterpret_cast<sockaddr*>(&Peer), &PeerSize,
                               SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (Fd < 0)
            // EAGAIN: all taken. Out of descriptors: the idle sweep frees some, and the listening
            // socket stays ready until then.
            return;
        // Every answer is sent whole at once: waiting to fill a packet only delays it.
        const int Yes = 1;
        setsockopt(Fd, IPPROTO_TCP, TCP_NODELAY, &Yes, sizeof Yes);
        auto Connection = std::make_shared<TConnection>();
        Connection->Fd = Fd;
        AddressOf(Peer, Connection->PeerAddress, Connection->PeerPort);
        sockaddr_storage Local{};
        socklen_t LocalSize = sizeof Local;
        if (getsockname(Fd, reinterpret_cast<sockaddr*>(&Local), &LocalSize) == 0)
            AddressOf(Local, Connection->LocalAddress, Connection->LocalPort);
        Connection->Since = TServerClock::now();
        std::lock_guard Lock(Mutex_);
        // operator[] creates a zero count for a new peer. A refused new peer's entry is erased so
        // refusals leave no entries behind.
        size_t& FromPeer = PerPeer_[Connection->PeerAddress];
        if (Connections_.size() >= kMostConnections || FromPeer >= kMostConnectionsPerPeer) {
            if (FromPeer == 0)
                PerPeer_.erase(Connection->PeerAddress);
            SayBeforeClosing(Fd, kBusyAnswer);
            close(Fd);
            continue;
        }
        ++FromPeer;
        Connections_.emplace(Fd, Connection);
        // If arming fails, ArmLocked closes the connection, which also undoes the counts just
        // raised.
        ArmLocked(Connection, EPOLL_CTL_ADD);
    }
}

void TConnectionHub::Gather(const std::shared_ptr<TConnection>& Connection) {
    // One read per readiness: bytes left in the socket make it ready again once it is re-armed.
    char Buffer[8192];
    const ssize_t Received = recv(Connection->Fd, Buffer, sizeof Buffer, 0);
    // EAGAIN or EINTR only means no bytes yet, so the connection stays. A read of zero means the
    // peer closed.
    bool Closed = Received == 0 ||
                  (Received < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
    if (Received > 0) {
        // Since restarts only at the first byte of a new request, so a client sending a head in
        // small pieces cannot stretch kRequestHeadTime.
        if (Connection->Unread().empty())
            Connection->Since = TServerClock::now();
        Connection->Pending.append(Buffer, static_cast<size_t>(Received));
    }
    std::lock_guard Lock(Mutex_);
    // Checked before Closed: a client that sends a whole request and then shuts its side still has
    // the request queued.
    if (Connection->HoldsWholeHead()) {
        Connection->Busy = true;
        // Not re-armed, so the hub ignores this socket until Park, while the worker owns its
        // bytes.
        Queue_.push_back(Connection);
        Ready_.notify_one();
        return;
    }
    // The limit applies only while no whole head has arrived.
    if (Connection->Unread().size() > kMostRequestHeadBytes) {
        SayBeforeClosing(Connection->Fd, kHeadTooLongAnswer);
        Closed = true;
    }
    if (Closed) {
        CloseLocked(Connection);
        return;
    }
    ArmLocked(Connection, EPOLL_CTL_MOD);
}

void TConnectionHub::CloseIdle() {
    const TServerClock::time_point Now = TServerClock::now();
    std::lock_guard Lock(Mutex_);
    // Gathered first, because CloseLocked erases from Connections_, which the loop is walking.
    std::vector<std::shared_ptr<TConnection>> Late;
    for (const auto& [Fd, Connection] : Connections_) {
        // A busy connection's bytes belong to its worker, which the answer's time bounds.
        if (Connection->Busy)
            continue;
        // Nothing unread means waiting between requests and is allowed kIdleTime. A partial head
        // is allowed kRequestHeadTime counted from its first byte.
        const auto Allowed = Connection->Unread().empty() ? kIdleTime : kRequestHeadTime;
        if (Now - Connection->Since > Allowed)
            Late.push_back(Connection);
    }
    for (const auto& Connection : Late)
        CloseLocked(Connection);
}

void TConnectionHub::Park(const std::shared_ptr<TConnection>& Connection) {
    std::lock_guard Lock(Mutex_);
    Connection->Busy = false;
    // Idle time counts from the end of the answer. Serve returns only once no whole head remains,
    // so any bytes left are a partial head, timed from here.
    Connection->Since = TServerClock::now();
    ArmLocked(Connection, EPOLL_CTL_MOD);
}

void TConnectionHub::ArmLocked(const std::shared_ptr<TConnection>& Connection, int Operation) {
    epoll_event Event{};
    Event.events = EPOLLIN | EPOLLONESHOT;
    Event.data.u64 = static_cast<uint64_t>(Connection->Fd);
    if (epoll_ctl(Epoll_, Operation, Connection->Fd, &Event) != 0)
        CloseLocked(Connection);
}

void TConnectionHub::CloseLocked(const std::shared_ptr<TConnection>& Connection) {
    // Erasing first makes a second close of the same connection (sweep and worker) do nothing, so
    // no descriptor is closed twice and no count drops twice.
    if (Connections_.erase(Connection->Fd) == 0)
        return;
    const auto Peer = PerPeer_.find(Connection->PeerAddress);
    if (Peer != PerPeer_.end() && --Peer->second == 0)
        PerPeer_.erase(Peer);
    // Closed after the map entry is gone, so a descriptor number that accept4 reuses gets a fresh
    // entry.
    close(Connection->Fd);
}

void TConnectionHub::Work() {
    for (;;) {
        std::shared_ptr<TConnection> Connection;
        {
            std::unique_lock Lock(Mutex_);
            // The predicate guards against spurious wakeups and against another worker taking the
            // entry first.
            Ready_.wait(Lock, [this] { return !Queue_.empty(); });
            Connection = std::move(Queue_.front());
            Queue_.pop_front();
        }
        bool Keep = false;
        try {
            // Runs without the lock, since Busy already keeps the hub away from this connection.
            Keep = Serve_(*Connection);
        } catch (const std::exception&) {
            // The routes answer their own errors; what escapes them ends this connection alone.
        }
        // Keep stays false when Serve_ throws, so a failed request closes only its own connection.
        if (Keep) {
            Park(Connection);
        } else {
            std::lock_guard Lock(Mutex_);
            CloseLocked(Connection);
        }
    }
}

} // namespace buscacid
