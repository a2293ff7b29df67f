/*
 * Buys and breaks eggs, exchanges words for prizes and walks through the periods of a round,
 * partly on the screen and partly on the scene's model alone. A test seeds the server's items or
 * shapes its replies first, then opens the scene, taps, and compares the requests sent, the
 * client's own item counts and gold, and the texts shown. One exchange can take several requests,
 * because the client repeats a synthesis while the server answers that it is unfinished.
 */
#include <gtest/gtest.h>

#include "engine/display/inspect.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/collectWord/model.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"

namespace {

constexpr int eggId = 1022, firstWord = 1017, secondWord = 1018;
constexpr auto egg = "collect_word/egg";
constexpr auto invitation = "点\n我\n砸\n蛋";
constexpr auto exchangeButton = "兑  换";
constexpr auto confirm = "确  定";
constexpr auto enterCommand = "SyntheticActivity.Enter";
constexpr auto synthesize = "SyntheticActivity.Synthesize";

// The items are merged into the server's record before the scene opens, so the counts are there
// when the scene is entered. It returns once the countdown stands and the curtain is gone, so that
// the caller's first tap meets the running round.
void enterRunning(Client& game, const Json& items) {
    game.server().player().edit("items").merge(items);
    game.open(Scene::SCENE_COLLECTWORD);
    game.expect("活动剩余时间：", 8000);
    game.expectGone("curtain");
}

// An item without a recorded count gives -1, so a check for 0 also demands that the client has an
// entry for it.
Count owned(int id) { return propMod::getPropNumber(id).value_or(-1); }

}

TEST(WordCollecting, TheCurtainRisesAndABoughtEggYieldsAWordThatMakesAPrize) {
    Client game = Client::inMainCity();
    const Count goldBefore = roleRtUtils::getGoldNum();
    game.server().player().edit("items").merge({{"1017", 1}, {"1018", 1}});
    // The world's round runs; this visit comes three seconds before it opens.
    game.server().editNext(enterCommand,
                           [](Json& reply) { reply.edit("Body").set("activityState", 0).set("overTime", 3); });
    game.open(Scene::SCENE_COLLECTWORD);
    game.expect("curtain");
    EXPECT_TRUE(game.sees("活动开启倒计时："));
    game.tap("一键使用");
    game.expect("活动未开始!");
    game.expectGone("curtain", 8000);
    EXPECT_FALSE(game.server().lastSent(enterCommand).has("activityId"));

    // With no egg owned, the tap opens the purchase box instead of breaking one. The plus raises
    // the amount from 1 to 2, the first confirm leads to a reminder, and the second pays 2 × 50 =
    // 100 gold.
    game.tap(egg);
    game.tap("kit/plus");
    game.expect("购买数量：2");
    game.tap(confirm);
    game.tap("不再提醒");
    game.tap(confirm);
    dismissRewards(game);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 100);

    // Fixes what the egg yields, so that the counts below are certain: one first word owned plus
    // one found makes 2, and two eggs bought less one broken leaves 1.
    game.server().replyNext("SyntheticActivity.Use", {{"getItems", {{2, firstWord, 0, 1}}}});
    game.tap(invitation);
    game.expectGone(egg);
    game.wait(400);
    game.tourStop();
    game.expect(invitation);
    EXPECT_EQ(owned(eggId), 1);
    EXPECT_EQ(owned(firstWord), 2);

    game.tapNth(exchangeButton, 1);
    game.tap(confirm);
    dismissRewards(game);
    EXPECT_EQ(game.server().sent(synthesize).size(), 2u);
    EXPECT_EQ(owned(secondWord), 0);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 100 + 200);

    // One confirm is enough this time, because the reminder was switched off during the first
    // purchase.
    game.tap("add_new2");
    game.tap(confirm);
    EXPECT_EQ(game.server().sent("SyntheticActivity.Buy").size(), 2u);
}

TEST(WordCollecting, AnEmptyEggLeavesTheNextInPlaceAndOneKeyBreaksTheRest) {
    Client game = Client::inMainCity();
    enterRunning(game, {{"1022", 8}});
    game.server().replyNext("SyntheticActivity.Use", {{"getItems", Json::array()}});
    game.tap(egg);
    game.wait(1500);
    game.tap("一键使用");
    game.tap(egg);
    dismissRewards(game);

    // Eight eggs less the one that held nothing leave 7, which go out together as the `num` of one
    // request.
    EXPECT_EQ(game.server().lastSent("SyntheticActivity.Use")["num"], 7);
    game.expect(egg);
    EXPECT_FALSE(game.sees(invitation));
}

