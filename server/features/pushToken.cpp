// The token with which a client opens the push channel.
#include "server/feature.hpp"

namespace server {
namespace {

const Feature pushToken([] {
    on("AntiAddiction.GetToken", [](Call& call) {
        const std::string token = call.world.newSecret();
        call.world.pushTokens[token] = call["Session"].string();
        return ok({{"token", token}});
    });

    onClientSettings([](const World& world, Json& settings) {
        const Config& config = world.config;
        settings.set("push", {{"testHost", config.pushHost}, {"liveHost", config.pushHost}, {"port", config.pushPort}});
    });
});

}
}
