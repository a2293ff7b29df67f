/*
 * Walks from the hub into the preparation before a fight and checks purchases, fights, refreshes
 * and the way back to the hub with its report. Most tests switch to the older flow first and then
 * enter through one shared helper. On that way the match is requested twice, once by the hub and
 * once by the preparation, so tests that alter the match edit two replies. The kind of fight is
 * read from the fightType sent, and boxes are closed one after another because each waits for a
 * tap.
 */
#include <gtest/gtest.h>

#include "engine/core/text.hpp"
#include "engine/display/inspect.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/storageMod.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/params.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/preFight/preFightView.hpp"
#include "store/contests.hpp"
#include "store/role.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"

namespace {

constexpr auto battleButton = "btn_content";
constexpr auto preparation = "综合论战";
/// The opponent's ministers, by the first character of their name plates: he offers three of those still standing.
constexpr const char* enemies[] = {"郑", "图", "纪", "遏"};

/// Taps an enemy minister on offer, the first of the opponent's who stands.
void tapAnEnemy(Client& game) {
    for (const char* enemy : enemies)
        if (game.sees(enemy)) return game.tap(enemy);
    // Reached only when none of the names is in sight; the first is tapped all the same.
    game.tap(enemies[0]);
}

// Call it before the hub opens. Without it the match goes out as MatchCompetitor, and the tests
// that look for MatchRival would find nothing.
void useOlderDrillGround(Client& game) { game.setSwitch("newDrillGroundUnion", 0); }

/// From the hub's battle button through the opponent and the recommended minister into the preparation.
void sendIntoPreparation(Client& game) {
    game.open(Scene::SCENE_CROSSSERVICE_UNION_DRILLGROUND);
    game.expect("跨服联盟积分榜单");
    game.wait(600);
    game.tap(battleButton);
    game.expect("即刻应战");
    game.wait(800);
    game.tap("即刻应战");
    game.expect("推荐大臣");
    game.tap("出 战");
    game.expect(preparation);
    game.wait(500);
}

void closeBox(Client& game) {
    // Gives the box time to open before the tap that closes it.
    game.wait(600);
    // A point near the left edge, away from the captions in the middle.
    game.tap(Point{20, 200});
}

}

TEST(DrillGroundPreparation, ASendFightsMinisterByMinisterUntilItIsLostAndTheHubHearsTheReport) {
    Client game = Client::inMainCity();
    useOlderDrillGround(game);
    sendIntoPreparation(game);
    EXPECT_EQ(game.server().sent("JiaoChangUnion.MatchRival").size(), 2u) << "the hub's match and the preparation's";
    EXPECT_EQ(game.server().lastSent("JiaoChangUnion.MatchRival")["nType"], 2) << "kept as the hub sends it";
    game.expect("大臣数量:5/5");

    const auto goldBefore = roleRtUtils::getGoldNum();
    game.tap("临时属性");
    game.expect("临时属性加成");
    // Several offers have a button with this caption, so the one closest to the wanted offer's
    // name is taken.
    game.tapNear("购 买", "初级攻击加成");
    game.wait(300);
    EXPECT_EQ(game.server().lastSent("JiaoChangUnion.BuyBuff")["index"], 1);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 20);
    EXPECT_FALSE(game.sees("临时属性加成")) << "the shop closes after a purchase";
    game.expect("攻击加成：10%");

    // Bought, so no question before the fight; the replay plays, then the settlement.
    tapAnEnemy(game);
    EXPECT_FALSE(game.sees("尚有临时属性还未购买，"));
    // fightType tells the kinds of fight apart: 0 plays the replay, 1 is the one-key challenge and
    // 2 is the quick fight.
    EXPECT_EQ(game.server().lastSent("JiaoChangUnion.Fight")["fightType"], 0);
    // Allows 15 seconds, because the replay has to play to its end before the settlement appears.
    game.expect("连胜,再连胜", 15000);
    closeBox(game);
    game.expect("临时属性加成");  // a won fight with ministers left opens the shop again
    game.expect("大臣数量:4/5");
}

