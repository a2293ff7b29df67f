// The route document, and the command that the address speed test sends.
#include "server/dispatch.hpp"
#include "server/feature.hpp"
#include "server/me.hpp"

namespace server {
namespace {

constexpr std::string_view gateway = "g1";

/// A server is named as every screen names its area, from the login's role choice to a ranking's row.
Json serverEntry(int areaType) {
    const std::string sid = "s" + std::to_string(areaType);
    return {{"areaType", areaType}, {"name", areaName(areaType)}, {"sid", sid}, {"state", 1}, {"game", 1},
            {"gw", gateway},        {"rankSuffix", "rank/" + sid}};
}

Json candidateAddresses(const World& world) {
    const std::string game = world.url(gamePath);
    Json lists = {{"gwUrl", {{gateway, Json::array({game})}}}, {"picUrl", Json::array({world.url("/photo/upload")})}};
    for (const char* addressClass : {"newServer", "centerUrl", "chatUrl", "cUrl", "fUrl", "jpUrl"}) {
        lists.set(addressClass, Json::array({game + addressClass}));
    }
    return lists;
}

Response routeDocument(World& world, const Request&) {
    return Response::json({
        {"url", Json::array({serverEntry(1).set("combKey", "c1"), serverEntry(2)})},
        {"combineServerData", {{"c1", {{"areaType", 1}, {"name", areaName(1)}}}}},
        {"publicUrlList", candidateAddresses(world)},
        {"other", {{"multiRoute", 0}, {"ver", "10.0#10.10"}, {"switch", {{"areaLv", 1}}}}},
    });
}

const Feature routes([] {
    onHttp("/route", routeDocument);
    onClientSettings([](const World& world, Json& settings) { settings.set("routeUrl", world.url("/route")); });
    for (const char* cmd : {"CMD8", "old.CMD8"}) onBeforeSession(cmd, [](Call&) { return okLegacy(); });
});

}
}
