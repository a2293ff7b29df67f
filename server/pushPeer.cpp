/*
 * Turns the bytes of one connection into JSON messages and answers each through `output`.
 * `receive` gathers bytes and cuts whole frames out of them, `handle` changes the token or the
 * labels, and `send` packs the answer. Whether he is signed in is looked up among the world's
 * tokens at each question, so it ends with his session and no one has to tell the peer.
 */
#include "server/pushPeer.hpp"

#include "engine/core/frames.hpp"

namespace server {
namespace {

enum class Act { none = 0, authenticate = 30000, heartbeat = 30002, subscribe = 30003, unsubscribe = 30006 };

constexpr int sessionErrorCode = 12004;

}

std::shared_ptr<PushPeer> PushPeer::accept(World& world) {
    auto peer = std::make_shared<PushPeer>(world);
    // The world holds weak pointers only, so peers whose owner has let them go are swept out when
    // the next one arrives.
    std::erase_if(world.pushPeers, [](const std::weak_ptr<PushPeer>& known) { return known.expired(); });
    world.pushPeers.push_back(peer);
    return peer;
}

bool PushPeer::receive(std::string_view bytes) {
    input += bytes;
    while (const std::optional<std::string> frame = frames::take(input)) handle(Json::parse(*frame).value_or(Json()));
    return !frames::isBroken(input);
}

void PushPeer::send(const Json& message) {
    if (givenUp) return;
    output += frames::pack(message.dump());
    if (output.size() <= largestBacklog) return;
    givenUp = true;
    output = {};
}

bool PushPeer::listensTo(std::string_view label) const {
    return isSignedIn() && !givenUp && (label.empty() || labels.contains(label));
}

bool PushPeer::isSignedIn() const { return !token.empty() && world.pushTokens.contains(token); }

void PushPeer::handle(const Json& message) {
    const Act act = message["ActId"].as(Act::none);
    if (act == Act::authenticate) token = message["Jwt"].string();
    // The channel is open for as long as the session whose token opened it lives.
    if (!isSignedIn()) return send({{"code", sessionErrorCode}});

    for (const std::string& label : message["ConnLabel"].strings()) {
        if (act == Act::subscribe) labels.insert(label);
        if (act == Act::unsubscribe) labels.erase(label);
    }
    send({{"code", 0}, {"info", {{"ActId", act}}}});
}

}