TEST(DrillGroundPreparation, AQuickDoubleTapOnBuyBuysOnceAndDoesNotReachTheMinisterBeneath) {
    // The two delays cover two different dangers. Answered at once, the shop may be gone when the
    // second tap falls, which could then hit the minister beneath. Answered after 400 ms, the
    // second tap may meet a purchase still under way and could buy again.
    for (const Millis answer : {0, 400}) {
        SCOPED_TRACE(text::cat("the purchase answered after ", answer, " ms"));
        Client game = Client::inMainCity();
        useOlderDrillGround(game);
        sendIntoPreparation(game);
        game.tap("临时属性");
        game.expect("临时属性加成");
        game.wait(600);
        const Point attack = game.locate("初级攻击加成").center();
        // Of all the buy buttons, the one nearest to the offer's name. The point is worked out
        // once and kept, since it is tapped again after the shop has closed.
        const Point buy = std::ranges::min(game.placesOf("购 买"), {}, [attack](const Rect& place) {
                              return place.center().distanceTo(attack);
                          }).center();
        game.server().delayNext("JiaoChangUnion.BuyBuff", answer);
        game.doubleTap(buy);
        game.wait(600);
        EXPECT_EQ(game.server().sent("JiaoChangUnion.BuyBuff").size(), 1u);
        EXPECT_FALSE(game.sees("临时属性加成")) << "the shop closes after a purchase";
        EXPECT_TRUE(game.server().sent("JiaoChangUnion.Fight").empty());
        EXPECT_FALSE(game.sees("尚有临时属性还未购买，"));
        // Where the second tap fell, a minister waits: a tap of its own, later, does start his fight.
        game.tap(buy);
        game.wait(300);
        EXPECT_EQ(game.server().sent("JiaoChangUnion.Fight").size(), 1u);
    }
}

TEST(DrillGroundPreparation, QuickFightsSkipTheReplayAndALossGoesBackWithTheStreak) {
    Client game = Client::inMainCity();
    useOlderDrillGround(game);
    // Both settings are in place before the preparation opens: fights are quick, and the shop no
    // longer opens by itself after a win.
    gConfigure::newDrillGround().isQuickFight = true;
    storageMod::readExtraSidFile().set("drillHideAttr", true);
    sendIntoPreparation(game);
    tapAnEnemy(game);
    // Nothing has been bought on this visit, so the question comes before the first fight. The
    // fight is sent only after the confirmation.
    game.expect("尚有临时属性还未购买，");
    game.tap("确  定");
    EXPECT_EQ(game.server().lastSent("JiaoChangUnion.Fight")["fightType"], 2);
    game.expect("连胜,再连胜");
    // A quick fight goes straight to the settlement, without the overlay of the replay.
    EXPECT_FALSE(game.isIn(Scene::OVERLAY_PVP));
    closeBox(game);
    EXPECT_FALSE(game.sees("临时属性加成")) << "hidden by the player's choice";

    tapAnEnemy(game);
    EXPECT_FALSE(game.sees("尚有临时属性还未购买，")) << "asked once a visit";
    game.expect("连胜,再连胜");
    closeBox(game);
    // The third fight is the lost one, which ends the send with a streak of two.
    tapAnEnemy(game);
    game.expect("继续努力");
    closeBox(game);
    // Back on the hub with two wins: the minister's middle report.
    game.expect("虽未取得完胜", 8000);
}

