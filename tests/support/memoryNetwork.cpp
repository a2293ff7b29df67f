/*
 * Carries the client's HTTP requests and push socket to the server within the process, with
 * latency, time-outs and outages acted out on the client's clock. A request becomes a Delivery
 * shared by the network and the client's exchange; routing fills in its outcome at once, or leaves
 * it open for a test to answer later. The exchange shows that outcome only when the latency has
 * passed. Push bytes go straight to the peer, and its output waits there until the client reads
 * it.
 */
#include "support/memoryNetwork.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/clocks.hpp"
#include "engine/core/frames.hpp"
#include "engine/core/text.hpp"
#include "server/dispatch.hpp"

namespace {

/// Given up as the real transport gives it up: at the request's own time-out, or else once it falls below the floor;
/// a body without end, once it passes the longest that the request takes.
class MemoryExchange final : public HttpExchange {
public:
    MemoryExchange(const HttpRequest& request, std::shared_ptr<Delivery> delivery)
        : delivery(std::move(delivery)),
          timeout(request.timeoutMs ? std::optional(static_cast<Millis>(*request.timeoutMs)) : std::nullopt),
          uploadSize(std::ssize(request.body)),
          largestBody(std::min(request.largestResponse.value_or(largestTransportBody), largestTransportBody)) {}

    /// The bytes travel evenly over the latency.
    HttpProgress progress() const override {
        if (delivery->endlessPace)
            return {.bytesTransferred = std::min(endlessBytes(), static_cast<Count>(largestBody))};
        const Count size = this->size();
        // A latency of zero counts as finished at once, which also keeps the division away from
        // zero.
        const double share = elapsed() >= delivery->latency ? 1 : elapsed() / delivery->latency;
        return {.bytesTransferred = toCount(share * static_cast<double>(size)), .bytesEstimated = size};
    }

    std::optional<HttpResponse> takeResponse() override {
        if (delivery->endlessPace) return endlessResponse();
        const Millis limit = givenUpAt();
        // Judged by the latency and not by the time of asking: an answer due at 900 ms under a
        // limit of 1000 is still handed over if the client first asks at 5000.
        const bool isInTime = delivery->latency <= limit;
        // Handed over, as a real transport hands over the body that it filled; the delivery stays answered.
        if (delivery->outcome && isInTime && elapsed() >= delivery->latency) return std::move(*delivery->outcome);
        if (elapsed() >= limit) return HttpResponse{.isError = true, .isTimedOut = true, .response = "timed out"};
        return std::nullopt;
    }

private:
    Millis elapsed() const { return clocks::uptime() - startTime; }

    Count endlessBytes() const { return toCount(*delivery->endlessPace * elapsed() / 1000); }

    std::optional<HttpResponse> endlessResponse() const {
        const bool keepsUp = *delivery->endlessPace >= static_cast<double>(transferFloor.bytesPerSecond);
        // The request's own time-out comes first; without one, a pace under the floor ends after
        // the floor's window, and a faster one only by its length.
        const Millis limit = timeout   ? *timeout
                             : keepsUp ? std::numeric_limits<Millis>::infinity()
                                       : static_cast<Millis>(transferFloor.windowMs);
        if (elapsed() >= limit) return HttpResponse{.isError = true, .isTimedOut = true, .response = "timed out"};
        if (endlessBytes() > static_cast<Count>(largestBody))
            return HttpResponse{.isError = true, .response = "too long a body"};
        return std::nullopt;
    }

    // A request with a body is measured by its upload alone, however long the reply; one without
    // is measured by the reply, which is 0 until there is an outcome.
    Count size() const {
        const Count downloadSize = delivery->outcome ? std::ssize(delivery->outcome->response) : 0;
        return uploadSize > 0 ? uploadSize : downloadSize;
    }

    /// Since the bytes travel evenly, a transfer that keeps above the floor over its first window keeps above it to
    /// the end; one that has no answer yet moves nothing.
    Millis givenUpAt() const {
        if (timeout) return *timeout;
        const auto window = static_cast<Millis>(transferFloor.windowMs);
        // 1000 bytes over 4000 ms make 250 bytes a second. A latency within the window passes
        // whatever the rate, so a tiny quick reply is not given up.
        const double bytesPerSecond = static_cast<double>(size()) * 1000 / std::max(delivery->latency, 1.0);
        const bool keepsUp = delivery->outcome && (delivery->latency <= window ||
                                                   bytesPerSecond >= static_cast<double>(transferFloor.bytesPerSecond));
        return keepsUp ? std::numeric_limits<Millis>::infinity() : window;
    }

    std::shared_ptr<Delivery> delivery;
    Millis startTime = clocks::uptime();
    std::optional<Millis> timeout;
    Count uploadSize;
    std::size_t largestBody;
};

class MemorySocket final : public TcpSocket {
public:
    MemorySocket(std::shared_ptr<MemoryNetwork> network, std::shared_ptr<PushLine> line)
        : network(std::move(network)), line(std::move(line)) {}

    TcpStatus send(std::string_view bytes) override {
        if (line->isDropped) return TcpStatus::closed;
        // A send need not end where a frame ends, so the bytes gather here and whole frames are
        // taken out for the test's record. A muted server is not given the bytes, but the test
        // still sees them.
        line->unreadByTest += bytes;
        while (const std::optional<std::string> frame = frames::take(line->unreadByTest)) {
            network->pushReceived.push_back(Json::parse(*frame).value_or(Json()));
        }
        if (!network->isPushMuted) line->peer->receive(bytes);
        return TcpStatus::ok;
    }

