// The desert boss of the day, local and then cross-server. Each boss is one of the world's, the same for every player
// who asks: the ministers of all who fight it and the attacks of the other players join its one queue, each attack is
// resolved a few seconds after the one before it, and the boss falls, for everyone, to whoever struck last once its
// blood is gone. What each has done to it is kept with the boss, so that its damage ranking adds up to no more than its
// blood. A player's ministers fight with what his own record gives them. The cross-server boss takes the field once the
// local one has fallen. Its killer plays the cave game, and the boxes that his score brings out can then be opened by
// everyone. The ranking takes one `tryAgain` to be ready.
#include <algorithm>

#include "engine/core/dataModules.hpp"
#include "engine/core/text.hpp"
#include "server/claims.hpp"
#include "server/features/desertBoss.hpp"
#include "server/me.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

constexpr Count resolveSeconds = 2;  ///< between two resolved attacks
/// Each of the others strikes once in this while, each at his own moment of it from the field's opening: the local boss
/// lives into the afternoon by their strikes alone, and the cross-server one, with the others of three areas, into the
/// late evening.
constexpr Count rivalRests = 50 * 60;
constexpr Count localBlood = 400'000'000, crossBlood = 600'000'000;
constexpr Count killerCaveSeconds = 120, boxSeconds = 3600;
constexpr int reviveGold[] = {20, 50, 100};
constexpr int free_ = 1, dispatched = 2, revivable = 3, spent = 4;
constexpr int mapItem = 237;
constexpr int boxItemSmall = 67113994, boxItemLarge = 67113995, oldBoxItem = 67113757;
constexpr Count boxesInAll = 20, oldBoxesInAll = 30;
/// The most that one cave game can score, as exploration or as luck: its 30 seconds of play, at most a tap every other
/// frame of 60 a second, each tap worth 10 at most.
constexpr Count mostCaveScore = 30 * 30 * 10;

/// The other players who fight the boss beside those who play here: the world's cast, each with his area, head and
/// power as the world casts him, who strikes with his power. The local boss is fought by those of the player's own
/// area, the cross-server one by those of every area that it gathers.
struct Rival {
    std::string name;
    int ministerId;
    Count fightValue;
    int areaId;
};

std::vector<Rival> rivalsOf(Call& call, bool isCross) {
    constexpr int ministers[] = {3, 5, 7};
    const int ownArea = me(call).areaId;
    std::vector<Rival> rivals;
    for (const std::string_view name : isCross ? castOfAreas(desertBoss::crossAreas) : castOfAreas({{ownArea}})) {
        const Json& cast = castMember(name);
        rivals.push_back({std::string(name), ministers[cast["userId"].count() % 3], cast["power"].count(),
                          cast["areaId"].integer(1)});
    }
    return rivals;
}

std::string headMarkOf(std::string_view name) { return text::cat(castMember(name)["headId"].integer(1001), "_0"); }

const char* sideOf(bool isCross) { return isCross ? "cross" : "local"; }

/// Who did the damage, as the boss keeps it: an emperor by his id, another player by his name.
std::string attackerKey(Count userId) { return text::cat("u", userId); }

/// How a player's record marks the result of a boss of that day and side as shown to him.
std::string shownKey(Count day, bool isCross) { return text::cat(day, "/", sideOf(isCross)); }

/// Whether an emperor who struck that fallen boss has yet to see his result of it.
bool isUnseenByAny(Call& call, const Json& side, Count day, bool isCross) {
    if (!side.isObject() || !side["killed"].boolean()) return false;
    for (const Emperor& one : emperors(call)) {
        if (!one.record || side["damage"][attackerKey(one.me.userId)].count() <= 0) continue;
        if (!stateOf(one, "desertBossShown").has(shownKey(day, isCross))) return true;
    }
    return false;
}

