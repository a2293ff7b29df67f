// Recruiting a minister in the Hanlin academy.
#include "server/feature.hpp"

namespace server {
namespace {

/// Who comes when the command names nobody.
constexpr int usualRecruit = 19;

Json recruit(Call& call) {
    const int id = call["ministerId"].integer(usualRecruit);
    Json& ministers = call.player().edit("ministers");
    for (const Json& minister : ministers) {
        if (minister["id"] == id) return refuse("已拥有该大臣");
    }
    const Json newcomer = {{"id", id}, {"lv", 1}, {"huaLingLv", 1}};
    ministers.push(newcomer);
    return ok({{"ministerDetailInfo", Json::array({newcomer})}});
}

const Feature recruiting([] { on("hanlin.recruit", recruit); });

}
}
