/*
 * Runs the activity hall in a test client and checks which posters it lists, which of them carry a
 * red point and where their buttons lead. Some cases ask welfare::Model directly, while others
 * open the scene and look at the screen and at the commands that reached the test server. Both
 * ways read the windows in gConfigure and the client's switches, so a case starts its Client
 * first, then overwrites what it needs, and only then builds a model or opens the hall. An open
 * hall keeps the list it was built with, so later changes to a window show only in a new model or
 * after a new entry.
 */
#include <gmock/gmock.h>

#include "engine/scene/sceneManager.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/system/timeMod.hpp"
#include "old_scenes/welfare/model.hpp"
#include "server/dispatch.hpp"
#include "store/activities.hpp"
#include "store/dragon.hpp"
#include "store/switches.hpp"
#include "store/viewState.hpp"
#include "support/client.hpp"

namespace {

using welfare::enumType;
using enum enumType;

// The posters share this caption, so a case picks its button by a label near it or by its position
// in the list.
constexpr auto enterButton = "进入活动";
constexpr auto closedWindow = "当前不在活动时间内!";
constexpr auto redPoint = "red_dot";
constexpr auto closeButton = "kit/close";
constexpr auto redDotCommand = "RedDot.NewRedDotEnter";

// Builds a new model on each call, so a window or switch changed between two calls shows in the
// second. The kinds keep the order of the model, which the first case compares whole.
std::vector<enumType> listed() {
    welfare::Model model;
    std::vector<enumType> kinds;
    for (const welfare::activityPoster& poster : model.getShownActivityDatas()) kinds.push_back(poster.type);
    return kinds;
}

// Unsigned, hence the 0u and 1u that it is compared with. A kind can occur more than once: two
// CommonActivity posters are listed by default.
std::size_t countOf(enumType kind) { return std::ranges::count(listed(), kind); }

/// Leaves one poster listed, the prize wheel's, whose point never lights.
void closeAllBut(Client& game, const std::vector<std::string>& kept) {
    // The names are plain text matched against the ones below, and a misspelt name simply closes
    // its activity. Note that "festival" keeps the configured festival list, while "festivals"
    // keeps the posters behind the commonActivity switch.
    const auto keep = [&](const char* name) { return std::ranges::count(kept, name) > 0; };
    if (!keep("festival")) gConfigure::festival().clear();
    // The current second is enough to close the board game, because its window leaves out its end
    // second. The limit award, dragon boat, lottery, pass and word collecting would still be
    // listed in that second, so their ends go to zero.
    if (!keep("chess")) gConfigure::chess().picHideTime = timelib::getCurrentStamp();
    if (!keep("limitAward")) gConfigure::limitAward().limitTimeActInfo.icoEndTime = Stamp2010(0);
    if (!keep("dragon")) gConfigure::dragon().iconEndTime = Stamp2010(0);
    if (!keep("lottery")) gConfigure::lotteryInfo().hideTime = ServerStamp(0);
    if (!keep("feast")) gConfigure::feast().officeBanquetStr.clear();
    if (!keep("pass")) gConfigure::pass().endTime = UnixStamp(0);
    if (!keep("collectWord")) gConfigure::collectWord().endTime = ServerStamp(0);
    if (!keep("festivals")) game.setSwitch("commonActivity", 0);
    // No name in `kept` spares these two, so they are closed in each case that calls this. A case
    // that wants the prize wheel gone as well turns its switch off itself.
    game.setSwitch("isOpenHunting", 0);
    game.setSwitch("dragonVeinLocal8_6", 0);
}

}

