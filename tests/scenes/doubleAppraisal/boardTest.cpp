/*
 * Drives the appraisal board through a simulated client whose server replies are scripted, and
 * checks both what is sent and what the screen shows. A typical case opens a two by two board from
 * a body, queues the reply to the next reveal, taps a closed box and then looks at the request,
 * the texts and the counts of pictures. The reply has to be queued before the tap, since the tap
 * sends the request. Some cases call the scene or its model directly, because the behaviour is
 * easier to reach there. The lengths of the waits are part of what is tested, as flights and
 * delays run on them.
 */
#include <gtest/gtest.h>

#include "engine/display/inspect.hpp"
#include "engine/scene/sceneManager.hpp"
#include "launch/screen.hpp"
#include "modules/navigation/params/doubleAppraisal.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/doubleAppraisal/game/model.hpp"
#include "scenes/doubleAppraisal/game/scene.hpp"
#include "scenes/doubleAppraisal/luckPool/model.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"
#include "support/outcomeCounts.hpp"

namespace {

constexpr auto revealCmd = "DoubleAppraisal.Reveal";
constexpr auto closedBox = "appraisal_box.png";
// Milliseconds, long enough for the gained points to reach the bar; a check made before this wait
// still finds the old progress.
constexpr Millis flyLands = 3000;

/// A board of two by two boxes, the last one open.
Json board(Count myAppraisal, const Json& changes = {}) {
    // Boxes are listed column by column: (0,0), (0,1), (1,0), (1,1). A box without itemData is
    // drawn closed, so three of the four can be tapped.
    Json boxes = Json::array();
    for (int x = 0; x < 2; ++x) {
        for (int y = 0; y < 2; ++y) {
            Json box = {{"posX", x}, {"posY", y}};
            if (x == 1 && y == 1) box.set("itemData", {{"type", 3}, {"value", 2}});
            boxes.push(box);
        }
    }
    // Progress starts at 2 of 6, so a reveal that brings it to 5 passes nothing and one that
    // brings it to 6 passes the chapter. A reveal without free keys costs 50 gold or two key
    // items.
    Json body = {{"teamId", "90001"},     {"chapterId", 2},   {"difficulty", 2},
                 {"curProgress", 2},      {"maxProgress", 6}, {"myAppraisal", myAppraisal},
                 {"maxAppraisal", 3},     {"goldNum", 50},    {"keyNum", 2},
                 {"appraisalList", boxes}};
    // The changes go on last, so a field given by the caller replaces its default.
    return body.merge(changes);
}

// Waits for the title of chapter 2, so a body with another chapterId would fail here rather than
// in the test.
void openBoard(Client& game, const Json& body) {
    game.open(doubleAppraisalBoardPath, SceneParams{DoubleAppraisalBody{body}});
    game.expect("当前关卡：2");
}

// Needs the board to be the current scene: the cast yields null for any other, and the result is
// dereferenced at once.
doubleAppraisal::game::BoardScene& boardScene() {
    return *dynamic_cast<doubleAppraisal::game::BoardScene*>(sceneManager::currentScene());
}

// The gem is worth 3, but curProgress is not worked out from it: the caller passes the total after
// the reveal, 5 for the board's 2 + 3, or 6 to pass the chapter.
Json revealed(Count curProgress, const Json& more = {}) {
    Json reply = {{"itemData", {{"type", 5}, {"value", 3}}}, {"curProgress", curProgress}};
    return reply.merge(more);
}

}

// useType tells the server how a reveal is paid: 0 with a free key, as here with myAppraisal at 3,
// 1 with gold and 2 with key items.
TEST(AppraisalBoard, AFreeRevealOpensTheBoxAndTheBarFollowsTheFly) {
    Client game = Client::inMainCity();
    openBoard(game, board(3));
    EXPECT_EQ(game.count(closedBox), 3);
    game.server().replyNext(revealCmd, revealed(5));
    game.tapNth(closedBox, 1);
    const Json sent = game.server().lastSent(revealCmd);
    EXPECT_EQ(sent["useType"], 0);
    EXPECT_EQ(sent["chapterId"], 2);
    EXPECT_EQ(sent["posX"], 0);
    game.expect("鉴宝值+3");
    EXPECT_EQ(game.count(closedBox), 2);
    // The box has already opened, but the bar still holds the old total until the points land, so
    // this check must come before the wait.
    EXPECT_TRUE(game.sees("鉴宝值：2/6"));
    game.wait(flyLands);
    game.expect("鉴宝值：5/6");
    EXPECT_EQ(game.count("key2.png"), 1);
}

