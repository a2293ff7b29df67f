// HTTP and TCP against real sockets.
#include <gtest/gtest.h>
#include <httplib.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/encoding.hpp"
#include "engine/core/frames.hpp"
#include "engine/core/gzip.hpp"
#include "engine/core/text.hpp"
#include "engine/net/http.hpp"
#include "engine/net/tcp.hpp"
#include "engine/platform/folders.hpp"
#include "server/dispatch.hpp"
#include "server/loopbackServer.hpp"
#include "support/sandbox.hpp"

namespace {

using namespace std::chrono_literals;

// Joins the client's curl and socket transports to a server in the same process. Neither side
// moves unless runUntil turns the loop, so a test that waits in another way gets no answer from
// this server.
class Loopback : public testing::Test {
protected:
    /// Runs both sides in real time; a server that is not served accepts connections and then stays silent.
    bool runUntil(const Fn<bool()>& condition, bool isServed = true, std::chrono::seconds limit = 20s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            // Tests may have reset the server, in which case only the client's frames run.
            if (isServed && server) server->serve(1);
            box.frame();
        }
        // The condition is evaluated once more after the loop. One with effects, such as reading
        // from a socket, must therefore still hold when it is repeated.
        return condition();
    }

    HttpResponse await(bool isServed = true) {
        EXPECT_TRUE(runUntil([&] { return response.has_value(); }, isServed));
        // Taking the response out empties the slot, so that the next wait cannot be satisfied by
        // an old answer. After a time-out the caller gets a default response and the failure is
        // already recorded.
        return std::exchange(response, {}).value_or(HttpResponse{});
    }

    // There is one slot for the answer, so a second request that uses keep must not be under way
    // at the same time.
    HttpResponse fetch(const HttpRequest& request, bool isServed = true) {
        http::request(owner, request, keep);
        return await(isServed);
    }

    std::string url(std::string_view path) const { return server->world.url(path); }
    static files::Path document(std::string_view name) { return *folders::pathForFile(name, Directory::documents); }

    Sandbox box{{.http = makeCurlTransport(), .tcp = makeSocketTransport()}};
    // Optional so that a test can stop the server with reset and start another in its place; url()
    // needs it to be present.
    std::optional<server::LoopbackServer> server{aes::generateKey()};
    Lifetime owner;
    std::optional<HttpResponse> response;
    http::Listener keep = [this](const HttpResponse& arrived) { response = arrived; };
};

}

