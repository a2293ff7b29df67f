// The union tournament: cheering, rankings, awards and the battle map.
#include "net/fakeData/samplePlayer.hpp"
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

using samplePlayer::longName;

// Fakes a union tournament out of random rows: cheering, rankings and awards, the battle, and the
// ministers and morale behind it. The battle map is steered by the request, where fightType picks
// the formation and postCount the frame. A client that raises postCount with each poll therefore
// sees the columns advance, although nothing is stored here. Names, strengths and scores are drawn
// anew for each reply.
constexpr int lastItem = 44, maxMinisterId = 79, roundCount = 5;
constexpr std::string_view attackUnionName = "攻击方联盟", defenceUnionName = "防守方联盟";

Json getOneReward() { return randomItem(lastItem); }
// The default argument is evaluated on each call, so callers that leave it out get a new count of
// 2 to 4 each time.
Json getManyAward(int count = between(2, 4)) { return rows(count, getOneReward); }
int getHeadId() { return samplePlayer::headId({1007, 2038, 3027, 4029, 5067, 6012}); }

// ---- Cheering, rankings and awards

Reply cheerNotices() {
    // One draw sets the number of rows and also enters each name and cost. A count of 3 gives
    // three rows costing 900 to 2250 each, and 0 gives an empty list.
    const int count = between(0, 4);
    return ok(rows(count, [=]() -> Json {
        return {{"name", cat(count, "谁谁谁")}, {"costNum", count * 150 * between(2, 5)}};
    }));
}