TEST(WelfareHall, PostersFollowTheChecksInOrderWithThePrizeWheelLast) {
    Client game = Client::inMainCity();
    const ServerStamp now = timelib::getCurrentStamp();
    // Ten seconds on either side of now keep the festival inside its window while the case runs.
    // The id 3 comes back in the poster's parameters and in its picture path, style_3.
    gConfigure::festival() = {{.showTime = now - 10, .hideTime = now + 10, .id = 3}};
    const std::vector<enumType> kinds = listed();
    // One official feast a week: the next week's poster waits for its week.
    const std::vector<enumType> expected = {
        Festival,       Chess,          LimitAward,  DragonBoat,     Hunting,     Lottery,   watchDragonVein,
        CommonActivity, CommonActivity, OfficeFeast, ZhengJunZhiGuo, CollectWord, PrizeWheel};
    EXPECT_EQ(kinds, expected);

    welfare::Model model;
    const auto& posters = model.getShownActivityDatas();
    // The positions follow from the expected list: 0 is the festival, 7 the first CommonActivity,
    // 9 the official feast and 10 ZhengJunZhiGuo. A poster put in ahead of them shifts these
    // numbers.
    EXPECT_EQ(posters[0].params.id, 3);
    EXPECT_EQ(posters[0].imgPath, "assets/scene/festival/style_3/enter.jpg");
    EXPECT_EQ(posters[9].params.index, 1);
    EXPECT_TRUE(posters[7].poster && !posters[7].poster->path.empty()) << "a festival's poster is downloaded";
    EXPECT_EQ(posters[10].strTip, "活动时间: ");
    EXPECT_TRUE(posters[10].passShowHide && !posters[10].showHide) << "the pass keeps its window in Unix seconds";
}

// Ends each window at the current second of the clock that it is kept in: Stamp2010, ServerStamp
// or UnixStamp. An end written in the wrong clock would lie far from now, and the case would no
// longer test the boundary.
TEST(WelfareHall, EachWindowKeepsItsOwnClockAndEnds) {
    const struct {
        const char* what;
        enumType kind;
        // A function rather than a value, because the clock has to be read after the case's own
        // client has started.
        Fn<void()> endNow;
        // 1 where the end second still belongs to the window, 0 where the activity is gone as soon
        // as that second comes.
        std::size_t listedAtItsEnd;
    } cases[] = {
        {"limit award", LimitAward,
         [] { gConfigure::limitAward().limitTimeActInfo.icoEndTime = timelib::getSecondFrom2010(); }, 1},
        {"dragon boat", DragonBoat, [] { gConfigure::dragon().iconEndTime = timelib::getSecondFrom2010(); }, 1},
        {"lottery", Lottery, [] { gConfigure::lotteryInfo().hideTime = timelib::getCurrentStamp(); }, 1},
        {"pass", ZhengJunZhiGuo, [] { gConfigure::pass().endTime = timeMod::getTime(); }, 1},
        {"word collecting", CollectWord, [] { gConfigure::collectWord().endTime = timelib::getCurrentStamp(); }, 1},
        {"board game", Chess, [] { gConfigure::chess().picHideTime = timelib::getCurrentStamp(); }, 0},
        {"official feasts", OfficeFeast,
         [] {
             for (auto& feast : gConfigure::feast().officeBanquetStr) feast.iconEnd = timelib::getSecondFrom2010();
         },
         0},
        {"festival", Festival,
         [] {
             // The start lies ten seconds back, so only the end second can keep this festival off
             // the list.
             const ServerStamp now = timelib::getCurrentStamp();
             gConfigure::festival() = {{.showTime = now - 10, .hideTime = now}};
         },
         0},
    };
    for (const auto& [what, kind, endNow, listedAtItsEnd] : cases) {
        // The client comes first, since the login gives the windows and endNow then overwrites one
        // of them.
        Client game = Client::inMainCity();
        endNow();
        EXPECT_EQ(countOf(kind), listedAtItsEnd) << what;
    }
}

