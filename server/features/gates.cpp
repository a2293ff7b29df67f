// What the client asks before it opens a screen of the surrounding app.
#include "server/feature.hpp"

namespace server {
namespace {

const Feature gates([] {
    on("Family.Enter", [](Call&) { return ok({{"state", 1}}); });
    on("Festival.CheckHotUpdate", [](Call&) { return ok(); });
    // The harem itself is the app's; a player's entry may hold a "harem" block of the reply's fields.
    on("HouGong.EnterRespone", [](Call& call) {
        const Json& harem = call.player()["harem"];
        return ok(harem.isObject() ? harem : Json::object());
    });
    // The stars that a player has, as [id, level]; the hall is open to everyone.
    on("Old.GetImmortal", [](Call& call) {
        return ok({{"Asgard", call.player()["immortals"].isArray() ? call.player()["immortals"] : Json::array()},
                   {"IsOpen", 1}});
    });
});

}
}
