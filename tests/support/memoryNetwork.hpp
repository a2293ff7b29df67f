// The transports behind `TestServer`, which lead to the stand-in server without a socket.
#pragma once

#include <deque>

#include "engine/net/httpTransport.hpp"
#include "engine/net/tcp.hpp"
#include "server/pushPeer.hpp"
#include "server/wireFormat.hpp"

/// One HTTP request, as the network and the client's exchange both see it.
struct Delivery {
    void respond(const server::Response& response);
    void fail(std::string reason);
    void answer(const Json& envelope);
    /// What the server's own handler makes of the command.
    Json execute() const;

    std::shared_ptr<server::World> world;
    std::optional<server::Posted> posted;  ///< for a command
    Millis latency = 0;
    std::optional<HttpResponse> outcome;
    /// Of a body of unknown length that comes without end, in bytes a second: the delivery is never answered.
    std::optional<double> endlessPace;
};

/// A test's order for the next sending of one command.
struct Interception {
    std::string cmd;
    Fn<void(Delivery&)> onArrival;  ///< none holds the reply back
    std::shared_ptr<Delivery> delivery;
};

/// The server's end of the client's push socket.
struct PushLine {
    std::shared_ptr<server::PushPeer> peer;
    std::string unreadByTest;
    bool isDropped = false;
};

struct MemoryNetwork final : HttpTransport, TcpTransport, std::enable_shared_from_this<MemoryNetwork> {
    std::unique_ptr<HttpExchange> start(const HttpRequest& request) override;
    void advance() override {}
    ConnectionStatus connectionStatus() const override { return connection; }
    std::unique_ptr<TcpSocket> connect(const TcpEndpoint& endpoint, std::int64_t timeoutMs) override;

    bool isDown(std::string_view url) const;

    std::shared_ptr<server::World> world = std::make_shared<server::World>();

    std::deque<std::shared_ptr<Interception>> interceptions;
    Fn<void(Delivery&)> meddler;
    Fn<void(const Fn<void()>&)> aroundServerWork;
    std::vector<std::weak_ptr<Delivery>> deliveries;
    std::map<std::string, Json> standingReplies;
    std::map<std::string, server::Response> standingResponses;
    std::map<std::string, double> endlessBodies;
    std::set<std::string> downPrefixes;
    std::map<std::string, Millis> latencies;
    ConnectionStatus connection;

    std::vector<HttpRequest> requests;
    std::vector<Json> commands;

    std::weak_ptr<PushLine> pushLine;
    std::vector<Json> pushReceived;
    int pushConnectAttempts = 0;
    bool isPushMuted = false;

private:
    std::unique_ptr<HttpExchange> deliver(const HttpRequest& request);
    void route(const HttpRequest& request, const std::shared_ptr<Delivery>& delivery);
    bool intercept(const std::shared_ptr<Delivery>& delivery);
};