/// Today's two bosses, the world's: each null until somebody first comes to it. A new day brings new bosses, and
/// keeps of the fallen bosses before it what a player who struck them has not yet been shown.
Json& today(Call& call) {
    Json& all = call.shared("desertBoss", {{"day", 0}});
    const Count day = calendar::dayStart(call.world.now());
    if (all["day"].count() != day) {
        Json past = Json::array();
        for (const Json& kept : all["past"])
            if (isUnseenByAny(call, kept, kept["day"].count(), kept["isCross"].boolean())) past.push(kept);
        for (const bool isCross : {false, true}) {
            const Json& side = all[sideOf(isCross)];
            if (!isUnseenByAny(call, side, all["day"].count(), isCross)) continue;
            past.push({{"day", all["day"]},
                       {"isCross", isCross},
                       {"bossIconId", side["bossIconId"]},
                       {"damage", side["damage"]},
                       {"killed", true},
                       {"killer", side["killer"]}});
        }
        all = {{"day", day}, {"local", nullptr}, {"cross", nullptr}, {"past", past}};
    }
    return all;
}

/// What the player himself has to do with today's bosses: his ministers on each side, and what he has been shown.
Json& ownPart(Call& call) {
    Json& held = call.state("desertBoss", {{"day", 0}});
    const Count day = calendar::dayStart(call.world.now());
    if (held["day"].count() != day)
        held = {{"day", day}, {"local", Json::object()}, {"cross", Json::object()}, {"rankAsked", 0}};
    return held;
}

Json& ownSide(Call& call, bool isCross) { return ownPart(call).edit(sideOf(isCross)); }

/// The boxes of the cave of the day's boss of that side that he opened: each secret box by its place, and the lucky
/// box, whether he chose it as the killer or received it after him.
std::string caveClaim(bool isCross) { return text::cat("desertBossCave", sideOf(isCross)); }
bool takeCaveBox(Call& call, bool isCross, std::string_view box) {
    return claims::take(call, caveClaim(isCross), calendar::dayStart(call.world.now()), box);
}
bool isCaveBoxTaken(Call& call, bool isCross, std::string_view box) {
    return claims::isTaken(call, caveClaim(isCross), calendar::dayStart(call.world.now()), box);
}
constexpr std::string_view luckyBox = "lucky";

/// The boss of that side, made when first asked for.
Json& boss(Call& call, bool isCross) {
    Json& side = today(call).edit(sideOf(isCross));
    if (!side.isObject()) {
        const Count blood = isCross ? crossBlood : localBlood;
        side = {{"bossIconId", isCross ? desertBoss::crossBossIcon : desertBoss::localBossIcon(call.world.now())},
                {"total", blood},
                {"blood", blood},
                {"queue", Json::array()},
                {"nextId", 1},
                {"lastResolved", 0},
                {"lastOther", 0},
                {"damage", Json::object()},
                {"killed", false}};
    }
    return side;
}

/// The boss of that side once somebody has come to it; null before.
Json* existing(Call& call, bool isCross) {
    Json& side = today(call).edit(sideOf(isCross));
    return side.isObject() ? &side : nullptr;
}

/// The boss that a command names: true or 1 the cross-server one, false, 0 or none the local one; nothing for another
/// figure.
std::optional<bool> crossAsked(Call& call) {
    const Json& named = call["isCrossBoss"];
    if (named.isBool()) return named.boolean();
    const std::optional<Count> flag = wholeWithinOr(named, 0, 0, 1);
    return flag ? std::optional<bool>(*flag == 1) : std::nullopt;
}

void advance(Call& call, Json& side, bool isCross);

/// The moment from which the boss is fought: the cross-server boss takes the field when the local one falls, which
/// it may have done since anybody last looked at it.
std::optional<Count> fieldTaken(Call& call, bool isCross) {
    if (!isCross) return 0;
    // The local boss is the world's whether or not anybody looked at it: its field runs from the day's opening.
    Json& local = boss(call, false);
    advance(call, local, false);
    if (!local["killed"].boolean()) return std::nullopt;
    return local["killedAt"].count();
}

