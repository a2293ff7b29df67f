#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "engine/core/text.hpp"
#include "engine/display/inspect.hpp"
#include "lib/common/characters.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"
#include "net/netModule.hpp"
#include "old_scenes/fairyland/awardPoolView.hpp"
#include "old_scenes/fairyland/model.hpp"
#include "old_scenes/fairyland/shopView.hpp"
#include "old_scenes/fairyland/stageStrip.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"
#include "support/devices.hpp"
#include "support/longLists.hpp"
#include "support/longTexts.hpp"
#include "support/outcomeCounts.hpp"
#include "support/threadClock.hpp"

namespace {

using namespace fairyland;

// The space inside the two button captions is part of the drawn text. It also keeps them distinct
// from the award titles "十连抽奖获得" and "单抽获得", so a search for a button doesn't find an award box.
constexpr auto tenDrawsButton = "十 连";
constexpr auto singleDrawButton = "单 抽";
constexpr auto shopButton = "btn_activity_shop_2";
constexpr auto closeButton = "kit/close";
// Milliseconds to wait after a draw before its award box is expected. Tests that draw pass this
// time before they dismiss the rewards.
constexpr Millis dance = 1600;

/// A draw of another player, as the notices tell it.
const Json othersDraw = {{"noticeId", 1},
                         {"areaId", 1},
                         {"name", "少年天子"},
                         {"isTen", 0},
                         {"award", Json::array({Json::array({2, 2, 0, 1})})},
                         {"time", "2026-01-01 12:00:00"}};

/// Enters, and closes the daily award.
void enter(Client& game, const Json& changes = {}) {
    // The edit must be in place before the scene opens, since opening is what sends
    // Fairyland.Enter. The changes are merged into the body, so fields they don't name keep the
    // server's values.
    if (!changes.isNull()) {
        game.server().editNext("Fairyland.Enter", [changes](Json& reply) { reply.edit("Body").merge(changes); });
    }
    game.open(Scene::SCENE_FAIRYLAND);
    dismissRewards(game, congratulation);
}

// Turns (progress, state) pairs into stages and leaves the remaining Stage fields at their
// defaults; the strip functions tested here are given just these two values.
std::vector<Stage> readStages(std::vector<std::pair<int, int>> progressAndState) {
    std::vector<Stage> list;
    for (const auto& [progress, state] : progressAndState) list.push_back({.maxProgress = progress, .state = state});
    return list;
}

using Split = std::pair<std::string, std::string>;

// Builds the cost structure that the exchange functions read: tiers({10, 20}) is a one-element
// array whose object lists 10 as the price of the first exchange and 20 as that of the second.
Json tiers(std::vector<int> costs) { return Json::array({{{"dangWei", Json(costs)}}}); }

}

TEST(Fairyland, TenDrawsDanceThenShowTwoRowsAndMoveTheStrip) {
    Client game = Client::inMainCity();
    enter(game);
    game.expect("活动期间累计抽取 0 次");
    game.tap(tenDrawsButton);
    EXPECT_EQ(game.server().lastSent("Fairyland.Lottery")["isTen"], 1);
    EXPECT_FALSE(game.sees("十连抽奖获得")) << "the lotus dances first";
    // This tap lands while the dance is still running, so the request count must stay at the one
    // ten-draw already sent.
    game.tap(singleDrawButton);
    EXPECT_EQ(game.server().sent("Fairyland.Lottery").size(), 1u) << "nothing can be pressed meanwhile";
    game.wait(dance);
    game.expect("十连抽奖获得");
    dismissRewards(game, congratulation);
    game.expect("活动期间累计抽取 10 次");
    // The counter reads tickets held over tickets needed. Entry leaves 31, and the ten-draw spends
    // 10 of them, hence 21/10.
    game.expect("21/10");

    game.tapNear("仙境券", "1次");
    dismissRewards(game, congratulation);
    // The claim names the stage by its own threshold of 1 draw, not by the 10 draws made so far.
    EXPECT_EQ(game.server().lastSent("Fairyland.GetAchieveAward")["lotteryTimes"], 1);
}

