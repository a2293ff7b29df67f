/*
 * Runs the helpers around paying against a simulated client and server: limits by level,
 * conditions of products, shortage boxes and the gold display. A test usually writes the shared
 * stores or switches first, calls one helper, and then reads the result from its return value, the
 * stores or the screen. The stores are global, so a test sets the values it depends on itself.
 * Where a server answer decides the path, it is queued before the tap that asks for it.
 */
#include <gtest/gtest.h>

#include "lib/func/events.hpp"
#include "lib/func/goldBox.hpp"
#include "lib/func/progress.hpp"
#include "lib/func/recharge.hpp"
#include "lib/func/shortage.hpp"
#include "lib/func/vip.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/globalServices.hpp"
#include "modules/system/timeMod.hpp"
#include "store/looks.hpp"
#include "store/progress.hpp"
#include "store/recharge.hpp"
#include "support/client.hpp"

namespace {

TEST(Vip, LimitsGrowWithPrivilegesAndAValidMonthCard) {
    Client game = Client::inMainCity();
    game.setSwitch("optimize6_3", 1);
    gSetting::activePrivileges() = {{"memorials", 300}};
    EXPECT_EQ(func::getVipMaxData(5, "memorials"), 300);
    // A level without an entry gives 0 and does not fail.
    EXPECT_EQ(func::getVipMaxData(99, "activity"), 0);

    const double plain = func::getVipMaxData(5).at("activity");
    // A card that expires at today's zero time still counts today. One second earlier it no longer
    // does, and the limit falls back to the plain value.
    gConfigure::tMonthCard() = {.extraVitality = 7, .expireDate = timeMod::getZeroTime()};
    EXPECT_EQ(func::getVipMaxData(5, "activity"), plain + 7);
    gConfigure::tMonthCard().expireDate.seconds -= 1;
    EXPECT_EQ(func::getVipMaxData(5, "activity"), plain);

    using enum gEnum::VipPrivilege;
    // The last row is a privilege with no level of its own, for which the answer is 0.
    for (const auto& [privilege, level] : {std::pair{ONE_KEY_LOOK_FOR, 3},
                                           {AUTO_MENTALHALL_TRAIN, 5},
                                           {CUSTOM_BEAUTY, 17},
                                           {CUSTOM_TITLE, 19},
                                           {EFFECT_VIP21_HEADWEAR, 21},
                                           {gEnum::VipPrivilege{}, 0}}) {
        EXPECT_EQ(func::getPrivilegeNeedVip(privilege), level);
    }
}

TEST(Vip, AProductNamesTheConditionThatFails) {
    using enum func::PreCondition::Type;
    Client game = Client::inMainCity();
    roleRtUtils::setRoleVipLv(3);
    gConfigure::tMonthCard() = {};
    EXPECT_TRUE(func::judgeLimitCondition({.product = {vipLevel, 3}}));
    // Without a recharge amount the condition passes; the loop below passes 59 against 60 and is
    // refused.
    EXPECT_TRUE(func::judgeLimitCondition({.product = {dayRecharge, 60}}));
    // One product value serves the four rows: level 3 is below 60, the month card was cleared
    // above, and 59 is one short of 60.
    for (const auto& [type, reason] : {std::pair{vipLevel, "vip等级不足"},
                                       {monthCard, "需要购买月卡"},
                                       {dayRecharge, "日充金额不足"},
                                       {weekRecharge, "周充金额不足"}}) {
        EXPECT_FALSE(func::judgeLimitCondition({.product = {type, 60}, .recharge = 59, .needTips = true}));
        game.expect(reason);
    }
}

TEST(Vip, ExperienceRaisesTheLevelAndNeverLowersIt) {
    Client game = Client::inMainCity();
    roleRtUtils::setRoleVipLv(1);
    // With nothing recharged, the level set by hand must survive the recalculation.
    gConfigure::achieveJudgeValue().rechargeValue = 0;
    EXPECT_EQ(globalFunction::addVipExpAndUpdateVipLv().curVip, 1);

    // Exactly the amount asked for level 4 is enough to reach it, and the levels between are
    // passed in one step.
    const auto change = globalFunction::addVipExpAndUpdateVipLv(toCount(func::getVipMaxData(4, "recharge")));
    EXPECT_EQ(change.preVip, 1);
    EXPECT_EQ(change.curVip, 4);
    game.expect("VIP");
}

TEST(KingLevel, AwardsMergeOnlyWhenTheirAttributesAgreeToo) {
    // The {1, 4, 0} entries add up to 150 across both levels, while {4, 7} appears with attributes
    // 2 and 3 and stays as two entries. The result keeps the order of first appearance.
    const Awards merged = func::mergeAwards({{5, {{1, 4, 0, 100}, {4, 7, 2, 3}}}, {6, {{4, 7, 3, 5}, {1, 4, 0, 50}}}});
    EXPECT_EQ(merged, (Awards{{1, 4, 0, 150}, {4, 7, 2, 3}, {4, 7, 3, 5}}));
}

TEST(SceneSkin, OnlyALockedOneEndsWithItsTrial) {
    Client game = Client::inMainCity();
    const Count now = timeMod::getTime().seconds;
    // An end time equal to now already counts as over, so the third row falls back to skin 25. The
    // first row has the same end time but is unlocked and keeps 30.
    for (const auto& [isUnlock, endTime, skinAfter] :
         {std::tuple{true, now, 30}, {false, now + 60, 30}, {false, now, 25}}) {
        gConfigure::sceneSkinData() = {
            .curSceneSkinId = 30,
            .sceneSkinCfg = {{.sceneSkinId = 30, .isUnlock = isUnlock, .trialTimeCfg = {{"endTime", endTime}}}}};
        func::judgeTrialSceneSkinTimeLimit();
        EXPECT_EQ(gConfigure::sceneSkinData().curSceneSkinId, skinAfter);
    }
    game.expect("场景皮肤体验期已结束");
}

TEST(Shortage, OfGoldLeadsToTheRechargeScreen) {
    Client game = Client::inMainCity();
    game.setSwitch("diamondRecharge", 0);
    int released = 0;
    func::goRecharge({.onRelease = [&] { ++released; }});
    game.server().refuseNext("Iap.Filtrate", "稍后再试");
    game.tap("前往充值");
    game.wait(500);
    EXPECT_FALSE(game.isIn(Scene::SCENE_RECHARGE_NEW));
    // This closes the notice with the refusal, so that the shortage box below it can be used
    // again.
    game.tap("确  定");
    EXPECT_TRUE(game.sees("元宝不足!")) << "a refusal leaves the way open";

    game.server().replyNext("Iap.Filtrate", {{"MaxRecharge", 500}});
    game.tap("前往充值");
    EXPECT_TRUE(game.waitUntil([&] { return game.isIn(Scene::SCENE_RECHARGE_NEW); }));
    EXPECT_EQ(gConfigure::tRechargeInfo().maxRecharge, 500);
    EXPECT_EQ(gConfigure::authentic(), 1);
    // The callback ran for both taps, the refused one included.
    EXPECT_EQ(released, 2);
    EXPECT_FALSE(game.sees("元宝不足!"));
}

TEST(Shortage, OfSilverLeavesNoBoxOverTheNextScreen) {
    // Each link gets a fresh client, since following one leaves the main city.
    for (const auto& [link, scene] :
         {std::pair{"前往征收", Scene::SCENE_DILIGENCE}, {"使用银票", Scene::SCENE_TREASURE}}) {
        Client game = Client::inMainCity();
        func::goDillgence();
        game.tap(link);
        EXPECT_TRUE(game.isIn(scene));
        EXPECT_FALSE(game.sees("银两不足！"));
    }

    Client game = Client::inMainCity();
    // In this form the link opens a choice of items over the main city instead of changing the
    // scene.
    func::goDillgence({.label = "粮草不足！", .text2 = "使用粮票", .isUseItem = true, .useType = 2});
    game.tap("使用粮票");
    game.expect("中额粮票");
    EXPECT_TRUE(game.isIn(Scene::SCENE_MAIN_CITY));
    EXPECT_FALSE(game.sees("粮草不足！"));
}

TEST(GoldBox, FollowsTheGoldAndOpensTheGiftsInDiamondMode) {
    Client game = Client::inMainCity();
    game.setSwitch("diamondRecharge", 1);
    func::goldBox({}, func::GoldBox::Style::wideBox);
    roleRtUtils::setGoldNum(7654321);
    // The tap looks for the new number on the screen, so it succeeds only if the box redraws its
    // text on this event.
    func::dispatchEvent(events::onGoldChange);
    game.tap("7654321");
    EXPECT_TRUE(game.isIn(Scene::OVERLAY_GIFT));
    // In diamond mode the gifts open without asking the server for the recharge limit.
    EXPECT_TRUE(game.server().sent("Iap.Filtrate").empty());
    // A style value outside the known ones yields an empty group and no box.
    EXPECT_FALSE(func::goldBox({}, func::GoldBox::Style{5}));
}

}