void enqueue(Json& side, int ministerId, Count fightValue, Count ownerId, int areaId, const std::string& name,
             Count queuedAt) {
    const Count id = side["nextId"].count();
    side.set("nextId", id + 1);
    side.edit("queue").push({{"queueId", id},
                             {"isExit", false},
                             {"ownerId", ownerId},
                             {"ministerId", ministerId},
                             {"skinId", 0},
                             {"areaId", areaId},
                             {"userName", name},
                             {"fightValue", fightValue},
                             {"queuedAt", queuedAt}});
}

void bringOutTheGuaranteedBoxes(Json& side, Count now);

/// Resolves what is due, and lets the other players attack. An attack takes off at most the blood that is left.
void advance(Call& call, Json& side, bool isCross) {
    const Count now = call.world.now();
    if (side["killed"].boolean()) {
        if (isCross) bringOutTheGuaranteedBoxes(side, now);
        return;
    }
    const std::optional<Count> taken = fieldTaken(call, isCross);
    if (!taken) return;
    // The others' strikes are the world's: each rival's fall at fixed moments of the field's day from its opening, or
    // from the moment that the boss took the field, however seldom anybody looks.
    const Count dawn = calendar::dayStart(now);
    const Count opens = dawn + desertBoss::fieldOpens * 60, closes = dawn + desertBoss::fieldCloses * 60;
    const Count from = std::max({side["lastOther"].count(), opens, *taken});
    const Count upTo = std::min(now, closes);
    const std::vector<Rival> rivals = rivalsOf(call, isCross);
    std::vector<std::pair<Count, std::size_t>> strikes;
    for (std::size_t i = 0; i < rivals.size(); ++i) {
        const Count first = opens + static_cast<Count>(i + 1) * rivalRests / static_cast<Count>(rivals.size());
        const Count missed = from < first ? 0 : (from - first) / rivalRests + 1;
        for (Count at = first + missed * rivalRests; at <= upTo; at += rivalRests) strikes.emplace_back(at, i);
    }
    std::ranges::sort(strikes);
    for (const auto& [at, i] : strikes) {
        const Rival& rival = rivals[i];
        enqueue(side, rival.ministerId, rival.fightValue, 0, rival.areaId, rival.name, at);
    }
    side.set("lastOther", std::max(from, upTo));
    Count at = side["lastResolved"].count();
    for (Json& entry : side.edit("queue").editItems()) {
        if (entry["isExit"].boolean()) continue;
        const Count due = std::max(at, entry["queuedAt"].count()) + resolveSeconds;
        if (due > now) break;
        entry.set("isExit", true);
        at = due;
        side.set("lastResolved", at);
        const Count hit = std::min(entry["fightValue"].count(), side["blood"].count());
        entry.set("hit", hit);
        side.set("blood", side["blood"].count() - hit);
        const Count owner = entry["ownerId"].count();
        const std::string key = owner != 0 ? attackerKey(owner) : entry["userName"].string();
        Json& damage = side.edit("damage");
        damage.set(key, damage[key].count() + hit);
        if (side["blood"].count() == 0) {
            side.set("killed", true).set("killedAt", at);
            side.set("killer", {{"userId", owner}, {"userName", entry["userName"]}, {"headMark", entry["headMark"]}});
            break;
        }
    }
}

Json& advanced(Call& call, bool isCross) {
    Json& side = boss(call, isCross);
    advance(call, side, isCross);
    return side;
}

/// The player's ministers on that side, each fighting with his share of the empire's strength by his level among the
/// levels of all the player's ministers: together they are as strong as his header says. One that was sent has fought
/// once the boss's queue has resolved his attack.
Json& ministersOf(Call& call, bool isCross, const Json& side) {
    Json& own = ownSide(call, isCross);
    if (!own["ministers"].isArray()) {
        const Json& owned = call.player()["ministers"];
        Count levels = 0;
        for (const Json& minister : owned.items()) levels += std::max<Count>(minister["lv"].count(), 1);
        const Count power = me(call).power;
        std::vector<std::pair<Count, int>> values;
        for (const Json& minister : owned.items()) {
            const Count lv = std::max<Count>(minister["lv"].count(), 1);
            values.emplace_back(std::max<Count>(1, levels > 0 ? power * lv / levels : 0), minister["id"].integer());
        }
        std::ranges::stable_sort(values, std::greater<>(), &std::pair<Count, int>::first);
        Json list = Json::array();
        for (const auto& [value, id] : values)
            list.push({{"ministerId", id}, {"fightValue", value}, {"state", free_}, {"reviveTimes", 0}});
        own.set("ministers", list);
    }
    Json& list = own.edit("ministers");
    for (Json& minister : list.editItems()) {
        if (minister["state"].integer() != dispatched) continue;
        for (const Json& entry : side["queue"].items()) {
            if (entry["queueId"] != minister["queueId"] || !entry["isExit"].boolean()) continue;
            minister.set("state", minister["reviveTimes"].count() >= std::ssize(reviveGold) ? spent : revivable);
            minister.erase("queueId");
        }
    }
    return list;
}

