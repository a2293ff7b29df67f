/*
 * Drives the dungeon scene through a simulated client: a test enters by the main city's door, taps
 * what the screen shows, then checks texts, pictures, gold and the requests that were sent. A
 * scripted reply is queued before the tap that triggers its request, because it answers the next
 * request of that name. Where nothing is scripted, the simulated server answers from its own
 * state, which lets a fight or a claim carry over into later requests. The rules for box levels
 * are checked first, as plain functions without a client.
 */
#include <gmock/gmock.h>

#include "engine/scene/sceneManager.hpp"
#include "host/kit/headMod.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/commonDungeon/controller.hpp"
#include "scenes/commonDungeon/model.hpp"
#include "support/awards.hpp"
#include "support/cityDoors.hpp"
#include "support/client.hpp"

namespace {

constexpr auto fightButton = "btn_fight";
constexpr auto achieveButton = "btn_achieve";
constexpr auto settlement = "点击屏幕继续游戏";
constexpr auto claimedStamp = "stamp/geted";

// endIn is no field of the reply but an offset from the server's clock. A test that sends this
// body must turn it into endStamp and erase it, as enter() does; a negative offset makes a day
// that is already over.
Json enterBody(int ministerId = 1001, Count endIn = 3600) {
    return {{"isOpen", 1},
            {"endStamp", Json()},
            {"boxLv", 0},
            {"boxProgress", 0},
            {"ministerId", ministerId},
            {"ministerCombat", 20'000},
            {"achievementRed", 1},
            {"endIn", endIn}};
}

/// The dungeon entered through its door in the main city, with that enter reply.
void enter(Client& game, Json body = enterBody()) {
    // The time comes from the simulated server, so an endIn of -5 lies in the past on the same
    // clock that stamps the reply.
    const Count now = game.server().world().now();
    body.set("endStamp", now + body["endIn"].count());
    body.erase("endIn");
    // Queued before the door is opened, since opening it sends the request.
    game.server().replyNext("UnionDungeon.Enter", body);
    openDoor(game, "盛典", "联盟副本");
    game.expect("赤焰魔君");
}

// Even indices hit with 1005 and odd ones with 3, so two fighters alternate. The damage adds up to
// 5000 per hit, 90,000 for 18, and need not match the boxProgress that a test puts beside it.
Json hits(int count) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) list.push({{"ministerId", i % 2 ? 3 : 1005}, {"combat", 9000}, {"damage", 5000}});
    return list;
}

}

// A level counts the boxes reached, with the need itself included: 99 gives 0, 100 gives 1, and
// damage far past the last need stays at 3.
TEST(CommonDungeonRules, ABoxLevelIsTheLastBoxWhoseNeedTheDamageReaches) {
    // The last need is text, so both functions must read numbers sent as strings.
    const Json boxes = {{{"needValue", 100}}, {{"needValue", 300}}, {{"needValue", "600"}}};
    for (const auto& [damage, level] :
         {std::pair{0.0, 0}, {99.0, 0}, {100.0, 1}, {299.0, 1}, {300.0, 2}, {600.0, 3}, {9e12, 3}})
        EXPECT_EQ(commonDungeon::boxLevelOf(boxes, damage), level) << damage;
    // The level doubles as the index of the next box: level 1 aims at 300. From level 3 on there
    // is no next box, and the target stays at the last need, 600.
    for (const auto& [level, target] : {std::pair{0, 100.0}, {1, 300.0}, {2, 600.0}, {3, 600.0}, {7, 600.0}})
        EXPECT_EQ(commonDungeon::nextTarget(boxes, level), target) << level;
}

