#include "server/me.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/text.hpp"
#include "server/chatRooms.hpp"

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

Handler unionOnly(Handler handler) {
    return [handler = std::move(handler)](Call& call) {
        return me(call).unionName.empty() ? refuse(outsideAnyUnion) : handler(call);
    };
}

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

std::vector<Emperor> emperors(Call& call) {
    std::vector<Emperor> reigning;
    for (const auto& [mark, beginning] : dataModule("server/players").members()) {
        const Json* played = lookUp(call.world.players, mark);
        const Json& record = played && (*played).has("role") ? *played : beginning;
        reigning.push_back({meOf(record), &record["tallies"], true, &record});
    }
    const Json& standings = dataModule("server/otherPlayers")["standings"];
    const int ownArea = me(call).areaId;
    for (const Json& speaker : chatSpeakers()) {
        const Json& standing = standings[speaker["UserId"].string()];
        if (standing["Strength"].count() <= 0) continue;
        const Json& looks = speaker["extra"];
        const std::string head = looks["logo"].string("1001");
        reigning.push_back({{.name = speaker["Nick"].string(),
                             .userId = speaker["UserId"].count(),
                             .areaId = ownArea + (speaker["isVisitor"].boolean() ? 1 : 0),
                             .headMark = head + "_0_0_0_0",
                             .headId = looks["logo"].integer(1001),
                             .vip = looks["vip"].integer(),
                             .power = standing["Strength"].count(),
                             .unionName = standing["UnionName"].string(),
                             .unionPost = standing["UnionId"].integer()},
                            &standing["tallies"]});
    }
    std::ranges::stable_sort(reigning, std::greater<>(), [](const Emperor& one) { return one.me.power; });
    return reigning;
}

const Json* recordOf(Call& call, Count userId) {
    for (const Emperor& one : emperors(call))
        if (one.record && one.me.userId == userId) return one.record;
    return nullptr;
}

Ranking rankAmong(const Json& others, const Json& mine, Count places) {
    Ranking ranking;
    const Count score = mine["score"].count();
    const auto addMine = [&] {
        ranking.rows.push(mine);
        ranking.myRank = static_cast<Count>(ranking.rows.size());
    };
    for (const Json& row : others) {
        if (score > 0 && ranking.myRank == 0 && score > row["score"].count()) addMine();
        ranking.rows.push(row);
    }
    if (score > 0 && ranking.myRank == 0 && static_cast<Count>(ranking.rows.size()) < places) addMine();
    return ranking;
}

const Json& stateOf(const Emperor& one, std::string_view name) {
    static const Json none;
    return one.record ? (*one.record)[name] : none;
}

Ranking rankWorld(Call& call, const Json& others, const Fn<Json(const Emperor&)>& rowOf, Count places) {
    const Count self = me(call).userId;
    std::vector<std::pair<Json, bool>> rows;
    std::vector<std::string> playing;
    std::vector<std::pair<Json, bool>> theirs;
    for (const Emperor& one : emperors(call)) {
        if (!one.record) continue;
        playing.push_back(one.me.name);
        Json row = rowOf(one);
        if (row["score"].count() > 0) theirs.emplace_back(std::move(row), one.me.userId == self);
    }
    for (const Json& row : others) {
        const std::string name = row["name"].string();
        if (std::ranges::find(playing, name) == playing.end()) rows.emplace_back(row, false);
    }
    for (auto& [row, isMine] : theirs) {
        const Count score = row["score"].count();
        const auto place =
            std::ranges::find_if(rows, [score](const auto& one) { return one.first["score"].count() < score; });
        rows.insert(place, {std::move(row), isMine});
    }
    Ranking ranking;
    for (auto& [row, isMine] : rows) {
        if (static_cast<Count>(ranking.rows.size()) >= places) break;
        ranking.rows.push(std::move(row));
        if (isMine) ranking.myRank = static_cast<Count>(ranking.rows.size());
    }
    return ranking;
}

}