// The ticket count goes 0, 1 on entry, 0 after the draw, and 1 again from the claimed stage. The
// client's bag is compared with the server's at these steps, so a reward that is shown but not
// added to the bag fails here.
TEST(Fairyland, AStageThatPaysInTicketsCountsThemAtOnce) {
    Client game = Client::inMainCity();
    game.server().player().edit("items").set("2212", 0);
    // The tickets in the bag are those that the server holds, whatever gave or spent them.
    const auto expectBagHeld = [&game](Count tickets) {
        EXPECT_EQ(propMod::getPropNumber(2212).value_or(0), tickets);
        EXPECT_EQ(game.server().player()["items"]["2212"].count(), tickets);
    };
    enter(game);  // the day's ticket
    expectBagHeld(1);
    game.tap(singleDrawButton);
    game.wait(dance);
    dismissRewards(game, "单抽获得");
    game.expect("0/1");
    expectBagHeld(0);

    game.tapNear("仙境券", "1次");
    dismissRewards(game, congratulation);
    game.expect("1/1");
    expectBagHeld(1);
    // The draw must go out on the ticket just claimed, without entering the scene again to refresh
    // the count.
    game.tap(singleDrawButton);
    EXPECT_EQ(game.server().sent("Fairyland.Lottery").size(), 2u);
    EXPECT_FALSE(game.sees("仙境券不足"));
}

TEST(Fairyland, TooFewTicketsAreToldByNameAndSendNothing) {
    // The two cases sit on either side of the price of ten: 9 tickets must be stopped on the
    // client with no request, and 10 must be enough.
    const struct {
        Count ticketCount;
        std::size_t sent;
    } cases[] = {{9, 0}, {10, 1}};
    for (const auto& [ticketCount, sent] : cases) {
        Client game = Client::inMainCity();
        enter(game, {{"ticketCount", ticketCount}});
        game.tap(tenDrawsButton);
        if (sent == 0) game.expect("仙境券不足");
        EXPECT_EQ(game.server().sent("Fairyland.Lottery").size(), sent) << ticketCount;
    }
}

TEST(Fairyland, AFailedDrawChangesNothing) {
    Client game = Client::inMainCity();
    enter(game);
    game.server().refuseNext("Fairyland.Lottery", "稍后再试");
    game.tap(singleDrawButton);
    game.expect("稍后再试");
    game.tap("确  定");
    // Waits out the full dance, so an award box wrongly scheduled by the refused draw would have
    // had time to appear before the check.
    game.wait(dance);
    EXPECT_FALSE(game.sees("单抽获得"));
    // The count is still the 31 tickets held on entry: a refusal must not leave a ticket deducted.
    EXPECT_TRUE(game.sees("31/1"));
}

TEST(Fairyland, TheEndOfTheDrawTurnsTheScreenToItsAwardStage) {
    Client game = Client::inMainCity();
    // The end lies two seconds ahead, and the wait below lasts three, so the change has to happen
    // on the open screen without a new Enter reply.
    enter(game, {{"activityEndedOn", timeMod::getTime().seconds + 2}});
    EXPECT_TRUE(game.sees(tenDrawsButton));
    game.wait(3000);
    game.expect("活动已结束");
    EXPECT_FALSE(game.sees(tenDrawsButton));
    EXPECT_TRUE(game.sees("1次")) << "the strip stays";

    Client ended = Client::inMainCity();
    // An end equal to the current second already counts as over; the comparison includes the
    // boundary.
    enter(ended, {{"activityEndedOn", timeMod::getTime().seconds}});
    ended.expect("活动已结束");
}

TEST(Fairyland, TheStripFillsToTheLastStageReachedAndScrollsToTheNextClaim) {
    // The fill moves from stage to stage, not in proportion to the draws. With thresholds 1, 3 and
    // 5, four draws have reached the second stage, which is one of the two gaps, so 0.5. The
    // fourth draw adds nothing until the fifth completes the next stage.
    EXPECT_EQ(stageFill(readStages({{1, 0}, {3, 0}, {5, 0}}), 4), 0.5);
    EXPECT_EQ(stageFill(readStages({{1, 0}, {3, 0}, {5, 0}}), 0), 0);
    EXPECT_EQ(stageFill(readStages({{1, 0}, {3, 0}, {5, 0}}), 5), 1);
    EXPECT_EQ(stageFill(readStages({{2, 0}}), 2), 1) << "a single stage fills the bar once it is reached";
    EXPECT_EQ(stageFill(readStages({{2, 0}}), 1), 0);

    const double pitch = StageStrip::pitch;
    const auto nine = readStages({{1, 2}, {2, 2}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}});
    // Two stages are claimed and the third is reached but unclaimed, so the strip scrolls past two
    // pitches to bring that third one to the front. The last argument is the visible width.
    EXPECT_EQ(stageScroll(nine, 3, 560), 2 * pitch);
    auto allClaimed = nine;
    for (Stage& stage : allClaimed) stage.state = claimedState;
    // With nothing left to claim, the scroll is held at the content's width, nine pitches, less
    // the 560 that is visible.
    EXPECT_EQ(stageScroll(allClaimed, 9, 560), 9 * pitch - 560) << "never past the end";
    EXPECT_EQ(stageScroll(readStages({{1, 2}, {2, 0}}), 2, 560), 0) << "stages that fit do not scroll";
}

