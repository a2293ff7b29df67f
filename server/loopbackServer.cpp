#include "server/loopbackServer.hpp"

#include <httplib.h>

#include <sys/stat.h>

#include <condition_variable>
#include <filesystem>
#include <future>

#include "engine/core/text.hpp"
#include "server/dispatch.hpp"
#include "server/pushPeer.hpp"

namespace server {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr int requestTimeout = 408, payloadTooLarge = 413;

/// Owns a socket.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { ::close(number); }

    const int number;
};

/// Binding a port that another server holds fails, as it should; one that a closed server left behind does not.
void reuseOnlyAFreePort(int socket) {
    constexpr int enabled = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &enabled, sizeof enabled);
}

/// "http://127.0.0.1:8080/route" names 8080.
int portOf(std::string_view url) {
    const std::string prefix = text::cat("http://", loopback, ":");
    if (!url.starts_with(prefix)) return 0;
    url.remove_prefix(prefix.size());
    const std::optional<Count> port = text::toWhole(url.substr(0, url.find('/')));
    return port && *port > 0 && *port < 65536 ? static_cast<int>(*port) : 0;
}

/// The library's server, with a deadline for each connection as a whole. Its reads have a time-out each, so a peer
/// that sends a byte now and then would hold one of its threads for as long as he liked: a watch shuts every
/// connection to this port that is still open at its deadline, and whatever reads it then fails. The library gives
/// no hold on the sockets that it accepts, so the watch finds them among the process's own.
class Listener : public httplib::Server {
public:
    Listener() {
        new_task_queue = [] { return new httplib::ThreadPool(workers); };
    }

    /// Starts the watch over the connections to that port.
    void watchPort(int port) {
        watchdog = std::jthread([this, port](const std::stop_token& stop) { watch(stop, port); });
    }

    ~Listener() override {
        watchdog.request_stop();
        turn.notify_all();
    }

private:
    using Clock = std::chrono::steady_clock;

    /// The inode of a socket of this process that is a connection accepted on that port.
    static std::optional<ino_t> acceptedOn(int descriptor, int port) {
        struct stat status {};
        if (::fstat(descriptor, &status) != 0 || !S_ISSOCK(status.st_mode)) return std::nullopt;
        sockaddr_in local{}, peer{};
        socklen_t size = sizeof local;
        if (::getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &size) != 0 || local.sin_family != AF_INET ||
            ntohs(local.sin_port) != port)
            return std::nullopt;
        size = sizeof peer;
        if (::getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return std::nullopt;
        return status.st_ino;
    }

    void watch(const std::stop_token& stop, int port) {
        constexpr auto pace = std::chrono::milliseconds(250);
        std::map<ino_t, Clock::time_point> firstSeen;
        std::unique_lock lock(mutex);
        while (!turn.wait_for(lock, pace, [&] { return stop.stop_requested(); })) {
            std::map<ino_t, Clock::time_point> seen;
            std::error_code fault;
            for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", fault)) {
                const std::optional<Count> descriptor = text::toWhole(entry.path().filename().string());
                const std::optional<ino_t> socket =
                    descriptor ? acceptedOn(static_cast<int>(*descriptor), port) : std::nullopt;
                if (!socket) continue;
                const auto known = firstSeen.find(*socket);
                const Clock::time_point since = known == firstSeen.end() ? Clock::now() : known->second;
                seen[*socket] = since;
                if (Clock::now() - since > requestDeadline) ::shutdown(static_cast<int>(*descriptor), SHUT_RDWR);
            }
            firstSeen = std::move(seen);
        }
    }

    /// Far more than the requests of the players on one machine that come at once, so that a few slow peers hold
    /// only a few of them, and each of those for no longer than its deadline.
    static constexpr std::size_t workers = 64;
    /// A request on the loopback comes in moments, and the largest upload well within this.
    static constexpr auto requestDeadline = std::chrono::seconds(15);

    std::mutex mutex;
    std::condition_variable_any turn;
    std::jthread watchdog;  // Last, so that it stops while what it watches still stands.
};

}

Ports Ports::namedIn(const Json& settings) {
    const Count push = settings["push"]["port"].count();
    return {.http = portOf(settings["routeUrl"].string()),
            .push = push > 0 && push < 65536 ? static_cast<int>(push) : 0};
}

/// The library's threads only read requests and write responses; in between they wait for `serve`.
class LoopbackServer::HttpDoor {
public:
    explicit HttpDoor(int wanted) {
        // An idle connection that was kept alive would hold one of the few threads, and delay stopping.
        listener.set_keep_alive_max_count(1);
        listener.set_tcp_nodelay(true);
        listener.Get(".*", [this](const auto& request, auto& response) { relay(request, {}, response); });
        // A body announced longer is refused before it travels.
        listener.set_payload_max_length(largestRequestBody);
        // Reading the body here spares it the library's size limit for forms, and counts what a compressed one
        // inflates to, which the announced length does not tell.
        listener.Post(".*", [this](const auto& request, auto& response, const httplib::ContentReader& read) {
            std::string body;
            bool isTooLong = false;
            const bool isWhole = read([&](const char* bytes, std::size_t size) {
                isTooLong = size > largestRequestBody - body.size();
                if (!isTooLong) body.append(bytes, size);
                return !isTooLong;
            });
            // A body that stopped coming, or was cut at its deadline, is a request that timed out; one announced
            // longer than the bound is not read at all.
            const bool isAnnouncedLonger =
                text::toWhole(request.get_header_value("Content-Length")).value_or(0) > Count{largestRequestBody};
            if (!isWhole) {
                response.status = isTooLong || isAnnouncedLonger ? payloadTooLarge : requestTimeout;
                return;
            }
            relay(request, std::move(body), response);
        });
        listener.set_socket_options(reuseOnlyAFreePort);
        port = wanted > 0 && listener.bind_to_port(loopback, wanted) ? wanted : listener.bind_to_any_port(loopback);
        if (port < 0) throw std::runtime_error("cannot listen for HTTP");
        listener.watchPort(port);
        thread = std::jthread([this] { listener.listen_after_bind(); });
        while (!listener.is_running()) std::this_thread::yield();
    }

