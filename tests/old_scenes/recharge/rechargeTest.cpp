/*
 * Plays the older recharge screen against a simulated server: buying at a price, the checks before
 * a purchase, the order list and the pages of VIP privileges. Some tests also buy on the diamond
 * screen, because both screens add to one recharge record, from which the VIP level follows. A
 * purchase taps a price and confirms in the pay box, and its result is compared with amounts read
 * beforehand. The account, the limits and the marks are shared state that tests change directly,
 * before the tap or the opening that reads them.
 */
#include <gmock/gmock.h>

#include "engine/core/text.hpp"
#include "engine/display/input.hpp"
#include "host/account/accountModel.hpp"
#include "host/sdk/rechargeModel.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "launch/rt.hpp"
#include "lib/func/recharge.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/recharge.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "old_scenes/recharge/views/privilegesView.hpp"
#include "old_scenes/recharge/views/rechargeView.hpp"
#include "store/progress.hpp"
#include "store/recharge.hpp"
#include "store/settings/recharge.hpp"
#include "store/switches.hpp"
#include "support/client.hpp"
#include "support/devices.hpp"

namespace {

constexpr auto pricesTab = "充  值";
constexpr auto privilegesTab = "特  权";
constexpr auto orderQuery = "订单查询";
constexpr auto checkAgain = "重新验证";
constexpr auto payBox = "收银台";
/// The gold border of the backdrop's frame.
constexpr double frameWidth = 16;

// Waits for a price to be drawn, so that the caller can tap one at once. It suits only the prices
// tab: opened on the privileges, the screen shows no price.
void openPrices(Client& game) {
    game.open(Scene::SCENE_RECHARGE_OLD);
    game.expect("¥ 30");
}

/// On the text of the ninth level: the finger's first move, then ten steps 30 units to the left each, at `drift`
/// below the point where it came down.
void dragAcrossTheText(Client& game, Point firstMove, double drift) {
    // The caller's first move is kept apart from the ten steps because it decides who gets the
    // touch: the text that scrolls or the pages that turn.
    game.open(Scene::SCENE_RECHARGE_OLD, RechargeParams{.showTabId = 2});
    game.expect("VIP9");
    const Point start = game.locate("每日处理政务 13 次").center();
    input::touchBegan(start);
    // A frame passes between touches so that each move is handled by itself.
    game.frame();
    input::touchMoved(start + firstMove);
    for (int step = 1; step <= 10; ++step) {
        game.frame();
        // The drift is a fixed height and does not add up. With a first move of -2, x runs from 32
        // to 302 left of the start while y stays at the same drift.
        input::touchMoved({start.x + firstMove.x - 30.0 * step, start.y + drift});
    }
    game.frame();
    input::touchEnded({start.x + firstMove.x - 300, start.y + drift});
    // Lets the page finish turning, or settle back, before the caller looks.
    game.wait(800);
}

}

TEST(OldRecharge, APriceIsBoughtThroughTheStoreAndTheTabRedrawsItsGold) {
    Client game = Client::inMainCity();
    openPrices(game);
    EXPECT_EQ(game.count("首充双倍"), 5) << "his order of 6480 that was credited was its price's first purchase";
    // The progress grows by the 300 gold of the price alone. The doubling and the 30 given with it
    // reach the player's gold, which grows by 630, but not this value.
    const Count rechargedBefore = gConfigure::achieveJudgeValue().rechargeValue;
    game.expect(text::cat(rechargedBefore, "/"));
    const Count goldBefore = roleRtUtils::getGoldNum();
    game.tap("¥ 30");
    game.expect(payBox);
    EXPECT_EQ(gConfigure::tRechargeTime().money, 300) << "the tap is noted with the gold of the price";
    game.tap("确认支付");
    // The payment goes out some time after the confirmation, so the test waits for the command
    // before reading its contents.
    EXPECT_TRUE(game.waitUntil([&] { return !game.server().sent("Iap.Pay").empty(); }));
    EXPECT_EQ(game.server().lastSent("Iap.Pay")["id"], 2);
    game.wait(500);
    EXPECT_TRUE(game.sees(pricesTab));
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 2 * 300 + 30)
        << "the price's gold, twice on its first purchase, and the gold given with it";
    game.expect(text::cat(goldBefore + 630));
    EXPECT_EQ(game.count("首充双倍"), 4) << "the price's first purchase is made";
    game.expect(text::cat(rechargedBefore + 300, "/"));  // the VIP progress counts the gold bought
}

