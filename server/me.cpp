#include "server/me.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/text.hpp"

namespace server {

Count powerOf(const Json& role) {
    double power = 0;
    for (const auto& [attribute, value] : role["strength"].members()) power += value.number();
    return toCount(power);
}

std::string areaName(int areaId) {
    // The stand-in's areas are the first thousand, a hundred to each platform.
    if (areaId < 1 || areaId > 1000) return text::cat(areaId, "区");
    const std::string platform = std::to_string((areaId - 1) / 100 + 1);
    return text::cat(dataModule("config/areaCfg")["tNormalAreaName"][platform].string(), areaId % 100, "区");
}

Me me(Call& call) { return meOf(call.player()); }

Me meOf(const Json& player) {
    const Json& role = player["role"];
    const std::string headMark = role["headMark"].string("1001_0_0_0_0");
    const Json& in = role["myUnionInfo"];
    return {.name = role["name"].string("圣上"),
            .userId = role["userId"].count(),
            .areaId = role["createAreaType"].integer(1),
            .headMark = headMark,
            .headId = static_cast<int>(text::toNumber(headMark.substr(0, headMark.find('_'))).value_or(1001)),
            .vip = role["curVipLv"].integer(),
            .power = powerOf(role),
            .unionName = in["unionName"].string(),
            .unionPost = in.exists() ? in["position"].integer() : 0};
}

}
