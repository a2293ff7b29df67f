// The cross-server union drill ground: the season's rewards, each claimed once. The day's fighting hours run all day.
#include <limits>
#include <map>
#include <set>

#include "engine/core/text.hpp"
#include "server/chatRooms.hpp"
#include "server/claims.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

/// The drill ground's chat room of the unions that meet there, on its channel.
constexpr int drillChannel = 15;
constexpr const char* drillRoom = "drill-1";

/// The season is the drill ground's round, as the hub shows it: each begins his claims and his deeds afresh.
Json& season(Call& call) { return stateOfRound(call, "drillGround", calendar::drillGround, Json::object()); }

/// Whether the season's fighting is over, so that its places are final.
bool isSeasonOver(Call& call) {
    return call.world.now() >= calendar::roundOf(calendar::drillGround, call.world.now()).end;
}

constexpr const char* placesNotFinal = "校场比拼尚未结束，排名奖励待结束后领取";
constexpr const char* seasonOver = "本期校场比拼已结束";

/// The season's claims, each taken once in it.
bool isClaimed(Call& call, const std::string& key) {
    return claims::isTaken(call, "drillGround", season(call)["round"].count(), key);
}
bool takeClaim(Call& call, const std::string& key) {
    return claims::take(call, "drillGround", season(call)["round"].count(), key);
}

Json claimOnce(Call& call, const std::string& key, const Json& rewards) {
    if (!takeClaim(call, key)) return refuse("奖励已领取");
    return ok({{"rewards", grant(call, rewards)}});
}

/// The season's achievements, each counted from his record: ministers beaten, sends and pursuits.
Count progressOf(Call& call, int achievement) { return season(call)["progress"][std::to_string(achievement)].count(); }
void advance(Call& call, int achievement, Count amount = 1) {
    Json& progress = season(call).edit("progress");
    const std::string key = std::to_string(achievement);
    progress.set(key, progress[key].count() + amount);
}
constexpr int beaten = 82, sends = 83, pursuits = 84;

Json achievementGroups(Call& call) {
    Json groups = Json::array();
    const char* titles[] = {"击败大臣", "出使次数", "追捕次数"};
    for (int group = 0; group < 3; ++group) {
        Json levels = Json::array();
        for (int level = 1; level <= 3; ++level) {
            const std::string key = "achievement" + std::to_string(82 + group) + "_" + std::to_string(level * 10);
            levels.push({{"rewards", {item(80, level)}},
                         {"isGet", isClaimed(call, key) ? 1 : 0},
                         {"progress", level * 10},
                         {"needLv", level * 10},
                         {"detail", "累计达到" + std::to_string(level * 10) + "次"}});
        }
        groups.push({{"id", 82 + group},
                     {"strTitle", titles[group]},
                     {"currentProgress", progressOf(call, 82 + group)},
                     {"levels", levels}});
    }
    return groups;
}

Json bands() {
    return Json::array({{{"firstRank", 1}, {"lastRank", 1}, {"award", {gold(500), item(136, 3)}}},
                        {{"firstRank", 2}, {"lastRank", 10}, {"award", {gold(300), item(136, 2)}}},
                        {{"firstRank", 11}, {"lastRank", 50}, {"award", {gold(100), item(136, 1)}}}});
}

// ---- The hub: a send a day for free, two more with items or gold, matched against other servers' players.

/// His sends and score of the season: the next season begins him afresh, and each of the servers' days gives
/// him his free send again.
Json& hub(Call& call) {
    const Count today = calendar::dayOf(call.world.now());
    Json& held = stateOfRound(call, "drillGroundHub", calendar::drillGround,
                              {{"state", 0},
                               {"freeNum", 1},
                               {"extraNum", 0},
                               {"id", 0},
                               {"score", 0},
                               {"sent", Json::array()},
                               {"day", today}});
    if (held["day"] != today) {
        held.set("day", today).set("freeNum", 1);
        constexpr int noSendLeft = -1;
        if (held["state"].integer() == noSendLeft) held.set("state", 0);
    }
    return held;
}

/// His grade by his score: the highest whose need it reaches.
const Json& gradeDetails() {
    static const Json grades = Json::array({{{"gradeId", 7}, {"needScore", 0}},
                                            {{"gradeId", 6}, {"needScore", 100}},
                                            {{"gradeId", 5}, {"needScore", 300}},
                                            {{"gradeId", 1}, {"needScore", 3000}}});
    return grades;
}
int gradeFor(Count score) {
    int grade = 7;
    for (const Json& each : gradeDetails())
        if (score >= each["needScore"].count()) grade = each["gradeId"].integer();
    return grade;
}
int gradeOf(Call& call) { return gradeFor(hub(call)["score"].count()); }

/// The score tiers of the season's hybrid achievement.
constexpr int scoreTiers = 3;
Json scoreTierList(Call& call) {
    Json scores = Json::array();
    for (int i = 1; i <= scoreTiers; ++i) {
        const std::string key = "score" + std::to_string(i * 100);
        scores.push({{"detail", "校场积分达到" + std::to_string(i * 100)},
                     {"maxProgress", i * 100},
                     {"rewards", {gold(20 * i)}},
                     {"state", isClaimed(call, key) ? 2 : (i * 100 <= hub(call)["score"].count() ? 1 : 0)}});
    }
    return scores;
}

Json ministerList(Call& call) {
    Json list = Json::array();
    const Json& sent = hub(call)["sent"];
    for (const Json& minister : call.player()["ministers"].items()) {
        const Count lv = std::max<Count>(minister["lv"].count(), 1);
        const bool isSent = std::ranges::any_of(sent.items(), [&](const Json& id) { return id == minister["id"]; });
        list.push({{"id", minister["id"]},
                   {"sentState", isSent ? 1 : 0},
                   {"challengeState", 0},
                   {"state", isSent ? 1 : 0},
                   {"combat", lv * 800},
                   {"currentBlood", lv * 4000},
                   {"strong", lv * 1000}});
    }
    return list;
}

/// The players of the other servers who fight here, from the world's cast, each as the cast gives him, in the union
/// of his own area that the cast gives him: the first of a union leads it.
constexpr std::string_view rivals[] = {"苏听雪", "陆青崖", "陆明轩", "李长风", "顾长风",
                                       "秦无衣", "白若溪", "林晚照", "宋知秋"};

