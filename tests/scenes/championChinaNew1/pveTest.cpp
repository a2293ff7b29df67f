/*
 * Drives the tripod exploration screen through a test client whose in-memory server answers
 * requests, then checks the requests sent, the text and pictures shown, and the player's gold. The
 * usual path is to prepare a server reply, open the screen with openPve, act by tap, let time pass
 * with wait and compare. Replies have to be prepared before the step that sends their request. The
 * waits are worked out from the figures in enterBody, such as the 2 second poll interval and the 5
 * second cool-down, so changing a default there shifts many expectations. Two tests go below the
 * screen, one to ExploreBox::heightFor and one to the model.
 */
#include <gmock/gmock.h>

#include "engine/scene/sceneManager.hpp"
#include "launch/screen.hpp"
#include "modules/navigation/params/championChinaNew.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/championChinaNew1/pve/exploreBox.hpp"
#include "scenes/championChinaNew1/pve/model.hpp"
#include "support/client.hpp"
#include "support/longTexts.hpp"
#include "support/memoryNetwork.hpp"
#include "support/outcomeCounts.hpp"

namespace {

// These strings both open a screen and are compared with currentSceneName, so a check for pvePath
// means the player has not been led on yet.
constexpr auto pvePath = "scenes.championChinaNew1.pve.scene";
constexpr auto pvpPath = "scenes.championChinaNew1.pvp.scene";
constexpr auto exploreButton = "探 索";
/// The magnifier's half circle, at one step a frame.
constexpr Millis magnifierTime = 700;

// Builds the reply to Throne.EnterPVE: one area with one of its three stones left, half health,
// three exploration points, and two treatments on sale. The entries of changes go over these
// defaults.
Json enterBody(Json changes = Json::object()) {
    Json body = {{"countDown", 100},
                 {"stonesCur", 0},
                 {"stonesMax", 7},
                 {"requestInterval", 2},
                 {"exploreCd", 5},
                 {"buyExploreFirstCost", 10},
                 {"buyExploreCostAdd", 5},
                 {"maxExplorePoints", 15},
                 {"addExplorePoint", 2},
                 {"areaInfo", Json::array({{{"areaType", 1},
                                            {"stonesMax", 3},
                                            {"stonesRemain", 1},
                                            {"exploreProgress", 3},
                                            {"exploreMaxProgress", 10},
                                            {"award", {{1, 4, 0, 10}, {1, 4, 0, 20}}}}})},
                 {"myInfo", {{"bloodCur", 500}, {"bloodMax", 1000}, {"explorePoints", 3}, {"buyExplore", 2}}},
                 {"buyTreatmentCfg", Json::array({{{"buyNums", 1}, {"cost", {1, 4, 0, 15}}, {"percent", 0.3}},
                                                  {{"buyNums", 2}, {"cost", {1, 4, 0, 20}}, {"percent", 0.5}}})}};
    // Only top-level keys are merged. A nested object passed in changes replaces the default one
    // whole, so giving myInfo with bloodCur alone would lose the points and the maximum health.
    for (const auto& [key, value] : changes.members()) body.set(key, value);
    return body;
}

// Opens the screen on tripod 5 and waits 300 ms for the entry reply to arrive. Tests that count
// seconds start from this point, so up to 300 ms of the first interval or countdown has already
// run when it returns.
void openPve(Client& game, const Json& body = enterBody()) {
    game.server().replyNext("Throne.EnterPVE", body);
    game.open(pvePath, championChinaNew1::TripodParams{.tripodId = 5});
    game.wait(300);
}

void openOuterArea(Client& game) {
    game.tap("外");
    game.expect("扬州外围");
}

// Fills the gap left by enterBody's shallow merge: it starts from the same four default fields and
// changes single ones, so a test can set the health and keep the rest. Its defaults repeat those
// of enterBody and have to be kept equal to them.
Json myInfo(Json changes) {
    Json info = {{"bloodCur", 500}, {"bloodMax", 1000}, {"explorePoints", 3}, {"buyExplore", 2}};
    for (const auto& [key, value] : changes.members()) info.set(key, value);
    return info;
}

}

