// The union boss of the sea war.
#include "config/pirateCfg.hpp"
#include "lib/common/personalData.hpp"
#include "net/fakeData/samplePlayer.hpp"
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

// Beyond the range of a 32-bit integer, hence Count here and countBetween() for the draws up to
// it.
constexpr Count totalBlood = 1'000'000'000'000;
constexpr int maxRevives = 10, stageCount = 10, rankLength = 100;

// At least 1 and at most the boss's whole blood. It also serves as the boss's current blood, which
// is therefore never 0 and never above the total.
Count damage() { return rng::countBetween(1, totalBlood); }

Json getState() {
    using enum pirateCfg::REWARD_GET_STATE;
    return oneOf({CAN_GET_ALREADY_GET, CAN_GET_NOT_GET, CANNOT_GET_AWARD});
}

// The tenth row is the crown prince with the id 1001; the others draw from 1 to 47 and may repeat.
// The state follows from the revives: 10 of 10 gives REVIVE_MAX, anything less gives FREE or
// CAN_REVIVE.
Json fighter(int number) {
    using enum pirateCfg::UNIONBOSS_MINISTER_STATE;
    constexpr int crownPrinceRow = 10, crownPrinceId = 1001;
    const int revives = between(0, maxRevives);
    return {{"ministerId", number == crownPrinceRow ? crownPrinceId : between(1, 47)},
            {"fightValue", rng::countBetween(10'000, 10'000'000'000)},
            {"state", revives == maxRevives ? Json(REVIVE_MAX) : oneOf({FREE, CAN_REVIVE})},
            {"curReviveTime", revives}};
}

Reply enter() {
    const Json stageInfo = {{"curStage", between(1, stageCount)},
                            {"bossType", between(1, pirateCfg::UNIONBOSS_NAME().length())},
                            {"bossTotalBlood", totalBlood},
                            {"bossCurBlood", damage()}};
    return ok({{"myUnionName", "我的联盟名字"},
               {"stageInfo", stageInfo},
               {"lastNoticeId", "1234567"},
               {"reviveCfg", rows(maxRevives, [](int number) { return number; })},
               {"ministerList", rows(10, fighter)}});
}

Json myStanding() { return {{"myRank", between(0, 1)}, {"myDamage", damage()}}; }

Json unionStanding() {
    return {{"unionName", randomName("联盟联盟联盟")}, {"unionRank", between(0, 1)}, {"unionDamage", damage()}};
}

// Four bands, for the ranks 1, 2, 3 and 4 to 8. Items are drawn on each call, so the two band
// lists in the personal reward differ.
Json bands() {
    return rankBands({{1, 1}, {2, 2}, {3, 3}, {4, 8}}, [](int) -> Json { return {{"award", randomItems(10)}}; });
}

Json stageReward(int stage) {
    return {{"stageIdx", stage}, {"awardList", randomItems(between(1, 15))}, {"getState", getState()}};
}

Reply rewards() {
    return ok(
        {{"stageReward", {{"curStage", between(1, stageCount)}, {"stageRewardInfo", rows(stageCount, stageReward)}}},
         {"personalReward",
          with(myStanding(), {{"rankReward", bands()}, {"rewardsLazy", bands()}, {"getState", getState()}})},
         {"unionReward", with(unionStanding(), {{"rankReward", bands()}, {"getState", getState()}})},
         {"seasonChoice", 0}});
}

Json rankRow(int rank) {
    return {
        {"rank", rank}, {"areaId", between(10'000, 900'000)}, {"name", samplePlayer::longName()}, {"score", damage()}};
}

// The personal list marks each row as lazy or not, while the separate rankLazy list uses the plain
// rows without that mark.
Json personalRow(int rank) { return with(rankRow(rank), {{"isLazy", between(0, 1)}}); }

Reply rankings() {
    const Json personalLists = {{"rankList", rows(rankLength, personalRow)}, {"rankLazy", rows(rankLength, rankRow)}};
    return ok({{"personalRank", with(myStanding(), personalLists)},
               {"unionRank", with(unionStanding(), {{"rankList", rows(rankLength, rankRow)}})},
               {"onRankValue", 0},
               {"seasonChoice", 0}});
}

/// The id is handed out as a text of digits and may come back as a number. Anything else counts as 0.
double noticeNumber(const Json& id) {
    const bool isDigits = common::checkAlphanumeric(id.string(), common::Alphabet::digits);
    // number() is asked only of a number or a text of digits: "1234567" gives 1234567 and "12a"
    // gives 0.
    return id.isNumber() || isDigits ? id.number() : 0;
}

// New notices count on from the last id that the client has seen: after "1234567" from enter()
// come 1234568 and 1234569. These ids go out as numbers, so the client may send either form back.
// The client's stage is echoed, so a refresh does not move the fight to another stage.
Reply refresh(const Json& request) {
    const auto notice = [lastId = noticeNumber(request["lastNoticeId"])](int number) -> Json {
        return {{"noticeId", lastId + number}, {"username", samplePlayer::longName()}, {"damage", damage()}};
    };
    // About half of the refreshes bring no notices, and the rest bring one to three.
    const Json notices = rows(coinToss() ? between(1, 3) : 0, notice);
    return ok({{"curStage", request["clientStage"]}, {"bossCurBlood", damage()}, {"addNotice", notices}})
        .after(between(0, 3000));
}

Reply recover() { return ok({{"costItem", randomItem()}}); }
Reply claim() { return ok({{"awardList", randomItems(4)}}); }

// Stage rewards and rank rewards are claimed through the same handler, which does not look at what
// was claimed.
const Module seaBoss("SeaWarfareUnionBoss", {
                                                {"SeaWarfareUnionBoss.Enter", enter},
                                                {"SeaWarfareUnionBoss.Recover", recover},
                                                {"SeaWarfareUnionBoss.Rewards", rewards},
                                                {"SeaWarfareUnionBoss.ReceiveCheckpointReward", claim},
                                                {"SeaWarfareUnionBoss.ReceiveRankReward", claim},
                                                {"SeaWarfareUnionBoss.Rank", rankings},
                                                {"SeaWarfareUnionBoss.Refresh", refresh},
                                            });

}
}