/// The unions of the other servers that meet here, in the order that their first members come: each is numbered
/// after the world's own.
std::vector<std::string> otherUnions() {
    std::vector<std::string> unions;
    for (const std::string_view name : rivals)
        if (const std::string named = castOne(name).unionName; std::ranges::find(unions, named) == unions.end())
            unions.push_back(named);
    return unions;
}
Count unionIdOf(const std::string& other) {
    const std::vector<std::string> unions = otherUnions();
    return 7 + Count(std::ranges::find(unions, other) - unions.begin());
}
constexpr int rivalCount = static_cast<int>(std::size(rivals));

/// How the season is fought by those who do not play here: what the best of them reaches, ten at a time.
OthersPlay drills(const World& world) {
    return {.activity = "drillGround",
            .round = calendar::roundOf(calendar::drillGround, world.now()),
            .most = 900,
            .step = 10};
}

/// What that rival of another server has scored in the season by now.
Count rivalScore(const World& world, int at) {
    const std::string_view name[] = {rivals[at]};
    const std::vector<Played> played = castPlayed(name, drills(world), world.now());
    return played.empty() ? 0 : played.front().score;
}

/// One who fights in the season, the union that his score counts for, and whether he is an emperor who plays
/// here, whose own drill ground scores him.
struct Fighter {
    Me who;
    Count unionId = 0;
    Count score = 0;
    bool playsHere = false;
};

/// Everyone who fights in the season with what he has scored by now, the same whoever asks: the world's others
/// in a union, the other servers' players, and every emperor in a union who plays here by the score of his own drill
/// ground. The world's unions are numbered from 1 as their strongest members come.
std::vector<Fighter> fighters(Call& call) {
    std::vector<Fighter> all;
    std::vector<std::string> unionsHere;
    const auto unionIdHere = [&](const std::string& name) {
        auto known = std::ranges::find(unionsHere, name);
        if (known == unionsHere.end()) known = unionsHere.insert(unionsHere.end(), name);
        return Count(known - unionsHere.begin()) + 1;
    };
    const Count now = call.world.now();
    std::map<Count, Count> othersScore;
    for (const Played& one : othersPlayed(call, drills(call.world))) othersScore[one.who.userId] = one.score;
    for (const Emperor& one : emperors(call)) {
        if (one.me.unionName.empty()) continue;
        const Json& held = stateOf(one, "drillGroundHub");
        const Count score = !one.record                                   ? othersScore[one.me.userId]
                            : isOfRound(held, calendar::drillGround, now) ? held["score"].count()
                                                                          : 0;
        all.push_back({one.me, unionIdHere(one.me.unionName), score, one.record != nullptr});
    }
    for (int at = 0; at < rivalCount; ++at) {
        Me rival = castOne(rivals[at]);
        const bool leads = std::ranges::find(rivals, rival.unionName, [](std::string_view one) {
                               return castOne(one).unionName;
                           }) == rivals + at;
        rival.unionPost = leads ? 1 : 4;
        const Count unionId = unionIdOf(rival.unionName);
        all.push_back({std::move(rival), unionId, rivalScore(call.world, at)});
    }
    return all;
}

/// The rows of a page of the drill ground's lists.
constexpr int perPage = 4;

/// What each fighter of the others and of the other servers had scored in the season at that moment, by name.
std::map<std::string, Count> scoredAt(Call& call, Count moment) {
    std::map<std::string, Count> scored;
    for (const Played& one : othersPlayed(call, drills(call.world), moment))
        if (!one.who.unionName.empty()) scored[one.who.name] = one.score;
    std::vector<std::string_view> names;
    for (const std::string_view one : rivals) names.push_back(one);
    for (const Played& one : castPlayed(names, drills(call.world), moment)) scored[one.who.name] = one.score;
    return scored;
}

/// The notices of the season, newest first: each hour of it that has passed, those fighters who scored in it send
/// word of their win, at most the pages' worth of the newest.
constexpr Count noticePages = 3;
Json seasonNotices(Call& call) {
    const Period season = drills(call.world).round;
    const Count now = std::min(call.world.now(), season.end);
    Json notices = Json::array();
    for (Count hour = (now - season.begin) / calendar::hour; hour >= 1 && notices.size() < perPage * noticePages;
         --hour) {
        const Count at = season.begin + hour * calendar::hour;
        const std::map<std::string, Count> before = scoredAt(call, at - calendar::hour);
        for (const auto& [name, score] : scoredAt(call, at)) {
            const auto earlier = before.find(name);
            const Count gained = score - (earlier == before.end() ? 0 : earlier->second);
            if (gained <= 0 || notices.size() >= perPage * noticePages) continue;
            notices.push({{"noticeId", at / calendar::hour * 100 + Count(notices.size() % 100)},
                          {"text", text::cat(name, "派大臣出使，大获全胜，积分+", gained)},
                          {"time", at},
                          {"strTime", inServersZone(at, "%m-%d %H:%M")}});
        }
    }
    return notices;
}

/// The unions of the world by their scores, each the sum of what its members scored: those of the emperors here and
/// of the others, and those of the other servers; a union stands on it once one of them has scored.
Json unionStandings(Call& call) {
    std::vector<Ranked> standings;
    for (const Fighter& one : fighters(call)) {
        auto known =
            std::ranges::find_if(standings, [&](const Ranked& row) { return row.row["unionId"] == one.unionId; });
        if (known == standings.end()) {
            standings.push_back(
                {{{"unionName", one.who.unionName}, {"unionId", one.unionId}, {"areaId", one.who.areaId}, {"score", 0}},
                 0});
            known = std::prev(standings.end());
        }
        known->score += one.score;
        known->row.set("score", known->score);
    }
    std::erase_if(standings, [](const Ranked& row) { return row.score <= 0; });
    return ranked(std::move(standings), "rank").rows;
}

/// The score of his union, as the ranking of unions shows it.
Count unionScore(Call& call) {
    const std::string mine = me(call).unionName;
    for (const Json& row : unionStandings(call))
        if (!mine.empty() && row["unionName"].string() == mine) return row["score"].count();
    return 0;
}

/// His union's place among the unions, 0 outside any.
Count unionPlace(Call& call) {
    const std::string mine = me(call).unionName;
    if (mine.empty()) return 0;
    for (const Json& row : unionStandings(call))
        if (row["unionName"].string() == mine) return row["rank"].count();
    return 0;
}