TEST(WelfareHall, SwitchesAndTheFestivalsUpdateCheckHideTheirPosters) {
    Client game = Client::inMainCity();
    const ServerStamp now = timelib::getCurrentStamp();
    gConfigure::festival() = {{.showTime = now - 10, .hideTime = now + 10, .id = 1}};
    // The festival's window is open at this point, so the switch alone accounts for the missing
    // poster.
    game.setSwitch("festivalHotUpdate", 1);
    EXPECT_EQ(countOf(Festival), 0u) << "while its update check is due";
    gConfigure::festival().clear();
    // Put back to 0 so that the empty list is now the only reason for there being no festival.
    game.setSwitch("festivalHotUpdate", 0);
    EXPECT_EQ(countOf(Festival), 0u) << "an empty list";

    // Only the first element names std::pair: the list takes its type from that one, and the plain
    // braces after it are converted to it.
    for (const auto& [name, kind] : {std::pair{"dragonOpen", DragonBoat},
                                     {"lotteryOpen", Lottery},
                                     {"pass", ZhengJunZhiGuo},
                                     {"collectWord", CollectWord},
                                     {"prizeWheel", PrizeWheel},
                                     {"commonActivity", CommonActivity}}) {
        // Counted before the switch is thrown too, so that a kind which was missing anyway cannot
        // pass. The switches stay off for the rest of the loop, so this count also shows that the
        // earlier ones took no later poster with them.
        EXPECT_GT(countOf(kind), 0u) << name;
        game.setSwitch(name, 0);
        EXPECT_EQ(countOf(kind), 0u) << name;
    }
}

TEST(WelfareHall, ThePrizeWheelShowsItsLimitedWindowOnlyWithinIt) {
    Client game = Client::inMainCity();
    const UnixStamp now = timeMod::getTime();
    // Takes the last poster, which is the prize wheel's place in the list. It is returned by
    // value, so it outlives the model made inside, and each call sees the window as it is at that
    // moment.
    const auto wheel = [] {
        welfare::Model model;
        return model.getShownActivityDatas().back();
    };
    EXPECT_EQ(wheel().imgPath, "assets/scene/welfare/prize_wheel_limit_time.jpg");
    EXPECT_EQ(wheel().strTip, "限时龙盘: ");
    EXPECT_THAT(wheel().strTime,
                testing::MatchesRegex(R"([0-9]{4}\.[0-9]{2}\.[0-9]{2} - [0-9]{4}\.[0-9]{2}\.[0-9]{2})"));

    // `now` was read at the start of the case, so the clock has reached this end. The wheel itself
    // stays listed, but with its ordinary picture and no period.
    gConfigure::limitPrizeWheel().endTime = now;
    EXPECT_EQ(wheel().imgPath, "assets/scene/welfare/prize_wheel.jpg");
    EXPECT_EQ(wheel().strTime, "");
    EXPECT_FALSE(wheel().showHide || wheel().beginEnd);
}

TEST(WelfareHall, OnlyExactlyOneLightsAPointAndOnlyWhileGiftIsOn) {
    // The answers come in three shapes. A plain number must be 1, so Chess at 2 stays dark.
    // LimitTimeReward is a list of pairs, lit when a second number is not 0: [1, 0], [2, 3] lights
    // it and [1, 0], [2, 0] does not. CommonActivity is a list of rows, where the row with the
    // asked id must have redDot 1, so a point on row 5 leaves 6 dark.
    const struct {
        const char* key;
        Json value;
        enumType kind;
        std::optional<int> commonActivityId;
        bool isLit;
    } cases[] = {
        {"Chess", 1, Chess, {}, true},
        {"Chess", 2, Chess, {}, false},
        {"OfficeFeast", 1, OfficeFeast, {}, true},
        {"GreedyOfficial", 1, Punish, {}, true},
        {"LimitTimeReward", Json::array({Json::array({1, 0}), Json::array({2, 0})}), LimitAward, {}, false},
        {"LimitTimeReward", Json::array({Json::array({1, 0}), Json::array({2, 3})}), LimitAward, {}, true},
        {"CommonActivity", Json::array({Json{{"id", 5}, {"redDot", 1}}}), CommonActivity, 5, true},
        {"CommonActivity", Json::array({Json{{"id", 5}, {"redDot", 1}}}), CommonActivity, 6, false},
        {"CommonActivity", Json::array({Json{{"id", 5}}}), CommonActivity, 5, false},
        {"LuckyDraw", 1, PrizeWheel, {}, false},
    };
    Client game = Client::inMainCity();
    for (const auto& [key, value, kind, id, isLit] : cases) {
        // The client is shared by the rows, and setting a key replaces its earlier value: Chess
        // goes from 1 to 2 and its point goes out.
        gConfigure::throneRedDot().set(key, value);
        EXPECT_EQ(welfare::Model::getRedPointState(kind, id), isLit) << key << " " << value.dump();
    }
    game.setSwitch("gift", 0);
    // The second row left Chess at 2, which is dark anyway. Setting it to 1 again makes the gift
    // switch the only thing that can put the point out.
    gConfigure::throneRedDot().set("Chess", 1);
    EXPECT_FALSE(welfare::Model::getRedPointState(Chess));
}

