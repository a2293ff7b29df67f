/*
 * Exercises the levy scene through a simulated client and its server, then the plain rules beneath
 * it without tapping through a scene. The scene tests queue or hold server replies, tap by visible
 * text, and compare the labels shown with the client's stocks and the server's record. Time passes
 * through the client's wait, so cooldowns of ten minutes can be played out. The rule tests feed
 * small tables or results to the recount, the limit check and the split into frames.
 */
#include <gmock/gmock.h>

#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/diligence/rules.hpp"
#include "store/progress.hpp"
#include "store/strength.hpp"
#include "support/client.hpp"

namespace {

using namespace diligence;
using namespace roleRtUtils;
using testing::ElementsAre;

constexpr Millis animationsOver = 3500;

/// Every kind has those charges of 5, and both warehouses that level.
Json enterBody(int charges, int overTime, int level = 40) {
    // The caller has to keep charges and overTime in agreement: overTime is the wait until all 5
    // are back, at 600 seconds each. So 2403 goes with 0 charges, 3 with 4 charges, and 0 with 5.
    const Json levy = {
        {"CurrentTimes", charges}, {"MaxTimes", 5}, {"CdTime", 600}, {"OverTime", overTime}, {"LevyValue", 100}};
    const Json warehouse = {{"CurrentLv", level}, {"maxLv", 400}};
    return {{"Levy", Json::array({levy, levy, levy})}, {"Upgrade", Json::array({warehouse, warehouse})}};
}

// The reply must be queued before the scene opens, because opening is what asks for it. It may be
// called again in the same test to enter afresh with another body.
void openWith(Client& game, const Json& body) {
    game.server().replyNext("QinZheng.Enter", body);
    game.open(Scene::SCENE_DILIGENCE);
}

std::vector<Count> amountsOf(const PerKind<LevyResult>& results) {
    std::vector<Count> amounts;
    // The 70 matters for soldiers alone in the cases below: with the newTreasury switch on, a
    // plain soldier frame of the draft pays exactly that.
    for (const Frame& frame : framesOf(results, 70)) amounts.push_back(frame.amount());
    return amounts;
}

}

TEST(Levy, TheMiracleBannerLeavesTheBoardsTitlesClear) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_DILIGENCE);
    game.tap("一键征收");
    game.expect("金玉满堂");
    game.wait(450);  // grown and settled
    const std::vector<Rect> banner = {game.locate("触发神迹"), game.locate("金玉满堂"), game.locate("天降祥瑞")};
    for (const char* title : {"征 税", "征 粮", "征 兵"}) {
        for (const Rect& line : banner) EXPECT_FALSE(line.overlaps(game.locate(title))) << title;
    }
}

TEST(Levy, ChargesAreSpentComeBackWithTimeAndAreQuickened) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_DILIGENCE);
    const Json& role = game.server().player()["role"];
    const Count silverBefore = getSilverNum(), goldBefore = getGoldNum();

    game.tapNth("征  收", 1);
    game.expect("4 / 5");
    EXPECT_GT(getSilverNum(), silverBefore);

    game.tap("一键征收");
    game.expect("金玉满堂");
    // An emptied board waits for one charge, not for the whole refill, even before the next recount.
    for (Millis waited = 0; waited < animationsOver; waited += 100) {
        game.wait(100);
        // With five charges gone the whole refill takes 3000 seconds and would soon read 00:49:59,
        // whereas the wait for one charge stays at ten minutes or less. The loop looks every 100
        // ms so that even a brief wrong label is caught.
        ASSERT_FALSE(game.sees("00:4")) << waited;
    }
    EXPECT_EQ(game.count("0 / 5"), 3);
    EXPECT_EQ(getSilverNum(), role["money"].count());
    EXPECT_EQ(getFoodNum(), role["food"].count());
    EXPECT_EQ(getSoldierNum(), role["soldier"].count());
    game.tap("一键征收");
    game.expect("暂无征收次数!");

    // 600 seconds bring back one charge on each board. The levy that follows empties one board
    // again, and quickening it for 2 gold restores the count of three.
    game.wait(600'000);
    EXPECT_EQ(game.count("1 / 5"), 3);
    game.tap("制  造");
    game.wait(animationsOver);
    game.tap("加  速");
    game.tap("确");
    EXPECT_EQ(game.count("1 / 5"), 3);
    EXPECT_EQ(getGoldNum(), goldBefore - 2);

    game.tap("全部加速");
    game.expect("恢复所有征收次数？");
    game.tap("确");
    EXPECT_EQ(game.count("5 / 5"), 3);
    // Three boards at 1 of 5 lack 12 charges, which cost 120 gold together, on top of the 2
    // already paid.
    EXPECT_EQ(getGoldNum(), goldBefore - 2 - 120);
    game.tap("全部加速");
    game.expect("征收次数都已满");
}