/// The union's places that its members' reward is for.
constexpr Count rewardedPlaces = 3;
/// A member is rewarded for his union's place only when he fought for it, once the fighting is over.
int unionRewardState(Call& call) {
    if (isClaimed(call, "rank")) return 2;
    if (!isSeasonOver(call)) return 0;
    const Count place = unionPlace(call);
    return place > 0 && place <= rewardedPlaces && hub(call)["score"].count() > 0 ? 1 : 0;
}

int personState(Call& call);

/// Whether anything of the season waits for his claim: a score tier, an achievement's level or his place.
bool hasClaimable(Call& call) {
    for (const Json& tier : scoreTierList(call))
        if (tier["state"] == 1) return true;
    for (const Json& group : achievementGroups(call)) {
        for (const Json& level : group["levels"])
            if (level["isGet"] == 0 && level["progress"].count() <= group["currentProgress"].count()) return true;
    }
    return personState(call) == 1;
}

/// The unions that the hub's panel lists.
constexpr Count hubUnionRows = 5;

/// The head of the union standings, as the ranking lists them, numbered for the hub's panel.
Json hubStandings(Call& call) {
    Json rows = Json::array();
    const Json standings = unionStandings(call);
    for (const Json& row : standings.items()) {
        if (static_cast<Count>(rows.size()) == hubUnionRows) break;
        rows.push({{"index", row["rank"]},
                   {"unionName", row["unionName"]},
                   {"areaId", row["areaId"]},
                   {"unionId", row["unionId"]},
                   {"score", row["score"]}});
    }
    return rows;
}

/// The visits to his drill ground that his record keeps, newest first.
const Json& defendRecords(Call& call) { return call.state("drillGroundDefends", Json::array()); }

/// The visits that came after the newest one he has read of: the number on the hub's visit button.
Count visitsUnread(Call& call) {
    const Count read = hub(call)["visitsRead"].count();
    Count unread = 0;
    for (const Json& visit : defendRecords(call).items())
        if (visit["noticeId"].count() > read) ++unread;
    return unread;
}

/// The season's days, the same whoever asks and whenever: fought from its first moment to the last second of its days
/// of fighting, which the hub dates by their last day, then its day on which the final places are paid.
Json seasonWindow(Count now) {
    const Period round = calendar::roundOf(calendar::drillGround, now);
    return {{"picShowTime", round.begin},
            {"beginTime", round.begin},
            {"endTime", inclusive(round).end},
            {"picHideTime", round.end + calendar::drillGround.claims},
            {"startHour", 0},
            {"endHour", 24}};
}

Json hubBody(Call& call) {
    Json& state = hub(call);
    return {{"crossWholeRunId", drillRoom},
            {"isSignUp", true},
            {"userSignUpState", true},
            {"isStartGame", true},
            {"myScore", state["score"]},
            {"myGradeId", gradeOf(call)},
            {"visitNum", visitsUnread(call)},
            {"rewardRed", hasClaimable(call) ? 1 : 0},
            {"gradeDetails", gradeDetails()},
            {"rankList", hubStandings(call)},
            {"recoverTreasure", Json::array({{{"id", 1}, {"award", item(82, 1)}}, {{"id", 2}, {"award", gold(100)}}})},
            {"fightMinister",
             {{"id", state["id"]},
              {"state", state["state"]},
              {"cd", 0},
              {"freeNum", state["freeNum"]},
              {"extraNum", state["extraNum"]},
              {"extraMaxNum", 2}}},
            {"ministerList", ministerList(call)},
            {"drillGroundCrossServiceUnion", seasonWindow(call.world.now())}};
}

// ---- The battle preparation: the appointed minister against the opponent's ministers, three on offer at a time.

constexpr int enemyMinisters = 5, onOffer = 3, soulStone = 54;

constexpr Count challengerIds = 900, rivalIds = 9100;
constexpr int challengers = 3;

Json& duel(Call& call) { return call.state("drillGroundDuel", {{"left", enemyMinisters}, {"refreshes", 0}}); }

Json soul(Count num) { return {1, soulStone, 0, num}; }

Json challenger(Call& call, int serial);
Json rival(Call& call, Count at);

/// The opponent's ministers that still stand in the duel: his own, less those beaten in it.
std::vector<Count> standingMinisters(Call& call) {
    const Json& foe = duel(call)["foe"];
    const std::string name = foe["name"].string(rival(call, 0)["name"].string());
    std::vector<Count> standing = ministersOf(call, name, enemyMinisters);
    std::erase_if(standing, [&](Count id) { return std::ranges::count(duel(call)["beaten"].items(), Json(id)) > 0; });
    return standing;
}

/// Three of those on offer: each refresh turns to the next of them.
std::vector<Count> offeredIds(Call& call) {
    const std::vector<Count> standing = standingMinisters(call);
    const std::size_t shift = static_cast<std::size_t>(duel(call)["refreshes"].count());
    std::vector<Count> offered;
    for (std::size_t i = 0; i < std::min<std::size_t>(standing.size(), onOffer); ++i)
        offered.push_back(standing[(i + shift) % standing.size()]);
    return offered;
}

Json offeredMinisters(Call& call) {
    Json list = Json::array();
    for (const Count id : offeredIds(call)) list.push({{"id", id}, {"strongTimes", 0}, {"skinMark", "0"}});
    return list;
}

/// Whom a match fights: the challenger or the rival that it names, and otherwise the send's own opponent.
Json foeOf(Call& call) {
    const Count roleId = wholeWithin(call["roleId"], 0, std::numeric_limits<Count>::max()).value_or(0);
    if (roleId > challengerIds && roleId <= challengerIds + challengers) {
        const Json row = challenger(call, static_cast<int>(roleId - challengerIds));
        return {{"name", row["name"]},
                {"areaId", row["areaId"]},
                {"gradeId", row["gradeId"]},
                {"headMark", row["headMark"]}};
    }
    if (roleId >= rivalIds && roleId < rivalIds + rivalCount) {
        const Json row = rival(call, roleId - rivalIds);
        return {{"name", row["name"]},
                {"areaId", row["areaId"]},
                {"gradeId", row["gradeId"]},
                {"headMark", std::to_string(row["headId"].integer()) + "_0_0_0_0"}};
    }
    return Json::object();
}