TEST(TripodExploration, PollsEveryIntervalWithoutTheGuidAndDropsAStaleReply) {
    Client game = Client::inMainCity();
    openPve(game);
    game.server().forgetSent();
    // The entry reply came within openPve's 300 ms, so the first poll is due 2000 to 2300 ms after
    // opening. This wait ends at 1700, before the poll, and the 600 ms below end at 2300, after
    // it.
    game.wait(1400);
    EXPECT_TRUE(game.server().sent("Throne.PVERefresh").empty()) << "one interval after the reply";
    // The hold is placed before the poll goes out, so that its reply can be given by hand after
    // the second poll has been answered.
    const auto first = game.server().hold("Throne.PVERefresh");
    game.wait(600);
    ASSERT_EQ(game.server().sent("Throne.PVERefresh").size(), 1u);
    EXPECT_FALSE(game.server().lastSent("Throne.PVERefresh").has("UserGuid"));
    EXPECT_EQ(game.server().lastSent("Throne.PVERefresh")["tripodId"], 5);

    game.server().replyNext("Throne.PVERefresh", {{"stonesCur", 2}, {"tripodState", 1}});
    game.wait(2000);
    ASSERT_EQ(game.server().sent("Throne.PVERefresh").size(), 2u) << "a poll at every tick";
    game.expect("灵石：2/7");
    // The replies now arrive in the wrong order: the first poll says 1 stone after the second has
    // said 2. Taking it would turn the count back to 1/7.
    first.answer({{"stonesCur", 1}, {"tripodState", 1}});
    game.wait(100);
    EXPECT_TRUE(game.sees("灵石：2/7")) << "the older poll's reply is dropped";
}

TEST(TripodExploration, OnlyTheFifthRefusedPollInARowShowsItsPopUp) {
    Client game = Client::inMainCity();
    openPve(game);
    // Each round lasts one interval of 2 seconds and so covers one poll. The refusal serves a
    // single request, which is why it is queued anew every time.
    for (int poll = 1; poll <= 4; ++poll) {
        game.server().refuseNext("Throne.PVERefresh", "刷新失败");
        game.wait(2000);
        EXPECT_FALSE(game.sees("刷新失败")) << poll;
    }
    game.server().refuseNext("Throne.PVERefresh", "刷新失败");
    game.wait(2000);
    game.expect("刷新失败");
    game.tap("确");
    // The sixth refusal in the row stays silent too, so the pop-up belongs to the fifth alone and
    // not to every refusal from the fifth on.
    game.server().refuseNext("Throne.PVERefresh", "又失败了");
    game.wait(2000);
    EXPECT_FALSE(game.sees("又失败了"));
}

TEST(TripodExploration, TheExploreBoxShowsTheAreaAndExploresAfterTheMagnifier) {
    Client game = Client::inMainCity();
    openPve(game);
    openOuterArea(game);
    EXPECT_TRUE(game.sees("3/10"));
    // The 7 is what remains of the area's progress: exploreMaxProgress 10 less exploreProgress 3.
    EXPECT_TRUE(game.sees("*再探索7次，必定出现精英怪"));
    EXPECT_TRUE(game.sees("1/3")) << "the cost of one exploration over the points";

    game.server().replyNext("Throne.Explore", {{"eventType", 3},
                                               {"infoEventStart", {{"detail", "你发现了一口宝箱"}}},
                                               {"infoEventEnd", {{"award", {{1, 4, 0, 5}}}, {"getStones", 1}}}});
    game.tap(exploreButton);
    EXPECT_TRUE(game.server().sent("Throne.Explore").empty()) << "the magnifier circles first";
    game.wait(magnifierTime);
    EXPECT_EQ(game.server().lastSent("Throne.Explore")["areaType"], 1);
    game.expect("你发现了一口宝箱");
    // This tap falls inside the lock and must do nothing. The 100 ms after it and the 700 ms below
    // together pass the 600 ms, so the next tap closes the box.
    game.tap("你发现了一口宝箱");
    game.wait(100);
    EXPECT_TRUE(game.sees("你发现了一口宝箱")) << "the chest box is locked for its first 600 ms";
    game.wait(700);
    game.tap("点击屏幕继续游戏");
    game.expectGone("你发现了一口宝箱");
    // The area had stonesRemain 1 and the chest brought getStones 1, so none is left and the box
    // changes its text.
    game.expect("本区域灵石已全部获得，圣上可继续进行探索");
}