TEST(Fairyland, ExchangeCostsMaximaAndFiveStarsFollowTheirRules) {
    EXPECT_EQ(getExchangeCostValue(tiers({10, 20}), 0), 10);
    EXPECT_EQ(getExchangeCostValue(tiers({10, 20}), 1), 20);
    EXPECT_EQ(getExchangeCostValue(tiers({10, 20}), 2), 10) << "a missing tier falls back to the first";
    // With 35 to spend, the first exchange costs 10 and the second 20, making 30. A third falls
    // back to the first tier's 10 and would make 40, so two is the most.
    EXPECT_EQ(maxExchanges(tiers({10, 20}), 0, 5, 35), 2);
    EXPECT_EQ(exchangeTotal(tiers({10, 20}), 0, 2), 30);
    EXPECT_EQ(maxExchanges(tiers({10}), 3, 5, 100), 2) << "capped by the limit";

    // A wild limit, count or currency from the server is counted in one step past the listed tiers.
    constexpr Count wild = 1'000'000'000'000'000'000;
    // The expected maximum is the smaller of what the limit leaves and what the currency buys. A
    // free item is bounded by its limit alone, but a currency of -1 buys none even when the price
    // is 0. A bought count of -wild leaves a huge allowance, so 100 at a price of 10 decides and
    // gives 10. A negative limit gives 0, not a negative count.
    const struct {
        Count first, hasBuy, limit, currency, most;
    } wilds[] = {{0, 0, wild, 0, wild},
                 {10, 0, wild, wild, wild / 10},
                 {10, -wild, 5, 100, 10},
                 {0, 0, 2147483647, -1, 0},
                 {10, 3, -wild, 100, 0}};
    for (const auto& [first, hasBuy, limit, currency, most] : wilds) {
        EXPECT_EQ(maxExchanges(tiers({static_cast<int>(first)}), hasBuy, limit, currency), most)
            << first << " " << limit;
    }
    // The two listed tiers cost 10 + 20 = 30, and the remaining exchanges cost 10 apiece. Adding
    // them one at a time would take about 10^16 steps, so the tail has to be multiplied.
    EXPECT_EQ(exchangeTotal(tiers({10, 20}), 0, wild / 100), 30 + (wild / 100 - 2) * 10);
    // Counting from -1 covers positions -1, 0 and 1, priced 10, 10 and 20, which add up to 40.
    EXPECT_EQ(exchangeTotal(tiers({10, 20}), -1, 3), 40) << "before the first tier at its price";
    // Ten times the largest Count doesn't fit in a Count. The total has to stop at the maximum,
    // because a wrapped sum could come out small or negative and look affordable.
    EXPECT_EQ(exchangeTotal(tiers({10, 20}), 0, std::numeric_limits<Count>::max()), std::numeric_limits<Count>::max());

    // In the first pack, 5 - 3 = 2 remain although the gold would buy ten; in the second, 100 gold
    // buys one. Prices of 0 and -3 are not divided by: those packs are bounded by the remaining
    // limit, 5 - 1 = 4 and 2 - 0 = 2.
    const struct {
        Count price, maxLimits, bought, gold, most;
    } packs[] = {{100, 5, 3, 1000, 2}, {100, 5, 0, 100, 1}, {0, 5, 1, 0, 4}, {-3, 2, 0, 50, 2}};
    for (const auto& [price, maxLimits, bought, gold, most] : packs) {
        EXPECT_EQ(maxGoldPacks({.price = price, .maxLimits = maxLimits}, bought, gold), most) << price << " " << bought;
    }

    EXPECT_EQ(splitFragmentName("霓裳羽衣(瑶池)碎片"), Split("瑶池", "霓裳羽衣碎片"));
    // The last bracket pair is the one taken out, so the earlier "(b)" stays in the name. A
    // bracket with no name in front of it is left where it is, as the "(瑶池)碎片" case shows.
    EXPECT_EQ(splitFragmentName("a(b)(c)碎片"), Split("c", "a(b)碎片"));
    EXPECT_EQ(splitFragmentName("宝物碎片"), Split("", "宝物碎片"));
    EXPECT_EQ(splitFragmentName("(瑶池)碎片"), Split("", "(瑶池)碎片"));

    Model model;
    model.gameData.fiveStarPoolList = {{2, 2211, 0, 1}};
    EXPECT_TRUE(model.checkIsFiveStarRewards({2, 2211, 0, 1}));
    EXPECT_FALSE(model.checkIsFiveStarRewards({2, 2211, 0, 2})) << "the amount counts";
    EXPECT_EQ(poolTitle({.poolName = "1星奖池", .probability = ""}), "1星奖池");
    EXPECT_EQ(poolTitle({.poolName = "1星奖池", .probability = "2%"}), "1星奖池 (2%)");
}

