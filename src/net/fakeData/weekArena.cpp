// The weekly arena: seven groups of sixteen players, each with a squad of five ministers.
#include <algorithm>

#include "modules/player/roleRtUtils.hpp"
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

/// In the order of their ids. Replies carry the ids only.
constexpr std::string_view groupNames[] = {"虺龙组", "虬龙组", "蛟龙组", "角龙组", "应龙组", "行龙组", "帝龙组"};
// The count follows the list of names, so another name also widens `randomGroup` and adds a row to
// the reward preview.
constexpr int groupCount = std::ssize(groupNames), groupSize = 16;
constexpr int lastSquadMinister = 47;
// Too large for a 32-bit int, hence a `Count` and draws through `rng::countBetween`.
constexpr Count topFightValue = 10'000'000'000;
constexpr std::string_view stranger = "别人家的小朋友";

int randomGroup() { return between(1, groupCount); }

int randomRank() { return between(1, groupSize); }

// From 0 to 15: a group of sixteen leaves fifteen others to beat.
int randomWins() { return between(0, groupSize - 1); }

int randomCountdown() { return between(60, 6000); }

Count randomFightValue(Count most = topFightValue) { return rng::countBetween(0, most); }

int randomHeadId() {
    // The ids lie in three ranges with wide gaps between them, so they are first laid out in one
    // list of 7 + 36 + 15 = 58. A single draw from 1001 to 3015 would mostly hit ids that are in
    // none of the ranges.
    std::vector<int> headIds;
    for (const auto& [first, last] : {std::pair(1001, 1007), std::pair(2001, 2036), std::pair(3001, 3015)}) {
        for (int id = first; id <= last; ++id) headIds.push_back(id);
    }
    return rng::pick(headIds);
}

Json arenaAward() { return award(1, 50, 0, 5); }

// ---- The entry, the leaderboard and the rewards

Reply enter() {
    return ok({{"state", 1},
               {"isKingBattleOpen", 1},
               {"cdType", between(1, 4)},
               {"cdTime", randomCountdown()},
               {"lastKing", "独步天下擂台霸主"},
               {"fightMinisterNum", 5},
               {"isEnterWeekArena", 1},
               {"weekMinisterArr", rows(3, [] { return between(1, 56); })}});
}

Json leaderboardRow(int position) { return {{"name", cat(stranger, position)}, {"fightValue", randomFightValue()}}; }

Reply leaderboard() {
    constexpr int length = 100;
    return ok(
        {{"myRank", between(1, length)}, {"myFightValue", randomFightValue()}, {"list", rows(length, leaderboardRow)}});
}

Json groupRewards() {
    // `rankBands` passes the band's number, which is not needed here: each band draws its own
    // length, 1 to 20 copies of the same award. The return type must be spelled out, since a
    // braced list has no type to deduce.
    const auto awards = [](int) -> Json { return {{"award", copies(between(1, 20), arenaAward())}}; };
    // The bands cover ranks 1 to 16 without a gap. The last one ends at the group size as a plain
    // number, so it has to be changed along with `groupSize`.
    return {{"groupId", randomGroup()},
            {"rankReward", rankBands({{1, 1}, {2, 2}, {3, 3}, {4, 5}, {6, 8}, {9, 16}}, awards)}};
}

Reply rewardPreview() {
    return ok(
        {{"myGroup", randomGroup()}, {"myRank", randomRank()}, {"previewReward", rows(groupCount, groupRewards)}});
}

// ---- The squad

Json minister(int id, int squadPosition) {
    // One billion still fits an int, so `between` will do here, unlike for the fight values. A
    // `squadPosition` of 0 marks a minister outside the squad.
    constexpr int most = 1'000'000'000;
    return {{"id", id},
            {"attack", between(1, most)},
            {"blood", between(1, most)},
            {"strength", between(1, most)},
            {"index", squadPosition}};
}

Reply setSquad(const Json& request) {
    // Maps a minister's id to its place in the request, counted from 1: [12, 5, 30] gives 12 place
    // 1, 5 place 2 and 30 place 3. All 47 ministers are then sent back, those not in the map with
    // index 0. An id sent twice keeps its later place, and one above 47 gets no row.
    std::map<int, int> positions;
    int position = 0;
    for (const int id : request["fightMinisterArr"].integers()) positions[id] = ++position;
    return ok(
        {{"oneMinisterAddPercent", between(1, 100)},
         {"blessMinisterAddPercent", between(1, 100)},
         {"ministerArr", rows(lastSquadMinister, [&](int id) { return minister(id, valueOr(positions, id, 0)); })}});
}

Reply candidates() {
    // Each id is drawn on its own, so one minister may turn up in several rows.
    return ok({{"ministerArr", rows(between(2, 15), [] { return minister(between(1, lastSquadMinister), 0); })}});
}

// ---- Notices