// A purchase that reaches the next level's threshold raises the VIP level at once, as the next login would show it.
TEST(OldRecharge, APurchaseThatReachesTheNextLevelRaisesItAtOnce) {
    Client game = Client::inMainCity();
    const int level = roleRtUtils::getRoleVipLv();
    openPrices(game);
    // Stops at the first rise of the level. The limit of ten ends the loop even if the level never
    // rises, and the check below then fails.
    for (int purchase = 0; purchase < 10 && roleRtUtils::getRoleVipLv() == level; ++purchase) {
        game.tap("¥ 648");
        game.tap("确认支付");
        game.wait(500);
    }
    EXPECT_EQ(roleRtUtils::getRoleVipLv(), level + 1);
    const Count recharged = gConfigure::achieveJudgeValue().rechargeValue;
    EXPECT_GE(recharged, 70'000);
    // After a new login the level and the recharged amount must be the same, which shows that the
    // server holds what the client had worked out.
    convertMod::gotoLoginScene();
    game.logIn();
    EXPECT_EQ(roleRtUtils::getRoleVipLv(), level + 1);
    EXPECT_EQ(gConfigure::achieveJudgeValue().rechargeValue, recharged);
}

// Diamonds bought on the diamond screen count towards the VIP level as the gold of the old screen does: both read his
// one record, now and after the next login.
TEST(OldRecharge, DiamondsBoughtOnTheDiamondScreenRaiseHisVipOnBoth) {
    Client game = Client::inMainCity();
    const Count rechargedBefore = gConfigure::achieveJudgeValue().rechargeValue;
    const Count diamondsBefore = roleRtUtils::getDiamondNum();
    func::gotoRecharScene();
    game.expect("钻石充值");
    game.tap("¥ 30");
    game.tap("确认支付");
    // The diamonds arrive with the reply, so nothing else is compared before they do.
    EXPECT_TRUE(game.waitUntil([&] { return roleRtUtils::getDiamondNum() == diamondsBefore + 300; }));
    // The record grows by 300 for 300 diamonds, just as it does for 300 gold.
    EXPECT_EQ(gConfigure::achieveJudgeValue().rechargeValue, rechargedBefore + 300);
    game.tap("钻石充值");  // the board's close
    game.wait(300);
    openPrices(game);
    game.expect(text::cat(rechargedBefore + 300, "/"));
    // Logging in again checks that the amount was kept on the server and not only added on the
    // client.
    convertMod::gotoLoginScene();
    game.logIn();
    EXPECT_EQ(gConfigure::achieveJudgeValue().rechargeValue, rechargedBefore + 300);
}

// The reply to a recharge on the diamond screen is his standing at once: the city's top bar under the screen shows the
// level it reached, and the gold screen no longer offers a first double at the price he has paid.
TEST(OldRecharge, ADiamondRechargeShowsItsLevelInTheTopBarAndUsesItsPricesFirst) {
    Client game = Client::inMainCity();
    // The purchase of 300 brings this to exactly 70,000, so the test also shows that meeting the
    // threshold is enough.
    game.server().player().edit("progress").set("rechargeValue", 69'700);  // 300 short of VIP9
    game.expect("VIP8");
    func::gotoRecharScene();
    game.expect("钻石充值");
    game.tap("¥ 30");
    game.tap("确认支付");
    EXPECT_TRUE(game.waitUntil([] { return roleRtUtils::getRoleVipLv() == 9; }));
    game.tap("钻石充值");  // the board's close
    game.wait(300);
    // Looked for only after the board is closed, so that the level seen is the one in the city's
    // top bar.
    EXPECT_TRUE(game.sees("VIP9"));
    EXPECT_FALSE(game.sees("VIP8"));
    openPrices(game);
    EXPECT_EQ(game.count("首充双倍"), 4) << "his ¥30 was that price's first recharge, as his 6480 was its own";
    const Count goldBefore = roleRtUtils::getGoldNum();
    game.tap("¥ 30");
    game.tap("确认支付");
    game.wait(500);
    // 330 in all, where a first purchase at this price would give 2 * 300 + 30 = 630.
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 300 + 30) << "no double at a price already recharged";
}

TEST(OldRecharge, TheGatesStopABuyInTheirOrder) {
    // Each case changes one part of the state and names the text that the tap on a price must
    // bring up. Where that text is the pay box, the purchase has passed the checks.
    const struct {
        const char* what;
        Fn<void(Client&)> prepare;
        const char* shown;
    } cases[] = {
        {"a platform without recharge", [](Client&) { rt->sdkPlatform = 3; }, "该平台暂不支持充值"},
        {"a guest", [](Client&) { accountModel::account().isTourist = true; }, "温馨提示"},
        {"another platform's account under a spending limit",
         [](Client&) {
             // The same limit of 100 stops the player in the next case. With an account of another
             // platform the pay box opens all the same, even though authentic is 0.
             accountModel::account().thirdPlatformUid = "channel-1";
             gConfigure::tRechargeInfo().maxRecharge = 100;
             gConfigure::authentic() = 0;
         },
         payBox},
        {"a spending limit", [](Client&) { gConfigure::tRechargeInfo().maxRecharge = 100; }, "充值限额"},
        {"a submitted name that the server passes",
         [](Client& game) {
             // With the value 2 the tap asks the server first. An answer of 1 opens the pay box
             // and 0 leads to the notice about the real name, so the reply must be ready before
             // the tap.
             gConfigure::authentic() = 2;
             game.server().replyNext("Iap.Filtrate", {{"authentic", 1}});
         },
         payBox},
        {"a submitted name that the server has not passed",
         [](Client& game) {
             gConfigure::authentic() = 2;
             game.server().replyNext("Iap.Filtrate", {{"authentic", 0}});
         },
         "实名"},
    };
    for (const auto& [what, prepare, shown] : cases) {
        Client game = Client::inMainCity();
        openPrices(game);
        // Runs after the prices are shown, so the checks have to read the state when a price is
        // tapped and not when the screen opens.
        prepare(game);
        game.tap("¥ 6");
        game.expect(shown);
        // Compared as a string, because two character pointers would be compared by address and
        // not by their text.
        if (std::string(shown) != payBox) {
            EXPECT_FALSE(game.sees(payBox)) << what;
        }
    }
}

TEST(OldRecharge, AnUnverifiedOrderIsVerifiedAgainFromTheList) {
    Client game = Client::inMainCity();
    openPrices(game);
    game.tap(orderQuery);
    game.expect("300元宝（30）");  // paid, and not yet confirmed by the store
    game.expect("6480元宝（648）");
    // The second order of the list. Its field 1 is the order number and its field 4 tells whether
    // it is confirmed: 0 here, and 1 after the check.
    const Json pending = gConfigure::orderInfo().nth(1);
    ASSERT_EQ(pending.nth(4), 0);
    game.expect(text::cat("订单号 : ", pending.nth(1).string()));
    const Count goldBefore = roleRtUtils::getGoldNum();
    game.tap(checkAgain);
    EXPECT_EQ(game.server().lastSent("Order.SyncOrder")["orderId"], pending.nth(1));
    game.expectGone(checkAgain);
    // Read from the shared list again, since the view alone could have dropped the button without
    // the order being marked.
    EXPECT_EQ(gConfigure::orderInfo().nth(1).nth(4), 1);
    // Verified, it is credited: its gold, twice for a first purchase, and the gold given with it.
    const Count credited = game.server().world().players["established"]["role"]["gold"].count();
    EXPECT_EQ(credited, goldBefore + 2 * 300 + 30);
    // The server's gold, the client's gold and the number on the screen must agree after the
    // credit.
    EXPECT_EQ(roleRtUtils::getGoldNum(), credited);
    game.expect(text::cat(credited));
}

TEST(OldRecharge, WithoutOrdersTheListSaysSoInTheKitsNote) {
    Client game = Client::inMainCity();
    openPrices(game);
    // Takes the place of the whole answer to the order query, so the list is empty although the
    // player has orders.
    game.server().replyNextEnvelope("4012", {{"Stat", 1}, {"orderInfo", Json::array()}});
    game.tap(orderQuery);
    game.expect("圣上，暂无订单信息");
    EXPECT_FALSE(game.sees(checkAgain));
}

TEST(OldRecharge, ClosingTheLevelGiftsChecksTheLocalOrdersAgain) {
    Client game = Client::inMainCity();
    openPrices(game);
    game.tap("assets/scene/gift/btn/17.png");
    game.expect("福利整合");
    // With the earlier registration gone, the list that opens below depends on what closing the
    // gifts sets up.
    rechargeModel::cleanCompleteFunc();  // forget what the showing registered
    game.tap("返  回");
    game.expectGone("福利整合");
    rechargeModel::request_4012(false);
    game.expect("300元宝（30）");
}

TEST(OldRecharge, ProductNamesFallBackByTheirParts) {
    Client game = Client::inMainCity();
    // The name for gift-7 comes from this entry, found by the part before the dash.
    gSetting::tProductId()["gift"] = "礼包";
    // The first id takes its amount from the last part, 300, and the third its card number, 3. An
    // id that fits nothing gives an empty name and not the id itself.
    const struct {
        const char* productId;
        const char* name;
    } cases[] = {{"court.gold.300", "300元宝"}, {"gift-7", "礼包"}, {"Vip-Card-3", "特权卡3"}, {"unknown", ""}};
    for (const auto& [productId, name] : cases) EXPECT_EQ(recharge::productName(productId), name) << productId;
}

TEST(OldRecharge, ClaimingTheLastMarkedBoxClearsThePrivilegesMark) {
    Client game = Client::inMainCity();
    // Only box 8 is marked, so claiming it leaves the list empty and the mark must go. It is set
    // before the screen opens, which draws the mark from it.
    gConfigure::mainRedDot().set("VipBox", Json::array({8}));
    openPrices(game);
    game.expect("red_dot");
    game.tap(privilegesTab);
    const Count goldBefore = roleRtUtils::getGoldNum();
    game.tap("领取奖励");
    EXPECT_EQ(game.server().lastSent("6401")["lv"], 8);
    game.expect("恭喜获得");
    EXPECT_FALSE(game.sees("8万")) << "no silver in the box that shows the awards";
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore) << "a box holds no resource, which neither page nor claim shows";
    // A tap low on the screen closes the awards, and then the claimed state of the box can be
    // seen.
    game.tap(Point{375, 1200});
    game.expectGone("恭喜获得");
    game.expect("已领取");
    EXPECT_TRUE(gConfigure::mainRedDot()["VipBox"].items().empty());
}