TEST(WelfareHall, OpeningAsksForTheTwelveDotsQuietlyAndLightsWhatTheyAnswer) {
    Client game = Client::inMainCity();
    closeAllBut(game, {"chess", "lottery"});
    // Has to be arranged before the hall is opened, because the opening itself sends the command.
    game.server().refuseNext(redDotCommand, "忙");
    game.open(Scene::SCENE_WELFARE);
    // Compared as a JSON array, so the order of the keys counts as well as their names.
    const std::vector<std::string> keys = {"LimitTimeReward", "DragonActivity", "GreedyOfficial", "LuckyDraw",
                                           "Festival",        "Chess",          "Hunting",        "WatchDragonVein",
                                           "OfficeFeast",     "CommonActivity", "ZhengJunZhiGuo", "CollectWord"};
    EXPECT_EQ(game.server().lastSent(redDotCommand)["RedDot"], Json(keys));
    EXPECT_FALSE(game.sees("忙")) << "no error box";
    EXPECT_EQ(game.count(redPoint), 0);

    // Set between the two entries to show that a reply is merged into the stored points. Hunting's
    // own poster is closed here, so this value adds nothing to the count of points below.
    gConfigure::throneRedDot().set("Hunting", 1);
    game.open(Scene::SCENE_MAIN_CITY);
    game.server().replyNext(redDotCommand, {{"RedDotResult", {{"Chess", 1}, {"LuckyDraw", 2}}}});
    game.open(Scene::SCENE_WELFARE);
    EXPECT_EQ(game.count(redPoint), 1) << "the board game's; the lottery's 2 lights nothing";
    EXPECT_EQ(gConfigure::throneRedDot()["Hunting"], 1) << "a key that the reply leaves out keeps its value";
    EXPECT_EQ(gConfigure::throneRedDot()["LuckyDraw"], 2);
}

TEST(WelfareHall, TheGateRefusesAClosedWindowAndLetsThePassAndTheWheelIn) {
    Client game = Client::inMainCity();
    closeAllBut(game, {"collectWord", "pass"});
    // Both windows are still open when the hall builds its list and run out during the wait. The
    // buttons therefore remain on the screen, and the tap reaches the gate instead of finding no
    // poster.
    gConfigure::collectWord().endTime = timelib::getCurrentStamp() + 1;
    gConfigure::pass().endTime = timeMod::getTime() + 1;
    // The windows end here alone: the read that their turn asks for leaves them as they are.
    game.server().refuseNext("Old.BeforeEnter", "忙");
    game.open(Scene::SCENE_WELFARE);
    game.wait(2000);
    EXPECT_EQ(game.server().sent("Old.BeforeEnter").size(), 2u) << "the login's and the turn's";
    game.tapNear(enterButton, "集字");
    game.expect(closedWindow);
    EXPECT_TRUE(game.isIn(Scene::SCENE_WELFARE)) << "the gate leaves out the end second of an inclusive window";

    game.tapNear(enterButton, "战令");
    EXPECT_TRUE(game.isIn(Scene::SCENE_PASS)) << "the pass enters whatever its window says";
    game.open(Scene::SCENE_WELFARE);
    game.tapNear(enterButton, "龙盘");
    EXPECT_TRUE(game.isIn(Scene::SCENE_PRIZE_WHEEL));
}

