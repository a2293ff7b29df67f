// The stand-in server in memory and on the virtual clock, with a hand on every reply.
#pragma once

#include "engine/net/httpTransport.hpp"
#include "engine/platform/environment.hpp"
#include "server/world.hpp"

struct MemoryNetwork;
struct Interception;
struct Delivery;

/// The reply to one command, kept back until the test lets it go. The client has it when one of these returns.
class HeldReply {
public:
    explicit HeldReply(std::shared_ptr<Interception> interception) : interception(std::move(interception)) {}

    /// The command has been sent and not yet answered.
    bool isWaiting() const;

    void answer(const Json& body) const;
    void answerEnvelope(const Json& envelope) const;
    void refuse(std::string_view message, int stat = 0) const;
    /// What the server's own handler answers, now.
    void release() const;
    /// A transport failure.
    void drop() const;

private:
    std::shared_ptr<Interception> interception;
};

/// Left alone, it answers in the next frame. Several orders for one command apply to its next sendings in turn.
class TestServer {
public:
    TestServer();

    /// The same environment with this server's transports, and with its addresses and key under the given settings.
    Environment connect(Environment surroundings = {}) const;

    server::World& world();
    /// The state of the player who logged in last.
    Json& player();

    // ---- The next reply to a command

    HeldReply hold(std::string_view cmd);
    void replyNext(std::string_view cmd, const Json& body);
    void replyNextEnvelope(std::string_view cmd, const Json& envelope);
    /// As it stands on the wire: an HTML page, cut cipher text, a status of 502.
    void replyNextRaw(std::string_view cmd, const server::Response& response);
    /// The handler's own envelope, changed.
    void editNext(std::string_view cmd, Fn<void(Json& envelope)> edit);
    void refuseNext(std::string_view cmd, std::string_view message, int stat = 0);
    void dropNext(std::string_view cmd);
    /// A delay beyond the request's time-out ends in that time-out.
    void delayNext(std::string_view cmd, Millis delay);

    /// Every reply to that command from now on, unless one of the above is waiting.
    void replyAlways(std::string_view cmd, const Json& body);

    /// Settles every command from now on for which there is no other order.
    void meddle(Fn<void(Delivery&)> meddler);
    /// Runs all that the network and the server do for a request inside this, so that a measurement can leave it out.
    void surroundServerWork(Fn<void(const Fn<void()>& work)> surround);
    bool hasRequestInFlight() const;

    // ---- The network. Every host leads to this server; an empty prefix means every address, and the push socket.

    void goDown(const std::string& urlPrefix = {});
    void comeBack(const std::string& urlPrefix = {});
    void setLatency(const std::string& urlPrefix, Millis latency);
    /// Answers that path ("/route") with this from now on.
    void serve(const std::string& path, const server::Response& response);
    /// Answers that path from now on with a body of unknown length that comes at this pace and never ends.
    void serveWithoutEnd(const std::string& path, double bytesPerSecond);
    void setConnectionStatus(ConnectionStatus status);

    // ---- What the client has sent, oldest first

    const std::vector<Json>& sent() const;
    std::vector<Json> sent(std::string_view cmd) const;
    /// Absent when there is none.
    Json lastSent(std::string_view cmd) const;
    std::vector<std::string> sentNames() const;
    const std::vector<HttpRequest>& requests() const;
    void forgetSent();

    // ---- The push channel

    void push(const Json& frame);
    void pushBytes(std::string_view bytes);
    /// What has been pushed and not yet read by the client.
    std::size_t pushBytesUnread() const;
    /// While muted, the push server hears the client but does not answer.
    void mutePush(bool isMuted = true);
    void dropPushConnection();
    bool isPushConnected() const;
    int pushConnectAttempts() const;
    /// The messages that the client has sent.
    const std::vector<Json>& pushReceived() const;

private:
    std::shared_ptr<MemoryNetwork> network;
};