TEST(AppraisalBoard, WithoutKeysGoldIsConfirmedAndPaidOnTheClient) {
    Client game = Client::inMainCity();
    openBoard(game, board(0));
    game.tapNth(closedBox, 1);
    game.expect("元宝钥匙");
    game.tap("50");
    game.expect("是否确认消耗");
    // Choosing gold only asks for confirmation; the request goes out after the second tap.
    EXPECT_TRUE(game.server().sent(revealCmd).empty());
    // Read before confirming, since the price of 50 is taken from the client's own count; the
    // scripted reply carries no gold figure.
    const Count goldBefore = roleRtUtils::getGoldNum();
    game.server().replyNext(revealCmd, revealed(5));
    game.tap("确");
    EXPECT_EQ(game.server().lastSent(revealCmd)["useType"], 1);
    game.expect("鉴宝值+3");
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 50);
}

// One key item is held where two are needed, yet with the box beside "x2" ticked the reveal is
// sent with useType 2 and no choice of payment is offered. The client leaves the count to the
// server here.
TEST(AppraisalBoard, TheKeyItemFlagRevealsAtOnceWhateverIsHeld) {
    Client game = Client::inMainCity();
    propMod::setPropNumber(303, 1);
    openBoard(game, board(0));
    game.expect("x2");
    game.tapNear("kit/check", "x2");
    game.server().replyNext(revealCmd, revealed(5));
    game.tapNth(closedBox, 1);
    EXPECT_EQ(game.server().lastSent(revealCmd)["useType"], 2);
    EXPECT_FALSE(game.sees("元宝钥匙"));
}

// The same single key item, but without the tick: the client compares 1 with the 2 needed and
// offers the way to the shop.
TEST(AppraisalBoard, TooFewKeyItemsLeadToTheKeyShop) {
    Client game = Client::inMainCity();
    propMod::setPropNumber(303, 1);
    openBoard(game, board(0));
    game.tapNth(closedBox, 1);
    game.expect("活动商店购买");
    game.tap("前 往");
    game.expect("宝石商店");
    game.expect("每日限购");
}

TEST(AppraisalBoard, TheTipSettingSkipsTheGoldConfirmation) {
    Client game = Client::inMainCity();
    openBoard(game, board(0));
    game.tap("btn_setting");
    game.expect("关闭元宝消费提醒");
    game.tapNear("kit/check", "关闭元宝消费提醒");
    game.tap("确");
    // The setting alone does not choose gold. This second tick, beside the price, does, and
    // together they let one tap send useType 1.
    game.tapNear("kit/check", "x50");
    game.server().replyNext(revealCmd, revealed(5));
    game.tapNth(closedBox, 1);
    EXPECT_EQ(game.server().lastSent(revealCmd)["useType"], 1);
    EXPECT_FALSE(game.sees("是否确认消耗"));
}