TEST(WelfareHall, IntoTheBoardGameAndBack) {
    Client game = Client::inMainCity();
    closeAllBut(game, {"chess"});
    game.open(Scene::SCENE_WELFARE);
    EXPECT_EQ(game.count(redPoint), 1) << "the board game waits for a visit today";
    game.tapNear(enterButton, "风云棋局");
    EXPECT_TRUE(game.isIn(Scene::SCENE_CHESS));
    game.wait(500);
    // What the others' throws have reached is his to claim, and keeps the point lit until he has claimed it.
    server::World& world = game.server().world();
    // The claim is made straight on the server's world, in the session that belongs to the latest
    // player, and for both kinds. A reward left unclaimed would keep the point lit and hide what
    // the visit did.
    for (const auto& [session, key] : world.sessions)
        if (key == world.latestPlayerKey)
            for (const int kind : {1, 2})
                server::execute(
                    world, {{"cmd", "Checkerboard.OneKeyAchievementReward"}, {"getType", kind}, {"Session", session}});
    // Forgets what the visit sent, so that the single command counted below is the one from this
    // return to the hall.
    game.server().forgetSent();
    game.open(Scene::SCENE_WELFARE);
    EXPECT_TRUE(game.isIn(Scene::SCENE_WELFARE));
    EXPECT_EQ(game.server().sent(redDotCommand).size(), 1u);
    EXPECT_EQ(game.count(redPoint), 0) << "the visit took the day's die, and nothing is left to claim";

    // Moves the wall clock's starting point on by 24 hours, so the date changes without any
    // waiting.
    game.clock().wallAtStart += 24 * 3600;
    game.open(Scene::SCENE_MAIN_CITY);
    game.open(Scene::SCENE_WELFARE);
    EXPECT_EQ(game.count(redPoint), 1) << "a new day lights it again";
}

TEST(WelfareHall, AServerFestivalFetchesItsPicturesBeforeItIsEntered) {
    Client game = Client::inMainCity();
    closeAllBut(game, {"festivals"});
    game.open(Scene::SCENE_WELFARE);
    // Holds the answer back so that the time between the tap and the entry can be looked at: the
    // command is out, but the hall is still the current scene. The hold must be in place before
    // the tap.
    const auto entered = game.server().hold("CommonActivity.Enter");
    // Positions count from 1, so this is the first of the two festival posters, the one with
    // activityId 1.
    game.tapNth(enterButton, 1);
    EXPECT_TRUE(game.waitUntil([&] { return entered.isWaiting(); }));
    EXPECT_EQ(game.server().lastSent("CommonActivity.Enter")["activityId"], 1);
    EXPECT_TRUE(game.isIn(Scene::SCENE_WELFARE));
    entered.release();
    EXPECT_TRUE(game.waitUntil([&] { return game.isIn(Scene::SCENE_COMMON_ACTIVITY); }));
}

// The lamp festival's poster carries a point only while the festival holds something for him to claim: a visit
// claims nothing, and the points of its first chest light it.
TEST(WelfareHall, AFestivalsPosterIsLitOnlyWithSomethingToClaim) {
    Client game = Client::inMainCity();
    closeAllBut(game, {"festivals"});
    // With the wheel gone too, the two buttons counted below are the festivals' own.
    game.setSwitch("prizeWheel", 0);
    game.open(Scene::SCENE_WELFARE);
    EXPECT_EQ(game.count(enterButton), 2);
    EXPECT_EQ(game.count(redPoint), 0) << "nothing to claim";
    game.tapNth(enterButton, 1);
    EXPECT_TRUE(game.waitUntil([&] { return game.isIn(Scene::SCENE_COMMON_ACTIVITY); }));
    game.open(Scene::SCENE_WELFARE);
    EXPECT_EQ(game.count(redPoint), 0) << "a visit claims nothing";
    // Changes the player's record on the server only. The hall learns of it when it next asks for
    // its points, which is why it is left and entered again.
    game.server().player().edit("festival1").set("score", 100);
    game.open(Scene::SCENE_MAIN_CITY);
    game.open(Scene::SCENE_WELFARE);
    EXPECT_EQ(game.count(redPoint), 1) << "the first chest waits";
}

