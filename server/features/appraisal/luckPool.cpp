// The lucky pool, which a team that found the VIP card plays from its daily opening on.
#include "engine/core/search.hpp"
#include "server/features/appraisal/appraisal.hpp"

namespace server::appraisal {
namespace {

constexpr Count roundSeconds = 20, decisionSeconds = 15;
// Eight columns stand on the map beside the list of teams.
constexpr int poolColumns = 8, poolRows = 5, myPoolTeam = 2;

const Json& poolTeams() { return design()["poolTeams"]; }
Count poolRounds() { return static_cast<Count>(poolTeams().size()) * design()["poolLaps"].count(3); }

/// The box that the others of round `round` pick, for the player's own team the teammate's.
int othersPick(Count round) { return static_cast<int>((round * 7 + 3) % (poolColumns * poolRows)); }

Json poolInfo(Call& call, Count opens) {
    const Count now = call.world.now();
    const int state = now < opens ? 1 : 2;
    return ok({{"finalBigReward", design()["finalBigReward"]},
               {"vipList", design()["vipList"]},
               {"state", state},
               {"cdTime", std::max<Count>(0, (state == 1 ? opens : calendar::dayStart(now) + secondsPerDay) - now)}});
}

Json& pool(Call& call) {
    Json& played = game(call);
    if (!played["pool"].exists()) played.set("pool", {{"start", call.world.now()}, {"picks", Json::object()}});
    return played.edit("pool");
}

Json poolState(Call& call) {
    Json& held = pool(call);
    const Count now = call.world.now(), elapsed = now - held["start"].count();
    const Count teams = static_cast<Count>(poolTeams().size());
    const bool isEnd = elapsed >= poolRounds() * roundSeconds;
    const Count round = isEnd ? poolRounds() : elapsed / roundSeconds + 1;
    const bool isShow = isEnd || elapsed % roundSeconds >= decisionSeconds;
    const Count inPhase = elapsed % roundSeconds;
    const Json& mine = held["picks"][std::to_string(round)];
    Json boxes = Json::array();
    for (int x = 0; x < poolColumns; ++x) {
        for (int y = 0; y < poolRows; ++y) {
            const int at = x * poolRows + y;
            Json box = {{"posX", x}, {"posY", y}, {"isSelect", false}};
            for (Count r = 1; r <= round; ++r) {
                const Json& own = held["picks"][std::to_string(r)];
                const bool ownHere = own.exists() && own["posX"] == x && own["posY"] == y;
                if (othersPick(r) != at && !ownHere) continue;
                const bool opened = r < round || isShow;
                if (r == round) box.set("isSelect", true);
                if (!opened) continue;
                const Json& prizes = design()["poolPrizes"];
                Json prize = prizes[static_cast<std::size_t>(at) % prizes.size()];
                box.set("item", prize).set("openRoundIndex", r);
                if (ownHere && !held["granted"].has(std::to_string(r))) {
                    held.edit("granted").set(std::to_string(r), true);
                    grant(call, Json::array({prize}));
                }
            }
            boxes.push(box);
        }
    }
    const Count current = (round - 1) % teams + 1;
    // The other teams at the pool are the open teams of the world, each of its captain alone, as the team list shows
    // them; his own is his team, of its members.
    Json names = Json::array(), counts = Json::array();
    for (const Json& id : poolTeams().items()) {
        const Json* open = findBy(
            design()["openTeams"], [](const Json& row) { return row["teamId"]; }, id);
        const bool isMine = !open;
        names.push(isMine ? team(call)["teamName"] : (*open)["teamName"]);
        counts.push(isMine ? Count(membersOf(call).size()) : Count(1));
    }
    Json data = {{"teamNameList", names},
                 {"teamPlayerCountList", counts},
                 {"curTeamSelectState", Json::array({current == myPoolTeam && mine.exists() ? 1 : 0, isShow ? 1 : 0})},
                 {"curRoundIndex", round},
                 {"myTeamIndex", myPoolTeam},
                 {"roundCdTime", isShow ? roundSeconds - inPhase : decisionSeconds - inPhase},
                 {"roundState", isShow ? 2 : 1},
                 {"boxList", boxes},
                 {"isEnd", isEnd},
                 {"finalBigRewardTeamIndex", isEnd ? myPoolTeam : 0}};
    if (mine.exists()) data.set("mySelectPos", mine);
    if (isEnd && hasTeam(call)) {
        data.set("finalBigRewardTeam", {{"teamName", team(call)["teamName"]}, {"teamList", membersOf(call)}});
        if (!held["finalGranted"].boolean()) {
            held.set("finalGranted", true);
            grant(call, Json::array({design()["finalBigReward"]}));
        }
    }
    return ok({{"teamId", hasTeam(call) ? team(call)["teamId"] : Json(0)},
               {"finalBigReward", design()["finalBigReward"]},
               {"cdTime", std::max<Count>(0, poolRounds() * roundSeconds - elapsed)},
               {"luckPoolData", data}});
}

/// A team that found the VIP card plays the pool from its daily opening on.
Json enterLuckPool(Call& call) {
    const Count opens = calendar::dayStart(call.world.now()) + luckPoolBeginsOn(call) * 60;
    if (!game(call)["vipCard"].boolean() || call.world.now() < opens || !hasTeam(call)) return poolInfo(call, opens);
    return poolState(call);
}

Json selectLuckBox(Call& call) {
    if (!game(call)["pool"].exists()) return refuse("奖池未开启");
    const Json state = poolState(call)["Body"]["luckPoolData"];
    const Count round = state["curRoundIndex"].count();
    if (state["isEnd"].boolean() || state["roundState"] != 1 ||
        (round - 1) % static_cast<Count>(poolTeams().size()) + 1 != myPoolTeam)
        return refuse("不在我的回合");
    if (state.has("mySelectPos")) return refuse("已做出决策");
    const int x = static_cast<int>(wholeWithin(call["posX"], 0).value_or(-1)),
              y = static_cast<int>(wholeWithin(call["posY"], 0).value_or(-1));
    if (x < 0 || y < 0 || x >= poolColumns || y >= poolRows) return refuse("宝箱不存在");
    for (const Json& box : state["boxList"].items()) {
        if (box["posX"] == x && box["posY"] == y && (box.has("item") || box["isSelect"].boolean()))
            return refuse("宝箱已被选择");
    }
    pool(call).edit("picks").set(std::to_string(round), {{"posX", x}, {"posY", y}});
    return ok();
}

}

const Feature appraisalLuckPool([] {
    on("DoubleAppraisal.EnterLuckPool", enterLuckPool);
    on("DoubleAppraisal.SelectLuckBox", selectLuckBox);
});

}
