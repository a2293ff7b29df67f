/*
 * Exercises the services around navigation with a running client and a simulated server:
 * purchases, saved options, the scrolling notices, reminders and visits. Most tests hold, refuse
 * or replace a reply to fix the moment they look at, then compare the screen, the store and the
 * requests sent. Saved options and strength change with the server's answer, so those tests wait
 * briefly before they look. Notices pass through one queue and one bar, so a test that checks for
 * a missing bar must first let the earlier text leave.
 */
#include <gtest/gtest.h>

#include "host/account/accountModel.hpp"
#include "host/bridge/fileHandle.hpp"
#include "launch/rt.hpp"
#include "launch/screen.hpp"
#include "lib/func/recharge.hpp"
#include "modules/chat/marqueeMod.hpp"
#include "modules/media/imgDownloadMod.hpp"
#include "modules/minister/formulas.hpp"
#include "modules/navigation/accountRules.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/purchase.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/oneKeyRecordMod.hpp"
#include "modules/system/timeMod.hpp"
#include "store/progress.hpp"
#include "store/recharge.hpp"
#include "support/client.hpp"
#include "support/longTexts.hpp"
#include "support/memory.hpp"
#include "support/socketServer.hpp"

namespace {

// Wraps each text as a notice of its own with a single piece. The nesting is list of notices, list
// of pieces, then words and a number; one level less would turn the texts into something else.
void post(const std::vector<std::string>& texts) {
    Json notices = Json::array();
    for (const std::string& words : texts) notices.push(Json::array({Json::array({words, 2})}));
    marqueeMod::addNoticeData(notices);
}

class Services : public testing::Test {
protected:
    logicMod::Purchase pack() {
        return {.reuseId = 2, .productId = "pack1", .productName = "新春礼包", .onComplete = [this] { ++completions; }};
    }

