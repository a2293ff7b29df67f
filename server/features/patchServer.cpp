// The patch server's version query. It knows of no patch until `publishPatch` gives it one.
#include "server/dispatch.hpp"
#include "server/feature.hpp"

namespace server {
namespace {

constexpr std::string_view patchPath = "/patch";

/// An empty request is the client's speed test; commands come as they do to the game server.
Response answer(World& world, const Request& request) {
    return request.body.empty() ? Response{} : respond(world, {.path = std::string(gamePath), .body = request.body});
}

Json getVersion(Call& call) {
    const Json& published = call.shared("patches")[call["ModName"].string()];
    return ok(published.exists() ? published : Json{{"version", 0}, {"url", ""}});
}

void pointClientHere(const World& world, Json& settings) {
    const aes::Key& key = world.config.key;
    settings.set("patch", {{"route", {{"0", Json::array({world.url(patchPath)})}}},
                           {"simulatorCipher", {{"key", key.secret}, {"iv", key.vector}}}});
}

const Feature patchServer([] {
    onHttp(patchPath, answer);
    onBeforeSession("MobileUpgrade.GetVersion", getVersion);
    onClientSettings(pointClientHere);
});

}
}
