// The daily desert boss: its attack queue, ranks, treasure boxes, rewards and score shop.
#include "config/desertBossCfg.hpp"
#include "lib/func/ministerValues.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/fakeData/samplePlayer.hpp"
#include "net/fakeData/vocabulary.hpp"
#include "net/routeRtUtils.hpp"
#include "store/minister.hpp"

namespace fakeData {
namespace {

// Plays the server for the boss event: the fight, the ranks, the rewards, the boxes and the shop.
// Figures are largely random and drawn again for each reply, while the ministers, the gold and the
// player's name come from the session's records. No handler keeps any state: how far the fight has
// gone is read from the queue id that the client sends when it enters. Paired handlers share one
// body and differ in a flag or in the boxes they pass.
constexpr int boxTotal = 100;

// The upper end, ten trillion, needs a 64-bit count.
Count damage() { return rng::countBetween(1, 10'000'000'000'000); }
int bossIconId() { return between(1, desertBossCfg::BOSS_NAME().length()); }
int boxesLeft() { return between(0, boxTotal); }
std::string boxName(int number) { return cat("宝箱", numlib::numToCH(number)); }
Json desertScore(int num) { return award(1, 66, 0, num); }
Json someItems() { return randomItems(between(1, 20)); }

int serverBoxIconId() {
    // The ids are gathered from the map's keys, so a gap in the numbering can't yield an id
    // without a picture.
    std::vector<int> ids;
    for (const auto& [id, picture] : desertBossCfg::SERVER_BOXICONID_MAP()) ids.push_back(id);
    return rng::pick(ids);
}

// Puts the score award in front of the items, so four items become five with the score first. The
// list is taken by value, and the caller's own is left as it was.
Json scored(Json items) {
    items.editItems().insert(items.editItems().begin(), desertScore(between(1, 100)));
    return items;
}

// ---- The fight

std::vector<int> ministersAtCourt() {
    std::vector<int> ids;
    for (const auto& [id, record] : gConfigure::minister()) {
        // Only ministers who are neither locked nor banished can fight; the list may therefore be
        // empty.
        if (!record.isLock && !record.isBanish) ids.push_back(id);
    }
    return ids;
}

Json openingFields(const std::vector<int>& ministers) {
    Json ministerList = Json::array();
    for (const int id : ministers) {
        ministerList.push({{"ministerId", id},
                           {"fightValue", func::getRoleFightValue({.id = id}).fightValue},
                           {"state", between(1, 4)},
                           {"reviveTimes", 0}});
    }
    // Drawn once and used for both total and current blood, so the boss starts unhurt.
    const int blood = between(900, 1000);
    return {{"bossIconId", bossIconId()},   {"ministerReviveGoldCfg", sample("DesertBoss", "#ministerReviveGoldCfg")},
            {"requestInterval", 2},         {"bossTotalBlood", blood},
            {"bossCurBlood", blood},        {"curTotalGold", roleRtUtils::getGoldNum()},
            {"ministerList", ministerList}, {"serverFoughtQueueId", 0}};
}

// Called again and again during a fight, with `clientFoughtQueueId` telling how far the client has
// played. From 60 on the fight counts as over.
Reply enter(const Json& request) {
    constexpr int queueLength = 200, lastBlow = 60;
    const double fought = request["clientFoughtQueueId"].number();
    const bool isOver = fought >= lastBlow;
    const std::vector<int> ministers = ministersAtCourt();
    const auto attacker = [&](int place) -> Json {
        // An empty court falls back on minister 1, as there is nothing to pick from.
        const int ministerId = ministers.empty() ? 1 : rng::pick(ministers);
        // Numbering goes on from the client's place: after 40 come 41 to 80.
        return {{"queueId", fought + place},
                {"isExit", !isOver || place > 1},
                {"isMyMinister", coinToss()},
                {"ministerId", ministerId},
                {"skinId", samplePlayer::skinId(ministerId)},
                {"userName", cat("队列标识八个字", fought + place)},
                {"fightValue", between(1, 20)}};
    };
    // Each reply holds 40 attackers, while the number given as still in the queue is 200 less
    // those fought, such as 160 after 40.
    Json body = {{"ministerQueue", rows(40, attacker)},
                 {"isBossFightEnd", isOver},
                 {"curQueueMinisterNum", queueLength - fought}};
    // Only a request without a queue id gets the opening fields, so later calls don't reset the
    // blood or the ministers.
    if (!request.has("clientFoughtQueueId")) body.merge(openingFields(ministers));
    return ok(body).after(500);
}

Reply revive() { return ok({{"curTotalGold", roleRtUtils::getGoldNum()}}); }
Reply crossAreas() { return ok({{"areaList", rows(between(2, 10), samplePlayer::areaId)}}); }

// ---- Ranks and rewards

Json rankRow(int rank) {
    return {
        {"areaId", samplePlayer::areaId()}, {"rank", rank}, {"name", samplePlayer::longName()}, {"score", damage()}};
}

// Called once for the local boss and once for the cross-server boss, so the two sections have
// different rows. The player's own area and name are real, the rank and damage drawn.
Json rankSection() {
    constexpr samplePlayer::LastHeads lastHeads = {1009, 2038, 3030, 4038, 5086, 6024};
    const Json mine = {{"rank", between(0, 1)},
                       {"areaId", routeRtUtils::getCurAreaId()},
                       {"name", roleRtUtils::getRoleName()},
                       {"score", damage()}};
    return {{"killData", {{"userName", samplePlayer::longName()}, {"headId", samplePlayer::headId(lastHeads)}}},
            {"rankList", rows(20, rankRow)},
            {"myRankData", mine}};
}

// The flag reaches only the cross-server section's `isMyBoss`: entering the ranks shows the boss
// as the player's own, and the damage rank does not.
Reply ranks(bool isMyCrossBoss) {
    const Json myResult = {{"isCrossBoss", coinToss()},
                           {"bossIconId", bossIconId()},
                           {"isMyBoss", true},
                           {"rewards", coinToss() ? randomItems(4) : scored(randomItems(4))}};
    return ok({{"localBossData", rankSection()},
               {"crossBossData", with(rankSection(), {{"isMyBoss", isMyCrossBoss}, {"killerOpenEndCd", 5}})},
               {"myBossRankData", myResult}});
}

Reply damageRank() { return ranks(false); }
Reply enterRank() { return ranks(true); }

// `makeAwards` runs once for each band, so the six bands get separate draws. The band's number is
// ignored.
Json rewardSection(const Fn<Json()>& makeAwards) {
    const auto band = [&](int) -> Json { return {{"award", makeAwards()}}; };
    return {{"myRank", between(0, 1)},
            {"myScore", damage()},
            {"rankReward", rankBands({{1, 1}, {2, 2}, {3, 3}, {4, 5}, {6, 10}, {11, 100}}, band)}};
}

Reply rewards(const Json& boxes) {
    // Only the cross-server awards lead with score; the local ones are plain items.
    const Json cross = rewardSection([] { return scored(someItems()); });
    return ok({{"localReward", rewardSection(someItems)}, {"crossReward", with(cross, {{"crossBoxReward", boxes}})}});
}

Json luckBox(int number) {
    // The score needed is 0, 100 or 200.
    return {{"name", boxName(number)},
            {"award", someItems()},
            {"boxIconId", serverBoxIconId()},
            {"minScore", between(0, 2) * 100}};
}

Json caveBox(int number) {
    // The number doubles as the icon id, and only box 1 is flagged as random.
    return {
        {"name", boxName(number)}, {"boxIconId", number}, {"isRandomAward", number == 1}, {"awardList", someItems()}};
}

// The two reward commands differ in their boxes alone: three with a least score here, two with the
// random flag in the other.
Reply rewardResponse() { return rewards(rows(3, luckBox)); }
Reply rewardInfo() { return rewards(rows(2, caveBox)); }

// ---- Treasure boxes

Json openedBox() { return {{"name", boxName(between(1, 5))}, {"award", randomItems(8)}, {"leftNum", boxesLeft()}}; }

Reply receiveBox() { return ok(openedBox()); }

Reply chooseBox() {
    // An opened box with the total, the waiting time and an icon added; what is left never exceeds
    // the total of 100.
    return ok(
        with(openedBox(), {{"totalNum", boxTotal}, {"cdTime", between(1, 600)}, {"boxIconId", serverBoxIconId()}}));
}

Reply submitScore() {
    // The boxes are fixed, three with icon 1 and one with icon 2, whatever score was submitted.
    const Json boxes = Json::array({{{"boxIconId", 1}, {"boxNum", 3}}, {{"boxIconId", 2}, {"boxNum", 1}}});
    return ok({{"openBoxList", boxes}, {"awardList", someItems()}});
}

Reply openBox() {
    return ok({{"name", randomName("宝箱")}, {"awardList", randomItems(4)}, {"leftNumList", rows(4, boxesLeft)}});
}

// ---- The score shop

Json good(int id) {
    // Prices are in the same score award that the rewards hand out, one unit at a time.
    const Json price = {{"id", 666'666}, {"biZhong", desertScore(1)}, {"dangWei", Json::array({between(1, 100)})}};
    return {{"mallId", 666},
            {"id", id},
            {"limit", between(5, 10)},
            {"hasBuy", between(0, 10)},
            {"prices", Json::array({price})},
            {"award", randomItem()}};
}

Reply mall() { return ok({{"myScore", between(1, 100)}, {"propList", rows(between(5, 30), good)}}); }
// Draws its own item, which need not be the one that the shop listed.
Reply buyGood() { return ok({{"award", randomItem()}}); }

const Module desertBoss("DesertBoss", {
                                          {"DesertBoss.Enter", enter},
                                          {"DesertBoss.Revive", revive},
                                          {"DesertBoss.CrossAreas", crossAreas},
                                          {"DesertBoss.DamageRank", damageRank},
                                          {"DesertBoss.EnterRank", enterRank},
                                          {"DesertBoss.RewardResponse", rewardResponse},
                                          {"DesertBoss.RewardInfo", rewardInfo},
                                          {"DesertBoss.RecieveTreasureBox", receiveBox},
                                          {"DesertBoss.ChooseTreasureBox", chooseBox},
                                          {"DesertBoss.SubmitScore", submitScore},
                                          {"DesertBoss.OpenBox", openBox},
                                          {"DesertBoss.Mall", mall},
                                          {"DesertBoss.Exchange", buyGood},
                                      });

}
}
