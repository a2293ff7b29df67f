// The token with which a client opens the push channel.
#include "server/feature.hpp"

namespace server {
namespace {

const Feature pushToken([] {
    on("AntiAddiction.GetToken", [](Call& call) {
        // One token a session: the one asked for last.
        const std::string session = call["Session"].string();
        std::erase_if(call.world.pushTokens, [&](const auto& held) { return held.second == session; });
        const std::string token = World::newSecret();
        call.world.pushTokens[token] = session;
        return ok({{"token", token}});
    });

    onClientSettings([](const World& world, Json& settings) {
        const Config& config = world.config;
        settings.set("push", {{"testHost", config.pushHost}, {"liveHost", config.pushHost}, {"port", config.pushPort}});
    });
});

}
}