Json shownMinisters(Call& call, bool isCross, const Json& side) {
    Json list = Json::array();
    for (const Json& minister : ministersOf(call, isCross, side).items()) {
        Json row = minister;
        row.erase("queueId");
        list.push(row);
    }
    return list;
}

Json queueFrom(Call& call, const Json& side, Count from) {
    Json shown = Json::array();
    const Count self = me(call).userId;
    for (const Json& entry : side["queue"].items()) {
        if (entry["queueId"].count() <= from) continue;
        if (side["killed"].boolean() && !entry["isExit"].boolean()) continue;
        Json row = entry;
        row.set("isMyMinister", entry["ownerId"].count() == self);
        row.erase("queuedAt");
        row.erase("ownerId");
        row.erase("hit");
        shown.push(row);
    }
    return shown;
}

/// Where a fight screen that names no attack of its own begins: with the last few resolved attacks, so that it has
/// something to play, and then every attack that waits, so that its queue is the one that every screen counts.
Count serverFoughtQueueId(const Json& side) {
    constexpr Count replayedAtFirst = 3;
    Count lastResolved = 0;
    for (const Json& entry : side["queue"].items())
        if (entry["isExit"].boolean()) lastResolved = entry["queueId"].count();
    return std::max<Count>(0, lastResolved - replayedAtFirst);
}

/// The attack after which the screen is shown the queue: the one that it names, or the one where the server tells it
/// to begin; nothing for a figure that names no attack.
std::optional<Count> shownAfter(Call& call, const Json& side) {
    return wholeWithinOr(call["clientFoughtQueueId"], serverFoughtQueueId(side), 0, std::numeric_limits<Count>::max());
}

/// A boss's fight is over once it has fallen, or once its field closes for the day with the boss still standing.
bool isFightOver(Call& call, const Json& side) {
    const Count closes = calendar::dayStart(call.world.now()) + desertBoss::fieldCloses * 60;
    return side["killed"].boolean() || call.world.now() >= closes;
}

Json queueBody(Call& call, const Json& side, Count after) {
    const Json shown = queueFrom(call, side, after);
    return {{"ministerQueue", shown},
            {"isBossFightEnd", isFightOver(call, side)},
            {"curQueueMinisterNum", static_cast<Count>(shown.size())}};
}

Count damageBy(const Json* side, Count userId) { return side ? (*side)["damage"][attackerKey(userId)].count() : 0; }

/// The damage ranking of one side: the other players and every emperor who plays here, each by what he has done to
/// the boss.
Ranking damageRanking(Call& call, const Json* side) {
    // The others are kept by their names, the emperors by their ids.
    Json others = Json::array();
    if (side) {
        for (const auto& [key, damage] : (*side)["damage"].members()) {
            const Json& cast = castMember(key);
            if (cast.exists() && damage.count() > 0)
                others.push({{"areaId", cast["areaId"].integer(1)}, {"name", key}, {"score", damage}});
        }
    }
    Ranking ranking = rankWorld(call, others, [side](const Emperor& one) {
        return Json{{"areaId", one.me.areaId}, {"name", one.me.name}, {"score", damageBy(side, one.me.userId)}};
    });
    ranking.rows = numbered(std::move(ranking.rows), "rank");
    return ranking;
}

