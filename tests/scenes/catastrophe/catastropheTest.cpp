#include <gmock/gmock.h>

#include "modules/player/roleRtUtils.hpp"
#include "scenes/catastrophe/backServer/view.hpp"
#include "scenes/catastrophe/buyAndFight/model.hpp"
#include "scenes/catastrophe/vote.hpp"
#include "server/periods.hpp"
#include "server/world.hpp"
#include "store/contests.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"
#include "support/devices.hpp"

namespace {

using catastrophe::FightModel;
using catastrophe::MinisterEntry;

// The two spaces between the characters belong to the label; a tap looks for the text as it is
// drawn.
constexpr auto confirm = "确  定";
constexpr auto enterButton = "前往";
constexpr auto tapHint = "点击屏幕继续游戏";

/// The stand-in's clock moved to that many seconds after the week's fighting ends, its day of publicity beginning then.
void afterTheFighting(Client& game, Count seconds) {
    server::World& world = game.server().world();
    // The round is looked up by the present time, so its end is read before the clock moves.
    const Count fightingEnds = server::calendar::roundOf(server::calendar::catastrophe, world.now()).end;
    // The offset grows by the distance to the target and keeps what it held before. With now at
    // 1000, the end at 5000 and seconds at -1 it grows by 3999, and the clock reads 4999, a second
    // before the end.
    world.clockOffset += fightingEnds + seconds - world.now();
}

/// The player has repaired the three pillars of this week's event, which opens the server's first box with him.
void repairedAllThree(Client& game) {
    game.server().player().edit("havoc").set("repaired", Json::array({true, true, true}));
}

// Waits out the three seconds in which the card ignores taps, with 100 ms to spare, then taps it
// away. This suits a first visit only, since the card does not come again on a later one.
void skipOpening(Client& game) {
    game.wait(3100);
    game.tap("catastrophe_bg1");
}

/// From the hub into the area of the beasts and the pillars.
void enterTheArea(Client& game) {
    game.open(Scene::SCENE_CATASTROPHE);
    skipOpening(game);
    game.tap(enterButton);
}

// Returns only once the fight is on the screen, so that replies arranged afterwards are not used
// up by the way there.
void openFight(Client& game, std::string_view beast) {
    enterTheArea(game);
    game.tap(beast);
    game.expect("VS");
}

/// In the fight, the one minister has fallen with every revival left, and the player taps the gold to revive him.
void reviveTheFallenMinister(Client& game, Count reviveCost) {
    openFight(game, "一等·凶兽");
    // Arranged after the fight has opened and before the tap that asks for the list. The revivals
    // used are the maximum less those remaining, so 3 and 3 give the 0/3 expected below.
    game.server().replyNext("Havoc.GetMinisterList", Json::array({{{"ministerId", 2},
                                                                   {"state", 2},
                                                                   {"power", 500000},
                                                                   {"reviveCost", reviveCost},
                                                                   {"maxRevive", 3},
                                                                   {"remainRevive", 3}}}));
    game.tap("点击选择大臣");
    game.expect("复活次数：0/3");
    game.tapNear("prop_small/gold", "复活次数：0/3");
}

}

TEST(Catastrophe, TheOpeningStaysForThreeSecondsAndComesOnlyOnTheFirstVisit) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_CATASTROPHE);
    game.expect("天地浩劫将至");
    game.wait(1000);
    game.tap("catastrophe_bg1");
    EXPECT_TRUE(game.sees("天地浩劫将至"));
    EXPECT_FALSE(game.sees(tapHint)) << "no hint while a tap does nothing";
    // With the 1000 ms before, this makes 3100, just past the three seconds, so the same tap that
    // was ignored now takes the card away.
    game.wait(2100);
    EXPECT_TRUE(game.sees(tapHint)) << "once played, the card says that a tap takes it away";
    game.tap("catastrophe_bg1");
    EXPECT_FALSE(game.sees("天地浩劫将至"));
    EXPECT_TRUE(game.sees("活动日期："));

    // Going elsewhere and back makes a second visit in the same session, which has to show the hub
    // at once.
    game.open(Scene::SCENE_THRONE);
    game.open(Scene::SCENE_CATASTROPHE);
    game.expect("活动日期：");
    EXPECT_FALSE(game.sees("天地浩劫将至"));
}

