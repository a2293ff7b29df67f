// The cross-server expedition. Its rounds lie on the world's calendar, the same for every player, and the login's
// block and every enter state them as countdowns: a day of sign-up, the battle, then a day of rewards. What each
// player does in a round is kept in his own record for that round.
#include <limits>

#include "engine/core/storedReplies.hpp"
#include "engine/core/text.hpp"
#include "server/chatRooms.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

/// The expedition's chat room, on its channel.
constexpr int expeditionChannel = 8;
constexpr const char* expeditionRoom = "anabasis-1";

constexpr Count day = 24 * 60 * 60;
constexpr int enemyAreaId = 208;
constexpr int noticesInAll = 23, noticesPerPage = 10;
constexpr Count enemyGainPerLook = 12;
constexpr std::string_view notTakingPart = "未参与本期远征";
constexpr std::string_view battleIsOver = "本期远征已结束";
/// What an emperor who was already on the battlefield before this round has scored in it when he first looks.
constexpr Count veteransScore = 120;
/// The most that an id of a request may be: any minister, enemy, rival or achievement of the expedition.
constexpr Count anyId = std::numeric_limits<int>::max();

/// An emperor who was on the battlefield before this round counts as signed up for it.
bool isVeteran(const Json& player) { return player["progress"]["IsFreshMan"].integer() != 1; }

/// The sign-up, the battle and the day of awards on the days of the world's calendar, and what the player has done
/// in them.
Json& cycle(Call& call) {
    const Count now = call.world.now();
    // A new emperor has not gone onto the battlefield, and has scored nothing on it.
    const int isEnter = isVeteran(call.player()) ? 1 : 0;
    const Json fresh = {{"isEnter", isEnter}, {"activityState", 1}, {"personalScore", isEnter ? veteransScore : 0},
                        {"hasBuy", 0},        {"fightNum", 3},      {"freeNum", 2},
                        {"fightState", 0},    {"challengeState", 0}};
    Json& state = call.state("anabasis", fresh);
    // The world's calendar gives every emperor the same cycle: a day of sign-up, the battle, a day of rewards. What
    // he did in an earlier round stays there: every round begins afresh.
    const Period round = calendar::roundOf(calendar::expedition, now);
    if (state.has("joinStart") && state["joinStart"].count() != round.begin) state = fresh;
    state.set("joinStart", round.begin)
        .set("joinEnd", round.begin + day)
        .set("start", round.begin + day)
        .set("end", round.end)
        .set("awardEnd", round.end + calendar::expedition.claims);
    return state;
}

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

int myAreaId(Call& call) { return me(call).areaId; }

/// The battle of the player's area against the area set against it in the round of the calendar that holds now:
/// `myScore` for his area and `enemyScore` for the other, one block for every emperor of that area, which their
/// sorties and their looks move. Every round is fought from the same scores afresh.
Json& areaBattle(Call& call) {
    constexpr Count myScoreAtFirst = 360, enemyScoreAtFirst = 240;
    Json& areas = call.shared("anabasisAreas");
    const std::string key = std::to_string(myAreaId(call));
    const Count round = calendar::roundOf(calendar::expedition, call.world.now()).begin;
    if (!areas[key].isObject() || areas[key]["round"].count() != round) {
        // The battle of the round before stands as it ended; one that nobody here saw ended as it began.
        const Json& before = areas[key];
        const bool hasSeenTheLast = before.isObject() && before["round"].count() == round - calendar::expedition.every;
        const bool hasLostTheLast = hasSeenTheLast ? before["myScore"].count() < before["enemyScore"].count()
                                                   : myScoreAtFirst < enemyScoreAtFirst;
        areas.set(key, {{"round", round},
                        {"myScore", myScoreAtFirst},
                        {"enemyScore", enemyScoreAtFirst},
                        {"hasLostTheLast", hasLostTheLast}});
    }
    return areas.edit(key);
}

/// The generals of the enemy's area, as the world casts them.
constexpr std::string_view enemyGenerals[] = {"拓跋烈", "慕容霄", "宇文朔", "独孤晟", "贺兰峥"};