TEST(CommonDungeon, FlagsSentAsTrueAndFalseOpenTheDungeonAndLightTheBadgeLikeOneAndZero) {
    for (const bool isOpen : {true, false}) {
        Client game = Client::inMainCity();
        const Count now = game.server().world().now();
        Json body = enterBody();
        // The body is sent without enter(), which waits for the boss's name and would fail in the
        // closed case.
        body.set("isOpen", isOpen).set("achievementRed", true).set("endStamp", now + 3600).erase("endIn");
        game.server().replyNext("UnionDungeon.Enter", body);
        openDoor(game, "盛典", "联盟副本");
        if (!isOpen) {
            game.expect("副本尚未开启");
            continue;
        }
        game.expect("赤焰魔君");
        EXPECT_TRUE(game.sees("red_dot")) << "the achievement badge is lit";
    }
}

TEST(CommonDungeon, AClosedDungeonShowsItsOpeningTimeAndStaysOutside) {
    Client game = Client::inMainCity();
    // A reply without isOpen counts as closed, even though it carries a box level.
    game.server().replyNext("UnionDungeon.Enter", {{"boxLv", 2}});
    openDoor(game, "盛典", "联盟副本");
    game.expect("副本尚未开启");
    EXPECT_TRUE(game.sees("开启时间：每日00:00-24:00"));
    EXPECT_TRUE(game.isIn(Scene::SCENE_MAIN_CITY));
    // The notice must go away by itself within this time, without a tap.
    game.wait(1300);
    EXPECT_FALSE(game.sees("副本尚未开启"));
    EXPECT_TRUE(game.server().lastSent("UnionDungeon.Enter").has("UserGuid"));
}

TEST(CommonDungeon, TheFighterStandsInTheSkinThatThePlayersMinisterWears) {
    Client game = Client::inMainCity();
    MinisterRecord* minister = ministerMod::getMinisterData(5);
    ASSERT_NE(minister, nullptr);
    // The record is changed in place, before the dungeon is entered, so the scene finds the skin
    // when it builds the fighter. The mark's first part, 2, becomes 3002 in the head mark, and the
    // other four parts pass through unchanged.
    minister->skinMark = "2_1_0_0_0";
    EXPECT_EQ(headMod::getMyMinisterHeadMark(5), "3002_1_0_0_0");
    EXPECT_EQ(headMod::getMyMinisterHeadMark(999), "999_0_0_0_0")
        << "a minister whom the player lacks keeps his own look";
    enter(game, enterBody(5));
    EXPECT_TRUE(game.sees("role_half/3002"));
    EXPECT_TRUE(game.sees(ministerMod::getMinisterName({.id = 5})));
}

TEST(CommonDungeon, AFightOfEighteenHitsPlaysForFourAndAHalfSecondsThenSettlesAndOpensTheBox) {
    Client game = Client::inMainCity();
    enter(game);
    EXPECT_TRUE(game.sees("战斗力：2万"));
    // The settlement takes its total from boxProgress, not from the sum of the hits: 150,000 is
    // shown as 15万, while the 18 hits add up to 90,000.
    game.server().replyNext("UnionDungeon.Fight", {{"boxLv", 3},
                                                   {"boxProgress", 150'000},
                                                   {"achievementRed", 0},
                                                   {"boxAwards", {{1, 4, 0, 30}}},
                                                   {"fightInfo", hits(18)}});
    // Read before the tap, because the award is already paid by the time the settlement shows.
    const auto goldBefore = roleRtUtils::getGoldNum();
    game.tap(fightButton);
    // The two waits bracket the end of the show: nothing at 4.4 seconds, and the settlement looked
    // for from 4.7 seconds on.
    game.wait(4400);
    EXPECT_FALSE(game.sees(settlement));
    game.wait(300);
    game.expect(settlement);
    EXPECT_TRUE(game.sees("造成 15万 伤害！"));
    EXPECT_TRUE(game.sees("开启宝箱等级：3级"));
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 30);
    EXPECT_FALSE(game.sees(fightButton));
    game.tap(settlement);
    game.wait(500);
    EXPECT_TRUE(game.sees("box2_open")) << "box 3 of the table has picture 2, and opens";
    EXPECT_TRUE(game.sees("今日战斗已完成"));
}