TEST_F(Loopback, ALargeEncipheredCommandIsAnswered) {
    // The key belongs to this server's world, so command and reply are enciphered and read with
    // the same one.
    const aes::Key key = server->world.config.key;
    const Json command = {{"cmd", "CMD8"}, {"padding", std::string(50'000, 'x')}};
    const HttpResponse reply = fetch(
        {.url = url("/game/rank"), .method = HttpMethod::post, .body = "data=" + *aes::encrypt(command.dump(), key)});

    ASSERT_TRUE(reply.isOk()) << reply.status << reply.response;
    EXPECT_EQ(Json::parse(aes::decrypt(reply.response, key).value()).value()["Stat"], 1);
}

// A few kilobytes that inflate to more than the bound, and a body announced longer than it, are refused unread.
TEST_F(Loopback, ARequestBodyBeyondItsBoundIsRefusedEvenWhenItInflatesToIt) {
    const aes::Key key = server->world.config.key;
    const std::string command = "data=" + *aes::encrypt(Json({{"cmd", "CMD8"}}).dump(), key);
    // The padding alone is as long as the bound, so the inflated body exceeds it by the length of
    // the command, while the assertion below shows that the compressed body stays small.
    const std::string inflating = gzip::compress(command + std::string(server::largestRequestBody, ' '));
    ASSERT_LT(inflating.size(), 100'000u);
    const struct {
        const char* name;
        std::string body;
        std::map<std::string, std::string> headers;
    } cases[] = {{"compressed", inflating, {{"Content-Encoding", "gzip"}}},
                 {"announced", std::string(server::largestRequestBody + 1, 'x'), {}}};
    // The first case passes any check of the announced length and can be caught only while
    // inflating; the second is one byte over as it stands.
    for (const auto& [name, body, headers] : cases) {
        const HttpResponse reply =
            fetch({.url = url("/game/rank"), .method = HttpMethod::post, .headers = headers, .body = body});
        EXPECT_EQ(reply.status, 413) << name;
    }
    // The same command compressed without padding is accepted, which shows that the refusal above
    // was for the size and not for the encoding.
    const HttpResponse small = fetch({.url = url("/game/rank"),
                                      .method = HttpMethod::post,
                                      .headers = {{"Content-Encoding", "gzip"}},
                                      .body = gzip::compress(command)});
    EXPECT_TRUE(small.isOk()) << small.status;
}

namespace {

/// A connection of a peer of its own to the loopback server, which writes what it likes when it likes.
struct RawPeer {
    explicit RawPeer(int port) {
        // Port and address have to be in network byte order. The member named socket hides the
        // system call, hence the :: before the calls.
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<std::uint16_t>(port)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    RawPeer(const RawPeer&) = delete;
    ~RawPeer() { ::close(socket); }

    bool write(std::string_view bytes) const {
        // A peer that has been hung up on is still written to. MSG_NOSIGNAL turns that into a
        // failed send; a SIGPIPE would end the test program.
        return ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    /// Whether the server has hung up, or answered and hung up.
    bool isClosed() const {
        pollfd watched{.fd = socket, .events = POLLIN};
        // A timeout of 0 makes this a glance: with nothing to read the connection counts as open.
        if (::poll(&watched, 1, 0) <= 0) return false;
        std::array<char, 4096> bytes;
        const ssize_t got = ::recv(socket, bytes.data(), bytes.size(), MSG_DONTWAIT);
        if (got > 0) answer.append(bytes.data(), static_cast<std::size_t>(got));
        // Bytes that were read give false even if the end follows them, so callers ask repeatedly:
        // one call collects the answer and a later one sees the 0 of the hang-up. A reset counts
        // as closed, a read that would merely block does not.
        return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // Mutable because isClosed is const and yet gathers what it reads.
    mutable std::string answer;
};

int portOf(const std::string& baseUrl) { return std::stoi(baseUrl.substr(baseUrl.rfind(':') + 1)); }

}

// Fourteen peers that send a byte a second hold the door from nobody else, and each is hung up on at the deadline of
// a whole request, however steadily it trickles.
TEST_F(Loopback, SlowPeersStarveNobodyAndAreHungUpOnAtTheirDeadline) {
    const int port = portOf(server->world.config.baseUrl);
    std::vector<std::unique_ptr<RawPeer>> slow;
    for (int peer = 0; peer < 14; ++peer) {
        slow.push_back(std::make_unique<RawPeer>(port));
        // The blank line that ends the headers is left out, so the server goes on waiting for the
        // rest of the request.
        slow.back()->write("POST /game/rank HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    const auto trickle = [&] {
        // The byte lengthens an unfinished header line, so the peer is never idle for long and
        // never complete either.
        for (const auto& peer : slow) peer->write("X");
    };
    const auto started = std::chrono::steady_clock::now();
    http::request(owner, {.url = url("/route")}, keep);
    // The limit of 5 s lies well under the 10 s that the slow peers are shown to last below, so
    // the answer cannot have waited for them to go.
    ASSERT_TRUE(runUntil([&] { return response.has_value(); }, true, 5s)) << "another is answered meanwhile";
    EXPECT_TRUE(response->isOk());

    bool allClosed = false;
    while (!allClosed && std::chrono::steady_clock::now() - started < 25s) {
        trickle();
        // A condition that is never true serves for the full second, which sets the pace of a byte
        // a second.
        runUntil([] { return false; }, true, 1s);
        // all_of stops at the first open peer, so those after it are looked at in a later round.
        allClosed = std::ranges::all_of(slow, [](const auto& peer) { return peer->isClosed(); });
    }
    EXPECT_TRUE(allClosed);
    EXPECT_GT(std::chrono::steady_clock::now() - started, 10s) << "not before the deadline";
}

// A body that stops coming is a request that timed out, not one too large.
TEST_F(Loopback, AStalledBodyIsAnsweredAsATimeOut) {
    const RawPeer peer(portOf(server->world.config.baseUrl));
    // 100 bytes are announced and 5 are sent, after which the peer keeps the connection open and
    // says nothing.
    peer.write("POST /game/rank HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\ndata=");
    ASSERT_TRUE(runUntil([&] { return peer.isClosed(); }, true, 20s));
    EXPECT_TRUE(peer.answer.starts_with("HTTP/1.1 408")) << peer.answer.substr(0, 40);
}

TEST_F(Loopback, SilenceARefusedConnectionAndOtherSchemesAreErrors) {
    // Left unserved, the server takes the connection and never answers, so the request's own 100
    // ms must end it.
    EXPECT_TRUE(fetch({.url = url("/route"), .timeoutMs = 100}, false).isError);

    // The file exists and can be read, so the error must come from the scheme and not from a
    // missing file.
    files::write(document("secret"), "text");
    EXPECT_TRUE(fetch({.url = "file://" + document("secret").string()}).isError);

    // The address is taken before the reset, since url() reads it from the server.
    const std::string address = url("/route");
    server.reset();
    const HttpResponse refused = fetch({.url = address});
    EXPECT_TRUE(refused.isError);
    // A failed request still tells which address it was for.
    EXPECT_EQ(refused.url, address);
}

TEST_F(Loopback, AServerThatComesBackTakesAgainThePortsThatTheSettingsNameWhenTheyAreFree) {
    // The ports are read from the settings that a client is given, the way a restarted server
    // learns of them.
    const server::Ports named = server::Ports::namedIn(server::clientSettings(server->world));
    const std::string address = server->world.config.baseUrl;
    EXPECT_EQ(text::cat("http://127.0.0.1:", named.http), address);
    EXPECT_EQ(named.push, server->world.config.pushPort);

    // The first server still holds both ports, so the second must fall back to others and not
    // fail.
    const server::LoopbackServer other(aes::generateKey(), named);
    EXPECT_NE(other.world.config.baseUrl, address);
    EXPECT_NE(other.world.config.pushPort, named.push);

    EXPECT_FALSE(fetch({.url = url("/route")}).isError);
    // The old server has to let go of the ports before the new one asks for them. It has just
    // served a request on one, so connections it has closed must not keep the port from being
    // taken again.
    server.reset();
    server.emplace(aes::generateKey(), named);
    EXPECT_EQ(server->world.config.baseUrl, address);
    EXPECT_EQ(server->world.config.pushPort, named.push);
    EXPECT_FALSE(fetch({.url = url("/route")}).isError);
}

TEST_F(Loopback, ASilentServerHoldsUpNeitherTheLoopNorAnotherRequest) {
    httplib::Server silent;  // It listens but never accepts: the connection waits in its queue.
    // Binding also starts listening, so the system completes the connection although nobody
    // accepts it.
    const int port = silent.bind_to_any_port("127.0.0.1");
    std::optional<HttpResponse> slow;
    http::request(owner, {.url = text::cat("http://127.0.0.1:", port, "/"), .timeoutMs = 2000},
                  [&](const HttpResponse& arrived) { slow = arrived; });

    // This must be answered within the 2 s that the silent request is allowed, or the next check
    // could not tell the two apart.
    EXPECT_TRUE(fetch({.url = url("/route")}).isOk());
    EXPECT_FALSE(slow) << "the silent server held up the other request";
    ASSERT_TRUE(runUntil([&] { return slow.has_value(); }));
    EXPECT_TRUE(slow->isError);
}

TEST_F(Loopback, ADownloadThatTricklesIsGivenUpOnceItFallsBelowTheFloor) {
    httplib::Server trickling;
    constexpr std::size_t announced = 1'200'000;
    trickling.Get("/picture", [](const httplib::Request&, httplib::Response& response) {
        // One byte every 400 ms is 2.5 a second against 1,200,000 announced. Bytes keep coming, so
        // a limit on silence alone would not end this; the floor on the rate must.
        response.set_content_provider(announced, "image/png", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(400ms);
            return sink.write("x", 1);
        });
    });
    const int port = trickling.bind_to_any_port("127.0.0.1");
    // Declared after the server, so the thread is joined before the server is destroyed.
    const std::jthread serving([&] { trickling.listen_after_bind(); });
    const auto start = std::chrono::steady_clock::now();

    http::download(owner,
                   {.url = text::cat("http://127.0.0.1:", port, "/picture"), .file = "art/slow", .onComplete = keep});
    const bool hasEnded = runUntil([&] { return response.has_value(); }, false, 40s);
    // The stop comes before the first assertion, because a failed one leaves the test at once and
    // joining a thread that still listens would never end.
    trickling.stop();
    ASSERT_TRUE(hasEnded) << "a byte every 0.4 s kept the download going";
    EXPECT_TRUE(response->isError && response->isTimedOut) << response->response;
    // The window of the floor is what the download may take, with 10 s to spare for a slow
    // machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(transferFloor.windowMs) + 10s);
}

TEST_F(Loopback, ADownloadLongerThanItsBoundIsRefusedWhenAnnouncedAndCutWhenItComesWithoutEnd) {
    constexpr std::size_t bound = 1 << 20;
    const std::string block(64 * 1024, 'x');
    // Atomic because the host's thread adds to it while the test's thread reads it.
    std::atomic<std::size_t> sent = 0;
    httplib::Server host;
    // Announced one byte longer than the bound, and then never sent, so that only the announcement can end it.
    host.Get("/announced", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(bound + 1, "application/zip", [](std::size_t, std::size_t, httplib::DataSink&) {
            // Returning true without writing keeps the response open with no body; the pause keeps
            // the thread from spinning.
            std::this_thread::sleep_for(100ms);
            return true;
        });
    });
    host.Get("/endless", [&](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/zip", [&](std::size_t, httplib::DataSink& sink) {
            // Counted before the write, so a block that the client no longer takes is included.
            sent += block.size();
            return sink.write(block.data(), block.size());
        });
    });
    const int port = host.bind_to_any_port("127.0.0.1");
    const std::jthread serving([&] { host.listen_after_bind(); });

    std::vector<std::optional<HttpResponse>> ends;
    for (const std::string_view path : {"/announced", "/endless"}) {
        // Both paths aim at the same file, and the check further down finds neither of them left
        // there.
        http::download(owner, {.url = text::cat("http://127.0.0.1:", port, path),
                               .file = "update.zip",
                               .largestResponse = bound,
                               .onComplete = keep});
        runUntil([&] { return response.has_value(); }, false, 10s);
        // Moves the answer out for the next path. If none came in time an empty entry is kept, and
        // the assertion below reports it.
        ends.push_back(std::exchange(response, {}));
    }
    host.stop();
    for (const std::optional<HttpResponse>& end : ends) {
        ASSERT_TRUE(end.has_value()) << "a body longer than its bound held the download";
        // An end by time-out would also be an error, so it is ruled out to show that the bound did
        // it.
        EXPECT_TRUE(end->isError && !end->isTimedOut) << end->url << ": " << end->response;
    }
    EXPECT_FALSE(files::isFile(document("update.zip")));
    // 64 times the bound leaves room for what the sockets' buffers swallow before the host notices
    // the cut.
    EXPECT_LT(sent, 64 * bound) << "the endless body went on long after its bound";
}

TEST_F(Loopback, ASelfSignedCertificateIsRefused) {
    const std::string certificate = document("certificate.pem"), key = document("key.pem");
    const std::string makeCertificate = text::format(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
        "-out '{}' -keyout '{}' 2>/dev/null",
        certificate, key);
    ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
    httplib::SSLServer impostor(certificate.c_str(), key.c_str());
    const int port = impostor.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    const std::jthread serving([&] { impostor.listen_after_bind(); });
    // The thread may not have begun to listen yet, and a stop before it does would not end it.
    runUntil([&] { return impostor.is_running(); });

    const HttpResponse reply = fetch({.url = text::cat("https://127.0.0.1:", port, "/")});
    impostor.stop();
    EXPECT_TRUE(reply.isError);
    // The word in the message tells a refused certificate from a connection that failed for
    // another reason.
    EXPECT_TRUE(text::contains(reply.response, "certificate")) << reply.response;
}

TEST_F(Loopback, TheUsersProxyIsNotAskedForAServerOnThisMachine) {
    // Nothing is expected to listen on port 1, so a request sent through this proxy would fail.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    EXPECT_TRUE(fetch({.url = url("/route")}).isOk());
    // The environment belongs to the whole test program, so it is put back for the tests that
    // follow.
    unsetenv("http_proxy");
}

TEST_F(Loopback, ACancelledOrOwnerlessRequestNeverCallsBack) {
    const auto forbidden = [](const HttpResponse&) { ADD_FAILURE(); };
    Lifetime screen;
    http::request(screen, {.url = url("/route")}, forbidden);
    const HttpCall call = http::request(owner, {.url = url("/route")}, forbidden);
    // One frame lets both requests get under way, so what is tested is ending them in flight: one
    // through its owner, the other through its handle.
    box.frame();
    screen.end();
    call.cancel();

    // This later request keeps loop and server turning until it is answered, which gives a stray
    // callback of the earlier two the time to show itself.
    EXPECT_TRUE(fetch({.url = url("/route")}).isOk());
    EXPECT_FALSE(call.isPending());
}

TEST_F(Loopback, ADownloadReportsProgressAndReplacesItsFileOnlyOnSuccess) {
    const std::string content(3'000'000, 'z');
    server->world.files["big"] = content;
    HttpProgress last;
    const auto download = [&](std::string_view path, const std::string& file) {
        http::download(
            owner, {.url = url(path), .file = file, .onProgress = [&](auto now) { last = now; }, .onComplete = keep});
        return await();
    };

    EXPECT_TRUE(download("/files/big", "art/big").isOk());
    // The last report must be the complete one, with received and total both at 3,000,000.
    EXPECT_EQ(last, (HttpProgress{3'000'000, 3'000'000}));
    EXPECT_EQ(download("/files/none", "art/big").status, 404);
    // The 404 above was aimed at the same file and must not have touched it. Comparing inside
    // EXPECT_TRUE keeps a failure from printing three megabytes.
    EXPECT_TRUE(files::read(document("art/big")) == content);
    // A name that climbs out of the documents folder is an error even though the server has the
    // content.
    EXPECT_TRUE(download("/files/big", "../escaped").isError);
}

TEST_F(Loopback, AnUploadedPhotoComesBack) {
    // The length is given because the text holds a zero byte: 2 + 1 + 5 = 8. Without it the string
    // would end after two bytes.
    const std::string photo("\xFF\xD8\0photo", 8);
    // Escaped because the same value also goes into the query of the address at the end.
    const std::string postStr = url::escape(*aes::encrypt("10001;3;1;1;2", server->world.config.key));
    // The login is executed directly on the server's world, as the test needs its session and not
    // the exchange.
    const Json session = server::execute(server->world, {{"cmd", "Old.Login"}, {"Mark", "established"}})["Session"];
    files::write(document("photo.jpg"), photo);
    const auto upload = [&](const std::string& file) {
        http::upload(owner, {.url = url("/photo/upload"),
                             .file = file,
                             .headers = {{"PostStr", postStr}, {"Session", session.string()}},
                             .onComplete = keep});
        return await();
    };

    // A file that is not there ends in an error delivered to the same listener, so the wait does
    // not run out.
    EXPECT_TRUE(upload("missing.jpg").isError);
    EXPECT_TRUE(upload("photo.jpg").isOk());
    EXPECT_EQ(fetch({.url = url("/photo?PostStr=" + postStr)}).response, photo);
}

TEST_F(Loopback, ASocketExchangesFramesAndNoticesTheEnd) {
    // Given by name, so connecting includes resolving it.
    const TcpEndpoint endpoint{"localhost", server->world.config.pushPort};
    const std::unique_ptr<TcpSocket> socket = environment().tcp->connect(endpoint, 1000);
    ASSERT_TRUE(socket);

    std::string received;
    EXPECT_EQ(socket->send(frames::pack(R"({"ActId":30000,"Jwt":"forged"})")), TcpStatus::ok);
    // An ok with nothing received means that no bytes have come yet, so both are asked for; what
    // has come stays in the string for frames::take.
    EXPECT_TRUE(runUntil([&] { return socket->receive(received) == TcpStatus::ok && !received.empty(); }));
    EXPECT_EQ(frames::take(received), R"({"code":12004})");

    server.reset();
    EXPECT_TRUE(runUntil([&] { return socket->receive(received) == TcpStatus::closed; }));
    // With the server gone a connection attempt yields null and does not throw.
    EXPECT_FALSE(environment().tcp->connect(endpoint, 1000));
}

// What follows would pile up in the server for as long as the client goes on sending.
TEST_F(Loopback, APushClientThatAnnouncesAMessageBeyondTheLongestIsHungUpOn) {
    const std::unique_ptr<TcpSocket> socket =
        environment().tcp->connect({"127.0.0.1", server->world.config.pushPort}, 1000);
    ASSERT_TRUE(socket);
    // Packing a message one byte too long and keeping just the header gives a frame that announces
    // more than is allowed.
    const std::string announced =
        frames::pack(std::string(frames::longestMessage + 1, ' ')).substr(0, frames::headerSize);
    // The 1000 bytes are far fewer than announced, so the server must decide by the header and not
    // wait for the whole message.
    EXPECT_EQ(socket->send(announced + std::string(1000, ' ')), TcpStatus::ok);
    std::string received;
    EXPECT_TRUE(runUntil([&] { return socket->receive(received) == TcpStatus::closed; }, true, 5s));
}

TEST_F(Loopback, SendingToAPeerThatNeverReadsTimesOut) {
    const auto socket = environment().tcp->connect({"127.0.0.1", server->world.config.pushPort}, 50);
    ASSERT_TRUE(socket);
    // The send blocks this thread, which is also the one that would serve, so nothing reads. 64
    // MiB are meant to be more than the buffers of both ends hold, and the 50 given to connect
    // bounds the wait.
    EXPECT_EQ(socket->send(std::string(64 << 20, 'x')), TcpStatus::failed);
}

TEST_F(Loopback, ConnectingToAPeerWhoseQueueIsFullTimesOut) {
    httplib::Server neverAccepts;
    const TcpEndpoint endpoint{"127.0.0.1", neverAccepts.bind_to_any_port("127.0.0.1")};
    constexpr std::size_t longerThanItsQueue = 64;
    std::vector<std::unique_ptr<TcpSocket>> sockets;
    do {
        // Every connection is kept, since closing one could free its place in the queue. The loop
        // ends at the first that fails, or at 64 if none does.
        sockets.push_back(environment().tcp->connect(endpoint, 200));
    } while (sockets.back() && sockets.size() < longerThanItsQueue);

    // The first must succeed, or the failure of the last would say nothing about a full queue.
    EXPECT_TRUE(sockets.front());
    EXPECT_FALSE(sockets.back());
}
