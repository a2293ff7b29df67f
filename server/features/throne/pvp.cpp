// The occupation of a tripod. Each tripod's fight is one of the world's, the same for everyone who looks, while each
// player's ministers in it are his own. It moves on with the clock, one step every few seconds: the front ministers
// fight, the fallen leave at the next step, rivals and the occupier's monsters join the queues, and when the last
// defender falls the owner of the front attacker takes the tripod under a new protection. No defender falls while a
// protection runs. An occupied tripod is settled ten minutes after it was first taken; a free one waits for its first
// occupier. The next day the fights begin again.

#include <limits>

#include "engine/core/text.hpp"
#include "server/features/throne/contest.hpp"
#include "server/me.hpp"

namespace server::throne {
namespace {

constexpr int attackerSide = 1, defenderSide = 2;
constexpr int ministerFree = 1, ministerBusy = 2, ministerRevivable = 3, ministerSpent = 4;
constexpr int reviveItem = 247, mirrorItem = 249, monsterId = 20001;
constexpr Count stepSeconds = 3, chargeMax = 700, openDelay = 20, occupationLength = 600;
constexpr Count firstProtection = 40, takeoverProtection = 30, mirrorExtension = 180, npcMirrorBelow = 20;
constexpr int fightMinisters = 8, revivesAllowed = 2;

/// Plays the fight's steps that the clock has passed, each at its own moment, and settles it once its time is up.
void bringUp(Json& pvp, Count now);

Json fighter(const std::string& userId, int ministerId, int isMyUnion, Json monster = Json()) {
    Json entry = {{"ministerId", ministerId}, {"userId", userId}, {"state", 1}, {"isMyUnion", isMyUnion}};
    if (!monster.isNull()) entry.set("monsterId", monster);
    return entry;
}

/// The `turn`th of a rival's own ministers, by turn, as he sends them into a fight.
int rivalsMinister(const std::string& userId, int turn) {
    const Rival* one = rivalOf(userId);
    const std::vector<Count> own = ministersOf(one ? one->name : userId, fightMinisters);
    return own.empty() ? 0 : static_cast<int>(own[static_cast<std::size_t>(turn) % own.size()]);
}

Json reviveCostOf(Count revives) { return revives == 0 ? gold(100) : item(reviveItem, revives); }

Json fightMinisterList(Call& call) {
    Json list = Json::array();
    for (const Json& minister : call.player()["ministers"].items()) {
        if (static_cast<int>(list.size()) >= fightMinisters) break;
        const int id = minister["id"].integer();
        list.push({{"ministerId", id},
                   {"dispatchState", ministerFree},
                   {"fightValue", minister["lv"].count() * 1000 + id * 37},
                   {"revives", 0},
                   {"revivesMax", revivesAllowed}});
    }
    return list;
}

/// The tripods that a rival holds when their day begins.
bool isRivalsFrom(int tripodId) { return tripodId == contestedTripod || tripodId == watchedTripod; }

/// The fight of a tripod that a rival holds from the beginning of its day, as it stands then: it is played from then
/// on the clock, whoever looks first and when.
Json rivalsFight(int tripodId, Count day) {
    const std::string holder = holderOfTripod(tripodId).id, first = contenderOf(tripodId, 0).id,
                      second = contenderOf(tripodId, 1).id;
    return {
        {"tripodId", tripodId},
        {"day", day},
        {"phase", occupying},
        {"occupier", holder},
        {"openAt", day},
        {"settleAt", day + occupationLength},
        {"heldSince", day},
        {"protectUntil", day + firstProtection},
        {"mirrorUsed", 0},
        {"npcMirrorDone", false},
        {"charges", Json::object()},
        {"held", Json::object()},
        {"defender", Json::array({fighter(holder, rivalsMinister(holder, 0), 0),
                                  fighter(holder, rivalsMinister(holder, 1), 0), fighter(holder, monsterId, 0, 1)})},
        {"attacker",
         Json::array({fighter(first, rivalsMinister(first, 0), 0), fighter(second, rivalsMinister(second, 0), 0)})},
        {"attackDead", 0},
        {"defenderDead", 0},
        {"changeIndex", 1},
        {"step", 0},
        {"lastStepAt", day},
        {"attackerDispatchs", 2},
        {"defenderDispatchs", 3},
        {"fallen", Json::array()},
        {"nextFighter", 1}};
}

/// A tripod's fight of today, one for the whole world: whoever occupies it occupies it for everyone who looks.
Json& occupation(Call& call, int tripodId) {
    const std::string key = std::to_string(tripodId);
    const Count now = call.world.now();
    // Each tripod is fought on its day of the week, and its fight stays the one of that day until the next week's: a
    // look at it before its day does not fix it, and a look after it does not wipe what was held there. A fight first
    // looked at once its day was over is one that the world did not see: it shows the tripod's master; so does one that
    // lay free to the end of its day, which nobody here took.
    const Count day = dayOf(call, tripodId);
    const bool isEarly = tripodState(call, tripodId) == notStarted, isPast = tripodState(call, tripodId) == ended;
    Json& all = call.shared("throneOccupations");
    const Json& kept = all[key];
    const bool layFree = isPast && kept["phase"] == occupyFree;
    if (kept.isObject() && kept["day"].count() == day && (!kept["isEarly"].boolean() || isEarly) && !layFree)
        return all.edit(key);
    // The fight of its day in the week gone by is kept for that week's rewards, which are claimed into this one.
    if (kept.isObject() && kept["day"].count() < day && !kept["isEarly"].boolean())
        call.shared("throneOccupationsBefore").set(key, Json(kept));

    Json initial = {{"phase", occupySettled},    {"occupier", Json()},        {"openAt", now},
                    {"settleAt", now},           {"heldSince", now},          {"protectUntil", now},
                    {"mirrorUsed", 0},           {"npcMirrorDone", false},    {"charges", Json::object()},
                    {"attacker", Json::array()}, {"defender", Json::array()}, {"attackDead", 0},
                    {"defenderDead", 0},         {"changeIndex", 1},          {"step", 0},
                    {"lastStepAt", now},         {"attackerDispatchs", 0},    {"defenderDispatchs", 0},
                    {"held", Json::object()},    {"fallen", Json::array()},   {"nextFighter", 1}};
    if (isRivalsFrom(tripodId) && !isEarly) {
        // Its fight is the world's from its day's beginning, whether anybody looked at it then or only after.
        all.set(key, rivalsFight(tripodId, day).set("isEarly", false).set("isPast", false));
        return all.edit(key);
    }
    if (isPast) {
        initial.set("occupier", masterOf(call, tripodId));
        // Who held it on that day charged it while he held it: those whom its occupation ranking names.
        Json charges = Json::object();
        for (const Json& row : occupiers(call, tripodId).rows)
            charges.set(row["userId"].string(), std::min(row["score"].count(), chargeMax));
        initial.set("charges", charges);
    } else if (liesOpen(call, tripodId)) {
        // It may be occupied from a moment after its day began.
        initial.set("phase", occupyFree);
        initial.set("openAt", day + openDelay);
    }
    all.set(key, initial.set("tripodId", tripodId).set("day", day).set("isEarly", isEarly).set("isPast", isPast));
    return all.edit(key);
}

/// The player's own ministers in a tripod's fight of today. One that he sent has fallen once the fight says so.
Json& ministersIn(Call& call, int tripodId, const Json& pvp) {
    Json& held = call.state("pvpMinisters" + std::to_string(tripodId), {{"day", 0}});
    if (held["day"].count() != todayStart(call)) held = {{"day", todayStart(call)}, {"list", fightMinisterList(call)}};
    Json& list = held.edit("list");
    for (Json& minister : list.editItems()) {
        if (minister["dispatchState"] != ministerBusy || !minister.has("fighterId")) continue;
        if (std::ranges::find(pvp["fallen"].items(), minister["fighterId"]) == pvp["fallen"].items().end()) continue;
        minister.erase("fighterId");
        minister.set("dispatchState",
                     minister["revives"].count() < minister["revivesMax"].count() ? ministerRevivable : ministerSpent);
    }
    return list;
}

int myPvpSide(Call& call, Json& pvp) {
    return pvp["occupier"].string() == myUserId(call) ? defenderSide : attackerSide;
}

Json* ministerEntry(Json& ministers, int ministerId) {
    for (Json& minister : ministers.editItems())
        if (minister["ministerId"] == ministerId) return &minister;
    return nullptr;
}

/// What that one has charged in the fight by the moment `at`.
Count chargeOf(const Json& pvp, const std::string& userId, Count at) {
    Count charge = pvp["charges"][userId].count();
    if (pvp["phase"] == occupying && pvp["occupier"].string() == userId)
        charge += std::min(at, pvp["settleAt"].count()) - pvp["heldSince"].count();
    return std::min(charge, chargeMax);
}

/// The owner of the front attacker takes the tripod with his ministers that still stand.
/// At the moment `now` of the fight.
void takeOver(Json& pvp, const std::string& winner, Count now) {
    const std::string loser = pvp["occupier"].string();
    if (!loser.empty()) pvp.edit("charges").set(loser, chargeOf(pvp, loser, now));
    if (!loser.empty()) pvp.edit("held").set(loser, pvp["held"][loser].count() + now - pvp["heldSince"].count());
    Json attackers = Json::array(), defenders = Json::array();
    for (const Json& entry : pvp["attacker"].items()) {
        if (entry["state"] == 1 && entry["userId"].string() == winner) {
            defenders.push(entry);
        } else {
            attackers.push(entry);
        }
    }
    pvp.set("attacker", attackers);
    pvp.set("defender", defenders);
    pvp.set("occupier", winner);
    pvp.set("heldSince", now);
    pvp.set("protectUntil", now + takeoverProtection);
    pvp.set("mirrorUsed", 0);
    pvp.set("takeovers", pvp["takeovers"].count() + 1);
}

/// How long each held a tripod on a day that the world did not see, its holder first: in all one fight's length, which
/// none could hold it longer, its holder the most.
constexpr Count unseenShares[rivalsPerTripod] = {occupationLength / 2, occupationLength * 3 / 10, occupationLength / 5};
static_assert(unseenShares[0] + unseenShares[1] + unseenShares[2] == occupationLength);

/// The emperor who mastered the master's tripod on a day of it that the world did not see: of those here who reigned
/// on it, the one who has reigned longest, the first to come of those alike, whoever asks and whenever; none where
/// nobody here reigned then.
std::optional<std::string> veteranOf(Call& call, Count week) {
    if (tripodState(call, masteredTripod, week) != ended) return std::nullopt;
    const Count daysSince = (todayStart(call) - dayOf(masteredTripod, week)) / calendar::day;
    const Emperor* longest = nullptr;
    const std::vector<Emperor> all = emperors(call);
    for (const Emperor& one : all) {
        if (!one.playsHere || !one.record || (*one.record)["daysPlayed"].count() <= daysSince) continue;
        const auto reign = [](const Emperor& who) {
            return std::pair((*who.record)["daysPlayed"].count(), -who.me.userId);
        };
        if (!longest || reign(one) > reign(*longest)) longest = &one;
    }
    if (!longest) return std::nullopt;
    return std::to_string(longest->me.userId);
}

/// How long each, by his id, held a tripod on a day of it that the world did not see. Its rival holder holds it the
/// most; on the master's tripod the emperor who reigned on its day holds it as long, and its rivals share the rest.
Json unseenHolds(Call& call, int tripodId, Count week) {
    Json holds = Json::object();
    const std::optional<std::string> veteran = tripodId == masteredTripod ? veteranOf(call, week) : std::nullopt;
    if (veteran) holds.set(*veteran, unseenShares[0]);
    for (int turn = 0; turn < rivalsPerTripod; ++turn)
        holds.set(rivals[(tripodId - 1) * rivalsPerTripod + turn].id,
                  veteran ? unseenShares[turn] * (occupationLength - unseenShares[0]) / occupationLength
                          : unseenShares[turn]);
    return holds;
}

}

Count occupiedBy(Call& call, const Json& record, int tripodId) {
    return occupiedBy(call, record, tripodId, contestWeek(call).begin);
}

const Json* seenFight(const Call& call, int tripodId, Count week) {
    if (tripodId < 1 || tripodId > tripodCount) return nullptr;
    const Count day = dayOf(tripodId, week);
    const std::string key = std::to_string(tripodId);
    for (const char* kept : {"throneOccupations", "throneOccupationsBefore"}) {
        const Json& fight = call.world.shared[kept][key];
        if (fight.isObject() && fight["day"].count() == day && !fight["isEarly"].boolean() &&
            !fight["isPast"].boolean() && fight["phase"] != occupyFree) {
            // The fight went on while nobody looked at it: whoever reads it sees it as the clock has brought it.
            Json& seen = call.world.shared.edit(kept).edit(key);
            bringUp(seen, call.world.now());
            return &seen;
        }
    }
    // A rival's tripod was fought on its day though nobody looked: its fight is played as the clock has brought it.
    if (!isRivalsFrom(tripodId) || tripodState(call, tripodId, week) == notStarted) return nullptr;
    Json& played = call.world.shared.edit("throneRivalsFights");
    std::vector<std::string> gone;
    for (const auto& [kept, fight] : played.members())
        if (fight["day"].count() < contestWeek(call).begin - calendar::week) gone.push_back(kept);
    for (const std::string& kept : gone) played.erase(kept);
    Json& fight = played.edit(text::cat(tripodId, "@", day));
    if (!fight.isObject()) fight = rivalsFight(tripodId, day);
    bringUp(fight, call.world.now());
    return &fight;
}

Count heldIn(const Call& call, const Json& fight, const std::string& userId) {
    Count held = fight["held"][userId].count();
    if (fight["occupier"].string() == userId && fight["phase"] != occupyFree)
        held += std::max<Count>(0, std::min(call.world.now(), fight["settleAt"].count()) - fight["heldSince"].count());
    return held;
}

Count heldOn(Call& call, int tripodId, Count week, const std::string& userId) {
    if (tripodId < 1 || tripodId > tripodCount) return 0;
    // The tripod's fight of its day, where the world saw it: what he held and lost, and what he holds.
    if (const Json* fight = seenFight(call, tripodId, week)) return heldIn(call, *fight, userId);
    return tripodState(call, tripodId, week) == ended ? unseenHolds(call, tripodId, week)[userId].count() : 0;
}

Count occupiedBy(Call& call, const Json& record, int tripodId, Count week) {
    return heldOn(call, tripodId, week, std::to_string(meOf(record).userId));
}

namespace {

/// The fight's next step, at its own moment, however long after it the clock has come.
void fightStep(Json& pvp) {
    const Count now = pvp["lastStepAt"].count() + stepSeconds;
    const int step = pvp["step"].integer() + 1;
    pvp.set("step", step);
    pvp.set("lastStepAt", now);
    for (const char* side : {"attacker", "defender"}) {
        Json standing = Json::array();
        for (const Json& entry : pvp[side].items())
            if (entry["state"] == 1) standing.push(entry);
        pvp.set(side, standing);
    }
    pvp.set("attackDead", 0);
    pvp.set("defenderDead", 0);
    if (step % 2 == 0) {
        const std::string contender = contenderOf(pvp["tripodId"].integer(), step / 2).id;
        pvp.edit("attacker").push(fighter(contender, rivalsMinister(contender, 1 + step / 4), 0));
        pvp.set("attackerDispatchs", pvp["attackerDispatchs"].count() + 1);
    }
    const std::string occupier = pvp["occupier"].string();
    if (step % 3 == 0 && !occupier.empty()) {
        pvp.edit("defender").push(fighter(occupier, monsterId, 0, step));
        pvp.set("defenderDispatchs", pvp["defenderDispatchs"].count() + 1);
    }
    const Count protectLeft = pvp["protectUntil"].count() - now;
    if (isRival(occupier) && protectLeft > 0 && protectLeft <= npcMirrorBelow && !pvp["npcMirrorDone"].boolean() &&
        pvp["takeovers"].count() > 0) {
        pvp.set("npcMirrorDone", true);
        pvp.set("mirrorUsed", 1);
        pvp.set("protectUntil", pvp["protectUntil"].count() + mirrorExtension);
    }
    pvp.set("changeIndex", pvp["changeIndex"].count() + 1);
    if (protectLeft > 0 || pvp["attacker"].size() == 0 || pvp["defender"].size() == 0) return;
    const bool defenderFalls = step % 3 != 0;
    const char* side = defenderFalls ? "defender" : "attacker";
    Json& fallen = pvp.edit(side).editItems().front();
    fallen.set("state", 0);
    pvp.set(defenderFalls ? "defenderDead" : "attackDead", 1);
    if (fallen.has("fighterId")) pvp.edit("fallen").push(fallen["fighterId"]);
    bool isDefended = false;
    for (const Json& entry : pvp["defender"].items()) isDefended = isDefended || entry["state"] == 1;
    if (isDefended) return;
    for (const Json& entry : pvp["attacker"].items()) {
        if (entry["state"] == 1) {
            pvp.edit("takenWith").set(entry["userId"].string(), entry["ministerId"]);
            takeOver(pvp, entry["userId"].string(), now);
            return;
        }
    }
}

}

namespace {

/// The fight is settled for the one who held the tripod longest in it, who masters it then: he heads its occupation
/// ranking, and the map and the final name him. Of those who held it alike, the last holder keeps it.
void settle(Json& pvp) {
    const std::string last = pvp["occupier"].string();
    if (!last.empty()) {
        const Count settleAt = pvp["settleAt"].count();
        pvp.edit("charges").set(last, chargeOf(pvp, last, settleAt));
        pvp.edit("held").set(last, pvp["held"][last].count() + std::max<Count>(0, settleAt - pvp["heldSince"].count()));
        pvp.set("heldSince", settleAt);
    }
    std::string master = last;
    for (const auto& [userId, held] : pvp["held"].members())
        if (held.count() > pvp["held"][master].count()) master = userId;
    pvp.set("occupier", master.empty() ? Json() : Json(master));
    pvp.set("phase", occupySettled);
}

void bringUp(Json& pvp, Count now) {
    if (pvp["phase"] != occupying) return;
    while (pvp["phase"] == occupying && now >= pvp["lastStepAt"].count() + stepSeconds &&
           pvp["lastStepAt"].count() + stepSeconds < pvp["settleAt"].count())
        fightStep(pvp);
    if (now >= pvp["settleAt"].count()) settle(pvp);
}

}

/// Brings the occupation up to the clock.
Json& advance(Call& call, int tripodId) {
    Json& pvp = occupation(call, tripodId);
    bringUp(pvp, call.world.now());
    return pvp;
}

std::string holderOf(Call& call, int tripodId) {
    Json& pvp = advance(call, tripodId);
    return pvp["phase"] == occupyFree ? std::string() : nameOf(call, pvp["occupier"].string());
}

std::string masterOf(Call& call, int tripodId) { return masterOf(call, tripodId, contestWeek(call).begin); }

std::string masterOf(Call& call, int tripodId, Count week) {
    if (tripodState(call, tripodId, week) != ended) return {};
    if (const Json* fight = seenFight(call, tripodId, week)) {
        if (!(*fight)["occupier"].string().empty()) return (*fight)["occupier"].string();
    } else if (tripodId == masteredTripod) {
        if (const std::optional<std::string> veteran = veteranOf(call, week)) return *veteran;
    }
    return holderOfTripod(tripodId).id;
}

namespace {

Json occupyInfoOf(Call& call, Json& pvp) {
    if (pvp["phase"] == occupyFree) return Json::object();
    const std::string occupier = pvp["occupier"].string();
    Json info = {{"replenishEnergyTime", occupier.empty() ? 0 : chargeOf(pvp, occupier, call.world.now())},
                 {"myReplenishEnergyTime", chargeOf(pvp, myUserId(call), call.world.now())},
                 {"protectCd", std::max<Count>(0, pvp["protectUntil"].count() - call.world.now())},
                 {"isUseBaguaMirror", pvp["mirrorUsed"]},
                 {"attackerDispatchs", pvp["attackerDispatchs"]},
                 {"defenderDispatchs", pvp["defenderDispatchs"]}};
    if (!occupier.empty()) {
        info.set("userId", occupier);
        info.set("name", nameOf(call, occupier));
    }
    return info;
}

/// The minister with whom the occupier took the tripod; where he held it from the fight's beginning, the first of his
/// own.
Count takenWith(Call& call, const Json& pvp, const std::string& occupier, const Looks& looks) {
    if (pvp["takenWith"][occupier].exists()) return pvp["takenWith"][occupier].count();
    if (isRival(occupier)) return rivalsMinister(occupier, 0);
    const std::vector<Count> own = ministersOf(call, looks.name, 1);
    return own.empty() ? 0 : own.front();
}

Json resultInfoOf(Call& call, Json& pvp) {
    const std::string occupier = pvp["occupier"].string();
    if (pvp["phase"] != occupySettled || occupier.empty()) return Json::object();
    const Looks looks = looksOf(call, occupier).value_or(Looks{});
    return {{"areaId", looks.areaId}, {"name", looks.name}, {"kingName", "天子"},
            {"headId", looks.headId}, {"headWearId", 1},    {"ministerId", takenWith(call, pvp, occupier, looks)},
            {"skinMark", "0"},        {"nobilityLv", 3},    {"huaLingLv", 2},
            {"strongTimes", 1}};
}

/// Those who charged in the fight, by what each charged, and the occupier who charges now; nobody else, the asker
/// neither.
Json roleProgressOf(Call& call, Json& pvp) {
    std::vector<std::string> ids;
    for (const auto& [userId, charge] : pvp["charges"].members()) ids.push_back(userId);
    const std::string occupier = pvp["occupier"].string();
    const bool isCharging = pvp["phase"] == occupying && !occupier.empty();
    if (isCharging && std::ranges::find(ids, occupier) == ids.end()) ids.push_back(occupier);
    std::vector<Ranked> contenders;
    for (const std::string& id : ids) {
        const Count charge = chargeOf(pvp, id, call.world.now());
        if (charge <= 0 && !(isCharging && id == occupier)) continue;
        contenders.push_back({{{"name", nameOf(call, id)}, {"userId", id}, {"replenishEnergyTime", charge}}, charge});
    }
    return {{"myUserId", myUserId(call)}, {"progressList", ranked(std::move(contenders), "rankIndex").rows}};
}

/// The queues, each minister marked as the asker's own side or not.
Json fightSequenceOf(Call& call, Json& pvp) {
    const std::string self = myUserId(call);
    const auto marked = [&self](const Json& queue) {
        Json shown = Json::array();
        for (const Json& entry : queue.items()) {
            Json row = entry;
            row.set("isMyUnion", entry["userId"].string() == self ? 1 : 0);
            row.erase("fighterId");
            shown.push(row);
        }
        return shown;
    };
    return {{"attacker", marked(pvp["attacker"])},
            {"defender", marked(pvp["defender"])},
            {"changeIndex", pvp["changeIndex"]},
            {"attackDeadNum", pvp["attackDead"]},
            {"defenderDeadNum", pvp["defenderDead"]}};
}

Json ministerInfoOf(const Json& ministers, bool isWhole) {
    Json list = Json::array();
    int remain = 0, revivable = 0;
    for (const Json& minister : ministers.items()) {
        remain += minister["dispatchState"] == ministerBusy ? 1 : 0;
        revivable += minister["dispatchState"] == ministerRevivable ? 1 : 0;
        if (!isWhole) {
            list.push({{"ministerId", minister["ministerId"]}, {"dispatchState", minister["dispatchState"]}});
            continue;
        }
        Json row = minister;
        row.erase("fighterId");
        row.set("reviveCost", reviveCostOf(minister["revives"].count()));
        list.push(row);
    }
    return {{"list", list}, {"remainMinisters", remain}, {"canReviveMinisters", revivable}};
}

Json pvpState(Call& call, int tripodId, bool isEnter) {
    Json& pvp = advance(call, tripodId);
    Json body = {{"occupyState", pvp["phase"]},
                 {"myState", myPvpSide(call, pvp)},
                 {"occupyInfo", occupyInfoOf(call, pvp)},
                 {"resultInfo", resultInfoOf(call, pvp)},
                 {"roleProgress", roleProgressOf(call, pvp)},
                 {"ministerInfo", ministerInfoOf(ministersIn(call, tripodId, pvp), isEnter)},
                 {"fightSequence", fightSequenceOf(call, pvp)}};
    if (!isEnter) return body;
    body.set("isCanPvp", tripodId != watchedTripod);
    body.set("countDown", std::max<Count>(0, dayCloses(call) - call.world.now()));
    body.set("requestInterval", 2);
    body.set("startPvpCd",
             pvp["phase"] == occupyFree ? std::max<Count>(0, pvp["openAt"].count() - call.world.now()) : 0);
    body.set("replenishEnergyTimeMax", chargeMax);
    Json props = Json::array();
    for (const int id : {reviveItem, mirrorItem}) {
        const Count held = owned(call, item(id, 1));
        props.push(item(id, held == std::numeric_limits<Count>::max() ? 0 : held));
    }
    body.set("syncProp", props);
    return body;
}

/// A tripod's master takes no other, nor sends a minister against one: he masters one tripod, and sits at it in the
/// final.
constexpr std::string_view masterTakesNoOther = "已成为鼎主，无法夺鼎";

bool isTripod(int tripodId) { return tripodId >= 1 && tripodId <= tripodCount; }

/// The player's commands, once the tripod is fought over and he may take part.
std::optional<Json> refuseCommand(Json& pvp, int tripodId) {
    if (tripodId == watchedTripod) return refuse("观战中无法操作");
    if (pvp["phase"] != occupying) return refuse("当前不在夺鼎阶段");
    return std::nullopt;
}

/// The tripod that a command of the fight names and its occupation on the world's clock, or the refusal.
struct FoughtOver {
    int tripodId = 0;
    Json* pvp = nullptr;
    std::optional<Json> refused;
};
FoughtOver foughtOverAsked(Call& call) {
    const int tripodId = askedTripod(call);
    // Another is refused before any occupation of it is made.
    if (!isTripod(tripodId)) return {.refused = refuse("州鼎不存在")};
    Json& pvp = advance(call, tripodId);
    if (auto refused = refuseCommand(pvp, tripodId)) return {.refused = std::move(refused)};
    return {.tripodId = tripodId, .pvp = &pvp};
}

/// The player's minister at the tripod that the command names, if he has it.
Json* ministerAsked(Call& call, const FoughtOver& asked) {
    return ministerEntry(ministersIn(call, asked.tripodId, *asked.pvp),
                         static_cast<int>(wholeWithin(call["ministerId"]).value_or(0)));
}

void dispatchMinister(Call& call, Json& pvp, Json& minister) {
    const Count fighterId = pvp["nextFighter"].count(1);
    pvp.set("nextFighter", fighterId + 1);
    minister.set("dispatchState", ministerBusy).set("fighterId", fighterId);
    const bool isDefending = myPvpSide(call, pvp) == defenderSide;
    pvp.edit(isDefending ? "defender" : "attacker")
        .push(fighter(myUserId(call), minister["ministerId"].integer(), 1).set("fighterId", fighterId));
    const char* count = isDefending ? "defenderDispatchs" : "attackerDispatchs";
    pvp.set(count, pvp[count].count() + 1);
}

void occupationCommands() {
    on("Throne.EnterPVP", [](Call& call) {
        const int tripodId = askedTripod(call);
        if (!isTripod(tripodId)) return refuse("州鼎不存在");
        return ok(pvpState(call, tripodId, true));
    });

    on("Throne.PVPRefresh", [](Call& call) {
        const int tripodId = askedTripod(call);
        if (!isTripod(tripodId)) return refuse("州鼎不存在");
        return ok(pvpState(call, tripodId, false));
    });

    on("Throne.Occupy", [](Call& call) {
        const int tripodId = askedTripod(call);
        if (!isTripod(tripodId)) return refuse("州鼎不存在");
        if (isMaster(call)) return refuse(masterTakesNoOther);
        Json& pvp = advance(call, tripodId);
        if (pvp["phase"] != occupyFree) return refuse("该州鼎已被占领");
        if (call.world.now() < pvp["openAt"].count()) return refuse("夺鼎阶段尚未开启");
        const Count now = call.world.now();
        pvp.set("phase", occupying);
        pvp.set("occupier", myUserId(call));
        pvp.set("heldSince", now);
        pvp.set("lastStepAt", now);
        pvp.set("protectUntil", now + firstProtection);
        pvp.set("settleAt", now + occupationLength);
        pvp.set("defender", Json::array({fighter(myUserId(call), monsterId, 1, 1)}));
        pvp.set("defenderDispatchs", 1);
        const std::string first = contenderOf(tripodId, 0).id, second = contenderOf(tripodId, 1).id;
        pvp.set("attacker", Json::array({fighter(first, rivalsMinister(first, 0), 0),
                                         fighter(second, rivalsMinister(second, 0), 0)}));
        pvp.set("attackerDispatchs", 2);
        return ok();
    });

    on("Throne.Dispatch", [](Call& call) {
        if (isMaster(call)) return refuse(masterTakesNoOther);
        const FoughtOver asked = foughtOverAsked(call);
        if (asked.refused) return *asked.refused;
        Json* minister = ministerAsked(call, asked);
        if (!minister) return refuse("大臣不存在");
        if ((*minister)["dispatchState"] != ministerFree) return refuse("该大臣无法出战");
        dispatchMinister(call, *asked.pvp, *minister);
        return ok();
    });

    on("Throne.OneKeyDispatch", [](Call& call) {
        if (isMaster(call)) return refuse(masterTakesNoOther);
        const int tripodId = askedTripod(call);
        // Another is refused before any occupation of it is made.
        if (!isTripod(tripodId)) return refuse("州鼎不存在");
        constexpr Count strongestFirst = 1, weakestFirst = 2;
        const std::optional<Count> dispatchType = wholeWithin(call["dispatchType"], strongestFirst, weakestFirst);
        if (!dispatchType) return refuse(wrongFigure);
        Json& pvp = advance(call, tripodId);
        if (auto refused = refuseCommand(pvp, tripodId)) return *refused;
        Json& ministers = ministersIn(call, tripodId, pvp);
        std::vector<std::pair<Count, int>> free;
        for (const Json& minister : ministers.items())
            if (minister["dispatchState"] == ministerFree)
                free.emplace_back(minister["fightValue"].count(), minister["ministerId"].integer());
        if (free.empty()) return refuse("无可出战大臣");
        std::ranges::sort(free);
        if (*dispatchType == strongestFirst) std::ranges::reverse(free);
        for (const auto& [fightValue, id] : free) dispatchMinister(call, pvp, *ministerEntry(ministers, id));
        return ok();
    });

    on("Throne.Revive", [](Call& call) {
        const FoughtOver asked = foughtOverAsked(call);
        if (asked.refused) return *asked.refused;
        Json* minister = ministerAsked(call, asked);
        if (!minister || (*minister)["dispatchState"] != ministerRevivable) return refuse("该大臣无法复活");
        const Count revives = (*minister)["revives"].count();
        if (!payInContest(call, Json::array({reviveCostOf(revives)}))) return refuse("复活所需不足");
        minister->set("revives", revives + 1);
        minister->set("dispatchState", ministerFree);
        return ok({{"revives", revives + 1}, {"reviveCost", reviveCostOf(revives + 1)}});
    });

    on("Throne.Shield", [](Call& call) {
        const FoughtOver asked = foughtOverAsked(call);
        if (asked.refused) return *asked.refused;
        Json& pvp = *asked.pvp;
        if (myPvpSide(call, pvp) != defenderSide) return refuse("只有守方可以使用玄天镜");
        const Count now = call.world.now();
        if (pvp["protectUntil"].count() <= now) return refuse("保护期已结束");
        if (!payInContest(call, Json::array({item(mirrorItem, 1)}))) return refuse("道具不足！");
        pvp.set("protectUntil", pvp["protectUntil"].count() + mirrorExtension);
        pvp.set("mirrorUsed", 1);
        return ok({{"protectCd", pvp["protectUntil"].count() - now}});
    });
}

const Feature throneOccupation(occupationCommands);

}
}
