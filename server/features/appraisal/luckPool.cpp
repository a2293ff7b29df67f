// The lucky pool, which a team that found the VIP card plays from its daily opening on.
#include "server/claims.hpp"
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

/// The moment at which the day's pool opens, the same for every team of the world.
Count opensToday(Call& call) { return calendar::dayStart(call.world.now()) + luckPoolBeginsOn(call) * 60; }

/// The teams that found the VIP card today, at the moments that have come by now: the others' at their times of day,
/// his own team's when it found it, in the order of their moments.
Json vipFinders(Call& call) {
    const Count now = call.world.now(), midnight = calendar::dayStart(now);
    std::vector<std::pair<Count, Json>> found;
    for (const Json& row : design()["vipList"].items()) {
        const std::string time = row["timeStr"].string();
        const Count minute = time.size() == 5 ? std::stoi(time.substr(0, 2)) * 60 + std::stoi(time.substr(3, 2)) : 0;
        if (midnight + minute * 60 <= now) found.emplace_back(midnight + minute * 60, row);
    }
    if (holdsVipCard(call) && hasTeam(call)) {
        const Count at = vipCardOfToday(call)["at"].count();
        found.emplace_back(at, Json{{"teamName", team(call)["teamName"]}, {"timeStr", inServersZone(at, "%H:%M")}});
    }
    std::ranges::stable_sort(found, {}, &std::pair<Count, Json>::first);
    Json list = Json::array();
    for (const auto& [at, row] : found) list.push(row);
    return list;
}

Json poolInfo(Call& call, Count opens) {
    const Count now = call.world.now();
    const int state = now < opens ? 1 : 2;
    return ok({{"finalBigReward", design()["finalBigReward"]},
               {"vipList", vipFinders(call)},
               {"state", state},
               {"cdTime", std::max<Count>(0, (state == 1 ? opens : calendar::dayStart(now) + calendar::day) - now)}});
}

/// His picks in the day's pool: each day's pool begins with none.
Json& pool(Call& call) {
    Json& played = game(call);
    const Count today = opensToday(call);
    if (played["pool"]["opens"] != today) played.set("pool", {{"opens", today}, {"picks", Json::object()}});
    return played.edit("pool");
}

/// The team of the pool that wins its final prize: the day's draw among the teams that picked in every round of
/// theirs, the next of them in turn where the drawn team missed one. The others never miss; his team misses a round
/// in which he did not pick.
int finalWinner(Call& call, const Json& picks) {
    const int teams = static_cast<int>(poolTeams().size());
    bool hasMissed = false;
    for (Count round = myPoolTeam; round <= poolRounds(); round += teams)
        hasMissed = hasMissed || !picks.has(std::to_string(round));
    const int drawn = static_cast<int>(calendar::dayOf(call.world.now()) % teams);
    for (int turn = 0; turn < teams; ++turn) {
        const int index = (drawn + turn) % teams + 1;
        if (index != myPoolTeam || !hasMissed) return index;
    }
    return 0;
}

/// A team of the day's pool as the pool and its result show it: his own with its members, or one of the others with
/// two of the world's.
Json poolTeam(Call& call, int index) {
    if (index == myPoolTeam) return {{"teamName", team(call)["teamName"]}, {"teamList", membersOf(call)}};
    const std::vector<Me> others = othersOfTheWorld(call);
    Json members = Json::array();
    for (std::size_t seat = 0; seat < 2; ++seat) {
        const std::size_t at = static_cast<std::size_t>(index - 1) * 2 + seat;
        if (at < others.size()) members.push({{"name", others[at].name}, {"headMark", others[at].headMark}});
    }
    return {{"teamName", poolTeams()[static_cast<std::size_t>(index - 1)]}, {"teamList", members}};
}

Json poolState(Call& call) {
    Json& held = pool(call);
    const Count now = call.world.now(), opens = held["opens"].count(), elapsed = now - opens;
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
                if (ownHere && claims::take(call, "appraisalLuckBox", opens, std::to_string(r)))
                    grant(call, Json::array({prize}));
            }
            boxes.push(box);
        }
    }
    const Count current = (round - 1) % teams + 1;
    // Each team's name and the count of its players are those of the team that the pool shows.
    Json names = Json::array(), counts = Json::array();
    for (int index = 1; index <= static_cast<int>(teams); ++index) {
        const Json shown = poolTeam(call, index);
        names.push(shown["teamName"]);
        counts.push(Count(shown["teamList"].size()));
    }
    const int winner = isEnd ? finalWinner(call, held["picks"]) : 0;
    Json data = {{"teamNameList", names},
                 {"teamPlayerCountList", counts},
                 {"curTeamSelectState", Json::array({current == myPoolTeam && mine.exists() ? 1 : 0, isShow ? 1 : 0})},
                 {"curRoundIndex", round},
                 {"myTeamIndex", myPoolTeam},
                 {"roundCdTime", isShow ? roundSeconds - inPhase : decisionSeconds - inPhase},
                 {"roundState", isShow ? 2 : 1},
                 {"boxList", boxes},
                 {"isEnd", isEnd},
                 {"finalBigRewardTeamIndex", winner}};
    if (mine.exists()) data.set("mySelectPos", mine);
    if (winner > 0) {
        data.set("finalBigRewardTeam", poolTeam(call, winner));
        if (winner == myPoolTeam && claims::take(call, "appraisalLuckPoolFinal", opens, "final"))
            grant(call, Json::array({design()["finalBigReward"]}));
    }
    return ok({{"teamId", hasTeam(call) ? team(call)["teamId"] : Json(0)},
               {"finalBigReward", design()["finalBigReward"]},
               {"cdTime", std::max<Count>(0, poolRounds() * roundSeconds - elapsed)},
               {"luckPoolData", data}});
}

/// Whether his team plays the day's pool now: it holds a VIP card of today, and the pool has opened.
bool isInPool(Call& call) { return holdsVipCard(call) && hasTeam(call) && call.world.now() >= opensToday(call); }

/// A team that found the VIP card plays the day's pool from its daily opening on.
Json enterLuckPool(Call& call) { return isInPool(call) ? poolState(call) : poolInfo(call, opensToday(call)); }

Json selectLuckBox(Call& call) {
    if (!isInPool(call)) return refuse("奖池未开启");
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
