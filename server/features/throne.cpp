// The nine-tripod contest. Each tripod is fought on its own day of the calendar's week, and a player signs up for one
// running tripod a day; once its day is over tripod 1 has a master, and its reward can be claimed once by those who
// held it on its day; tripods 2 and 6 are held by a rival when their day begins, and 6 can be watched; any other
// tripod lies open on its day for exploration and then for occupying. A player is ranked, rewarded and seated in the
// final only for the tripods that he held.
#include <algorithm>
#include <limits>

#include "engine/core/text.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

// Tripods are numbered from 1 to 9, so the tables that are indexed by a tripod's number,
// `contestDay` and `masterOf`, have one entry more than this and an unused 0 in front. Raising the
// count means extending both tables, or `dayOf` reads past their end.
constexpr int tripodCount = 9;
// What `tripodState` answers. It is decided by comparing midnights alone, so a tripod counts as
// running for its whole day, even after its fight has been settled; whether the fight is over is
// told by the phase in `occupation`.
constexpr int notStarted = 1, running = 2, ended = 3;
constexpr int regionFree = 1, regionContested = 2;
// The tripods whose handling departs from the rest. The time for which 1 was held comes from the
// days that an emperor has played and not from its fight; 2 and 6 start with a rival as occupier;
// 6 also refuses the players' commands in `refuseCommand`.
constexpr int masteredTripod = 1, contestedTripod = 2, watchedTripod = 6;
constexpr int signUpLevel = 10;
constexpr int exploringStage = 2;
constexpr Count secondsPerDay = calendar::day;
const std::vector<int> matchedAreas = {1, 2, 3, 4, 5, 6};

const char* const masterName = "慕容景行";
// Holds seat 3 of the final while no emperor takes it. `finalRivals` has an empty name in that
// place, so `finalBattle` has to use this one there.
const char* const occupierName = "司马长风";

// The sender's own record of the contest. Several fields are not in this starting value but appear
// once they are written: `signedOn`, `rewardsClaimed`, `gifts`, `achieved` and `awardedOrders`.
// Their readers count on a missing field reading as 0 or as holding no key.
Json& contest(Call& call) {
    return call.state("throne", {{"signedUp", 0}, {"claimed", Json::object()}, {"reissued", false}});
}

/// Midnight of today, in the servers' zone.
Count todayStart(const Call& call) { return calendar::dayStart(call.world.now()); }

/// The tripod that the player signed up for today; 0 for none. A sign-up of another day is over.
int signedUpToday(Call& call) {
    // `signedOn` keeps the midnight of the day on which he signed up, so a sign-up runs out by
    // itself when the date changes and nothing has to reset it. After signing up for tripod 2 on
    // Thursday he gets 2 for the rest of Thursday and 0 on Friday.
    Json& held = contest(call);
    return held["signedOn"].count() == todayStart(call) ? held["signedUp"].integer() : 0;
}

// Paired by position with `rivalIds`: `nameOf` finds an id at some index and takes the name at the
// same index. `masterOf` also points into this list, so a change of order here changes who is
// shown as master of the tripods whose fights nobody saw.
const char* const rivalNames[] = {"慕容景行", "司马长风", "上官云起", "欧阳明月",
                                  "诸葛青衫", "独孤寒江", "南宫流云", "东方既白"};

/// The day of the contest's week, counted from its Monday, on which each tripod is fought: one or three a day, so
/// that some tripod runs on every day of the week, the last on Sunday.
constexpr int contestDay[tripodCount + 1] = {0, 0, 3, 4, 1, 3, 3, 5, 2, 6};
/// The rival who holds each tripod once its day is over: the holder that its occupation began with, where it had one.
constexpr int masterOf[tripodCount + 1] = {0, 0, 1, 2, 3, 5, 1, 6, 4, 7};

/// Midnight of the tripod's day, in the week of the world's calendar that holds today.
Count dayOf(const Call& call, int tripodId) {
    // `contestDay` holds whole days after the week's first midnight. Tripod 9 has 6, so its day is
    // the begin of the week plus 6 × `secondsPerDay`. The number has to lie between 1 and 9, since
    // it indexes the table directly.
    const Count weekStart = calendar::roundOf(calendar::ordinaryWeek, call.world.now()).begin;
    return weekStart + secondsPerDay * contestDay[tripodId];
}

/// Ended before today, running today, or still to come, by the tripod's day.
int tripodState(const Call& call, int tripodId) {
    // A number outside the range is turned away before `dayOf` indexes its table with it. It
    // counts as not started, so a sign-up for tripod 0 or 10 is refused as one that is not
    // running.
    if (tripodId < 1 || tripodId > tripodCount) return notStarted;
    const Count day = dayOf(call, tripodId), today = todayStart(call);
    // With the week's days counted from 0, day 3 has tripods 1, 4 and 8 ended, 2, 5 and 6 running,
    // and 3, 7 and 9 still to come.
    return day < today ? ended : day == today ? running : notStarted;
}

/// A tripod fought today that nobody holds yet lies open for exploration, and then for occupying: every one but the
/// two that a rival holds when their day begins.
bool liesOpen(const Call& call, int tripodId) {
    // On day 3 of the week tripods 2, 5 and 6 run, but only 5 lies open. This tells the day and
    // not the fight: it stays true after somebody has occupied the tripod, so callers that need a
    // free one also look at its phase.
    return tripodState(call, tripodId) == running && tripodId != contestedTripod && tripodId != watchedTripod;
}

/// The tripods fought today, in their order.
Json fightingToday(const Call& call) {
    Json ids = Json::array();
    for (int id = 1; id <= tripodCount; ++id)
        if (tripodState(call, id) == running) ids.push(id);
    return ids;
}

/// How long an emperor held a tripod on its day of this week, as his record tells it.
Count occupiedBy(const Call& call, const Json& record, int tripodId);
/// How long the sender held it.
Count occupiedBy(Call& call, int tripodId) { return occupiedBy(call, call.player(), tripodId); }
/// Whether he held any tripod this week.
bool heldAny(const Call& call, const Json& record) {
    // Asks each tripod by way of `occupiedBy`, so tripod 1 counts by days played and the others by
    // their stored fights. Places, the total reward and the seats of the final all hang on this
    // one answer.
    for (int id = 1; id <= tripodCount; ++id)
        if (occupiedBy(call, record, id) > 0) return true;
    return false;
}

/// Who holds a tripod that is fought today, as its fight says; nobody while it lies free.
std::string holderOf(Call& call, int tripodId);
/// Who held a tripod of this week when its day's fight was settled, its master, by his id; empty where the world
/// saw no fight of it.
std::string settledMasterOf(Call& call, int tripodId);
/// The emperor of that id who plays here, as he names himself; none for a rival.
std::optional<Me> emperorOf(Call& call, const std::string& userId);
/// The name of an emperor or a rival by his id.
std::string nameOf(Call& call, const std::string& userId);

/// Whether some tripod has a master this week: the final opens once its first day is over.
bool hasMaster(const Call& call) {
    // Tripod 1 is fought on the first day of the week, so this is false on that day and true from
    // the second day to the last. It goes by the calendar alone and does not ask whether an
    // emperor or a rival became the master.
    for (int id = 1; id <= tripodCount; ++id)
        if (tripodState(call, id) == ended) return true;
    return false;
}

/// Whether the sender is the master of a tripod of this week: a master signs up for no other.
bool isMaster(Call& call) {
    // `settledMasterOf` gives an empty string for a tripod whose day is not over or whose fight
    // nobody saw, and an empty string equals no user id, so such tripods need no test of their own
    // here.
    for (int id = 1; id <= tripodCount; ++id)
        if (settledMasterOf(call, id) == std::to_string(me(call).userId)) return true;
    return false;
}

Json regionAward() { return {gold(300), item(1, 2)}; }

// Builds one row of the map. An ended tripod gets its master from the first of three sources that
// has one: an emperor who plays here, a rival named by the stored fight, or the fixed rival of
// `masterOf`. A running one shows its holder of the moment. For tripod 1, `awardState` is 3 once
// claimed, 2 while it can be claimed and -1 otherwise.
Json tripod(Call& call, int tripodId) {
    const int state = tripodState(call, tripodId);
    Json row = {{"tripodId", tripodId},
                {"state", state},
                {"isSignup", signedUpToday(call) == tripodId},
                {"openDate", dayOf(call, tripodId)}};
    // Left empty unless the tripod's day is over. `emperorOf` answers none for an empty id, so an
    // unfinished tripod falls through the first two branches below, and the third tests the state
    // again.
    const std::string master = state == ended ? settledMasterOf(call, tripodId) : std::string();
    if (const std::optional<Me> emperor = emperorOf(call, master)) {
        row.set("name", emperor->name);
        row.set("headId", emperor->headId);
        row.set("areaId", emperor->areaId);
    } else if (!master.empty()) {
        row.set("name", nameOf(call, master));
        row.set("headId", 3001);
        row.set("areaId", 1 + tripodId % 3);
    } else if (state == ended) {
        // Nobody looked at this tripod on its day, or it was left free, so the fight names no
        // master and the table does. For tripod 4 the entry is 3, which gives `rivalNames[3]` and
        // area 1 + 4 % 3 = 2. For tripods 1, 2, 6 and 8 the table agrees with the occupier that
        // `occupation` starts them with.
        row.set("name", tripodId == masteredTripod ? masterName : rivalNames[masterOf[tripodId]]);
        row.set("headId", 3001);
        row.set("areaId", tripodId == masteredTripod ? 2 : 1 + tripodId % 3);
    }
    // The master's tripod rewards those who held it on its day.
    if (tripodId == masteredTripod && state == ended)
        row.set("awardState", contest(call)["claimed"].has("1") ? 3 : occupiedBy(call, tripodId) > 0 ? 2 : -1);
    if (state == running) {
        // Asking for the holder brings the fight up to the clock and creates it if nobody has
        // looked at it today, so opening the map is enough to start the 20 seconds before a free
        // tripod opens.
        if (const std::string holder = holderOf(call, tripodId); !holder.empty())
            row.set("occupyInfo", {{"name", holder}});
    }
    if (tripodId == watchedTripod) row.set("isCanWatch", 1);
    if (tripodId == 3) row.set("awardState", -1);
    return row;
}

// ---- Exploration

constexpr int stonesNeeded = 7;
// A player starts with 3 points and regains 2 at a time, 10 seconds after the wait was begun, up
// to 15. At 14 points a recovery gives just one, as `Throne.CheckRecover` cuts the sum at the
// maximum.
constexpr Count pointsAtFirst = 3, pointsMax = 15, pointsRecovered = 2, recoverSeconds = 10;
// A guard is beaten only by one who has more than 300 blood left. From full blood that is three
// wins, 1100 to 800 to 500 to 200; the fourth fight is lost and leaves him at the lowest blood of
// 1, not at -100.
constexpr Count bloodFull = 1100, bloodLostInFight = 300, lowestBlood = 1;
// The first bought point costs 10 gold and each further one 5 more than the last, counted over
// everything bought in that exploration and not afresh with each purchase.
constexpr Count firstPointCost = 10, pointCostStep = 5;
constexpr int exploreCd = 5;
// The stones hidden in the three areas add up to `stonesNeeded`, 3 + 2 + 2 = 7, so a player needs
// the stones of all three. Changing one number without the other makes the goal unreachable or
// leaves stones over.
const int areaStones[] = {3, 2, 2};
// The price of the first, second and third cure. The length of the list is also the limit on
// cures, as `Throne.Cure` refuses once the number bought reaches its size.
const Json treatmentCosts = Json::array({50, 80, 120});

// The entry must already exist. The index counts from 0 while areas are numbered from 1, so
// callers pass the area's type less 1.
void setAt(Json& list, int index, Count value) { list.editItems()[index] = Json(value); }

// The sender's exploration of the tripod that the command names, kept apart for each under its own
// key, "pve3" for tripod 3. The reference leads into his state, so what the callers set through it
// is kept.
Json& exploration(Call& call) {
    const std::string key = "pve" + call["tripodId"].string();
    return call.state(key, {{"stonesCur", 0},
                            {"stonesRemain", Json::array({areaStones[0], areaStones[1], areaStones[2]})},
                            {"progress", Json::array({0, 0, 0})},
                            {"blood", bloodFull},
                            {"points", pointsAtFirst},
                            {"buyExplore", 0},
                            {"buyTreatment", 0},
                            {"explores", 0},
                            {"recoverAt", 0}});
}

// Seconds until the next points come, 0 when he has the maximum. Reading it also starts the wait:
// below the maximum and with no wait running, it sets `recoverAt` to 10 seconds from now. It hands
// out no points itself; that is left to `Throne.CheckRecover`, so a wait that has run out shows 0
// until that command is sent.
Count recoverCd(Call& call) {
    Json& pve = exploration(call);
    if (pve["points"].count() >= pointsMax) return 0;
    if (pve["recoverAt"].count() == 0) pve.set("recoverAt", call.world.now() + recoverSeconds);
    return std::max<Count>(0, pve["recoverAt"].count() - call.world.now());
}

// The three areas as the client shows them. The whole form, sent on entering, adds the fixed
// figures; a refresh leaves them out and sends what exploring can change, the stones left and the
// progress.
Json areaList(Call& call, bool isWhole) {
    Json& pve = exploration(call);
    Json list = Json::array();
    for (int type = 1; type <= 3; ++type) {
        Json area = {{"areaType", type},
                     {"stonesRemain", pve["stonesRemain"][type - 1]},
                     {"exploreProgress", pve["progress"][type - 1]},
                     {"exploreMaxProgress", 3 + type}};
        if (isWhole) {
            area.set("stonesMax", areaStones[type - 1]);
            area.set("recommendFightValue", 2000 * type);
            area.set("stoneProbability", 50 * type);
            area.set("ordinaryFightValue", 1500 * type);
            area.set("eliteFightValue", 2500 * type);
            area.set("award", Json::array({item(type, 1), gold(10 * type)}));
        }
        list.push(area);
    }
    return list;
}

