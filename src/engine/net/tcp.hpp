// TCP client sockets, and the seam that makes them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

enum class TcpStatus {
    ok,
    closed,  ///< The connection is gone for good.
    failed,  ///< A time-out or another fault that left the connection standing.
};

/// A connected socket with no-delay and keep-alive on. Destroying it closes the connection.
class TcpSocket {
public:
    virtual ~TcpSocket() = default;

    /// Waits for room up to the socket's time-out.
    virtual TcpStatus send(std::string_view bytes) = 0;
    /// Appends to `buffer` what has arrived, which may be nothing. Never waits.
    virtual TcpStatus receive(std::string& buffer) = 0;
};

struct TcpEndpoint {
    std::string host;  ///< An address, or a name to look up.
    int port = 0;
};

class TcpTransport {
public:
    virtual ~TcpTransport() = default;

    /// Waits up to `timeoutMs`; null when the look-up or the connection fails.
    virtual std::unique_ptr<TcpSocket> connect(const TcpEndpoint& endpoint, std::int64_t timeoutMs) = 0;
};

/// The real network.
std::shared_ptr<TcpTransport> makeSocketTransport();