TEST(DrillGroundPreparation, TheOneKeyChallengeChecksItsWindowAndVipAndBuysByItself) {
    Client game = Client::inMainCity();
    useOlderDrillGround(game);
    gConfigure::cost().VIPlv = 0;
    // The hub's match, then the preparation's.
    for (int match = 0; match < 2; ++match) {
        // The window opened 60 seconds ago and closes 5 seconds after the match. It is a time in
        // which the one-key challenge is closed, not open. An edit holds for one reply, hence one
        // for each match.
        game.server().editNext("JiaoChangUnion.MatchRival", [](Json& reply) {
            reply.edit("Body").set("onekeyStartCd", -60).set("onekeyEndCd", 5).set("onekeyTimeString", "每日0点至1点");
        });
    }
    sendIntoPreparation(game);
    // Window and VIP level both stand in the way here, and the window is what is reported, so it
    // is checked first.
    game.tap("一键挑战");
    game.expect("该时段此功能不可用");
    EXPECT_TRUE(game.sees("每日0点至1点"));
    game.tap("确  定");
    game.wait(6000);  // past the window's end
    game.tap("一键挑战");
    game.expect("达到VIP1才能解锁此功能");
    game.tap("确  定");
    // With the level raised the same tap gets through to the confirmation, so the level is looked
    // up at each press.
    gConfigure::cost().VIPlv = 1;
    game.tap("一键挑战");
    game.expect("是否确认一键挑战？");
    // Ticking this option is what puts isAutoBuy 1 into the request.
    game.tap("自动购买第二档临时属性");
    game.tap("确  定");
    const Json fight = game.server().lastSent("JiaoChangUnion.Fight");
    EXPECT_EQ(fight["fightType"], 1);
    EXPECT_EQ(fight["isAutoBuy"], 1);
    // The one-key challenge fights the ministers in turn, so no single one is named.
    EXPECT_FALSE(fight.has("id"));
    game.expect("战斗结算");
    // Compared with the server's own figure, because rewards and automatic purchases both change
    // the gold on the way.
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldHeldByServer(game)) << "the gold that the last kill paid";
    closeBox(game);
    game.expect("恭喜圣上成功全歼【苏听雪】");
    closeBox(game);
    game.expect("凭借三寸不烂之舌", 8000);
}

TEST(DrillGroundPreparation, ARefreshAsksForGoldOnceItCostsAndAFailedOneLeaves) {
    Client game = Client::inMainCity();
    useOlderDrillGround(game);
    sendIntoPreparation(game);
    // The free refresh is sent without a question; afterwards the button shows the price of the
    // next one, 20.
    game.tap("btn_change");
    game.wait(300);
    EXPECT_EQ(game.server().sent("JiaoChangUnion.RefreshMinister").size(), 1u) << "the first refresh is free";
    game.expect("20");
    const auto goldBefore = roleRtUtils::getGoldNum();
    game.tap("btn_change");
    game.expect("刷新敌方大臣?");
    game.tap("确  定");
    game.wait(300);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 20);
    // Queued before the tap, so the refusal meets the refresh that is confirmed next.
    game.server().refuseNext("JiaoChangUnion.RefreshMinister", "刷新失败");
    game.tap("btn_change");
    game.tap("确  定");
    game.expect("刷新失败");
    // Closing the error message leads out of the preparation and back to the hub.
    game.tap("确  定");
    game.expect("跨服联盟积分榜单");
}

TEST(DrillGroundPreparation, WithoutAFightingMinisterNothingIsSent) {
    Client game = Client::inMainCity();
    useOlderDrillGround(game);
    // Minister id 0 stands for nobody chosen. One edit is enough, because the preparation is
    // opened directly and the hub sends no match of its own.
    game.server().editNext("JiaoChangUnion.MatchRival",
                           [](Json& reply) { reply.edit("Body").edit("fightMinister").set("id", 0); });
    game.open(drillGround::preFightPath, SceneParams(drillGround::DrillFightParams{.nFightType = 1}));
    game.expect(preparation);
    game.wait(500);
    EXPECT_FALSE(game.sees("临时属性")) << "no fighting minister, no shop";
    // The tap is still accepted, but it ends in a message and no fight is sent.
    tapAnEnemy(game);
    game.expect("请选择出战大臣!");
    EXPECT_TRUE(game.server().sent("JiaoChangUnion.Fight").empty());
}

// 0.07 * 100 comes out slightly above 7 in binary floating point, and 0.035 * 100 slightly above
// 3.5, so the text has to be rounded and stripped of needless digits.
TEST(DrillGroundPreparation, PercentagesAreWrittenShort) {
    EXPECT_EQ(drillGround::preFight::percent(0.07), "7%");
    EXPECT_EQ(drillGround::preFight::percent(0.035), "3.5%");
}

// Runs without the older switch, so both matches go out as MatchCompetitor: the hub's, then the
// preparation's with nType 2.
TEST(DrillGroundPreparation, TheMapFightHandsItsFightToThePreparation) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_CROSSSERVICE_UNION_DRILLGROUND);
    game.expect("跨服联盟积分榜单");
    game.wait(600);
    game.tap(battleButton);
    game.wait(800);
    game.tap("即刻应战");
    game.tap("出 战");
    game.expect(preparation);
    const Json match = game.server().lastSent("JiaoChangUnion.MatchCompetitor");
    EXPECT_EQ(match["nType"], 2);
    EXPECT_EQ(game.server().sent("JiaoChangUnion.MatchCompetitor").size(), 2u);
}