Json pveEnter(Call& call) {
    Json& pve = exploration(call);
    Json treatments = Json::array();
    // The treatments are numbered from 1 in the order of their price, so the number shown is the
    // count of cures bought once it is paid. The half told here matches the `bloodFull / 2` that
    // `Throne.Cure` gives back.
    for (std::size_t i = 0; i < treatmentCosts.size(); ++i)
        treatments.push(
            {{"buyNums", static_cast<int>(i) + 1}, {"cost", gold(treatmentCosts[i].count())}, {"percent", 0.5}});
    // The day closes at 22:00, which is 79,200 seconds after midnight. After that the difference
    // turns negative and the countdown stays at 0 until the next midnight. The same reckoning
    // stands in the other replies that count down to the close.
    const Count dayEnd = todayStart(call) + 22 * 60 * 60;
    return ok({{"countDown", std::max<Count>(0, dayEnd - call.world.now())},
               {"stonesCur", pve["stonesCur"]},
               {"stonesMax", stonesNeeded},
               {"requestInterval", 2},
               {"exploreCd", exploreCd},
               {"exploreRemainCd", 0},
               {"buyExploreFirstCost", firstPointCost},
               {"buyExploreCostAdd", pointCostStep},
               {"buyExploreLimit", 20},
               {"maxExplorePoints", pointsMax},
               {"nextRecoverCd", recoverCd(call)},
               {"addExplorePoint", pointsRecovered},
               {"areaInfo", areaList(call, true)},
               {"myInfo",
                {{"headMark", "3025_0_0_0_0"},
                 {"bloodCur", pve["blood"]},
                 {"bloodMax", bloodFull},
                 {"explorePoints", pve["points"]},
                 {"buyExplore", pve["buyExplore"]},
                 {"buyTreatment", pve["buyTreatment"]},
                 {"fightValue", 3000},
                 {"unionName", "凌烟阁"}}},
               {"buyTreatmentCfg", treatments}});
}

/// Ordinary guard, elite guard and chest take turns; an elite guard carries a stone while the area has one.
Json explore(Call& call) {
    // Spends one point and plays one event. The order matters: the area and the points are checked
    // before anything changes, and the recovery wait is read after the point is gone. A chest ends
    // the call early and costs no blood; a guard costs blood, win or lose.
    Json& pve = exploration(call);
    const int type = call["areaType"].integer();
    if (type < 1 || type > 3) return refuse("区域不存在");
    if (pve["points"].count() < 1) return refuse("探索点不足");
    pve.set("points", pve["points"].count() - 1);
    // One counter runs over all three areas of the tripod, so the kind of event depends on how
    // often he has explored, not on where. Turns 0, 1, 2 and 3 give event types 1, 2, 3 and again
    // 1, even when each is spent in another area.
    const Count turn = pve["explores"].count();
    pve.set("explores", turn + 1);
    Json& progress = pve.edit("progress");
    // A chest or a lost fight also moves the progress forward. Finding a stone in the area is what
    // sets it back to 0, further down.
    setAt(progress, type - 1, progress[type - 1].count() + 1);
    const int eventType = static_cast<int>(turn % 3) + 1;
    // The wait has to be read after the point was taken. At 15 points `recoverCd` would answer 0
    // and start nothing; at 14 it starts the 10 seconds.
    Json body = {{"eventType", eventType}, {"nextRecoverCd", recoverCd(call)}};
    if (eventType == 3) {
        body.set("infoEventStart", {{"detail", "你发现了一口宝箱，打开后获得了一些道具"}});
        body.set("infoEventEnd", {{"award", grant(call, Json::array({gold(20), item(type, 1)}))}});
        return ok(body);
    }
    const Count enemyMax = eventType == 2 ? 2000 : 1000;
    // Judged by the blood before the fight, so it must be read before the new value is stored.
    // With exactly 300 he loses, because the loss would leave him nothing.
    const bool wins = pve["blood"].count() > bloodLostInFight;
    const Count bloodEnd = std::max(lowestBlood, pve["blood"].count() - bloodLostInFight);
    pve.set("blood", bloodEnd);
    Json end = {{"bloodMyEnd", bloodEnd}, {"bloodEnemyEnd", wins ? 0 : enemyMax / 2}, {"award", Json::array()}};
    if (wins) {
        end.set("award", grant(call, Json::array({gold(eventType * 15)})));
        Json& remain = pve.edit("stonesRemain");
        // Only a beaten elite guard carries a stone, and only while the area has one. The stone
        // moves from `stonesRemain` to `stonesCur` in one go, which keeps their sum at 7 through
        // the whole exploration.
        if (eventType == 2 && remain[type - 1].count() > 0) {
            setAt(remain, type - 1, remain[type - 1].count() - 1);
            pve.set("stonesCur", pve["stonesCur"].count() + 1);
            setAt(progress, type - 1, 0);
            end.set("getStones", 1);
        }
    }
    body.set("infoEventStart", {{"bloodEnemy", enemyMax}, {"bloodEnemyMax", enemyMax}});
    body.set("infoEventEnd", end);
    return ok(body);
}

// ---- Rewards

constexpr int rewardLocked = -1, rewardOpen = 0, rewardClaimed = 1;

// The bands serve both the reward of a single tripod and the total one, and both the list that is
// shown and the award that `regionExchange` grants, so what a player reads is what he gets. They
// join without gaps from place 1 to 100.
Json rankBands() {
    return Json::array({{{"firstRank", 1}, {"lastRank", 1}, {"award", Json::array({gold(500), item(1, 5)})}},
                        {{"firstRank", 2}, {"lastRank", 10}, {"award", Json::array({gold(300), item(1, 3)})}},
                        {{"firstRank", 11}, {"lastRank", 100}, {"award", Json::array({gold(100)})}}});
}

/// How long the occupier at that place of every tripod's ranking held it.
Count occupiedAt(int rank) { return 7200 - 600 * rank; }
// With `occupiedAt` the eight rivals of a tripod's ranking have held it for 6600 seconds at the
// first place down to 2400 at the eighth. An emperor who is credited with `veteransHold`, 5400,
// has the same score as the third rival.
constexpr int occupiersRanked = 8;
/// The week's final as it stands, its holders ranked; empty before its first round is settled.
Json finalRank(Call& call);
/// The sender's place on that ranking and the rounds that he survived; 0 and 0 for one who holds no seat on it.
std::pair<Count, Count> finalPlaceOf(Call& call);
/// The occupiers of a tripod, longest first: the rivals, in an order of the tripod's own, and every emperor who plays
/// here by how long he held it.
Ranking occupiers(Call& call, int tripodId);
/// The player's place among a tripod's occupiers; 0 where he held it not.
Count regionRankOf(Call& call, int tripodId) { return occupiers(call, tripodId).myRank; }
/// His place in the whole contest, once he has held a tripod: after the seven who outlasted every emperor who plays
/// here, among whom the strongest stands first; 0 for one who held none.
Count totalRankOf(Call& call) {
    // Someone who held nothing is turned away first, so neither the final nor the count below can
    // give him a place.
    if (!heldAny(call, call.player())) return 0;
    // Once the final has been fought, his place is the one that it gave him.
    if (const Count place = finalPlaceOf(call).first; place > 0) return place;
    // The count begins behind the seven, so the first emperor who held a tripod gets place 8 and
    // the second 9. Emperors without a record or without a hold are passed over and take up no
    // place.
    Count place = 7;
    for (const Emperor& one : emperors(call)) {
        if (!one.record || !heldAny(call, *one.record)) continue;
        ++place;
        if (one.me.userId == me(call).userId) return place;
    }
    // Reached when the sender is not among the emperors that were walked; he then stands behind
    // the last one counted.
    return place + 1;
}

/// A tripod's occupation reward is his who held it once its day is over; the total reward, his who held any.
bool earnedTripod(Call& call, int tripodId) {
    return tripodState(call, tripodId) == ended && occupiedBy(call, tripodId) > 0;
}

// The state of one reward by its key: "1" to "9" for the tripods, "total" for the whole contest.
// Whether it is earned is asked first, so one that is not earned shows as locked whatever was
// claimed. These claims lie under `rewardsClaimed`, apart from the `claimed` that
// `Throne.RegionAward` keeps.
int rewardState(Call& call, const std::string& key, bool isEarned) {
    if (!isEarned) return rewardLocked;
    return contest(call)["rewardsClaimed"].has(key) ? rewardClaimed : rewardOpen;
}

// Lists the nine tripod rewards and the total one. `redPoints` gets one entry for each tripod in
// the order of the loop, so the entry at index 0 belongs to tripod 1; it is 1 just while that
// reward waits to be claimed.
Json enterReward(Call& call) {
    Json damage = Json::array(), redPoints = Json::array();
    for (int id = 1; id <= tripodCount; ++id) {
        const int state = rewardState(call, std::to_string(id), earnedTripod(call, id));
        damage.push({{"tripodId", id},
                     {"state", state},
                     {"myRank", regionRankOf(call, id)},
                     {"myOccupyTime", occupiedBy(call, id)},
                     {"list", rankBands()}});
        redPoints.push(state == rewardOpen ? 1 : 0);
    }
    const bool isTotalEarned = heldAny(call, call.player());
    const int totalState = rewardState(call, "total", isTotalEarned);
    const Count dayEnd = todayStart(call) + 22 * 60 * 60;
    return ok({{"cdTime", std::max<Count>(0, dayEnd - call.world.now())},
               {"activityState", 2},
               {"totalRankRedPoint", totalState == rewardOpen ? 1 : 0},
               {"damageRedPoint", redPoints},
               {"damageReward", damage},
               {"totalReward",
                {{"state", totalState},
                 {"myRank", totalRankOf(call)},
                 {"fightRounds", finalPlaceOf(call).second},
                 {"list", rankBands()}}}});
}

// Pays out a tripod's reward or, with type 2, the total one. The place is worked out anew when he
// claims, by the same functions that filled `enterReward`.
Json regionExchange(Call& call) {
    const bool isTotal = call["getType"] == 2;
    const std::string key = isTotal ? std::string("total") : call["tripodId"].string();
    const bool isEarned = isTotal ? heldAny(call, call.player()) : earnedTripod(call, call["tripodId"].integer());
    // One test covers two cases: a reward that is not earned is locked, and one already taken is
    // claimed, and neither equals open.
    if (rewardState(call, key, isEarned) != rewardOpen) return refuse("奖励不可领取");
    // The claim is noted under the same key that `rewardState` reads, which is what makes a second
    // request fail.
    contest(call).edit("rewardsClaimed").set(key, true);
    const Json band =
        bandOf(rankBands(), isTotal ? totalRankOf(call) : regionRankOf(call, call["tripodId"].integer()))["award"];
    return ok({{"award", grant(call, band)}});
}

// ---- Gift shop

struct GiftPack {
    int id;
    const char* name;
    int reuseId;  ///< The price tier, or the price in diamonds.
    // 0 sets no limit, as with the second pack; otherwise it is the largest number that one player
    // may have bought in sum.
    Count limit;
    Json award;
};

std::vector<GiftPack> giftPacks() {
    return {{1, "问鼎礼包", 6, 3, Json::array({gold(600), item(1, 2), item(2, 2), item(3, 1), item(4, 1)})},
            {2, "九州礼包", 30, 0, Json::array({gold(3000), item(5, 3)})},
            {3, "", 12, 1, Json::array({item(6, 5)})}};
}

// Finds the pack that the command names. The field differs by command: `Throne.BuyPackage` sends
// it as "id", the ones for packs paid with money as "productId". The pack is returned as a copy,
// because `giftPacks` builds its list anew for each call and a pointer into it would not outlast
// the loop.
std::optional<GiftPack> packOf(const Call& call, std::string_view key = "productId") {
    for (const GiftPack& pack : giftPacks())
        if (pack.id == call[key].integer()) return pack;
    return std::nullopt;
}

Count giftsBought(Call& call, int id) { return contest(call)["gifts"][std::to_string(id)].count(); }

// Tests the sum after the purchase, not before it. Of a pack limited to 3 with 2 already bought,
// one more passes and two more are refused.
bool isGiftInStock(Call& call, const GiftPack& pack, Count count) {
    return pack.limit == 0 || giftsBought(call, pack.id) + count <= pack.limit;
}

// Notes the purchase and grants the contents. It tests neither stock nor payment, so a caller must
// have done both. Both ways of buying come through here, so they draw on the same limit.
Json deliverGift(Call& call, const GiftPack& pack, Count count) {
    const Count now = giftsBought(call, pack.id) + count;
    contest(call).edit("gifts").set(std::to_string(pack.id), now);
    Json awards = Json::array();
    // The last of an award's four fields is its amount, so buying several packs multiplies that
    // field alone. Two of the first pack give 1200 gold where one gives 600.
    for (const Json& award : pack.award) awards.push({award[0], award[1], award[2], award[3].count() * count});
    return ok({{"award", grant(call, awards)}, {"contents", awards}, {"buysCur", now}});
}

// ---- Rankings

Ranking occupiers(Call& call, int tripodId) {
    contest(call);
    Json others = Json::array();
    // The name's index moves with the place and the tripod, (rank + tripodId) % 8. Eight places in
    // a row run through all eight names once, and each tripod starts one name further: tripod 1
    // begins with index 2, tripod 2 with index 3.
    for (int rank = 1; rank <= occupiersRanked; ++rank) {
        others.push({{"name", rivalNames[(rank + tripodId) % 8]},
                     {"areaId", 1 + (rank + tripodId) % 3},
                     {"score", occupiedAt(rank)}});
    }
    // Each emperor is entered with the seconds for which he held this tripod, and with 0 where he
    // has no record or no hold. `rankWorld` merges these rows with the rivals above and works out
    // the sender's own place.
    return rankWorld(call, others, [&call, tripodId](const Emperor& one) {
        return Json{{"name", one.me.name},
                    {"areaId", one.me.areaId},
                    {"score", one.record ? occupiedBy(call, *one.record, tripodId) : 0}};
    });
}