TEST(CommonDungeon, OneHitEndsTheShowAfterSevenHundredMilliseconds) {
    Client game = Client::inMainCity();
    enter(game);
    // Level 0 comes without boxAwards, and the settlement must then leave out the heading for
    // items.
    game.server().replyNext("UnionDungeon.Fight", {{"boxLv", 0}, {"boxProgress", 5000}, {"fightInfo", hits(1)}});
    game.tap(fightButton);
    game.wait(550);
    EXPECT_FALSE(game.sees(settlement));
    // With the wait before it, this accepts a settlement between 550 and 850 milliseconds after
    // the tap.
    game.expect(settlement, 300);
    EXPECT_FALSE(game.sees("获得道具")) << "no box level, no items";
}

TEST(CommonDungeon, AFightOfMoreThanAHundredHitsPlaysEveryHitThenEndsItsShow) {
    Client game = Client::inMainCity();
    enter(game);
    game.server().replyNext("UnionDungeon.Fight", {{"boxLv", 1}, {"boxProgress", 600'000}, {"fightInfo", hits(120)}});
    game.tap(fightButton);
    // At 26 seconds the 120 hits must still be playing; a show cut off at a hundred would have
    // settled by then.
    game.wait(26'000);
    EXPECT_FALSE(game.sees(settlement)) << "the hits past the hundredth still play";
    game.expect(settlement, 5'000);
    game.tap(settlement);
    game.wait(300);
    EXPECT_TRUE(game.sees("排行")) << "the mask is gone";
    // Opening the rank list shows that taps reach the scene again after a long show.
    game.tap("排行");
    game.expect("联盟成员");
}

TEST(CommonDungeon, AFailedFightKeepsTheFighterAndTheButton) {
    Client game = Client::inMainCity();
    enter(game);
    // A refusal must not use up the day's fight: once the pop-up is dismissed, the fighter with
    // his 20,000 combat, shown as 2万, and the button are still there.
    game.server().refuseNext("UnionDungeon.Fight", "今日已战斗");
    game.tap(fightButton);
    game.expect("今日已战斗");
    game.tap("确");
    EXPECT_TRUE(game.sees(fightButton));
    EXPECT_TRUE(game.sees("战斗力：2万"));
}

TEST(CommonDungeon, AnEndedDayShowsNoFightButtonAndAFinishedFighterNoneEither) {
    const struct {
        int ministerId;
        Count endIn;
        const char* words;
    } cases[] = {{1001, -5, "今日副本已结束"}, {0, 3600, "今日战斗已完成"}};
    for (const auto& [ministerId, endIn, words] : cases) {
        Client game = Client::inMainCity();
        enter(game, enterBody(ministerId, endIn));
        EXPECT_TRUE(game.sees(words)) << words;
        EXPECT_FALSE(game.sees(fightButton)) << words;
        // The label of a running event follows the time alone, so it stays for a player who has
        // finished his fight.
        EXPECT_EQ(game.sees("活动进行时"), endIn > 0) << words;
    }
}

TEST(CommonDungeon, StageRewardsClaimOneByOneAndAllAtOnceAndTheBadgeFollows) {
    Client game = Client::inMainCity();
    enter(game);
    // State 1 is a claimed row, 0 a claimable one and -1 one whose stage is not reached. Each row
    // shows the total against its own stage, so with a total of 12 the stage of 10 reads (12/10),
    // which lets the test pick a button by its row.
    game.server().replyNext("UnionDungeon.AwardList",
                            {{"totalLv", 12},
                             {"itemAward",
                              {{{"progress", 5}, {"state", 1}, {"awards", {{1, 4, 0, 1}}}},
                               {{"progress", 10}, {"state", 0}, {"awards", {{1, 4, 0, 2}}}},
                               {{"progress", 20}, {"state", -1}, {"awards", {{1, 4, 0, 3}}}}}},
                             {"unionAward",
                              {{{"progress", 8}, {"state", 0}, {"awards", {{1, 4, 0, 4}}}},
                               {{"progress", 9}, {"state", 0}, {"awards", {{1, 4, 0, 5}}}}}}});
    game.tap(achieveButton);
    game.expect("个人奖励");
    EXPECT_TRUE(game.sees("联盟奖励"));
    EXPECT_TRUE(game.sees("(12/10)"));

    game.server().replyNext("UnionDungeon.Award", {{"awards", {{1, 4, 0, 2}}}});
    game.tapNear("领 取", "(12/10)");
    game.expect(congratulation);
    const Json claim = game.server().lastSent("UnionDungeon.Award");
    // Type 1 names the personal list and type 2 the union's; progress tells the server which stage
    // is claimed.
    EXPECT_EQ(claim["awardType"], 1);
    EXPECT_EQ(claim["progress"], 10);
    dismissRewards(game);
    EXPECT_EQ(game.count(claimedStamp), 2) << "the claimed row is stamped beside the one that came claimed";
    // The stage of 20 is beyond the total of 12. Its button can still be tapped, but answers with
    // a notice in place of a reward.
    game.tapNear("领 取", "(12/20)");
    game.expect("宝箱总等级未达到，暂不可领取");

    game.tap("联盟奖励");
    game.server().replyNext("UnionDungeon.OneKeyAward", {{"awards", {{1, 4, 0, 9}}}});
    game.tap("一键领取");
    game.expect(congratulation);
    const Json oneKey = game.server().lastSent("UnionDungeon.OneKeyAward");
    EXPECT_EQ(oneKey["awardType"], 2);
    EXPECT_FALSE(oneKey.has("UserGuid"));
    dismissRewards(game);
    // The stamps counted are those of the union's list, now the one on view; its two rows came in
    // state 0, so both stamps are due to the single request.
    EXPECT_EQ(game.count(claimedStamp), 2) << "both of the union's rows are stamped";
    game.tap("kit/close");
    game.wait(300);
    EXPECT_FALSE(game.sees("个人奖励"));
    EXPECT_FALSE(game.sees("red_point")) << "no claimable row is left";
}

TEST(CommonDungeon, TheRankListsTheMembersAndCloses) {
    Client game = Client::inMainCity();
    enter(game);
    Json ranked;
    // The callback copies the list out of the server's own reply and leaves the reply as it is, so
    // the rows on screen can be compared with the names that were really sent.
    game.server().editNext("UnionDungeon.Rank", [&](Json& envelope) { ranked = envelope["Body"]["rankList"]; });
    game.tap("排行");
    game.expect("联盟成员");
    // The loop at the end reads the first three rows, so a shorter list has to stop the test here.
    ASSERT_GE(ranked.size(), 3u);
    EXPECT_TRUE(game.sees("武德大帝")) << "a member of his union";
    EXPECT_FALSE(game.sees("沈怀远")) << "of no union of his";
    EXPECT_TRUE(game.sees("*排行榜每日活动结束后清空"));
    EXPECT_FALSE(game.server().lastSent("UnionDungeon.Rank")["UserGuid"].string().empty());
    // Each medal row, like every other row, shows its place in the rank column, left of the name.
    const auto placeBeside = [&game](std::string_view place, std::string_view name) {
        const Rect row = game.locate(name);
        const double middle = row.y + row.height / 2;
        // The same digit may stand elsewhere on the screen, so every occurrence is tried. A match
        // has its middle within 20 of the name's middle and ends left of where the name begins.
        for (const Rect& each : game.placesOf(place))
            if (std::abs(each.y + each.height / 2 - middle) < 20 && each.x + each.width < row.x) return true;
        return false;
    };
    for (Count place = 1; place <= 3; ++place)
        EXPECT_TRUE(placeBeside(std::to_string(place), ranked[place - 1]["memberName"].string())) << place;
}

TEST(CommonDungeon, ARankValueBeyondAWholeNumberIsStillListed) {
    Client game = Client::inMainCity();
    enter(game);
    // Casting a double of 1e300 to an integer type is undefined in C++, as no integer type is that
    // wide. Both signs are sent, and the ordinary row after them must still appear.
    game.server().replyNext("UnionDungeon.Rank", {{"rankList",
                                                   {{{"memberName", "沈怀远"}, {"value", 1e300}},
                                                    {{"memberName", "苏听雪"}, {"value", -1e300}},
                                                    {{"memberName", "陆青崖"}, {"value", 64'000}}}}});
    game.tap("排行");
    game.expect("联盟成员");
    EXPECT_TRUE(game.sees("苏听雪"));
    EXPECT_TRUE(game.sees("陆青崖"));
}

// Nothing is scripted here: the second entry learns from the server's own state that the day's
// fight is done.
TEST(CommonDungeon, TheStandInLetsADayBeFoughtOnceAndLeavesToTheMainCity) {
    Client game = Client::inMainCity();
    openDoor(game, "盛典", "联盟副本");
    game.expect("赤焰魔君");
    game.tap(fightButton);
    game.expect(settlement, 8000);
    game.tap(settlement);
    game.wait(300);
    game.tap("kit/close");
    game.wait(500);
    EXPECT_TRUE(game.isIn(Scene::SCENE_MAIN_CITY));
    openDoor(game, "盛典", "联盟副本");
    game.expect("今日战斗已完成");
    EXPECT_FALSE(game.sees(fightButton));
}

TEST(CommonDungeon, AStageRewardWhoseReplyComesAfterThePlayerHasLeftStillPays) {
    Client game = Client::inMainCity();
    enter(game);
    game.server().replyNext("UnionDungeon.AwardList",
                            {{"totalLv", 12},
                             {"itemAward", {{{"progress", 10}, {"state", 0}, {"awards", {{1, 4, 0, 2}}}}}},
                             {"unionAward", Json::array()}});
    game.tap(achieveButton);
    game.expect("个人奖励");
    const Count gold = roleRtUtils::getGoldNum();
    // Holding the reply keeps the claim pending while the player changes scene. The gold must then
    // be paid by code that does not depend on the dungeon still being open.
    const auto claim = game.server().hold("UnionDungeon.Award");
    game.tapNear("领 取", "(12/10)");
    game.open(Scene::SCENE_THRONE);
    claim.answer({{"awards", {{1, 4, 0, 2}}}});
    game.wait(300);
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold + 2);
}

TEST(CommonDungeon, TheStandInJudgesTheUnionsStagesByTheTotalThatTheyAreShownAgainst) {
    Client game = Client::inMainCity();
    openDoor(game, "盛典", "联盟副本");
    game.expect("赤焰魔君");
    game.tap(achieveButton);
    game.expect("个人奖励");
    game.tap("联盟奖励");
    game.expect("(6/10)");
    game.tapNear("领 取", "(6/10)");
    game.expect("宝箱总等级未达到，暂不可领取");
    // The client refuses by itself: with a total of 6, the stage of 10 sends no request, while the
    // stage of 5 is claimed normally.
    EXPECT_TRUE(game.server().sent("UnionDungeon.Award").empty()) << "a stage beyond the total is not claimable";
    game.tapNear("领 取", "(6/5)");
    game.expect(congratulation);
}

TEST(CommonDungeon, TheBoxOfTheDayShowsWhatTheFightGaveWithItsStampClearOfTheCounts) {
    Client game = Client::inMainCity();
    openDoor(game, "盛典", "联盟副本");
    game.expect("赤焰魔君");
    const Count gold = roleRtUtils::getGoldNum();
    game.tap(fightButton);
    game.expect(settlement, 8000);
    game.tap(settlement);
    game.wait(300);
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold + 300) << "the stand-in's fourth box gives what the table lists";
    game.tap("box2_open");
    game.expect("等级4");
    const Rect stamp = game.locate("geted");
    for (const Rect& count : game.placesOf("300")) {
        // Two rectangles are apart when one ends before the other begins, on either axis; touching
        // edges count as apart.
        const bool apart = stamp.x >= count.x + count.width || count.x >= stamp.x + stamp.width ||
                           stamp.y >= count.y + count.height || count.y >= stamp.y + stamp.height;
        EXPECT_TRUE(apart) << "the stamp covers an award's count";
    }
}