TEST(Fairyland, AGoldPackGoesThroughBothBoxesAndAClaimOnceItIsBought) {
    Client game = Client::inMainCity();
    enter(game);
    game.tap(shopButton);
    game.expect("抽奖商店");
    // Read after entering and before buying, so that the difference checked at the end is the
    // price of the pack alone.
    const Count goldBefore = roleRtUtils::getGoldNum();
    game.tapNear("100", "仙券小包");
    game.expect("购买数量：");
    // The first confirmation accepts the quantity and the second accepts the cost. Both boxes use
    // the same button caption, so the wait for "是否花费 " in between makes sure the second tap meets
    // the second box.
    game.tap("确  定");
    game.expect("是否花费 ");
    game.tap("确  定");
    dismissRewards(game, congratulation);
    EXPECT_EQ(game.server().lastSent("Fairyland.GoldBuy")["buyNum"], 1);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 100);
    game.expect("每日限购：1/5");
}

TEST(Fairyland, AGoldPackAnsweredAfterThePlayerHasLeftIsStillCharged) {
    Client game = Client::inMainCity();
    enter(game);
    game.tap(shopButton);
    game.expect("抽奖商店");
    const Count goldBefore = roleRtUtils::getGoldNum();
    game.tapNear("100", "仙券小包");
    game.tap("确  定");
    game.expect("是否花费 ");
    // Holding the reply keeps the purchase in flight while the scene changes. It has to be set up
    // before the last confirmation, which sends the request.
    const auto purchase = game.server().hold("Fairyland.GoldBuy");
    game.tap("确  定");
    // Without this check the test could leave before anything was sent, and the charge expected
    // below would have no purchase behind it.
    ASSERT_TRUE(purchase.isWaiting());
    game.open(Scene::SCENE_MAIN_CITY);
    purchase.release();
    // The gold must be deducted by code that outlives the shop view, since that view is gone when
    // the answer arrives.
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 100);
}

TEST(Fairyland, ADiamondPackIsPaidThroughThePaymentView) {
    Client game = Client::inMainCity();
    roleRtUtils::setDiamondNum(1000);
    enter(game);
    game.tap(shopButton);
    game.tapNear("60", "仙券大包");
    game.tap("确认购买");
    // The request follows the payment view's own steps and may come some time after the tap, so
    // the test waits for it instead of checking at once.
    EXPECT_TRUE(game.waitUntil([&] { return !game.server().sent("Fairyland.BuyPackage").empty(); }));
    game.expect("每期限购：1/3");
}

TEST(Fairyland, AnExchangeUnlocksTheNextStage) {
    Client game = Client::inMainCity();
    // The spending starts 5 short of the 500 that the next stage needs. One exchange costs 10, so
    // 495 becomes 505 and crosses the threshold.
    game.server().player().set("fairyland", {{"tickets", 30}, {"draws", 0}, {"spent", 495}});
    game.server().player().edit("items").set("2213", 50);  // the shop's currency, in his purse
    enter(game);
    game.tap(shopButton);
    game.tap("兑换商店");
    game.expect("(495/500)");
    const Rect limit = game.locate("限购：0/5");
    // The exchange button is hit by its position relative to the limit caption, 20 to the right
    // and 48 below its centre. A change to the layout of the shop's cells means adjusting these
    // offsets.
    game.tap(Point{limit.center().x + 20, limit.center().y + 48});
    game.expect("道具兑换");
    game.tap("确  定");
    game.expect("是否消耗");
    game.tap("确  定");
    dismissRewards(game, congratulation);
    EXPECT_EQ(game.server().lastSent("Fairyland.Exchange")["num"], 1);
    game.expect("(505/500)");
    game.expect("限购：1/5");
}

TEST(Fairyland, InTheAwardStageBuyingIsRefusedButClaimsGoOn) {
    Client game = Client::inMainCity();
    enter(game, {{"activityEndedOn", timeMod::getTime().seconds}});
    game.tap(shopButton);
    // The shop still opens after the draw has ended. The refusal comes on the tap itself, so the
    // quantity box must not appear.
    game.tapNear("100", "仙券小包");
    game.expect("活动已结束");
    EXPECT_FALSE(game.sees("购买数量："));
}