// The chest's words are the server's: however many, they stand in a few lines between the chest and the hint.
TEST(TripodExploration, AChestOfEndlessWordsKeepsThemClearOfTheChestAndTheHint) {
    Client game = Client::inMainCity();
    openPve(game);
    openOuterArea(game);
    game.server().replyNext("Throne.Explore", {{"eventType", 3},
                                               {"infoEventStart", {{"detail", "宝箱" + longText("箱", 2000)}}},
                                               {"infoEventEnd", {{"award", {{1, 4, 0, 5}}}}}});
    game.tap(exploreButton);
    game.wait(magnifierTime);
    game.expect("宝箱");
    game.wait(700);
    const Rect words = game.locate("宝箱");
    // The upper bound is a fixed distance from the middle of the screen, the lower one is the
    // hint's own position. The 2,000 characters have to fit between the two.
    EXPECT_GT(words.top(), screenMH() + 180);
    EXPECT_LT(words.bottom(), game.locate("点击屏幕继续游戏").top());
    game.tap("点击屏幕继续游戏");
    game.expectGone("宝箱");
}

TEST(TripodExploration, AWildStoneCountDrawsAtMostSixSlotsOnTheMapAndInTheBox) {
    // The smallest int is written as a subtraction because 2147483648 does not fit an int; a plain
    // literal would give the pair a wider second type and the two list entries would no longer
    // agree. The values also strain the arithmetic: 40 less the smallest int is beyond the range
    // of int.
    for (const auto& [most, remain] : {std::pair{40, -2147483647 - 1}, {2147483647, 0}}) {
        Client game = Client::inMainCity();
        openPve(game, enterBody({{"areaInfo", Json::array({{{"areaType", 1},
                                                            {"stonesMax", most},
                                                            {"stonesRemain", remain},
                                                            {"exploreMaxProgress", 10}}})}}));
        EXPECT_EQ(game.count("stones_bg"), championChinaNew1::pve::mostStoneSlots) << most;
        openOuterArea(game);
        // The map stays drawn under the box, so its slots are counted again together with the
        // box's own.
        EXPECT_EQ(game.count("stones_bg"), 2 * championChinaNew1::pve::mostStoneSlots) << most;
    }
}

TEST(TripodExploration, TheCoolDownGreysTheButtonsOfEveryBoxUntilItEnds) {
    Client game = Client::inMainCity();
    openPve(game);
    openOuterArea(game);
    // An empty infoEventEnd is a chest without award or stone. It still opens a box, which has to
    // be closed before the explore button can be tapped again.
    game.server().replyNext("Throne.Explore", {{"eventType", 3}, {"infoEventEnd", Json::object()}});
    game.tap(exploreButton);
    game.wait(magnifierTime + 1000);
    game.tap("点击屏幕继续游戏");
    game.wait(400);
    // About 2.1 seconds after the first tap, well within exploreCd of 5. The 4 seconds waited
    // further down bring the total to some 6.8, past the end whether the cool-down counts from the
    // tap or from the reply.
    game.tap(exploreButton);
    game.wait(magnifierTime);
    EXPECT_EQ(game.server().sent("Throne.Explore").size(), 1u) << "grey during the cool-down";
    game.wait(4000);
    game.tap(exploreButton);
    game.wait(magnifierTime);
    EXPECT_EQ(game.server().sent("Throne.Explore").size(), 2u);
}

TEST(TripodExploration, AnExplorationThatBringsNothingFreesTheButtonsAgain) {
    // Runs through the ways a request can end without a result. Some of them show a pop-up and
    // some do not, hence the conditional tap on the confirm button below.
    for (const auto& [answer, envelope] : endsWithoutResult("探索失败")) {
        Client game = Client::inMainCity();
        openPve(game);
        openOuterArea(game);
        game.server().replyNextEnvelope("Throne.Explore", envelope);
        game.tap(exploreButton);
        game.wait(magnifierTime + 300);
        if (game.sees("探索失败")) game.tap("确");
        game.wait(300);
        // This second tap comes less than 2 seconds after the first. Its request goes out only if
        // the failed exploration has left no 5 second cool-down behind.
        game.tap(exploreButton);
        game.wait(magnifierTime + 300);
        EXPECT_EQ(game.server().sent("Throne.Explore").size(), 2u) << answer;
    }
}

