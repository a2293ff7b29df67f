// The artifact draw: the year's season score and its two thresholds, the draws left, the pool with what the player
// owns, the record, and the notices of other players' draws, which keep coming.
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/rng.hpp"
#include "server/features/annualSeason.hpp"
#include "server/me.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

/// The year has as many artifacts as the draw screen has places for.
constexpr int artifactCount = 6;
constexpr Count noticesPerPage = 10;
constexpr const char* names[artifactCount] = {"无相宝瓶", "轩辕剑", "盘古斧", "昊天塔", "东皇钟", "炼妖壶"};

/// The year's season score, the hall's, earns one draw at each threshold that it has passed.
constexpr Count scoreThresholds[] = {2000, 4000};

std::string yearKey(Call& call) { return inServersZone(call.world.now(), "%Y"); }

Json& mine(Call& call) {
    return call.state("artifacts", {{"drawn", Json::object()}, {"owned", Json::object()}, {"history", Json::array()}});
}

/// The year's pool holds so many of each artifact, and a draw takes one of them.
constexpr Count eachInPool = 3;

/// How many of that artifact the year's pool still holds for him.
Count leftInPool(Call& call, int id) {
    return std::max<Count>(0, eachInPool - mine(call)["pool"][yearKey(call)][std::to_string(id)].count());
}

/// The draws of the year that the player has not made yet.
Count drawsLeft(Call& call) {
    const Count score = seasonScoreOfYear(call);
    const auto earned = std::ranges::count_if(scoreThresholds, [score](Count threshold) { return score >= threshold; });
    return std::max<Count>(0, earned - mine(call)["drawn"][yearKey(call)].count());
}

/// The others who reign in the world draw one every ten minutes, each of his own area: before the first look, and on
/// the world's clock after it, however often anybody asks.
constexpr Count othersDrawEvery = 600;

void pushNotice(Json& all, const std::string& name, const std::string& artifact, int areaId, Count at) {
    all.push({{"noticeId", all.size() + 1},
              {"name", name},
              {"artifactName", artifact},
              {"areaId", areaId},
              {"time", inServersZone(at, "%Y-%m-%d %H:%M")}});
}

/// Notices of everyone, oldest first: the others' draws that the world's time has brought, and the player's own.
Json& notices(Call& call) {
    Json& all = call.shared("artifactNotices", Json::array());
    Json& othersAt = call.shared("artifactNoticesOthersAt", 0);
    const Count now = call.world.now();
    const std::vector<Me> drawers = othersOfTheWorld(call);
    if (drawers.empty()) return all;
    const auto drawerOf = [&](std::size_t told) -> const Me& { return drawers[told % drawers.size()]; };
    if (all.empty()) {
        for (int id = 1; id <= 24; ++id)
            pushNotice(all, drawerOf(all.size()).name, names[id % artifactCount], drawerOf(all.size()).areaId,
                       now - (25 - id) * othersDrawEvery);
        othersAt = now - othersDrawEvery;
    }
    // Of a long absence only the last day's draws are told.
    constexpr Count toldAtMost = 24 * 3600;
    if (othersAt.count() < now - toldAtMost) othersAt = now - toldAtMost;
    for (Count at = othersAt.count() + othersDrawEvery; at <= now; at += othersDrawEvery) {
        pushNotice(all, drawerOf(all.size()).name, names[all.size() % artifactCount], drawerOf(all.size()).areaId, at);
        othersAt = at;
    }
    return all;
}

void addNotice(Call& call, const std::string& name, const std::string& artifact) {
    pushNotice(notices(call), name, artifact, me(call).areaId, call.world.now());
}

const Feature artifactsFeature([] {
    on("Artifact.Enter", [](Call& call) {
        Json list = Json::array();
        for (int id = 1; id <= artifactCount; ++id) list.push({{"id", id}, {"name", names[id - 1]}});
        return ok({{"score", seasonScoreOfYear(call)},
                   {"scoreList", Json::array({scoreThresholds[0], scoreThresholds[1]})},
                   {"times", drawsLeft(call)},
                   {"isFull", false},
                   {"artifactsList", list}});
    });
    on("Artifact.Wager", [](Call& call) {
        if (drawsLeft(call) <= 0) return refuse("剩余次数不足");
        Json& record = mine(call);
        std::vector<int> inPool;
        for (int id = 1; id <= artifactCount; ++id)
            if (leftInPool(call, id) > 0) inPool.push_back(id);
        if (inPool.empty()) return refuse("神器已被抽完");
        const int id = rng::pick(inPool);
        const std::string key = std::to_string(id);
        const Count grade = record["owned"].has(key) ? record["owned"][key].count() + 1 : 0;
        record.edit("owned").set(key, grade);
        const std::string year = yearKey(call);
        record.edit("drawn").set(year, record["drawn"][year].count() + 1);
        record.edit("pool").edit(year).set(key, record["pool"][year][key].count() + 1);
        record.edit("history").push(
            {{"id", id}, {"time", inServersZone(call.world.now(), "%Y-%m-%d %H:%M")}, {"name", names[id - 1]}});
        addNotice(call, me(call).name, names[id - 1]);
        return ok({{"id", id}, {"name", names[id - 1]}, {"starLv", grade}});
    });
    on("Artifact.Preview", [](Call& call) {
        Json list = Json::array();
        for (int id = 1; id <= artifactCount; ++id)
            list.push({{"id", id},
                       {"name", names[id - 1]},
                       {"remain", leftInPool(call, id)},
                       {"unlockState", mine(call)["owned"].has(std::to_string(id)) ? 1 : 0},
                       {"detail", "上古神器，可提升全体大臣属性"},
                       {"probability", fmt::format("{:.2f}%", 100.0 / artifactCount)}});
        return ok(list);
    });
    on("Artifact.GetHistory", [](Call& call) { return ok({{"artifactsList", mine(call)["history"]}}); });
    on("Artifact.NewNotice", [](Call& call) {
        const std::optional<Json> fresh = noticesAfter(call, notices(call));
        return fresh ? ok({{"messageList", *fresh}}) : refuse(wrongFigure);
    });
    on("Artifact.Notice", [](Call& call) {
        const Json& all = notices(call);
        const Count pages = (static_cast<Count>(all.size()) + noticesPerPage - 1) / noticesPerPage;
        // A page beyond the notices is empty.
        const Count page = wholeWithinOr(call["page"], std::max<Count>(pages, 1), 1, pages + 1).value_or(pages + 1);
        Json rows = Json::array();
        for (Count index = (page - 1) * noticesPerPage; index < std::min<Count>(page * noticesPerPage, all.size());
             ++index)
            rows.push(all[index]);
        return ok({{"current", page}, {"rows", rows}});
    });
});

}
}