TEST(WelfareHall, EachOfficialFeastOpensTheOverlayWithItsPlace) {
    Client game = Client::inMainCity();
    closeAllBut(game, {"feast"});
    // A reference into the store, so the dates written below are what the hall reads when it is
    // next opened.
    auto& feasts = gConfigure::feast().officeBanquetStr;
    ASSERT_EQ(feasts.size(), 2u);
    for (const int index : {1, 2}) {
        if (index == 2) {
            // The week of the second comes: the first ends, and the second is shown.
            const Stamp2010 now = timelib::getSecondFrom2010();
            // A feast's window leaves out its end second, so ending the first at now removes it in
            // the same second in which the second one starts.
            feasts[0].iconEnd = now;
            feasts[1].iconStart = now;
            feasts[1].iconEnd = now + 60;
        }
        game.open(Scene::SCENE_WELFARE);
        EXPECT_EQ(countOf(OfficeFeast), 1u) << "one feast's poster at a time";
        game.tapNth(enterButton, 1);  // the prize wheel's comes last
        // Stops the case here when the overlay is a different one, before its parameters are read.
        ASSERT_EQ(convertMod::getOverlayId(), Scene::OVERLAY_OFFICEFEAST) << index;
        // The index is the feast's place in the configured list, counted from 1, and not its place
        // on the screen. On the second pass the button is again the first one, yet the index is 2.
        EXPECT_EQ(sceneManager::currentOverlay()->params<HostParams>().fields["index"], index);
        game.tap("返  回");
    }
}

TEST(WelfareHall, ComingBackFromTheDragonBoatRefreshesThePointsWithoutRebuilding) {
    Client game = Client::inMainCity();
    closeAllBut(game, {"dragon", "lottery"});
    game.open(Scene::SCENE_WELFARE);
    EXPECT_EQ(game.count(redPoint), 0);
    // Ended after the list was built. A rebuild on the way back would drop the lottery's poster,
    // so its label at the end of the case shows that only the points were refreshed.
    gConfigure::lotteryInfo().hideTime = ServerStamp(0);
    game.tapNear(enterButton, "龙舟竞渡");
    EXPECT_EQ(convertMod::getOverlayId(), Scene::OVERLAY_DRANGONBOAT);
    game.wait(500);
    // Prepared before the overlay closes, because closing it sends the command. That makes two in
    // all, the first being the one from opening the hall.
    game.server().replyNext(redDotCommand, {{"RedDotResult", {{"DragonActivity", 1}}}});
    game.tap(closeButton);
    game.wait(100);
    EXPECT_EQ(game.server().sent(redDotCommand).size(), 2u);
    EXPECT_EQ(game.count(redPoint), 1);
    EXPECT_TRUE(game.sees("幸运抽奖")) << "the list stays as it was built";
}

TEST(WelfareHall, TheCloseControlGoesBackWhereTheHallWasEntered) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_WELFARE);
    // Set while the hall is already open: the close control reads the scene when it is tapped, not
    // when the hall is entered.
    gConfigure::lastThroneRoomOrMainMapSceneId() = static_cast<int>(Scene::SCENE_THRONE);
    game.tap(closeButton);
    EXPECT_TRUE(game.isIn(Scene::SCENE_THRONE));

    game.open(Scene::SCENE_WELFARE);
    gConfigure::lastThroneRoomOrMainMapSceneId().reset();
    game.tap(closeButton);
    EXPECT_TRUE(game.isIn(Scene::SCENE_MAIN_CITY)) << "the city, when nothing was set";
}

TEST(WelfareHall, WithNothingRunningOnlyTheFrameShows) {
    Client game = Client::inMainCity();
    closeAllBut(game, {});
    // closeAllBut leaves the prize wheel listed, so its switch is what empties the hall.
    game.setSwitch("prizeWheel", 0);
    game.open(Scene::SCENE_WELFARE);
    EXPECT_EQ(game.count(enterButton), 0);
    EXPECT_TRUE(game.sees("福利大厅"));
}