Json notice() {
    constexpr int typeWithNewRank = 1;
    // Only type 1 carries a new rank; type 2 sends 0. The choice is between rank 1, one rank from
    // 2 to 8 and one from 9 to 15, so first place comes up far more often than a plain draw from 1
    // to 15 would give it.
    const int type = between(1, 2);
    return {{"time", "1970-1-1 00:00:00"},
            {"type", type},
            {"name1", randomName()},
            {"name2", randomName()},
            {"rank1", randomRank()},
            {"rank2", randomRank()},
            {"newRank", type == typeWithNewRank ? oneOf({1, between(2, 8), between(9, 15)}) : Json(0)}};
}

Reply notices(const Json& request) {
    // The page asked for is echoed, or a random one stands in when the request has none. The rows
    // are drawn afresh on each call, so asking for the same page again brings other notices.
    return ok({{"total", Json::array({20})},
               {"current", fieldOr(request, "pageIndex", between(1, 10))},
               {"rows", rows(10, notice)}});
}

// ---- The group

Json groupRow(int place, int myPlace) {
    // `isWin` is a three-way code here and no boolean. With `myPlace` 5, place 3 gets 0, place 5
    // gets 2 and place 9 gets 1.
    constexpr int aheadOfMe = 0, behindMe = 1, me = 2;
    if (place == myPlace) return {{"name", roleRtUtils::getRoleName()}, {"userId", place}, {"isWin", me}};
    return {{"name", cat(stranger, place)}, {"userId", place}, {"isWin", place < myPlace ? aheadOfMe : behindMe}};
}

Reply groupTable() {
    // Drawn once and used twice, so that `myRank` agrees with the row that bears the player's own
    // name.
    const int myPlace = randomRank();
    return ok({{"myGroup", randomGroup()},
               {"myRank", myPlace},
               {"myFightValue", randomFightValue(10 * topFightValue)},
               {"cdTime", randomCountdown()},
               {"playerList", rows(groupSize, [=](int place) { return groupRow(place, myPlace); })},
               {"notice", rows(1, notice)}});
}

Reply winTable() {
    Json::Array players;
    int myWins = 0;
    // Starts at 2 because the player takes one of the sixteen seats. The fifteen tosses keep
    // `myWins` between 0 and 15, the range of `randomWins`.
    for (int place = 2; place <= groupSize; ++place) {
        if (coinToss()) ++myWins;
        players.push_back({{"name", cat(stranger, place)}, {"winNum", randomWins()}});
    }
    players.push_back({{"name", roleRtUtils::getRoleName()}, {"winNum", myWins}});
    // Most wins first. The sort is not stable, so players with equal wins stand in no particular
    // order.
    std::ranges::sort(players, std::greater(), [](const Json& player) { return player["winNum"].integer(); });
    return ok({{"myRank", randomRank()}, {"playerList", players}});
}

Reply playerCard() {
    return ok({{"name", stranger},
               {"headId", randomHeadId()},
               {"fightValue", randomFightValue()},
               {"groupRank", randomRank()},
               {"winNum", randomWins()}});
}

// ---- Fights

Json fightResult() {
    // The enemy's five ids come from ranges that do not overlap, so no minister appears twice in
    // that squad.
    return {{"myRank", randomRank()},
            {"myMinisterArr", {1, 2, 3, 4, 1000}},
            {"enemyMinisterArr", {between(1, 10), between(11, 20), between(21, 30), between(31, 40), between(41, 52)}},
            {"enemyName", stranger},
            {"reward", arenaAward()},
            {"fight", {{"isWin", true}, {"totalFight", Json::array({true})}}}};
}

Reply fight() { return ok(fightResult()); }

// `fightResult` builds a new value on each call, so the flag set here never shows up in the reply
// of `fight`.
Reply oneKeyFight() { return ok(fightResult().set("isSkip", 1)); }

// ---- The shop

Json goods() {
    // Narrower than the default of `randomItem`, which goes up to `usualLastItem`.
    constexpr int lastItem = 171;
    return {{"tool", randomItem(lastItem)},
            {"cost", between(1, 1000)},
            {"discount", between(-9, 9)},
            {"isBuy", between(0, 1)},
            {"count", between(1, 1000)}};
}

Reply shop() {
    return ok({{"ownNum", between(0, 100'000)},
               {"leftRefreshNum", between(1, 5)},
               {"totalRefreshNum", 5},
               {"nextGoldRefreshCost", between(0, 2)},
               {"exchangeList", rows(between(7, 12), goods)}});
}

// The functions above are local to this file, so a reply can be reached only through its entry
// here. `setSquad` and `notices` take the request; the others answer without looking at it.
const Module weekArena("WeekArena", {{"WeekArena.Enter", enter},
                                     {"WeekArena.FindLeaderboards", leaderboard},
                                     {"WeekArena.RewardPreview", rewardPreview},
                                     {"WeekArena.SetSquad", setSquad},
                                     {"WeekArena.CanSetSquad", candidates},
                                     {"WeekArena.FindNotices", notices},
                                     {"WeekArena.EnterTrem", groupTable},
                                     {"WeekArena.LookTeam", winTable},
                                     {"WeekArena.LookPerson", playerCard},
                                     {"WeekArena.Fight", fight},
                                     {"WeekArena.OneKeyFight", oneKeyFight},
                                     {"WeekArena.Shop", shop}});

}
}
