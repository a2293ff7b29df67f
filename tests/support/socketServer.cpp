/*
 * Carries the client's HTTP and push traffic over real sockets to loopback servers that run only
 * when given a turn. A request goes to curl and is remembered as a transit; advancing the network
 * pumps curl and the servers until the responses that are due have arrived, and the exchange in
 * the client's hands reads them from the transit. Push sockets give the servers their turn on each
 * read. The requests and push bytes sent are kept, for tests to decode afterwards.
 */
#include "support/socketServer.hpp"

#include <algorithm>
#include <chrono>

#include "engine/core/frames.hpp"
#include "engine/net/tcp.hpp"
#include "server/dispatch.hpp"
#include "server/loopbackServer.hpp"
#include "server/pushPeer.hpp"
#include "server/wireFormat.hpp"

namespace {

// Bounds one advance in real time. A response still lacking then leaves its transit in place, and
// the next advance tries again.
constexpr std::chrono::seconds realPatience{20};

struct Address {
    std::unique_ptr<server::LoopbackServer> listener;  ///< none once it is dead
    Millis latency = 0;
};

/// A real exchange, and its response from the moment that it is whole.
struct Transit {
    std::string url;
    std::unique_ptr<HttpExchange> real;
    std::optional<HttpResponse> response;
    Millis startTime = clocks::uptime();
};

// Hands out only what the network's advance has stored in the transit; it does not take the
// response from the real exchange itself.
class TransitExchange final : public HttpExchange {
public:
    explicit TransitExchange(std::shared_ptr<Transit> transit) : transit(std::move(transit)) {}

    HttpProgress progress() const override { return transit->real->progress(); }
    std::optional<HttpResponse> takeResponse() override { return transit->response; }

private:
    std::shared_ptr<Transit> transit;
};

/// Lets the server have its turn before every read, and keeps a copy of what is sent.
class ServedSocket final : public TcpSocket {
public:
    // Both `serve` and `sent` reach into the network, which must outlive the socket.
    ServedSocket(std::unique_ptr<TcpSocket> real, Fn<void()> serve, std::string& sent)
        : real(std::move(real)), serve(std::move(serve)), sent(sent) {}

    TcpStatus send(std::string_view bytes) override {
        sent += bytes;
        return real->send(bytes);
    }
    TcpStatus receive(std::string& buffer) override {
        serve();
        return real->receive(buffer);
    }

private:
    std::unique_ptr<TcpSocket> real;
    Fn<void()> serve;
    std::string& sent;
};

}

struct SocketNetwork final : HttpTransport, TcpTransport {
    std::unique_ptr<HttpExchange> start(const HttpRequest& request) override {
        requests.push_back(request);
        const auto transit = std::make_shared<Transit>(request.url, curl->start(request));
        transits.push_back(transit);
        return std::make_unique<TransitExchange>(transit);
    }

    void advance() override {
        const auto deadline = std::chrono::steady_clock::now() + realPatience;
        // A count of one means that the client has let go of its exchange and only this list holds
        // the transit; erasing it drops the real exchange too.
        std::erase_if(transits, [](const auto& transit) { return transit.use_count() == 1; });
        // Blocks until no response is due, so that the frame in which a response appears does not
        // depend on how fast the machine is.
        while (isAnyDue() && std::chrono::steady_clock::now() < deadline) {
            curl->advance();
            serve(1);
            for (const auto& transit : transits) {
                if (!transit->response) transit->response = transit->real->takeResponse();
            }
        }
    }

    ConnectionStatus connectionStatus() const override { return {}; }

    std::unique_ptr<TcpSocket> connect(const TcpEndpoint& endpoint, std::int64_t timeoutMs) override {
        // Counted before connecting, so that failed attempts are included.
        ++pushConnectAttempts;
        std::unique_ptr<TcpSocket> real = sockets->connect(endpoint, timeoutMs);
        return real ? std::make_unique<ServedSocket>(
                          std::move(real), [this] { serve(0); }, pushSent)
                    : nullptr;
    }

    std::string open() {
        auto listener = std::make_unique<server::LoopbackServer>(key);
        const std::string baseUrl = listener->world.config.baseUrl;
        addresses[baseUrl].listener = std::move(listener);
        return baseUrl;
    }