    TcpStatus receive(std::string& buffer) override {
        // A dropped line still hands over what the peer had already written, and reports the
        // closing only once that is read; sending fails at once.
        if (line->isDropped && line->peer->output.empty()) return TcpStatus::closed;
        buffer += std::exchange(line->peer->output, {});
        return TcpStatus::ok;
    }

private:
    std::shared_ptr<MemoryNetwork> network;
    std::shared_ptr<PushLine> line;
};

std::optional<server::Request> toServerRequest(const HttpRequest& sent) {
    constexpr std::string_view schemeEnd = "://";
    if (!sent.url.starts_with("http://") && !sent.url.starts_with("https://")) return std::nullopt;
    // The search starts behind the scheme, whose own slashes would otherwise be taken for the
    // path.
    const std::size_t pathStart = sent.url.find('/', sent.url.find(schemeEnd) + schemeEnd.size());

    server::Request request = server::requestFor(pathStart == std::string::npos ? "/" : sent.url.substr(pathStart));
    request.body = sent.body;
    // Names are stored in lower case, so a look-up must use lower case too.
    for (const auto& [name, value] : sent.headers) request.headers[text::lower(name)] = value;
    return request;
}

}

void Delivery::respond(const server::Response& response) {
    outcome = HttpResponse{.status = response.status, .response = response.body};
}

void Delivery::fail(std::string reason) { outcome = HttpResponse{.isError = true, .response = std::move(reason)}; }

// Needs a delivery with `posted` set, since the reply is written to fit the command that came; the
// same holds for `execute`.
void Delivery::answer(const Json& envelope) { respond(writeReply(envelope, *posted, world->config.key)); }

Json Delivery::execute() const { return server::execute(*world, posted->fields); }

std::unique_ptr<HttpExchange> MemoryNetwork::start(const HttpRequest& request) {
    if (!aroundServerWork) return deliver(request);
    std::unique_ptr<HttpExchange> exchange;
    // The wrapper has to call the function it is given before it returns, or the client gets a
    // null exchange.
    aroundServerWork([&] { exchange = deliver(request); });
    return exchange;
}

std::unique_ptr<HttpExchange> MemoryNetwork::deliver(const HttpRequest& request) {
    const auto delivery = std::make_shared<Delivery>(world, server::readPosted(request.body, world->config.key));
    // A readable body without a command is handled as a plain request: it is not recorded in
    // `commands` and no interception applies.
    if (delivery->posted && !delivery->posted->fields.has("cmd")) delivery->posted.reset();
    // The map is sorted, and of two prefixes of one address the shorter comes first, so the
    // longest match is written last and wins.
    for (const auto& [prefix, latency] : latencies) {
        if (request.url.starts_with(prefix)) delivery->latency = latency;
    }
    std::erase_if(deliveries, [](const std::weak_ptr<Delivery>& earlier) { return earlier.expired(); });
    deliveries.push_back(delivery);
    // Recorded before routing, so that a callback run on arrival already finds its own request in
    // the lists.
    requests.push_back(request);
    if (delivery->posted) commands.push_back(delivery->posted->fields);

    route(request, delivery);
    return std::make_unique<MemoryExchange>(request, delivery);
}

void MemoryNetwork::route(const HttpRequest& request, const std::shared_ptr<Delivery>& delivery) {
    const std::optional<server::Request> arrived = toServerRequest(request);
    // The order decides which setting wins: an outage, then a standing response, an endless body,
    // a test's hold on the command, and last the real server.
    if (!arrived || isDown(request.url)) return delivery->fail("cannot connect");
    if (const server::Response* response = lookUp(standingResponses, arrived->path))
        return delivery->respond(*response);
    if (const double* pace = lookUp(endlessBodies, arrived->path)) {
        delivery->endlessPace = *pace;
        return;
    }
    if (delivery->posted && intercept(delivery)) return;
    delivery->respond(server::respond(*world, *arrived));
}

/// Whether a test has an order for this command.
bool MemoryNetwork::intercept(const std::shared_ptr<Delivery>& delivery) {
    const std::string cmd = delivery->posted->fields["cmd"].string();
    const auto order = std::ranges::find(interceptions, cmd, &Interception::cmd);
    if (order != interceptions.end()) {
        // The order is kept alive by this copy and removed before its callback runs, so it serves
        // one sending and the callback may add orders of its own.
        const std::shared_ptr<Interception> interception = *order;
        interceptions.erase(order);
        interception->delivery = delivery;
        if (interception->onArrival) interception->onArrival(*delivery);
        return true;
    }
    const Json* envelope = lookUp(standingReplies, cmd);
    if (envelope) delivery->answer(*envelope);
    // The meddler takes over every command left, and the server is not asked afterwards: unless
    // the meddler answers or fails the delivery, it stays open.
    if (!envelope && meddler) meddler(*delivery);
    return envelope || meddler;
}

std::unique_ptr<TcpSocket> MemoryNetwork::connect(const TcpEndpoint& endpoint, std::int64_t) {
    ++pushConnectAttempts;
    // No address is given to match here, so only a prefix of no length, which matches every
    // request as well, takes the push line down.
    if (isDown({}) || endpoint.port != world->config.pushPort) return nullptr;
    const auto line = std::make_shared<PushLine>(server::PushPeer::accept(*world));
    // Only a weak reference is kept; the socket owns the line, which ends with it unless a test
    // holds it.
    pushLine = line;
    return std::make_unique<MemorySocket>(shared_from_this(), line);
}

bool MemoryNetwork::isDown(std::string_view url) const {
    return std::ranges::any_of(downPrefixes, [url](const std::string& prefix) { return url.starts_with(prefix); });
}