TEST(Levy, TheTreasuryGrowsByOrdersAndByGold) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_DILIGENCE);
    const Count goldBefore = getGoldNum();
    game.tap("btn_treasury");

    game.tapNth("升  级", 1);
    // The first button of the box pays with orders, the second with gold. One tap on plus raises
    // the amount from 1 to 2, so 2 of the 10 orders go and level 40 becomes 42.
    game.tapNth("使  用", 1);
    game.tap("kit/plus");
    game.expect("数量：2/10");
    game.tap("确");
    game.expect("lv.42");
    EXPECT_EQ(propMod::getPropNumber(expansionOrderId), 8);
    EXPECT_EQ(gConfigure::storage().moneyLv, 42);

    game.tapNth("升  级", 2);
    game.tapNth("使  用", 2);
    game.tap("确");
    game.expect("当前征粮加成：8.2%");
    EXPECT_EQ(getGoldNum(), goldBefore - 400);
    EXPECT_FALSE(game.sees("选择升级方式"));
}

TEST(Levy, HighLevelsTakeOrdersAloneAndNoMoreThanAreMissing) {
    Client game = Client::inMainCity();
    // Level 397 of 400 leaves three levels to gain, so the box offers at most 3 orders, and its
    // single button shows that gold is not accepted here.
    openWith(game, enterBody(5, 0, 397));
    game.tap("btn_treasury");
    game.tapNth("升  级", 1);
    EXPECT_EQ(game.count("使  用"), 1);
    game.tap("使  用");
    game.expect("数量：1/3");
}