/// The others of one side of the player's battle who have fought in this round's battle, the best first: those who
/// reign in his area, or the enemy's generals.
std::vector<Played> generalsOf(Call& call, bool isOfMyArea) {
    const Period round = calendar::roundOf(calendar::expedition, call.world.now());
    const OthersPlay play{
        .activity = "anabasis", .round = {round.begin + calendar::day, round.end}, .most = 3'000, .step = 5};
    if (!isOfMyArea) return castPlayed(enemyGenerals, play, call.world.now());
    std::vector<Played> mine = othersPlayed(call, play);
    std::erase_if(mine, [area = myAreaId(call)](const Played& one) { return one.who.areaId != area; });
    return mine;
}

/// The best general of one side of the player's battle, whom its report and the hub name.
Json bestGeneral(Call& call, bool isOfMyArea) {
    const std::vector<Played> side = generalsOf(call, isOfMyArea);
    if (side.empty()) return {{"name", ""}, {"headId", 1001}};
    return {{"name", side.front().who.name}, {"headId", side.front().who.headId}};
}

Json notice(Call& call, int index, Count now) {
    const int type = index % 3 + 1;
    const bool isMine = index % 2 == 0;
    const int actor = isMine ? myAreaId(call) : enemyAreaId;
    Json row = {{"noteType", type},          {"strArea", areaName(actor)}, {"name", "远征将军" + std::to_string(index)},
                {"areaType", actor},         {"wintimes", 2 + index % 5},  {"noteTime", now - index * 600},
                {"isMyArea", isMine ? 1 : 0}};
    // A streak is ended by a general of the other side.
    if (type == 2)
        row.set("strArea2", areaName(isMine ? enemyAreaId : myAreaId(call)))
            .set("name2", bestGeneral(call, !isMine)["name"]);
    return row;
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

/// Whether the player takes part, as the sign-up screen and the hub both say it: 0 signed up and 2 not yet while
/// sign-up runs, 1 and -1 afterwards.
int isJoin(Call& call) {
    Json& state = cycle(call);
    const bool isSignUp = call.world.now() < state["joinEnd"].count();
    return isSignUp ? (isSigned(call) ? 0 : 2) : (isSigned(call) ? 1 : -1);
}

bool takesPart(Call& call) { return isJoin(call) == 1; }

/// The personal achievements as the list shows them, each stage taken once: how many of an achievement's stages the
/// player has taken, in their order, is kept in the cycle under the achievement's id. One who takes no part in the
/// round has made no progress in it.
Json achievements(Call& call) {
    Json list = storedReplies::find("Anabasis.PersonalAchievement")->envelope["Body"]["personList"];
    const Json& taken = cycle(call)["achievementsTaken"];
    const bool hasTakenPart = isSigned(call);
    for (Json& achievement : list.editItems()) {
        if (!hasTakenPart) achievement.set("currentProgress", 0);
        const Count takenStages = taken[std::to_string(achievement["id"].integer())].count();
        Count index = 0;
        for (Json& level : achievement.edit("levels").editItems()) level.set("isGet", index++ < takenStages ? 1 : 0);
    }
    return list;
}

bool isClaimable(const Json& achievement, const Json& level) {
    return level["isGet"].integer() == 0 && achievement["currentProgress"].count() >= level["progress"].count();
}

/// Takes the achievement's next stage when it is reached, and gives its rewards.
Json takeStage(Call& call, const Json& achievement, const Json& level) {
    const std::string id = std::to_string(achievement["id"].integer());
    Json& taken = cycle(call).edit("achievementsTaken");
    taken.set(id, taken[id].count() + 1);
    return grant(call, level["rewards"]);
}

bool isAwardPeriod(Call& call) {
    Json& state = cycle(call);
    const Count now = call.world.now();
    return state["end"].count() <= now && now < state["awardEnd"].count();
}

/// Whether any of the round's rewards waits for the player: the area's, his ranking's or an achievement's.
bool hasClaim(Call& call);
/// His place on the personal ranking; 0 when he is not on it.
Count personalRank(Call& call);

Json enter(Call& call) {
    Json& state = cycle(call);
    Json& war = areaBattle(call);
    // The enemy gains while the battle runs; once it is over, its scores stand as the round's result.
    if (call.world.now() < state["end"].count()) war.set("enemyScore", war["enemyScore"].count() + enemyGainPerLook);
    Json body = countdowns(call);
    body.merge({{"isJoin", isJoin(call)},
                {"enemyAreaId", enemyAreaId},
                {"myAreaId", myAreaId(call)},
                {"enemyScore", war["enemyScore"]},
                {"myScore", war["myScore"]},
                {"fightState", state["fightState"]},
                {"challengeState", state["challengeState"]},
                {"fightNumInfo", fightNumInfo(call)},
                {"notices", Json::array({notice(call, 1, call.world.now())})},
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
        const bool hasWon = war["myScore"].count() >= war["enemyScore"].count();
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

// ---- The line-up

Json& lineUp(Call& call);

Json ministerList(Call& call) {
    Json list = Json::object();
    for (const Json& minister : call.player()["ministers"].items()) {
        const Count lv = std::max<Count>(minister["lv"].count(), 1);
        list.set(std::to_string(minister["id"].integer()), {{"id", minister["id"]},
                                                            {"baseBlood", lv * 500},
                                                            {"baseCombat", lv * 300},
                                                            {"critStrength", 1.5},
                                                            {"skillStrength", lv * 10},
                                                            {"specialTalentStrength", 1.2}});
    }
    return list;
}

/// The server's own values of a slot: a fifth of a vice, and a tenth more for every master after the first five.
Json valued(Call& call, int masterId, std::optional<int> viceId, std::size_t masters) {
    const Json list = ministerList(call);
    const Json& master = list[std::to_string(masterId)];
    const Json& vice = viceId ? list[std::to_string(*viceId)] : Json();
    const double bonus = 0.1 * static_cast<double>(masters > 5 ? masters - 5 : 0);
    const Count blood =
        static_cast<Count>((master["baseBlood"].number() + vice["baseBlood"].number() * 0.2) * (1 + bonus));
    const Count combat =
        static_cast<Count>((master["baseCombat"].number() + vice["baseCombat"].number() * 0.2) * (1 + bonus));
    Json slot = {{"masterId", masterId},
                 {"currentBlood", blood},
                 {"maxBlood", blood},
                 {"combat", combat},
                 {"tough", blood * combat / 100000},
                 {"state", 0}};
    if (viceId) slot.set("viceId", *viceId);
    return slot;
}

Json lineUpReply(Call& call) {
    Count total = 0;
    for (const Json& slot : lineUp(call).items()) total += slot["tough"].count();
    return {{"totalTough", total}, {"lineUpInfo", lineUp(call)}};
}

/// Until the battle begins; a player who has never signed up may still do so.
bool canChangeLineUp(Call& call) {
    return call.world.now() < cycle(call)["start"].count() || !cycle(call)["signedUp"].boolean();
}

/// The five players that the challenge board offers in its current round.
Json challengeList(Call& call) {
    const Count round = cycle(call)["challengeRound"].count();
    Json list = Json::array();
    for (int i = 1; i <= 5; ++i) {
        const Count serial = round * 5 + i;
        list.push({{"id", 500 + serial},
                   {"headId", 1001 + serial % 4},
                   {"name", "敌方勇士" + std::to_string(serial)},
                   {"gradeId", 1 + serial % 4},
                   {"grade", "甲"},
                   {"score", serial * 120}});
    }
    return list;
}

// ---- The battlefield

// The enemy takes the field as the player does, with the five masters of his line-up.
constexpr int lineUpSize = 5, enemyMinistersInAll = lineUpSize, onShow = 3, meritAttribute = 12;
/// The most slots that a line-up holds.
constexpr std::size_t mostSlots = lineUpSize * 4;
constexpr Count refreshGold = 2, killScore = 30, allKillScore = 120, stonesPerWin = 2;

/// The line-up: five masters, each with a vice, from the player's own ministers.
Json& lineUp(Call& call) {
    Json& state = cycle(call);
    if (!state.has("lineUp")) {
        Json rows = Json::array();
        const Json& ministers = call.player()["ministers"];
        for (int i = 0; i < lineUpSize && static_cast<std::size_t>(i) < ministers.size(); ++i) {
            const Json& master = ministers[i];
            const Count lv = std::max<Count>(master["lv"].count(), 1);
            Json row = {{"masterId", master["id"]},  {"combat", lv * 1000},
                        {"currentBlood", lv * 5000}, {"tough", lv * 1000 * lv * 5000 / 100000},
                        {"maxBlood", lv * 5000},     {"state", 0}};
            if (static_cast<std::size_t>(i + lineUpSize) < ministers.size())
                row.set("viceId", ministers[i + lineUpSize]["id"]);
            rows.push(row);
        }
        state.set("lineUp", rows);
    }
    return state.edit("lineUp");
}

Json enemyMinister(Count serial) {
    const int id = static_cast<int>(serial % 30) + 1;
    return {{"id", id},
            {"lv", 100 + serial},
            {"changeMinister", 0},
            {"nobility", serial % 4 == 0 ? 1 : 0},
            {"strongTimes", serial % 5}};
}

Json& battle(Call& call) {
    Json& state = cycle(call);
    if (!state.has("battle")) {
        Json shown = Json::array();
        for (Count serial = 1; serial <= onShow; ++serial) shown.push(enemyMinister(serial));
        state.set(
            "battle",
            {{"left", enemyMinistersInAll}, {"serial", onShow}, {"shown", shown}, {"winTimes", 0}, {"killNum", 0}});
    }
    return state.edit("battle");
}

/// The player's spirit stones: earned in duels and spent on buffs, they stay his from one sortie to the next.
Count spiritStones(Call& call) {
    constexpr Count firstStones = 6;
    Json& state = cycle(call);
    if (!state.has("lingshi")) state.set("lingshi", firstStones);
    return state["lingshi"].count();
}

void addSpiritStones(Call& call, Count num) { cycle(call).set("lingshi", spiritStones(call) + num); }

Json buffs(Call& call) {
    const Json& bought = battle(call)["bought"];
    const auto limit = [&](int index) { return bought.exists() ? (bought.integer() == index ? 1 : -1) : 0; };
    return {{{"index", 1},
             {"id", 1},
             {"lv", 1},
             {"value", 0.2},
             {"effectStr", "攻击加成"},
             {"title", "攻击鼓舞"},
             {"consume", gold(20)},
             {"buyLimit", limit(1)}},
            {{"index", 2},
             {"id", 2},
             {"lv", 2},
             {"value", 0.1},
             {"effectStr", "暴击率加成"},
             {"title", "技能鼓舞"},
             {"consume", 3},
             {"buyLimit", limit(2)}},
            {{"index", 3},
             {"id", 3},
             {"lv", 3},
             {"value", 0.5},
             {"effectStr", "回复血量"},
             {"title", "血量回复"},
             {"consume", 5},
             {"buyLimit", limit(3)}}};
}

Json* lineUpEntry(Call& call, int masterId) {
    for (Json& row : lineUp(call).editItems())
        if (row["masterId"].integer() == masterId) return &row;
    return nullptr;
}

Json fightMinister(Call& call) {
    Json& state = cycle(call);
    if (!state.has("fightId")) return {};
    const Json* row = lineUpEntry(call, state["fightId"].integer());
    if (!row) return {};
    const Json& fighter = battle(call)["fighter"];
    return {{"id", state["fightId"]},
            {"combat", (*row)["combat"]},
            {"currentBlood", fighter["currentBlood"]},
            {"maxBlood", (*row)["maxBlood"]},
            {"combatAddValue", fighter["combatAddValue"].number()},
            {"critHurtAddValue", fighter["critHurtAddValue"].number()}};
}

Json battlefield(Call& call) {
    Json& state = cycle(call);
    Json& field = battle(call);
    // A challenge is fought against the player challenged; otherwise against the enemy area's champion.
    const Json opponent = state["challengeState"].integer() == 1 ? state["challenged"] : Json();
    Json body = {{"my",
                  {{"name", me(call).name},
                   {"score", areaBattle(call)["myScore"]},
                   {"areaStr", areaName(myAreaId(call))},
                   {"ministers", lineUp(call)}}},
                 {"enemy",
                  {{"name", opponent["name"].string("横扫六合镇北大帝")},
                   {"score", opponent["score"].exists() ? opponent["score"] : areaBattle(call)["enemyScore"]},
                   {"areaStr", areaName(enemyAreaId)},
                   {"maxMinister", enemyMinistersInAll},
                   {"currentMinister", field["left"]},
                   {"ministers", field["shown"]}}},
                 {"tempAttr", buffs(call)},
                 {"lingshi", spiritStones(call)},
                 {"updateGold", refreshGold},
                 {"quickLv", 1},
                 {"quickStrength", 1000},
                 {"onekeyLv", 1}};
    if (state.has("fightId")) body.set("fightMinister", fightMinister(call));
    return body;
}

/// The sortie is over: the minister rests, the score counts, and the grade may rise.
Json endSortie(Call& call, bool isAllKill) {
    Json& state = cycle(call);
    Json& field = battle(call);
    const Count kills = field["killNum"].count();
    if (Json* row = lineUpEntry(call, state["fightId"].integer())) row->set("state", 1);
    const Count scored = kills * killScore + (isAllKill ? allKillScore : 0);
    Json& war = areaBattle(call);
    war.set("myScore", war["myScore"].count() + scored);
    state.set("personalScore", state["personalScore"].count() + scored);
    state.erase("fightId");
    state.set("fightState", 0).set("challengeState", 0);
    state.erase("challenged");
    const bool isWin = isAllKill || kills >= onShow;
    if (isWin)
        state.set("gradeInfo", {{"strCurrent", "远征校尉"},
                                {"strBefore", "远征士卒"},
                                {"strTip", "段位越高，奖励越丰厚"},
                                {"changeType", 1}});
    Json result = {{"killNum", kills},
                   {"isAllKill", isAllKill ? 1 : 0},
                   {"killScore", kills * killScore},
                   {"allKillScore", isAllKill ? allKillScore : 0},
                   {"lostScore", isWin ? 0 : -10},
                   {"isWin", isWin ? 1 : 0},
                   {"awards", Json::array({gold(kills * 5)})}};
    grant(call, result["awards"]);
    state.erase("battle");
    return result;
}

/// One duel. The minister loses a share of his blood, less with an attack buff; he wins while he has blood.
Json duel(Call& call, Count enemyId) {
    Json& state = cycle(call);
    Json& field = battle(call);
    if (!state.has("fightId")) return refuse("请先选择出战大臣");
    Json& shown = field.edit("shown");
    auto& enemies = shown.editItems();
    const auto target =
        std::ranges::find_if(enemies, [enemyId](const Json& row) { return row["id"].count() == enemyId; });
    if (target == enemies.end()) return refuse("该大臣已被击败");
    const Json* row = lineUpEntry(call, state["fightId"].integer());
    const double maxBlood = (*row)["maxBlood"].number();
    Json& fighter = field.edit("fighter");
    const double loss = maxBlood * 0.3 / (1 + fighter["combatAddValue"].number());
    const double blood = fighter["currentBlood"].number() - loss;
    fighter.set("currentBlood", std::max(0.0, blood));
    field.erase("bought");
    Json body = Json::object();
    if (blood <= 0) {
        body.set("fightSettlement", {{"isWin", 0}, {"winTimes", 0}, {"lingshi", 0}});
        body.set("resultSettlement", endSortie(call, false));
        return ok(body.merge(battlefield(call)));
    }
    const Count winTimes = field["winTimes"].count() + 1;
    field.set("winTimes", winTimes).set("killNum", field["killNum"].count() + 1);
    field.set("left", field["left"].count() - 1);
    addSpiritStones(call, stonesPerWin);
    enemies.erase(target);
    if (field["left"].count() >= onShow) {
        field.set("serial", field["serial"].count() + 1);
        enemies.push_back(enemyMinister(field["serial"].count()));
    }
    const bool isStreak = winTimes % 3 == 0;
    const Json duelAwards = grant(call, Json::array({{4, state["fightId"].integer(), meritAttribute, 5}}));
    Json streak = isStreak ? Json::array({gold(30), item(82, 1)}) : Json::array();
    grant(call, streak);
    body.set("fightSettlement", {{"isWin", 1},
                                 {"winTimes", winTimes},
                                 {"lastWinTimes", 3 - winTimes % 3},
                                 {"lingshi", stonesPerWin},
                                 {"fightAwards", duelAwards},
                                 {"awards", streak}});
    if (field["left"].count() <= 0) body.set("resultSettlement", endSortie(call, true));
    return ok(body.merge(battlefield(call)));
}

// ---- Rankings. Each holds the player, or his area, at the score that the hub and the battle give it.

/// The areas of the expedition: the player's, the one set against it and three more pairs, few enough that the area
/// lists show every one of them, both of his battle among them, on one page.
constexpr Count rankedPlayers = 10, rankedAreas = 8;

/// The personal ranking: the ten highest of the stand-ins and every emperor by his own record's score, of whom the
/// first ten are listed; the player's rank is his place, listed or not. With `areaStr`, only the players of that area,
/// ranked among themselves.
Ranking personalStanding(Call& call, std::optional<std::string> area = std::nullopt) {
    const std::string myArea = areaName(myAreaId(call)), enemyArea = areaName(enemyAreaId);
    Json others = Json::array();
    for (const bool isOfMyArea : {true, false})
        for (const Played& one : generalsOf(call, isOfMyArea))
            others.push({{"name", one.who.name},
                         {"headId", one.who.headId},
                         {"areaStr", isOfMyArea ? myArea : enemyArea},
                         {"grade", "甲"},
                         {"score", one.score}});
    // Only those who take part are ranked, each by what he scored: one who has not yet looked at the battlefield in
    // this round stands at the score that his hub begins with.
    const Count round = calendar::roundOf(calendar::expedition, call.world.now()).begin;
    const Ranking ranking = rankWorld(call, others, [round](const Emperor& one) {
        const Json& held = stateOf(one, "anabasis");
        const bool isThisRound = held.has("joinStart") && held["joinStart"].count() == round;
        const bool veteran = one.record && isVeteran(*one.record);
        const Count score = !isThisRound ? (veteran ? veteransScore : 0)
                            : held["signedUp"].boolean() || held["isEnter"].integer() != 0
                                ? held["personalScore"].count()
                                : 0;
        return Json{{"name", one.me.name},
                    {"headId", one.me.headId},
                    {"areaStr", areaName(one.me.areaId)},
                    {"grade", "甲"},
                    {"score", score}};
    });
    if (!area) return {numbered(ranking.rows, "rank", rankedPlayers), ranking.myRank};
    Ranking within;
    for (Count at = 0; at < Count(ranking.rows.size()); ++at) {
        if (ranking.rows[at]["areaStr"].string() != *area) continue;
        within.rows.push(ranking.rows[at]);
        if (at + 1 == ranking.myRank) within.myRank = Count(within.rows.size());
    }
    within.rows = numbered(std::move(within.rows), "rank", rankedPlayers);
    return within;
}

/// A place as the rankings tell it: -1 for one who is not ranked.
Count shownRank(Count rank) { return rank > 0 ? rank : -1; }

/// The personal ranking's reward brackets.
Json rankBrackets() {
    Json brackets = Json::array();
    for (const auto& [first, last, gain] :
         {std::tuple{1, 1, 500}, std::tuple{2, 3, 300}, std::tuple{4, 10, 200}, std::tuple{11, 50, 100}})
        brackets.push({{"firstRank", first}, {"lastRank", last}, {"award", {gold(gain), item(82, 1)}}});
    return brackets;
}

/// The worship of the area's first star pays once a day, and the player's record keeps that he has paid it.
Json& worshipped(Call& call) { return call.state("anabasisWorship", {{"day", 0}}); }
bool hasWorshippedToday(Call& call) { return worshipped(call)["day"].count() == calendar::dayOf(call.world.now()); }
/// How the star list shows the worship.
constexpr int mobDone = 1, mobOpen = 0, mobUnavailable = -1;

/// The players of the whole battle, or the stars of the player's own area alone.
Json personalRanking(Call& call, bool isWholeBattle) {
    Ranking standing = isWholeBattle ? personalStanding(call) : personalStanding(call, areaName(myAreaId(call)));
    Json body = {
        {"myRank", shownRank(standing.myRank)}, {"myScore", cycle(call)["personalScore"]}, {"rankList", standing.rows}};
    const std::string myArea = areaName(myAreaId(call));
    for (Json& row : body.edit("rankList").editItems()) {
        // The whole battle's list marks the players of the other side.
        if (isWholeBattle)
            row.set("isMyArea", row["areaStr"].string() == myArea ? 1 : 0);
        else
            row.erase("areaStr");
    }
    if (!isWholeBattle)
        body.set("mobFlag", hasWorshippedToday(call) ? mobDone : standing.rows.empty() ? mobUnavailable : mobOpen);
    return body;
}

Json worship(Call& call) {
    if (hasWorshippedToday(call)) return refuse("今日已膜拜");
    const Ranking stars = personalStanding(call, areaName(myAreaId(call)));
    if (stars.rows.empty()) return refuse("本服暂无明星");
    worshipped(call).set("day", calendar::dayOf(call.world.now()));
    const Json& first = stars.rows[0];
    return ok(
        {{"name", first["name"]}, {"headId", first["headId"]}, {"headWearId", 0}, {"award", grant(call, gold(1))}});
}

/// The areas by their battle score: the player's and his enemy's as the hub shows them, among others.
Json areaRanking(Call& call) {
    const Json& war = areaBattle(call);
    std::vector<std::pair<std::string, Count>> areas = {{areaName(myAreaId(call)), war["myScore"].count()},
                                                        {areaName(enemyAreaId), war["enemyScore"].count()}};
    for (int other = 1; std::ssize(areas) < rankedAreas; ++other) {
        if (other != myAreaId(call) && other != enemyAreaId) areas.emplace_back(areaName(other), 150 * other);
    }
    std::vector<Ranked> rows;
    for (const auto& [name, score] : areas)
        rows.push_back(
            {{{"areaStr", name}, {"score", score}, {"isMyArea", name == areaName(myAreaId(call)) ? 1 : 0}}, score});
    return {{"myAreaStr", areaName(myAreaId(call))}, {"rankList", ranked(std::move(rows)).rows}};
}

/// The last battles of the ranked areas, two by two as they stand: each names its winner first, with the winner's
/// best general, and the player's own battle, against the area that the hub sets him against, comes first. Until the
/// round's battle is over, the last battle is the round's before, whose result stays as it was.
Json lastBattleReport(Call& call) {
    const std::string myAreaName = areaName(myAreaId(call)), enemyAreaName = areaName(enemyAreaId);
    const Json ranked = areaRanking(call)["rankList"];
    std::vector<std::pair<std::string, Count>> others;
    for (const Json& row : ranked)
        if (row["areaStr"].string() != myAreaName && row["areaStr"].string() != enemyAreaName)
            others.emplace_back(row["areaStr"].string(), row["score"].count());
    const Json& war = areaBattle(call);
    const bool isOver = call.world.now() >= cycle(call)["end"].count();
    const bool hasWon = isOver ? war["myScore"].count() >= war["enemyScore"].count() : !war["hasLostTheLast"].boolean();
    Json rows = Json::array();
    const auto add = [&rows](const std::string& winner, const std::string& loser, const std::string& mvp) {
        rows.push({{"firstAreaStr", winner},
                   {"secondAreaStr", loser},
                   {"winType", 0},
                   {"mvpAreaStr", winner},
                   {"mvpName", mvp}});
    };
    add(hasWon ? myAreaName : enemyAreaName, hasWon ? enemyAreaName : myAreaName,
        bestGeneral(call, hasWon)["name"].string());
    for (std::size_t first = 0; first + 1 < others.size(); first += 2) {
        const auto& [one, oneScore] = others[first];
        const auto& [other, otherScore] = others[first + 1];
        add(oneScore >= otherScore ? one : other, oneScore >= otherScore ? other : one,
            text::cat("远征骁将", rows.size() + 1));
    }
    return {{"rankList", rows}};
}

/// A claim's state as the reward screens read it: 1 claimed, 0 claimable, -1 not the player's.
int claimState(Call& call, std::string_view key, bool isEarned) {
    if (cycle(call)["claimed"][key].boolean()) return 1;
    return isEarned ? 0 : -1;
}

/// The area's awards: the winners' for those of an area that won its battle, the participation award for everyone
/// who took part.
Json winnersAward() { return Json::array({gold(200), item(82, 2), item(2, 5)}); }
Json participationAward() { return Json::array({gold(50), item(1, 3)}); }

/// Whether the player's area has won the round's battle: it is decided once the battle is over.
bool hasAreaWon(Call& call) {
    const Json& war = areaBattle(call);
    return isAwardPeriod(call) && war["myScore"].count() >= war["enemyScore"].count();
}

/// The area's reward is for those who took part in the round, and is given on its day of rewards.
int serverAwardState(Call& call) { return claimState(call, "server", isSigned(call) && isAwardPeriod(call)); }

Count personalRank(Call& call) { return personalStanding(call).myRank; }

/// The ranking's reward is for one whose place lies in a bracket.
/// The ranking's award, like the areas', waits for the days of rewards once the battle that ranks him is over.
int rankAwardState(Call& call) {
    return claimState(call, "rank", isAwardPeriod(call) && bandOf(rankBrackets(), personalRank(call)).exists());
}

bool isAchievementOpen(Call& call) {
    const Json list = achievements(call);
    return std::ranges::any_of(list.items(), [](const Json& achievement) {
        return std::ranges::any_of(achievement["levels"].items(),
                                   [&](const Json& level) { return isClaimable(achievement, level); });
    });
}

bool hasClaim(Call& call) {
    return serverAwardState(call) == 0 || rankAwardState(call) == 0 || isAchievementOpen(call);
}

const Feature anabasis([] {
    activityRoom(expeditionChannel, [](Call&, const std::string& id) { return id == expeditionRoom; });
    extend("Old.Enter", [](Call& call, Json& body) {
        body.set("crossBattle", countdowns(call).merge({{"isEnter", cycle(call)["isEnter"]},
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

    on("Anabasis.GetLineUps", [](Call& call) {
        return ok(lineUpReply(call).merge({{"isUpdate", canChangeLineUp(call) ? 1 : 0},
                                           {"vicPercent", 0.2},
                                           {"oneHeartPercent", Json::array({0, 0, 0, 0, 0, 0.1, 0.2, 0.3, 0.4, 0.5})},
                                           {"defendFlag", defendFlag(call)},
                                           {"forecastRank", 20},
                                           {"ministerList", ministerList(call)}}));
    });

    on("Anabasis.SetLineUps", [](Call& call) {
        if (!canChangeLineUp(call)) return refuse("报名已结束，阵容无法修改");
        Json& state = cycle(call);
        Json slots = Json::array();
        const std::optional<Count> postType = wholeWithinOr(call["postType"], 0, 0);
        if (!postType) return refuse(wrongFigure);
        if (*postType == 1) {
            // The strongest twenty lead, each with one of the next twenty beside him.
            std::vector<std::pair<Count, int>> byStrength;
            const Json ministers = ministerList(call);
            for (const auto& [key, minister] : ministers.members())
                byStrength.push_back(
                    {minister["baseBlood"].count() * minister["baseCombat"].count(), minister["id"].integer()});
            std::ranges::stable_sort(byStrength, std::greater<>(), &std::pair<Count, int>::first);
            const std::size_t masters = std::min<std::size_t>(lineUpSize * 4, (byStrength.size() + 1) / 2);
            for (std::size_t i = 0; i < masters; ++i) {
                const std::optional<int> vice =
                    masters + i < byStrength.size() ? std::optional(byStrength[masters + i].second) : std::nullopt;
                slots.push(valued(call, byStrength[i].second, vice, masters));
            }
        } else {
            const Json& sent = call["lineUpInfo"];
            if (sent.size() < lineUpSize) return refuse("至少需要五名主将");
            if (sent.size() > mostSlots) return refuse(wrongFigure);
            for (const Json& slot : sent.items()) {
                const std::optional<Count> masterId = wholeWithin(slot["masterId"], 1, anyId);
                const std::optional<Count> viceId = wholeWithinOr(slot["viceId"], 0, 0, anyId);
                if (!masterId || !viceId) return refuse(wrongFigure);
                const std::optional<int> vice =
                    slot["viceId"].exists() ? std::optional(static_cast<int>(*viceId)) : std::nullopt;
                slots.push(valued(call, static_cast<int>(*masterId), vice, sent.size()));
            }
        }
        state.set("lineUp", slots);
        const bool isSignUp = !state["signedUp"].boolean();
        if (isSignUp && state["isEnter"].integer() == 0) state.set("signedUpAt", call.world.now());
        state.set("signedUp", true);
        return ok(lineUpReply(call).merge({{"state", isSignUp ? 1 : 0}}));
    });

    on("Anabasis.GetDefendList", [](Call& call) {
        constexpr Count perPage = 6;
        Json& state = cycle(call);
        const Count inAll = defenceRecords(call);
        const Count pages = (inAll + perPage - 1) / perPage;
        const std::optional<Count> asked = askedPage(call["pageIndex"], 1, pages);
        if (!asked) return refuse(wrongFigure);
        state.set("defenceSeen", inAll);
        if (pages == 0) return ok({{"totalPage", 0}, {"currentPage", 0}, {"defendList", Json::array()}});
        const Count page = *asked;
        const Count since = onTheFieldSince(call);
        Json records = Json::array();
        // The newest first; each attack keeps its own moment and its own enemy.
        for (Count serial = (page - 1) * perPage + 1; serial <= std::min(page * perPage, inAll); ++serial) {
            const Count attack = inAll - serial + 1;
            records.push({{"strArea", areaName(enemyAreaId)},
                          {"name", "来犯之敌" + std::to_string(attack)},
                          {"grade", "甲"},
                          {"strTime", inServersZone(since + attack * calendar::hour, "%Y-%m-%d %H:%M")},
                          {"ministerName", "张廷玉"},
                          {"ministerId", 2},
                          {"defendTimes", attack % 4},
                          {"score", attack % 3 == 0 ? 5 : -3 * attack},
                          {"isAllKill", attack % 5 == 0 ? 1 : 0},
                          {"defendType", attack % 2 + 1}});
        }
        return ok({{"totalPage", pages}, {"currentPage", page}, {"defendList", records}});
    });

    on("Anabasis.GetChallenges", [](Call& call) {
        Json& state = cycle(call);
        Json reply = Json::object();
        const std::optional<Count> isUpdate = wholeWithinOr(call["isUpdate"], 0, 0, 1);
        if (!isUpdate) return refuse(wrongFigure);
        if (*isUpdate == 1) {
            if (!pay(call, gold(2))) return refuse("元宝不足");
            state.set("challengeRound", state["challengeRound"].count() + 1);
            reply.set("consume", gold(2));
        }
        return ok(reply.merge(
            {{"updateGold", 2}, {"challengeBookNum", owned(call, item(82, 1))}, {"fightList", challengeList(call)}}));
    });

    on("Anabasis.GoToFight", [](Call& call) {
        if (!takesPart(call)) return refuse(notTakingPart);
        if (isAwardPeriod(call)) return refuse(battleIsOver);
        Json& state = cycle(call);
        // A challenge costs one book; the challenger's ministers take the field.
        if (call["id"].exists() && state["challengeState"].integer() != 1) {
            const std::optional<Count> id = wholeWithin(call["id"], 1, anyId);
            const Json opponents = challengeList(call);
            const auto opponent =
                std::ranges::find_if(opponents.items(), [&](const Json& row) { return id == row["id"].count(); });
            if (opponent == opponents.items().end()) return refuse("该玩家已不在挑战列表中");
            if (!pay(call, item(82, 1))) return refuse("挑战书不足");
            state.set("challengeState", 1).set("challenged", *opponent);
            state.erase("battle");
            return ok(battlefield(call).merge({{"consume", item(82, 1)}}));
        }
        return ok(battlefield(call));
    });

    on("Anabasis.ChooseLineUp", [](Call& call) {
        if (!takesPart(call)) return refuse(notTakingPart);
        if (isAwardPeriod(call)) return refuse(battleIsOver);
        Json& state = cycle(call);
        const std::optional<Count> id = wholeWithin(call["id"], 1, anyId);
        Json* row = id ? lineUpEntry(call, static_cast<int>(*id)) : nullptr;
        if (!row || (*row)["state"].integer() != 0) return refuse("该大臣无法出战");
        if (state["freeNum"].count() <= 0) return refuse("没有可出战次数");
        state.set("freeNum", state["freeNum"].count() - 1)
            .set("fightNum", std::max<Count>(state["fightNum"].count() - 1, 0));
        state.set("fightId", *id).set("fightState", 1);
        battle(call).set("fighter",
                         {{"currentBlood", (*row)["currentBlood"]}, {"combatAddValue", 0}, {"critHurtAddValue", 0}});
        return ok({{"fightMinister", fightMinister(call)}});
    });

    on("Anabasis.BuyTemporaryBuff", [](Call& call) {
        Json& field = battle(call);
        if (field["bought"].exists()) return refuse("每场战斗只能购买一次");
        const Json offer = buffs(call);
        const std::optional<Count> asked = wholeWithin(call["serverIndex"], 1, std::ssize(offer.items()));
        if (!asked) return refuse("加成不存在");
        const int index = static_cast<int>(*asked);
        const auto found =
            std::ranges::find_if(offer.items(), [index](const Json& row) { return row["index"].integer() == index; });
        if (found == offer.items().end()) return refuse("加成不存在");
        const Json& consume = (*found)["consume"];
        if (consume.isArray()) {
            if (!pay(call, consume)) return refuse("元宝不足");
        } else {
            if (spiritStones(call) < consume.count()) return refuse("灵石数量不足");
            addSpiritStones(call, -consume.count());
        }
        Json& fighter = field.edit("fighter");
        const double value = (*found)["value"].number();
        switch ((*found)["id"].integer()) {
            case 1: fighter.set("combatAddValue", fighter["combatAddValue"].number() + value); break;
            case 2: fighter.set("critHurtAddValue", fighter["critHurtAddValue"].number() + value); break;
            default: {
                const double maxBlood = fightMinister(call)["maxBlood"].number();
                fighter.set("currentBlood", std::min(maxBlood, fighter["currentBlood"].number() + maxBlood * value));
            }
        }
        field.set("bought", index);
        return ok({{"consume", consume},
                   {"fightMinister", fightMinister(call)},
                   {"tempAttr", buffs(call)},
                   {"lingshi", spiritStones(call)}});
    });

    on("Anabasis.RefreshMinisters", [](Call& call) {
        if (!pay(call, gold(refreshGold))) return refuse("元宝不足");
        Json& field = battle(call);
        Json shown = Json::array();
        for (std::size_t i = 0; i < field["shown"].size(); ++i) {
            field.set("serial", field["serial"].count() + 1);
            shown.push(enemyMinister(field["serial"].count()));
        }
        field.set("shown", shown);
        return ok({{"consume", gold(refreshGold)}, {"enemy", battlefield(call)["enemy"]}});
    });

    // An enemy of no whole number is none of those shown.
    on("Anabasis.Fight", [](Call& call) { return duel(call, wholeWithin(call["id"], 1, anyId).value_or(0)); });
    on("Anabasis.QuicklyFight",
       [](Call& call) { return duel(call, wholeWithin(call["enemyMinisterId"], 1, anyId).value_or(0)); });

    on("Anabasis.OneKeyFight", [](Call& call) {
        if (!cycle(call).has("fightId")) return refuse("请先选择出战大臣");
        Count lingshi = 0;
        Json fightAwards = Json::array(), streak = Json::array();
        Json result;
        while (!result.exists()) {
            const Json shown = battle(call)["shown"];
            if (shown.empty()) break;
            const Json reply = duel(call, shown[0]["id"].integer());
            const Json& body = reply["Body"];
            lingshi += body["fightSettlement"]["lingshi"].count();
            for (const Json& award : body["fightSettlement"]["fightAwards"]) fightAwards.push(award);
            for (const Json& award : body["fightSettlement"]["awards"]) streak.push(award);
            result = body["resultSettlement"];
        }
        // What the sortie's end paid stands with the streaks' awards: the reply names all that the fights gave.
        for (const Json& award : result["awards"]) streak.push(award);
        Json summary = result;
        summary.set("fightAwards", fightAwards).set("awards", streak).set("lingshi", lingshi);
        return ok(Json{{"oneKeySettlement", summary}}.merge(battlefield(call)));
    });

    // ---- Rewards: each claim once.
    const auto claimOnce = [](Call& call, std::string_view key, Json awards) -> Json {
        Json& claimed = cycle(call).edit("claimed");
        if (claimed[key].boolean()) return refuse("奖励已领取");
        claimed.set(key, true);
        return ok({{"awards", grant(call, awards)}});
    };
    on("Anabasis.ServerRewards", [](Call& call) {
        Json groups = Json::array({{{"awardTitle", "胜者区服奖励"}, {"awards", winnersAward()}},
                                   {{"awardTitle", "参与奖励"}, {"awards", participationAward()}}});
        return ok({{"achieveFlag", isAchievementOpen(call) ? 1 : 0},
                   {"rankAwardFlag", rankAwardState(call) == 0 ? 1 : 0},
                   {"getAwardState", serverAwardState(call)},
                   {"awardList", groups}});
    });
    on("Anabasis.GetServerRewards", [claimOnce](Call& call) {
        if (!isSigned(call)) return refuse(notTakingPart);
        if (!isAwardPeriod(call)) return refuse("远征尚未结束，暂不能领奖");
        // One who took part has the participation award; the winners' award comes on top when his area won.
        const bool hasWon = hasAreaWon(call);
        Json awards = hasWon ? winnersAward() : Json::array();
        for (const Json& award : participationAward()) awards.push(award);
        Json reply = claimOnce(call, "server", awards);
        if (reply["Stat"].integer() == Stat::success)
            reply.edit("Body").set("awardTitle", hasWon ? "胜者区服奖励" : "参与奖励");
        return reply;
    });
    on("Anabasis.RankRewards", [](Call& call) {
        return ok({{"currentRank", shownRank(personalRank(call))},
                   {"currentScore", cycle(call)["personalScore"]},
                   {"getAwardState", rankAwardState(call)},
                   {"rankList", rankBrackets()}});
    });
    on("Anabasis.GetRankRewards", [claimOnce](Call& call) {
        if (!isAwardPeriod(call)) return refuse("远征尚未结束，暂不能领奖");
        const Json bracket = bandOf(rankBrackets(), personalStanding(call).myRank);
        if (!bracket.exists()) return refuse("未上榜，无排名奖励");
        Json reply = claimOnce(call, "rank", bracket["award"]);
        if (reply["Stat"].integer() == Stat::success) reply.edit("Body").set("rank", personalStanding(call).myRank);
        return reply;
    });
    on("Anabasis.PersonalAchievement", [](Call& call) { return ok({{"personList", achievements(call)}}); });
    on("Anabasis.GetPersonalRewards", [](Call& call) {
        // The stages are taken in order: the one claimed is the next of its achievement, when it is reached.
        const std::optional<Count> id = wholeWithin(call["id"], 1, anyId),
                                   progress = wholeWithin(call["progress"], 0, anyId);
        if (!id || !progress) return refuse(wrongFigure);
        for (const Json& achievement : achievements(call)) {
            if (achievement["id"].count() != *id) continue;
            for (const Json& level : achievement["levels"]) {
                if (level["isGet"].integer() != 0) continue;
                if (!isClaimable(achievement, level) || level["progress"].count() != *progress) break;
                return ok({{"awards", takeStage(call, achievement, level)}});
            }
            return refuse("奖励已领取");
        }
        return refuse("没有这项成就");
    });
    on("Anabasis.OneKeyAchievementReward", [](Call& call) {
        Json awards = Json::array();
        for (const Json& achievement : achievements(call)) {
            for (const Json& level : achievement["levels"]) {
                if (level["isGet"].integer() != 0) continue;
                if (!isClaimable(achievement, level)) break;
                for (const Json& award : takeStage(call, achievement, level)) awards.push(award);
            }
        }
        return ok({{"awards", awards}});
    });

    on("Anabasis.AreaLeaderBorad", [](Call& call) { return ok(personalRanking(call, true)); });
    on("Anabasis.AreaStar", [](Call& call) { return ok(personalRanking(call, false)); });
    on("Anabasis.Worship", worship);
    on("Anabasis.IntergralLeaderBoard", [](Call& call) { return ok(areaRanking(call)); });
    on("Anabasis.LastBattleReport", [](Call& call) { return ok(lastBattleReport(call)); });
    on("Anabasis.RecordLeaderBoard", [](Call& call) {
        // The same areas as the score list, by their own names, each with its wins, the most first.
        const Json stored = storedReplies::find("Anabasis.RecordLeaderBoard")->envelope["Body"]["rankList"];
        std::vector<Count> wins;
        for (const Json& row : stored) wins.push_back(row["winTimes"].count());
        std::ranges::sort(wins, std::greater<>());
        const Json areas = areaRanking(call)["rankList"];
        Json rows = Json::array();
        for (std::size_t i = 0; i < areas.size() && i < wins.size(); ++i)
            rows.push({{"areaStr", areas[i]["areaStr"]}, {"winTimes", wins[i]}});
        return ok({{"rankList", rows}, {"myAreaStr", areaName(myAreaId(call))}});
    });
    on("Anabasis.GetNotices", [](Call& call) {
        const int totalPage = (noticesInAll + noticesPerPage - 1) / noticesPerPage;
        const std::optional<Count> asked = askedPage(call["pageIndex"], 1, totalPage);
        if (!asked) return refuse(wrongFigure);
        const int page = static_cast<int>(*asked);
        Json notices = Json::array();
        for (int index = (page - 1) * noticesPerPage + 1; index <= std::min(page * noticesPerPage, noticesInAll);
             ++index)
            notices.push(notice(call, index, call.world.now()));
        return ok({{"totalPage", totalPage}, {"currentPage", page}, {"notices", notices}});
    });
});

}

}