TEST(Catastrophe, ABoxWhoseReplyComesAfterThePlayerHasLeftStillPays) {
    Client game = Client::inMainCity();
    repairedAllThree(game);
    game.open(Scene::SCENE_CATASTROPHE);
    skipOpening(game);
    const Count goldBefore = roleRtUtils::getGoldNum();
    // The held reply keeps the claim pending while the player leaves, so that it arrives when the
    // hub that asked for it is gone. The award therefore cannot depend on the hub's still being
    // open.
    const auto claim = game.server().hold("Havoc.Exchange");
    game.tap("box_open");
    game.open(Scene::SCENE_MAIN_CITY);  // the mask over a pending request keeps the close button from a tap
    claim.release();
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 40);
}

TEST(Catastrophe, ABoxShowsItsAwardsUntilReachedAndIsClaimedByItsThreshold) {
    Client game = Client::inMainCity();
    repairedAllThree(game);
    game.open(Scene::SCENE_CATASTROPHE);
    skipOpening(game);
    // Three repairs do not reach the box at 5, so a tap on it only previews the awards and no
    // claim may go out.
    game.tapNear("box_close", "5");
    game.expect("奖励预览");
    EXPECT_TRUE(game.server().sent("Havoc.Exchange").empty());
    game.tap("kit/close");

    const Count goldBefore = roleRtUtils::getGoldNum();
    game.tap("box_open");
    dismissRewards(game);
    EXPECT_EQ(game.server().lastSent("Havoc.Exchange")["id"], 1);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 40);
    EXPECT_EQ(game.count("box_empty"), 1);
    // A claimed box takes no second claim: the tap adds nothing to the one request already
    // recorded.
    game.tap("box_empty");
    EXPECT_EQ(game.server().sent("Havoc.Exchange").size(), 1u);
}

TEST(Catastrophe, TheClockAsksAgainWhenTheStageRunsOutWhateverTheLastReplyWas) {
    Client game = Client::inMainCity();
    // One second before the end, so that the stage runs out within the short waits below.
    afterTheFighting(game, -1);
    game.open(Scene::SCENE_CATASTROPHE);
    game.expect("活动日期：");
    // Entering the hub has sent a Havoc.Enter of its own. Dropping it leaves only the clock's
    // requests to be counted.
    game.server().forgetSent();
    game.server().replyNextEnvelope("Havoc.Enter", {{"Stat", 870702}, {"uiType", 2}, {"Message", "稍后再试"}});
    // The publicity that follows, twice as its last moment.
    for (int reply = 0; reply < 2; ++reply) {
        // The check inside runs when the server makes its reply, and shows that its own calendar
        // has reached stage 4 by then. Only the time left is changed, to zero.
        game.server().editNext("Havoc.Enter", [](Json& envelope) {
            EXPECT_EQ(envelope["Body"]["activityState"], 4);
            envelope.edit("Body").set("activityNextStageTime", 0);
        });
    }
    game.wait(600);
    ASSERT_EQ(game.server().sent("Havoc.Enter").size(), 1u);
    game.wait(600);
    EXPECT_EQ(game.server().sent("Havoc.Enter").size(), 2u);  // the silent refusal let the clock ask again
    game.wait(1200);

    game.expect("公示期：");
    game.expect("遗憾告知圣上");
    // The number itself does not matter here, only that it stands still during the next two
    // seconds.
    const std::size_t asked = game.server().sent("Havoc.Enter").size();
    game.wait(2000);
    EXPECT_EQ(game.server().sent("Havoc.Enter").size(), asked);  // stage 4 with no time left ends the clock
    EXPECT_FALSE(game.sees(enterButton));
}

// The state in the hub's own reply is enough for the refusal, so Havoc.EnterHavoc, the request
// that the area makes, must not go out at all.
TEST(Catastrophe, OutsideTheFightingStageTheFightIsRefused) {
    Client game = Client::inMainCity();
    // The stand-in's calendar has no second stage of activity; a game server may.
    game.server().editNext("Havoc.Enter", [](Json& envelope) { envelope.edit("Body").set("activityState", 2); });
    enterTheArea(game);
    game.expect("未处于活动期");
    EXPECT_TRUE(game.server().sent("Havoc.EnterHavoc").empty());
}