bool isKiller(Call& call, const Json& side) {
    return side["killed"].boolean() && side["killer"]["userId"].count() == me(call).userId;
}

Json killData(const Json& side) {
    const Json& killer = side["killer"];
    if (killer["userId"].count() == 0 && castMember(killer["userName"].string()).exists())
        return {{"userName", killer["userName"]}, {"headMark", headMarkOf(killer["userName"].string())}};
    return {{"userName", killer["userName"]}, {"headMark", killer["headMark"]}};
}

/// The boxes that the killer brought out, each open for the player once he has taken from it.
Json boxesFor(Call& call, const Json& side) {
    Json list = Json::array();
    const Count now = call.world.now();
    for (std::size_t i = 0; i < side["boxes"].size(); ++i) {
        Json box = side["boxes"][i];
        box.set("isOpen", isCaveBoxTaken(call, true, text::cat("box", i + 1)));
        box.set("cdTime", std::max<Count>(0, box["endsAt"].count() - now));
        box.erase("endsAt");
        list.push(box);
    }
    return list;
}

Json oldBoxFor(Call& call, const Json& side) {
    Json box = side["oldBox"];
    box.set("isOpen", isCaveBoxTaken(call, true, luckyBox));
    box.set("cdTime", std::max<Count>(0, box["endsAt"].count() - call.world.now()));
    box.erase("endsAt");
    return box;
}

Json rankSide(Call& call, bool isCross, bool isOld) {
    const Json& side = advanced(call, isCross);
    const Ranking ranking = damageRanking(call, &side);
    Json record = {{"rankList", ranking.rows},
                   {"myRankData",
                    {{"rank", ranking.myRank},
                     {"areaId", me(call).areaId},
                     {"name", me(call).name},
                     {"score", damageBy(&side, me(call).userId)}}}};
    if (side["killed"].boolean()) record.set("killData", killData(side));
    if (isCross) {
        record.set("isMyBoss", isKiller(call, side));
        const Count caveEnds = side["killed"].boolean() ? side["killedAt"].count() + killerCaveSeconds : 0;
        record.set("killerOpenEndCd", std::max<Count>(0, caveEnds - call.world.now()));
        if (!isOld && side["boxes"].isArray()) record.set("boxList", boxesFor(call, side));
        if (isOld && side["oldBox"].isObject()) record.set("boxData", oldBoxFor(call, side));
    }
    return record;
}

/// The player's result of a boss of that day that has fallen, once he has done it some damage; once.
Json resultOf(Call& call, const Json& side, bool isCross, Count day) {
    const Count mine = damageBy(&side, me(call).userId);
    Json& shown = call.state("desertBossShown");
    if (!side["killed"].boolean() || mine <= 0 || shown.has(shownKey(day, isCross))) return {};
    shown.set(shownKey(day, isCross), true);
    const Count rank = damageRanking(call, &side).myRank;
    return {{"isCrossBoss", isCross},
            {"bossIconId", side["bossIconId"]},
            {"isMyBoss", isKiller(call, side)},
            {"rank", rank},
            {"score", mine},
            {"rewards", grant(call, desertBoss::rankReward(isCross, rank))}};
}

Json rankBody(Call& call, bool isOld) {
    Json& own = ownPart(call);
    const Count asked = own["rankAsked"].count() + 1;
    own.set("rankAsked", asked);
    if (asked % 2 == 1) return {{"tryAgain", true}};
    Json body = {{"localBossData", rankSide(call, false, isOld)}};
    if (advanced(call, false)["killed"].boolean()) body.set("crossBossData", rankSide(call, true, isOld));
    if (Json unseen = desertBoss::takeResult(call); unseen.exists()) body.set("myBossRankData", std::move(unseen));
    return body;
}

Json thresholds() {
    return Json::array({{{"needScore", 0}, {"boxIconId", boxItemSmall}},
                        {{"needScore", 60}, {"boxIconId", boxItemSmall}},
                        {{"needScore", 150}, {"boxIconId", boxItemLarge}},
                        {{"needScore", 260}, {"boxIconId", boxItemLarge}}});
}