TEST(OldRecharge, ABoxClaimAnsweredAfterThePlayerHasLeftStillPays) {
    Client game = Client::inMainCity();
    openPrices(game);
    game.tap(privilegesTab);
    const auto reply = game.server().hold("6401");
    const Count goldBefore = roleRtUtils::getGoldNum();
    game.tap("领取奖励");
    // The claim must be on its way before the player leaves, or the test would not cover a late
    // answer.
    ASSERT_TRUE(reply.isWaiting());

    game.open(Scene::SCENE_MAIN_CITY);
    // The answer pays 50 gold. It must be credited although the page that asked is gone, and
    // without opening the awards over the city.
    reply.answerEnvelope({{"Stat", 1}, {"Message", ""}, {"awards", {{1, 4, 0, 50}}}});
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 50);
    EXPECT_FALSE(game.sees("恭喜获得"));
}

TEST(OldRecharge, OpenedOnThePrivilegesTheOrderListStillOpens) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_RECHARGE_OLD, RechargeParams{.showTabId = 2});
    game.expect("领取奖励");
    EXPECT_FALSE(game.sees("¥ 30"));
    // The prices tab has not been shown in this test, so the order list must not depend on
    // anything that tab sets up.
    rechargeModel::request_4012(true);
    game.expect("300元宝（30）");
}