TEST(Catastrophe, TheRewardPopUpClaimsAchievementsAndClosingAsksForTheHubAgain) {
    Client game = Client::inMainCity();
    // One kill is enough to make the first achievement claimable.
    game.server().player().edit("havoc").set("kills", 1);
    game.open(Scene::SCENE_CATASTROPHE);
    skipOpening(game);
    game.tap("排行");
    game.expect("未上榜");
    game.tap("kit/close");

    game.tap("btn_activity_award_new");
    game.expect("尚未开始领奖");
    game.tap("成就奖励");
    game.tapNth("领  取", 1);
    dismissRewards(game);
    EXPECT_EQ(game.server().lastSent("Havoc.MonsterAward")["id"], 1);
    EXPECT_EQ(game.count("stamp/geted"), 1);

    game.server().forgetSent();
    // Held so that the refresh, which closing the pop-up asks for, is still pending when the
    // screen is checked. The pop-up has to go at once and not wait for the reply.
    const auto refresh = game.server().hold("Havoc.Enter");
    game.tap("kit/close");
    EXPECT_FALSE(game.sees("成就奖励"));
    // A refresh that fails brings its own message. Once that is read, the rewards must not come
    // back and the player must still be in the hub.
    refresh.refuse("刷新失败");
    game.tap(confirm);
    EXPECT_FALSE(game.sees("成就奖励"));
    EXPECT_TRUE(game.isIn(Scene::SCENE_CATASTROPHE));
}

TEST(Catastrophe, MinistersAreOrderedByStateThenPower) {
    FightModel model;
    const auto minister = [](int id, int state, Count power) {
        return MinisterEntry{.ministerId = id, .state = state, .power = power};
    };
    // Two ministers share state 1, so that the power has to decide between them. The other states
    // have one each, which shows the order of the states alone: 1, 2, 3 and last 0.
    model.ministerList = {minister(1, 2, 50), minister(2, 1, 10), minister(3, 1, 30), minister(4, 3, 99),
                          minister(5, 0, 5)};
    // Sorts anew at each call, because the sort type is read from the global configuration and not
    // from the model.
    const auto order = [&] {
        std::vector<int> ids;
        for (const MinisterEntry& entry : model.sortMinisterList()) ids.push_back(entry.ministerId);
        return ids;
    };
    // Type 1 puts the stronger first within a state: 30 before 10 gives 3, 2. The state outweighs
    // the power, so minister 4 with 99 still comes after minister 1 with 50.
    gConfigure::catastrophe().sortType = 1;
    EXPECT_THAT(order(), testing::ElementsAre(3, 2, 1, 4, 5));
    // Type 2 turns round the power alone: 10 before 30 gives 2, 3, while the order of the states
    // stays as it was.
    gConfigure::catastrophe().sortType = 2;
    EXPECT_THAT(order(), testing::ElementsAre(2, 3, 1, 4, 5));
    // An id without a name gives no value, which is not the same as leaving the id out: that gives
    // the name of the fourth class.
    EXPECT_EQ(FightModel::getGoblinName(5), std::nullopt);
    EXPECT_EQ(FightModel::getGoblinName(), "四等·毒兽");
}

TEST(Catastrophe, AFightScoresAndAFallenMinisterIsRevivedForGold) {
    Client game = Client::inMainCity();
    openFight(game, "一等·凶兽");
    // Without a chosen minister the tap brings only the warning, and no fight may reach the
    // server.
    game.tap("挑战");
    game.expect("请选择出战大臣！");
    EXPECT_TRUE(game.server().sent("Havoc.Fight").empty());

    game.tap("点击选择大臣");
    game.expect("名臣列表");
    game.tapNth("出   战", 1);
    game.tap("挑战");
    game.expect("积分+40");
    EXPECT_EQ(game.server().lastSent("Havoc.Fight")["id"], 4);
    // Closing the result asks for the fight again. With the request made on opening it, that makes
    // the two counted below.
    game.tap("积分+40");
    game.wait(300);
    EXPECT_EQ(game.server().sent("Havoc.EnterFight").size(), 2u);

    // Read after the fight, so that the difference at the end is the price of the revival alone.
    const Count goldBefore = roleRtUtils::getGoldNum();
    game.tap("点击选择大臣");
    game.expect("复活次数：0/3");
    game.tapNear("20", "复活次数：0/3");
    game.expect("复活大臣");
    // The revival has a price, so it waits for this answer. Then 20 gold are gone and the count
    // moves from 0/3 to 1/3.
    game.tap(confirm);
    game.expect("复活次数：1/3");
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 20);
}

