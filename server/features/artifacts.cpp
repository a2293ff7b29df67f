// The artifact draw: the year's season score and its two thresholds, the draws left, the pool with what the player
// owns, the record, and the notices of other players' draws, which keep coming.
#include <algorithm>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "engine/core/rng.hpp"
#include "server/features/annualSeason.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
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

/// The draws of the year that the player has not made yet.
Count drawsLeft(Call& call) {
    const Count score = seasonScoreOfYear(call);
    const auto earned = std::ranges::count_if(scoreThresholds, [score](Count threshold) { return score >= threshold; });
    return std::max<Count>(0, earned - mine(call)["drawn"][yearKey(call)].count());
}

/// The others who reign in the world draw one every ten minutes of the year's seasons, in turn, each of his own area;
/// the notices tell the last day's of their draws, and every draw of the year that an emperor who plays here made.
/// They are the world's clock's, the same whoever asks and whenever he first looked.
constexpr Count othersDrawEvery = 600;
constexpr Count othersToldFor = calendar::day;
/// A notice's number: that of the ten minutes in which it was drawn, and its place among the draws of them, the
/// others' draw being their first.
constexpr Count noticesInASlot = 1000;

Json noticeOf(Count id, const std::string& name, const std::string& artifact, int areaId, Count at) {
    return {{"noticeId", id},
            {"name", name},
            {"artifactName", artifact},
            {"areaId", areaId},
            {"time", inServersZone(at, "%Y-%m-%d %H:%M")}};
}

/// The draws that the emperors who play here made, as the world keeps them.
Json& playersDraws(Call& call) { return call.shared("artifactDraws", Json::array()); }

/// The year's pool is the world's: it holds so many of each artifact, and every draw takes one of them, the others'
/// as the world's clock brings them and those of the emperors who play here.
constexpr Count eachInPool = 10000;

/// How many of the artifact the year's pool still holds.
Count leftInPool(Call& call, int id) {
    const Period year = yearOfSeasons(call);
    const Count now = std::min(call.world.now(), year.end - 1);
    Count drawn = 0;
    if (!othersOfTheWorld(call).empty()) {
        // The others' draw of each ten minutes from the first is of the artifacts in turn, as their notices tell.
        const Count slotNow = std::max<Count>(0, (now - year.begin) / othersDrawEvery), turn = id - 1;
        drawn += (slotNow + artifactCount - turn) / artifactCount - (turn == 0 ? 1 : 0);
    }
    for (const Json& draw : playersDraws(call)) {
        const Count at = draw["at"].count();
        if (at >= year.begin && at < year.end && draw["artifact"].string() == names[id - 1]) ++drawn;
    }
    return std::max<Count>(0, eachInPool - drawn);
}

/// Notices of everyone, oldest first.
Json notices(Call& call) {
    const Period year = yearOfSeasons(call);
    const Count now = std::min(call.world.now(), year.end - 1);
    const Count slotNow = (now - year.begin) / othersDrawEvery;
    std::vector<Json> told;
    const std::vector<Me> drawers = othersOfTheWorld(call);
    if (!drawers.empty()) {
        for (Count slot = std::max<Count>(1, slotNow - othersToldFor / othersDrawEvery + 1); slot <= slotNow; ++slot) {
            const Me& drawer = drawers[std::size_t(slot) % drawers.size()];
            told.push_back(noticeOf(slot * noticesInASlot, drawer.name, names[slot % artifactCount], drawer.areaId,
                                    year.begin + slot * othersDrawEvery));
        }
    }
    std::map<Count, Count> drawnInSlot;
    for (const Json& draw : playersDraws(call)) {
        const Count at = draw["at"].count();
        if (at < year.begin || at >= year.end) continue;
        const Count slot = (at - year.begin) / othersDrawEvery;
        told.push_back(noticeOf(slot * noticesInASlot + ++drawnInSlot[slot], draw["name"].string(),
                                draw["artifact"].string(), draw["areaId"].integer(), at));
    }
    std::ranges::stable_sort(told, {}, [](const Json& notice) { return notice["noticeId"].count(); });
    Json all = Json::array();
    for (Json& notice : told) all.push(std::move(notice));
    return all;
}

void addNotice(Call& call, const std::string& name, const std::string& artifact) {
    playersDraws(call).push(
        {{"name", name}, {"artifact", artifact}, {"areaId", me(call).areaId}, {"at", call.world.now()}});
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
        const Json all = notices(call);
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