TEST(OldRecharge, AStuckOrderCanBeClearedOnce) {
    Client game = Client::inMainCity();
    // Kept before the screen opens, because the button for clearing is there only while an order
    // is stuck.
    sdkFunc::keepOrder("stuck-1");
    openPrices(game);
    game.tap("清除缓存");
    game.expect("检测到圣上有本地异常缓存");
    game.tap("确  定");
    // The last report must carry the number of the order that was cleared. With that order gone,
    // the button disappears, so it cannot be used twice.
    EXPECT_EQ(sdkFunc::telemetryLog("deleteOrder").back().extProcedureData["orderId"], "stuck-1");
    game.expectGone("清除缓存");
}

TEST(OldRecharge, AtTheTopLevelTheProgressSaysSo) {
    Client game = Client::inMainCity();
    // With no level above 21, the progress has no next threshold to name and shows the text for
    // the full level instead.
    roleRtUtils::setRoleVipLv(21);
    openPrices(game);
    game.expect("已满级");
    EXPECT_FALSE(game.sees("升级到VIP"));
}

TEST(OldRecharge, TheCarouselNamesItsNeighboursAndLocksHigherBoxes) {
    // Level 0 has a word of its own, and the others are VIP followed by the number.
    EXPECT_EQ(recharge::levelLabel(0), "普通");
    EXPECT_EQ(recharge::levelLabel(5), "VIP5");

    Client game = Client::inMainCity();
    roleRtUtils::setRoleVipLv(0);
    // The player's level is set in two places: on the client above, and here in the server's reply
    // for the privileges, so that the two agree on 0.
    game.server().editNext("6400", [](Json& reply) { reply.set("vipLv", 0); });
    game.open(Scene::SCENE_RECHARGE_OLD, RechargeParams{.showTabId = 2});
    game.expect("VIP1");
    // The first page is VIP1. Its left neighbour would be level 0, which has a label but no page.
    EXPECT_FALSE(game.sees("普通")) << "no left label on the first page";
    EXPECT_FALSE(game.sees("特使")) << "the envoy waits for level 6";
}