// The rule is an equality, not a lower limit: 1 is refused with a message and sends nothing, while
// 0 and 2 both let the request go.
TEST(TripodExploration, OnlyAHealthOfExactlyOneStopsAnExploration) {
    const struct {
        Count blood;
        std::size_t sent;
    } cases[] = {{1, 0}, {0, 1}, {2, 1}};
    for (const auto& [blood, sent] : cases) {
        Client game = Client::inMainCity();
        openPve(game, enterBody({{"myInfo", myInfo({{"bloodCur", blood}})}}));
        openOuterArea(game);
        game.tap(exploreButton);
        game.wait(magnifierTime);
        EXPECT_EQ(game.server().sent("Throne.Explore").size(), sent) << blood;
        if (sent == 0) game.expect("血量过低，请先进行治疗或提升战力！");
    }
}

// The enemy ends with 0 health in both cases, so its health would call both a victory. Only the
// award list differs, and an empty one must read as a defeat.
TEST(TripodExploration, AFightIsWonByItsAwardsAloneAndRedrawsTheHealth) {
    const struct {
        Json award;
        const char* shown;
    } cases[] = {{{{1, 4, 0, 30}}, "击败了精英守卫"}, {Json::array(), "挑战失败，圣上可进行治疗或提升战力！"}};
    for (const auto& [award, shown] : cases) {
        Client game = Client::inMainCity();
        openPve(game);
        openOuterArea(game);
        game.server().replyNext("Throne.Explore",
                                {{"eventType", 2},
                                 {"infoEventStart", {{"bloodEnemy", 800}, {"bloodEnemyMax", 800}}},
                                 {"infoEventEnd", {{"bloodMyEnd", 200}, {"bloodEnemyEnd", 0}, {"award", award}}}});
        game.tap(exploreButton);
        game.expect("精英守卫");
        game.expect(shown);
        game.tap(shown);
        // The 200 is bloodMyEnd, which replaces the 500 from the entry reply after a victory and
        // after a defeat alike.
        game.expect("200/1000");
    }
}

TEST(TripodExploration, WithoutPointsTheBoxBuysOnePointAfterAskingAndExploresAtOnce) {
    Client game = Client::inMainCity();
    openPve(game, enterBody({{"myInfo", myInfo({{"explorePoints", 0}})}}));
    openOuterArea(game);
    EXPECT_FALSE(game.sees(exploreButton));
    // The price is buyExploreFirstCost 10 plus buyExplore 2 times buyExploreCostAdd 5, which makes
    // 20.
    game.expect("20");  // the first price, and two points bought at 5 each
    const auto goldBefore = roleRtUtils::getGoldNum();
    game.server().replyNext("Throne.Relax", {{"cost", {1, 4, 0, 20}}, {"explorePoints", 1}});
    game.server().replyNext("Throne.Explore", {{"eventType", 3}, {"infoEventEnd", Json::object()}});
    game.tap("gold.png");
    game.expect("确认花费");
    game.tap("本次不再提示");
    game.tap("确");
    // Shorter than magnifierTime, so the exploration that follows a purchase is expected without a
    // full half circle of the magnifier before it.
    game.wait(500);
    EXPECT_EQ(game.server().lastSent("Throne.Relax")["buyNums"], 1);
    // The gold goes down by the cost named in the reply to Throne.Relax, and once only.
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 20);
    EXPECT_FALSE(game.sees("购买成功！"));
    EXPECT_EQ(game.server().sent("Throne.Explore").size(), 1u);
}

TEST(TripodExploration, TheRecoveryChecksOnceAtZeroAndWaitsForAFailureToBeConfirmed) {
    Client game = Client::inMainCity();
    openPve(game, enterBody({{"nextRecoverCd", 2}}));
    // The 2 points come from addExplorePoint, while the time comes from nextRecoverCd, which
    // happens to be 2 as well.
    game.expect("00:00:02后恢复2点");
    // With the reply held back the request stays in flight, so the next 3 seconds show whether the
    // countdown standing at zero sends another.
    const auto check = game.server().hold("Throne.CheckRecover");
    game.wait(3100);
    EXPECT_EQ(game.server().sent("Throne.CheckRecover").size(), 1u);
    game.wait(3000);
    EXPECT_EQ(game.server().sent("Throne.CheckRecover").size(), 1u) << "one in flight at a time";
    check.refuse("稍后再试");
    game.expect("稍后再试");
    game.wait(3000);
    EXPECT_EQ(game.server().sent("Throne.CheckRecover").size(), 1u) << "not while its pop-up is open";
    // Queued before the pop-up is closed, because closing it is what allows the next check to go
    // out.
    game.server().replyNext("Throne.CheckRecover", {{"nextRecoverCd", 0}, {"explorePoints", 5}});
    game.tap("确");
    game.wait(1100);
    EXPECT_EQ(game.server().sent("Throne.CheckRecover").size(), 2u);
    game.expect("5/15");
    game.wait(3000);
    EXPECT_EQ(game.server().sent("Throne.CheckRecover").size(), 2u) << "a count of 0 stops the countdown";
}