TEST(Fairyland, ThePoolAndTheHistoryOpenOnTheirCommands) {
    Client game = Client::inMainCity();
    enter(game);
    game.tap("奖池");
    game.expect("1星奖池 (50%)");
    game.expect("3星奖池");
    game.tap("btn_close8");
    game.expectGone("1星奖池 (50%)");
    game.tap("记录");
    game.expect("累计抽奖次数：0");
    game.expect("暂无相关内容");  // he has drawn nothing
    // The history has to be closed before drawing, and is opened again afterwards to show the new
    // total and the ten-draw's record.
    game.tap(closeButton);
    game.tap(tenDrawsButton);
    game.wait(dance);
    dismissRewards(game, congratulation);
    game.tap("记录");
    game.expect("累计抽奖次数：10");
    game.expect("十连获得");
}

TEST(Fairyland, NoticesPageDownFromTheNewestAndStopAtTheLast) {
    Client game = Client::inMainCity();
    // Puts a line on the ticker, which is what the test later taps to open the history.
    game.server().replyNext("Fairyland.NewNotice", {{"rows", Json::array({othersDraw})}});
    enter(game);
    // The history is read downwards: this reply says the current page is 2, so loading more asks
    // for page 1 and sends back the same total.
    game.server().replyNext("Fairyland.Notice",
                            {{"current", 2},
                             {"total", Json::array({2})},
                             {"rows", Json::array({{{"noticeId", 9},
                                                    {"areaId", 0},
                                                    {"name", "无名氏"},
                                                    {"isTen", 1},
                                                    {"award", Json::array({Json::array({2, 2, 0, 3})})},
                                                    {"time", "刚刚"}}})}});
    game.tap("恭喜 ");
    EXPECT_EQ(game.server().lastSent("Fairyland.Notice")["page"], "");
    game.expect("加载更多", 2000);
    EXPECT_TRUE(game.sees("无名氏")) << "no area bracket for area 0";
    // The refused request has already lowered the page from 2 to 1, and the failure doesn't
    // restore it. The next tap steps to 0, which is before the first page, so the player is told
    // it is the last page and the request count stays at two.
    game.server().refuseNext("Fairyland.Notice", "忙");
    game.tap("加载更多");
    game.tap("确  定");
    EXPECT_EQ(game.server().lastSent("Fairyland.Notice")["page"], 1);
    EXPECT_EQ(game.server().lastSent("Fairyland.Notice")["total"], Json::array({2}));
    game.tap("加载更多");
    game.expect("最后一页");
    EXPECT_EQ(game.server().sent("Fairyland.Notice").size(), 2u) << "the failed page stays lowered";
}