    Client game = Client::inMainCity();
    int completions = 0;
};

// Payment and settlement are separate steps: with the order's reply held back, a paid purchase is
// not complete yet. Cancelling sends no payment request at all.
TEST_F(Services, APurchaseCompletesOnceItIsPaidAndSettled) {
    logicMod::buyAppPurchase(pack());
    game.tap("取消支付");
    EXPECT_TRUE(game.server().sent("Iap.Pay").empty());

    const auto settlement = game.server().hold("Order.SyncOrder");
    logicMod::buyAppPurchase(pack());
    game.expect("¥ 30");
    game.tap("确认支付");
    EXPECT_EQ(completions, 0);
    settlement.release();
    EXPECT_EQ(completions, 1);
}

// A debug purchase completes during the call itself, before the cashier is used. Paying afterwards
// must not run the callback a second time, or the goods would be counted twice.
TEST_F(Services, ADebugPurchaseIsCountedOnce) {
    logicMod::Purchase purchase = pack();
    purchase.isDebugBuy = purchase.isNoSyncOrder = true;
    logicMod::buyAppPurchase(purchase);
    EXPECT_EQ(completions, 1);
    game.tap("确认支付");
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(game.server().sent("Order.SyncOrder").empty());
}

TEST_F(Services, WhatStandsBetweenAPlayerAndAPurchase) {
    EXPECT_THROW(logicMod::buyAppPurchase({.reuseId = 2, .productId = "nameless"}), std::logic_error);

    accountModel::account().checkState = accountModel::CheckState::unchecked;
    gConfigure::tRechargeInfo().maxRecharge = 1;
    // Both rules offer the real-name check, but declining has different results: with 2 the
    // purchase ends there, with 1 it goes on and meets the recharge limit, since a maximum of 1 is
    // below the price of the pack.
    for (const int rule : {2, 1}) {
        game.setSwitch("rechargeRealNameSwitch", rule);
        logicMod::buyAppPurchase(pack());
        game.tap("暂不认证");
        EXPECT_EQ(game.sees("充值限额"), rule == 1);
    }
    rt->sdkPlatform = 199;
    logicMod::Purchase debugPack = pack();
    debugPack.isDebugBuy = true;
    logicMod::buyAppPurchase(debugPack);
    game.expect("该平台暂不支持充值");
    EXPECT_FALSE(game.sees("收银台"));
    EXPECT_EQ(completions, 1) << "a simulated purchase completes before any check";
}

TEST_F(Services, DiamondsAreBoughtAndThenSpentByTier) {
    const Count before = roleRtUtils::getDiamondNum();
    func::gotoRecharScene();
    game.tap("¥ 30");
    game.tap("确认支付");
    game.expect("充值成功");
    EXPECT_EQ(roleRtUtils::getDiamondNum(), before + 300);

    Json bought;
    game.server().replyNext("Shop.Buy", Json::object());
    logicMod::unityPayment(
        {.cmd = "Shop.Buy",
         .product = {.id = 7, .hasBuy = 1, .limit = 3, .prices = {{.dangWei = {{1, 2, 10}, {3, 3, 50}}}}},
         .productName = "新春礼包",
         .onComplete = [&](const Json& body) { bought = body; }});
    for (int press = 0; press < 3; ++press) game.tap("plus");
    game.tap("确认购买");
    EXPECT_EQ(bought["reqData"]["buyCount"], 2);
    EXPECT_EQ(roleRtUtils::getDiamondNum(), before + 300 - 60);
}

TEST_F(Services, AnOptionChangesWithTheServersConsentAndFollowsThePlayer) {
    using namespace oneKeyRecordMod;
    game.server().refuseNext("Old.SetUserOneKeyRecord", "忙");
    // The same request is sent twice. The refused one leaves the value at 80, and only the
    // accepted one brings 60, so the store is not changed ahead of the server.
    for (const int expected : {80, 60}) {
        requestSaveCheckBox({.name = LOOKFOR_LUCK, .flag = true, .value = 60});
        game.wait(500);
        EXPECT_EQ(gConfigure::lookforSwitch().luckValue, expected);
    }
    game.relaunch();
    game.logIn();
    // After a new login the value has come back, but the tick has not: the two parts of this
    // option don't travel together.
    EXPECT_EQ(gConfigure::lookforSwitch().luckValue, 60);
    EXPECT_FALSE(getCheckBoxSelect(LOOKFOR_LUCK));
}

TEST_F(Services, TheHallLaysOutItsMinistersAsTheServerKeptIt) {
    game.tap("翰林院");
    game.expect("图海");
    // The minister's height on the screen stands for the layout, as he sits lower in the list than
    // in the grid. An unchanged height after the refusal shows that the old layout stayed.
    const double inGrid = game.locate("图海").center().y;
    game.server().refuseNext("Old.SetUserOneKeyRecord", "忙");
    game.tap("列表排列");
    game.wait(500);
    EXPECT_EQ(game.locate("图海").center().y, inGrid);

    game.tap("列表排列");
    game.wait(500);
    EXPECT_GT(game.locate("图海").center().y, inGrid);
    EXPECT_TRUE(oneKeyRecordMod::getCheckBoxSelect(oneKeyRecordMod::HANLIN_MINISTER_SHOW_TYPE));
    EXPECT_EQ(game.server().lastSent("Old.SetUserOneKeyRecord")["OneKeyTypeName"], "HANLIN_MINISTER_SHOW_TYPE");
}

// The empire's strength is the server's figure: a promotion raises it there, and the city's header follows.
TEST_F(Services, APromotionInTheHallRaisesTheStrengthThatTheHeaderShows) {
    const double before = globalFunction::getTotalStrength();
    game.tap("翰林院");
    game.tap("图海");
    for (int promotion = 0; promotion < 3; ++promotion) {
        game.tap("升  级");
        game.wait(500);
    }
    // 图海 at level 134, of qualification 4, 5, 5 and 8 with his training, gains 1,795 over three levels.
    EXPECT_EQ(globalFunction::getTotalStrength(), before + 1'795);
}

TEST_F(Services, TheDesertReminderStaysOffUntilMidnight) {
    using oneKeyRecordMod::DESERTDUNGEON_BOSS_REVEICE_NO_GOLD_TIP;
    // The tick alone doesn't silence the reminder; this device must also have noted when it was
    // set. Without that time the question answers false and clears the tick again.
    oneKeyRecordMod::setCheckBoxSelect(DESERTDUNGEON_BOSS_REVEICE_NO_GOLD_TIP, 1);
    EXPECT_FALSE(logicMod::isShowDesertDungeonBossGoldTip()) << "it was never ticked on this device";
    game.wait(500);
    EXPECT_FALSE(oneKeyRecordMod::getCheckBoxSelect(DESERTDUNGEON_BOSS_REVEICE_NO_GOLD_TIP));
    oneKeyRecordMod::setCheckBoxSelect(DESERTDUNGEON_BOSS_REVEICE_NO_GOLD_TIP, 1);
    const UnixStamp midnight = timeMod::getZeroTime() + secondsPerDay;
    // A minute before midnight the noted time still belongs to today. At midnight the day has
    // changed, so the reminder comes back although only 60 seconds have passed.
    timeMod::updateTime(midnight - 60);
    logicMod::setDesertDungeonBossGoldTipTime();
    EXPECT_TRUE(logicMod::isShowDesertDungeonBossGoldTip());
    game.wait(500);
    timeMod::updateTime(midnight);
    EXPECT_FALSE(logicMod::isShowDesertDungeonBossGoldTip());
    game.wait(500);
    EXPECT_EQ(game.server().lastSent("Old.SetUserOneKeyRecord")["IsOpen"], 0);
    // The three calls that ask about the reminder each send a save, including the one that answers
    // true, while setting the tick directly sends none.
    EXPECT_EQ(game.server().sent("Old.SetUserOneKeyRecord").size(), 3U) << "one save for every question";
}

TEST_F(Services, NoticesScrollInOrderAndTheBarLeavesAfterTheLast) {
    post({"边关大捷", "万国来朝"});
    game.wait(3000);
    // The second notice has to wait until the first has left the bar, and it then starts at the
    // left edge instead of joining in halfway.
    EXPECT_FALSE(game.sees("万国来朝"));
    game.expectGone("边关大捷");
    game.wait(300);
    EXPECT_NEAR(game.locate("万国来朝").left(), 70, 1);
    EXPECT_NEAR(game.locate("万国来朝").center().y, EX_T() + 98, 1);
    game.expectGone("marquee_bg");
}

// Each poll may bring notices; the bar keeps of them what its line shows.
TEST_F(Services, HugeNoticesWaitingForTheBarKeepNoMoreThanItsLineShows) {
    std::string huge = longText("捷", 1'000'000);
    post({"边关大捷"});
    const std::size_t before = memory::heapInUse();
    for (int poll = 0; poll < 20; ++poll) post({huge});
    // The smaller of the two readings is subtracted because sizes are unsigned: if the heap shrank
    // from 10 to 8, this gives 0 and not a huge number. The limit of 2 MB holds for all twenty
    // notices together.
    const std::size_t grown = memory::heapInUse() - std::min(memory::heapInUse(), before);
    EXPECT_LT(grown, std::size_t{2} << 20) << (grown >> 20) << " MB";
    game.expect("边关大捷");
    huge.clear();
    huge.shrink_to_fit();
    marqueeMod::cleanNotice();
}

// A notice that is too big to keep even once cut is dropped; with nothing else waiting, no bar comes.
TEST_F(Services, ANoticeTooBigToKeepBringsNoBar) {
    const Json picture = {{"imgPath", std::string(std::size_t{2} << 20, 'p')}};
    marqueeMod::addNoticeData(Json::array({Json::array({picture})}));
    game.wait(100);
    EXPECT_FALSE(game.sees("marquee_bg"));
    // A dropped notice must not block the queue: an ordinary one posted after it is shown as
    // usual.
    post({"边关大捷"});
    game.expect("边关大捷");
    marqueeMod::cleanNotice();
}

TEST_F(Services, NoticesKeptWhenTheBarIsTakenDownComeFirstNextTime) {
    post({"边关大捷", "万国来朝"});
    game.wait(100);
    // With true the waiting notices survive the removal of the bar, but they don't bring it back
    // by themselves, even after ten seconds. The next post does, and the older text goes first.
    marqueeMod::cleanNotice(true);
    EXPECT_FALSE(game.sees("marquee_bg"));
    game.wait(10'000);
    EXPECT_FALSE(game.sees("万国来朝"));

    post({"新君即位"});
    game.expect("万国来朝");
    EXPECT_FALSE(game.sees("新君即位"));
    game.expect("新君即位");
}

// However many empty pieces a notice holds, it is shown as far as its line goes rather than dropped as too big to keep.
TEST_F(Services, AMarqueeNoticeOfEmptyPiecesEndsWhereItsLineDoes) {
    Json pieces = Json::array();
    for (int piece = 0; piece < 100'000; ++piece) pieces.push(Json::array({"", 2}));
    pieces.push(Json::array({"新君即位", 2}));
    marqueeMod::addNoticeData(Json::array({pieces}));
    game.wait(500);
    EXPECT_TRUE(game.sees("marquee_bg"));
    EXPECT_FALSE(game.sees("新君即位"));
}

TEST_F(Services, TheRedDotPollBringsTheNoticesAndAnnouncesTheAuctionOnce) {
    game.tap("内务");
    game.tap("宫中邸报");
    game.expect("武德大帝");
    game.wait(2500);
    game.expect("珍宝拍卖会已开始", 20'000);
    // The bar has to be gone before the next poll; otherwise the check at the end would see the
    // old announcement. The second reply reports the same auction and must stay silent.
    game.expectGone("marquee_bg.png", 20'000);

    game.server().replyNext("RedDot.NewRedDotEnter", {{"RedDotResult", {{"Auction", 1}}}});
    game.tap("宫中邸报");
    EXPECT_FALSE(game.sees("marquee_bg.png"));
}

TEST_F(Services, TheBindingReminderNamesWhatIsMissingOnce) {
    using enum gConfigure::AccountAward;
    // With registration closed, an unfinished real-name check is not named. The last row shows
    // more than that: when both are unfinished there is no reminder at all, not even for the
    // binding.
    const struct {
        int certificationOpen;
        gConfigure::AccountAward binding, realName;
        std::string reminder;
    } cases[] = {{1, notDone, notDone, "圣上还未完成绑定账号和实名认证"},
                 {0, notDone, claimable, "圣上还未绑定账号"},
                 {1, claimed, notDone, "圣上还未完成实名认证"},
                 {0, notDone, notDone, ""}};
    for (const auto& [certificationOpen, binding, realName, reminder] : cases) {
        game.setSwitch("certificationOpen", certificationOpen);
        gConfigure::awardPackageState() = {binding, realName};
        gConfigure::isPromptToBinding() = true;
        logicMod::isNeedTipsToBind();
        if (!reminder.empty()) game.expect(reminder);
        EXPECT_EQ(game.sees("圣上还未"), !reminder.empty());
        // The prompt is used up even when there was nothing to say, so it has to be set anew for
        // each case.
        EXPECT_FALSE(gConfigure::isPromptToBinding());
        game.expectGone("圣上还未");
    }
}

TEST_F(Services, OnlyTheNewestNoticesWaitAndTheLoginSceneDropsThem) {
    std::vector<std::string> texts;
    // The closing 号 keeps the numbers apart when searching. Of the 25 notices the oldest five give
    // way, so number 6 is the one to look for.
    for (int number = 1; number <= 25; ++number) texts.push_back("捷报" + std::to_string(number) + "号");
    post(texts);
    game.expect("捷报6号");

    convertMod::gotoLoginScene();
    game.wait(100);
    EXPECT_FALSE(game.sees("marquee_bg"));
    post({"新君即位"});
    // The short limit matters: a notice left over from before the login scene would scroll first
    // and make this one late.
    game.expect("新君即位", 1000);
}

TEST(NoticeJourney, NoticesAndPicturesGoOnSideBySideUntilThePlayerReturnsToLogin) {
    // The server has to exist before the client, which takes its options from it, and being
    // declared first it is also destroyed last.
    SocketServer server;
    Client game = Client::inMainCity(server.options());
    // The delay keeps the pictures loading while the notices scroll, so both are on the screen
    // together, and it leaves the last picture unfinished when the player goes back to login.
    server.setLatency(server.world().config.baseUrl, 2000);
    post({"边关大捷", "万国来朝"});
    imgDownloadMod::Preload batch;
    for (const char* name : {"a", "b", "c"}) {
        batch.imgDataList.push_back({std::string("art/") + name, server.world().url(std::string("/pictures/") + name)});
    }
    imgDownloadMod::preloadImageList(batch);

    game.expect("边关大捷");
    EXPECT_FALSE(game.sees("万国来朝"));
    game.expect("万国来朝");
    EXPECT_TRUE(game.sees("下载进度"));
    EXPECT_TRUE(fileHandle::isFileExist("art/a"));

    convertMod::gotoLoginScene();
    // Long enough for a reply delayed by two seconds to arrive. That the third picture is still
    // missing shows that the batch was stopped and not merely hidden.
    game.wait(5000);
    EXPECT_FALSE(game.sees("marquee_bg") || game.sees("下载进度"));
    EXPECT_FALSE(fileHandle::isFileExist("art/c"));
    post({"新君即位"});
    game.expect("新君即位");
}

TEST_F(Services, AVisitNeedsToKnowWhoseCapitalAndWhere) {
    // Without an area the visit is dropped although name and user id are known; the same call with
    // areaId opens the capital.
    logicMod::goVisit({.isVisit = true, .name = "武德大帝", .userId = 30001});
    game.wait(300);
    EXPECT_FALSE(game.sees("武德大帝的京城"));
    logicMod::goVisit({.isVisit = true, .name = "武德大帝", .userId = 30001, .areaId = 1});
    game.expect("武德大帝的京城");
}

}