TEST(WordCollecting, APrizeFromTheSharedStockComesThroughTheRetryLoop) {
    Client game = Client::inMainCity();
    enterRunning(game, {{"1017", 5}, {"1018", 5}});
    const Count goldBefore = roleRtUtils::getGoldNum();
    game.tapNth(exchangeButton, 1);
    game.tap(confirm);
    dismissRewards(game);

    EXPECT_EQ(game.server().sent(synthesize).size(), 2u);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 200);
    EXPECT_EQ(owned(secondWord), 4);
    game.expect("区服限购：9/10");
    game.expect("个人限购：2");

    // State 2 ends the exchange as sold out and brings the remaining stock, here 0; after that a
    // tap on the same button must not even ask for confirmation.
    game.server().replyNext(synthesize, {{"state", 2}, {"curAreaLimitNum", 0}});
    game.tapNth(exchangeButton, 1);
    game.tap(confirm);
    game.expect("已抢光!");
    game.expect("区服限购：0/10");
    game.tapNth(exchangeButton, 1);
    EXPECT_FALSE(game.sees("是否确认兑换？"));
}

TEST(WordCollecting, AFormulaWithoutStockIsMadeSeveralTimesAtOnce) {
    Client game = Client::inMainCity();
    enterRunning(game, {{"1019", 2}, {"1020", 7}});
    game.tapNth(exchangeButton, 2);
    // Three taps on the plus would raise the amount from 1 to 4, but two of item 1019 allow two
    // syntheses. The request therefore carries 2, and item 1020 falls from 7 to 5.
    for (int tap = 0; tap < 3; ++tap) game.tap("kit/plus");
    game.tap("合  成");
    game.tap(confirm);
    EXPECT_EQ(game.server().lastSent(synthesize)["count"], 2);
    EXPECT_EQ(owned(1020), 5);
}