TEST(Catastrophe, AFightThatBringsNoResultLetsTheButtonBeTappedAgain) {
    // Neither envelope has a Body, so there is no result to show. Each case gets a fresh client,
    // as the first fight would otherwise weigh on the second.
    for (const Json& envelope : {Json{{"Stat", 1}}, Json{{"Stat", 870702}, {"uiType", 2}}}) {
        SCOPED_TRACE(envelope.dump());
        Client game = Client::inMainCity();
        openFight(game, "一等·凶兽");
        game.tap("点击选择大臣");
        game.tapNth("出   战", 1);
        // Only the first fight is answered this way; the second tap gets the server's usual reply.
        game.server().replyNextEnvelope("Havoc.Fight", envelope);
        game.tap("挑战");
        game.wait(300);
        EXPECT_FALSE(game.sees("积分+40"));
        game.tap("挑战");
        game.expect("积分+40");
        // The fight without a result and the one that scored make two. A button still locked by
        // the first would leave it at one.
        EXPECT_EQ(game.server().sent("Havoc.Fight").size(), 2u);
    }
}

// The first fight is sent with two beasts left, and a poll shows one while the result still
// stands. By the count at sending, 2 - 1 leaves one and the fight goes on. Taking the kill from
// the polled count would give 1 - 1 = 0 and call the beasts cleared too early. The second fight is
// sent with one left, so it does clear them.
TEST(Catastrophe, TheBeastsAreClearedByTheCountThatTheFightWasSentWith) {
    Client game = Client::inMainCity();
    openFight(game, "一等·凶兽");
    game.tap("点击选择大臣");
    game.tapNth("出   战", 1);
    game.tap("挑战");
    game.expect("积分+40");
    game.wait(5200);  // a poll counts this kill while the result is shown
    game.expect("数量：1");
    game.tap("积分+40");
    game.wait(300);
    EXPECT_FALSE(game.sees("妖兽已全部清除"));
    EXPECT_TRUE(game.sees("VS"));

    // The next fight leaves none.
    game.server().player().edit("havoc").edit("ministers").editItems().back().set("state", 1);
    // These edits change the server's side alone; the client learns of them when the tap on the
    // choice of a minister brings the list.
    game.server().player().edit("havoc").set("chosen", 9001);
    game.tap("点击选择大臣");
    game.tapNth("出   战", 1);
    game.tap("挑战");
    game.tap("积分+40");
    game.expect("妖兽已全部清除");
    EXPECT_FALSE(game.sees("VS"));
}

TEST(Catastrophe, TheLabelsOfTheHubAndThePillarsStayWholeAndClearOfThePictures) {
    // A shorter and a taller screen, since places that are clear of one another at one height may
    // collide at another.
    for (const int height : {1334, 1624}) {
        SCOPED_TRACE(height);
        Client game = Client::inMainCity({.device = phoneOfHeight(height)});
        game.open(Scene::SCENE_CATASTROPHE);
        skipOpening(game);
        EXPECT_GE(game.locate("area_repair_txt_bg").left(), 0) << "the count's label starts on the screen";
        const Rect panel = game.locate("inset");
        for (const char* corner : {"btn_go_to", "btn_activity_award_new"}) {
            // Two opposite corners inside the panel are enough: both shapes are upright
            // rectangles, so the rest of the button lies inside too.
            const Rect button = game.locate(corner);
            EXPECT_TRUE(panel.contains({button.left(), button.top()}) &&
                        panel.contains({button.right(), button.bottom()}))
                << corner << " stands within the panel's frame";
        }
        game.tap(enterButton);
        const Rect stoneCaption = game.locate("使用修复石");
        for (const Rect& pillar : game.placesOf("未\n修\n复")) EXPECT_FALSE(pillar.overlaps(stoneCaption));
        const Rect name = game.locate("一等·凶兽");
        for (const Rect& flag : game.placesOf("red_flag")) EXPECT_FALSE(flag.overlaps(name)) << "the name hangs under";
    }
}

