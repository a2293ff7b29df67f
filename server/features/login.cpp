// Logging in: the session, the switches, the versioned configurations and the player's state.
//
// A player begins as a copy of his entry in "data/server/players.json":
//   role       the role block of "Old.BeforeEnter" (name, gold, money, myUnionInfo ...)
//   items      item id to count
//   ministers  the entries of `ministerDetailInfo`
//   progress   his own fields of "Old.Enter"
//   switches   optional: position in the switch vector to its value
//   rechargeOrders  optional: the orders that he paid before, each dated some hours before the first look at it
#include <algorithm>

#include "engine/core/dataModules.hpp"

#include "server/feature.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"

namespace server {
namespace {

Count secondsSince2010(const World& world) { return calendar::on2010Clock(world.now()); }

Json logIn(Call& call) {
    const std::string mark = call["Mark"].string();
    const Json& beginning = dataModule("server/players")[mark];
    if (!beginning.exists()) return refuse("账号不存在");

    const std::string session = call.logIn(mark);
    if (!call.player().has("role")) {
        call.player().merge(beginning);
        Json& role = call.player().edit("role");
        role.set("roleCreateTime", secondsSince2010(call.world) - beginning["daysPlayed"].count() * calendar::day);
        role.set("createAreaType", call["AreaType"]);
    }
    return ok().set("Session", session);
}

/// Every switch is on, but for those that only restrict the player or belong to a special area.
Json getSwitch(Call& call) {
    const Json& switches = dataModule("server/switches");
    Json::Array vector(switches["length"].count(), Json(1));
    const auto setSwitch = [&](Count position, const Json& value) {
        if (Json* element = nth(vector, position)) *element = value;
    };
    for (const auto& [name, position] : switches["off"].members()) setSwitch(position.count(), 0);
    for (const auto& [position, value] : call.player()["switches"].byId()) setSwitch(position, value);
    return ok({{"kg", vector}, {"Syn", Json::array({Json::array({0, ""})})}});
}

// ---- Versioned configurations. An entry of the shared block "configurations", {ver, content}, replaces a shipped one.

constexpr std::string_view configurationFolder = "server/configurations/";
constexpr int shippedVersion = 1;

/// The older boat race's configuration states the days of the race's round, so it is a new version every round.
constexpr std::string_view boatRace = "PropsDragonStr";

Period boatWeek(Call& call) { return calendar::roundOf(calendar::dragonBoat, call.world.now()); }

Json shipped(Call& call, const std::string& key, const std::string& module) {
    Json content = dataModule(module);
    if (key != boatRace) return content;
    const Period week = boatWeek(call);
    Json::Array race = content["DragonBoat"].items();
    const auto setAt = [&race](Count position, const Json& value) {
        if (Json* element = nth(race, position)) *element = value;
    };
    setAt(1, calendar::on2010Clock(week.begin));
    setAt(2, calendar::on2010Clock(week.end - 1));
    setAt(7, calendar::daysText(week));
    return content.set("DragonBoat", Json(std::move(race)));
}

Json configurationVersions(Call& call) {
    Json versions = Json::array();
    for (const std::string& module : dataModules::namesIn("server/configurations")) {
        const std::string key = module.substr(configurationFolder.size());
        const Json& replaced = call.shared("configurations")[key]["ver"];
        const Count rounds = key == boatRace ? (boatWeek(call).begin - calendar::origin) / calendar::week : 0;
        versions.push({{"configKey", key}, {"ver", replaced.exists() ? replaced.integer() : shippedVersion + rounds}});
    }
    return versions;
}

Json getConfigs(Call& call) {
    Json body = Json::object();
    for (const std::string& module : dataModules::namesIn("server/configurations")) {
        const std::string key = module.substr(configurationFolder.size());
        if (std::ranges::count(call["Keys"].items(), Json(key)) == 0) continue;
        const Json& replacement = call.shared("configurations")[key]["content"];
        body.set(key, replacement.exists() ? replacement : shipped(call, key, module));
    }
    return ok(body);
}

// ---- The player's state

Json itemList(const Json& player) {
    Json rows = Json::array();
    for (const auto& [id, count] : player["items"].byId()) rows.push(Json::array({id, count}));
    return rows;
}

Json beforeEnter(Call& call) {
    if (!call.player().has("role")) return refuse("请重新登录", Stat::sessionLost);
    Json body = call.player()["role"];
    return ok(body.merge({
        {"time", call.world.now()},
        {"netTotalSeconds", secondsSince2010(call.world)},
        {"netTotalDay", secondsSince2010(call.world) / calendar::day},
        {"newConfigVersion", configurationVersions(call)},
        {"TreasureList", itemList(call.player())},
    }));
}

/// Every timed activity runs for the week of the world's calendar. Its own feature may extend the reply to say
/// otherwise, as word collecting and the expedition do.
Json activityWindows(const World& world) {
    const Period week = calendar::roundOf(calendar::ordinaryWeek, world.now());
    const Count begin = week.begin, end = week.end;
    const Period vein = calendar::roundOf(calendar::dragonVein, world.now());
    const Json window = {{"picShowTime", begin}, {"picHideTime", end}, {"beginTime", begin}, {"endTime", end}};
    const Json allDay = {{"dailyBeginOn", 0}, {"dailyEndOn", 24 * 60}};
    return {
        {"collectLaud", window},
        {"Sprint", window},
        {"championChina", window},
        {"drillGroundCrossServiceUnion", window},
        {"DragonGuardian",
         {{"beginTime", vein.begin},
          {"endTime", inclusive(vein).end},
          {"hideTime", vein.end + calendar::dragonVein.claims},
          {"beginHour", 0},
          {"endHour", 24}}},
        {"desert_dungeon", {{"bossData", allDay}, {"arabData", allDay}, {"gobiData", allDay}}},
    };
}

Json enter(Call& call) {
    return ok(activityWindows(call.world)
                  .merge(call.player()["progress"])
                  .set("ministerDetailInfo", call.player()["ministers"]));
}

Json getUserPower(Call& call) { return ok({{"power", me(call).power}}); }

const Feature login([] {
    onBeforeSession("Old.Login", logIn);
    on("Old.GetSwitch", getSwitch);
    on("Old.BeforeEnter", beforeEnter);
    on("SendOut.GetConfigs", getConfigs);
    on("Old.Enter", enter);
    on("SendOut.Enter", [](Call&) { return ok(dataModule("server/sharedConfiguration")); });
    on("Old.GetTime", [](Call& call) {
        return ok({{"NowTime", secondsSince2010(call.world)}, {"Time", call.world.now()}});
    });
    on("Old.GetUserPower", getUserPower);
    on("hanLin.getAllInfo", [](Call& call) { return ok({{"ministerDetailInfo", call.player()["ministers"]}}); });
});

}  // namespace
}  // namespace server