// The history's pages pile up as the player reads back; each row keeps of its texts no more than it draws.
TEST(Fairyland, ANoticeRowKeepsOfItsTextsWhatItDraws) {
    Client game = Client::inMainCity();
    const std::string huge = longText("仙", 100'000);
    game.server().replyNext(
        "Fairyland.Notice",
        {{"current", 2}, {"rows", Json::array({{{"noticeId", 9}, {"name", huge}, {"time", huge}}})}});
    const auto model = std::make_shared<Model>();
    NoticePage page;
    model->request_notice(false, {.onSuccess = [&page](const NoticePage& got) { page = got; }});
    game.wait(100);
    ASSERT_EQ(page.rows.size(), 1u);
    const std::string cut = common::clipped(huge, common::longestRowText);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both strings on a failure, and an
    // uncut one is enormous. The byte count is enough to tell what went wrong.
    EXPECT_TRUE(page.rows[0].name == cut) << page.rows[0].name.size() << " bytes kept";
    EXPECT_TRUE(page.rows[0].time == cut) << page.rows[0].time.size() << " bytes kept";
}

TEST(Fairyland, TheNoticeHistoryGoesByATapOnItsSheetOrOnTheDimmedCloseButton) {
    for (const bool onSheet : {true, false}) {
        SCOPED_TRACE(onSheet);
        Client game = Client::inMainCity();
        enter(game);
        game.tap(singleDrawButton);  // the notice of his own draw comes with the next poll
        game.wait(dance);
        dismissRewards(game, congratulation);
        game.tap("恭喜 ");
        game.expect("加载更多", 2000);
        // Both taps go to a point on the screen, not to a named button, so they meet whatever lies
        // on top there. The second aims at the screen's close button beneath the sheet and must
        // still close just the sheet.
        if (onSheet) {
            game.tap(game.locate("kit/arrow").center());  // above the list
        } else {
            game.tap(game.locate(closeButton).center());
        }
        game.expectGone("加载更多", 1000);
        EXPECT_TRUE(game.isIn(Scene::SCENE_FAIRYLAND)) << "the tap closed the sheet, not the screen";
    }
}

TEST(Fairyland, ThePollRunsTwoSecondsAfterEachAnswerUntilARefusal) {
    Client game = Client::inMainCity();
    game.server().replyNext("Fairyland.NewNotice", {{"rows", Json::array({othersDraw})}});
    enter(game);
    const auto polls = [&] { return game.server().sent("Fairyland.NewNotice").size(); };
    EXPECT_EQ(polls(), 1u);
    EXPECT_EQ(game.server().lastSent("Fairyland.NewNotice")["lastNoticeId"], "");
    // The polls are two seconds apart; the extra 100 ms lets the next one go out before it is
    // counted.
    game.wait(2100);
    EXPECT_EQ(polls(), 2u);
    EXPECT_EQ(game.server().lastSent("Fairyland.NewNotice")["lastNoticeId"], 1) << "the first row received";
    game.server().replyNext("Fairyland.NewNotice", {{"rows", Json::array()}});
    // The first of these waits lets a poll receive the empty answer, and the second lets another
    // go out, whose lastNoticeId shows what was kept.
    game.wait(2100);
    game.wait(2100);
    EXPECT_EQ(game.server().lastSent("Fairyland.NewNotice")["lastNoticeId"], 1) << "an empty answer keeps it";
    game.server().replyNextEnvelope("Fairyland.NewNotice", {{"Stat", 1}});
    const auto beforeBodiless = polls();
    // Two polling periods with some slack: one poll receives the reply without a body, and the
    // second proves that the polling went on.
    game.wait(4200);
    EXPECT_EQ(polls(), beforeBodiless + 2) << "a reply without Body asks again";
    game.server().refuseNext("Fairyland.NewNotice", "停");
    game.wait(2100);
    const auto afterRefusal = polls();
    // Three periods pass with no further request, so a refusal ends the polling for this visit,
    // and its text is not shown to the player.
    game.wait(6000);
    EXPECT_EQ(polls(), afterRefusal);
    EXPECT_FALSE(game.sees("停"));
}

/// However many rows a server sends at once, the tick makes lines of no more than the window shows.
TEST(Fairyland, ABatchLeavesItsLastThreeOnTheTicker) {
    Client game = Client::inMainCity();
    // Stays unset until the five-row pass has been measured. It therefore serves both as the
    // baseline for the long batch and as the sign that the day's award has already been collected.
    std::optional<int> objectsOfFive;
    for (const int count : {5, 100'000}) {
        SCOPED_TRACE(text::cat(count, " rows"));
        // Made in the reply itself, which a list this long would take seconds to copy.
        game.server().editNext("Fairyland.NewNotice", [count](Json& envelope) {
            Json& rows = envelope.edit("Body").edit("rows");
            rows = Json::array();
            rows.editItems().reserve(count);
            for (int id = count; id >= 1; --id) rows.push({{"noticeId", id}, {"name", text::cat("君", id, "号")}});
        });
        // Only the first visit of the day brings its award.
        objectsOfFive ? game.open(Scene::SCENE_FAIRYLAND) : enter(game);
        ASSERT_TRUE(game.waitUntil([&game] { return game.sees("恭喜 "); }, 2000));
        // Counted as soon as the ticker appears, so that lines made in advance for the whole batch
        // would show up in the number.
        const int objects = display::objectCount();
        if (objectsOfFive) {
            EXPECT_LE(objects, *objectsOfFive + 20) << "lines are made for the window only";
        }
        objectsOfFive = objectsOfFive.value_or(objects);
        game.wait(1000);
        // Of the rows that the reply keeps, sent from the newest down.
        const int last = count - static_cast<int>(std::min<std::size_t>(count, netModule::longestReplyList)) + 1;
        EXPECT_LT(game.locate(text::cat("君", last, "号")).top(), game.locate(text::cat("君", last + 1, "号")).top())
            << "the batch's last row ends on top";
        // The window holds three lines. With five rows they are ids 1 to 3, so id 4 must already
        // be out of sight.
        EXPECT_FALSE(game.sees(text::cat("君", last + 3, "号")));
        game.open(Scene::SCENE_MAIN_CITY);
    }
}

TEST(Fairyland, LeavingGoesBackToTheWelfareHall) {
    Client game = Client::inMainCity();
    enter(game);
    game.tap(closeButton);
    EXPECT_TRUE(game.isIn(Scene::SCENE_WELFARE));
}

TEST(Fairyland, ATicketWhosePictureIsStillComingTurnsItsSpinnerInsideTheCounterIcon) {
    Client game = Client::inMainCity();
    // An item that no table of the client or the server's configuration knows has no picture to show yet.
    enter(game, {{"itemTicket", {2, 987654, 0, 1}}});
    const Rect counter = game.locate("/10");
    const auto distance = [&counter](const Rect& place) { return place.center().distanceTo(counter.center()); };
    // Other pictures may be loading at the same time, so the spinner examined is the one nearest
    // the ten-draw counter.
    const Rect spinner = std::ranges::min(game.placesOf("other/loading"), {}, distance);
    // A square 40 wide has a diagonal of about 56.6, which is the widest its bounding box gets as
    // it turns.
    EXPECT_LE(spinner.width, 40 * std::sqrt(2.0)) << "the counter's icon is 40 wide; the spinner may turn within it";
}

TEST(Fairyland, TheStripsBarRunsClearAboveItsStages) {
    Client game = Client::inMainCity();
    enter(game);
    game.tap(tenDrawsButton);
    game.wait(dance);
    dismissRewards(game, congratulation);
    // The stages reached stand larger; the bar, filled to the third, must show above them all, glow included.
    const Rect caption = game.locate("1次");
    // The same pictures may be used elsewhere on the screen, so places count as part of the strip
    // when they lie within 150 above the first stage's caption.
    const auto inStrip = [&caption](const Rect& place) {
        return place.bottom() <= caption.top() && place.top() >= caption.top() - 150;
    };
    std::vector<Rect> bars;
    std::ranges::copy_if(game.placesOf("kit/fill_"), std::back_inserter(bars), inStrip);
    // Must stop the test on failure, since bars[0] is read below.
    ASSERT_EQ(bars.size(), 1u);
    int stages = 0;
    for (const Rect& glow : game.placesOf("award_light_sprite")) {
        if (!inStrip(glow)) continue;
        ++stages;
        EXPECT_LE(bars[0].bottom(), glow.top()) << "a stage at " << glow.left() << " covers the bar";
    }
    // Makes sure the loop really compared the stages: with no glow found, its expectations would
    // pass without having checked one.
    EXPECT_EQ(stages, 5);
}

TEST(Fairyland, TheDrawAreaStaysOnTheBackgroundOfATallPhone) {
    // The same checks run at two screen heights, because the panel's position and the draw area's
    // both depend on the height.
    for (const double height : {1334.0, 1624.0}) {
        Client game = Client::inMainCity({.device = phoneOfHeight(height)});
        enter(game);
        // The lake stands at the middle of the screen, and the draw area on it.
        const Rect panel = game.locate("yaochi_bg");
        for (const std::string_view part : {singleDrawButton, tenDrawsButton, "/10", "fairyland/ball"}) {
            for (const Rect& place : game.placesOf(part)) {
                EXPECT_GE(place.top(), panel.top()) << part << " on a phone " << height << " high";
                EXPECT_LE(place.bottom(), panel.bottom()) << part << " on a phone " << height << " high";
            }
        }
    }
}

/// A server's long lists cost the opening little more than reading their text: of the preview, the two balls are
/// read, and of a batch of notices, the ticker's last three. The same rows under a key that nothing reads set the
/// cost of the text.
TEST(Fairyland, LongListsOfTheEnterAndTheNoticesCostLittleMoreThanTheirText) {
    using Clock = ThreadClock;
    constexpr Count rows = 50'000;
    // Opens the scene once and returns the client's time for it. Both runs carry lists of the same
    // length and differ in the key that holds them, so their difference is the cost of reading the
    // rows, not of parsing them.
    const auto opening = [](bool isRead) {
        Client game = Client::inMainCity();
        const std::string preview = isRead ? "rewardPreview" : "unread";
        const std::string notices = isRead ? "rows" : "unread";
        game.server().editNext("Fairyland.Enter", [preview](Json& envelope) {
            Json& body = envelope.edit("Body");
            Json list = body["rewardPreview"];
            repeatRows(list, rows);
            body.set(preview, std::move(list));
        });
        game.server().editNext("Fairyland.NewNotice", [notices](Json& envelope) {
            Json& body = envelope.edit("Body");
            Json list = Json::array({othersDraw});
            repeatRows(list, rows);
            // The single row is set first and the long list after it. In the unread run this row
            // stays and gives the ticker the line that the wait below needs; in the other run the
            // list replaces it.
            body.set("rows", Json::array({othersDraw}));
            body.set(notices, std::move(list));
        });
        // The client's own time: the stand-in server makes the long replies inside the client's frames here.
        Clock::duration inServer{};
        game.server().surroundServerWork([&inServer](const Fn<void()>& work) {
            const auto start = Clock::now();
            work();
            inServer += Clock::now() - start;
        });
        const auto start = Clock::now();
        game.open(Scene::SCENE_FAIRYLAND);
        EXPECT_TRUE(game.waitUntil([&game] { return game.sees("恭喜 "); }, 2000));
        const Clock::duration took = Clock::now() - start - inServer;
        // The hook refers to inServer, which is destroyed before the client when this function
        // returns, so it is removed while the variable still exists.
        game.server().surroundServerWork({});
        return took;
    };
    const auto unread = opening(false);
    const auto read = opening(true);
    EXPECT_LT(read, unread + std::chrono::milliseconds(250));
}

TEST(Fairyland, OfCountlessStagesTheFirstThousandAreKeptInTheirOrder) {
    Client game = Client::inMainCity();
    game.server().editNext("Fairyland.Enter", [](Json& envelope) {
        Json stages = Json::array();
        // A stage's threshold is ten times its position, so the last one kept must read 1000 * 10
        // = 10,000. That shows the list was cut at its end and not reordered.
        for (int stage = 1; stage <= 20'000; ++stage) stages.push({{"maxProgress", stage * 10}, {"state", 0}});
        envelope.edit("Body").edit("achievement").set("list", std::move(stages));
    });
    const auto model = std::make_shared<Model>();
    bool entered = false;
    model->request_enter({.onSuccess = [&entered](const EnterData&) { entered = true; }});
    ASSERT_TRUE(game.waitUntil([&entered] { return entered; }));
    ASSERT_EQ(model->gameData.achievement.size(), 1000U);
    EXPECT_EQ(model->gameData.achievement.front().maxProgress, 10);
    EXPECT_EQ(model->gameData.achievement.back().maxProgress, 10'000);
}

TEST(Fairyland, ANoticeOfCountlessPrizesKeepsTheFirstHundred) {
    Client game = Client::inMainCity();
    game.server().editNext("Fairyland.NewNotice", [](Json& envelope) {
        Json prizes = Json::array();
        // The amount of a prize equals its position, so an amount of 100 in the last one kept
        // proves that the first hundred survived in order.
        for (int prize = 1; prize <= 20'000; ++prize) prizes.push(Json::array({2, 2211, 0, prize}));
        envelope.edit("Body").set("rows", Json::array({{{"noticeId", 1}, {"name", "甲"}, {"award", prizes}}}));
    });
    const auto model = std::make_shared<Model>();
    std::vector<Notice> notices;
    model->request_lastNotice(3, {.onSuccess = [&notices](const std::vector<Notice>& got) { notices = got; }}, {});
    ASSERT_TRUE(game.waitUntil([&notices] { return !notices.empty(); }));
    ASSERT_EQ(notices.front().award.size(), 100U);
    EXPECT_EQ(notices.front().award.back().num, 100);
}

/// A request runs its success or its failure, and its end, once; the page before the first is not asked for, and
/// fails at once.
TEST(Fairyland, EachRequestRunsEachOfItsEndsOnceAndThePageBeforeTheFirstFailsUnsent) {
    // A new client and model for each kind of answer keep one run's prepared reply and callbacks
    // from being counted in the next.
    for (const Answer answer : everyAnswer) {
        SCOPED_TRACE(static_cast<int>(answer));
        Client game = Client::inMainCity();
        const auto model = std::make_shared<fairyland::Model>();
        EXPECT_EQ(countEnds<fairyland::EnterData>(
                      game, "Fairyland.Enter", answer,
                      [&](Outcome<fairyland::EnterData> outcome) { model->request_enter(outcome); }),
                  expectedEnds(answer));
    }
    Client game = Client::inMainCity();
    const auto model = std::make_shared<fairyland::Model>();
    EndCounts counts;
    // Asking a fresh model for the next page steps before the first one. The counts expected are
    // no success, one failure and one end, with the message shown and no request sent.
    model->request_notice(true, counts.outcome<fairyland::NoticePage>());
    EXPECT_EQ(counts, (EndCounts{0, 1, 1}));
    game.expect("最后一页");
    EXPECT_TRUE(game.server().sent("Fairyland.Notice").empty());
}