Json killRow(int rank) {
    return {{"rank", rank}, {"unionName", longName()}, {"userName", longName()}, {"killNum", between(0, 20'000)}};
}

Reply killRank() {
    // The isLazy flag is added to list rows only. The player's own row comes from killRow without
    // it.
    const Json rankList = rows(100, [](int rank) { return with(killRow(rank), {{"isLazy", between(0, 1)}}); });
    return ok({{"rank", {{"top3HeadMarkArr", rows(3, getHeadId)}, {"rankList", rankList}}},
               {"myData", killRow(between(0, 100))},
               {"seasonChoice", 0}});
}

Reply guessRank() {
    constexpr int topScore = 100'000'000;
    const auto row = []() -> Json {
        return {{"areaId", samplePlayer::areaId()}, {"name", longName()}, {"score", between(0, topScore)}};
    };
    return ok({{"myRank", between(0, 100)}, {"myScore", between(0, topScore)}, {"rankList", rows(100, row)}});
}

/// Counted from the first round, which has 32.
int unionsInRound(int round) { return 2 << (roundCount - round); }
Json prizes() { return getManyAward(between(1, 15)); }

Json roundAwards(int round) {
    return {{"schedule", unionsInRound(round)},
            {"winnerItemList", prizes()},
            {"winnerLeaderItemList", prizes()},
            {"loserItemList", prizes()},
            {"loserLeaderItemList", prizes()}};
}

// The current schedule goes through the same conversion as the award rows, so it always matches
// one of the five entries in totalAward.
Reply showAward() {
    // The argument is ignored, so each band gets a prize list of its own draw whatever its ranks.
    const auto band = [](int) -> Json { return {{"award", prizes()}}; };
    const Json killAward = {{"myRank", 1},
                            {"myKillNum", 10},
                            {"list", rankBands({{1, 1}, {2, 2}, {3, 3}, {4, 100}}, band)},
                            {"rewardsLazy", rankBands({{1, 1}, {3, 3}}, band)}};
    return ok({{"currentState", 5},
               {"overTime", 10},
               {"currentSchedule", unionsInRound(between(1, roundCount))},
               {"isGetSchedule", 0},
               {"isGetKill", 0},
               {"seasonChoice", 0},
               {"totalAward", rows(roundCount, roundAwards)},
               {"killAward", killAward}});
}

// ---- The battle map

enum class FightType { columns = 1, melee = 2 };
enum class Side { attack, defence };
// Frame 15 is the first in which all five attackers have fallen, as (15 - 5) / 2 is 5, and the
// defender stands alone.
constexpr int columnCount = 5, attackersPerColumn = 5, lastFrame = 15;

// The flag is taken as Json because columns label people with text and the melee with numbers.
Json person(Side side, Json flag, int x, int y, bool isFight) {
    return {{"isAttackMember", side == Side::attack},
            {"isMyMinister", coinToss()},
            {"ministerFlag", std::move(flag)},
            {"iconIdx", between(1, 3)},
            {"isFight", isFight},
            {"userName", longName()},
            {"bloodPercent", between(1, 100)},
            {"defeatNum", between(0, 100)},
            {"pos", {{"x", x}, {"y", y}}}};
}

/// The attackers march up in five frames. From then on the foremost fights in each even frame and is gone in the next.
Json::Array columnAt(int frame) {
    const bool isMarching = frame <= attackersPerColumn;
    // The march has even frames of its own, 2 and 4, which must not count as fights.
    const bool isClash = !isMarching && frame % 2 == 0;
    // Whole-number division makes each loss last two frames: frame 6 gives 0, frames 7 and 8 give
    // 1, and frames 9 and 10 give 2.
    const int fallen = isMarching ? 0 : (frame - attackersPerColumn) / 2;
    // Keeps the column at a distance while it marches. In frame 3 the three attackers present
    // stand at y 3, 4 and 5, and by frame 5 the foremost has reached y 1.
    const int stepsAway = isMarching ? attackersPerColumn - frame : 0;

    Json::Array column;
    // Starts after the fallen and stops at those who have arrived. In frame 8 attackers 2 to 5
    // remain, and number 2 stands at y 1 and fights.
    for (int number = fallen + 1; number <= std::min(frame, attackersPerColumn); ++number) {
        const int y = number - fallen + stepsAway;
        column.push_back(person(Side::attack, cat("attack", number), 0, y, isClash && y == 1));
    }
    // The defender closes the list through frame 6 and leads it from frame 7, once an attacker has
    // fallen.
    column.insert(fallen > 0 ? column.begin() : column.end(), person(Side::defence, "defence1", 0, 0, isClash));
    return column;
}

Json columnBattle(int frame) {
    // Built once and repeated for all five columns, so names, blood and the other random values
    // are the same in each. Only the x position and the flag change: attack1 becomes attack11 in
    // the first column and attack15 in the last.
    const Json::Array column = columnAt(frame);
    Json persons = Json::array();
    for (int x = 0; x < columnCount; ++x) {
        for (const Json& model : column) {
            persons.push(with(model, {{"ministerFlag", cat(model["ministerFlag"].string(), x + 1)},
                                      {"pos", with(model["pos"], {{"x", x}})}}));
        }
    }
    return persons;
}

// Places 25 attackers in a block with five defenders before it at y 0. Flags are 10 * x + y, so
// the attacker at x 2, y 3 is 23 and the defender of that column is 20. No two people share a
// flag, because y stays below 10. Only the front row fights, and only the attacker at x 0, y 1 is
// hurt.
Json melee() {
    Json persons = Json::array();
    for (int x = 0; x < columnCount; ++x) {
        for (int y = 1; y <= attackersPerColumn; ++y) {
            persons.push(with(person(Side::attack, 10 * x + y, x, y, y == 1), {{"isHurt", x == 0 && y == 1}}));
        }
    }
    for (int x = 0; x < columnCount; ++x) persons.push(person(Side::defence, 10 * x, x, 0, true));
    return persons;
}

/// Absent when the request selects no frame.
Json mapData(const Json& request) {
    const Count postCount = request["postCount"].count();
    // Frames count from 1. The second test turns away a value that count() had to change in order
    // to read it as a whole number.
    if (postCount < 1 || request["postCount"] != Json(postCount)) return {};
    // The melee is a single picture, so any valid postCount gives the same formation.
    if (request["fightType"] == Json(FightType::melee)) return melee();
    // The limit is applied before the cast, so a very large postCount cannot overflow int. Later
    // frames keep showing frame 15, where no fight is going on.
    if (request["fightType"] == Json(FightType::columns))
        return columnBattle(static_cast<int>(std::min<Count>(postCount, lastFrame)));
    return {};
}

Json getOneNotice() {
    return {{"unionName", coinToss() ? attackUnionName : defenceUnionName},
            {"isMyUnion", coinToss()},
            {"userName", longName()},
            {"ministerId", between(1, maxMinisterId)},
            {"killStreakNum", between(5, 20)},
            {"time", randomDateText()}};
}

Json unionData(std::string_view name) {
    return {{"unionName", name}, {"leftMinisterNum", between(0, 100)}, {"inspirePercent", between(0, 100)}};
}

Json topDefeater() {
    return {{"isAttackMember", coinToss()}, {"userName", longName()}, {"defeatNum", between(0, 100)}};
}

// Only the map depends on the request. The player's roles are separate coin tosses and come in any
// combination, and the list of top defeaters may be empty.
Reply enterWar(const Json& request) {
    return ok({{"isFinalWar", false},
               {"visitorState", 2},
               {"state", 2},
               {"isAttackUnion", coinToss()},
               {"isFightMember", coinToss()},
               {"isCanDispatchMinister", coinToss()},
               {"cdTime", between(1, 1000)},
               {"attackUnionData", unionData(attackUnionName)},
               {"defenceUnionData", unionData(defenceUnionName)},
               {"defeatRankTop3", rows(between(0, 3), topDefeater)},
               {"mapData", mapData(request)},
               {"myLeftMinisterNum", between(0, 40)},
               {"lastNotice", rows(1, getOneNotice)},
               {"totalBlood", 50},
               {"curBlood", 40}});
}

// ---- Ministers and morale

Count pvpStrength() { return rng::countBetween(1, 100'000'000'000); }

// The tiredness is zero or a negative multiple of ten, down to -100.
Reply fighterMinister() {
    return ok({{"userName", longName()},
               {"ministerId", between(1, maxMinisterId)},
               {"pvpStrength", pvpStrength()},
               {"tiredAddtion", between(-10, 0) * 10}});
}

// The id is the row number, so the full list names each minister from 1 to 79 exactly once.
Json ministerRow(int id) {
    return {{"ministerId", id},           {"pvpStrength", pvpStrength()},
            {"state", between(1, 4)},     {"reviveTimes", between(0, 2)},
            {"huaLingLv", between(1, 4)}, {"nobilityLv", samplePlayer::nobilityLv()}};
}

// Cost and effect grow with the number of revivals: the first takes 1 gold for an effect of 10,
// the tenth takes 10 for 100.
Json reviveConfig(int times) { return {{"ConsumeGold", times}, {"BuffEffectValue", 10 * times}}; }

Reply userMinisters(const Json& request) {
    Json body = {{"ministerList", rows(maxMinisterId, ministerRow)}};
    // The revival table and the dispatch time are sent only on demand, so without the flag the
    // body holds just the minister list.
    if (request["isRequestConfigs"].isTruthy())
        body.merge({{"leftDispatchTime", 245}, {"reviveConfigs", rows(10, reviveConfig)}});
    return ok(body);
}

Reply battleNotices(const Json& request) {
    return ok(noticePage(request, getOneNotice, {.listKey = "rows", .total = 666, .defaultPage = 3}));
}

Reply showMorale() {
    return ok({{"isMaxLv", coinToss()},
               {"buyInspireNeedGold", between(1, 100)},
               {"curBloodAddPercent", between(10, 100)},
               {"bloodAddPercent", between(10, 100)},
               {"awardList", getManyAward()}});
}

// Unlike showMorale, this may send an empty awardList, as it asks for 0 to 2 items. The probable
// items keep the default of 2 to 4.
Reply buyMorale() {
    return ok({{"buyInspireNeedGold", between(-50, 100)},
               {"bloodAddPercent", between(10, 100)},
               {"awardList", getManyAward(between(0, 2))},
               {"probableProp", getManyAward()}});
}

Reply joinedMembers() { return ok({{"nameList", rows(between(1, 50), longName)}}); }

const Module tournament("UnionAcmeWar", {
                                            {"UnionAcmeWar.getNotice", cheerNotices},
                                            {"UnionAcmeWar.ShowToKillRank", killRank},
                                            {"UnionAcmeWar.ShowGuessRank", guessRank},
                                            {"UnionAcmeWar.showAward", showAward},
                                            {"UnionAcmeWar.EnterWar", enterWar},
                                            {"UnionAcmeWar.GetFighterMinister", fighterMinister},
                                            {"UnionAcmeWar.GetUserMinisters", userMinisters},
                                            {"UnionAcmeWar.Notice", battleNotices},
                                            {"UnionAcmeWar.ShowMorale", showMorale},
                                            {"UnionAcmeWar.BuyMorale", buyMorale},
                                            {"UnionAcmeWar.ShowJoinMember", joinedMembers},
                                        });

}
}