TEST(DrillGroundPreparation, QuickFightIsKeptOnTheServerAndAFailedSaveChangesNothing) {
    Client game = Client::inMainCity();
    useOlderDrillGround(game);
    sendIntoPreparation(game);
    // Refuses the first save only. The setting must then stay off, so that the client doesn't show
    // something the server hasn't stored.
    game.server().refuseNext("Old.SetUserOneKeyRecord", "保存失败");
    game.tap("快捷战斗");
    game.wait(300);
    EXPECT_FALSE(gConfigure::newDrillGround().isQuickFight);
    // The flag is still off after the failed attempt, so this second tap asks for on again, IsOpen
    // 1, rather than for off.
    game.tap("快捷战斗");
    game.wait(300);
    const Json saved = game.server().lastSent("Old.SetUserOneKeyRecord");
    EXPECT_EQ(saved["OneKeyTypeName"], "DRILLGROUND_QUICKFIGHT");
    EXPECT_EQ(saved["IsOpen"], 1);
    EXPECT_TRUE(gConfigure::newDrillGround().isQuickFight);
    tapAnEnemy(game);
    game.tap("确  定");
    // The saved setting takes effect at once, for the next fight of the same visit.
    EXPECT_EQ(game.server().lastSent("JiaoChangUnion.Fight")["fightType"], 2);
}

TEST(DrillGroundPreparation, TheStreakBadgeTakesItsLooksFromTheStreak) {
    // 5 and 6 lie on either side of the point where the badge changes its picture; 0 shows no
    // badge.
    const struct {
        Count winTimes;
        std::string look;
    } cases[] = {{5, "comwin2"}, {6, "comwin1"}, {0, ""}};
    for (const auto& [winTimes, look] : cases) {
        Client game = Client::inMainCity();
        useOlderDrillGround(game);
        // Hub and preparation each request a match, and both must report the same streak.
        for (int match = 0; match < 2; ++match) {
            game.server().editNext("JiaoChangUnion.MatchRival", [winTimes](Json& reply) {
                reply.edit("Body").edit("fightMinister").set("winTimes", winTimes);
            });
        }
        sendIntoPreparation(game);
        // Both pictures are checked in each case, so a badge with the wrong look fails as well as
        // a missing one.
        EXPECT_EQ(game.sees("comwin1"), look == "comwin1") << winTimes;
        EXPECT_EQ(game.sees("comwin2"), look == "comwin2") << winTimes;
        if (!look.empty()) {
            EXPECT_LT(game.locate("grade_bar").bottom(), game.locate("血量:").top()) << "above the blood bar's row";
        }
    }
}

TEST(DrillGroundPreparation, AnOpponentWithThousandsOfOffersOpensAShopOfTheFirstHundred) {
    Client game = Client::inMainCity();
    useOlderDrillGround(game);
    // The preparation's own match, after the hub's.
    for (int match = 0; match < 2; ++match)
        game.server().editNext("JiaoChangUnion.MatchRival", [](Json& reply) {
            Json& body = reply.edit("Body");
            // Copies of the first minister and the first offer, taken before the body is changed
            // below.
            const Json minister = body["enemy"]["ministerList"][0], offer = body["tempAttr"][0];
            Json ministers = Json::array(), offers = Json::array();
            for (int i = 0; i < 20'000; ++i) {
                ministers.push(minister);
                offers.push(offer);
            }
            body.edit("enemy").set("ministerList", ministers);
            body.set("tempAttr", offers);
        });
    sendIntoPreparation(game);
    // Counted with the preparation already drawn, so the difference is what the shop adds. One
    // object for each of the 20,000 offers would already go far beyond the limit of 2000.
    const int before = display::objectCount();
    game.tap("临时属性");
    game.expect("临时属性加成");
    EXPECT_LT(display::objectCount(), before + 2000) << "the shop holds the offers kept, not every one of the reply";
}