Json regionRank(Call& call) {
    const int tripodId = call["tripodId"].integer();
    const Ranking ranking = occupiers(call, tripodId);
    Json list = Json::array();
    for (int rank = 1; const Json& row : ranking.rows) {
        list.push(
            {{"rankIndex", rank++}, {"name", row["name"]}, {"areaId", row["areaId"]}, {"occupyTime", row["score"]}});
    }
    return ok({{"rankList", list},
               {"myRank", ranking.myRank},
               {"myOccupyTime", occupiedBy(call, tripodId)},
               {"name", me(call).name}});
}

// ---- Achievements

struct Goal {
    // The id is also the key under `achieved` that marks the goal as claimed, so it has to be
    // unique across the damage and the cost goals.
    int id;
    int day;  ///< 0 for a cost goal.
    const char* title;
    Count reached;
    Count needed;
};

// What has been reached is fixed here together with what is needed, so a goal's state changes only
// by claiming it. Goals 101, 201 and 901 have reached enough, such as 5,000,000 of 1,000,000 for
// 101; the other four stay short.
std::vector<Goal> goals() {
    return {{101, 1, "累计造成伤害", 5'000'000, 1'000'000},
            {102, 1, "累计造成伤害", 5'000'000, 10'000'000},
            {201, 2, "累计造成伤害", 3'000'000, 2'000'000},
            {202, 2, "累计造成伤害", 3'000'000, 20'000'000},
            {301, 3, "累计造成伤害", 0, 5'000'000},
            {901, 0, "累计消耗元宝", 800, 500},
            {902, 0, "累计消耗元宝", 800, 2000}};
}

// 1 is claimed, 0 can be claimed, -1 is not reached. The claim is asked first, since a claimed
// goal still has enough reached and would otherwise show as open again.
int goalState(Call& call, const Goal& goal) {
    if (contest(call)["achieved"].has(std::to_string(goal.id))) return 1;
    return goal.reached >= goal.needed ? 0 : -1;
}

// A damage goal pays 50 gold times its day, so 50, 100 and 150, and a cost goal 80. The list shown
// and the claim both take the reward from here.
Json goalRewards(const Goal& goal) { return Json::array({gold(goal.day == 0 ? 80 : 50 * goal.day), item(2, 1)}); }

// Walks the goals once for each of the three days and once more for the cost goals, which carry
// day 0. The two flags remember whether some goal of their group can be claimed, and light that
// group's mark in the reply.
Json achieveResponse(Call& call) {
    Json days = Json::array(), costs = Json::array();
    bool isDamageOpen = false, isCostOpen = false;
    for (int day = 1; day <= 3; ++day) {
        Json list = Json::array();
        for (const Goal& goal : goals()) {
            if (goal.day != day) continue;
            const int state = goalState(call, goal);
            isDamageOpen = isDamageOpen || state == 0;
            list.push({{"id", goal.id},
                       {"title", goal.title},
                       {"curValue", goal.reached},
                       {"maxValue", goal.needed},
                       {"rewards", goalRewards(goal)},
                       {"state", state},
                       {"day", day}});
        }
        days.push({{"day", day}, {"list", list}});
    }
    for (const Goal& goal : goals()) {
        if (goal.day != 0) continue;
        const int state = goalState(call, goal);
        isCostOpen = isCostOpen || state == 0;
        costs.push({{"id", goal.id},
                    {"title", goal.title},
                    {"curValue", goal.reached},
                    {"maxValue", goal.needed},
                    {"rewards", goalRewards(goal)},
                    {"state", state}});
    }
    return ok(
        {{"damageAchievement", {{"curDay", 2}, {"dayList", days}}},
         {"costAchievement", costs},
         {"achievementPoint", {{"damageAchievement", isDamageOpen ? 1 : 0}, {"costAchievement", isCostOpen ? 1 : 0}}}});
}

Json achieveExchange(Call& call) {
    for (const Goal& goal : goals()) {
        if (goal.id != call["id"].integer()) continue;
        // Refuses a goal that is not reached and one already claimed alike, as neither has state
        // 0.
        if (goalState(call, goal) != 0) return refuse("成就未达成");
        contest(call).edit("achieved").set(std::to_string(goal.id), true);
        return ok({{"rewards", grant(call, goalRewards(goal))}});
    }
    return refuse("成就不存在");
}

// ---- War report: the final battle's own rounds, told below with the battle.

Json notices(Call& call);

// ---- Occupation
//
// Each tripod's fight is one of the world's, the same for everyone who looks, while each player's ministers in it
// are his own. It moves on with the clock, one step every few seconds: the front ministers
// fight, the fallen leave at the next step, rivals and the occupier's monsters join the queues, and when the last
// defender falls the owner of the front attacker takes the tripod under a new protection. No defender falls while a
// protection runs. An occupied tripod is settled ten minutes after it was first taken; a free one waits for its first
// occupier. The next day the fights begin again.

constexpr int occupyFree = 1, occupying = 2, occupySettled = 3;
// Sent to the client as the asker's side. Whoever is not the occupier counts as an attacker, even
// before he has sent a minister.
constexpr int attackerSide = 1, defenderSide = 2;
// A minister goes from free to busy when he is sent, from busy to revivable or spent once the
// fight tells that he fell, and from revivable back to free when his revival is paid. Nothing
// leads out of spent on the same day.
constexpr int ministerFree = 1, ministerBusy = 2, ministerRevivable = 3, ministerSpent = 4;
constexpr int reviveItem = 247, mirrorItem = 249, monsterId = 20001;
// A fight of 600 seconds moves in steps of 3. As the step that would fall on the settling moment
// is not played, a tripod occupied by a player sees at most 199 steps. A single unbroken hold
// gives at most 600 charge; the cap of 700 is met only by adding earlier charge.
constexpr Count stepSeconds = 3, chargeMax = 700, openDelay = 20, occupationLength = 600;
constexpr Count firstProtection = 40, takeoverProtection = 30, mirrorExtension = 180, npcMirrorBelow = 20;
constexpr int fightMinisters = 8, revivesAllowed = 2;
// The ids are text because the fight stores occupiers and the owners of ministers as text and uses
// them as keys of `charges` and `held`. Each must stay at the index of its name in `rivalNames`.
const char* const rivalIds[] = {"9001", "9002", "9003", "9004", "9005", "9006", "9007", "9008"};

std::string myUserId(Call& call) { return std::to_string(me(call).userId); }

bool isRival(const std::string& userId) { return std::ranges::find(rivalIds, userId) != std::end(rivalIds); }

