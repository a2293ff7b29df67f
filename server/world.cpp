#include "server/world.hpp"

#include "engine/core/clocks.hpp"
#include "engine/core/digest.hpp"
#include "engine/core/text.hpp"
#include "server/pushPeer.hpp"

namespace server {

Count World::now() const { return clocks::now() + clockOffset; }

std::string World::newSecret() {
    constexpr std::size_t length = 32;
    return text::upper(digest::hmacSha256(config.key.secret, text::cat(now(), ":", ++secretsMade)).substr(0, length));
}

void World::push(int msgType, const Json& data, std::string_view label) const {
    constexpr int everyServer = -1;
    const Json info = {
        {"MsgType", msgType}, {"ServerId", everyServer}, {"AppId", config.appId}, {"MsgData", data.dump()}};
    for (const std::weak_ptr<PushPeer>& known : pushPeers) {
        const std::shared_ptr<PushPeer> peer = known.lock();
        if (peer && peer->listensTo(label)) peer->send({{"code", 0}, {"info", info}});
    }
}

}
