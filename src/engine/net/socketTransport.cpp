/*
 * Makes TCP connections with the system's blocking sockets. A connect looks the endpoint up, tries
 * the addresses found in turn and hands over the first socket that connects, which closes its
 * descriptor when destroyed. Sending may block up to the time-out set while connecting, whereas
 * receiving takes only what is already there.
 */
#include "engine/net/tcp.hpp"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace {

constexpr std::size_t chunkSize = 64 << 10;

// Tells a lost peer from other faults. A send that times out gives EAGAIN, which counts as
// `failed`, not `closed`.
TcpStatus statusOf(int error) {
    const bool isGone = error == EPIPE || error == ECONNRESET || error == ECONNABORTED || error == ENOTCONN;
    return isGone ? TcpStatus::closed : TcpStatus::failed;
}

class SystemSocket final : public TcpSocket {
public:
    explicit SystemSocket(int family) : descriptor(::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    SystemSocket(const SystemSocket&) = delete;
    SystemSocket& operator=(const SystemSocket&) = delete;

    ~SystemSocket() override {
        if (descriptor >= 0) ::close(descriptor);
    }

    // 2500 ms becomes 2 s and 500,000 µs. If `socket` failed, the descriptor is -1 and connecting
    // fails too.
    bool connect(const addrinfo& address, std::int64_t timeoutMs) {
        // The send time-out bounds connecting too.
        setOption(SOL_SOCKET, SO_SNDTIMEO, timeval{.tv_sec = timeoutMs / 1000, .tv_usec = timeoutMs % 1000 * 1000});
        setOption(SOL_SOCKET, SO_KEEPALIVE, 1);
        setOption(IPPROTO_TCP, TCP_NODELAY, 1);
        return ::connect(descriptor, address.ai_addr, address.ai_addrlen) == 0;
    }

    TcpStatus send(std::string_view bytes) override {
        while (!bytes.empty()) {
            // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE, which ends
            // the process by default. A short write loops on with the rest.
            const ssize_t sent = ::send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent < 0 && errno != EINTR) return statusOf(errno);
            if (sent > 0) bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return TcpStatus::ok;
    }

    TcpStatus receive(std::string& buffer) override {
        std::array<char, chunkSize> chunk;
        // The flag makes this one call non-blocking while the descriptor stays blocking for
        // `send`. At most 64 KiB are taken; the rest waits for the next call.
        const ssize_t size = ::recv(descriptor, chunk.data(), chunk.size(), MSG_DONTWAIT);
        if (size == 0) return TcpStatus::closed;
        if (size < 0) return errno == EAGAIN || errno == EINTR ? TcpStatus::ok : statusOf(errno);
        buffer.append(chunk.data(), static_cast<std::size_t>(size));
        return TcpStatus::ok;
    }

private:
    template <class Value>
    void setOption(int level, int option, const Value& value) {
        ::setsockopt(descriptor, level, option, &value, sizeof value);
    }

    int descriptor;
};

using Addresses = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

Addresses resolve(const TcpEndpoint& endpoint) {
    // The zeroed family admits both IPv4 and IPv6 addresses.
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int error = getaddrinfo(endpoint.host.c_str(), std::to_string(endpoint.port).c_str(), &wanted, &found);
    return {error == 0 ? found : nullptr, freeaddrinfo};
}

class SocketTransport final : public TcpTransport {
public:
    std::unique_ptr<TcpSocket> connect(const TcpEndpoint& endpoint, std::int64_t timeoutMs) override {
        const Addresses addresses = resolve(endpoint);
        for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
            auto socket = std::make_unique<SystemSocket>(address->ai_family);
            if (socket->connect(*address, timeoutMs)) return socket;
        }
        return nullptr;
    }
};

}  // namespace

std::shared_ptr<TcpTransport> makeSocketTransport() { return std::make_shared<SocketTransport>(); }