/// The emperor of that id who plays here, as he names himself; none for a rival.
std::optional<Me> emperorOf(Call& call, const std::string& userId) {
    // Rivals have digits for ids too, so they are sorted out by name of the list. Text with
    // anything but digits is stopped here because `std::stoll` would throw on it further down.
    if (userId.empty() || isRival(userId) || userId.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    if (userId == myUserId(call)) return me(call);
    if (const Json* record = recordOf(call, std::stoll(userId))) return meOf(*record);
    return std::nullopt;
}

std::string nameOf(Call& call, const std::string& userId) {
    // Emperors are asked first and the rivals after them; an id that belongs to neither gives an
    // empty name.
    if (const std::optional<Me> one = emperorOf(call, userId)) return one->name;
    for (int i = 0; i < 8; ++i)
        if (userId == rivalIds[i]) return rivalNames[i];
    return {};
}

// One place in a queue. State 1 stands and 0 has fallen. `monsterId` is set only for an occupier's
// monster. The `isMyUnion` given here is no lasting truth, as the fight is shared by the world:
// `fightSequenceOf` works it out again for each asker.
Json fighter(const std::string& userId, int ministerId, int isMyUnion, Json monster = Json()) {
    Json entry = {{"ministerId", ministerId}, {"userId", userId}, {"state", 1}, {"isMyUnion", isMyUnion}};
    if (!monster.isNull()) entry.set("monsterId", monster);
    return entry;
}

// The price of the next revival by the number already used: 100 gold for the first, then one item
// 247 for the second. `Throne.Revive` charges it and also sends the following price.
Json reviveCostOf(Count revives) { return revives == 0 ? gold(100) : item(reviveItem, revives); }

// The first eight ministers of the player's record, in its order, each free and with no revival
// used. The fight value is the level times 1000 plus 37 times the id, so a minister with id 5 at
// level 10 has 10,185.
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

/// A tripod's fight of today, one for the whole world: whoever occupies it occupies it for everyone who looks.
Json& occupation(Call& call, int tripodId) {
    const std::string key = std::to_string(tripodId);
    const Count now = call.world.now();
    // The starting value is a settled fight without occupier, which fits a tripod that is neither
    // open nor held. The branches below change it for the tripods that begin otherwise. It is
    // built on each call and stored only if the kept fight no longer serves.
    Json initial = {{"phase", occupySettled},    {"occupier", Json()},        {"openAt", now},
                    {"settleAt", now},           {"heldSince", now},          {"protectUntil", now},
                    {"mirrorUsed", 0},           {"npcMirrorDone", false},    {"charges", Json::object()},
                    {"attacker", Json::array()}, {"defender", Json::array()}, {"attackDead", 0},
                    {"defenderDead", 0},         {"changeIndex", 1},          {"step", 0},
                    {"lastStepAt", now},         {"attackerDispatchs", 0},    {"defenderDispatchs", 0},
                    {"held", Json::object()},    {"fallen", Json::array()},   {"nextFighter", 1}};
    // These two begin in the middle of a fight. The holder is counted as having held for 200
    // seconds already, so his charge starts at 200, ahead of the 150 and 90 of the two attackers.
    // The dispatch counts match the queues: three defenders, one of them a monster, and two
    // attackers.
    if (tripodId == contestedTripod || tripodId == watchedTripod) {
        initial.set("phase", occupying);
        initial.set("occupier", rivalIds[1]);
        initial.set("heldSince", now - 200);
        initial.set("protectUntil", now + firstProtection);
        initial.set("settleAt", now + occupationLength);
        initial.set("charges", {{rivalIds[2], 150}, {rivalIds[3], 90}});
        initial.set("defender", Json::array({fighter(rivalIds[1], 5, 0), fighter(rivalIds[1], 6, 0),
                                             fighter(rivalIds[1], monsterId, 0, 1)}));
        initial.set("attacker", Json::array({fighter(rivalIds[2], 7, 0), fighter(rivalIds[3], 8, 0)}));
        initial.set("attackerDispatchs", 2);
        initial.set("defenderDispatchs", 3);
    } else if (liesOpen(call, tripodId)) {
        // The 20 seconds run from the first look at the tripod on its day, whoever takes it, and
        // not from midnight.
        initial.set("phase", occupyFree);
        initial.set("openAt", now + openDelay);
    } else if (tripodId == masteredTripod || tripodId == 8) {
        initial.set("occupier", tripodId == masteredTripod ? rivalIds[0] : rivalIds[4]);
    }
    // Each tripod is fought on its day of the week, and its fight stays the one of that day until the next week's: a
    // look at it before its day does not fix it, and a look after it does not wipe what was held there.
    const Count day = dayOf(call, tripodId);
    // Marks a fight that was created before the tripod's day. It is only a stand for the look and
    // gives way when the day comes.
    const bool isEarly = tripodState(call, tripodId) == notStarted;
    initial.set("day", day).set("isEarly", isEarly);
    Json& all = call.shared("throneOccupations");
    const Json& kept = all[key];
    // A fight is replaced when none is kept, when the kept one is of another week, or when it was
    // made early and the day has now come. Tripod 3, looked at on the week's second day, is stored
    // as early; on its own day it is started afresh as free; looked at a day later it stays as it
    // was fought.
    if (!kept.isObject() || kept["day"].count() != day || (kept["isEarly"].boolean() && !isEarly))
        all.set(key, initial);
    return all.edit(key);
}

/// The player's own ministers in a tripod's fight of today. One that he sent has fallen once the fight says so.
Json& ministersIn(Call& call, int tripodId, const Json& pvp) {
    // The list is the player's own, one for each tripod, and starts again when the date changes;
    // the starting day of 0 makes the first look fill it. The world's fight cannot reach into it,
    // so the fallen are brought over here, whenever the list is asked for.
    Json& held = call.state("pvpMinisters" + std::to_string(tripodId), {{"day", 0}});
    if (held["day"].count() != todayStart(call)) held = {{"day", todayStart(call)}, {"list", fightMinisterList(call)}};
    Json& list = held.edit("list");
    for (Json& minister : list.editItems()) {
        if (minister["dispatchState"] != ministerBusy || !minister.has("fighterId")) continue;
        if (std::ranges::find(pvp["fallen"].items(), minister["fighterId"]) == pvp["fallen"].items().end()) continue;
        // The number belongs to one sending. It is dropped once the fall has been taken in, and a
        // revived minister gets a new one, so the old entry in `fallen` cannot strike him again.
        minister.erase("fighterId");
        minister.set("dispatchState",
                     minister["revives"].count() < minister["revivesMax"].count() ? ministerRevivable : ministerSpent);
    }
    return list;
}

int myPvpSide(Call& call, Json& pvp) {
    return pvp["occupier"].string() == myUserId(call) ? defenderSide : attackerSide;
}

// Points into the list that was given, so the pointer is good only until that list is replaced or
// changes its size.
Json* ministerEntry(Json& ministers, int ministerId) {
    for (Json& minister : ministers.editItems())
        if (minister["ministerId"] == ministerId) return &minister;
    return nullptr;
}

Count chargeOf(Call& call, Json& pvp, const std::string& userId) {
    // While the fight runs, the occupier's stored charge grows by a point for each second of his
    // present hold, up to the settling moment. With 150 stored and a hold of 100 seconds he has
    // 250. Nobody else's grows.
    Count charge = pvp["charges"][userId].count();
    if (pvp["phase"] == occupying && pvp["occupier"].string() == userId)
        charge += std::min(call.world.now(), pvp["settleAt"].count()) - pvp["heldSince"].count();
    return std::min(charge, chargeMax);
}

/// The owner of the front attacker takes the tripod with his ministers that still stand.
void takeOver(Call& call, Json& pvp, const std::string& winner) {
    const Count now = call.world.now();
    const std::string loser = pvp["occupier"].string();
    // Must come before the occupier and `heldSince` are changed, because `chargeOf` reads both to
    // add the loser's present hold.
    if (!loser.empty()) pvp.edit("charges").set(loser, chargeOf(call, pvp, loser));
    // Adds up the seconds of each hold, without the cap that the charge has. `occupiedBy` reads
    // this sum for rankings and rewards, so a tripod lost and won again counts with both holds.
    if (!loser.empty()) pvp.edit("held").set(loser, pvp["held"][loser].count() + now - pvp["heldSince"].count());
    Json attackers = Json::array(), defenders = Json::array();
    // The winner's standing ministers leave the attack and become the whole defence, in their old
    // order. The other attackers keep their places against the new occupier. The former defence is
    // dropped, as this is called when none of it stands any more.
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
    // `fightStep` lets a rival use his mirror only after at least one change of hands, which it
    // reads from this count.
    pvp.set("takeovers", pvp["takeovers"].count() + 1);
}

/// The master's tripod was fought before this world began: an emperor who reigned on its day held it this long.
constexpr Count veteransHold = 5400;

// Reads the fight as it is stored and does not move it on, which a constant `call` could not do.
// It works for any emperor's record, not just the sender's, and gives 0 for a number that is no
// tripod.
Count occupiedBy(const Call& call, const Json& record, int tripodId) {
    if (tripodId < 1 || tripodId > tripodCount) return 0;
    if (tripodId == masteredTripod) {
        // Whole days from tripod 1's day to today. If three have passed, an emperor with four days
        // played was there on its day and gets the 5400 seconds; one with three came a day later
        // and gets 0.
        const Count daysSince = (todayStart(call) - dayOf(call, masteredTripod)) / secondsPerDay;
        return tripodState(call, masteredTripod) == ended && record["daysPlayed"].count() > daysSince ? veteransHold
                                                                                                      : 0;
    }
    // Otherwise the tripod's fight of its day: what he held and lost, and what he holds.
    const Json& pvp = call.world.shared["throneOccupations"][std::to_string(tripodId)];
    // The day is compared because the store keeps last week's fight until somebody looks at the
    // tripod again; its holds must not count for this week.
    if (!pvp.isObject() || pvp["day"].count() != dayOf(call, tripodId)) return 0;
    const std::string userId = std::to_string(meOf(record).userId);
    Count held = pvp["held"][userId].count();
    // Adds the present or final hold to those already lost. A hold stops growing at the settling
    // moment, so looking later adds nothing. Someone who held for 90 seconds, lost the tripod and
    // has held it again for 60 gets 150.
    if (pvp["occupier"].string() == userId && pvp["phase"] != occupyFree)
        held += std::max<Count>(0, std::min(call.world.now(), pvp["settleAt"].count()) - pvp["heldSince"].count());
    return held;
}

// Plays one step, in a fixed order: the fallen of the last step leave, new fighters join, a rival
// may prolong his protection, and then at most one front fighter falls. Changing the order changes
// who stands in front when the blow comes.
void fightStep(Call& call, Json& pvp) {
    const Count now = call.world.now();
    const int step = pvp["step"].integer() + 1;
    pvp.set("step", step);
    // Moves on by exactly one step and not to the present, so that `advance` can play the steps
    // that were missed one after another.
    pvp.set("lastStepAt", pvp["lastStepAt"].count() + stepSeconds);
    // A fallen fighter stays in his queue with state 0 until this step, which lets the clients see
    // him fall. After this loop the two queues hold only standing fighters.
    for (const char* side : {"attacker", "defender"}) {
        Json standing = Json::array();
        for (const Json& entry : pvp[side].items())
            if (entry["state"] == 1) standing.push(entry);
        pvp.set(side, standing);
    }
    pvp.set("attackDead", 0);
    pvp.set("defenderDead", 0);
    // On even steps a rival joins the attack. As the step is even, the index is 2 or 4: step 2
    // sends the rival at index 4 with minister 3, step 4 the one at index 2 with minister 5.
    if (step % 2 == 0) {
        pvp.edit("attacker").push(fighter(rivalIds[2 + step % 4], 1 + step % 20, 0));
        pvp.set("attackerDispatchs", pvp["attackerDispatchs"].count() + 1);
    }
    const std::string occupier = pvp["occupier"].string();
    // On every third step the occupier, player or rival, gets a monster at the end of his queue.
    // On that same step it is an attacker who falls, so the defence does not run out then.
    if (step % 3 == 0 && !occupier.empty()) {
        pvp.edit("defender").push(fighter(occupier, monsterId, 0, step));
        pvp.set("defenderDispatchs", pvp["defenderDispatchs"].count() + 1);
    }
    const Count protectLeft = pvp["protectUntil"].count() - now;
    // A rival prolongs his protection when 20 seconds or less are left, but once in a fight and
    // only after the tripod has changed hands. With 15 seconds left he comes to 195.
    if (isRival(occupier) && protectLeft > 0 && protectLeft <= npcMirrorBelow && !pvp["npcMirrorDone"].boolean() &&
        pvp["takeovers"].count() > 0) {
        pvp.set("npcMirrorDone", true);
        pvp.set("mirrorUsed", 1);
        pvp.set("protectUntil", pvp["protectUntil"].count() + mirrorExtension);
    }
    pvp.set("changeIndex", pvp["changeIndex"].count() + 1);
    // `protectLeft` is the value from before a mirror was used. It was above 0 in that case, so
    // the step still ends here and nobody falls.
    if (protectLeft > 0 || pvp["attacker"].size() == 0 || pvp["defender"].size() == 0) return;
    // Two steps of three strike the defence and the third strikes the attack. Over three steps
    // without protection the defence loses two and gains one monster, so it wears down unless its
    // owner sends ministers.
    const bool defenderFalls = step % 3 != 0;
    const char* side = defenderFalls ? "defender" : "attacker";
    // Both queues were found filled just above and cleared of the fallen at the start of the step,
    // so the front exists and still stands.
    Json& fallen = pvp.edit(side).editItems().front();
    fallen.set("state", 0);
    pvp.set(defenderFalls ? "defenderDead" : "attackDead", 1);
    // Only ministers sent by players have this number. Listing it is how their owner learns of the
    // loss, when `ministersIn` next compares his list with the fight.
    if (fallen.has("fighterId")) pvp.edit("fallen").push(fallen["fighterId"]);
    bool isDefended = false;
    for (const Json& entry : pvp["defender"].items()) isDefended = isDefended || entry["state"] == 1;
    if (isDefended) return;
    // Reached when no defender stands. The first attacker still standing decides the winner, so
    // the order of the queue matters and not who sent the most.
    for (const Json& entry : pvp["attacker"].items()) {
        if (entry["state"] == 1) {
            takeOver(call, pvp, entry["userId"].string());
            return;
        }
    }
}

/// Brings the occupation up to the clock.
Json& advance(Call& call, int tripodId) {
    Json& pvp = occupation(call, tripodId);
    const Count now = call.world.now();
    if (pvp["phase"] == occupying) {
        // Catches up all steps that are due, but none at or after the settling moment. A fight
        // that nobody watched is thus played out by the first look at it, and only then marked as
        // settled.
        while (pvp["phase"] == occupying && now >= pvp["lastStepAt"].count() + stepSeconds &&
               pvp["lastStepAt"].count() + stepSeconds < pvp["settleAt"].count())
            fightStep(call, pvp);
        if (now >= pvp["settleAt"].count()) pvp.set("phase", occupySettled);
    }
    return pvp;
}

std::string holderOf(Call& call, int tripodId) {
    // A settled tripod still has its last occupier here, and one without any gives an empty name;
    // a free one is answered without looking at the occupier.
    Json& pvp = advance(call, tripodId);
    return pvp["phase"] == occupyFree ? std::string() : nameOf(call, pvp["occupier"].string());
}

std::string settledMasterOf(Call& call, int tripodId) {
    if (tripodState(call, tripodId) != ended) return {};
    // Reads the store directly instead of through `occupation`, which would create a fight that
    // never took place. A fight made before its day does not count either. Only when a true one is
    // kept is it brought up to the clock.
    const Json& kept = call.world.shared["throneOccupations"][std::to_string(tripodId)];
    if (!kept.isObject() || kept["day"].count() != dayOf(call, tripodId) || kept["isEarly"].boolean()) return {};
    Json& pvp = advance(call, tripodId);
    // A tripod that lay open and was never occupied is still free after its day, so it has no
    // master here and `tripod` falls back on its table.
    return pvp["phase"] == occupySettled ? pvp["occupier"].string() : std::string();
}

Json occupyInfoOf(Call& call, Json& pvp) {
    // A free tripod sends an empty object. Once it is taken, the asker's own charge is told beside
    // the occupier's, and the id and name are left out where a settled tripod has no occupier.
    if (pvp["phase"] == occupyFree) return Json::object();
    const std::string occupier = pvp["occupier"].string();
    Json info = {{"replenishEnergyTime", occupier.empty() ? 0 : chargeOf(call, pvp, occupier)},
                 {"myReplenishEnergyTime", chargeOf(call, pvp, myUserId(call))},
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

Json resultInfoOf(Call& call, Json& pvp) {
    const std::string occupier = pvp["occupier"].string();
    // The result is told only when the fight is settled and somebody held the tripod at the end.
    // Name and area are the holder's own, with area 2 for a rival; the other fields are fixed.
    if (pvp["phase"] != occupySettled || occupier.empty()) return Json::object();
    const std::optional<Me> emperor = emperorOf(call, occupier);
    return {{"areaId", emperor ? emperor->areaId : 2},
            {"name", nameOf(call, occupier)},
            {"kingName", "天子"},
            {"headId", 3001},
            {"headWearId", 1},
            {"ministerId", 5},
            {"skinMark", "0"},
            {"nobilityLv", 3},
            {"huaLingLv", 2},
            {"strongTimes", 1}};
}

Json roleProgressOf(Call& call, Json& pvp) {
    std::vector<std::pair<Count, std::string>> contenders;
    // The asker comes first, so he is listed even with a charge of 0, and the stable sort below
    // keeps him ahead of others with the same charge. The search before each insertion keeps out
    // an id that stands in more than one source, such as an occupier with earlier charge.
    std::vector<std::string> ids = {myUserId(call)};
    for (const auto& [userId, charge] : pvp["charges"].members()) ids.push_back(userId);
    if (!pvp["occupier"].string().empty()) ids.push_back(pvp["occupier"].string());
    for (const std::string& id : ids)
        if (std::ranges::find(contenders, id, &std::pair<Count, std::string>::second) == contenders.end())
            contenders.emplace_back(chargeOf(call, pvp, id), id);
    std::ranges::stable_sort(contenders, std::greater<>(), &std::pair<Count, std::string>::first);
    Json list = Json::array();
    for (std::size_t i = 0; i < contenders.size(); ++i)
        list.push({{"rankIndex", static_cast<int>(i) + 1},
                   {"name", nameOf(call, contenders[i].second)},
                   {"userId", contenders[i].second},
                   {"replenishEnergyTime", contenders[i].first}});
    return {{"myUserId", myUserId(call)}, {"progressList", list}};
}

/// The queues, each minister marked as the asker's own side or not.
Json fightSequenceOf(Call& call, Json& pvp) {
    // Works on copies of the rows, since the queues belong to the world and the mark differs for
    // each asker. The `fighterId` is taken out of the copy because it serves only the server's own
    // reckoning.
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
        // `remain` counts the ministers who are in the fight and not those who are still free to
        // be sent.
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
    // The fight is brought up to the clock before anything is read from it. `ministersIn` depends
    // on that: it learns of fallen ministers from the list that these steps fill.
    Json& pvp = advance(call, tripodId);
    Json body = {{"occupyState", pvp["phase"]},
                 {"myState", myPvpSide(call, pvp)},
                 {"occupyInfo", occupyInfoOf(call, pvp)},
                 {"resultInfo", resultInfoOf(call, pvp)},
                 {"roleProgress", roleProgressOf(call, pvp)},
                 {"ministerInfo", ministerInfoOf(ministersIn(call, tripodId, pvp), isEnter)},
                 {"fightSequence", fightSequenceOf(call, pvp)}};
    if (!isEnter) return body;
    const Count dayEnd = todayStart(call) + 22 * 60 * 60;
    body.set("isCanPvp", tripodId != watchedTripod);
    body.set("countDown", std::max<Count>(0, dayEnd - call.world.now()));
    body.set("requestInterval", 2);
    // Only a free tripod counts down to its opening. `Throne.Occupy` tests the same `openAt`, so
    // the button opens when the command is accepted.
    body.set("startPvpCd",
             pvp["phase"] == occupyFree ? std::max<Count>(0, pvp["openAt"].count() - call.world.now()) : 0);
    body.set("replenishEnergyTimeMax", chargeMax);
    Json props = Json::array();
    for (const int id : {reviveItem, mirrorItem}) {
        // A holding equal to the largest number that `Count` can hold is told as 0 instead of
        // being sent as an amount.
        const Count held = owned(call, item(id, 1));
        props.push(item(id, held == std::numeric_limits<Count>::max() ? 0 : held));
    }
    body.set("syncProp", props);
    return body;
}

/// The player's commands, once the tripod is fought over and he may take part.
std::optional<Json> refuseCommand(Json& pvp, int tripodId) {
    if (tripodId < 1 || tripodId > tripodCount) return refuse("州鼎不存在");
    if (tripodId == watchedTripod) return refuse("观战中无法操作");
    // Neither a free nor a settled tripod takes these commands. Callers bring the fight up to the
    // clock first, so a command that arrives after the settling moment is refused here.
    if (pvp["phase"] != occupying) return refuse("当前不在夺鼎阶段");
    return std::nullopt;
}

void dispatchMinister(Call& call, Json& pvp, Json& minister) {
    // The fight hands out the numbers, beginning with 1, so they are unique among the ministers of
    // all players in it. The same number goes into the player's own list and into the shared queue
    // and is the one link between the two.
    const Count fighterId = pvp["nextFighter"].count(1);
    pvp.set("nextFighter", fighterId + 1);
    minister.set("dispatchState", ministerBusy).set("fighterId", fighterId);
    // The side is decided at the moment of sending. The minister joins the end of that queue, so
    // those who were sent earlier meet the enemy before him.
    const bool isDefending = myPvpSide(call, pvp) == defenderSide;
    pvp.edit(isDefending ? "defender" : "attacker")
        .push(fighter(myUserId(call), minister["ministerId"].integer(), 1).set("fighterId", fighterId));
    const char* count = isDefending ? "defenderDispatchs" : "attackerDispatchs";
    pvp.set(count, pvp[count].count() + 1);
}

void occupationCommands() {
    on("Throne.EnterPVP", [](Call& call) {
        const int tripodId = call["tripodId"].integer();
        // The number is checked before the fight is looked up, since `dayOf` indexes its table
        // with it.
        if (tripodId < 1 || tripodId > tripodCount) return refuse("州鼎不存在");
        return ok(pvpState(call, tripodId, true));
    });

    on("Throne.PVPRefresh", [](Call& call) {
        const int tripodId = call["tripodId"].integer();
        if (tripodId < 1 || tripodId > tripodCount) return refuse("州鼎不存在");
        return ok(pvpState(call, tripodId, false));
    });

    on("Throne.Occupy", [](Call& call) {
        const int tripodId = call["tripodId"].integer();
        if (tripodId < 1 || tripodId > tripodCount) return refuse("州鼎不存在");
        Json& pvp = advance(call, tripodId);
        // Only the first to come can take a free tripod this way; after that it changes hands by
        // fighting. As the fight is shared, this also refuses a player who still sees it as free.
        if (pvp["phase"] != occupyFree) return refuse("该州鼎已被占领");
        if (call.world.now() < pvp["openAt"].count()) return refuse("夺鼎阶段尚未开启");
        const Count now = call.world.now();
        // Turns the free tripod into a running fight. `lastStepAt` has to be set to now, or the
        // next look would play steps for the time in which nobody held the tripod. The new
        // occupier starts with one monster against two rivals and 40 seconds of protection.
        pvp.set("phase", occupying);
        pvp.set("occupier", myUserId(call));
        pvp.set("heldSince", now);
        pvp.set("lastStepAt", now);
        pvp.set("protectUntil", now + firstProtection);
        pvp.set("settleAt", now + occupationLength);
        pvp.set("defender", Json::array({fighter(myUserId(call), monsterId, 1, 1)}));
        pvp.set("defenderDispatchs", 1);
        pvp.set("attacker", Json::array({fighter(rivalIds[2], 7, 0), fighter(rivalIds[3], 8, 0)}));
        pvp.set("attackerDispatchs", 2);
        pvp.set("charges", {{rivalIds[2], 60}});
        return ok();
    });

    on("Throne.Dispatch", [](Call& call) {
        const int tripodId = call["tripodId"].integer();
        Json& pvp = advance(call, tripodId);
        if (auto refused = refuseCommand(pvp, tripodId)) return *refused;
        Json* minister = ministerEntry(ministersIn(call, tripodId, pvp), call["ministerId"].integer());
        if (!minister) return refuse("大臣不存在");
        // Refuses a minister who is in the fight, who waits for revival or who is spent, so none
        // can stand in the queues twice.
        if ((*minister)["dispatchState"] != ministerFree) return refuse("该大臣无法出战");
        dispatchMinister(call, pvp, *minister);
        return ok();
    });

    on("Throne.OneKeyDispatch", [](Call& call) {
        const int tripodId = call["tripodId"].integer();
        Json& pvp = advance(call, tripodId);
        if (auto refused = refuseCommand(pvp, tripodId)) return *refused;
        Json& ministers = ministersIn(call, tripodId, pvp);
        std::vector<std::pair<Count, int>> free;
        for (const Json& minister : ministers.items())
            if (minister["dispatchState"] == ministerFree)
                free.emplace_back(minister["fightValue"].count(), minister["ministerId"].integer());
        if (free.empty()) return refuse("无可出战大臣");
        // Sorts by fight value and then by id, the weakest first; type 1 turns the order round.
        // The order counts because the front of a queue fights first: with values 9,000 and
        // 12,000, type 1 sends the 12,000 ahead.
        std::ranges::sort(free);
        if (call["dispatchType"] == 1) std::ranges::reverse(free);
        for (const auto& [fightValue, id] : free) dispatchMinister(call, pvp, *ministerEntry(ministers, id));
        return ok();
    });

    on("Throne.Revive", [](Call& call) {
        const int tripodId = call["tripodId"].integer();
        Json& pvp = advance(call, tripodId);
        if (auto refused = refuseCommand(pvp, tripodId)) return *refused;
        Json* minister = ministerEntry(ministersIn(call, tripodId, pvp), call["ministerId"].integer());
        if (!minister || (*minister)["dispatchState"] != ministerRevivable) return refuse("该大臣无法复活");
        const Count revives = (*minister)["revives"].count();
        // Paid before the minister is changed, so a failed payment leaves him as he was. The first
        // revival costs 100 gold and the second one item 247; after a third fall `ministersIn`
        // marks him as spent.
        if (!pay(call, Json::array({reviveCostOf(revives)}))) return refuse("复活所需不足");
        minister->set("revives", revives + 1);
        minister->set("dispatchState", ministerFree);
        return ok({{"revives", revives + 1}, {"reviveCost", reviveCostOf(revives + 1)}});
    });

    on("Throne.Shield", [](Call& call) {
        const int tripodId = call["tripodId"].integer();
        Json& pvp = advance(call, tripodId);
        if (auto refused = refuseCommand(pvp, tripodId)) return *refused;
        if (myPvpSide(call, pvp) != defenderSide) return refuse("只有守方可以使用玄天镜");
        const Count now = call.world.now();
        // A protection that has run out cannot be renewed. The test comes before the payment, so a
        // late request does not use up the item.
        if (pvp["protectUntil"].count() <= now) return refuse("保护期已结束");
        if (!pay(call, Json::array({item(mirrorItem, 1)}))) return refuse("道具不足！");
        // The time is added to the end of the protection and not to the present: with 10 seconds
        // left it becomes 190.
        pvp.set("protectUntil", pvp["protectUntil"].count() + mirrorExtension);
        pvp.set("mirrorUsed", 1);
        return ok({{"protectCd", pvp["protectUntil"].count() - now}});
    });
}

const Feature throne([] {
    on("Throne.Enter", [](Call& call) {
        Json body = {{"activityState", 1},
                     {"strActivityDate", "每日10:00-22:00"},
                     {"groupingArea", Json::array()},
                     {"isShowPoint", 1},
                     {"isShowAreaRank", true},
                     {"achievementPoint", {{"damageAchievement", 1}, {"costAchievement", 0}}},
                     {"curFightTripodIdList", fightingToday(call)},
                     {"chatId", "throne_public"},
                     {"resultInfo",
                      {{"areaId", 2},
                       {"unionName", "凌烟阁"},
                       {"name", masterName},
                       {"ministerId", 1},
                       {"headMark", "3001_0_0_0_0"}}}};
        for (const int area : matchedAreas) body.edit("groupingArea").push(area);
        // The gift is granted on the first entry and the flag keeps it from coming again, so this
        // command changes the player's record although it mostly reads.
        if (!contest(call)["reissued"].boolean()) {
            contest(call).set("reissued", true);
            body.set("reissueGift", grant(call, Json::array({gold(100)})));
        }
        return ok(body);
    });

    on("Throne.EnterMap", [](Call& call) {
        Json list = Json::array();
        for (int id = 1; id <= tripodCount; ++id) list.push(tripod(call, id));
        const Count stageEnd = todayStart(call) + 22 * 60 * 60;
        return ok({{"tripodList", list},
                   {"finalState", hasMaster(call) ? 1 : 0},
                   {"signUpCondition", signUpLevel},
                   {"stageState", exploringStage},
                   {"cdTime", std::max<Count>(0, stageEnd - call.world.now())}});
    });

    on("Throne.EnterSignup", [](Call& call) {
        return ok({{"curSignUpTripodId", signedUpToday(call)}, {"isWinTheThrone", isMaster(call) ? 1 : 0}});
    });

    on("Throne.Signup", [](Call& call) {
        const int tripodId = call["tripodId"].integer();
        if (tripodState(call, tripodId) != running) return refuse("该州鼎不在报名时间");
        if (signedUpToday(call) != 0) return refuse("今日已报名");
        if (isMaster(call)) return refuse("已成为鼎主，无法报名");
        // Both fields have to be set together: without the day, `signedUpToday` would take the
        // sign-up for one of another day and answer 0.
        contest(call).set("signedUp", tripodId).set("signedOn", todayStart(call));
        return ok();
    });

    on("Throne.GetRegionState", [](Call& call) {
        // A tripod that lies open is explored until somebody occupies it.
        const int tripodId = call["tripodId"].integer();
        // The fight is touched only for a tripod that lies open today, as the second half is not
        // evaluated otherwise. Any other tripod, and a number that is none, is answered as
        // contested.
        const bool isFree = liesOpen(call, tripodId) && advance(call, tripodId)["phase"] == occupyFree;
        return ok({{"state", isFree ? regionFree : regionContested}});
    });

    on("Throne.EnterShop", [](Call& call) {
        Json list = Json::array();
        for (const GiftPack& pack : giftPacks())
            list.push({{"id", pack.id},
                       {"name", pack.name},
                       {"reuseId", pack.reuseId},
                       {"buysCur", giftsBought(call, pack.id)},
                       {"buysLimit", pack.limit},
                       {"text", "每日限购"},
                       {"award", pack.award}});
        const Count closing = todayStart(call) + 22 * 60 * 60;
        return ok({{"giftList", list}, {"cdTime", std::max<Count>(0, closing - call.world.now())}});
    });

    on("Throne.CheckBuyState", [](Call& call) {
        const std::optional<GiftPack> pack = packOf(call);
        if (!pack) return refuse("礼包不存在");
        return isGiftInStock(call, *pack, 1) ? ok() : refuse("已达购买上限");
    });

    // A pack bought for money is delivered once for each of its paid orders.
    on("Throne.AwardPackage", [](Call& call) {
        const std::optional<GiftPack> pack = packOf(call);
        if (!pack || !isGiftInStock(call, *pack, 1)) return refuse("奖励不可领取");
        const std::string id = std::to_string(pack->id);
        Json& awarded = contest(call).edit("awardedOrders");
        // Orders paid and orders delivered are both counted for each pack, and a pack is due while
        // more were paid than delivered. With 2 paid and 1 delivered the request passes and makes
        // it 2 of 2; the next is refused.
        if (call.state("paidOrders")[id].count() <= awarded[id].count()) return refuse("奖励不可领取");
        awarded.set(id, awarded[id].count() + 1);
        return deliverGift(call, *pack, 1);
    });

    on("Throne.BuyPackage", [](Call& call) {
        const std::optional<GiftPack> pack = packOf(call, "id");
        const Count count = call["buyCount"].count();
        // A count below 1 is refused before it multiplies the price or the contents. Then come the
        // stock, the payment and the delivery, so nothing is charged for a pack that cannot be
        // delivered.
        if (!pack || count < 1) return refuse("礼包不存在");
        if (!isGiftInStock(call, *pack, count)) return refuse("已达购买上限");
        // Here `reuseId` is the price of one pack in diamonds: two of the first pack cost 12.
        if (!pay(call, diamonds(pack->reuseId * count))) return refuse("钻石不足");
        return deliverGift(call, *pack, count);
    });

    on("Throne.AchieveResponse", achieveResponse);
    on("Throne.Notices", notices);
    on("Throne.AchieveExchange", achieveExchange);
    on("Throne.EnterRank", [](Call& call) { return ok({{"rankList", finalRank(call)}}); });
    on("Throne.EnterRegionRank", regionRank);
    on("Throne.EnterPVE", pveEnter);
    on("Throne.EnterReward", enterReward);
    on("Throne.RegionExchange", regionExchange);
    on("Throne.Explore", explore);

    on("Throne.PVERefresh", [](Call& call) {
        Json& pve = exploration(call);
        Json body = {{"stonesCur", pve["stonesCur"]}, {"tripodState", 1}, {"areaInfo", areaList(call, false)}};
        return ok(body);
    });

    on("Throne.Relax", [](Call& call) {
        Json& pve = exploration(call);
        const Count count = call["buyNums"].count();
        if (count < 1 || count > 20) return refuse("购买数量有误");
        Count cost = 0;
        // Adds the price of each point in turn, going on from those bought before. With 2 already
        // bought, three more cost 20 + 25 + 30 = 75 gold.
        for (Count i = 1; i <= count; ++i) cost += firstPointCost + (pve["buyExplore"].count() + i - 1) * pointCostStep;
        if (!pay(call, Json::array({gold(cost)}))) return refuse("元宝不足");
        pve.set("buyExplore", pve["buyExplore"].count() + count);
        pve.set("points", pve["points"].count() + count);
        return ok({{"cost", gold(cost)}, {"explorePoints", pve["points"]}, {"nextRecoverCd", recoverCd(call)}});
    });

    on("Throne.Cure", [](Call& call) {
        Json& pve = exploration(call);
        const Count bought = pve["buyTreatment"].count();
        // The number of cures bought is also the index of the next price, so this limit keeps the
        // line below within the list.
        if (bought >= static_cast<Count>(treatmentCosts.size())) return refuse("治疗次数已用完");
        const Count cost = treatmentCosts[bought].count();
        if (!pay(call, Json::array({gold(cost)}))) return refuse("元宝不足");
        pve.set("buyTreatment", bought + 1);
        // A cure gives half of the full blood, 550, and stops at the full 1100: from 200 he comes
        // to 750, from 800 to 1100.
        pve.set("blood", std::min(bloodFull, pve["blood"].count() + bloodFull / 2));
        return ok({{"cost", gold(cost)}, {"bloodCur", pve["blood"]}});
    });

    on("Throne.CheckRecover", [](Call& call) {
        Json& pve = exploration(call);
        // One request gives one portion of 2 points, however long ago the wait ran out. Setting
        // `recoverAt` to 0 marks that no wait runs, and `recoverCd` in the reply then starts the
        // next one from now if he is still below the maximum.
        if (pve["recoverAt"].count() != 0 && call.world.now() >= pve["recoverAt"].count()) {
            pve.set("points", std::min(pointsMax, pve["points"].count() + pointsRecovered));
            pve.set("recoverAt", 0);
        }
        return ok({{"nextRecoverCd", recoverCd(call)}, {"explorePoints", pve["points"]}});
    });

    on("Throne.RegionAward", [](Call& call) {
        const std::string id = call["tripodId"].string();
        if (call["tripodId"] != masteredTripod || !earnedTripod(call, masteredTripod) ||
            contest(call)["claimed"].has(id))
            return refuse("暂无可领取的奖励");
        // Kept under the key "1", which `tripod` reads to show the reward as taken. It is a reward
        // of its own beside the one that `regionExchange` pays for the same tripod.
        contest(call).edit("claimed").set(id, true);
        return ok({{"award", grant(call, regionAward())}});
    });

    occupationCommands();
});

}
}

// ---- The final battle: a count-down, a preparation, then rounds of decision and release that follow the clock.
// The week's final is one of the world's, begun when somebody first comes to it: every emperor who held a tripod this
// week takes a seat, from tripod 3 on, and the rivals hold the others, while one who held none watches; tripod 2
// stands empty. The rivals pick their skills and targets by turn, and every round is settled once, when its decision
// phase ends.

namespace server {
namespace {

// No role is created for this seat, so readers that go through the nine tripods must expect a
// missing role, as `finalSeats` does.
constexpr int emptyFinalTripod = 2;
constexpr std::string_view finalClosed = "出现首位鼎主后开启";
/// The seats of the emperors who held a tripod this week, in the order of their strength.
constexpr int emperorSeats[] = {3, 4, 5, 7, 8, 9, 1, 6};
// The rounds begin 20 seconds after the start, and each takes 10 seconds of decision and 12 of
// release, 22 in all. A final that goes the full six rounds lasts 20 + 6 × 22 = 152 seconds.
constexpr Count countDownSeconds = 10, preparationSeconds = 10, decisionSeconds = 10, releaseSeconds = 12;
constexpr Count roundSeconds = decisionSeconds + releaseSeconds;
constexpr int lastRound = 6;
// An emperor starts with 5,000,000 blood and a rival with 6,000,000. Blood is shown in bars of one
// unit, and one cure gives back one unit.
constexpr Count unitBlood = 1'000'000, myBlood = 5 * unitBlood, rivalBlood = 6 * unitBlood;
constexpr Count auraAtFirst = 3000;
// With 10 bars as the limit, a cure is refused from 10,000,000 blood on. That is above what an
// emperor starts with, so he can go beyond his starting blood.
constexpr int curesPerRound = 1, cureItem = 261, recoverBars = 10;
constexpr int lastSecondsWithoutCure = 2;
constexpr int finalCountDown = 1, finalPreparation = 2, finalRounds = 3, finalEnded = 4;
constexpr int decision = 1, release = 2;

struct FinalSkill {
    int style;
    const char* name;
    const char* details;
    const char* effectDesc;
    // `targetType` is 1 for enemies picked by turn, 2 for one who is named and 3 for everybody
    // else alive. `targetValue` is the number of targets and is not used for type 3. `maxCd` is
    // the number of rounds that the skill rests after the one in which it was used.
    int targetType, targetValue, isAppoint, maxCd;
    Count minDamage, maxDamage;
    std::vector<std::tuple<int, const char*, Count>> ways;  ///< multiples, button, aura
};

const std::vector<FinalSkill>& finalSkills() {
    static const std::vector<FinalSkill> skills = {
        {1,
         "雷鸣",
         "对随机一名敌人造成%s-%s的伤害",
         "随机一名敌人",
         1,
         1,
         0,
         0,
         300'000,
         600'000,
         {{1, "单倍释放", 300}, {3, "三倍释放", 900}}},
        {2, "响雷", "对指定一名敌人造成%s-%s的伤害", "指定一名敌人", 2, 1, 1, 2, 500'000, 900'000, {{1, "释放", 800}}},
        {3, "天谴", "对所有敌人造成%s-%s的伤害", "所有敌人", 3, 0, 0, 3, 200'000, 400'000, {{1, "释放", 1500}}},
        {4,
         "跳雷",
         "对随机三名敌人造成%s-%s的伤害",
         "随机三名敌人",
         1,
         3,
         0,
         2,
         200'000,
         500'000,
         {{1, "单倍释放", 1000}, {2, "双倍释放", 2000}}}};
    return skills;
}

// Answers null for a style that does not exist. An emperor who chose nothing has style 0, so he
// also ends up here with null, and `settleRound` lets him pass the round.
const FinalSkill* finalSkill(int style) {
    for (const FinalSkill& skill : finalSkills())
        if (skill.style == style) return &skill;
    return nullptr;
}

struct AuraPack {
    int index;
    const char* title;
    Count firstCost, costStep, addValue;
    int limit, continuedRounds;
};
// A pack's index is its place in this list plus 1, and `settleRound` reaches for the third pack by
// position, so the order must not change. A limit of -1 means none. The third pack pays 300 in
// each of 5 rounds, 1500 in sum, where the others pay at once.
const AuraPack auraPacks[] = {
    {1, "灵气", 100, 50, 500, 10, 0}, {2, "大量灵气", 400, 0, 2000, 3, 0}, {3, "灵气礼包", 300, 0, 300, -1, 5}};

struct Disaster {
    int round;
    Count damage;
};
// Must stay sorted by round, because `finalState` takes the first one that is not yet past as the
// next to come.
const Disaster disasters[] = {{2, 500'000}, {4, 1'000'000}};

// Indexed by the tripod's number less 1. The second name is empty as that seat does not exist, the
// third because `occupierName` stands in its place.
const char* const finalRivals[] = {"慕容景行", "",         "",         "上官云起", "欧阳明月",
                                   "诸葛青衫", "独孤寒江", "南宫流云", "东方既白"};

Json& roleOf(Json& battle, int tripodId) { return battle.edit("roles").edit(std::to_string(tripodId)); }

/// The seat of the emperor of that id in the final; 0 for one who held no tripod and only watches.
int seatOf(const Json& battle, Count userId) {
    // Only an emperor's role has a `userId`. `settleRound` tells emperors from rivals by the same
    // field, so a rival must not be given one.
    for (const auto& [id, role] : battle["roles"].byId())
        if (role.has("userId") && role["userId"].count() == userId) return id;
    return 0;
}
int mySeat(Call& call, const Json& battle) { return seatOf(battle, me(call).userId); }

/// What an emperor holds of his own in the final: his aura, his choices, cures and purchases.
Json seatedEmperor(const Me& one) {
    // `chosen` and `cures` are kept by round, `used` by the skill's style and `auraBuys` by the
    // pack's index. Rivals have none of these fields. A head id that is not above 0 is replaced by
    // 7004.
    return {{"name", one.name},       {"userId", one.userId},    {"headId", one.headId > 0 ? one.headId : 7004},
            {"areaId", one.areaId},   {"blood", myBlood},        {"causeDamage", 0},
            {"takeDamage", 0},        {"aura", auraAtFirst},     {"chosen", Json::object()},
            {"used", Json::object()}, {"cures", Json::object()}, {"auraBuys", Json::object()},
            {"giftRemain", 0}};
}

/// This week's final, the same for everyone who asks.
Json& finalBattle(Call& call) {
    const Count week = calendar::roundOf(calendar::ordinaryWeek, call.world.now()).begin;
    Json& battle = call.shared("throneFinal", Json::object());
    // A new final replaces the kept one when the week has changed. Its clock starts with this very
    // call, so whoever calls this function first in a week begins the battle for everyone. Callers
    // that only want to look ask `hasMaster` or the stored week before.
    if (battle["week"].count() != week || !battle.has("startAt")) {
        Json roles = Json::object();
        for (int id = 1; id <= tripodCount; ++id) {
            if (id == emptyFinalTripod) continue;
            // Every seat but the empty one is first filled with a rival; the emperors then take
            // the place of some of them, so no seat is left without a fighter.
            roles.set(std::to_string(id), {{"name", id == emperorSeats[0] ? occupierName : finalRivals[id - 1]},
                                           {"headId", 2000 + id},
                                           {"areaId", 1 + id % 3},
                                           {"blood", rivalBlood},
                                           {"causeDamage", 0},
                                           {"takeDamage", 0}});
        }
        std::size_t seated = 0;
        for (const Emperor& one : emperors(call)) {
            if (seated == std::size(emperorSeats)) break;
            // The seats go out in the order of `emperorSeats`: of two emperors who held a tripod,
            // the first gets seat 3 and the second seat 4. This happens once, at the start, so one
            // who first holds a tripod later in the week watches this final.
            const Json* record = one.me.userId == me(call).userId ? &call.player() : one.record;
            if (!record || !heldAny(call, *record)) continue;
            roles.set(std::to_string(emperorSeats[seated++]), seatedEmperor(one.me));
        }
        battle = {{"week", week},
                  {"startAt", call.world.now()},
                  {"roles", roles},
                  {"resolved", 0},
                  {"result", Json::array()}};
    }
    return battle;
}

Count roundsStart(const Json& battle) { return battle["startAt"].count() + countDownSeconds + preparationSeconds; }

struct Phase {
    int readyState = finalCountDown;
    int stageState = decision;
    int round = 0;
    Count cdTime = 0;
};

// Works out the phase from the clock alone and changes nothing. 45 seconds after the start, 25
// have passed in the rounds: that is round 2, 3 seconds into its decision, with 7 left.
Phase phaseOf(const Json& battle, Count now) {
    const Count elapsed = now - battle["startAt"].count();
    if (elapsed < countDownSeconds) return {finalCountDown, decision, 0, countDownSeconds - elapsed};
    if (elapsed < countDownSeconds + preparationSeconds)
        return {finalPreparation, decision, 0, countDownSeconds + preparationSeconds - elapsed};
    const Count inRounds = now - roundsStart(battle);
    const int round = static_cast<int>(inRounds / roundSeconds) + 1;
    const Count within = inRounds % roundSeconds;
    // The last round is marked as such when its decision ends, but its release still has to be
    // shown. So the battle counts as ended only once the clock has gone past that round.
    if (battle.has("endRound") && round > battle["endRound"].integer())
        return {finalEnded, release, battle["endRound"].integer(), 0};
    if (within < decisionSeconds) return {finalRounds, decision, round, decisionSeconds - within};
    return {finalRounds, release, round, roundSeconds - within};
}

std::vector<int> livingRoles(const Json& battle) {
    std::vector<int> alive;
    for (const auto& [id, role] : battle["roles"].byId())
        if (role["blood"].count() > 0) alive.push_back(id);
    return alive;
}

/// `count` living rivals of the attacker, taken in turn from a place that moves with the round.
std::vector<int> randomTargets(const std::vector<int>& others, int count, int round, int attacker) {
    std::vector<int> picked;
    if (others.empty()) return picked;
    // Chance is replaced by a reckoning, so a round comes out the same whenever it is settled.
    // With 7 others, attacker 3 in round 1 starts at (3 + 3) % 7 = 6, and three targets are those
    // at 6, 0 and 1. None is picked twice, as the walk stops after one turn.
    const std::size_t start = static_cast<std::size_t>(round * 3 + attacker) % others.size();
    for (std::size_t i = 0; i < others.size() && static_cast<int>(picked.size()) < count; ++i)
        picked.push_back(others[(start + i) % others.size()]);
    return picked;
}

Count damageOf(const FinalSkill& skill, int round, int attacker, int defender, int multiples) {
    // The span is cut into ten steps, and the remainder by 11 picks one of the eleven values from
    // the least to the greatest. Skill 1 in round 1 from 3 against 4 gives (7 + 39 + 12) % 11 = 3,
    // so 300,000 + 3 × 30,000 = 390,000, and three times that for the triple way.
    const Count step = (skill.maxDamage - skill.minDamage) / 10;
    return (skill.minDamage + ((round * 7 + attacker * 13 + defender * 3) % 11) * step) * std::max(1, multiples);
}

/// Settles a round once its decision phase is over: the hits in tripod order, then the disaster.
void settleRound(Json& battle, int round) {
    const std::vector<int> atStart = livingRoles(battle);
    // The blood before the first hit is noted for those still alive. It stays with the fallen from
    // their last round, and `rankedHolders` uses it to order those who fell in the same one.
    for (const int id : atStart) roleOf(battle, id).set("lastBlood", roleOf(battle, id)["blood"]);
    Json entries = Json::array();
    /// What the war report tells of the round: each holder's action, then the disaster.
    Json report = Json::array();
    for (const int attacker : atStart) {
        Json entry = {{"tripodId", attacker}, {"isDisaster", 0}, {"requence", Json::array()}};
        // One struck down earlier in the round does not act, and the report does not tell of him.
        if (roleOf(battle, attacker)["blood"].count() <= 0) {
            entries.push(entry);
            continue;
        }
        // An emperor acts as he chose; a rival by turn.
        const bool isEmperor = roleOf(battle, attacker).has("userId");
        const Json chosen = roleOf(battle, attacker)["chosen"][std::to_string(round)];
        const int style = isEmperor ? chosen["skillStyle"].integer() : 1 + (attacker + round) % 4;
        const FinalSkill* skill = finalSkill(style);
        // An emperor who did not choose does nothing, but he still gets an entry with no hits in
        // both the result and the report.
        if (!skill) {
            report.push({{"name", roleOf(battle, attacker)["name"]},
                         {"tripodId", attacker},
                         {"isDisaster", 0},
                         {"requence", Json::array()}});
            entries.push(entry);
            continue;
        }
        // Gathered anew for each attacker, so those struck down earlier in the round are no longer
        // aimed at.
        std::vector<int> others;
        for (const int id : livingRoles(battle))
            if (id != attacker) others.push_back(id);
        std::vector<int> targets;
        if (skill->targetType == 3) {
            targets = others;
        } else if (skill->targetType == 2 && skill->targetValue == 1) {
            if (isEmperor) {
                // If the enemy whom he named has already fallen in this round, the blow hits
                // nobody. The aura is not given back, as it was paid when he chose.
                if (std::ranges::count(others, chosen["tripodId"].integer()) > 0)
                    targets = {chosen["tripodId"].integer()};
            } else if (!others.empty()) {
                // A rival names the weakest.
                targets = {*std::ranges::min_element(others, {}, [&](int id) {
                    return std::pair(battle["roles"][std::to_string(id)]["blood"].count(), id);
                })};
            }
        } else {
            targets = randomTargets(others, std::max(1, skill->targetValue), round, attacker);
        }
        const int multiples = isEmperor ? chosen["multiples"].integer(1) : 1;
        Json told = {{"name", roleOf(battle, attacker)["name"]},
                     {"tripodId", attacker},
                     {"isDisaster", 0},
                     {"skillStyle", style},
                     {"targetType", skill->targetType},
                     {"targetValue", skill->targetValue},
                     {"skillName", skill->name},
                     {"requence", Json::array()}};
        entry.set("skillStyle", style);
        entry.set("targetType", skill->targetType);
        entry.set("targetValue", skill->targetValue);
        for (const int defender : targets) {
            Json& hurt = roleOf(battle, defender);
            const Count damage =
                std::min(hurt["blood"].count(), damageOf(*skill, round, attacker, defender, multiples));
            // The damage was cut to the blood that was left, so blood stops at exactly 0 and the
            // damage counted for both sides is what was really lost. The test for 0 below relies
            // on that.
            hurt.set("blood", hurt["blood"].count() - damage);
            hurt.set("takeDamage", hurt["takeDamage"].count() + damage);
            if (hurt["blood"].count() == 0) hurt.set("diedIn", round);
            Json& striker = roleOf(battle, attacker);
            striker.set("causeDamage", striker["causeDamage"].count() + damage);
            entry.edit("requence")
                .push({{"defenderTripodId", defender},
                       {"defender", hurt["name"]},
                       {"damage", damage},
                       {"remainBlood", hurt["blood"]}});
            told.edit("requence")
                .push({{"defender", hurt["name"]}, {"damage", damage}, {"isDie", hurt["blood"].count() == 0 ? 1 : 0}});
        }
        report.push(told);
        entries.push(entry);
    }
    std::vector<int> alive = livingRoles(battle);
    for (const Disaster& disaster : disasters) {
        // A disaster strikes only in its own round and only while more than three are alive after
        // the hits.
        if (disaster.round != round || alive.size() <= 3) continue;
        for (const int id : alive) {
            Json& role = roleOf(battle, id);
            const Count damage = std::min(role["blood"].count(), disaster.damage);
            role.set("blood", role["blood"].count() - damage);
            role.set("takeDamage", role["takeDamage"].count() + damage);
        }
        const std::vector<int> beforeDisaster = alive;
        alive = livingRoles(battle);
        // If more than three are still alive after the damage, the one with the least blood falls
        // as well, the lower tripod at equal blood. With eight alive in round 2 who all outlast
        // the 500,000, seven go on.
        if (alive.size() > 3) {
            const int weakest = *std::ranges::min_element(
                alive, {}, [&](int id) { return std::pair(battle["roles"][std::to_string(id)]["blood"].count(), id); });
            Json& role = roleOf(battle, weakest);
            role.set("takeDamage", role["takeDamage"].count() + role["blood"].count());
            role.set("blood", 0);
        }
        // Those whom a blow struck down already have `diedIn`, so this marks only the victims of
        // the disaster.
        for (const auto& [id, role] : battle["roles"].byId())
            if (role["blood"].count() == 0 && !role.has("diedIn"))
                roleOf(battle, id).set("diedIn", round).set("isDieByThunder", true);
        Json fallen = Json::array();
        for (const int id : beforeDisaster) {
            const Json& role = battle["roles"][std::to_string(id)];
            if (role["blood"].count() == 0)
                fallen.push({{"defender", role["name"]}, {"damage", disaster.damage}, {"isDie", 1}});
        }
        report.push({{"isDisaster", 1}, {"requence", fallen}});
        // The result has no entry of its own for the disaster, so the first holder's entry carries
        // it. The report for the notices lists it as a separate action instead.
        if (!entries.empty()) {
            Json& first = entries.editItems().front();
            first.set("isDisaster", 1);
            first.set("disasterDamage", disaster.damage);
        }
    }
    // Done after the disaster, so that the blood told is what each has at the end of the round and
    // its victims are told as fallen too.
    for (Json& entry : entries.editItems()) {
        const Json& role = battle["roles"][entry["tripodId"].string()];
        entry.set("curBlood", role["blood"]);
        if (role["diedIn"].exists())
            entry.set("dieInfo", {{"fightRounds", role["diedIn"]},
                                  {"causeDamage", role["causeDamage"]},
                                  {"takeDamage", role["takeDamage"]}});
    }
    // The result is that of the latest round and replaces the one before, while the report grows
    // by one entry a round. `notices` finds round n at index n - 1, so rounds must be settled in
    // order and without gaps.
    battle.set("result", entries);
    if (!battle["report"].isArray()) battle.set("report", Json::array());
    battle.edit("report").push(report);
    battle.set("resolved", round);
    // The continued aura pays each living emperor at the end of each round.
    for (const int id : livingRoles(battle)) {
        Json& role = roleOf(battle, id);
        // A rival has no `giftRemain`, which reads as 0, so he is passed over as well. One who
        // fell in this round gets nothing, since he is no longer among the living.
        if (role["giftRemain"].count() <= 0) continue;
        role.set("aura", role["aura"].count() + auraPacks[2].addValue);
        role.set("giftRemain", role["giftRemain"].count() - 1);
    }
    // Setting this ends the battle: `advance` settles no more rounds and `phaseOf` stops at this
    // one. It comes with the sixth round, or earlier when one or nobody is left alive.
    if (livingRoles(battle).size() <= 1 || round == lastRound) battle.set("endRound", round);
}

/// Settles every round whose decision phase has passed.
Phase advance(Call& call, Json& battle) {
    while (!battle.has("endRound")) {
        const int next = battle["resolved"].integer() + 1;
        // Round n is settled 10 seconds into its own 22: round 2 falls due 32 seconds after the
        // rounds began. If nobody looked for a while, the loop settles all rounds that are due,
        // each with the choices that were made in time.
        if (call.world.now() < roundsStart(battle) + (next - 1) * roundSeconds + decisionSeconds) break;
        settleRound(battle, next);
    }
    return phaseOf(battle, call.world.now());
}

constexpr int roundsPerPage = 2;

/// The war report of the rounds settled so far, newest page first; an earlier page is asked by number.
Json notices(Call& call) {
    // Asked before `finalBattle`, which would otherwise begin the battle on a day when the final
    // is still closed.
    if (!hasMaster(call)) return ok({{"current", 0}, {"rows", Json::array()}});
    Json& battle = finalBattle(call);
    advance(call, battle);
    const Json& told = battle["report"];
    const int settled = static_cast<int>(told.size());
    // Two rounds to a page, rounded up. With 5 settled there are 3 pages: page 3 has round 5
    // alone, page 2 has 4 and 3, page 1 has 2 and 1. Without a page in the request the newest is
    // sent; with no round settled it is page 0 and no rows.
    const int pages = (settled + roundsPerPage - 1) / roundsPerPage;
    const int page = call["page"].exists() ? call["page"].integer() : pages;
    const int seat = mySeat(call, battle);
    Json rows = Json::array();
    for (int round = std::min(page * roundsPerPage, settled); page >= 1 && round > (page - 1) * roundsPerPage;
         --round) {
        const Count settledAt = roundsStart(battle) + (round - 1) * roundSeconds + decisionSeconds;
        // Each action is told as the asker's own or another's.
        Json list = Json::array();
        for (Json action : told[round - 1].items()) {
            // The seat is only needed to tell whose action it is and is then taken out. A disaster
            // has no seat and gets no mark, and for a watcher, whose seat is 0, no action is his
            // own.
            if (action.has("tripodId")) action.set("isMe", action["tripodId"] == seat ? 1 : 0).erase("tripodId");
            list.push(std::move(action));
        }
        rows.push({{"round", round}, {"strDate", inServersZone(settledAt, "%Y-%m-%d %H:%M:%S")}, {"noticeList", list}});
    }
    return ok({{"current", page}, {"rows", rows}});
}

/// The rounds that an emperor's skill still cools down.
/// The week's final once its first round is settled; none before.
Json* foughtFinal(Call& call) {
    const Count week = calendar::roundOf(calendar::ordinaryWeek, call.world.now()).begin;
    // The stored week is compared first, because `finalBattle` would begin a battle. Asking for a
    // rank or a reward therefore does not start the final.
    if (call.world.shared["throneFinal"]["week"].count() != week) return nullptr;
    Json& battle = finalBattle(call);
    advance(call, battle);
    return battle["resolved"].integer() == 0 ? nullptr : &battle;
}

/// The holders of the final, the living by their blood, then the fallen, the last to fall first.
std::vector<std::pair<int, const Json*>> rankedHolders(const Json& battle) {
    // The pointers lead into `battle`, so the list must be used up before the battle is changed.
    std::vector<std::pair<int, const Json*>> holders;
    for (const auto& [id, role] : battle["roles"].byId()) holders.emplace_back(id, &role);
    const auto order = [&](const std::pair<int, const Json*>& one) {
        const Json& role = *one.second;
        const bool isDead = role["blood"].count() <= 0;
        // Compared from the greatest down: the living before the dead, a later fall before an
        // earlier one, more blood before less, and at a tie the lower tripod, by its negated
        // number. Someone who fell in round 4 stands above one who fell in round 3 whatever blood
        // they had.
        return std::tuple(isDead ? 0 : 1, isDead ? role["diedIn"].count() : 0,
                          isDead ? role["lastBlood"].count() : role["blood"].count(), -one.first);
    };
    std::ranges::stable_sort(holders, std::greater<>(), order);
    return holders;
}

Count roundsSurvived(const Json& battle, const Json& role) {
    // For one who fell it is the round of his fall, for the living the rounds settled so far.
    return role["blood"].count() <= 0 ? role["diedIn"].count() : battle["resolved"].count();
}

std::pair<Count, Count> finalPlaceOf(Call& call) {
    const Json* battle = foughtFinal(call);
    if (!battle) return {0, 0};
    // A watcher has seat 0, which no holder has, so the loop finds nothing and both numbers stay
    // 0.
    const int seat = mySeat(call, *battle);
    for (Count rank = 1; const auto& [id, role] : rankedHolders(*battle)) {
        if (id == seat) return {rank, roundsSurvived(*battle, *role)};
        ++rank;
    }
    return {0, 0};
}

Json finalRank(Call& call) {
    const Json* battle = foughtFinal(call);
    if (!battle) return Json::array();
    Json list = Json::array();
    for (int rank = 1; const auto& [id, role] : rankedHolders(*battle)) {
        const bool isDead = (*role)["blood"].count() <= 0;
        list.push({{"rankIndex", rank++},
                   {"areaId", (*role)["areaId"]},
                   {"name", (*role)["name"]},
                   {"lastRemainBlood", isDead ? (*role)["lastBlood"].count() : (*role)["blood"].count()},
                   {"isDead", isDead},
                   {"isDieByThunder", isDead && (*role)["isDieByThunder"].boolean()},
                   {"fightRounds", roundsSurvived(*battle, *role)}});
    }
    return list;
}

int skillCd(const Json& role, const FinalSkill& skill, int round) {
    const Json& used = role["used"][std::to_string(skill.style)];
    if (!used.exists()) return 0;
    // A skill with a rest of 2 that was used in round 1 shows 2 in rounds 1 and 2, 1 in round 3,
    // and can be used again in round 4. With a rest of 0 the result is 0 in any round.
    return std::clamp(used.integer() + skill.maxCd + 1 - round, 0, skill.maxCd);
}

Json winner(const Json& battle, int seat) {
    const std::vector<int> alive = livingRoles(battle);
    // The last hits or the disaster can leave nobody alive; the winner then has an empty name.
    // Otherwise the most blood wins, and at equal blood the lower tripod.
    if (alive.empty()) return {{"name", ""}};
    const int best = *std::ranges::max_element(
        alive, {}, [&](int id) { return std::pair(battle["roles"][std::to_string(id)]["blood"].count(), -id); });
    const Json& role = battle["roles"][std::to_string(best)];
    return {{"name", role["name"]},
            {"areaId", role["areaId"]},
            {"headMark", text::cat(role["headId"].integer(), "_0_0_0_0")},
            {"fightRounds", battle["endRound"]},
            {"tripodId", best},
            {"isMe", best == seat ? 1 : 0}};
}

Json finalSeats(const Json& battle, const Phase& phase, int seat) {
    Json seats = Json::array();
    for (int id = 1; id <= tripodCount; ++id) {
        const Json& role = battle["roles"][std::to_string(id)];
        if (!role.exists()) {
            seats.push({{"tripodId", id}, {"roleInfo", Json::object()}});
            continue;
        }
        Json info = {{"headId", role["headId"]},
                     {"isMe", id == seat ? 1 : 0},
                     {"name", role["name"]},
                     {"curBlood", role["blood"]}};
        // Aura, cures and the chosen skill are told for the asker's own seat alone; of the others
        // he sees head, name and blood. The choice is shown only during the rounds, while the
        // cures are counted from the preparation on, as round 0.
        if (id == seat) {
            const Json chosen = role["chosen"][std::to_string(phase.round)];
            const bool isThisRound = phase.readyState == finalRounds;
            info.set("aura", role["aura"]);
            info.set("limitCureNums", curesPerRound);
            info.set("curCureNums", role["cures"][std::to_string(phase.round)].integer());
            info.set("isContinueAura", role["giftRemain"].count() > 0 ? 1 : 0);
            info.set("giftRemainRounds", role["giftRemain"]);
            info.set("curSkillStyle", isThisRound ? chosen["skillStyle"].integer() : 0);
            Json appointed = Json::array();
            if (isThisRound && chosen["tripodId"].exists()) appointed.push(chosen["tripodId"]);
            info.set("appointTripodIds", appointed);
        }
        seats.push({{"tripodId", id}, {"roleInfo", info}});
    }
    return seats;
}

Json finalState(Call& call, bool isEnter) {
    Json& battle = finalBattle(call);
    const Phase phase = advance(call, battle);
    const int seat = mySeat(call, battle);
    const Json& mine = battle["roles"][std::to_string(seat)];
    // The player watches from the round after the one that killed him, once it has been played.
    // One who holds no seat watches throughout.
    const Json& diedIn = mine["diedIn"];
    // He stays a player through the round that killed him, so that he sees it played out; after
    // that, or once the battle has ended, he counts as a watcher.
    const bool isDead =
        seat == 0 || (diedIn.exists() && (diedIn.integer() < phase.round || phase.readyState == finalEnded));
    const Count battleEnd = roundsStart(battle) + lastRound * roundSeconds;
    int remainDisaster = 0;
    for (const Disaster& disaster : disasters) {
        // Rounds left until the next disaster, with the time before the rounds counted as round 1.
        // In round 1 it is 1, in round 2 it is 0, in round 3 it is 1 again, and after round 4 it
        // stays 0.
        if (disaster.round >= phase.round) {
            remainDisaster = disaster.round - std::max(phase.round, 1);
            break;
        }
    }
    Json body = {
        {"readyState", phase.readyState},
        {"stageState", phase.stageState},
        {"cdTime", phase.cdTime},
        {"curRound", phase.round},
        {"remainDisasterRound", remainDisaster},
        {"finalActiveCd", phase.readyState == finalEnded ? 0 : std::max<Count>(0, battleEnd - call.world.now())},
        {"unitBlood", unitBlood},
        {"isAudience", isDead ? 1 : 0},
        {"isCanRecover", seat != 0 && mine["blood"].count() < recoverBars * unitBlood ? 1 : 0},
        {"mapInfo", finalSeats(battle, phase, seat)}};
    // The result is held back during a decision phase, when the stored one still belongs to the
    // round before.
    const bool hasResult =
        (phase.readyState == finalRounds && phase.stageState == release) || phase.readyState == finalEnded;
    if (hasResult && !battle["result"].empty()) body.set("curRoundResult", battle["result"]);
    if (phase.readyState == finalEnded) body.set("winRoleInfo", winner(battle, seat));
    Json cds = Json::array();
    for (const FinalSkill& skill : finalSkills())
        cds.push({{"skillStyle", skill.style}, {"curCd", skillCd(mine, skill, std::max(phase.round, 1))}});
    body.set("skillCdList", cds);
    if (!isEnter) return body;

    body.set("requestInterval", 1);
    body.set("decisionDuration", decisionSeconds);
    body.set("animationDuration", releaseSeconds);
    body.set("auraGrowthRate", 100);
    body.set("auraGrowthTime", 1);
    // The rules open on a player's first visit to the week's final.
    Json& tip = call.state("throneFinalTip", {{"week", 0}});
    // Has to be read before the next line stores the week, or the tip would not show even on the
    // first visit.
    body.set("isTip", tip["week"] == battle["week"] ? 0 : 1);
    tip.set("week", battle["week"]);
    Json skills = Json::array();
    for (const FinalSkill& skill : finalSkills()) {
        Json ways = Json::array();
        for (const auto& [multiples, describe, cost] : skill.ways)
            ways.push({{"multiples", multiples}, {"describe", describe}, {"costValue", cost}});
        skills.push({{"skillStyle", skill.style},
                     {"skillName", skill.name},
                     {"details", skill.details},
                     {"effectDesc", skill.effectDesc},
                     {"isAppoint", skill.isAppoint},
                     {"minDamage", skill.minDamage},
                     {"maxDamage", skill.maxDamage},
                     {"maxCd", skill.maxCd},
                     {"curCd", skillCd(mine, skill, std::max(phase.round, 1))},
                     {"targetType", skill.targetType},
                     {"targetValue", skill.targetValue},
                     {"damageMultiple", ways}});
    }
    body.set("skillList", skills);
    Json offers = Json::array();
    for (const AuraPack& pack : auraPacks) {
        // The price shown rises with what he has bought and is reckoned as in `buyFinalAura`. For
        // a watcher there is no role, so nothing counts as bought and he sees the first price.
        const Count bought = mine["auraBuys"][std::to_string(pack.index)].count();
        offers.push({{"index", pack.index},
                     {"title", pack.title},
                     {"nextCost", pack.firstCost + pack.costStep * bought},
                     {"buyNums", bought},
                     {"limitBuyNums", pack.limit},
                     {"nextAddValue", pack.addValue},
                     {"continuedRounds", pack.continuedRounds}});
    }
    body.set("auraCfg", offers);
    Json steps = Json::array();
    for (const Disaster& disaster : disasters) steps.push({{"round", disaster.round}, {"damage", disaster.damage}});
    body.set("disasterCfg", steps);
    return body;
}

Json useFinalSkill(Call& call) {
    Json& battle = finalBattle(call);
    const Phase phase = advance(call, battle);
    if (phase.readyState != finalRounds || phase.stageState != decision) return refuse("当前阶段无法使用");
    // The client names the round for which it chose, so a choice that arrives late is refused
    // instead of counting for the next round.
    if (call["roundIndex"].integer() != phase.round) return refuse("回合已结束");
    const int seat = mySeat(call, battle);
    if (seat == 0) return refuse("观战中无法操作");
    Json& mine = roleOf(battle, seat);
    if (mine["blood"].count() <= 0) return refuse("已阵亡");
    const std::string round = std::to_string(phase.round);
    if (mine["chosen"].has(round)) return refuse("本回合已施放技能");
    const FinalSkill* skill = finalSkill(call["skillStyle"].integer());
    if (!skill) return refuse("技能不存在");
    if (skillCd(mine, *skill, phase.round) > 0) return refuse("技能冷却中");
    const int multiples = call["multiples"].integer(1);
    std::optional<Count> cost;
    // The cost is found only for a way that the skill offers, so the multiple that later goes into
    // `damageOf` is one from the list. Skill 1 can be used once for 300 aura or three times over
    // for 900; two is refused.
    for (const auto& [times, describe, aura] : skill->ways)
        if (times == multiples) cost = aura;
    if (!cost) return refuse("释放方式不存在");
    if (mine["aura"].count() < *cost) return refuse("灵气不足");
    Json choice = {{"skillStyle", skill->style}, {"multiples", multiples}};
    // Only a skill that names one enemy takes a target from the request. It must be another seat
    // that exists and is alive; seat 2 has no role and is refused.
    if (skill->isAppoint == 1 && skill->targetValue == 1) {
        const int target = call["tripodId"].integer();
        const Json& role = battle["roles"][std::to_string(target)];
        if (target == seat || !role.exists() || role["blood"].count() <= 0) return refuse("请选择一名玩家");
        choice.set("tripodId", target);
    }
    // Everything has been checked by now, so the choice, the start of the rest and the payment are
    // written together. No damage is done here; the choice waits until `settleRound` plays the
    // round.
    mine.edit("chosen").set(round, choice);
    mine.edit("used").set(std::to_string(skill->style), phase.round);
    mine.set("aura", mine["aura"].count() - *cost);
    return ok();
}

Json useCure(Call& call) {
    Json& battle = finalBattle(call);
    const Phase phase = advance(call, battle);
    // A cure can be used in the preparation and in a decision phase until 2 seconds before its
    // end, but not during a release.
    const bool isOpen =
        phase.readyState == finalPreparation ||
        (phase.readyState == finalRounds && phase.stageState == decision && phase.cdTime > lastSecondsWithoutCure);
    if (!isOpen) return refuse("当前阶段无法使用该道具");
    if (call["listIndex"].integer() != cureItem) return refuse("道具不存在");
    const int seat = mySeat(call, battle);
    if (seat == 0) return refuse("观战中无法操作");
    // From here on `me` is the role in the battle and hides the function of that name, which
    // `mySeat` has already used.
    Json& me = roleOf(battle, seat);
    if (me["blood"].count() <= 0) return refuse("已阵亡");
    const std::string round = std::to_string(phase.round);
    // Counted by round, with the preparation as round 0, so a cure used there does not take away
    // the one of round 1.
    if (me["cures"][round].integer() >= curesPerRound) return refuse("本回合已使用过九霄玉露");
    if (me["blood"].count() >= recoverBars * unitBlood) return refuse("已达血量上限");
    if (!pay(call, item(cureItem, 1))) return refuse("道具不足");
    me.edit("cures").set(round, me["cures"][round].integer() + 1);
    me.set("blood", me["blood"].count() + unitBlood);
    return ok({{"effectValue", unitBlood}});
}

Json buyFinalAura(Call& call) {
    Json& battle = finalBattle(call);
    const Phase phase = advance(call, battle);
    const int index = call["index"].integer();
    // The index counts from 1 and is checked here because the list of packs is read directly with
    // it below.
    if (index < 1 || index > static_cast<int>(std::size(auraPacks))) return refuse("礼包不存在");
    const int seat = mySeat(call, battle);
    if (seat == 0) return refuse("观战中无法操作");
    Json& mine = roleOf(battle, seat);
    const AuraPack& pack = auraPacks[index - 1];
    if (phase.readyState == finalCountDown || phase.readyState == finalEnded) return refuse("当前阶段无法购买");
    // The continued pack pays at the settling of a round. Bought during a decision phase, it
    // brings its first 300 when that same round is settled.
    if (pack.continuedRounds > 0 && phase.readyState == finalRounds && phase.stageState == release)
        return refuse("当前阶段无法购买");
    const std::string key = std::to_string(index);
    const Count bought = mine["auraBuys"][key].count();
    // A negative limit means that there is none. The price goes up with what was bought: the third
    // of the first pack costs 100 + 50 × 2 = 200 gold.
    if (pack.limit >= 0 && bought >= pack.limit) return refuse("已达购买上限");
    if (!pay(call, gold(pack.firstCost + pack.costStep * bought))) return refuse("元宝不足");
    mine.edit("auraBuys").set(key, bought + 1);
    if (pack.continuedRounds > 0) {
        // Further packs lengthen the time and do not raise the sum for a round: two of them give
        // 300 in each of 10 rounds settled while he lives.
        mine.set("giftRemain", mine["giftRemain"].count() + pack.continuedRounds);
    } else {
        mine.set("aura", mine["aura"].count() + pack.addValue);
    }
    return ok({{"curGold", owned(call, gold(1))},
               {"nextCost", pack.firstCost + pack.costStep * (bought + 1)},
               {"nextAddValue", pack.addValue},
               {"buyNums", bought + 1}});
}

/// The final opens once the first tripod of the week has its master; before that nobody comes to it, and it is not
/// begun.
Handler onceOpen(Handler handler) {
    // Asked anew at each command and before the handler runs, as each of the wrapped handlers
    // calls `finalBattle`, which would begin the battle.
    return [handler = std::move(handler)](Call& call) { return hasMaster(call) ? handler(call) : refuse(finalClosed); };
}

// The commands of the final, all behind `onceOpen`. Entering and refreshing send the same state,
// the first with the fixed tables of skills, packs and disasters added. `Throne.BuyShield` is the
// command that uses a cure.
const Feature throneFinal([] {
    on("Throne.EnterFinal", onceOpen([](Call& call) { return ok(finalState(call, true)); }));
    on("Throne.Refresh", onceOpen([](Call& call) { return ok(finalState(call, false)); }));
    on("Throne.UseSkill", onceOpen(useFinalSkill));
    on("Throne.BuyShield", onceOpen(useCure));
    on("Throne.BuyAura", onceOpen(buyFinalAura));
});

}
}