TEST(Levy, WithoutTheTreasuryFullWarehousesRefuse) {
    Client game = Client::inMainCity();
    // The switch is set before the scene opens, so that the boards are built with the limits in
    // force.
    game.setSwitch("newTreasury", 0);
    setSoldierNum(2'000'000'000);
    openWith(game, enterBody(5, 0, 1));
    game.expect("8600万 / 10万");

    game.tap("一键征收");
    for (const Kind kind : levyKinds) game.expect(fullTexts[kind]);
    // Without this pause the food toast of the one-key levy could still be on screen and satisfy
    // the next expectation.
    game.wait(animationsOver);
    game.tapNth("征  收", 2);
    game.expect(fullTexts.food);
    EXPECT_TRUE(game.server().sent("QinZheng.Collect").empty());
    game.wait(animationsOver);
    game.tap("btn_treasury");
    game.expect(" → 400000");
}

TEST(Levy, TheStocksShowAllTheirDigitsBeyondThePlainLimit) {
    Client game = Client::inMainCity();
    gConfigure::resourceMaxLimit() = 1'000'000'000'000;
    setSilverNum(Json("5000000000000"));
    openWith(game, enterBody(5, 0));
    game.expect("5万亿");
    game.server().replyNext("QinZheng.Collect",
                            Json::array({{{"LevyNum", "1000000000000"}, {"CurrentTimes", 4}, {"CountNum", 1}}}));
    game.tapNth("征  收", 1);
    game.expect("6万亿");
    // The board shows the true 6 trillion, while the getter stops at the limit of 1 trillion. Code
    // that needs the real stock can't take it from the getter.
    EXPECT_EQ(getSilverNum(), gConfigure::resourceMaxLimit());
}

TEST(Levy, AnOpenQuickenBoxNoticesTheChargeComingBack) {
    Client game = Client::inMainCity();
    openWith(game, enterBody(0, 2403));
    game.tapNth("加  速", 1);
    // Of the 2403 seconds, 2400 belong to four later charges, so the first returns after 3
    // seconds, while the box is still open. Confirming then must send no request.
    game.wait(4000);
    game.tap("确");
    game.expect("冷却时间已过，无需加速");
    EXPECT_TRUE(game.server().sent("QinZheng.Quicken").empty());

    openWith(game, enterBody(4, 3));
    game.tap("全部加速");
    EXPECT_EQ(game.count("(冷却："), 3);
    game.expect("征收次数都已满");
    EXPECT_FALSE(game.sees("(冷却："));
}

TEST(Levy, ABoardThatALevyEmptiesShowsTheWaitForTheNextChargeAtOnce) {
    Client game = Client::inMainCity();
    const Json levy = {{"CurrentTimes", 1}, {"MaxTimes", 1}, {"CdTime", 600}, {"OverTime", 0}};
    openWith(game, Json(enterBody(5, 0)).set("Levy", Json::array({levy, levy, levy})));
    game.server().replyNext("QinZheng.Collect",
                            Json::array({{{"LevyNum", 10}, {"CurrentTimes", 0}, {"OverTime", 600}, {"CountNum", 1}}}));
    game.tapNth("征  收", 1);
    game.expect("00:10:00");
    EXPECT_FALSE(game.sees("00:00:00"));
}

TEST(Levy, AOneKeyLevyPaysInFullWhenThePlayerLeavesBeforeOrDuringIt) {
    // Either the reply finds the scene already left, or leaving cuts off the levy it started. No
    // wait precedes the check, so the payout can't depend on the animation finishing.
    for (const bool leavesBeforeReply : {true, false}) {
        Client game = Client::inMainCity();
        game.open(Scene::SCENE_DILIGENCE);
        const auto reply = game.server().hold("QinZheng.Collect");
        game.tap("一键征收");
        if (!leavesBeforeReply) reply.release();
        game.open(Scene::SCENE_THRONE);
        if (leavesBeforeReply) reply.release();
        EXPECT_EQ(getSoldierNum(), game.server().player()["role"]["soldier"].count()) << leavesBeforeReply;
    }
}

TEST(Levy, ClosesBackToTheMainCityWhenOpenedByItsDoorAndElseToTheThroneRoom) {
    Client game = Client::inMainCity();
    game.tap("征收");
    ASSERT_TRUE(game.waitUntil([&] { return game.isIn(Scene::SCENE_DILIGENCE); }));
    game.tap("assets/kit/close.png");
    EXPECT_TRUE(game.waitUntil([&] { return game.isIn(Scene::SCENE_MAIN_CITY); }));

    // This opening also starts from the main city, so what decides where closing leads is the way
    // in, not the scene left behind.
    game.open(Scene::SCENE_DILIGENCE);
    game.tap("assets/kit/close.png");
    EXPECT_TRUE(game.waitUntil([&] { return game.isIn(Scene::SCENE_THRONE); }));
}

TEST(LevyRules, ARecountCatchesUpWithSkippedSeconds) {
    const struct {
        Count elapsed;
        int charges;
        Count countDown;
    } cases[] = {{0, 2, 300}, {300, 3, 0}, {301, 3, 599}, {900, 4, 0}, {1000, 4, 500}, {1500, 5, 600}, {9999, 5, 600}};
    for (const auto& [elapsed, charges, countDown] : cases) {
        Levy levy{.currentTimes = 2, .maxTimes = 5, .cdTime = 600, .overTime = 1500};
        levy.recount(levy.nowTime + elapsed);
        EXPECT_EQ(levy.currentTimes, charges) << elapsed;
        EXPECT_EQ(levy.countDown, countDown) << elapsed;
    }
}

TEST(LevyRules, TheLimitsRefuseAOneKeyLevyOnlyWhenNothingCanBeLevied) {
    const auto [silver, food, soldiers] = fullTexts;
    // The kinds are not judged one by one. {1, 1, 0} with all three flags true names silver and
    // food only, yet {0, 1, 0} with the last two true names soldiers as well. One kind that has a
    // charge and no flag, as in the last case, silences every toast.
    const struct {
        Situation now;
        std::vector<std::string> toasts;
    } cases[] = {
        {{{1, 1, 0}, {true, true, true}}, {silver, food}},
        {{{1, 0, 1}, {true, false, true}, false}, {silver}},
        {{{1, 0, 1}, {true, false, true}}, {silver, soldiers}},
        {{{0, 1, 0}, {false, true, true}}, {food, soldiers}},
        {{{0, 1, 0}, {false, true, false}}, {food}},
        {{{0, 0, 1}, {false, false, true}}, {soldiers}},
        {{{1, 1, 1}, {true, true, false}}, {}},
    };
    for (const auto& [now, toasts] : cases) EXPECT_EQ(limitsAgainstOneKey(now), toasts);
}

TEST(LevyRules, AReplyIsSharedOutOverItsFrames) {
    Client game = Client::inMainCity();
    // A silver miracle frame weighs ten plain ones: 1200 over 1 + 10 + 1 gives 100, and the second
    // frame gets 1000. Division drops the remainder, so 101 over two frames pays 50 and 50.
    EXPECT_THAT(amountsOf({.silver = {.levyNum = 1200, .countNum = 3, .miracleNum = {2}}}),
                ElementsAre(100, 1000, 100));
    EXPECT_THAT(amountsOf({.food = {.levyNum = 101, .countNum = 2}}), ElementsAre(50, 50));
    EXPECT_THAT(amountsOf({.soldiers = {.levyNum = 141, .countNum = 1, .miracleNum = {1}}}), ElementsAre(140));

    // With the switch on, the last frame pays lastSoldierNum, the plain one 70 and the miracle
    // twice that, so the frames needn't add up to levyNum. With it off, the 200 beyond the last 50
    // are split evenly and the miracle adds nothing.
    const LevyResult draft{.levyNum = 250, .countNum = 3, .miracleNum = {1}, .lastSoldierNum = 50};
    EXPECT_THAT(amountsOf({.soldiers = draft}), ElementsAre(140, 70, 50));
    game.setSwitch("newTreasury", 0);
    EXPECT_THAT(amountsOf({.soldiers = draft}), ElementsAre(100, 100, 50));
}