Json enemyBlock(Call& call) {
    const Count left = duel(call)["left"].count();
    const Json& foe = duel(call)["foe"];
    // Until a match names his opponent, he faces the first of the rivals, as the rivals' pages show him.
    const Json first = rival(call, 0);
    return {{"name", foe["name"].string(first["name"].string())},
            {"areaId", foe["areaId"].integer(first["areaId"].integer())},
            {"gradeId", foe["gradeId"].integer(first["gradeId"].integer())},
            {"maxMinister", enemyMinisters},
            {"currentMinister", left},
            {"curStrength", 30000 * left},
            {"totalStrength", 30000 * enemyMinisters},
            {"headMark", foe["headMark"].string(std::to_string(first["headId"].integer()) + "_0_0_0_0")},
            {"roleType", 1},
            {"strong", 150000},
            {"ministerList", offeredMinisters(call)}};
}

Json tempAttrs(Call& call) {
    const Json& bought = duel(call)["bought"];
    Json list = Json::array();
    const double values[] = {0.1, 0.05, 0.2, 0.5};
    for (int kind = 1; kind <= 4; ++kind) {
        const int limit = !bought.exists() ? 0 : (bought.integer() == kind ? 1 : -1);
        list.push({{"id", kind},
                   {"lv", kind == 2 ? 2 : 1},
                   {"value", values[kind - 1]},
                   {"buyLimit", limit},
                   {"index", kind},
                   {"consume", kind % 2 == 1 ? gold(20 * kind) : soul(10)}});
    }
    return list;
}

/// The minister of the preparation: the one it was opened with, else the send's appointed one.
Json fighter(Call& call) { return duel(call)["fighter"].exists() ? duel(call)["fighter"] : hub(call)["id"]; }

/// The fighter as the minister list shows him: his attack and his full health.
Json fighterRow(Call& call) {
    const Json id = fighter(call);
    const Json list = ministerList(call);
    for (const Json& row : list.items()) {
        if (row["id"] == id) return row;
    }
    return {{"combat", 0}, {"currentBlood", 0}};
}

Count maxBlood(Call& call) { return fighterRow(call)["currentBlood"].count(); }

/// What is left of the fighter's health in this duel; he starts it whole.
Count blood(Call& call) { return duel(call)["blood"].count(maxBlood(call)); }

Json fightMinisterBlock(Call& call) {
    const Json& state = duel(call);
    return {{"id", fighter(call)},
            {"combat", fighterRow(call)["combat"]},
            {"currentBlood", blood(call)},
            {"maxBlood", maxBlood(call)},
            {"combatAddValue", state["bought"].integer() == 1 ? 0.1 : 0},
            {"critHurtAddValue", state["bought"].integer() == 3 ? 0.2 : 0},
            {"critPercentAddValue", state["bought"].integer() == 2 ? 0.05 : 0},
            {"winTimes", state["winTimes"].count()}};
}

Json match(Call& call) {
    const std::optional<Count> asked = wholeWithin(call["nType"], 0, 10);
    if (!asked) return refuse(wrongFigure);
    const Count anyId = std::numeric_limits<Count>::max();
    const std::optional<Count> ministerId = wholeWithinOr(call["ministerId"], 0, 0, anyId);
    if (!ministerId || (call["roleId"].exists() && !wholeWithin(call["roleId"], 0, anyId))) return refuse(wrongFigure);
    if (isSeasonOver(call)) return refuse(seasonOver);
    const int nType = static_cast<int>(*asked);
    Json& state = hub(call);
    // A catch finds its target on the third asking.
    if (nType == 4 && !call["npcId"].exists()) {
        Json& tries = call.state("drillGroundCatch", {{"asked", 0}});
        tries.set("asked", tries["asked"].count() + 1);
        if (tries["asked"].count() % 3 != 0) return ok({{"regain", true}});
    }
    // The hub opens the preparation of a send as a challenge without a target.
    const bool isChallenge = nType == 2 && call["roleId"].exists();
    const bool isSend = nType == 1 || nType == 10 || (nType == 2 && !isChallenge);
    // A send starts from one that is ready and a challenge from the one that he drew: neither is had for nothing.
    const int held = state["state"].integer();
    if (nType != 10 && isSend && held != 0 && held != 1) return refuse("今日出使次数已达上限");
    if (isChallenge && held != 2) return refuse("挑战已结束");
    // A revenge costs a challenge letter, which its match's reply tells.
    constexpr int revenge = 3;
    const Json letter = item(82, 1);
    if (nType == revenge && !pay(call, letter)) return refuse("道具数量不足！");
    // A send's own match starts the duel; the preparation's match of the same send carries it on.
    if (!isSend || held != 1) {
        duel(call) = {{"left", enemyMinisters}, {"refreshes", 0},     {"winTimes", 0},
                      {"nType", nType},         {"foe", foeOf(call)}, {"isOn", true}};
        if (nType != 10 && isSend && held == 0) state.set("freeNum", std::max<Count>(state["freeNum"].count() - 1, 0));
        if (isSend) state.set("state", 1).set("id", 0);
        if (nType == 10) advance(call, pursuits);
    }
    if (*ministerId != 0) duel(call).set("fighter", *ministerId);
    Json body = {{"my", {{"ministerList", ministerList(call)}, {"gradeId", gradeOf(call)}}},
                 {"enemy", enemyBlock(call)},
                 {"isPursuit", nType == 10},
                 {"quickLv", 1},
                 {"updateGold", duel(call)["refreshes"].count() == 0 ? 0 : 20},
                 {"fightMinister", fightMinisterBlock(call)},
                 {"tempAttr", tempAttrs(call)}};
    if (nType == revenge) body.set("consume", letter);
    return ok(body);
}

/// The hub waits for the next send: one is ready only while a free one is left.
void awaitNextSend(Json& state) { state.set("state", state["freeNum"].count() > 0 ? 0 : -1).set("id", 0); }

/// A fight ends: a send leaves the hub waiting for the next one, and its duel is settled and pays no more.
void endSend(Call& call, Count addScore) {
    duel(call).set("isOn", false);
    Json& state = hub(call);
    const int nType = duel(call)["nType"].integer(1);
    if (nType == 1 || nType == 10 || nType == 2) awaitNextSend(state);
    state.set("score", state["score"].count() + addScore);
}