TEST(TripodExploration, ARecoveryCheckEndingWithoutAPopUpLetsTheNextOneGo) {
    Client game = Client::inMainCity();
    openPve(game, enterBody({{"nextRecoverCd", 1}}));
    // This reply has neither a Body nor a message to show. There is no pop-up whose closing could
    // release the next check, so the check must be released by the reply itself.
    game.server().replyNextEnvelope("Throne.CheckRecover", {{"Stat", 1}});
    game.wait(2100);
    ASSERT_EQ(game.server().sent("Throne.CheckRecover").size(), 1u);
    game.server().replyNextEnvelope("Throne.CheckRecover", {{"Stat", 870702}, {"Message", "稍后再试"}, {"uiType", 1}});
    game.wait(1000);
    EXPECT_EQ(game.server().sent("Throne.CheckRecover").size(), 2u) << "after a reply without Body";
    game.wait(1000);
    EXPECT_EQ(game.server().sent("Throne.CheckRecover").size(), 3u) << "after a refusal shown as a toast";
}

TEST(TripodExploration, ARecoveryCheckWithoutBodyAsksOnceASecondNotUnderAnotherPopUpAndEndsWithTheScreen) {
    Client game = Client::inMainCity();
    // The handler sees every request from here on. Those other than the recovery check get the
    // answer the server would have given anyway, so refuseNext and replyNext go on working below.
    game.server().meddle([](Delivery& delivery) {
        if (delivery.posted->fields["cmd"].string() != "Throne.CheckRecover")
            return delivery.answer(delivery.execute());
        delivery.answer({{"Stat", 1}});
    });
    openPve(game, enterBody({{"nextRecoverCd", 1}}));
    const auto checks = [&game] { return game.server().sent("Throne.CheckRecover").size(); };
    game.wait(5100);
    // The range leaves room for where the second ticks fall within the 5.1 seconds. A check sent
    // again as soon as its reply came would go far beyond five.
    EXPECT_GE(checks(), 3u);
    EXPECT_LE(checks(), 5u) << "a reply without Body is asked about again a second later, no sooner";

    game.server().refuseNext("Throne.Explore", "探索失败");
    openOuterArea(game);
    game.tap(exploreButton);
    game.wait(magnifierTime + 300);
    game.expect("探索失败");
    // The count is taken once the pop-up is up, so checks sent during the magnifier's turn do not
    // matter.
    const std::size_t underPopUp = checks();
    game.wait(3000);
    EXPECT_EQ(checks(), underPopUp) << "nothing is asked while another request's pop-up waits to be read";
    game.tap("确");
    game.wait(2100);
    EXPECT_GT(checks(), underPopUp);

    game.open(pvpPath, championChinaNew1::TripodParams{.tripodId = 5});
    game.wait(300);
    // Counted 300 ms after the change of screen, which leaves out a check sent just before it.
    const std::size_t left = checks();
    game.wait(3000);
    EXPECT_EQ(checks(), left) << "none once the screen is gone";
}

