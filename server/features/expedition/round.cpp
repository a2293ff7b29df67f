// The player's round: its sign-up, battle and day of rewards, his area's battle, and the hub that shows them.
#include "server/features/expedition/expedition.hpp"

namespace server::expedition {
namespace {
using calendar::day;

/// The expedition's chat room, on its channel.
constexpr int expeditionChannel = 8;
constexpr const char* expeditionRoom = "anabasis-1";

}

/// An emperor who was on the battlefield before this round counts as signed up for it.
bool isVeteran(const Json& player) { return player["progress"]["IsFreshMan"].integer() != 1; }

/// The sign-up, the battle and the day of awards on the days of the world's calendar, and what the player has done
/// in them.
Json& cycle(Call& call) {
    const Count now = call.world.now();
    // A new emperor has not gone onto the battlefield; nobody has scored on it before he fights in this round.
    const int isEnter = isVeteran(call.player()) ? 1 : 0;
    const Json fresh = {{"isEnter", isEnter}, {"activityState", 1}, {"personalScore", 0}, {"hasBuy", 0},
                        {"fightNum", 3},      {"freeNum", 2},       {"fightState", 0},    {"challengeState", 0}};
    Json& state = call.state("anabasis", fresh);
    // The world's calendar gives every emperor the same cycle: a day of sign-up, the battle, a day of rewards. What
    // he did in an earlier round stays there: every round begins afresh.
    const Period round = calendar::roundOf(calendar::expedition, now);
    if (state.has("joinStart") && state["joinStart"].count() != round.begin) {
        // The round that he leaves stands as its battle ended before his record forgets what he scored in it.
        settledRound(call, state["joinStart"].count());
        state = fresh;
    }
    state.set("joinStart", round.begin)
        .set("joinEnd", round.begin + day)
        .set("start", round.begin + day)
        .set("end", round.end)
        .set("awardEnd", round.end + calendar::expedition.claims);
    return state;
}
namespace {

/// The cycle's last second, which its date line names: the day of rewards.
Count lastMoment(const Json& state) { return state["awardEnd"].count() - 1; }

/// The moments of the cycle, as countdowns from now.
Json countdowns(Call& call) {
    Json& state = cycle(call);
    const Count now = call.world.now();
    const auto cd = [&](std::string_view key) { return state[key].count() - now; };
    return {{"activityState", state["activityState"]},
            {"joinStartCd", cd("joinStart")},
            {"joinEndCd", cd("joinEnd")},
            {"startCd", cd("start")},
            {"endCd", cd("end")},
            {"awardEndCd", cd("awardEnd")}};
}

Json prices() { return Json::array({10, 20, 50}); }

Json fightNumInfo(Call& call) {
    Json& state = cycle(call);
    return {{"fightPrice", prices()},
            {"hasBuy", state["hasBuy"]},
            {"fightNum", state["fightNum"]},
            {"freeNum", state["freeNum"]}};
}

}

int myAreaId(Call& call) { return me(call).areaId; }

Count scoreInRound(const Emperor& one, Count round) {
    const Json& held = stateOf(one, "anabasis");
    const bool isThisRound = held.has("joinStart") && held["joinStart"].count() == round;
    if (!isThisRound) return 0;
    return held["signedUp"].boolean() || held["isEnter"].integer() != 0 ? held["personalScore"].count() : 0;
}
const Json& settledRound(Call& call, Count round) {
    Json& kept = call.shared("anabasisEmperors");
    const std::string key = std::to_string(round);
    if (!kept[key].isObject()) {
        Json sums = Json::object();
        for (const Emperor& one : emperors(call)) {
            if (!one.record) continue;
            const std::string area = std::to_string(one.me.areaId);
            sums.set(area, sums[area].count() + scoreInRound(one, round));
        }
        kept.set(key, std::move(sums));
    }
    return kept[key];
}
namespace {

/// What the emperors who play here of an area have scored in the battle of the round that holds `moment`: from their
/// records while that battle runs, and once it is over as it ended.
Count emperorsScore(Call& call, int areaId, Count moment) {
    const Count round = calendar::roundOf(calendar::expedition, moment).begin;
    if (call.world.now() >= battleOf(round).end) return settledRound(call, round)[std::to_string(areaId)].count();
    Count sum = 0;
    for (const Emperor& one : emperors(call))
        if (one.record && one.me.areaId == areaId) sum += scoreInRound(one, round);
    return sum;
}

}

Count areaScore(Call& call, int areaId, Count moment) {
    Count sum = emperorsScore(call, areaId, moment);
    const std::vector<Emperor> here = emperors(call);
    for (const Played& one : generalsOfArea(call, areaId, moment))
        if (std::ranges::none_of(here, [&](const Emperor& e) { return e.record && e.me.name == one.who.name; }))
            sum += one.score;
    return sum;
}

AreaBattle areaBattle(Call& call) {
    const Count now = call.world.now();
    return {.myScore = areaScore(call, myAreaId(call), now), .enemyScore = areaScore(call, enemyAreaId, now)};
}
Period battleOf(Count moment) {
    const Period round = calendar::roundOf(calendar::expedition, moment);
    return {round.begin + day, round.end};
}

std::vector<Played> generalsOfArea(Call& call, int areaId, Count moment) {
    const OthersPlay play{.activity = "anabasis", .round = battleOf(moment), .most = 3'000, .step = 5};
    const int areas[] = {areaId};
    return othersOn(call, areas, play, moment);
}

std::vector<Played> generalsOf(Call& call, bool isOfMyArea, Count moment) {
    return generalsOfArea(call, isOfMyArea ? myAreaId(call) : enemyAreaId, moment);
}

std::vector<Played> generalsOf(Call& call, bool isOfMyArea) { return generalsOf(call, isOfMyArea, call.world.now()); }

std::string enemyGeneral(Call& call, Count moment, std::size_t turn) {
    const std::vector<Played> fought = generalsOf(call, false, moment);
    if (!fought.empty()) return fought[turn % fought.size()].who.name;
    const std::vector<std::string_view> all = castOfAreas({{enemyAreaId}});
    return all.empty() ? std::string() : std::string(all[turn % all.size()]);
}

/// The best general of one side of the player's battle, whom its report and the hub name.
Json bestGeneral(Call& call, bool isOfMyArea) {
    const std::vector<Played> side = generalsOf(call, isOfMyArea);
    if (side.empty()) return {{"name", ""}, {"headId", 1001}};
    return {{"name", side.front().who.name}, {"headId", side.front().who.headId}};
}

/// Whether the player takes part in this round. Saving a line-up is the sign-up; an emperor who was already on the
/// battlefield before this cycle counts as signed up.
bool isSigned(Call& call) {
    Json& state = cycle(call);
    return state["signedUp"].boolean() || state["isEnter"].integer() != 0;
}

/// A line-up stands on the battlefield from the battle's start, or from a late sign-up.
Count onTheFieldSince(Call& call) {
    Json& state = cycle(call);
    return std::max(state["start"].count(), state["signedUpAt"].count());
}

/// The attacks on the player's line-up so far: one an hour while it stands on the battlefield until the battle ends,
/// twelve at most. One who never signed up has none.
Count defenceRecords(Call& call) {
    constexpr Count mostRecords = 12;
    if (!isSigned(call)) return 0;
    const Count until = std::min(call.world.now(), cycle(call)["end"].count());
    return std::clamp<Count>((until - onTheFieldSince(call)) / calendar::hour, 0, mostRecords);
}

/// The battle-info button carries a badge while attacks wait that the player has not seen in his records.
int defendFlag(Call& call) { return defenceRecords(call) > cycle(call)["defenceSeen"].count() ? 1 : 0; }
namespace {

/// Whether the player takes part, as the sign-up screen and the hub both say it: 0 signed up and 2 not yet while
/// sign-up runs, 1 and -1 afterwards.
int isJoin(Call& call) {
    Json& state = cycle(call);
    const bool isSignUp = call.world.now() < state["joinEnd"].count();
    return isSignUp ? (isSigned(call) ? 0 : 2) : (isSigned(call) ? 1 : -1);
}

}

bool takesPart(Call& call) { return isJoin(call) == 1; }

bool isAwardPeriod(Call& call) {
    Json& state = cycle(call);
    const Count now = call.world.now();
    return state["end"].count() <= now && now < state["awardEnd"].count();
}
namespace {

Json enter(Call& call) {
    Json& state = cycle(call);
    const AreaBattle war = areaBattle(call);
    Json body = countdowns(call);
    body.merge({{"isJoin", isJoin(call)},
                {"enemyAreaId", enemyAreaId},
                {"myAreaId", myAreaId(call)},
                {"enemyScore", war.enemyScore},
                {"myScore", war.myScore},
                {"fightState", state["fightState"]},
                {"challengeState", state["challengeState"]},
                {"fightNumInfo", fightNumInfo(call)},
                {"notices", noticesOfBattle(call, 0, 1)},
                {"defendFlag", defendFlag(call)},
                {"activityAwardFlag", hasClaim(call) ? 1 : 0},
                {"chatId", expeditionRoom}});
    if (state.has("fightId")) body.set("fightId", state["fightId"]);
    // The sign-up screen's own fields. No feature here counts a week's activity, and sign-up asks none: the screen
    // is given neither his points nor a least that nothing would check.
    if (!call["enterType"].exists()) {
        body.merge({{"limitNum", 100},
                    {"currentRank", personalRank(call)},
                    {"startTime", state["joinStart"]},
                    {"endTime", lastMoment(state)}});
    }
    if (isAwardPeriod(call)) {
        const bool hasWon = war.hasWon();
        body.set("isWin", hasWon ? 1 : 4);
        // The best general of the last battle, whose report names him too.
        body.set("mvpInfo",
                 bestGeneral(call, hasWon).merge({{"strArea", areaName(hasWon ? myAreaId(call) : enemyAreaId)}}));
    }
    // A grade change is announced once.
    if (state.has("gradeInfo")) {
        body.set("gradeInfo", state["gradeInfo"]);
        state.erase("gradeInfo");
    }
    return ok(body);
}

}

const Feature expeditionHub([] {
    activityRoom(expeditionChannel, [](Call&, const std::string& id) { return id == expeditionRoom; });
    extend("Old.Enter", [](Call& call, Json& body) {
        // The calendar opens the battlefield only for one who is on it: signed up, once the sign-up is over. While
        // it runs, everyone meets the sign-up, which shows whether he is signed.
        const bool isOnTheField = isSigned(call) && call.world.now() >= cycle(call)["joinEnd"].count();
        body.set("crossBattle", countdowns(call).merge({{"isEnter", isOnTheField ? 1 : 0},
                                                        {"startHourCd", -day},
                                                        {"endHourCd", 6 * day},
                                                        {"startTime", cycle(call)["joinStart"]},
                                                        {"endTime", lastMoment(cycle(call))}}));
    });

    on("Anabasis.Enter", enter);

    on("Anabasis.BuyFightCount", [](Call& call) {
        Json& state = cycle(call);
        const Json list = prices();
        const Count position = std::min<Count>(state["hasBuy"].count() + 1, static_cast<Count>(list.size()));
        const Json cost = gold(list[position - 1].count());
        if (!pay(call, cost)) return refuse("元宝不足");
        state.set("hasBuy", state["hasBuy"].count() + 1).set("freeNum", state["freeNum"].count() + 1);
        state.set("fightState", 0);
        return ok({{"consume", cost}, {"fightNumInfo", fightNumInfo(call)}});
    });
});

}