Json fight(Call& call) {
    // A send matched before the fighting ended fights no more after it: the places that the rewards pay stand.
    if (isSeasonOver(call)) return refuse(seasonOver);
    Json& state = duel(call);
    const std::optional<Count> fightType = wholeWithinOr(call["fightType"], 0, 0);
    if (!fightType) return refuse(wrongFigure);
    if (fighter(call).integer() == 0) return refuse("请选择出战大臣!");
    // Only a duel that a match began, and that is not settled yet, is fought and pays.
    if (!state["isOn"].boolean()) return refuse("战斗已结束");
    const std::optional<Count> tapped = wholeWithinOr(call["id"], 0, 0, std::numeric_limits<Count>::max());
    if (!tapped) return refuse(wrongFigure);
    if (*fightType == 1) {
        const Count killed = state["left"].count();
        const Count addScore = 10 * killed + 20;
        for (const Count id : standingMinisters(call)) state.edit("beaten").push(id);
        state.set("left", 0).set("winTimes", state["winTimes"].count() + killed);
        advance(call, beaten, killed);
        endSend(call, addScore);
        return ok({{"oneKeySettlement",
                    {{"killNum", killed},
                     {"maxMinister", enemyMinisters},
                     {"isWin", 1},
                     {"fightAwards", grant(call, Json::array({soul(5 * killed)}))},
                     {"awards", grant(call, Json::array({item(82, 1)}))},
                     {"killAwards", grant(call, Json::array({gold(50)}))}}},
                   {"resultSettlement",
                    {{"killNum", killed},
                     {"maxMinister", enemyMinisters},
                     {"addScore", addScore},
                     {"scoreGrade", 6},
                     {"lvScore", 10},
                     {"baseScore", 10}}},
                   {"enemy", enemyBlock(call)},
                   {"fightMinister", fightMinisterBlock(call)}});
    }
    // Each fight costs a third of the full health and a little more: the third one is lost.
    const Count remaining = blood(call) - maxBlood(call) * 27 / 80;
    const bool isWin = remaining > 0;
    state.set("blood", std::max<Count>(remaining, 0));
    if (isWin) {
        // The minister tapped falls, or the first on offer where the tap named none of them.
        const std::vector<Count> offered = offeredIds(call);
        const bool isOffered = std::ranges::find(offered, *tapped) != offered.end();
        if (!offered.empty()) state.edit("beaten").push(isOffered ? *tapped : offered.front());
        state.set("left", state["left"].count() - 1).set("winTimes", state["winTimes"].count() + 1);
        advance(call, beaten);
    }
    state.erase("bought");
    const bool isOver = !isWin || state["left"].count() <= 0;
    const Count killed = enemyMinisters - state["left"].count();
    Json settlement = {
        {"winTimes", state["winTimes"]},
        {"lastWinTimes", std::max<Count>(3 - state["winTimes"].count(), 0)},
        {"isWin", isWin ? 1 : 0},
        {"fightAwards", grant(call, Json::array({soul(isWin ? 5 : 1)}))},
        {"awards", grant(call, state["winTimes"].count() == 3 ? Json::array({item(82, 1)}) : Json::array())},
        {"addScore", isWin ? 10 : 0}};
    if (isWin && state["left"].count() <= 0) settlement.set("killAwards", grant(call, Json::array({gold(50)})));
    Json body = {{"fightSettlement", settlement},
                 {"enemy", enemyBlock(call)},
                 {"fightMinister", fightMinisterBlock(call)},
                 {"tempAttr", tempAttrs(call)}};
    if (isOver) {
        body.set("resultSettlement", {{"killNum", killed},
                                      {"maxMinister", enemyMinisters},
                                      {"addScore", 10 * killed},
                                      {"scoreGrade", 6},
                                      {"lvScore", 0},
                                      {"baseScore", 5 * killed}});
        endSend(call, 10 * killed);
    }
    return ok(body);
}

// ---- Wanted players, pursuits, visits and rankings: a few other servers' players, and the pages that list them.

/// Any number names a rival: a request may carry an id or a page from nowhere. Each is as the world's cast gives him,
/// of the union of his area, and graded by what he has scored in the season.
Json rival(Call& call, Count at) {
    const int i = static_cast<int>((at % rivalCount + rivalCount) % rivalCount);
    const Json& cast = castMember(rivals[i]);
    const Count score = rivalScore(call.world, i);
    const std::string unionName = castOne(rivals[i]).unionName;
    return {{"id", rivalIds + i},
            {"name", rivals[i]},
            {"areaId", cast["areaId"].integer(1)},
            {"unionName", unionName},
            {"unionId", unionIdOf(unionName)},
            {"headId", cast["headId"].integer(1001)},
            {"headWearId", 0},
            {"gradeId", gradeFor(score)},
            {"score", score},
            {"strength", cast["power"]},
            {"lv", 40 + i}};
}

/// The score that ranks a player on the personal ranking.
constexpr Count onRankValue = 100;

/// The personal ranking, the same whoever asks: those who fight in the season (the emperors who play here by the score
/// of their own drill grounds, as it begins while they have not been there), once their scores rank. Two of the other
/// servers' players keep their names to themselves.
Ranking personalRanking(Call& call) {
    Json others = Json::array();
    for (const Fighter& one : fighters(call)) {
        if (one.playsHere || one.score < onRankValue) continue;
        const bool isLazy = one.who.name == rivals[1] || one.who.name == rivals[4];
        others.push(
            {{"name", one.who.name}, {"areaId", one.who.areaId}, {"score", one.score}, {"isLazy", isLazy ? 1 : 0}});
    }
    return rankWorld(call, others, [now = call.world.now()](const Emperor& one) {
        const Json& held = stateOf(one, "drillGroundHub");
        const bool isOfNow = !one.me.unionName.empty() && isOfRound(held, calendar::drillGround, now);
        const Count score = isOfNow ? held["score"].count() : 0;
        return Json{{"name", one.me.name},
                    {"areaId", one.me.areaId},
                    {"score", score >= onRankValue ? score : 0},
                    {"isLazy", 0}};
    });
}

/// The player's place on the personal ranking; 0 below the score that ranks, or outside any union.
Count personalRank(Call& call) { return personalRanking(call).myRank; }

