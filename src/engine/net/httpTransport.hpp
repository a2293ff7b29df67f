// The seam under `http::`: what carries a request to a server and its response back.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

enum class HttpMethod { get, post };

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::get;
    std::map<std::string, std::string> headers = {};
    std::string body = {};
    /// For the whole exchange. Without one, the transfer must keep above `transferFloor`.
    std::optional<std::int64_t> timeoutMs = {};
    /// A longer body is a transfer cut short. Without one, or above it, `largestTransportBody` holds.
    std::optional<std::size_t> largestResponse = {};
};

/// The longest body that a transport takes whatever the request allows. One that its server announces longer is
/// refused before it travels, and one of unknown length is cut there: both are errors.
inline constexpr std::size_t largestTransportBody = std::size_t{512} << 20;

/// What a transfer without a time-out of its own must keep up, or it is given up as timed out: a connection within
/// `connectMs`, and then on average at least `bytesPerSecond` over any `windowMs`, the wait for the answer included.
/// The slowest mobile data that a phone still falls back on moves several times as much; a server that has stopped
/// answering, or that lets a byte through now and then, does not, and no such transfer holds the player for long.
struct TransferFloor {
    std::int64_t connectMs;
    std::int64_t windowMs;
    std::int64_t bytesPerSecond;
};
inline constexpr TransferFloor transferFloor{.connectMs = 30'000, .windowMs = 20'000, .bytesPerSecond = 1024};

struct HttpResponse {
    bool isError = false;       ///< No whole response came: no connection, a time-out, a cut transfer.
    bool isTimedOut = false;    ///< An error because the time-out or the floor ran out: the network is too slow.
    int status = 0;             ///< 0 when the server never answered.
    std::string response = {};  ///< The body; for an error, what went wrong.
    std::string url = {};
    std::int64_t resptime = 0;  ///< Milliseconds since the request left.

    static constexpr int statusOk = 200;
    static constexpr int statusNotFound = 404;

    bool isOk() const { return !isError && status == statusOk; }
};

struct HttpProgress {
    std::int64_t bytesTransferred = 0;
    std::int64_t bytesEstimated = 0;  ///< 0 while the size is unknown.

    double fraction() const {
        return bytesEstimated > 0 ? static_cast<double>(bytesTransferred) / static_cast<double>(bytesEstimated) : 0;
    }
    bool operator==(const HttpProgress&) const = default;
};

struct ConnectionStatus {
    bool isConnected = true;
    bool isMobile = false;
};

/// One request under way. Destroying it cancels the request.
class HttpExchange {
public:
    virtual ~HttpExchange() = default;

    /// Of the request's body for a POST, of the response's body otherwise.
    virtual HttpProgress progress() const = 0;
    /// Hands over the response once it is complete.
    virtual std::optional<HttpResponse> takeResponse() = 0;
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    virtual std::unique_ptr<HttpExchange> start(const HttpRequest& request) = 0;
    /// Moves every exchange on as far as it goes without waiting.
    virtual void advance() = 0;
    virtual ConnectionStatus connectionStatus() const = 0;
};

/// The real network: http and https only, certificates verified.
std::shared_ptr<HttpTransport> makeCurlTransport();