    // Needs a living listener at home: the other addresses are served from this world as well, so
    // killing home takes it from them too.
    server::World& world() { return addresses.at(home).listener->world; }

    /// An address is silent while a request to it is younger than its latency.
    bool isSilent(std::string_view url) const {
        return std::ranges::any_of(addresses, [&](const auto& entry) {
            const auto& [baseUrl, address] = entry;
            const auto isYoung = [&entry](const auto& transit) {
                // The slash keeps an address that ends in :80 from matching one that ends in
                // :8080. One young request silences its whole address: with a latency of 200 and
                // requests at 0 and 150, both wait until 350.
                return !transit->response && transit->url.starts_with(entry.first + "/") &&
                       clocks::uptime() - transit->startTime < entry.second.latency;
            };
            // A dead address is not silent, so a request to it is due at once, whatever its
            // latency.
            return url.starts_with(baseUrl + "/") && address.listener && std::ranges::any_of(transits, isYoung);
        });
    }

    bool isAnyDue() const {
        return std::ranges::any_of(transits, [&](const auto& each) { return !each->response && !isSilent(each->url); });
    }

    void serve(Millis patience) {
        for (const auto& [baseUrl, address] : addresses) {
            if (!address.listener || isSilent(baseUrl + "/")) continue;
            baseUrl == home ? address.listener->serve(patience) : address.listener->serveFor(world(), patience);
        }
    }

    const aes::Key key = aes::generateKey();
    std::map<std::string, Address> addresses;
    // Opening home uses the key and the map, so both must be declared above it.
    const std::string home = open();
    std::shared_ptr<HttpTransport> curl = makeCurlTransport();
    std::shared_ptr<TcpTransport> sockets = makeSocketTransport();
    std::vector<std::shared_ptr<Transit>> transits;
    std::vector<HttpRequest> requests;
    std::string pushSent;
    int pushConnectAttempts = 0;
};

SocketServer::SocketServer() : network(std::make_shared<SocketNetwork>()) {}

ClientOptions SocketServer::options(ClientOptions wishes) const {
    // The lambda shares ownership of the network, which thus lives as long as a client uses it.
    // Settings given by the test win over those of the server.
    wishes.connect = [network = network](Environment surroundings) {
        surroundings.http = network;
        surroundings.tcp = network;
        surroundings.settings = server::clientSettings(network->world()).merge(surroundings.settings);
        return surroundings;
    };
    return wishes;
}

server::World& SocketServer::world() { return network->world(); }

std::string SocketServer::addAddress() { return network->open(); }

void SocketServer::setLatency(const std::string& baseUrl, Millis latency) {
    network->addresses.at(baseUrl).latency = latency;
}

void SocketServer::kill(const std::string& baseUrl) { network->addresses.at(baseUrl).listener.reset(); }

const std::vector<HttpRequest>& SocketServer::requests() const { return network->requests; }

// Covers requests to all addresses in the order they were started, answered or not. A body that
// cannot be read with the shared key is passed over.
std::vector<Json> SocketServer::sent(std::string_view cmd) const {
    std::vector<Json> matching;
    for (const HttpRequest& request : requests()) {
        const std::optional<server::Posted> posted = server::readPosted(request.body, network->key);
        if (posted && posted->fields["cmd"].string() == cmd) matching.push_back(posted->fields);
    }
    return matching;
}

// Appends the bytes unframed to the newest push connection, so a test can send part of a frame.
// That connection must exist and still be alive.
void SocketServer::pushBytes(std::string_view bytes) { world().pushPeers.back().lock()->output += bytes; }

void SocketServer::dropPushConnections() { network->addresses.at(network->home).listener->dropPushConnections(); }

int SocketServer::pushConnectAttempts() const { return network->pushConnectAttempts; }

std::vector<Json> SocketServer::pushReceived() const {
    std::vector<Json> messages;
    // Frames are taken from a copy, so each call returns the messages from the beginning again; an
    // incomplete frame at the end is left out.
    std::string bytes = network->pushSent;
    while (const auto frame = frames::take(bytes)) messages.push_back(Json::parse(*frame).value());
    return messages;
}