TEST(OldRecharge, ASidewaysDragOnThePrivilegesTextTurnsThePage) {
    Client game = Client::inMainCity();
    // The text's scroll view takes the touch as it moves down; only the hand-off lets the sideways move that
    // follows turn the page.
    dragAcrossTheText(game, {0, 10}, 12);
    game.expect("VIP10");
}

TEST(OldRecharge, ASidewaysDragOnThePrivilegesTextTurnsThePageOnlyWhileItKeepsLevel) {
    // The drift is measured from the touch's first move.
    for (const auto& [drift, turns] : {std::pair{8.0, false}, {3.0, true}}) {
        Client game = Client::inMainCity();
        // The first move stays at the height of the start, so the whole drift counts: 3 still
        // turns the page and 8 does not. In the test above the first move goes down 10 and the
        // drift is 12, which leaves a difference of only 2.
        dragAcrossTheText(game, {-2, 0}, drift);
        EXPECT_EQ(game.sees("VIP10"), turns) << drift;
    }
}

TEST(OldRecharge, TheBeautyAndTheMiddlePageStandOnTheBackdropOnEveryPhone) {
    // Edges may touch: an inner rectangle that ends exactly at the border still counts as inside.
    const auto within = [](const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x && inner.right() <= outer.right() && inner.y >= outer.y &&
               inner.bottom() <= outer.bottom();
    };
    // The short and the tall screen are both tried, because the place of the backdrop and of what
    // stands on it can change with the height.
    for (const int height : {1334, 1624}) {
        Client game = Client::inMainCity({.device = phoneOfHeight(height)});
        game.open(Scene::SCENE_RECHARGE_OLD);
        const Rect backdrop = game.locate("recharge_bg");
        EXPECT_TRUE(within(game.locate("card_bg"), backdrop)) << "the beauty, on a phone of " << height;

        game.tap(privilegesTab);
        game.expect("领取奖励");
        game.wait(500);
        const std::vector<Rect> pages = game.placesOf("assets/kit/panel.png");
        // The neighbouring pages use the same picture, and the middle one is told from them by
        // being the widest.
        const auto middle = std::ranges::max_element(pages, {}, [](const Rect& page) { return page.width; });
        // With no page found, the iterator is the end and must not be read, so the test stops
        // here.
        ASSERT_NE(middle, pages.end());
        EXPECT_TRUE(within(*middle, backdrop)) << "the middle page, on a phone of " << height;
    }
}

