// The stand-in server on real loopback sockets, for a `Client` that still runs on the virtual clock.
//
//     SocketServer server;
//     Client game = Client::inMainCity(server.options());
#pragma once

#include "support/client.hpp"

struct SocketNetwork;

/// A frame waits until the requests that are due have been answered, so a busy machine changes no outcome.
class SocketServer {
public:
    SocketServer();

    /// The same options, with the real transports and this server's addresses.
    ClientOptions options(ClientOptions wishes = {}) const;
    server::World& world();

    /// Opens one more port to the same world, and gives its base address.
    std::string addAddress();
    /// That address leaves its requests waiting for so much virtual time.
    void setLatency(const std::string& baseUrl, Millis latency);
    /// Closes that address for good. The first one takes the push channel and the world with it.
    void kill(const std::string& baseUrl);

    /// Oldest first.
    const std::vector<HttpRequest>& requests() const;
    std::vector<Json> sent(std::string_view cmd) const;

    /// To the newest push connection, whether or not they make a whole frame.
    void pushBytes(std::string_view bytes);
    void dropPushConnections();
    int pushConnectAttempts() const;
    /// The messages that the client has sent on the push channel.
    std::vector<Json> pushReceived() const;

private:
    std::shared_ptr<SocketNetwork> network;
};