Json boxAwards(int icon) { return desertBoss::secretBoxAwards(icon == boxItemLarge); }

/// The boxes that a cave game of that score brings out, each open to everyone until `endsAt`.
Json boxesOfScore(Count score, Count endsAt) {
    Json boxes = Json::array();
    const Json levels = thresholds();
    for (const Json& row : levels.items()) {
        if (score < row["needScore"].count()) break;
        boxes.push(
            {{"boxIconId", row["boxIconId"]}, {"endsAt", endsAt}, {"leftNum", boxesInAll}, {"totalNum", boxesInAll}});
    }
    return boxes;
}

Json oldBoxUntil(Count endsAt, Count left) {
    return {{"boxIconId", oldBoxItem}, {"endsAt", endsAt}, {"leftNum", left}, {"totalNum", oldBoxesInAll}};
}

/// The killer's time in the cave is up: what he did not bring out by playing, its guaranteed box brings out for
/// everyone, at the moment that his time ended, whoever looks first.
void bringOutTheGuaranteedBoxes(Json& side, Count now) {
    const Count caveEnds = side["killedAt"].count() + killerCaveSeconds;
    if (now < caveEnds) return;
    if (!side["boxes"].isArray()) side.set("boxes", boxesOfScore(0, caveEnds + boxSeconds));
    if (!side["oldBox"].isObject()) side.set("oldBox", oldBoxUntil(caveEnds + boxSeconds, oldBoxesInAll));
}

/// The cave is the killer's alone, and he brings out one set of boxes.
std::optional<Json> refuseCave(Call& call, const Json& side, std::string_view brought) {
    if (!isKiller(call, side)) return refuse("只有击败跨服首领的圣上才能探索秘境");
    if (side[brought].isObject() || side[brought].isArray()) return refuse("宝箱已开启");
    return std::nullopt;
}

}

Json desertBoss::secretBoxAwards(bool isGolden) {
    return isGolden ? Json::array({gold(200), item(mapItem, 1)}) : Json::array({gold(80)});
}

Json desertBoss::rankRewards(bool isCross) {
    // The cross-server boss pays twice what the local one does.
    const Count scale = isCross ? 2 : 1;
    const auto row = [](int firstRank, int lastRank, Json award) {
        return Json{{"firstRank", firstRank}, {"lastRank", lastRank}, {"award", std::move(award)}};
    };
    return Json::array({row(1, 1, {{1, 66, 0, 1000 * scale}, gold(500 * scale), item(mapItem, 3)}),
                        row(2, 3, {{1, 66, 0, 800 * scale}, gold(300 * scale), item(mapItem, 2)}),
                        row(4, 10, {{1, 66, 0, 500 * scale}, gold(200 * scale)}),
                        row(11, 50, {{1, 66, 0, 300 * scale}, gold(100 * scale)})});
}

Json desertBoss::rankReward(bool isCross, Count rank) {
    const Json band = bandOf(rankRewards(isCross), rank);
    return band.exists() ? band["award"] : Json::array();
}

desertBoss::Standing desertBoss::standingOf(Call& call, bool isCross) {
    Json* side = existing(call, isCross);
    if (side) advance(call, *side, isCross);
    return {damageRanking(call, side).myRank, damageBy(side, me(call).userId)};
}

bool desertBoss::isKilled(Call& call, bool isCross) {
    // As its own screen has it, whether or not anybody opened that screen today.
    Json& side = boss(call, isCross);
    advance(call, side, isCross);
    return side["killed"].boolean();
}

Json desertBoss::takeResult(Call& call) {
    for (const bool isCross : {false, true}) {
        Json* side = existing(call, isCross);
        if (!side) continue;
        advance(call, *side, isCross);
        if (Json unseen = resultOf(call, *side, isCross, today(call)["day"].count()); unseen.exists()) return unseen;
    }
    // A result of an earlier day stays his until he has seen it.
    for (const Json& kept : today(call)["past"]) {
        Json unseen = resultOf(call, kept, kept["isCross"].boolean(), kept["day"].count());
        if (unseen.exists()) return unseen;
    }
    return {};
}