    ~HttpDoor() {
        const std::scoped_lock lock(mutex);
        isClosed = true;
        for (Job& job : jobs) job.response.set_value(unavailable());
        listener.stop();
    }

    void serve(World& world, Millis patience) {
        for (Job& job : takeJobs(patience)) {
            try {
                job.response.set_value(respond(world, job.request));
            } catch (const std::exception& fault) {
                fmt::print(stderr, "{}: {}\n", job.request.path, fault.what());
                job.response.set_value({.status = 500, .body = "internal error"});
            }
        }
    }

    int port = 0;

private:
    struct Job {
        Request request;
        std::promise<Response> response;
    };

    static Response unavailable() { return {.status = 503, .body = "stopping"}; }

    void relay(const httplib::Request& incoming, std::string body, httplib::Response& outgoing) {
        Request request = requestFor(incoming.target);
        request.body = std::move(body);
        for (const auto& [name, value] : incoming.headers) request.headers[text::lower(name)] = value;

        const Response response = submit(std::move(request)).get();
        outgoing.status = response.status;
        outgoing.set_content(response.body, response.contentType);
    }

    std::future<Response> submit(Request request) {
        const std::scoped_lock lock(mutex);
        Job& job = jobs.emplace_back(std::move(request));
        if (isClosed) job.response.set_value(unavailable());
        jobArrived.notify_one();
        return job.response.get_future();
    }

    std::vector<Job> takeJobs(Millis patience) {
        std::unique_lock lock(mutex);
        jobArrived.wait_for(lock, std::chrono::milliseconds(toCount(patience)), [this] { return !jobs.empty(); });
        return std::exchange(jobs, {});
    }

    std::mutex mutex;
    std::condition_variable jobArrived;
    std::vector<Job> jobs;
    bool isClosed = false;
    Listener listener;
    std::jthread thread;  // Last, so that it is joined while everything that it uses still stands.
};

class LoopbackServer::PushDoor {
public:
    explicit PushDoor(int wanted) {
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<std::uint16_t>(wanted)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        reuseOnlyAFreePort(listener.number);
        const bool isBound = ::bind(listener.number, generic, size) == 0;
        address.sin_port = 0;
        if ((!isBound && ::bind(listener.number, generic, size) != 0) || ::listen(listener.number, SOMAXCONN) != 0 ||
            ::getsockname(listener.number, generic, &size) != 0) {
            throw std::runtime_error("cannot listen for the push channel");
        }
        port = ntohs(address.sin_port);
    }

    void serve(World& world) {
        for (int socket; (socket = ::accept4(listener.number, nullptr, nullptr, socketFlags)) >= 0;) {
            constexpr int enabled = 1;
            ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &enabled, sizeof enabled);
            clients.emplace_back(socket, world);
        }
        std::erase_if(clients, [](const Client& client) { return !client.exchangeBytes(); });
    }

    void dropClients() { clients.clear(); }

    int port = 0;

private:
    static constexpr int socketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

    struct Client {
        Client(int socket, World& world) : socket(socket), peer(PushPeer::accept(world)) {}

        /// False once the client has gone, or is hung up on for a broken stream.
        bool exchangeBytes() const {
            std::array<char, 4096> chunk;
            const ssize_t received = ::recv(socket.number, chunk.data(), chunk.size(), 0);
            if (received == 0 || (received < 0 && errno != EAGAIN)) return false;
            if (received > 0 && !peer->receive({chunk.data(), static_cast<std::size_t>(received)})) return false;
            if (peer->isGivenUp()) return false;

            const ssize_t sent = ::send(socket.number, peer->output.data(), peer->output.size(), MSG_NOSIGNAL);
            if (sent > 0) peer->output.erase(0, static_cast<std::size_t>(sent));
            return true;
        }

        Descriptor socket;
        std::shared_ptr<PushPeer> peer;
    };

    Descriptor listener{::socket(AF_INET, SOCK_STREAM | socketFlags, 0)};
    std::list<Client> clients;
};

LoopbackServer::LoopbackServer(aes::Key key, Ports wanted)
    : http(std::make_unique<HttpDoor>(wanted.http)), push(std::make_unique<PushDoor>(wanted.push)) {
    world.config = {.baseUrl = text::cat("http://", loopback, ":", http->port),
                    .pushHost = loopback,
                    .pushPort = push->port,
                    .key = std::move(key)};
}

LoopbackServer::~LoopbackServer() = default;

void LoopbackServer::serveFor(World& other, Millis patience) { http->serve(other, patience); }

void LoopbackServer::dropPushConnections() { push->dropClients(); }

void LoopbackServer::serve(Millis patience) {
    http->serve(world, patience);
    push->serve(world);
}

}