TEST(OldRecharge, TheEnvoyButtonLeavesTheLongestPrivilegesLineClear) {
    Client game = Client::inMainCity();
    // Opens the carousel at level 21, whose line with 7000000 is the one that comes closest to the
    // button.
    game.server().editNext("6400", [](Json& reply) { reply.set("vipLv", 21); });
    game.open(Scene::SCENE_RECHARGE_OLD, RechargeParams{.showTabId = 2});
    game.expect("累计充值7000000");
    game.wait(500);
    const std::vector<Rect> buttons = game.placesOf("btn_envoy");
    // The neighbours have envoy buttons too, and the tallest belongs to the middle page.
    const auto middle = std::ranges::max_element(buttons, {}, [](const Rect& button) { return button.height; });
    ASSERT_NE(middle, buttons.end());
    for (const Rect& line : game.placesOf("累计充值7000000")) EXPECT_FALSE(line.overlaps(*middle));

    game.tap("assets/unpack/arrow/arrow_page.png");  // back to level 20, whose labels are the widest
    game.expect("VIP19");
    // The labels are measured only after the page has stopped moving.
    game.wait(800);
    // Growing by a negative width shrinks the backdrop by 16 on each side, which leaves the area
    // inside its gold border. Only the left and right edges of the labels are compared with it.
    const Rect inside = game.locate("recharge_bg").grown(-frameWidth);
    for (const char* label : {"VIP19", "VIP21"}) {
        const Rect place = game.locate(label);
        EXPECT_TRUE(place.x >= inside.x && place.right() <= inside.right()) << label << " stays inside the frame";
    }
}

TEST(OldRecharge, AGuestIsToldWhyHeCannotBuyAndTheBoxCloses) {
    Client game = Client::inMainCity();
    openPrices(game);
    // Set after the prices are drawn and left on, so the second tap below is refused like the
    // first.
    accountModel::account().isTourist = true;
    game.tap("¥ 6");
    game.expect("温馨提示");
    game.expect("请先升级为正式账号");
    game.tap("确  定");
    EXPECT_FALSE(game.sees("温馨提示"));
    EXPECT_FALSE(game.sees("收银台"));
    game.tap("¥ 30");
    game.expect("温馨提示");
    // The box has two ways out, the confirmation used above and this close button, and either must
    // take it away.
    game.tap("kit/close");
    EXPECT_FALSE(game.sees("温馨提示"));
}