const Feature desertBossFeature([] {
    on("DesertBoss.Enter", [](Call& call) {
        const std::optional<bool> asked = crossAsked(call);
        if (!asked) return refuse(wrongFigure);
        const bool isCross = *asked;
        const Json& side = advanced(call, isCross);
        const std::optional<Count> after = shownAfter(call, side);
        if (!after) return refuse(wrongFigure);
        Json body = queueBody(call, side, *after);
        // The screen takes each resolved attack that it is shown off the blood as it plays it: the blood that it is
        // told is the blood before them. A fight that is over plays nothing, and tells the blood that the boss has
        // left.
        Count replayed = 0;
        for (const Json& entry : side["queue"].items())
            if (entry["queueId"].count() > *after && entry["isExit"].boolean() && !isFightOver(call, side))
                replayed += entry["hit"].count();
        Json costs = Json::array();
        for (std::size_t i = 0; i < std::size(reviveGold); ++i)
            costs.push({{"reviveTimes", static_cast<int>(i) + 1}, {"consumeGold", reviveGold[i]}});
        body.set("bossIconId", side["bossIconId"])
            .set("ministerReviveGoldCfg", costs)
            .set("requestInterval", 2)
            .set("bossTotalBlood", side["total"])
            .set("bossCurBlood", std::to_string(side["blood"].count() + replayed))
            .set("ministerList", shownMinisters(call, isCross, side))
            .set("curTotalGold", owned(call, gold(1)))
            .set("serverFoughtQueueId", serverFoughtQueueId(side));
        return ok(body);
    });
    on("DesertBoss.Refresh", [](Call& call) {
        const std::optional<bool> isCross = crossAsked(call);
        if (!isCross) return refuse(wrongFigure);
        const Json& side = advanced(call, *isCross);
        const std::optional<Count> after = shownAfter(call, side);
        return after ? ok(queueBody(call, side, *after)) : refuse(wrongFigure);
    });
    on("DesertBoss.Send", [](Call& call) {
        const std::optional<bool> asked = crossAsked(call);
        if (!asked) return refuse(wrongFigure);
        const bool isCross = *asked;
        Json& side = advanced(call, isCross);
        if (side["killed"].boolean()) return refuse("首领已被击败");
        if (!fieldTaken(call, isCross)) return refuse("本服首领尚未被击败");
        std::vector<Json*> chosen;
        for (Json& minister : ministersOf(call, isCross, side).editItems()) {
            if (minister["state"].count() != free_) continue;
            if (!call["isOneKey"].boolean() && minister["ministerId"] != call["ministerId"]) continue;
            chosen.push_back(&minister);
        }
        if (chosen.empty()) return refuse("无可出战大臣");
        if (call["isAscendingDispatch"].boolean()) std::reverse(chosen.begin(), chosen.end());
        const Me self = me(call);
        for (Json* minister : chosen) {
            minister->set("state", dispatched).set("queueId", side["nextId"]);
            enqueue(side, (*minister)["ministerId"].integer(), (*minister)["fightValue"].count(), self.userId,
                    self.areaId, self.name, call.world.now());
            side.edit("queue").editItems().back().set("headMark", self.headMark);
        }
        return ok();
    });
    on("DesertBoss.Revive", [](Call& call) {
        const std::optional<bool> asked = crossAsked(call);
        if (!asked) return refuse(wrongFigure);
        const bool isCross = *asked;
        const Json& side = advanced(call, isCross);
        for (Json& minister : ministersOf(call, isCross, side).editItems()) {
            if (minister["ministerId"] != call["ministerId"]) continue;
            const Count times = minister["reviveTimes"].count();
            if (minister["state"].count() != revivable || times >= std::ssize(reviveGold)) return refuse("无法复活");
            if (!pay(call, gold(reviveGold[times]))) return refuse("元宝不足");
            minister.set("reviveTimes", times + 1).set("state", free_);
            return ok({{"curTotalGold", owned(call, gold(1))}});
        }
        return refuse("大臣不存在");
    });
    on("DesertBoss.EnterRank", [](Call& call) { return ok(rankBody(call, false)); });
    on("DesertBoss.DamageRank", [](Call& call) { return ok(rankBody(call, true)); });
    on("DesertBoss.EnterKillerPlayCaves", [](Call&) { return ok({{"boxScoreCfg", thresholds()}}); });
    on("DesertBoss.SubmitScore", [](Call& call) {
        Json& side = advanced(call, true);
        if (auto refused = refuseCave(call, side, "boxes")) return *refused;
        const std::optional<Count> reached = wholeWithin(call["score"], 0, mostCaveScore);
        if (!reached) return refuse(wrongFigure);
        const Json boxes = boxesOfScore(*reached, call.world.now() + boxSeconds);
        Json opened = Json::array(), awards = Json::array();
        for (const Json& box : boxes.items()) {
            const int icon = box["boxIconId"].integer();
            opened.push({{"boxIconId", icon}, {"boxNum", 1}});
            const Json inBox = boxAwards(icon);
            for (const Json& award : inBox.items()) awards.push(award);
        }
        side.set("boxes", boxes);
        return ok({{"openBoxList", opened}, {"awardList", grant(call, awards)}});
    });
    on("DesertBoss.OpenBox", [](Call& call) {
        Json& side = advanced(call, true);
        const Count index = wholeWithin(call["boxId"]).value_or(0) - 1;
        if (!side["boxes"].isArray() || index < 0 || index >= static_cast<Count>(side["boxes"].size()))
            return refuse("宝箱不存在");
        const std::string place = text::cat("box", index + 1);
        if (isCaveBoxTaken(call, true, place)) return refuse("圣上已领取过宝箱！");
        Json& box = side.edit("boxes").editItems()[static_cast<std::size_t>(index)];
        Json body = {{"name", box["boxIconId"].integer() == boxItemLarge ? "金色秘境宝箱" : "银色秘境宝箱"}};
        if (box["leftNum"].count() > 0 && takeCaveBox(call, true, place)) {
            box.set("leftNum", box["leftNum"].count() - 1);
            body.set("awardList", grant(call, boxAwards(box["boxIconId"].integer())));
        }
        Json left = Json::array();
        for (const Json& each : side["boxes"].items()) left.push(each["leftNum"]);
        return ok(body.set("leftNumList", left));
    });
    on("DesertBoss.ChooseTreasureBox", [](Call& call) {
        Json& side = advanced(call, true);
        if (auto refused = refuseCave(call, side, "oldBox")) return *refused;
        const std::optional<Count> luck = wholeWithin(call["score"], 0, mostCaveScore);
        if (!luck) return refuse(wrongFigure);
        if (!takeCaveBox(call, true, luckyBox)) return refuse("圣上已领取过宝箱！");
        const Json award = grant(call, Json::array({gold(100 + *luck)}));
        side.set("oldBox", oldBoxUntil(call.world.now() + boxSeconds, oldBoxesInAll - 1));
        return ok({{"name", "幸运宝箱"},
                   {"award", award},
                   {"leftNum", oldBoxesInAll - 1},
                   {"totalNum", oldBoxesInAll},
                   {"boxIconId", oldBoxItem},
                   {"cdTime", boxSeconds}});
    });
    on("DesertBoss.RecieveTreasureBox", [](Call& call) {
        Json& side = advanced(call, true);
        if (!side["oldBox"].isObject()) return refuse("宝箱不存在");
        if (isCaveBoxTaken(call, true, luckyBox)) return refuse("圣上已领取过宝箱！");
        Json& box = side.edit("oldBox");
        if (box["leftNum"].count() <= 0) return ok({{"name", "幸运宝箱"}, {"leftNum", 0}});
        if (!takeCaveBox(call, true, luckyBox)) return refuse("圣上已领取过宝箱！");
        box.set("leftNum", box["leftNum"].count() - 1);
        return ok({{"name", "幸运宝箱"}, {"award", grant(call, Json::array({gold(80)}))}, {"leftNum", box["leftNum"]}});
    });
});

}
