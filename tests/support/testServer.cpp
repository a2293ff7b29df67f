/*
 * Turns a test's orders into state on one shared MemoryNetwork, which connect() also hands to the
 * client as both its HTTP and its TCP transport. An order for the next reply names a command and
 * carries a function that settles the delivery by answering it, failing it or running the handler.
 * Standing replies, latencies and prefixes that are down are kept on the same network. The queries
 * read back what the network has recorded, and the push methods act on the client's current push
 * line.
 */
#include "support/testServer.hpp"

#include <gtest/gtest.h>

#include "engine/core/frames.hpp"
#include "engine/net/http.hpp"
#include "server/dispatch.hpp"
#include "server/feature.hpp"
#include "support/memoryNetwork.hpp"

namespace {

// Orders are appended, so those for one command keep the sequence in which the test gave them. The
// entry is shared with the network, which is how a HeldReply can later see the delivery that
// arrived for it.
std::shared_ptr<Interception> order(MemoryNetwork& network, std::string_view cmd, Fn<void(Delivery&)> onArrival) {
    return network.interceptions.emplace_back(std::make_shared<Interception>(std::string(cmd), std::move(onArrival)));
}

// The assertion ends only this function, so a test that settles a reply too early or twice records
// a failure and goes on. It also guards the dereference of `delivery`, which is null until the
// command arrives.
void letGo(const std::shared_ptr<Interception>& held, const Fn<void(Delivery&)>& settle) {
    ASSERT_TRUE(HeldReply(held).isWaiting()) << "No " << held->cmd << " is waiting for its reply";
    settle(*held->delivery);
    http::poll();
}

}

// There is no delivery before the command is sent, and a settled one has an outcome, so both are
// checked.
bool HeldReply::isWaiting() const { return interception->delivery && !interception->delivery->outcome; }

void HeldReply::answer(const Json& body) const { answerEnvelope(server::ok(body)); }

void HeldReply::answerEnvelope(const Json& envelope) const {
    letGo(interception, [&](Delivery& delivery) { delivery.answer(envelope); });
}

void HeldReply::refuse(std::string_view message, int stat) const { answerEnvelope(server::refuse(message, stat)); }

// The handler runs at this moment and not when the command arrived, so it works on the world as
// the test has left it by now.
void HeldReply::release() const {
    letGo(interception, [](Delivery& delivery) { delivery.answer(delivery.execute()); });
}

void HeldReply::drop() const {
    letGo(interception, [](Delivery& delivery) { delivery.fail("dropped"); });
}

TestServer::TestServer() : network(std::make_shared<MemoryNetwork>()) {
    world().config = {.baseUrl = "http://court.test",
                      .pushHost = "push.court.test",
                      .pushPort = 8889,
                      .key = {.secret = "key-of-the-tests", .vector = "iv--of-the-tests"}};
}

// The server's own settings are the base, and those of the caller are merged over them.
Environment TestServer::connect(Environment surroundings) const {
    surroundings.http = network;
    surroundings.tcp = network;
    surroundings.settings = clientSettings(*network->world).merge(surroundings.settings);
    return surroundings;
}

server::World& TestServer::world() { return *network->world; }

// Looked up anew by the latest key at each call, so a second login makes this give another
// player's state.
Json& TestServer::player() { return world().players[world().latestPlayerKey]; }

// With no function to run at arrival, the delivery stays unsettled until the HeldReply settles it.
HeldReply TestServer::hold(std::string_view cmd) { return HeldReply(order(*network, cmd, {})); }

void TestServer::replyNext(std::string_view cmd, const Json& body) { replyNextEnvelope(cmd, server::ok(body)); }

// The envelope is captured by copy, because the order runs after this call has returned.
void TestServer::replyNextEnvelope(std::string_view cmd, const Json& envelope) {
    order(*network, cmd, [envelope](Delivery& delivery) { delivery.answer(envelope); });
}

void TestServer::replyNextRaw(std::string_view cmd, const server::Response& response) {
    order(*network, cmd, [response](Delivery& delivery) { delivery.respond(response); });
}

// The handler runs before the edit, so its changes to the world stay even if the edit turns the
// reply into a refusal.
void TestServer::editNext(std::string_view cmd, Fn<void(Json&)> edit) {
    order(*network, cmd, [edit = std::move(edit)](Delivery& delivery) {
        Json envelope = delivery.execute();
        edit(envelope);
        delivery.answer(envelope);
    });
}

