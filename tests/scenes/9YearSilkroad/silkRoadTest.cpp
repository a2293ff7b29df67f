/*
 * Plays the activity as a player would, with a test client and its test server: a test prepares
 * the server's record or its next reply, enters, taps, drags or waits, and then reads the screen,
 * the requests sent and the item store. Edits to a reply must be registered before the action that
 * sends the request, which is why some stand before the entry and others after it. Waiting drives
 * spins, walks, polls and countdowns, so the lengths of the waits are part of what is checked.
 * Each test makes its own client, and table tests make one per row, so that no state carries over
 * between cases.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>

#include "engine/core/text.hpp"
#include "engine/display/inspect.hpp"
#include "engine/scene/sceneManager.hpp"
#include "host/kit/myWidget.hpp"
#include "launch/screen.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/9YearSilkroad/main/scene.hpp"
#include "server/periods.hpp"
#include "store/items.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"
#include "support/devices.hpp"
#include "support/longTexts.hpp"
#include "support/podium.hpp"
#include "support/threadClock.hpp"

namespace {

constexpr auto randomRoll = "随机寻路", directionalRoll = "定向寻路";
constexpr auto stepLabel = "前进格数";
constexpr auto confirm = "确  定";
constexpr auto closeButton = "kit/close.png";
constexpr int randomCompass = 342, directionalCompass = 343, token = 344;
constexpr Count oneDay = 24 * 60 * 60;

// The server's own record, open to edits: tests write it before entering to place the walker, and
// read it after a move to learn where he landed.
Json& walk(Client& game) { return game.server().player().edit("silkRoad"); }

// Sets a count in the server's player record. It is unrelated to the server's own hold, which
// keeps back a reply until the test answers or releases it.
void hold(Client& game, int item, Count count) {
    game.server().player().edit("items").set(std::to_string(item), count);
}

/// Enters without the daily gains, with `changes` laid over the server's reply.
void enter(Client& game, const Json& changes = {}) {
    // Marks today's gain as already taken, with the day counted by the server's calendar.
    walk(game).set("dailyGainDay", server::calendar::dayOf(timelib::getUTCStamp().seconds));
    // The lambda owns a copy of the changes, so it does not depend on the caller's object when the
    // request arrives. Fields that the changes don't name keep the server's values.
    game.server().editNext("SilkRoad.Enter", [changes](Json& reply) { reply.edit("Body").merge(changes); });
    game.open(Scene::SCENE_NINEYEARSACTIVITY);
    game.expect(stepLabel);
    // The first bulletin goes out at once, under the loading mask.
    game.wait(300);
}

/// The directional dial has risen: its button beside the random roll's, not a notice that names the compass.
void openDial(Client& game) {
    game.tapNear(directionalRoll, randomRoll);
    game.wait(300);
}

/// Chooses a number on the open dial, not a figure of the board that reads the same (his place, the cells ahead).
void chooseOnDial(Client& game, const char* number) {
    // The prompt is shown on the dial alone, so waiting for it proves that the dial is open, and
    // it serves as the anchor that picks the right number.
    constexpr auto dial = "圣上可点击选择任意数字";
    game.expect(dial);
    game.tapNear(number, dial);
}

/// Long enough for a spin of the dial and a walk of six cells.
void waitForWalk(Client& game) { game.wait(6000); }

// Returns a fresh list in the order of sending; call it again after a further move.
std::vector<Json> moves(Client& game) { return game.server().sent("SilkRoad.Move"); }

}

TEST(SilkRoad, ARandomMoveWalksThePathAndTheNextMoveStartsFromItsEnd) {
    Client game = Client::inMainCity();
    enter(game);
    const Count start = 0;  // a walk begins at the start flag

    game.tap(randomRoll);
    waitForWalk(game);
    // The server picks the number of a random roll, so the landing cell is read from its record
    // and not fixed in the test. For the same reason the request carries no step.
    const Count landed = walk(game)["step"].count();
    ASSERT_GT(landed, start);
    EXPECT_EQ(moves(game)[0]["moveType"], 1);
    EXPECT_FALSE(moves(game)[0].has("step"));
    // The client's store and the server's record must agree after the compass is spent and the
    // rewards are credited.
    EXPECT_EQ(propMod::getPropNumber(randomCompass), game.server().player()["items"]["342"].count());

    game.tap(randomRoll);
    waitForWalk(game);
    // The second request starts where the first walk ended, so the model must have taken over the
    // new cell by then.
    EXPECT_EQ(moves(game)[1]["gridIndex"], landed);
}

TEST(SilkRoad, TheBulletinIsAskedAtOnceAndEveryFiveSecondsFromTheLatestNotice) {
    Client game = Client::inMainCity();
    // Taken before entering: the first poll asks for notices since the moment of loading. The
    // check allows one second, as the clock may tick over in between.
    const Count loaded = timelib::getUTCStamp().seconds;
    enter(game);
    ASSERT_EQ(game.server().sent("SilkRoad.Bulletin").size(), 1u);
    EXPECT_NEAR(game.server().lastSent("SilkRoad.Bulletin")["noticeTime"].count(), loaded, 1);

    // The first poll is already answered by now, so this reply goes to the second one, five
    // seconds after it.
    game.server().replyNext(
        "SilkRoad.Bulletin",
        Json::array(
            {{{"noticeId", 1}, {"areaId", 1001}, {"name", "驼铃"}, {"reward", {2, 1, 0, 1}}, {"time", loaded + 3}}}));
    game.wait(5000);
    game.expect("洪福齐天！，获得");
    game.wait(5000);
    const auto asked = game.server().sent("SilkRoad.Bulletin");
    // Polls go out at 0, 5 and 10 seconds. The third must ask from the time of the notice received
    // by the second, loaded + 3, and not from the time of the poll.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[2]["noticeTime"], loaded + 3);
}

/// A bulletin that brings twenty thousand notices at every poll keeps only the newest hundred waiting, and the polls
/// and the ticker stay quick.
TEST(SilkRoad, AFloodOfNoticesKeepsTheNewestWaitingAndTheTickerQuick) {
    Client game = Client::inMainCity();
    const Count loaded = timelib::getUTCStamp().seconds;
    // The ids run from 1 to 2,000 with rising times. Keeping the newest hundred leaves 1901 to
    // 2000, so 1901 is the first to be shown.
    Json notices = Json::array();
    for (int i = 1; i <= 2'000; ++i) {
        notices.push({{"noticeId", i},
                      {"areaId", 1001},
                      {"name", text::cat("驼铃", i)},
                      {"reward", {2, 1, 0, 1}},
                      {"time", loaded + i}});
    }
    // The same full list answers each poll, so the waiting notices must stay bounded from poll to
    // poll and not just once.
    game.server().replyAlways("SilkRoad.Bulletin", notices);
    const auto start = ThreadClock::now();
    enter(game);
    game.wait(600);
    EXPECT_TRUE(game.sees("驼铃1901")) << "the oldest waiting have made way";
    // Counted while the ticker is already running. The next 20 seconds bring about four more
    // polls, and the growth must stay far below one list of notices.
    const int objects = display::objectCount();
    game.wait(20'000);
    EXPECT_LT(ThreadClock::now() - start, std::chrono::seconds(10));
    EXPECT_LT(display::objectCount(), objects + 500);
    // The polls ask from the newest notice received, including those that have not been shown yet.
    EXPECT_EQ(game.server().lastSent("SilkRoad.Bulletin")["noticeTime"], loaded + 2'000);
}

TEST(SilkRoad, TheStartCellsStandOnlyWhileTheWalkerIsNearTheStart) {
    // With 15 cells of history the start is still on the board at cell 11, while at cell 16 it has
    // just dropped out.
    const struct {
        Count gridIndex;
        int flags;
    } cases[] = {{11, 1}, {16, 0}};
    for (const auto& [gridIndex, flags] : cases) {
        Client game = Client::inMainCity();
        Json cells = Json::array();
        for (int index = 1; index <= 40; ++index)
            cells.push({{"index", index}, {"propType", 1}, {"gridReward", {{2, 1, 0, 1}}}});
        enter(game, {{"mapInfo", cells}, {"roleInfo", {{"gridIndex", gridIndex}}}, {"visibleHistoryCellCount", 15}});
        EXPECT_EQ(game.count("silk_road_start_flag"), flags) << gridIndex;
    }
}

TEST(SilkRoad, TheBoardIsDraggedAheadOnlyAsFarAsTheMapReachesAndNeverBackPastItsFocus) {
    // A 1334-unit screen without inset holds 27 cells: a map of exactly that many cannot be dragged ahead at all, nor
    // on a taller screen, whose pool holds more cells than the map.
    const ClientOptions tallPhone{.device = {.pixelHeight = 1624, .insets = {.top = 60, .bottom = 40}}};
    for (const auto& [options, count] : {std::pair{ClientOptions{}, 27}, {tallPhone, 27}, {ClientOptions{}, 60}}) {
        Client game = Client::inMainCity(options);
        Json cells = Json::array();
        for (int index = 1; index <= count; ++index)
            cells.push({{"index", index}, {"propType", 1}, {"gridReward", {{2, 1, 0, 1}}}});
        enter(game, {{"mapInfo", cells}, {"roleInfo", {{"gridIndex", 16}}}, {"visibleHistoryCellCount", 15}});
        // The resting place is the reference for all the checks below: the board counts as unmoved
        // while the walker stands at this height.
        const Rect walker = game.locate("silk_road_role");
        EXPECT_FALSE(game.sees("arrow10"));

        // Dragging upwards would show the cells behind the focus, which the board refuses for each
        // length of map.
        game.drag({375, 500}, {375, 200});
        EXPECT_EQ(game.locate("silk_road_role").center().y, walker.center().y) << count << ": behind the focus";
        // Ten drags of 400 units are enough to run into the limit of the short map or to take the
        // walker off the screen on the long one.
        for (int drag = 0; drag < 10; ++drag) game.drag({375, 300}, {375, 700});
        if (count == 27) {
            EXPECT_EQ(game.locate("silk_road_role").center().y, walker.center().y);
            EXPECT_FALSE(game.sees("arrow10"));
            continue;
        }
        EXPECT_FALSE(game.sees("silk_road_role"));
        // The arrow appears once the board has left its focus; a tap brings the walker back to the
        // exact height he had, and the arrow goes.
        game.tap("arrow10");
        EXPECT_EQ(game.locate("silk_road_role").center().y, walker.center().y);
        EXPECT_FALSE(game.sees("arrow10"));
    }
}

TEST(SilkRoad, AOneKeyRunRepeatsItsMoveUntilTheCompassesRunOut) {
    Client game = Client::inMainCity();
    // Three compasses allow exactly three moves, after which the run must stop by itself with the
    // notice that none are left.
    hold(game, directionalCompass, 3);
    enter(game);
    openDial(game);
    game.tap("check_2");
    chooseOnDial(game, "3");
    game.expect("确认弹窗");
    game.expect("是否消耗定向司南");
    game.tap(confirm);
    game.expect("停止寻路");
    // Three rounds of spin and walk take up to about 3 * 6 = 18 seconds, which the limit of 30
    // leaves room for.
    game.expect("圣上当前无定向寻路司南", 30'000);

    ASSERT_EQ(moves(game).size(), 3u);
    for (const Json& move : moves(game)) {
        EXPECT_EQ(move["moveType"], 2);
        EXPECT_EQ(move["step"], 3);
    }
    EXPECT_FALSE(game.sees("停止寻路"));
    EXPECT_TRUE(game.sees(randomRoll));
}

TEST(SilkRoad, AStopDuringAWalkEndsTheRunWhenTheWalkEnds) {
    Client game = Client::inMainCity();
    // More compasses than the single move expected, so that the run can't have ended for want of
    // them.
    hold(game, directionalCompass, 5);
    enter(game);
    openDial(game);
    game.tap("check_2");
    chooseOnDial(game, "3");
    // The dial's box for repeating uses the same picture, so the box of the question is found by
    // its words.
    game.tapNear("check_2", "本次不再提示");
    game.tap(confirm);
    game.expect("停止寻路");
    game.wait(300);
    // The lower half of the button is pressed: none of it lies under the chat bar.
    game.tap(game.locate("停止寻路").center() + Point{0, 20});
    // The stop does not cut the walk short: the move under way is finished, and no second request
    // follows it.
    waitForWalk(game);

    EXPECT_EQ(moves(game).size(), 1u);
    EXPECT_TRUE(game.sees(randomRoll));
    EXPECT_FALSE(game.sees("圣上当前无定向寻路司南"));

    // The ticked box holds for the visit: the next run starts without asking.
    openDial(game);
    // The box for repeating is not tapped again, yet the stop button appears, so that choice also
    // outlasts the first run.
    chooseOnDial(game, "3");
    EXPECT_FALSE(game.sees("确认弹窗"));
    game.expect("停止寻路");
}

// State 2 is the running one. Rows 1 and 3 hold five compasses, so that the state alone can turn
// the move down; the rows of state 2 hold none. The refusal must come before the dial opens and
// before anything is sent.
TEST(SilkRoad, NoMoveStartsWithoutCompassesOrOutsideTheRunningState) {
    const struct {
        int state;
        Count compasses;
        const char* roll;
        const char* toast;
    } cases[] = {{2, 0, randomRoll, "圣上当前无寻路司南"},
                 {2, 0, directionalRoll, "圣上当前无定向寻路司南"},
                 {1, 5, randomRoll, "活动未开始"},
                 {3, 5, directionalRoll, "活动已结束"}};
    for (const auto& [state, compasses, roll, toast] : cases) {
        Client game = Client::inMainCity();
        hold(game, randomCompass, compasses);
        hold(game, directionalCompass, compasses);
        enter(game, {{"state", state}});
        game.tap(roll);
        game.expect(toast);
        EXPECT_TRUE(moves(game).empty()) << toast;
        EXPECT_FALSE(game.sees("圣上可点击选择任意数字")) << toast;
    }
}

TEST(SilkRoad, ARefusedMoveGivesTheBoardBack) {
    Client game = Client::inMainCity();
    enter(game);
    game.server().refuseNext("SilkRoad.Move", "道路不通");
    openDial(game);
    game.tap("4");
    game.tap(confirm);
    // The first confirm sends the move; the second closes the pop-up of the refusal. Afterwards
    // the dial must open again, which shows that the board isn't left waiting for a walk.
    game.tap(confirm);
    EXPECT_TRUE(game.sees(randomRoll));
    game.tap(directionalRoll);
    game.expect("圣上可点击选择任意数字");
}

namespace {

/// The count line under a roll button, "1/5", and whether the button is greyed.
std::pair<std::string, bool> countLineOf(Client& game, const char* roll) {
    // By its picture: the caption of a compass in the list of gains also holds the button's words.
    const Rect button =
        game.locate(roll == std::string_view(randomRoll) ? "btn_random_turntable" : "btn_directional_turntable");
    // Collects the texts whose centre lies within 60 units of the button's middle sideways, and
    // between its centre and 60 units below its edge.
    std::vector<display::Sight> parts;
    for (const display::Sight& sight : display::sights()) {
        const Point centre = sight.bounds.center();
        if (sight.kind == display::Sight::Kind::text && std::abs(centre.x - button.center().x) < 60 &&
            centre.y > button.center().y && centre.y < button.bottom() + 60)
            parts.push_back(sight);
    }
    // The line may be drawn as several texts, such as the cost and the number held, and their
    // drawing order need not be the reading order, so they are joined from left to right.
    std::ranges::sort(parts, {}, [](const display::Sight& sight) { return sight.bounds.x; });
    std::string line;
    for (const display::Sight& sight : parts) line += sight.text;
    bool isGray = false;
    // Greying is a state of the widget and not of a picture, so it is read from the button that
    // listens at this point; listeners of other kinds are passed over.
    for (const Object& listener : display::listenersAt(button.center())) {
        if (const Ref<myWidget::Button> widget = viewOf<myWidget::Button>(listener)) isGray = widget->isGray();
    }
    return {line, isGray};
}

}

// A move that lands on a compass, of either kind, counts it under its button at once, whichever button moved him.
TEST(SilkRoad, TheCountLinesReadWhatHeHoldsAfterAMoveThatLandsOnACompass) {
    // The line reads cost/held, and it is greyed when what is held doesn't cover the cost. In the
    // last row the one directional compass is spent and one is won, 1 - 1 + 1 = 1, so the button
    // must be usable again after the walk.
    const struct {
        const char* roll;
        int landed;
        std::pair<std::string, bool> random, directional;
    } cases[] = {{randomRoll, directionalCompass, {"1/0", true}, {"1/1", false}},
                 {directionalRoll, randomCompass, {"1/1", false}, {"1/0", true}},
                 {directionalRoll, directionalCompass, {"1/0", true}, {"1/1", false}}};
    for (const auto& [roll, landed, random, directional] : cases) {
        SCOPED_TRACE(std::string(roll) + " onto " + std::to_string(landed));
        Client game = Client::inMainCity();
        // Compares the characters; two const char pointers would compare by address.
        const bool isRandom = roll == std::string_view(randomRoll);
        hold(game, randomCompass, isRandom ? 1 : 0);
        hold(game, directionalCompass, isRandom ? 0 : 1);
        enter(game);
        // Only the rewards are replaced, so the walk itself stays as the server rolled it.
        game.server().editNext("SilkRoad.Move", [landed](Json& reply) {
            reply.edit("Body").set("rewards", Json::array({2, landed, 0, 1}));
        });
        if (isRandom) {
            game.tap(randomRoll);
        } else {
            openDial(game);
            game.tap("4");
            game.tap(confirm);
        }
        waitForWalk(game);
        EXPECT_EQ(countLineOf(game, randomRoll), random);
        EXPECT_EQ(countLineOf(game, directionalRoll), directional);
    }
}

TEST(SilkRoad, WhatALateMoveGrantsReachesTheStoreAfterThePlayerHasLeft) {
    Client game = Client::inMainCity();
    enter(game);
    const Count before = *propMod::getPropNumber(randomCompass);
    // The reply stays open while the player leaves, so it arrives when the scene that asked for it
    // is gone.
    const auto reply = game.server().hold("SilkRoad.Move");
    game.tap(randomRoll);
    game.open(Scene::SCENE_MAIN_CITY);
    reply.answer({{"gridIndexList", {11}}, {"rewards", {2, token, 0, 4}}, {"viewData", {{"myStep", 11}}}});
    // The compass is charged and the reward credited even though no board is left to show them.
    EXPECT_EQ(propMod::getPropNumber(randomCompass), before - 1);
    // This answer is written by the test, so the server's record doesn't contain the four tokens,
    // and they are added to the expected count.
    EXPECT_EQ(propMod::getPropNumber(token), game.server().player()["items"]["344"].count() + 4);
}

TEST(SilkRoad, TheTipOfALandingStandsForOneAndAHalfSecondsAndGoesWithTheScreen) {
    Client game = Client::inMainCity();
    enter(game);
    // Holding the reply lets the test choose the cell and the amount, and returns as soon as the
    // tip is up, so the waits that follow count from there.
    const auto land = [&game](Count cell, Count count) {
        const auto reply = game.server().hold("SilkRoad.Move");
        game.tap(randomRoll);
        game.wait(100);
        reply.answer({{"gridIndexList", {cell}}, {"rewards", {2, token, 0, count}}, {"viewData", {{"myStep", cell}}}});
        game.expect(text::cat("x", count));
    };
    land(11, 4);
    // 1.2 seconds lie within the tip's time, and another 0.5 make 1.7, past its end at 1.5.
    game.wait(1200);
    EXPECT_TRUE(game.sees("x4"));
    game.wait(500);
    EXPECT_FALSE(game.sees("x4"));

    // The close button answers while a tip runs, and the tip does not outlive the screen.
    land(12, 6);
    game.tap(closeButton);
    EXPECT_FALSE(game.isIn(Scene::SCENE_NINEYEARSACTIVITY));
    game.wait(100);
    EXPECT_FALSE(game.sees("x6"));
}

TEST(SilkRoad, LeavingGoesToTheWelfareHubWhileItsSwitchIsOn) {
    for (const auto& [switchValue, destination] : {std::pair{1, Scene::SCENE_WELFARE}, {0, Scene::SCENE_MAIN_CITY}}) {
        Client game = Client::inMainCity();
        game.setSwitch("optimize8_3", switchValue);
        enter(game);
        game.tap(closeButton);
        EXPECT_TRUE(game.isIn(destination)) << switchValue;
    }
}

TEST(SilkRoad, TheEndOfTheCountdownAsksAgainAndTheBarShowsTheEnd) {
    Client game = Client::inMainCity();
    enter(game, {{"countDown", 2}});
    game.expect("活动结束倒计时：");
    // Registered after the entry, so it changes the request that the end of the countdown sends.
    game.server().editNext("SilkRoad.Enter",
                           [](Json& reply) { reply.edit("Body").set("state", 3).set("countDown", 0); });
    game.wait(3000);
    // The second reply has a countdown of 0 as well, but it belongs to an ended activity and must
    // not lead to a third request.
    EXPECT_EQ(game.server().sent("SilkRoad.Enter").size(), 2u);
    game.expect("活动已结束");
    EXPECT_FALSE(game.sees("00:00:00"));
    game.tap(randomRoll);
    EXPECT_TRUE(moves(game).empty());
}

TEST(SilkRoad, AnExchangeOfSeveralCreditsTheItemTimesTheNumberAndSkipsAnUnpricedOne) {
    Client game = Client::inMainCity();
    // The tiers price the first three exchanges. The second item below has five of six bought, so
    // its next one would be the sixth, for which there is no tier.
    const Json tiers = {{{"nums", 1}, {"cost", {2, token, 0, 2}}},
                        {{"nums", 2}, {"cost", {2, token, 0, 2}}},
                        {{"nums", 3}, {"cost", {2, token, 0, 2}}}};
    const Json senior = {
        {{"id", 1}, {"index", 1}, {"item", {2, 1, 0, 4}}, {"limit", 3}, {"curBuys", 0}, {"costCfg", tiers}},
        {{"id", 2}, {"index", 2}, {"item", {2, 2, 0, 1}}, {"limit", 6}, {"curBuys", 5}, {"costCfg", tiers}}};
    enter(game, {{"shopInfo", {{"senior", senior}}}});
    const Count before = propMod::getPropNumber(1).value_or(0);
    game.tap("兑换");
    game.expect("兑换商铺");
    // Both items offer the same voucher button; the limit text picks the first item.
    game.tapNear("anniversary_9th_voucher", "限购:0/3");
    game.expect("批量兑换");
    // The number starts at 1, so two presses reach the limit of 3.
    game.tap("kit/plus");
    game.tap("kit/plus");
    game.expect("兑换数量：3/3");
    game.tap(confirm);
    ASSERT_EQ(game.server().lastSent("SilkRoad.Exchange")["nums"], 3);
    // Three exchanges of four pieces each give 12.
    EXPECT_EQ(propMod::getPropNumber(1), before + 12);
    dismissRewards(game);
    game.expect("限购:3/3");
    // The unpriced item is left as it was, and the purchase of the first went out as one request
    // with a number, not as three.
    game.expect("限购:5/6");
    EXPECT_EQ(game.server().sent("SilkRoad.Exchange").size(), 1u);
}

TEST(SilkRoad, AGoldPackWithoutAPriceOffersWhatIsLeftOfItsLimit) {
    Client game = Client::inMainCity();
    enter(game);
    // The whole list is replaced, so the pack with the price 0 is the only one in the shop.
    game.server().replyNext("SilkRoad.GetMall", {{"giftList",
                                                  {{{"productId", "free"},
                                                    {"giftType", 1},
                                                    {"price", 0},
                                                    {"maxLimits", 5},
                                                    {"curPurchaseNum", 2},
                                                    {"giftName", "试用礼包"}}}}});
    game.tap("btn_activity_shop_2");
    game.expect("活动商店");
    game.tap("活动限购: 2/5");
    game.tapNear("0", "活动限购: 2/5");
    game.expect("试用礼包");
    // With a price of 0 the purse sets no bound, so the limit must: 5 - 2 = 3 are left, and the
    // presses beyond that change nothing.
    for (int press = 0; press < 5; ++press) game.tap("kit/plus");
    game.expect("购买数量：3");
}

TEST(SilkRoad, TheRankPopUpGoesOnlyOnceTheBoardHasBeenRefreshed) {
    Client game = Client::inMainCity();
    enter(game);
    game.tap("排行");
    game.expect("排行榜");
    game.expect("我的排名：");
    // Closing the ranking asks for the entry again. While that reply is held the pop-up must stay,
    // and its release lets it go.
    const auto reply = game.server().hold("SilkRoad.Enter");
    game.tap(closeButton);
    EXPECT_TRUE(game.sees("排行榜"));
    reply.release();
    game.expectGone("排行榜");
}

TEST(SilkRoad, AReachedChestIsClaimedOnce) {
    Client game = Client::inMainCity();
    // Ten steps reach the chests of 5 and 10, while 20 is still out of reach.
    walk(game).set("step", 10).set("moves", 2);
    enter(game);
    // From the top: the chests of 40, 30, 20, 15, 10 and 5 steps.
    game.tapNth("union_mining/box", 5);
    ASSERT_EQ(game.server().sent("SilkRoad.GetAchieveAward").size(), 1u);
    EXPECT_EQ(game.server().lastSent("SilkRoad.GetAchieveAward")["step"], 10);
    dismissRewards(game);
    // The claimed chest stays on the scale, but tapping it must send nothing more.
    game.tapNth("union_mining/box", 5);
    EXPECT_EQ(game.server().sent("SilkRoad.GetAchieveAward").size(), 1u);
    // The third from the top is the chest of 20 steps, which the walker has not reached.
    game.tapNth("union_mining/box", 3);
    game.expect("成就未解锁");
}

TEST(SilkRoad, AStepOfCountlessMilestonesHasOneChest) {
    Client game = Client::inMainCity();
    Json milestones = Json::array();
    // All 1,500 share step 10 and must fold into one chest; with the one of step 20 that makes
    // two.
    for (int copy = 0; copy < 1500; ++copy) milestones.push({{"step", 10}, {"rewards", {{1, 4, 0, 1}}}, {"isGet", 0}});
    milestones.push({{"step", 20}, {"rewards", {{1, 4, 0, 1}}}, {"isGet", 0}});
    enter(game, {{"personalAchieve", milestones}});
    EXPECT_EQ(game.count("union_mining/box"), 2);
}

TEST(SilkRoad, PacksArePaidInDiamondsOrMoneyAndAPaidPackWaitsForItsClaim) {
    Client game = Client::inMainCity();
    enter(game);
    // Other dots may already be lit on the board, so the later checks compare against this count
    // and not against fixed numbers.
    const int dots = game.count("red_dot");
    game.tap("btn_activity_shop_2");
    game.expect("绿洲礼包");

    // A diamond pack is bought with one request and its rewards come at once.
    game.tapNear("60", "每日限购: 0/5");
    game.tap("确认购买");
    EXPECT_EQ(game.server().lastSent("SilkRoad.MallBuy")["buyCount"], 1);
    dismissRewards(game);
    game.expect("每日限购: 1/5");

    // A money pack goes through the payment first and then shows a claim button. The dot on the
    // board stands for this claim and must go out when it is collected.
    game.tap("¥ 30");
    game.tap("确认支付");
    game.expect("领  取");
    EXPECT_EQ(game.server().lastSent("Iap.Pay")["productId"], "silk.money");
    game.expect("活动限购: 1/2");
    game.tap(closeButton);
    game.wait(300);
    EXPECT_EQ(game.count("red_dot"), dots + 1) << "the gift shop's dot";

    game.tap("btn_activity_shop_2");
    game.tap("领  取");
    ASSERT_EQ(game.server().lastSent("SilkRoad.AwardPackage")["productId"], "silk.money");
    dismissRewards(game);
    EXPECT_FALSE(game.sees("领  取"));
    game.tap(closeButton);
    game.wait(300);
    EXPECT_EQ(game.count("red_dot"), dots);
}

TEST(SilkRoad, AfterTheEndThePacksCannotBeBoughtButTheClaimPeriodCounts) {
    Client game = Client::inMainCity();
    // In state 3 a countdown still above 0 runs towards the end of the claims, which the label of
    // the bar must say.
    enter(game, {{"state", 3}, {"countDown", 600}});
    game.expect("领奖结束时间：");
    game.tap("btn_activity_shop_2");
    game.expect("驼铃礼包");
    // The price button of a pack must open no purchase box once the activity is over.
    game.tap("200");
    EXPECT_FALSE(game.sees("购买数量："));
    EXPECT_TRUE(game.server().sent("SilkRoad.Buy").empty());
}

TEST(SilkRoad, TheServersClockEndsTheWalkAndThenTheClaims) {
    Client game = Client::inMainCity();
    const Count now = timelib::getUTCStamp().seconds;
    // The activity ends in three seconds and the claims in six, so each wait of four seconds
    // crosses exactly one of the two moments.
    game.server().world().shared.set("silkRoad",
                                     Json{{"beginTime", now - oneDay}, {"endTime", now + 3}, {"claimEnd", now + 6}});
    enter(game);
    game.expect("活动结束倒计时：");
    game.wait(4000);
    game.expect("领奖结束时间：");
    game.tap(randomRoll);
    game.expect("活动已结束");
    EXPECT_TRUE(moves(game).empty());
    game.wait(4000);
    game.expect("活动已结束");
    EXPECT_FALSE(game.sees("领奖结束时间："));
    // One request for the entry, one at the end of the activity and one at the end of the claims;
    // after the last there is nothing left to count down to.
    EXPECT_EQ(game.server().sent("SilkRoad.Enter").size(), 3u);
}

TEST(SilkRoad, TickerChainsShareTheNextNoticeSoEachIsShownOnce) {
    Client game = Client::inMainCity();
    const Count loaded = timelib::getUTCStamp().seconds;
    Json notices = Json::array();
    // Braced lists are evaluated from left to right, so noticeId reads i before the time raises
    // it: the ids and the time offsets both run 1, 2, 3.
    for (int i = 1; const char* name : {"甲君", "乙君", "丙君"})
        notices.push(
            {{"noticeId", i}, {"areaId", 1001}, {"name", name}, {"reward", {2, 1, 0, 1}}, {"time", loaded + i++}});
    game.server().replyNext("SilkRoad.Bulletin", notices);
    // The chain of the first reply shows one notice every six seconds; the poll of the fifth second starts a second
    // chain, which takes the second notice, and the first chain then takes the third.
    enter(game);
    // Counting the 300 of the entry, the checks fall at about 0.9, 4.6, 5.9 and 7.1 seconds. The
    // second name is still absent before the poll of the fifth second, and the third comes with
    // the first chain's next turn after six.
    game.wait(600);
    EXPECT_TRUE(game.sees("甲君"));
    game.wait(3700);
    EXPECT_FALSE(game.sees("乙君"));
    game.wait(1300);
    EXPECT_TRUE(game.sees("乙君"));
    EXPECT_FALSE(game.sees("丙君"));
    game.wait(1200);
    EXPECT_TRUE(game.sees("丙君"));
    // Long enough for both chains to have shown a name again, had one been left in the queue or
    // taken twice.
    game.wait(8000);
    EXPECT_EQ(game.count("甲君") + game.count("乙君") + game.count("丙君"), 0);
}

// The first row can pay but the activity is running; the last has ended but holds no tokens. With
// rewardRedPoint at 0 these two rows show no dot at all, so the one in the middle row is the dot
// of the exchange.
TEST(SilkRoad, TheExchangeDotShowsOnlyAfterTheEndWhileSomeExchangeIsAffordable) {
    const struct {
        int state;
        Count tokens;
        int exchangeDots;
    } cases[] = {{2, 30, 0}, {3, 30, 1}, {3, 0, 0}};
    for (const auto& [state, tokens, exchangeDots] : cases) {
        Client game = Client::inMainCity();
        hold(game, token, tokens);
        enter(game, {{"state", state}, {"rewardRedPoint", 0}});
        EXPECT_EQ(game.count("red_dot"), exchangeDots) << state << ", " << tokens;
    }
}

TEST(SilkRoad, UntilTheEntryIsAnsweredOnlyTheFrameAndAnEmptyCountdownBarShow) {
    Client game = Client::inMainCity();
    // Held before the scene opens, since opening it sends the request.
    const auto reply = game.server().hold("SilkRoad.Enter");
    game.open(Scene::SCENE_NINEYEARSACTIVITY);
    game.wait(300);
    EXPECT_TRUE(game.sees("junjichu_bar"));
    EXPECT_FALSE(game.sees("btn_guide3"));
    // The bar stands from the start, but its words depend on the state in the reply and must not
    // be guessed beforehand.
    EXPECT_FALSE(game.sees("倒计时"));
    EXPECT_FALSE(game.sees(randomRoll));
    reply.release();
    game.expect(stepLabel);
    EXPECT_TRUE(game.sees("btn_guide3"));
}

TEST(SilkRoad, ARefusedEntryLeavesOnceThePopUpIsDismissed) {
    Client game = Client::inMainCity();
    // With the switch off, leaving leads to the main city, which the last check relies on.
    game.setSwitch("optimize8_3", 0);
    game.server().refuseNext("SilkRoad.Enter", "活动未开放");
    game.open(Scene::SCENE_NINEYEARSACTIVITY);
    game.expect("活动未开放");
    // The refusal alone does not leave the scene; closing its pop-up does.
    EXPECT_TRUE(game.isIn(Scene::SCENE_NINEYEARSACTIVITY));
    game.tap("确");
    EXPECT_TRUE(game.isIn(Scene::SCENE_MAIN_CITY));
}

TEST(SilkRoad, AnEmptyListGreetsThePlayerOnce) {
    const struct {
        const char* command;
        Json emptied;
        const char* opener;
        const char* note;
    } cases[] = {
        {"SilkRoad.LookBack", {{"getRewardlist", Json::array()}}, "获 得", "圣上，暂无奖励记录"},
        {"SilkRoad.Rank", {{"rank", Json::array()}}, "排行", "圣上，暂无排行榜数据"},
        {"SilkRoad.Enter", {{"personalAchieve", Json::array()}}, "奖励", "圣上，暂无相关内容"},
    };
    for (const auto& [command, emptied, opener, note] : cases) {
        Client game = Client::inMainCity();
        // The achievements come with the entry; the other lists with their own replies.
        const bool isAtEntry = std::string_view(command) == "SilkRoad.Enter";
        enter(game, isAtEntry ? emptied : Json{});
        // These lists are asked for when their pop-up opens, so the edit may follow the entry but
        // must precede the tap.
        if (!isAtEntry) game.server().editNext(command, [emptied](Json& reply) { reply.edit("Body").merge(emptied); });
        game.tap(opener);
        game.expect(note);
        // The greeting belongs to the note and to the frame that shows it, so it could easily be
        // put in front twice.
        EXPECT_FALSE(game.sees("圣上，圣上")) << command;
    }
}

TEST(SilkRoad, AnAbsurdRangeOfStepsStillGivesARingOfPlatesThatSpins) {
    // The first row spans the whole positive int range, so the ring must cap its plates between 7
    // and 36. With both ends equal there is one plate, and a maximum below the minimum counts as
    // one too.
    const struct {
        int minStep, maxStep, fewest, most;
    } cases[] = {{1, 2147483647, 7, 36}, {2147483647, 2147483647, 1, 1}, {2147483647, -5, 1, 1}};
    for (const auto& [minStep, maxStep, fewest, most] : cases) {
        Client game = Client::inMainCity();
        enter(game, {{"minStep", minStep}, {"maxStep", maxStep}});
        game.tap(randomRoll);
        game.wait(300);
        // The highlighted plate has another picture than the rest, so both are counted.
        const int plates = game.count("turntable_random_default") + game.count("turntable_random_select");
        EXPECT_GE(plates, fewest) << minStep << " to " << maxStep;
        EXPECT_LE(plates, most) << minStep << " to " << maxStep;
        waitForWalk(game);
        EXPECT_EQ(moves(game).size(), 1u);
    }
}

TEST(SilkRoad, TheFirstThreeRowsOfTheRankingShowTheirPlace) {
    Client game = Client::inMainCity();
    enter(game);
    Json rows = Json::array();
    // The scores are all equal, so the places can come only from the order of the rows.
    for (const char* name : {"甲", "乙", "丙", "丁"}) rows.push({{"name", name}, {"score", 10}, {"areaId", 1}});
    game.server().editNext("SilkRoad.Rank", [rows](Json& reply) { reply.edit("Body").set("rank", rows); });
    game.tap("排行");
    game.expect("丁");
    for (int place = 1; const char* name : {"甲", "乙", "丙", "丁"})
        EXPECT_TRUE(podium::showsPlace(game, name, place++)) << name;
}

TEST(SilkRoad, TheTilesAndMysteryPicturesOfNeighbouringColumnsDoNotOverlap) {
    Client game = Client::inMainCity();
    enter(game);
    std::vector<Rect> parts = game.placesOf("silk_road/grid_");
    for (const Rect& mystery : game.placesOf("random_item")) parts.push_back(mystery);
    // Guards the loops below: with few or no parts found they would pass without comparing
    // anything.
    ASSERT_GT(parts.size(), 20U);
    for (std::size_t one = 0; one < parts.size(); ++one)
        for (std::size_t other = one + 1; other < parts.size(); ++other) {
            // Parts with the same centre line belong to one column, where a tile and its picture
            // may cover each other; only different columns are compared.
            if (std::abs(parts[one].center().x - parts[other].center().x) <= 1) continue;
            EXPECT_FALSE(parts[one].overlaps(parts[other])) << one << " " << other;
        }
}

TEST(SilkRoad, TheWalkerRestingInTheRightmostColumnStaysClearOfTheSideButtons) {
    // From cell 10 five steps reach cell 15, in the rightmost column at the height where the walker comes to rest.
    Client game = Client::inMainCity();
    walk(game).set("step", 10).set("moves", 2);
    enter(game);
    openDial(game);
    game.tap("5");
    game.tap(confirm);
    waitForWalk(game);
    // Without reaching this cell the overlap checks would say nothing about the rightmost column.
    ASSERT_EQ(walk(game)["step"].count(), 15);
    const Rect walker = game.locate("silk_road_role");
    for (const char* button : {"btn_exchange_shop_3", "btn_activity_award2"})
        EXPECT_FALSE(walker.overlaps(game.locate(button))) << button;
}

/// The box of the newest rewards ends where its second icon does, above the bottom bar and the chat bar, on the usual
/// phone and on a tall one with a home bar.
TEST(SilkRoad, TheStripOfNewestRewardsStandsClearOfTheBottomBarAndTheChatBar) {
    for (const Device& device : {phoneOfHeight(1334), phoneOfHeight(1624)}) {
        SCOPED_TRACE(device.pixelHeight);
        Client game = Client::inMainCity({.device = device});
        // Three rewards are given so that the box is filled beyond its second icon.
        enter(game, {{"historicalProps", Json::array({{2, 1, 0, 10}, {2, 2, 0, 20}, {2, 3, 0, 30}})}});
        const Rect strip = game.locate("award_box1");
        for (const char* below : {"silk_road_bottom_box", "mainscene_chat_box", randomRoll, directionalRoll})
            EXPECT_FALSE(strip.overlaps(game.locate(below))) << below;
    }
}

// A cell's one award is described by an activity's settings: however long the words, they begin in the box and scroll
// there, and the box can be closed.
TEST(SilkRoad, ACellAwardWithAnEffectTallerThanTheBoxKeepsItsWordsInIt) {
    constexpr int item = 99902;
    Client game = Client::inMainCity();
    enter(game);
    // The description exists in the settings alone, so it has to be in place before the preview is
    // shown. The extra character at its end marks where the text stops.
    gConfigure::commonActivityItemConfigList()[item] = {
        .itemId = item, .name = "长卷", .effect = longText("卷", 300) + "终", .from = "活动"};
    game.server().replyNext("SilkRoad.Preview", {{"list", Json::array({{{"item", {2, item, 0, 1}}, {"weight", 1}}})}});
    // Opens the box directly for cell 7 without looking for the tile on the board. The cast to a
    // reference throws if another scene is current, so a wrong scene fails here.
    dynamic_cast<silkRoad::SilkRoadScene&>(*sceneManager::currentScene()).checkGridRewards(7, 1);
    game.expect("格子奖励");
    const Rect close = game.locate(closeButton);
    EXPECT_GT(game.locate("简介").top(), close.top());
    // Twelve drags of 200 units scroll the long text to its end, and the wait lets the movement
    // settle before positions are read.
    for (int drag = 0; drag < 12; ++drag) game.drag({screenMW(), screenMH() + 100}, {screenMW(), screenMH() - 100});
    game.wait(2000);
    const Rect end = game.locate("终");
    // The last character must have come into view between the close button and the lower part of
    // the box, which shows that the text scrolls inside it and does not run out below.
    EXPECT_GT(end.top(), close.bottom());
    EXPECT_LT(end.bottom(), screenMH() + 150);
    game.tap(closeButton);
    EXPECT_FALSE(game.sees("格子奖励"));
}