TEST(WelfareHall, WordCollectingClosesBackToTheHallWhichAsksForItsDotsAgain) {
    Client game = Client::inMainCity();
    closeAllBut(game, {"collectWord"});
    game.open(Scene::SCENE_WELFARE);
    game.expect("活动时间: ");
    EXPECT_THAT(
        game.texts(),
        testing::Contains(testing::MatchesRegex(R"([0-9]{4}\.[0-9]{2}\.[0-9]{2} - [0-9]{4}\.[0-9]{2}\.[0-9]{2})")))
        << "the period that the server names";
    game.tapNear(enterButton, "集字");
    EXPECT_TRUE(game.isIn(Scene::SCENE_COLLECTWORD));
    game.wait(1000);
    // Only what is sent after this counts, so the one command below comes from the return to the
    // hall.
    game.server().forgetSent();
    game.tap(closeButton);
    EXPECT_TRUE(game.waitUntil([&] { return game.isIn(Scene::SCENE_WELFARE); }));
    EXPECT_EQ(game.server().sent(redDotCommand).size(), 1u);
    EXPECT_TRUE(game.sees("集字"));
    EXPECT_EQ(game.count(redPoint), 0) << "the visit put its point out";
}

TEST(WelfareHall, TheStandInOfAnActivityThatOnlyTheHallOpensGoesBackToIt) {
    Client game = Client::inMainCity();
    closeAllBut(game, {});
    game.open(Scene::SCENE_WELFARE);
    game.tapNear(enterButton, "龙盘");
    EXPECT_TRUE(game.isIn(Scene::SCENE_PRIZE_WHEEL));
    game.tap("返  回");
    EXPECT_TRUE(game.waitUntil([&] { return game.isIn(Scene::SCENE_WELFARE); }));
}

// A session that outlasts its day holds the windows that the login gave: entering the hall on a later day reads them
// again, so that a round that has ended since leaves it and the one that has begun comes in; on the same day nothing
// is asked.
TEST(WelfareHall, EnteredOnALaterDayItListsTheRoundsThatRunThen) {
    constexpr auto boardGameOfNewYear = "2025.12.30 - 2026.01.05", nextBoardGame = "2026.01.07 - 2026.01.13";
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_WELFARE);
    EXPECT_TRUE(game.sees(boardGameOfNewYear));
    game.open(Scene::SCENE_MAIN_CITY);
    game.server().forgetSent();
    game.open(Scene::SCENE_WELFARE);
    EXPECT_TRUE(game.server().sent("Old.Enter").empty()) << "the windows are of today";

    // Friday 9 January, the board game's second round, in the same session.
    game.open(Scene::SCENE_MAIN_CITY);
    // The clock moves in milliseconds. Eight days take the session from 1 January to the 9th, past
    // the first round's end on the 5th and inside the second, which runs from the 7th to the 13th.
    game.clock().advance(8 * 24 * 3600 * 1000LL);
    game.wait(100);
    game.open(Scene::SCENE_WELFARE);
    EXPECT_TRUE(game.isIn(Scene::SCENE_WELFARE));
    EXPECT_FALSE(game.sees(boardGameOfNewYear));
    EXPECT_TRUE(game.sees(nextBoardGame));
    EXPECT_EQ(game.server().sent("Old.Enter").size(), 1u);

    // A refusal leaves the hall on what the store holds, with no box to wait for.
    game.open(Scene::SCENE_MAIN_CITY);
    // One more day makes the windows a day old again, so that the hall asks at all. The 10th is
    // still inside the second round, so the stored windows go on listing it after the refusal.
    game.clock().advance(24 * 3600 * 1000LL);
    game.wait(100);
    game.server().refuseNext("Old.Enter", "忙");
    game.open(Scene::SCENE_WELFARE);
    EXPECT_TRUE(game.isIn(Scene::SCENE_WELFARE));
    EXPECT_FALSE(game.sees("忙"));
    EXPECT_TRUE(game.sees(nextBoardGame));
}