TEST(Catastrophe, ARepairMarksTheNextPillarAndSpendsOneStone) {
    Client game = Client::inMainCity();
    enterTheArea(game);
    game.expect("使用修复石");
    EXPECT_EQ(game.count("未\n修\n复"), 3);
    game.tap("使用修复石");
    game.wait(300);
    EXPECT_EQ(game.server().sent("Havoc.Repair").size(), 1u);
    dismissRewards(game);
    // The captions of unrepaired pillars fall from three to two, and the server is left with one
    // stone of two, so one tap repaired one pillar at the price of one stone.
    EXPECT_EQ(game.count("未\n修\n复"), 2);
    EXPECT_EQ(game.server().player()["havoc"]["stones"], 1);
}

TEST(Catastrophe, ThePlayerReturnsToTheOldServersAfterTwoConfirmations) {
    Client game = Client::inMainCity();
    // Called twice with no wait between, so the second call finds the first request still pending.
    // It must send nothing, hence the single Havoc.Comeback below.
    catastrophe::backServer::load();
    catastrophe::backServer::load();
    game.expect("回归要求");
    EXPECT_EQ(game.server().sent("Havoc.Comeback").size(), 1u);
    // One condition is met and the other is not, and the return still goes on below: one of the
    // two is enough.
    EXPECT_TRUE(game.sees("(1/1)"));
    EXPECT_TRUE(game.sees("(0/1)"));
    game.tap("确定重返");
    game.expect("圣上是否确定重返九州区服？");
    // This answer sends Havoc.Migrate, whose reply brings the second question with the server's
    // level. The answer to that sends Havoc.Confirm, and only then is the return done.
    game.tap(confirm);
    game.expect("区服等级84级");
    game.tap(confirm);
    game.expect("恭喜圣上回归成功");
    // After the good news the client goes to the login by itself, without another tap.
    game.wait(1200);
    EXPECT_TRUE(game.isAtLogin());
}

TEST(Catastrophe, AReturnReplyThatComesAfterANewLoginIsLetGo) {
    Client game = Client::inMainCity();
    // The request belongs to the first login and its reply is released in the second, where it
    // must not open the page.
    const auto held = game.server().hold("Havoc.Comeback");
    catastrophe::backServer::load();
    game.wait(300);
    convertMod::gotoLoginScene();
    game.logIn();
    held.release();
    game.wait(1000);
    EXPECT_FALSE(game.sees("回归要求"));
    // The lost request must not count as pending for ever. If it did, this call would be dropped,
    // as a second call is while the first one waits.
    catastrophe::backServer::load();
    game.expect("回归要求");
}

TEST(Catastrophe, AReturnStepThatComesAfterTheReturnToLoginOpensNothing) {
    for (const bool isConfirming : {false, true}) {
        SCOPED_TRACE(isConfirming ? "the confirmation" : "the move");
        Client game = Client::inMainCity();
        catastrophe::backServer::load();
        game.tap("确定重返");
        // The second case goes one step further, so that the confirmation and not the move is the
        // request under way.
        if (isConfirming) {
            game.tap(confirm);
            game.expect("区服等级84级");
        }
        // Held only now, after the earlier steps have been answered and before the tap that sends
        // the one being tested.
        const auto held = game.server().hold(isConfirming ? "Havoc.Confirm" : "Havoc.Migrate");
        game.tap(confirm);
        game.backToLogin();
        game.wait(300);
        held.release();
        // Longer than the 1200 ms within which a finished return reaches the login, so that a late
        // page would have had time to show.
        game.wait(1500);
        EXPECT_FALSE(game.sees("区服等级84级") || game.sees("恭喜圣上回归成功"));
    }
}