/// His rank reward: 1 claimable, 2 claimed, 0 while the fighting goes on or when his final rank has no band.
int personState(Call& call) {
    if (isClaimed(call, "person")) return 2;
    if (!isSeasonOver(call)) return 0;
    return bandOf(bands(), personalRank(call)).exists() ? 1 : 0;
}

/// A page of the rivals, the pages counting down from the last one, as the server lists them; nothing for a page
/// that is not one of them.
std::optional<Json> rivalPage(Call& call) {
    const int pages = (rivalCount + perPage - 1) / perPage;
    const std::optional<Count> asked = askedPage(call["page"], pages, pages);
    if (!asked) return std::nullopt;
    const int page = static_cast<int>(*asked);
    Json list = Json::array();
    const int first = (pages - page) * perPage;
    for (int i = first; i < std::min(first + perPage, rivalCount); ++i) list.push(rival(call, i));
    return Json({{"list", list}, {"currentPage", page}, {"totalPage", pages}, {"total", rivalCount}});
}

Json& wantedState(Call& call) { return call.state("drillGroundWanted", {{"posted", Json::array()}}); }

/// The ministers of his that a visitor beats to become his enemy.
constexpr Count enemyDefeats = 5;

/// A visit that posted a wanted order against him.
constexpr int wantedVisit = 5;

/// How often he is wanted: the orders that his visits record, and those that emperors here posted against him.
Count timesWanted(Call& call, Count userId, const Json& defends) {
    Count times = 0;
    for (const Json& visit : defends.items())
        if (visit["nType"].integer() == wantedVisit) ++times;
    for (const Emperor& one : emperors(call)) {
        if (!one.record) continue;
        for (const Json& id : stateOf(one, "drillGroundWanted")["posted"].items())
            if (id.count() == userId) ++times;
    }
    return times;
}

/// The row of an emperor who plays here on the wanted list.
Json wantedRow(Call& call, const Emperor& one) {
    return {{"id", one.me.userId},
            {"name", one.me.name},
            {"areaId", one.me.areaId},
            {"unionName", one.me.unionName},
            {"unionId", 1},
            {"headId", one.me.headId},
            {"gradeId", gradeFor(stateOf(one, "drillGroundHub")["score"].count())},
            {"times", timesWanted(call, one.me.userId, stateOf(one, "drillGroundDefends"))},
            {"curReduceScore", 0},
            {"maxReduceScore", 100}};
}

Json wantedList(Call& call) {
    Json list = Json::array();
    for (int i = 0; i < 3; ++i) {
        Json row = rival(call, i);
        row.set("times", 1 + i).set("curReduceScore", 20 * i).set("maxReduceScore", 100);
        list.push(row);
    }
    const Count self = me(call).userId;
    const std::vector<Emperor> here = emperors(call);
    for (const Json& id : wantedState(call)["posted"].items()) {
        if (id.count() == self) continue;
        const auto other =
            std::ranges::find_if(here, [&](const Emperor& one) { return one.record && one.me.userId == id.count(); });
        if (other != here.end()) {
            list.push(wantedRow(call, *other));
            continue;
        }
        Json row = rival(call, id.count() - rivalIds);
        row.set("times", 1).set("curReduceScore", 0).set("maxReduceScore", 100);
        list.push(row);
    }
    const Count times = timesWanted(call, self, defendRecords(call));
    if (times == 0) return list;
    list.push({{"id", self},
               {"name", me(call).name},
               {"areaId", me(call).areaId},
               {"unionName", me(call).unionName},
               {"unionId", 1},
               {"headId", me(call).headId},
               {"gradeId", gradeOf(call)},
               {"times", times},
               {"curReduceScore", 0},
               {"maxReduceScore", 100},
               {"isSelf", 1}});
    return list;
}

/// One of the three that a challenge offers, from the first: the other servers' players after the first rival.
Json challenger(Call& call, int serial) {
    const Json row = rival(call, serial);
    return {{"roleId", challengerIds + serial},
            {"headMark", text::cat(row["headId"].integer(), "_0_0_0_0")},
            {"name", row["name"]},
            {"ministerNums", std::ssize(ministersOf(call, row["name"].string(), enemyMinisters))},
            {"gradeId", row["gradeId"]},
            {"strength", row["strength"]},
            {"areaId", row["areaId"]},
            {"unionName", row["unionName"]}};
}

/// The drill ground is fought by unions: one in no union takes no part, and only its ranking shows him as outside.
void onUnion(std::string_view cmd, Handler handler) { on(cmd, unionOnly(std::move(handler))); }