TEST(TripodExploration, TheSettlementNoticeCountsThreeSecondsThenOpensTheOccupationOnce) {
    Client game = Client::inMainCity();
    openPve(game);
    // One reply raises two notices: tripodState 3 is the settlement, and stonesCur 7 equals
    // stonesMax, which alone would announce the gathered stones.
    game.server().replyAlways("Throne.PVERefresh",
                              {{"tripodState", 3}, {"areaId", 2}, {"roleName", "司马长风"}, {"stonesCur", 7}});
    game.wait(2000);
    game.expect("成功夺得扬州鼎");
    game.expect("00:00:03");
    EXPECT_FALSE(game.sees("灵石已集齐")) << "the notice that leads on first stands alone";
    game.server().forgetSent();
    game.wait(1000);
    game.expect("00:00:02");
    EXPECT_TRUE(game.server().sent("Throne.PVERefresh").empty()) << "the poll has stopped";
    game.wait(1000);
    EXPECT_EQ(sceneManager::currentSceneName(), pvePath);
    // Brings the time since the notice was first seen to 3.1 seconds, just past its three.
    game.wait(1100);
    EXPECT_EQ(sceneManager::currentSceneName(), pvpPath) << "the other notice, raised by the same poll, ends later";
    EXPECT_EQ(sceneManager::currentScene()->params<championChinaNew1::TripodParams>().tripodId, 5);
}

TEST(TripodExploration, AllStonesGatheredLeadOnToTheOccupationAfterFiveSeconds) {
    Client game = Client::inMainCity();
    openPve(game);
    // Here tripodState is 1, so the gathered stones are the only reason to lead on. The checks at
    // 4.5 and 5.5 seconds enclose the five second countdown.
    game.server().replyAlways("Throne.PVERefresh", {{"tripodState", 1}, {"stonesCur", 7}});
    game.wait(2000);
    game.expect("灵石已集齐");
    game.wait(4500);
    EXPECT_EQ(sceneManager::currentSceneName(), pvePath);
    game.wait(1000);
    EXPECT_EQ(sceneManager::currentSceneName(), pvpPath);
}

TEST(TripodExploration, TheTreatmentBoxPricesTheNextRowAndRunsOut) {
    Client game = Client::inMainCity();
    openPve(game);
    game.tap("治 疗");
    // No treatment has been bought yet, so the first row of buyTreatmentCfg applies: percent 0.3
    // is shown as 30%, and both of the 2 rows are still to be had.
    game.expect("，回复30%血量？");
    game.expect("购买次数：2/2");
    game.server().replyNext("Throne.Cure", {{"cost", {1, 4, 0, 15}}, {"bloodCur", 800}});
    game.tap("购 买");
    game.expect("治疗成功！");
    game.expect("800/1000");
    EXPECT_EQ(game.server().lastSent("Throne.Cure")["buyNums"], 1);

    Client spent = Client::inMainCity();
    // With buyTreatment 2 both configured rows are used up, so there is no next row to price and 0
    // of 2 remain.
    openPve(spent, enterBody({{"myInfo", myInfo({{"buyTreatment", 2}})}}));
    spent.tap("治 疗");
    spent.expect("治疗次数已用完");
    spent.expect("购买次数：0/2");
}

TEST(TripodExploration, TheOccupationZoneSaysSevenStonesUntilTheyAreGathered) {
    Client game = Client::inMainCity();
    // A stonesMax other than 7 shows that the sentence does not take its number from the reply.
    openPve(game, enterBody({{"stonesMax", 3}}));
    game.tap("champion_china/ding");
    game.expect("收集7颗灵石，即可前往争夺州鼎");
}

// The height is 750 plus 150 for every full four awards. The stone follows the awards in rows of
// four: three awards and the stone fill one row, while four awards push the stone into a second
// one, giving 900.
TEST(TripodExploration, TheExploreBoxMakesRoomForTheStoneAfterEveryFourthAward) {
    using championChinaNew1::pve::ExploreBox;
    const struct {
        std::size_t awards;
        double height;
    } cases[] = {{0, 750}, {3, 750}, {4, 900}, {7, 900}, {8, 1050}};
    for (const auto& [awards, height] : cases) EXPECT_EQ(ExploreBox::heightFor(awards), height) << awards;
}

TEST(TripodExploration, WhatAnExplorationWonReachesThePlayerWhoHasLeft) {
    Client game = Client::inMainCity();
    openPve(game);
    openOuterArea(game);
    const auto gold = roleRtUtils::getGoldNum();
    // The reply is held so that the player can leave while the exploration is under way.
    const auto reply = game.server().hold("Throne.Explore");
    game.tap(exploreButton);
    game.wait(magnifierTime);
    game.server().replyNext("Throne.Enter", {{"curFightTripodIdList", Json::array()}});
    game.open(Scene::SCENE_NEW_CHAMPION_CHINA);
    reply.answer({{"eventType", 3}, {"infoEventEnd", {{"award", {{1, 4, 0, 35}}}}}});
    game.wait(300);
    // The award is credited although the screen that asked for it is gone, but no chest box may
    // open over the screen the player is on now.
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold + 35);
    EXPECT_FALSE(game.sees("点击屏幕继续游戏"));
}

