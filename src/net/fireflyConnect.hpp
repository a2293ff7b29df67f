// The push channel's connection: text frames over a TCP socket that is polled in every display frame.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/net/tcp.hpp"

namespace fireflyConnect {

/// What a connection reports to its callback.
namespace Status {
inline constexpr std::string_view connected = "1_1";
inline constexpr std::string_view received = "1_2";  ///< one whole frame; its text comes with it
inline constexpr std::string_view lost = "0_1";      ///< connecting failed, or the connection is gone
inline constexpr std::string_view readFailed = "0_2";
}

struct ConnectParams {
    std::string server;
    int port = 0;
};

/// Its callback may close it, or drop the last pointer to it.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    using Callback = Fn<void(std::string_view status, const std::string& frameText)>;

    explicit Connection(ConnectParams params) : params(std::move(params)) {}

    /// Connects, waiting up to 3 s.
    bool start(Callback statusCallback);
    /// Starts again with the same callback, unless the socket still stands.
    void reconnect();
    void close();
    bool isActive() const { return socket != nullptr; }

    bool send(std::string_view message);

private:
    void poll();
    void lose();
    void report(std::string_view status, const std::string& frameText = {});

    ConnectParams params;
    Callback callback;
    std::unique_ptr<TcpSocket> socket;
    std::string received;
    Lifetime polling;
};

/// Null when the server or the port is missing.
std::shared_ptr<Connection> newConnection(const ConnectParams& params);

}