const Feature drillGround([] {
    activityRoom(drillChannel, [](Call&, const std::string& id) { return id == drillRoom; });
    extend("Old.Enter", [](Call& call, Json& body) {
        if (body.has("drillGroundCrossServiceUnion"))
            body.set("drillGroundCrossServiceUnion", seasonWindow(call.world.now()));
    });

    onUnion("JiaoChangUnion.Enter", [](Call& call) { return ok(hubBody(call)); });
    onUnion("jiaochang.Abandon", [](Call& call) {
        hub(call).set("state", -1).set("id", 0);
        duel(call).set("isOn", false);
        return ok(hubBody(call));
    });
    onUnion("JiaoChangUnion.MatchRival", match);
    onUnion("JiaoChangUnion.MatchCompetitor", match);
    onUnion("JiaoChangUnion.AppointMinister", [](Call& call) {
        const std::optional<Count> id = wholeWithinOr(call["id"], 0, 0, std::numeric_limits<Count>::max());
        if (!id) return refuse(wrongFigure);
        hub(call).set("id", *id);
        if (*id != 0) {
            hub(call).edit("sent").push(*id);
            advance(call, sends);
            duel(call).set("fighter", *id);
        } else if (const Json& first = call.player()["ministers"][0]; first.exists()) {
            // A pursuit leaves the choice to the server.
            duel(call).set("fighter", first["id"]);
        }
        return ok();
    });
    onUnion("JiaoChangUnion.GetMinisters", [](Call& call) {
        Json ministers = Json::array();
        const Json list = ministerList(call);
        for (const Json& row : list.items())
            ministers.push(
                {{"id", row["id"]}, {"atk", row["combat"]}, {"curBlood", row["currentBlood"]}, {"pvp", row["strong"]}});
        return ok({{"ministers", ministers}});
    });
    onUnion("JiaoChangUnion.Restore", [](Call& call) {
        const std::optional<Count> nType = wholeWithinOr(call["nType"], 0, 0);
        if (!nType) return refuse(wrongFigure);
        Json& state = hub(call);
        if (state["extraNum"].count() >= 2) return refuse("道具出使恢复已达上限！");
        const Json cost = *nType == 1 ? item(82, 1) : gold(100);
        if (!pay(call, cost)) return refuse("道具数量不足！");
        state.set("extraNum", state["extraNum"].count() + 1).set("state", 0);
        return ok({{"consume", cost}});
    });
    onUnion("JiaoChangUnion.Signup", [](Call&) { return ok(); });
    onUnion("JiaoChangUnion.Challenge", [](Call& call) {
        if (isSeasonOver(call)) return refuse(seasonOver);
        if (!pay(call, item(82, 1))) return refuse("挑战书不足");
        hub(call).set("state", 2);
        Json candidates = Json::array();
        for (int i = 1; i <= challengers; ++i) candidates.push(challenger(call, i));
        return ok({{"roleList", candidates}});
    });
    onUnion("JiaoChangUnion.RefreshMinister", [](Call& call) {
        Json& state = duel(call);
        const Count price = state["refreshes"].count() == 0 ? 0 : 20;
        if (!pay(call, gold(price))) return refuse("元宝不足");
        state.set("refreshes", state["refreshes"].count() + 1);
        Json body = {{"enemy", enemyBlock(call)}, {"updateGold", 20}};
        if (price > 0) body.set("consume", gold(price));
        return ok(body);
    });
    onUnion("JiaoChangUnion.BuyBuff", [](Call& call) {
        Json& state = duel(call);
        if (state["bought"].exists()) return refuse("每场战斗只能购买一次");
        const std::optional<Count> asked = wholeWithin(call["index"], 1, 4);
        if (!asked) return refuse("没有这个加成");
        const int kind = static_cast<int>(*asked);
        const Json cost = tempAttrs(call)[kind - 1]["consume"];
        if (!pay(call, cost)) return refuse("元宝不足");
        state.set("bought", kind);
        if (kind == 4) state.set("blood", std::min<Count>(blood(call) + maxBlood(call) / 2, maxBlood(call)));
        return ok({{"consume", cost}, {"fightMinister", fightMinisterBlock(call)}});
    });
    onUnion("JiaoChangUnion.Fight", fight);
    onUnion("JiaoChangUnion.GiveUp", [](Call& call) {
        // The challenge given up leaves the hub as a send's end does.
        awaitNextSend(hub(call));
        duel(call).set("isOn", false);
        return ok();
    });

    onUnion("JiaoChangUnion.wanjiatongji", [](Call& call) {
        return ok({{"myGradeId", gradeOf(call)},
                   {"isFight", 0},
                   {"ministerList", ministerList(call)},
                   {"list", wantedList(call)}});
    });
    onUnion("JiaoChangUnion.daneitongji", [](Call& call) {
        Json list = Json::array();
        for (int i = 1; i <= 3; ++i)
            list.push({{"npcId", 700 + i},
                       {"difficulty", i},
                       {"gradeId", 4 + i},
                       {"strAward", "魂石*5"},
                       {"strong", 50000 * i}});
        return ok({{"myGradeId", gradeOf(call)}, {"isFight", 0}, {"ministerList", ministerList(call)}, {"list", list}});
    });
    onUnion("JiaoChangUnion.arrestdetails", [](Call& call) {
        const std::optional<Count> nType = wholeWithinOr(call["nType"], 1, 0);
        if (!nType) return refuse(wrongFigure);
        if (*nType != 2) {
            const std::optional<Json> page = rivalPage(call);
            return page ? ok(*page) : refuse(wrongFigure);
        }
        Json list = Json::array();
        // Posted in the season on its first days, and never after now.
        const Count season = calendar::roundOf(calendar::drillGround, call.world.now()).begin;
        for (int i = 3; i < 5; ++i) {
            const Count postedAt = std::min(call.world.now(), season + (i - 3) * calendar::day + 9 * calendar::hour);
            list.push(rival(call, i).set("strTime", inServersZone(postedAt, "%Y-%m-%d %H:%M")));
        }
        return ok({{"list", list}});
    });
    onUnion("JiaoChangUnion.arrest", [](Call& call) {
        const std::optional<Count> id = wholeWithin(call["id"], 0, std::numeric_limits<Count>::max());
        if (!id) return refuse(wrongFigure);
        if (!pay(call, item(136, 1))) return refuse("通缉令不足");
        wantedState(call).edit("posted").push(*id);
        return ok({{"consume", item(136, 1)}});
    });
    onUnion("JiaoChangUnion.defend", [](Call& call) {
        // The visits that his record keeps, newest first; the pages count down from the last one.
        const Json& defends = defendRecords(call);
        const int total = static_cast<int>(defends.size());
        const int pages = (total + perPage - 1) / perPage;
        const std::optional<Count> asked = askedPage(call["page"], pages, pages);
        if (!asked) return refuse(wrongFigure);
        if (total == 0) return ok({{"defendList", Json::array()}, {"currentPage", 1}, {"totalPage", 0}, {"total", 0}});
        const int page = static_cast<int>(*asked);
        if (page == pages) hub(call).set("visitsRead", defends[0]["noticeId"]);
        Json list = Json::array();
        const int first = (pages - page) * perPage;
        for (int n = first; n < std::min(first + perPage, total); ++n) {
            const Json& kept = defends[n];
            Json record = rival(call, kept["attacker"].count());
            for (const char* field : {"noticeId", "nType", "fightId", "fightNum", "isWin", "ministerId", "addScore"})
                record.set(field, kept[field]);
            record.set("strTime", inServersZone(kept["at"].count(), "%m-%d %H:%M"));
            list.push(record);
        }
        return ok({{"defendList", list}, {"currentPage", page}, {"totalPage", pages}, {"total", total}});
    });
    onUnion("JiaoChangUnion.enemies", [](Call& call) {
        // His enemies are those who once beat enough of his ministers, from the first time that one of them did.
        Json list = Json::array();
        std::set<Count> known;
        const Json& defends = defendRecords(call);
        for (auto n = static_cast<int>(defends.size()) - 1; n >= 0; --n) {
            const Json& visit = defends[n];
            Json enemy = rival(call, visit["attacker"].count());
            if (visit["fightNum"].count() < enemyDefeats || !known.insert(enemy["id"].count()).second) continue;
            enemy.set("strTime", inServersZone(visit["at"].count(), "%m-%d"))
                .set("fightValue", 800'000 + 10'000 * (enemy["id"].count() - rivalIds));
            list.push(enemy);
        }
        return ok({{"isFight", hub(call)["state"].integer() == 1 && hub(call)["id"].integer() != 0 ? 1 : 0},
                   {"list", list},
                   {"ministerList", ministerList(call)}});
    });
    onUnion("JiaoChangUnion.notice", [](Call& call) {
        const std::optional<Count> asked = askedPage(call["page"], 1, noticePages);
        if (!asked) return refuse(wrongFigure);
        const Json notices = seasonNotices(call);
        const Count total = static_cast<Count>(notices.size());
        const Count pages = std::max<Count>(1, (total + perPage - 1) / perPage);
        const Count page = std::min(*asked, pages);
        Json list = Json::array();
        for (Count at = (page - 1) * perPage; at < std::min(total, page * perPage); ++at) list.push(notices[at]);
        return ok({{"list", list}, {"currentPage", page}, {"totalPage", pages}, {"total", total}});
    });
    on("JiaoChangUnion.rank", [](Call& call) {
        const Ranking ranking = personalRanking(call);
        // One in no union has neither a union nor a score here.
        const Me self = me(call);
        const bool inUnion = !self.unionName.empty();
        const Json unions = unionStandings(call);
        return ok({{"isSignUp", inUnion},
                   {"seasonChoice", 0},
                   {"person",
                    {{"myRank", ranking.myRank},
                     {"myScore", inUnion ? hub(call)["score"] : Json(0)},
                     {"onRankValue", onRankValue},
                     {"rankList", numbered(ranking.rows, "rank", 10)}}},
                   {"union",
                    {{"myUnion", self.unionName},
                     {"areaId", self.areaId},
                     {"myScore", unionScore(call)},
                     {"rankList", unions}}}});
    });
    onUnion("JiaoChangUnion.rankSearch", [](Call& call) {
        // Only a union that the ranking lists has members to show: each by what he scored in the season, as the
        // ranking sums them.
        const std::optional<Count> unionId = wholeWithin(call["unionId"]);
        const Json standings = unionStandings(call);
        if (!unionId || std::ranges::none_of(standings.items(),
                                             [&](const Json& row) { return row["unionId"].count() == *unionId; }))
            return refuse(wrongFigure);
        Json members = Json::array();
        for (const Fighter& one : fighters(call))
            if (one.unionId == *unionId)
                members.push({{"name", one.who.name}, {"position", one.who.unionPost}, {"score", one.score}});
        return ok(members);
    });

    onUnion("JiaoChangUnion.crossServiceReward", [](Call& call) {
        Json memberRewards = Json::array();
        for (int position = 1; position <= 4; ++position)
            memberRewards.push(
                {{"position", position}, {"rewards", {gold(500 - 100 * position), item(136, 5 - position)}}});
        return ok({{"isSignUp", true},
                   {"userSignUpState", true},
                   {"curRank", unionPlace(call)},
                   {"getRankRewardState", unionRewardState(call)},
                   {"seasonChoice", 0},
                   {"rankReward",
                    Json::array({{{"firstIndex", 1}, {"lastIndex", rewardedPlaces}, {"award", memberRewards}}})},
                   {"achievementReward", achievementGroups(call)},
                   {"person",
                    {{"myRank", personalRank(call)},
                     {"myScore", hub(call)["score"]},
                     {"state", personState(call)},
                     {"onRankValue", onRankValue},
                     {"reward", bands()}}},
                   {"achievement", {{"currentProgress", hub(call)["score"]}, {"list", scoreTierList(call)}}}});
    });

    onUnion("JiaoChangUnion.getRankReward", [](Call& call) {
        if (!isSeasonOver(call)) return refuse(placesNotFinal);
        if (unionRewardState(call) == 0) return refuse("未上榜，无排名奖励");
        return claimOnce(call, "rank", {gold(300), item(136, 3)});
    });
    onUnion("JiaoChangUnion.GetPersonRankReward", [](Call& call) {
        if (!isSeasonOver(call)) return refuse(placesNotFinal);
        if (personState(call) == 0) return refuse("未上榜，无排名奖励");
        return claimOnce(call, "person", bandOf(bands(), personalRank(call))["award"]);
    });
    onUnion("JiaoChangUnion.AwardDevote", [](Call& call) {
        const std::optional<Count> getType = wholeWithinOr(call["getType"], 1, 1, 2);
        if (!getType) return refuse(wrongFigure);
        return claimOnce(call, "union" + std::to_string(*getType), {gold(150)});
    });

    onUnion("JiaoChangUnion.getAchievementReward", [](Call& call) {
        const bool isOneKey = call["isOneKey"].boolean();
        const std::optional<Count> type = wholeWithin(call["type"]), id = wholeWithin(call["id"]);
        if (!isOneKey && (!type || !id)) return refuse(wrongFigure);
        Json rewards = Json::array();
        for (int group = 82; group <= 84; ++group) {
            for (int progress = 10; progress <= progressOf(call, group); progress += 10) {
                const bool isThis = isOneKey || (type == group && id == progress);
                const std::string key = "achievement" + std::to_string(group) + "_" + std::to_string(progress);
                if (!isThis || !takeClaim(call, key)) continue;
                rewards.push(item(80, progress / 10));
            }
        }
        if (rewards.empty()) return refuse("没有可领取的奖励");
        return ok({{"rewards", grant(call, rewards)}});
    });

    onUnion("JiaoChangUnion.GetHybridAchievementReward", [](Call& call) {
        const std::optional<Count> maxProgress = wholeWithinOr(call["maxProgress"], 0, 0);
        if (!maxProgress) return refuse(wrongFigure);
        Json rewards = Json::array();
        for (int score = 100; score <= scoreTiers * 100; score += 100) {
            const std::string key = "score" + std::to_string(score);
            if (*maxProgress != 0 && *maxProgress != score) continue;
            if (score > hub(call)["score"].count() || !takeClaim(call, key)) continue;
            rewards.push(gold(score / 5));
        }
        if (rewards.empty()) return refuse("没有可领取的奖励");
        return ok({{"rewards", grant(call, rewards)}});
    });
});

}
}