TEST(AppraisalBoard, APassedChapterShowsItsRewardsASecondLaterAndDropsTheNextIn) {
    Client game = Client::inMainCity();
    openBoard(game, board(3));
    // A collectNum of 0 is deliberate: the pass view must then leave out its line about completed
    // sets, which is checked below.
    const Json rewards = {
        {"score", 120},
        {"rewards", Json::array({{1, 4, 0, 100}})},
        {"suitList", Json::array({{{"collectNum", 0},
                                   {"suitDetail", Json::array({{{"reward", {2, 262, 0, 1}}, {"addNum", 1}}})}}})}};
    game.server().replyNext(revealCmd, revealed(6, {{"chapterRewards", rewards}}));
    game.tapNth(closedBox, 1);
    // 900 ms and then 200 more bracket the one-second delay: nothing may show at 0.9 s and the
    // view must be there at 1.1 s.
    game.wait(900);
    EXPECT_FALSE(game.sees("道具奖励"));
    game.wait(200);
    game.expect("道具奖励");
    EXPECT_TRUE(game.sees("个人积分：120"));
    EXPECT_FALSE(game.sees("集齐0套"));
    // Queued before the tap that continues, because that tap asks for the next chapter.
    game.server().replyNext("DoubleAppraisal.EnterAttic", board(3, {{"chapterId", 3}, {"curProgress", 0}}));
    game.tap("点击屏幕继续游戏");
    game.expect("当前关卡：3");
    // The new boxes are still dropping in, so this tap must send nothing: the single reveal on
    // record is the one that passed chapter 2.
    game.tapNth(closedBox, 1);
    EXPECT_TRUE(game.server().sent(revealCmd).size() == 1U);
    game.wait(1000);
    EXPECT_EQ(game.count(closedBox), 3);
}

TEST(AppraisalBoard, LeavingBeforeTheSecondOpensNoPassView) {
    Client game = Client::inMainCity();
    openBoard(game, board(3));
    game.server().replyNext(revealCmd, revealed(6, {{"chapterRewards", {{"score", 1}}}}));
    game.tapNth(closedBox, 1);
    // Leaves while the one-second delay of the pass view is still running. The wait of 1500 ms
    // goes past its end, so a timer that outlived the board would show here.
    game.open(Scene::SCENE_THRONE);
    game.wait(1500);
    EXPECT_FALSE(game.sees("道具奖励"));
}

TEST(AppraisalBoard, APassedBoardRefusesEveryTap) {
    Client game = Client::inMainCity();
    openBoard(game, board(3, {{"curProgress", 6}}));
    game.tapNth(closedBox, 1);
    EXPECT_TRUE(game.server().sent(revealCmd).empty());
    // Calls the scene directly to reach the prompt for a passed board, as the tap above it is only
    // checked for sending nothing.
    boardScene().reveal(0, 0, std::nullopt);
    game.expect("已通关");
}

TEST(AppraisalBoard, TheVipCardFliesToItsIcon) {
    Client game = Client::inMainCity();
    openBoard(game, board(3));
    // vipCardPos names the box the card comes out of, here the one that is tapped; after 1300 ms
    // the flying picture must be gone.
    game.server().replyNext(revealCmd, revealed(5, {{"vipCard", true}, {"vipCardPos", {{"posX", 0}, {"posY", 0}}}}));
    game.tapNth(closedBox, 1);
    game.expect("vipcard_box");
    game.wait(1300);
    EXPECT_FALSE(game.sees("vipcard_box"));
}

TEST(AppraisalBoard, TheUnusedRevealsAndTheFriendKeysReachTheServer) {
    Client game = Client::inMainCity();
    openBoard(game, board(0));
    game.server().replyNext("DoubleAppraisal.FeeReveal", revealed(5));
    // The third argument goes out unchanged as useType.
    boardScene().buyAppraisal(0, 0, 2);
    EXPECT_EQ(game.server().lastSent("DoubleAppraisal.FeeReveal")["useType"], 2);
    game.expect("鉴宝值+3");

    game.server().replyNext("DoubleAppraisal.Receive", {{"keysNum", 2}});
    Count received = 0;
    // The callback writes to a local by reference, so the reply has to arrive within this test;
    // the wait below lets it.
    boardScene().awardsFriendKeys([&received](Count keys) { received = keys; });
    game.wait(200);
    EXPECT_EQ(received, 2);
    // The board opened with no free keys, so the two received give 0 + 2, and they are also kept
    // apart as keys from friends.
    EXPECT_EQ(boardScene().model->myAppraisal, 2);
    EXPECT_EQ(boardScene().model->awardsFriendAppraisal, 2);
    game.wait(1500);
    EXPECT_GE(game.count("key3.png"), 2);

    // A reply that demands payment is a success for the caller, with isBuyAppraisal set, and it
    // must leave the two free keys untouched.
    game.server().replyNext("DoubleAppraisal.FreeReveal", {{"isBuyAppraisal", true}, {"buyAppraisalGold", 50}});
    bool mustPay = false;
    boardScene().model->request_appraisal(
        0, 1, {[&mustPay](const doubleAppraisal::game::RevealResult& result) { mustPay = result.isBuyAppraisal; }});
    game.wait(200);
    EXPECT_TRUE(mustPay);
    EXPECT_EQ(boardScene().model->myAppraisal, 2);
}