TEST(Catastrophe, AReturnReplyWithoutItsDayCountsMeetsNoActivityCondition) {
    Client game = Client::inMainCity();
    // Both flags are false and the day counts are left out, so they show as (0/0). Zero days done
    // of zero needed would pass a plain comparison, yet the condition has to count as unmet, or an
    // incomplete reply would open the return.
    game.server().replyNext("Havoc.Comeback", {{"vipAchieve", false}, {"isGod", false}});
    catastrophe::backServer::load();
    game.expect("圣上尚未达到回归条件");
    EXPECT_TRUE(game.sees("(0/0)"));
    game.tap("确定重返");
    EXPECT_FALSE(game.sees("圣上是否确定重返九州区服？"));
}

// His server's three pillars, which he repaired, give him three votes for the other servers of the zone.
TEST(Catastrophe, AVoteSpendsAVoteAndCountsForItsServer) {
    Client game = Client::inMainCity();
    game.server().player().edit("havoc").set("repaired", Json::array({true, true, true}));
    catastrophe::openVoteBox({});
    game.expect("剩余票数：");
    EXPECT_FALSE(game.sees("【APP1区】")) << "his own server is none of the candidates";
    game.tapNth("投  票", 3);
    game.wait(300);
    EXPECT_EQ(game.server().lastSent("Havoc.Vote")["areaId"], 3);
    game.expect("参与人数：3");  // two of the others have voted by then, and he
    EXPECT_TRUE(game.sees("已投：1"));
}

TEST(Catastrophe, ARevivalThatCostsNothingGoesWithoutAQuestion) {
    Client game = Client::inMainCity();
    // The tap on the gold is the last step the player takes. At a price of 0 the revival is sent
    // straight away, where a price of 20 would bring the question first.
    reviveTheFallenMinister(game, 0);
    game.wait(300);
    EXPECT_FALSE(game.sees("复活大臣"));
    EXPECT_EQ(game.server().sent("Havoc.Revive").size(), 1u);
}

TEST(Catastrophe, APollThatIsRefusedQuietlyDoesNotStopThePolling) {
    Client game = Client::inMainCity();
    openFight(game, "一等·凶兽");
    game.tap("btn_close7");
    // From here on only the area's polls are recorded, one every five seconds. Each wait of 5100
    // ms holds one: the first is refused without a pop-up, and the second has to come all the
    // same.
    game.server().forgetSent();
    game.server().replyNextEnvelope("Havoc.EnterHavoc", {{"Stat", 870702}, {"uiType", 2}, {"Message", "稍后"}});
    game.wait(5100);
    ASSERT_EQ(game.server().sent("Havoc.EnterHavoc").size(), 1u);
    game.wait(5100);
    EXPECT_EQ(game.server().sent("Havoc.EnterHavoc").size(), 2u);
}