// The handler does not run, so the command leaves the world as it was.
void TestServer::refuseNext(std::string_view cmd, std::string_view message, int stat) {
    replyNextEnvelope(cmd, server::refuse(message, stat));
}

void TestServer::dropNext(std::string_view cmd) {
    order(*network, cmd, [](Delivery& delivery) { delivery.fail("dropped"); });
}

// The handler runs when the command arrives; it is the reply that comes late.
void TestServer::delayNext(std::string_view cmd, Millis delay) {
    order(*network, cmd, [delay](Delivery& delivery) {
        delivery.latency = delay;
        delivery.answer(delivery.execute());
    });
}

// One standing reply is kept for each command, so a later call replaces the earlier one.
void TestServer::replyAlways(std::string_view cmd, const Json& body) {
    network->standingReplies[std::string(cmd)] = server::ok(body);
}

void TestServer::meddle(Fn<void(Delivery&)> meddler) { network->meddler = std::move(meddler); }

void TestServer::surroundServerWork(Fn<void(const Fn<void()>&)> surround) {
    network->aroundServerWork = std::move(surround);
}

// The network keeps weak pointers, so a request counts for as long as something still holds its
// delivery.
bool TestServer::hasRequestInFlight() const {
    return !std::ranges::all_of(network->deliveries, &std::weak_ptr<Delivery>::expired);
}

void TestServer::goDown(const std::string& urlPrefix) {
    network->downPrefixes.insert(urlPrefix);
    if (urlPrefix.empty()) dropPushConnection();
}

// Lifts each outage whose prefix begins with the given one: goDown("abc") is undone by
// comeBack("ab"), but not by comeBack("abcd").
void TestServer::comeBack(const std::string& urlPrefix) {
    std::erase_if(network->downPrefixes, [&](const std::string& down) { return down.starts_with(urlPrefix); });
}

void TestServer::setLatency(const std::string& urlPrefix, Millis latency) { network->latencies[urlPrefix] = latency; }

void TestServer::serve(const std::string& path, const server::Response& response) {
    network->standingResponses[path] = response;
}

void TestServer::serveWithoutEnd(const std::string& path, double bytesPerSecond) {
    network->endlessBodies[path] = bytesPerSecond;
}

void TestServer::setConnectionStatus(ConnectionStatus status) { network->connection = status; }

const std::vector<Json>& TestServer::sent() const { return network->commands; }

// Filters a copy, so the log keeps all its commands and the result outlives forgetSent().
std::vector<Json> TestServer::sent(std::string_view cmd) const {
    std::vector<Json> matching = sent();
    std::erase_if(matching, [cmd](const Json& command) { return command["cmd"].string() != cmd; });
    return matching;
}

Json TestServer::lastSent(std::string_view cmd) const {
    const std::vector<Json> matching = sent(cmd);
    return matching.empty() ? Json() : matching.back();
}

std::vector<std::string> TestServer::sentNames() const {
    std::vector<std::string> names;
    for (const Json& command : sent()) names.push_back(command["cmd"].string());
    return names;
}

const std::vector<HttpRequest>& TestServer::requests() const { return network->requests; }

// Clears the logs only: waiting orders, standing replies and the count of push connection attempts
// stay.
void TestServer::forgetSent() {
    network->commands.clear();
    network->requests.clear();
    network->pushReceived.clear();
}

void TestServer::push(const Json& frame) { pushBytes(frames::pack(frame.dump())); }

// The bytes are added to those that the client has not read yet. Without a connection the weak
// pointer could be empty, hence the assertion before it is used.
void TestServer::pushBytes(std::string_view bytes) {
    ASSERT_TRUE(isPushConnected()) << "The client has no push connection";
    network->pushLine.lock()->peer->output += bytes;
}

std::size_t TestServer::pushBytesUnread() const {
    const std::shared_ptr<PushLine> line = network->pushLine.lock();
    return line ? line->peer->output.size() : 0;
}

void TestServer::mutePush(bool isMuted) { network->isPushMuted = isMuted; }

void TestServer::dropPushConnection() {
    if (const std::shared_ptr<PushLine> line = network->pushLine.lock()) line->isDropped = true;
}

// A dropped line can still exist while something holds it, so the mark is checked as well as the
// pointer.
bool TestServer::isPushConnected() const {
    const std::shared_ptr<PushLine> line = network->pushLine.lock();
    return line && !line->isDropped;
}

int TestServer::pushConnectAttempts() const { return network->pushConnectAttempts; }

const std::vector<Json>& TestServer::pushReceived() const { return network->pushReceived; }
