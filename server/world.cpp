/*
 * Supplies the world's shifted clock, its random texts and codes, and the sending of one message
 * to many push peers.
 */
#include "server/world.hpp"

#include "engine/core/clocks.hpp"
#include "engine/core/encoding.hpp"
#include "engine/core/secureRandom.hpp"
#include "engine/core/text.hpp"
#include "server/pushPeer.hpp"

namespace server {

Count World::now() const { return clocks::now() + clockOffset; }

std::string World::newSecret() {
    constexpr std::size_t bytes = 16;
    return text::upper(base16::encode(secureRandom::bytes(bytes)));
}

std::string World::newCode() {
    constexpr std::uint64_t codes = 1'000'000;
    std::uint64_t drawn = 0;
    // Eight bytes modulo a million favour no code by more than a part in ten to the thirteenth.
    for (const char byte : secureRandom::bytes(sizeof drawn)) drawn = drawn << 8 | static_cast<unsigned char>(byte);
    const std::string digits = std::to_string(drawn % codes);
    // The number's text has no leading zeros, so 4217 gets two in front and becomes "004217". The
    // remainder is below a million and has at most six digits, so the unsigned subtraction can't
    // wrap.
    return std::string(6 - digits.size(), '0') + digits;
}

void World::push(int msgType, const Json& data, std::string_view label) const {
    constexpr int everyServer = -1;
    // `data` goes in as dumped text, so a receiver has to parse `MsgData` a second time.
    const Json info = {
        {"MsgType", msgType}, {"ServerId", everyServer}, {"AppId", config.appId}, {"MsgData", data.dump()}};
    for (const std::weak_ptr<PushPeer>& known : pushPeers) {
        // The lock keeps a peer alive while it is sent to; an expired entry is passed over and
        // stays in the list.
        const std::shared_ptr<PushPeer> peer = known.lock();
        if (peer && peer->listensTo(label)) peer->send({{"code", 0}, {"info", info}});
    }
}

}