// A refused poll leaves for the hub once its pop-up is read; while the pop-up waits, however long, nothing more is
// asked.
TEST(Catastrophe, ARefusedPollAsksNothingMoreWhileItsPopUpWaitsAndItsButtonLeadsToTheHub) {
    Client game = Client::inMainCity();
    enterTheArea(game);
    game.expect("一等·凶兽");
    game.server().forgetSent();
    game.server().refuseNext("Havoc.EnterHavoc", "浩劫已平息");
    // The longer limit leaves room for the next poll, which may be five seconds away.
    game.expect("浩劫已平息", 6000);
    // Six more polls would fit into thirty seconds, but the refused one has to remain the only
    // one.
    game.wait(30'000);
    EXPECT_EQ(game.server().sent("Havoc.EnterHavoc").size(), 1u);
    game.tap(confirm);
    game.wait(500);
    EXPECT_TRUE(game.isIn(Scene::SCENE_CATASTROPHE));
}

// At the end of a stage the hub's clock asks for the next, and after a refusal asks again only once its pop-up is read:
// the refusals said again meanwhile would end the session.
TEST(Catastrophe, TheStageClockAsksAgainOnlyOnceARefusalsPopUpIsRead) {
    Client game = Client::inMainCity();
    // Three seconds left let the stage run out soon after the hub opens, without moving the
    // server's clock.
    game.server().editNext("Havoc.Enter", [](Json& reply) { reply.edit("Body").set("activityNextStageTime", 3); });
    game.open(Scene::SCENE_CATASTROPHE);
    game.wait(300);
    game.server().forgetSent();
    game.server().refuseNext("Havoc.Enter", "浩劫已平息");
    game.expect("浩劫已平息", 4000);
    // Far longer than the clock would need to ask again, so a single request shows that it waits
    // for the pop-up.
    game.wait(15'000);
    EXPECT_EQ(game.server().sent("Havoc.Enter").size(), 1u);
    game.tap(confirm);
    game.wait(1'000);
    EXPECT_EQ(game.server().sent("Havoc.Enter").size(), 2u);
    EXPECT_TRUE(game.isIn(Scene::SCENE_CATASTROPHE));
}

TEST(Catastrophe, InThePublicityStageTheRankRewardIsStillWithinReach) {
    Client game = Client::inMainCity();
    afterTheFighting(game, server::calendar::hour);
    // A week of fighting that stands among the first ten of the world's.
    game.server().player().edit("havoc").set("score", 300).set("seen", true);
    // The score puts the player into the ranking, and with seen set no opening card stands before
    // the award button, so there is nothing to skip.
    game.open(Scene::SCENE_CATASTROPHE);
    game.expect("公示期：");
    game.tap("btn_activity_award_new");
    game.expect("我的排名：");
    game.tap("领取奖励");
    dismissRewards(game);
    EXPECT_EQ(game.server().sent("Havoc.RankAward").size(), 1u);
    EXPECT_EQ(game.count("stamp/geted"), 1);
}

TEST(Catastrophe, OnTheDayOfClaimsOneWhomTheRankingLeavesOutIsToldSoNotToWait) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_CATASTROPHE);
    skipOpening(game);
    game.tap("btn_activity_award_new");
    game.expect("尚未开始领奖");
    const Rect line = game.locate("尚未开始领奖");
    // Places grow downwards, so the comparison leaves more than four units between the foot of the
    // line and the top of each bracket.
    for (const Rect& bracket : game.placesOf("kit/card"))
        EXPECT_LT(line.bottom() + 4, bracket.top()) << "the line stands clear of the brackets";
    game.tap("kit/close");

    // The clock moves while the hub is already loaded; opening it again is what fetches the new
    // stage.
    afterTheFighting(game, server::calendar::hour);
    game.open(Scene::SCENE_CATASTROPHE);
    game.expect("公示期：");
    game.tap("btn_activity_award_new");
    game.expect("未上榜");
    EXPECT_FALSE(game.sees("尚未开始领奖"));
    game.tap("领取奖励");
    game.wait(300);
    EXPECT_TRUE(game.server().sent("Havoc.RankAward").empty()) << "his button is grey";
}

TEST(Catastrophe, AStoneThatIsNoAwardLeavesTheUsualStoneInUse) {
    Client game = Client::inMainCity();
    // A value that does not read as an award must not replace the stone the client already has, so
    // the usual caption still stands.
    game.server().editNext("Havoc.Enter", [](Json& reply) { reply.edit("Body").set("repairStone", ""); });
    enterTheArea(game);
    game.expect("使用修复石");
}

TEST(Catastrophe, TheCarouselsArrowsStandClearOfTheCards) {
    Client game = Client::inMainCity();
    enterTheArea(game);
    game.expect("一等·凶兽");
    const Rect middle = game.locate("一等·凶兽");
    game.drag(middle.center(), middle.center() + Point{340, 0});  // one card back, so that both arrows show
    // The turn takes a moment, and places read while the cards still move would not be those they
    // come to rest at.
    game.wait(600);
    const std::vector<Rect> arrows = game.placesOf("arrow2");
    ASSERT_EQ(arrows.size(), 2u);
    for (const Rect& arrow : arrows)
        for (const Rect& flag : game.placesOf("red_flag")) EXPECT_FALSE(arrow.overlaps(flag)) << "an arrow on a card";
}

// The arrows turn the carousel a card each way, as a swipe does.
TEST(Catastrophe, TheCarouselsArrowsTurnItACard) {
    Client game = Client::inMainCity();
    enterTheArea(game);
    game.expect("一等·凶兽");
    const double centre = game.locate("一等·凶兽").center().x;
    // Names the card nearest to where the first one stood on entering. Cards that are not on the
    // screen are passed over before they are located. With the mark at 375 and cards at 35, 375
    // and 715 the distances are 340, 0 and 340, and the middle one wins.
    const auto cardAtCentre = [&] {
        std::string nearest;
        double distance = 1e9;
        for (const char* name : {"四等·毒兽", "三等·怨兽", "二等·魅兽", "一等·凶兽"}) {
            if (!game.sees(name)) continue;
            const double away = std::abs(game.locate(name).center().x - centre);
            if (away < distance) distance = away, nearest = name;
        }
        return nearest;
    };
    const std::string first = cardAtCentre();
    const std::vector<Rect> arrows = game.placesOf("arrow2");
    // The smallest of an empty range is undefined, so the test has to stop here when no arrow
    // shows.
    ASSERT_FALSE(arrows.empty());
    // Both arrows use one picture, so only their place tells them apart: the left one has the
    // smallest x.
    const Rect left = std::ranges::min(arrows, {}, &Rect::x);
    game.tap(left.center());
    game.wait(600);
    const std::string back = cardAtCentre();
    EXPECT_NE(back, first) << "the left arrow turns it back";
    // The places are read again, since a turn can change which arrows are shown.
    const Rect right = std::ranges::max(game.placesOf("arrow2"), {}, &Rect::x);
    game.tap(right.center());
    game.wait(600);
    EXPECT_EQ(cardAtCentre(), first) << "the right arrow turns it on again";
}

TEST(Catastrophe, TheRevivalsCheckBoxStandsClearOfTheButtons) {
    Client game = Client::inMainCity();
    reviveTheFallenMinister(game, 20);
    game.expect("不再提示");
    // The box and its caption count as one area, so that neither of them may reach under a button.
    const Rect checkBox = game.locate("check_2").united(game.locate("不再提示"));
    for (const char* answer : {"button/18", "button/17"}) {
        const Rect button = game.placesOf(answer).front();  // the question's own, topmost
        EXPECT_FALSE(checkBox.overlaps(button)) << answer;
    }
}

TEST(Catastrophe, TheBlankMinistersWordsAndArrowStandOffTheFlagAndThePortrait) {
    Client game = Client::inMainCity();
    openFight(game, "一等·凶兽");
    const Rect words = game.locate("点击选择大臣");
    const Rect portrait = game.locate("avatar/others/0");
    for (const Rect& flag : game.placesOf("green_flag")) EXPECT_FALSE(words.overlaps(flag)) << "green on green";
    EXPECT_FALSE(game.locate("arrow_top1").overlaps(portrait)) << "the arrow points at the portrait from outside it";
    EXPECT_FALSE(words.overlaps(portrait));
}

TEST(Catastrophe, AVoteThatRunsOutWhileTheBoxIsOpenTakesNoMoreVotes) {
    Client game = Client::inMainCity();
    // Two seconds left let the vote end while the box is open. The vote buttons stay where they
    // are, and a tap on one must send nothing any more.
    game.server().editNext("Havoc.GetCandidates", [](Json& reply) { reply.edit("Body").set("voteCountDown", 2); });
    catastrophe::openVoteBox({});
    game.expect("投票倒计时：");
    game.wait(2100);
    game.expect("投票已结束");
    game.tapNth("投  票", 1);
    game.wait(300);
    EXPECT_TRUE(game.server().sent("Havoc.Vote").empty());
}

/// An interval of nothing, below nothing or of a moment polls once a second, not every frame.
TEST(Catastrophe, AWrongIntervalPollsTheFightOnceASecond) {
    // The last value is above zero and still far too short, so a check for zero or less would not
    // be enough.
    for (const double interval : {0.0, -3.0, 0.001}) {
        SCOPED_TRACE(interval);
        Client game = Client::inMainCity();
        game.server().editNext("Havoc.EnterHavoc",
                               [interval](Json& envelope) { envelope.edit("Body").set("requestInterval", interval); });
        openFight(game, "一等·凶兽");
        game.server().forgetSent();
        game.wait(3000);
        // Three seconds at one poll a second give three, or two when the last falls just after the
        // wait. A poll in every frame would give far more.
        EXPECT_THAT(game.server().sent("Havoc.EnterHavoc").size(), testing::AllOf(testing::Ge(2u), testing::Le(3u)));
    }
}