TEST(WordCollecting, TheAwardPeriodClosesTheEggButNotTheExchange) {
    Client game = Client::inMainCity();
    game.server().editNext(enterCommand, [](Json& reply) {
        Json& body = reply.edit("Body");
        // The reply grants three eggs, so when no Use request goes out, the period is the reason
        // and not a lack of eggs.
        body.merge({{"activityState", 2}, {"overTime", 360'000}, {"egg", {2, eggId, 0, 3}}});
        const auto formula = [](int personalLimit) {
            return Json({{"needItems", {{2, eggId, 0, 1}}}, {"personalLimit", personalLimit}});
        };
        // The recipe with a personal limit of 0 shows as exchanged, which accounts for the single
        // stamp; the one with a limit of 1 can still be made.
        body.set("formula", Json::array({formula(0), formula(1)}));
    });
    game.open(Scene::SCENE_COLLECTWORD);
    game.expect("领奖期倒计时：");
    game.tap(egg);
    game.tap("add_new2");
    game.tap("一键使用");
    game.expect("领奖期无法使用一键功能");
    EXPECT_TRUE(game.server().sent("SyntheticActivity.Use").empty());
    EXPECT_EQ(game.count("stamp/exchanged"), 1);

    game.tap(exchangeButton);
    game.tap(confirm);
    EXPECT_EQ(game.server().sent(synthesize).size(), 1u);
}

TEST(WordCollecting, ALoopThatRunsOutOfTimeEndsTheVisit) {
    Client game = Client::inMainCity();
    enterRunning(game, {{"1017", 1}, {"1018", 1}});
    // State 3 means unfinished, so with this answer given each time the loop can end by its own
    // time limit alone.
    game.server().replyAlways(synthesize, {{"state", 3}});
    game.tapNth(exchangeButton, 1);
    game.tap(confirm);
    game.expect("当前正在计算!", 8000);
    game.tap(confirm);
    EXPECT_FALSE(game.isIn(Scene::SCENE_COLLECTWORD));

    game.server().replyAlways(enterCommand, {{"overTime", 0}});
    game.open(Scene::SCENE_COLLECTWORD);
    game.expect("数据同步中!", 8000);
    game.tap("close");
    EXPECT_FALSE(game.isIn(Scene::SCENE_COLLECTWORD));
}

TEST(WordCollecting, TheGoldBoundsAPurchase) {
    // The gold divided by the price gives the largest amount, capped at 100: 250 / 50 is 5, 10'000
    // / 50 would be 200 but stays at 100, and 30 / 50 is 0. A price of 0 gives the cap, so it must
    // not reach the division.
    const struct {
        Count gold, price;
        const char* largest;
    } cases[] = {
        {250, 50, "购买数量：5"}, {10'000, 50, "购买数量：100"}, {30, 50, "购买数量：0"}, {0, 0, "购买数量：100"}};
    for (const auto& [gold, price, largest] : cases) {
        Client game = Client::inMainCity();
        roleRtUtils::setGoldNum(gold);
        game.server().replyNext(enterCommand, {{"activityState", 1}, {"overTime", 99}, {"eggPrice", price}});
        game.open(Scene::SCENE_COLLECTWORD);
        game.tap("add_new2");
        const Point handle = game.locate("kit/handle").center();
        game.drag(handle, {740, handle.y});
        game.expect(largest);
    }
}

TEST(WordCollecting, TheScarcestWordBoundsTheSyntheses) {
    Client game = Client::inMainCity();
    propMod::setPropNumber(firstWord, 7);
    propMod::setPropNumber(secondWord, 12);
    // With 7 and 12 words owned, needs of 2 and 5 allow 3 and 2 syntheses, and the smaller counts.
    // A need of 0 sets no bound, which leaves 3; a recipe that needs nothing gives 0.
    const std::pair<Awards, Count> cases[] = {{{{2, firstWord, 0, 2}, {2, secondWord, 0, 5}}, 2},
                                              {{{2, firstWord, 0, 2}, {2, secondWord, 0, 0}}, 3},
                                              {{}, 0}};
    for (const auto& [needs, possible] : cases) EXPECT_EQ(collectWord::Model::getComposeNum(needs), possible);
}

TEST(WordCollecting, ACostIsPaidWhateverItsSignAndAnUnfinishedSynthesisPaysNothing) {
    Client game = Client::inMainCity();
    enterRunning(game, {{"1017", 1}, {"1018", 1}});
    // Each cost comes to 100 gold: as a positive amount, as a negative one, and as a list in which
    // 60 and -40 add up by size. A signed sum of the last would charge 20.
    const Json costs[] = {{1, 4, 0, 100}, {1, 4, 0, -100}, Json::array({{1, 4, 0, 60}, {1, 4, 0, -40}})};
    for (const Json& cost : costs) {
        const Count goldBefore = roleRtUtils::getGoldNum();
        game.server().replyNext("SyntheticActivity.Buy", {{"egg", {2, eggId, 0, 1}}, {"costItem", cost}});
        game.tap("add_new2");
        game.tap(confirm);
        game.tap(confirm);
        dismissRewards(game);
        EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 100) << cost;
    }

    const Count goldBefore = roleRtUtils::getGoldNum();
    const Json prize = {1, 4, 0, 500};
    // Replies are used up in the order they are queued: two unfinished ones, then a sold-out one.
    // All three name a prize and the last a cost as well, yet the gold must not move.
    for (const int state : {3, 3}) game.server().replyNext(synthesize, {{"state", state}, {"aimsItem", prize}});
    game.server().replyNext(synthesize, {{"state", 2}, {"aimsItem", prize}, {"costItem", {1, 4, 0, 5}}});
    game.tapNth(exchangeButton, 1);
    game.tap(confirm);
    game.expect("已抢光!", 4000);
    // Leaves the loop time to send a fourth request, should the sold-out answer not have stopped
    // it.
    game.wait(2000);
    EXPECT_EQ(game.server().sent(synthesize).size(), 3u);
    EXPECT_FALSE(game.sees(congratulation));
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore);
}

TEST(WordCollecting, OfCountlessRecipesAndWordsTheFirstThousandAreKeptInTheirOrder) {
    Client game = Client::inMainCity();
    game.server().editNext(enterCommand, [](Json& envelope) {
        Json formulas = Json::array(), words = Json::array();
        for (int row = 1; row <= 20'000; ++row) {
            formulas.push({{"id", std::to_string(row)},
                           {"aimsItem", Json::array({1, 4, 0, 1})},
                           {"needItems", Json::array({Json::array({2, firstWord, 0, 1})})}});
            // Every row names the same word with its own row number as the count, so the count
            // that remains tells which row was applied last: 1000 if the list was cut, 20'000 if
            // it was not.
            words.push({{"item", Json::array({2, firstWord, 0, row})}});
        }
        Json& body = envelope.edit("Body");
        body.set("formula", std::move(formulas));
        body.set("myWordList", std::move(words));
    });
    const auto model = std::make_shared<collectWord::Model>();
    bool entered = false;
    model->request_enter({.onSuccess = [&entered](const collectWord::EnterData&) { entered = true; }});
    ASSERT_TRUE(game.waitUntil([&entered] { return entered; }));
    ASSERT_EQ(model->enterData.formula.size(), 1000U);
    EXPECT_EQ(model->enterData.formula.back()->id, "1000");
    ASSERT_EQ(model->enterData.myWordList.size(), 1000U);
    EXPECT_EQ(owned(firstWord), 1000) << "the last word kept tells what the player owns";
}

TEST(WordCollecting, ARecipeOfCountlessWordsShowsTheirFirstLinesAndWeighsThemAll) {
    Client game = Client::inMainCity();
    Json needs = Json::array();
    // Of the 2'000 needs only the last asks for the second word. Five first words cover each of
    // the others, so a check that stops at the lines shown would take the recipe for possible.
    for (int word = 0; word < 1'999; ++word) needs.push(Json::array({2, firstWord, 0, 1}));
    needs.push(Json::array({2, secondWord, 0, 1}));
    // Both the opening and the first refresh bring the recipe.
    for (int reply = 0; reply < 2; ++reply) {
        game.server().editNext(enterCommand, [needs](Json& envelope) {
            envelope.edit("Body").edit("formula").editItems().front().set("needItems", needs);
        });
    }
    const int before = display::objectCount();
    enterRunning(game, {{"1017", 5}, {"1018", 0}});
    EXPECT_LT(display::objectCount() - before, 5000) << "not an icon for each word needed";
    // Its button stays grey: the word past the shown lines is short.
    game.tapNear(exchangeButton, "个人限购：3");
    game.wait(300);
    EXPECT_FALSE(game.sees("是否确认兑换？"));
    EXPECT_TRUE(game.server().sent(synthesize).empty());
}