// The row backgrounds reach the lowest box, but a wild row number from the server draws no more than a board holds.
TEST(AppraisalBoard, AWildRowNumberDrawsABoundedBoard) {
    Client game = Client::inMainCity();
    openBoard(game, board(3));
    // The count for an ordinary board is the yardstick: one row for each number up to a billion
    // would pass it by far more than 1000 objects.
    const int usual = display::objectCount();
    Json body = board(3);
    body.edit("appraisalList").push({{"posX", 0}, {"posY", 1'000'000'000}});
    openBoard(game, body);
    EXPECT_LT(display::objectCount(), usual + 1000);
}

/// A request that a check stops sends nothing, and fails and ends at once.
TEST(DoubleAppraisalBoard, ARequestThatACheckStopsFailsAndEndsUnsent) {
    using doubleAppraisal::game::RevealResult;
    Client game = Client::inMainCity();
    // This local hides the function board() for the rest of the test. Both models are fresh, and
    // each case lacks something its check wants: a reveal without posX, an appraisal without its
    // second coordinate, a pick in a pool with no data.
    const auto board = std::make_shared<doubleAppraisal::game::BoardModel>();
    const auto pool = std::make_shared<doubleAppraisal::luckPool::PoolModel>();
    const struct {
        std::string_view cmd;
        Fn<void(EndCounts&)> send;
    } cases[] = {
        {"DoubleAppraisal.Reveal",
         [&](EndCounts& counts) { board->request_reveal({.posY = 2}, counts.outcome<RevealResult>()); }},
        {"DoubleAppraisal.FreeReveal",
         [&](EndCounts& counts) { board->request_appraisal(1, std::nullopt, counts.outcome<RevealResult>()); }},
        {"DoubleAppraisal.SelectLuckBox",
         [&](EndCounts& counts) { pool->request_selectLuckBox(1, 1, counts.outcome<>()); }},
    };
    for (const auto& [cmd, send] : cases) {
        SCOPED_TRACE(cmd);
        EndCounts counts;
        send(counts);
        game.wait(300);
        // No success, one failure and one end; the wait before it would catch a second, late end.
        EXPECT_EQ(counts, (EndCounts{0, 1, 1}));
        EXPECT_TRUE(game.server().sent(cmd).empty());
    }
}

// The gems of the preview are the server's: however many come, the box keeps its close and its first title on the
// screen, and the last gem can be reached.
TEST(AppraisalBoard, APreviewOfMoreGemsThanTheScreenHoldsScrollsInItsBox) {
    Json types = Json::array();
    // Values run from 9001 to 9040, so the text "9040" belongs to the last gem alone.
    for (int gem = 1; gem <= 40; ++gem) types.push({{"type", 1 + gem % 5}, {"value", 9000 + gem}});
    Client game = Client::inMainCity();
    openBoard(game, board(3));
    game.server().replyNext("DoubleAppraisal.Preview",
                            {{"vipCardDailyEndOn", 0}, {"suitList", Json::array({{{"typeList", types}}})}});
    game.tap("btn_preview");
    game.expect("鉴宝结果预览");
    const Rect close = game.locate("kit/close");
    EXPECT_GT(game.locate("贵宾卡 (").top(), close.top());
    // Each drag moves up by 400, ten times over, to reach the end of the list; the wait lets the
    // scrolling settle before the last gem is located.
    for (int drag = 0; drag < 10; ++drag) game.drag({screenMW(), screenMH() + 200}, {screenMW(), screenMH() - 200});
    game.wait(2000);
    const Rect last = game.locate("9040");
    // The gem must lie below the close button and above the lower edge of the screen, which shows
    // that it was scrolled into view and not merely drawn somewhere.
    EXPECT_GT(last.top(), close.bottom());
    EXPECT_LT(last.bottom(), screenH());
}