TEST(TripodExploration, ALongAreaListKeepsTheLastRowOfEachAreaAndAPollTakesEachFieldFromItsLastRow) {
    Client game = Client::inMainCity();
    // 2,000 rows of the three areas, each with its own recommended power; the last rows of each area are the
    // ones that stand.
    Json areas = Json::array();
    std::map<int, int> lastRowOf;
    for (int row = 0; row < 2'000; ++row) {
        // The types run 3, 2, 1 and over again, so they arrive out of order. The last row is 1997
        // for area 1, 1999 for area 2 and 1998 for area 3.
        areas.push({{"areaType", 3 - row % 3}, {"recommendFightValue", row}, {"award", {{1, 4, 0, row}}}});
        lastRowOf[3 - row % 3] = row;
    }
    game.server().replyNext("Throne.EnterPVE", enterBody({{"areaInfo", areas}}));
    const auto model = std::make_shared<championChinaNew1::pve::Model>(5);
    bool isEntered = false;
    model->request_enter({.onSuccess = [&isEntered] { isEntered = true; }});
    game.wait(300);
    ASSERT_TRUE(isEntered);
    // The reference is taken once and read again after the poll, so it has to refer to the model's
    // own list, which the poll changes in place.
    const std::vector<championChinaNew1::pve::Area>& kept = model->getEnterData().areaInfo;
    ASSERT_EQ(kept.size(), 3u);
    for (int type = 1; type <= 3; ++type) {
        EXPECT_EQ(kept[type - 1].areaType, type);
        EXPECT_EQ(kept[type - 1].recommendFightValue, lastRowOf[type]) << "the last row of area " << type;
        // The awards of an area's earlier rows are replaced, not gathered up; otherwise several
        // hundred would stand here.
        EXPECT_EQ(kept[type - 1].award.size(), 1u);
    }

    // Area 1's stones come from a row before its last, which gives its progress alone; area 2 gets nothing.
    Json polled = Json::array();
    for (int row = 0; row < 1'990; ++row) polled.push({{"areaType", 3}, {"stonesRemain", row}});
    polled.push({{"areaType", 1}, {"stonesRemain", 4}, {"exploreProgress", 1}});
    polled.push({{"areaType", 1}, {"stonesRemain", 2}});
    polled.push({{"areaType", 9}, {"stonesRemain", 8}});
    polled.push({{"areaType", 1}, {"exploreProgress", 6}});
    game.server().replyNext("Throne.PVERefresh", {{"stonesCur", 1}, {"areaInfo", polled}});
    bool isPolled = false;
    model->request_loopEnter({.onSuccess = [&isPolled] { isPolled = true; }});
    game.wait(300);
    ASSERT_TRUE(isPolled);
    EXPECT_EQ(kept[0].stonesRemain, 2);
    EXPECT_EQ(kept[0].exploreProgress, 6);
    // Neither the entry rows nor the polled ones give this field, so 1 is the value the model had
    // filled in by itself.
    EXPECT_EQ(kept[0].exploreMaxProgress, 1) << "as it was";
    EXPECT_EQ(kept[1].stonesRemain, 0);
    EXPECT_EQ(kept[2].stonesRemain, 1'989);
    EXPECT_EQ(kept.size(), 3u) << "an area the record lacks is not added";
}

/// An interval of nothing, below nothing or of a moment polls once a second, not every frame.
TEST(TripodExploration, AWrongIntervalPollsOnceASecond) {
    for (const double interval : {0.0, -3.0, 0.001}) {
        SCOPED_TRACE(interval);
        Client game = Client::inMainCity();
        game.server().replyAlways("Throne.PVERefresh", Json::object());
        openPve(game, enterBody({{"requestInterval", interval}}));
        game.server().forgetSent();
        game.wait(3000);
        // Three seconds hold two or three polls, depending on where the first one falls after the
        // count was cleared.
        EXPECT_THAT(game.server().sent("Throne.PVERefresh").size(), testing::AllOf(testing::Ge(2u), testing::Le(3u)));
    }
}
