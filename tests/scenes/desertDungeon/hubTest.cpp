/*
 * Plays the desert hub through a test client: a reply is prepared for the server, the hub is
 * opened, and then the texts, the current scene and the requests sent are checked. The builders at
 * the top make the replies, with countdowns in seconds from now, so a negative one has passed. A
 * prepared reply or a held request has to be set up before the tap or the opening that asks for
 * it. Switches are likewise set before the hub opens. Counts of requests run from the client's
 * start or from the last forgetSent().
 */
#include <gmock/gmock.h>

#include "engine/scene/sceneManager.hpp"
#include "lib/func/areas.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/desert.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/desertDungeon/component/component.hpp"
#include "scenes/desertDungeon/main/model.hpp"
#include "server/features/desertBoss.hpp"
#include "store/award.hpp"
#include "support/awards.hpp"
#include "support/cityDoors.hpp"
#include "support/client.hpp"
#include "support/outcomeCounts.hpp"

namespace {

// Of these names some are pictures and some are captions; the client's tap, sees and count take
// either.
constexpr auto hubPath = "scenes.desertDungeon.main.scene";
constexpr auto bossCard = "main/img_boss";
constexpr auto groupingButton = "btn_guide3";
constexpr auto crossFlag = "cross_boss_flag";
constexpr auto awardButton = "btn_activity_award_new";
constexpr auto shopButton = "btn_exchange";
constexpr auto watchButton = "desert_observe_circle";
constexpr auto star = "other_new/star";
constexpr auto mapBox = "选择难度";
constexpr auto waitBox = "队伍信息";
// The item id of the treasure map. In a reply an item is a list with its id second and its count
// fourth, as in {2, 237, 0, 5} for five maps.
constexpr int mapItem = 237;
/// The caption of the desert score's icon.
constexpr auto scoreIcon = "沙漠积分";

// One half of the boss data, local or cross. The icon tells the two apart where both are open: the
// local boss has 1 and the cross boss 3 by default.
Json side(bool isOpen, bool isKilled = false, int icon = 1) {
    return {{"isOpenFunction", isOpen}, {"isKilled", isKilled}, {"isDisappear", false}, {"bossIconId", icon}};
}

// The two countdowns are seconds from now, so -60 and 3600 mean begun a minute ago with an hour to
// go. The daily bounds are minutes of the day: 600 is 10:00 and 1320 is 22:00.
Json boss(Count startCd, Count endCd, Json local = side(true), Json cross = side(true, false, 3)) {
    return {{"localBossData", local},  {"crossBossData", cross}, {"todayBossStartCd", startCd},
            {"todayBossEndCd", endCd}, {"dailyBeginedOn", 600},  {"dailyEndedOn", 1320}};
}

// Minute 0 to minute 1440, so the window is open whatever the test clock says.
Json allDay() { return {{"dailyBeginOn", 0}, {"dailyEndOn", 24 * 60}}; }

// A null bossData leaves the key out altogether, which is how the tests make a hub without a boss.
Json hub(const Json& bossData) {
    Json body = {{"arabData", allDay()}, {"gobiData", allDay()}};
    if (bossData.exists()) body.set("bossData", bossData);
    return body;
}

/// The hub opened with that reply to its first entry.
void openHub(Client& game, const Json& body = hub(boss(-60, 3600))) {
    // The reply is queued first because opening the scene sends the request at once. Waiting for
    // the heading makes sure that the hub is drawn before a test goes on.
    game.server().replyNext("Desert.Enter", body);
    game.open(Scene::SCENE_DESERT_DUNGEON);
    game.expect("阿拉伯沙漠开启时间");
}

// The fields handed to the scene now on show. Call it after the tap that changes the scene, or it
// reads those of the one before.
Json sceneFields() { return sceneManager::currentScene()->params<HostParams>().fields; }

// A poll's answer during the wait: three members, of whom the first is the player. With amCaptain
// false nobody is captain, as the other two are 0 in any case.
Json waiting(Count waitCd, int isEnable, bool amCaptain = true) {
    return {{"waitCd", waitCd},
            {"isEnable", isEnable},
            {"teamDataList",
             {{{"userId", "1"}, {"name", "顾清辞"}, {"isMy", true}, {"isCaptain", amCaptain ? 1 : 0}},
              {{"userId", "2"}, {"name", "沈怀远"}, {"isCaptain", 0}},
              {{"userId", "3"}, {"name", "苏听雪"}, {"isCaptain", 0}}}}};
}

// State 4 is the wait between two maps, which opens the team box instead of a game.
Json inWait(int isEnable, int isLastMap = 0) {
    return {{"state", 4}, {"continueMapInfo", {{"isEnable", isEnable}, {"isLastMap", isLastMap}}}};
}

}

TEST(DesertHub, TheFestivityDoorLeadsInAndTheLastBossResultPaysOnceWithItsScoreApart) {
    Client game = Client::inMainCity();
    const auto goldBefore = roleRtUtils::getGoldNum();
    // The boss that he struck has fallen since he last looked: 17th by 5,510,000 of damage.
    const int struck = server::desertBoss::localBossIcon(game.server().world().now());
    Json entry = hub(boss(-60, 3600));
    // The first reward is 300 of the desert score and the second 100 gold. The damage of 5,510,000
    // is shown in units of ten thousand, hence 551万.
    entry.edit("bossData")
        .set("myBossRankData", {{"rewards", Json::array({{1, 66, 0, 300}, {1, 4, 0, 100}})},
                                {"bossIconId", struck},
                                {"isMyBoss", false},
                                {"rank", 17},
                                {"score", 5'510'000}});
    game.server().replyNext("Desert.Enter", entry);
    openDoor(game, "盛典", "大漠远征");
    game.expect("对" + desertDungeon::component::bossName(struck) + "造成551万伤害");
    EXPECT_TRUE(game.isIn(Scene::SCENE_DESERT_DUNGEON));
    EXPECT_TRUE(game.sees("排名 : 17"));
    // What the result holds: 300 of the desert score and 100 gold.
    EXPECT_TRUE(game.sees("+300"));
    EXPECT_FALSE(game.sees(scoreIcon)) << "the score is no award icon";
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 100);
    dismissRewards(game);

    // Showing the hub again has to bring neither the result nor its gold a second time.
    game.open(hubPath);
    game.wait(1000);
    EXPECT_FALSE(game.sees("恭喜获得"));
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 100);
}

TEST(DesertHub, ThreeShowsKeepOneCountdownAndOnePoll) {
    Client game = Client::inMainCity();
    openHub(game);
    game.open(hubPath);
    game.open(hubPath);
    // Drops what the three openings sent, so the counts below cover the five quiet seconds alone.
    game.server().forgetSent();
    game.wait(5000);
    // One poll a second gives five or six, depending on where the first one falls. Three polls
    // left running side by side would give about fifteen.
    EXPECT_THAT(game.server().sent("Desert.Seeking").size(), testing::AllOf(testing::Ge(5), testing::Le(6)));
    EXPECT_TRUE(game.server().sent("Desert.Enter").empty());
}

// The hub's watch poll is silent, but a reply that sends the player to the main city shows its box all the same: while
// it waits, however long, the poll asks nothing, so that its button leads to the main city and not, by the tenth box in
// a row, to the login.
TEST(DesertHub, AWatchPollSentToTheMainCityAsksNothingMoreWhileItsBoxWaits) {
    Client game = Client::inMainCity();
    openHub(game);
    expectAPollToWaitForTheMainCitysBox(game, "Desert.Seeking", 2000, 15'000);
}

TEST(DesertHub, TheBossCardShowsItsPhaseAndEntersTheBossShown) {
    // The first two rows sit on either side of one hour: at 3601 seconds the card shows the daily
    // times, at 3600 the countdown. A killed local boss gives way to the cross boss. With both
    // sides shut the local one is entered, marked as ended. A fight whose time is up by one second
    // reads as over but can still be entered, without that mark.
    const struct {
        Json bossData;
        const char* shown;
        const char* hidden;
        std::optional<bool> isCrossBoss;  ///< of the boss screen entered by a tap; none: the tap is refused
        bool isBossFightEnd = false;
    } cases[] = {
        {boss(3601, 7200), "出现时间 : 每日10:00-22:00", "开启倒计时", std::nullopt},
        {boss(3600, 7200), "开启倒计时:01:00:00", "出现时间", std::nullopt},
        {boss(-60, 3600), ": 01:00:00", crossFlag, false},
        {boss(-60, 3600, side(true, true)), crossFlag, "已结束", true},
        {boss(-60, 3600, side(false), side(false, false, 3)), ": 01:00:00", crossFlag, false, true},
        {boss(-60, -1), "已结束", "开启倒计时", false},
    };
    for (const auto& [bossData, shown, hidden, isCrossBoss, isBossFightEnd] : cases) {
        // A client of its own for each row, so no scene or countdown is carried over from the row
        // before.
        Client game = Client::inMainCity();
        openHub(game, hub(bossData));
        EXPECT_TRUE(game.sees(shown)) << shown;
        EXPECT_FALSE(game.sees(hidden)) << shown;
        game.tap(bossCard);
        // Before the start the tap gives a notice and the player stays in the hub.
        if (!isCrossBoss) {
            game.expect("活动未开始");
            EXPECT_TRUE(game.isIn(Scene::SCENE_DESERT_DUNGEON));
            continue;
        }
        EXPECT_EQ(sceneManager::currentSceneName(), desertBossPath) << shown;
        EXPECT_EQ(sceneFields()["isCrossBoss"], *isCrossBoss) << shown;
        EXPECT_EQ(sceneFields()["isBossFightEnd"], isBossFightEnd) << shown;
    }
}

TEST(DesertHub, AHubWithoutABossOrCrossBossLeavesOutTheirButtons) {
    Client game = Client::inMainCity();
    openHub(game, hub(boss(-60, 3600)));
    EXPECT_EQ(game.count(awardButton), 1);
    EXPECT_EQ(game.count(shopButton), 1);
    EXPECT_EQ(game.count(groupingButton), 1);

    // With the cross boss shut, the shop and the grouping lose their buttons while the award
    // button stays. The same client is used, so the buttons of the first show have to go.
    game.server().replyNext("Desert.Enter", hub(boss(-60, 3600, side(true), side(false))));
    game.open(hubPath);
    game.wait(500);
    EXPECT_EQ(game.count(awardButton), 1);
    EXPECT_EQ(game.count(shopButton), 0);
    EXPECT_EQ(game.count(groupingButton), 0);

    // Without any boss the card is missing too, but the chapters do not depend on it and still
    // open.
    openHub(game, hub(Json()));
    EXPECT_FALSE(game.sees(bossCard));
    EXPECT_FALSE(game.sees(shopButton));
    game.tap("main/img_arab");
    EXPECT_EQ(sceneManager::currentSceneName(), desertChapterPath);
    game.tap("kit/close");
    game.wait(300);
    EXPECT_TRUE(game.isIn(Scene::SCENE_DESERT_DUNGEON)) << "a desert screen goes back to the hub";
}

TEST(DesertHub, ARefreshThatBringsNoBossIsAskedOncePerStamp) {
    Client game = Client::inMainCity();
    Json refreshing = boss(-60, 3600);
    // The hub is to ask again two seconds from now.
    refreshing.set("nextBossRefreshCd", 2);
    openHub(game, hub(refreshing));
    // Set after the opening, so the refresh meets an answer with no boss and hence no new refresh
    // time.
    game.server().replyAlways("Desert.Enter", hub(Json()));
    game.wait(6000);
    // One request from the opening and one when the two seconds are up. Asking at each second
    // after the stamp would have made several more by the sixth second.
    EXPECT_EQ(game.server().sent("Desert.Enter").size(), 2);
    EXPECT_TRUE(game.sees(bossCard)) << "the card stays until a reply brings another";
}

TEST(DesertHub, TheGroupingIsAskedForFromAnHourBeforeTheStart) {
    // The last second at which the tap is refused and the first at which it asks.
    for (const Count startCd : {3601, 3600}) {
        Client game = Client::inMainCity();
        openHub(game, hub(boss(startCd, 7200)));
        game.tap(groupingButton);
        const bool asks = startCd <= 3600;
        EXPECT_EQ(game.server().sent("DesertBoss.CrossAreas").size(), asks ? 1u : 0u) << startCd;
        const std::string grouping =
            func::createAreaTxt(1) + "、" + func::createAreaTxt(2) + "、" + func::createAreaTxt(3);
        // The areas are joined by the Chinese list comma. A tap that comes too early shows the
        // notice instead, and the line about the local boss stands in both cases.
        game.expect(asks ? grouping : std::string("活动未开始"));
        EXPECT_TRUE(game.sees("击败本服首领后可前往挑战跨服首领"));
    }
}

TEST(DesertHub, DailyWindowsHoldBothEnds) {
    using desertDungeon::DailyWindow;
    // The window runs from 1000 to 2000 with both ends open, so 999 and 2001 are the nearest
    // stamps outside.
    const DailyWindow window{.dailyBeginedOnStamp = UnixStamp(1000), .dailyEndOnStamp = UnixStamp(2000)};
    for (const auto& [now, isOpen] : {std::pair{999, false}, {1000, true}, {2000, true}, {2001, false}})
        EXPECT_EQ(window.isOpen(UnixStamp(now)), isOpen) << now;
}

TEST(DesertHub, TheChaptersAndTheTeamGameOpenOnlyInsideTheirWindows) {
    Client game = Client::inMainCity();
    Json closed = hub(boss(-60, 3600));
    // A window from minute 0 to minute 0 leaves out the test clock's noon. The refusal comes from
    // the client: no request is sent.
    closed.set("arabData", {{"dailyBeginOn", 0}, {"dailyEndOn", 0}, {"curChapterId", 4}});
    openHub(game, closed);
    EXPECT_TRUE(game.sees("未开启"));
    game.tap("main/img_arab");
    game.expect("副本未开启");
    EXPECT_TRUE(game.server().sent("Desert.EnterArab").empty());

    Json open = hub(boss(-60, 3600));
    open.set("arabData", Json(allDay()).set("curChapterId", 4));
    openHub(game, open);
    // Chapters count from zero in the reply and from one on the card, so 4 reads as the fifth.
    game.expect("进度 : 第5关");
    game.server().replyNext("Desert.EnterArab", {{"curChapterId", 4}, {"maxPage", 3}});
    game.tap("main/img_arab");
    EXPECT_EQ(sceneManager::currentSceneName(), desertChapterPath);
    EXPECT_EQ(sceneFields()["maxPage"], 3);

    // Stage 1 leads to the matching, stage 2 to the game, and stage 3 leaves the player in the
    // hub. The reply carries the data of both in every row, so the stage alone decides which part
    // is handed on.
    const struct {
        int gameStage;
        const char* path;
    } stages[] = {{1, desertMatchPath}, {2, desertTeamGamePath}, {3, hubPath}};
    for (const auto& [gameStage, path] : stages) {
        // Each row starts from the hub again, since the one before may have left it.
        openHub(game);
        game.server().replyNext("Desert.EnterGobi", {{"gameStage", gameStage},
                                                     {"matchingData", {{"matchingState", 2}}},
                                                     {"gameData", {{"matchingTeamId", "77"}}}});
        game.tap("main/img_gobi");
        game.wait(500);
        EXPECT_EQ(sceneManager::currentSceneName(), path) << gameStage;
        if (gameStage == 1) {
            EXPECT_EQ(sceneFields()["matchingState"], 2);
        }
        if (gameStage == 2) {
            EXPECT_EQ(sceneFields()["matchingTeamId"], "77");
        }
    }
}

TEST(DesertHub, AGobiCardWhoseSwitchIsOffShowsNoTextAndTakesNoTap) {
    Client game = Client::inMainCity();
    // Switched off before the hub opens, as the card is drawn then. The tap has to send nothing,
    // although the reply says that the window is open all day.
    game.setSwitch("desert_gobi", 0);
    openHub(game);
    game.wait(600);
    EXPECT_EQ(game.count("icon/clock"), 1) << "the boss's alone";
    EXPECT_FALSE(game.sees(":11:59"));
    game.tap("main/img_gobi");
    EXPECT_TRUE(game.server().sent("Desert.EnterGobi").empty());
}

TEST(DesertHub, AMapIsChosenInTheBoxAndOpensItsLobby) {
    Client game = Client::inMainCity();
    openHub(game);
    // The first map takes an item that the player owns, the second one that he has none of. A
    // power of 12345 reads as 1.23万, cut to two decimals, and text that is no number reads as 0.
    game.server().replyNext(
        "Desert.EnterMultiMap",
        {{"state", 1},
         {"treasureMapList",
          {{{"id", 3}, {"item", {2, mapItem, 0, 1}}, {"mapName", "六星宝图"}, {"star", 0}, {"bossPower", "12345"}},
           {{"id", 6}, {"item", {2, 9999, 0, 1}}, {"mapName", "无图"}, {"star", 2}, {"bossPower", "abc"}}}}});
    game.tap("main/img_treasuremap");
    game.expect(mapBox);
    EXPECT_TRUE(game.sees("BOSS战力:1.23万"));
    EXPECT_TRUE(game.sees("BOSS战力:0"));
    // No stars on the first map and two on the second.
    EXPECT_EQ(game.count(star), 2) << "a map of no stars shows none";

    // Each map has a button with the same caption, so the one meant is found by the text beside
    // it. Without the item the tap ends in a notice and no team is asked for.
    game.tapNear("开  启", "无图");
    game.expect("道具不足");
    EXPECT_TRUE(game.server().sent("Desert.GenMultiMapTeam").empty());

    game.tapNear("开  启", "1.23万");
    EXPECT_EQ(game.server().lastSent("Desert.GenMultiMapTeam")["id"], 3);
    EXPECT_EQ(sceneManager::currentSceneName(), desertTreasureMapPath);
    EXPECT_TRUE(sceneFields().has("teamList"));
    // The room and the team that the lobby gets are one and the same id.
    EXPECT_EQ(sceneFields()["roomId"], sceneFields()["teamId"]);
}

TEST(DesertHub, AWildStarCountIsDrawnAsTheHardestMapsSix) {
    // Counts beyond both bounds: 40 is drawn as six stars and -5 as none.
    for (const Json& stars : {Json(40), Json(-5)}) {
        Client game = Client::inMainCity();
        openHub(game);
        game.server().replyNext(
            "Desert.EnterMultiMap",
            {{"state", 1},
             {"treasureMapList", {{{"id", 3}, {"item", {2, mapItem, 0, 1}}, {"mapName", "宝图"}, {"star", stars}}}}});
        game.tap("main/img_treasuremap");
        game.expect(mapBox);
        EXPECT_EQ(game.count(star), stars.integer() > 0 ? 6 : 0) << stars.integer();
    }
}

TEST(DesertHub, TheTreasureCardGoesOnByTheStateOfTheRun) {
    Client game = Client::inMainCity();
    openHub(game);
    // State 3 is a game under way, so the card goes straight into it without the map box.
    game.server().replyNext("Desert.EnterMultiMap",
                            {{"state", 3}, {"roomId", "r1"}, {"gameData", {{"matchingTeamId", "t1"}}}});
    game.tap("main/img_treasuremap");
    EXPECT_EQ(sceneManager::currentSceneName(), desertTeamGamePath);
    EXPECT_EQ(sceneFields()["isShowAutoLoot"], true);
    EXPECT_EQ(sceneFields()["roomId"], "r1");
    // The reply names neither a map item nor loot options, so what the scene receives here are
    // defaults.
    EXPECT_EQ(sceneFields()["continueMapInfo"]["mapProp"], Json({2, 237, 0, 0}));
    EXPECT_EQ(sceneFields()["autoLootOptions"]["handleRandomEvent"], 1);

    game.setSwitch("desertNewContent", 0);
    openHub(game);
    game.server().replyNext("Desert.EnterMultiMap", inWait(0));
    game.tap("main/img_treasuremap");
    game.wait(500);
    EXPECT_TRUE(game.server().sent("Desert.Waiting").empty()) << "state 4 with the switch off does nothing";
    EXPECT_FALSE(game.sees(waitBox));
}

TEST(DesertHub, TheWaitPollsUntilContinuationRunsAndThenEntersOnce) {
    Client game = Client::inMainCity();
    openHub(game);
    game.server().replyNext("Desert.EnterMultiMap", inWait(0));
    // Twenty seconds to go and continuation off, so during this test the wait ends neither by time
    // nor by itself until the answer changes.
    game.server().replyAlways("Desert.Waiting", waiting(20, 0));
    game.tap("main/img_treasuremap");
    game.expect(waitBox);
    EXPECT_TRUE(game.sees("离  开"));
    EXPECT_TRUE(game.sees("继续开启"));
    game.wait(2000);
    // One question when the box opens and one for each of the two seconds.
    EXPECT_GE(game.server().sent("Desert.Waiting").size(), 3u);

    // Continuation turns on through the poll, without a tap, and the client then asks for the next
    // map on its own.
    game.server().replyAlways("Desert.Waiting", waiting(18, 1));
    // Holding the answer keeps that request open while more polls say the same. The total of two
    // is the tap's request and this one; asking again at each poll would give more.
    const auto entry = game.server().hold("Desert.EnterMultiMap");
    game.wait(3000);
    EXPECT_TRUE(game.sees("地图数据加载中..."));
    EXPECT_EQ(game.server().sent("Desert.EnterMultiMap").size(), 2u) << "one continue, however many polls";
    entry.answer({{"state", 3}, {"gameData", {{"matchingTeamId", "t2"}}}});
    game.wait(500);
    EXPECT_EQ(sceneManager::currentSceneName(), desertTeamGamePath);
}

TEST(DesertHub, TheWaitEndsByLeavingOrByAFailedPoll) {
    Client game = Client::inMainCity();
    openHub(game);
    game.server().replyNext("Desert.EnterMultiMap", inWait(0));
    // A countdown of three seconds, and a player who is not captain. Four seconds later the box
    // has closed and the client has asked to leave, once.
    game.server().replyAlways("Desert.Waiting", waiting(3, 0, false));
    game.tap("main/img_treasuremap");
    game.expect(waitBox);
    EXPECT_FALSE(game.sees("继续开启")) << "a member whose entry says 0 is no captain";
    game.wait(4000);
    EXPECT_FALSE(game.sees(waitBox));
    EXPECT_EQ(game.server().sent("Desert.Leave").size(), 1u);

    game.server().replyNext("Desert.EnterMultiMap", inWait(0));
    game.server().replyAlways("Desert.Waiting", waiting(20, 0));
    game.tap("main/img_treasuremap");
    game.expect(waitBox);
    // The second way out: a refused poll closes the box though twenty seconds were left.
    game.server().refuseNext("Desert.Waiting", "队伍已解散");
    game.expectGone(waitBox);
    EXPECT_FALSE(game.sees("队伍已解散")) << "the poll is silent";
}

// The wait box asks every second, for the wait and then for the next map; nothing while an error waits to be read: a
// box that even its silent poll shows (the one that leads to the main city), or a refused next map, said again at each
// second would end the session at the tenth.
TEST(DesertHub, TheWaitAsksNothingWhileAnErrorWaitsToBeRead) {
    {
        // The inner block ends this client before the second one starts.
        Client game = Client::inMainCity();
        openHub(game);
        game.server().replyNext("Desert.EnterMultiMap", inWait(0));
        game.server().replyAlways("Desert.Waiting", waiting(20, 0));
        game.tap("main/img_treasuremap");
        game.expect(waitBox);
        expectAPollToWaitForTheMainCitysBox(game, "Desert.Waiting", 2000, 15'000);
    }
    Client game = Client::inMainCity();
    openHub(game);
    game.server().replyNext("Desert.EnterMultiMap", inWait(0));
    // With continuation on, the box goes on to ask for the next map, which is the request to be
    // refused.
    game.server().replyAlways("Desert.Waiting", waiting(2, 1));
    game.tap("main/img_treasuremap");
    // Queued after the tap, whose own request has taken the first reply. Put before it, the
    // refusal would wait behind the same reply but say less clearly which request it is for.
    game.server().refuseNext("Desert.EnterMultiMap", "宝图已失效");
    game.expect("宝图已失效", 3000);
    // Counted once the error is up. Fifteen seconds are more than ten rounds of asking, enough to
    // end the session if the box did not hold back.
    const std::size_t entered = game.server().sent("Desert.EnterMultiMap").size();
    game.wait(15'000);
    EXPECT_EQ(game.server().sent("Desert.EnterMultiMap").size(), entered);
    EXPECT_FALSE(game.isAtLogin());
    game.tap("确  定");
    game.wait(1500);
    EXPECT_GT(game.server().sent("Desert.EnterMultiMap").size(), entered) << "once it is read, the wait goes on";
}

TEST(DesertHub, TheCaptainSetsContinuationInTheWait) {
    Client game = Client::inMainCity();
    openHub(game);
    game.server().replyNext("Desert.EnterMultiMap", inWait(0));
    game.server().replyAlways("Desert.Waiting", waiting(20, 0));
    game.tap("main/img_treasuremap");
    // An empty object is enough for the setting to succeed, and the settings box then closes.
    game.server().replyNext("Desert.Proceed", Json::object());
    game.tap("继续开启");
    game.expect("续图设置");
    game.tap("开启续图");
    // Nothing was changed in the box, so these are the values that it opens with: continuation on,
    // for one map.
    const Json sent = game.server().lastSent("Desert.Proceed");
    EXPECT_EQ(sent["isEnable"], 1);
    EXPECT_EQ(sent["maxUseValue"], 1);
    EXPECT_FALSE(game.sees("续图设置"));

    // A value of 2 means that a member has left. The wait lets a poll bring it in, after which the
    // same button gives a notice instead of the settings.
    game.server().replyAlways("Desert.Waiting", waiting(20, 2));
    game.wait(1500);
    game.tap("继续开启");
    game.expect("有队员离开,队伍解散");
}

TEST(DesertHub, TheWatchButtonFollowsThePollAndOpensAWatchedGame) {
    Client game = Client::inMainCity();
    // Answers the polls from the very first one, so the button has no moment in which to appear.
    game.server().replyAlways("Desert.Seeking", {{"display", 0}});
    openHub(game);
    game.wait(1500);
    EXPECT_FALSE(game.sees(watchButton));
    game.server().replyAlways("Desert.Seeking", {{"display", 1}});
    game.wait(1500);
    EXPECT_TRUE(game.sees(watchButton));

    game.tap(watchButton);
    game.expect("平台六星宝图");
    // At noon of the test clock's first day, the first game offered, 9799, began five minutes before.
    game.tapNth("观  看", 1);
    // The game's id goes out with the request, and the scene gets the room that belongs to it and
    // the mark of a watcher.
    const Json watched = game.server().lastSent("Desert.Watching");
    EXPECT_EQ(watched["matchingTeamId"], "9799");
    EXPECT_EQ(sceneManager::currentSceneName(), desertTeamGamePath);
    EXPECT_EQ(sceneFields()["isObserve"], 1);
    EXPECT_EQ(sceneFields()["roomId"], "r9799");
    EXPECT_EQ(sceneFields()["maxTreasureChest"], 3);

    game.setSwitch("desertNewContent", 0);
    openHub(game);
    game.server().forgetSent();
    game.wait(1500);
    EXPECT_FALSE(game.sees(watchButton));
    EXPECT_FALSE(game.server().sent("Desert.Seeking").empty()) << "the poll goes on with the switch off";
}

// A watched game is the one that the list offered: the maps that its captain goes on to are those that the list
// counts, none used yet on its first map, and the leave box warns of the chest while it stands to be grabbed.
TEST(DesertHub, AWatchedGameShowsTheListsMapsAndTheChestThatLeavingWarnsOf) {
    Client game = Client::inMainCity();
    game.setSwitch("desertNewContent", 1);
    game.server().replyAlways("Desert.Seeking", {{"display", 1}});
    openHub(game);
    game.wait(1500);
    game.tap(watchButton);
    game.expect("平台六星宝图");
    std::vector<Rect> buttons = game.placesOf("观  看");
    // The places are sorted from top to bottom, so the first one is the top row whatever order
    // they were found in.
    std::ranges::sort(buttons, {}, [](const Rect& place) { return place.center().y; });
    ASSERT_FALSE(buttons.empty());
    std::string maps;
    // Looks for the text of the form "x3" that stands closest in height to the top button, and
    // keeps its digits as the number of maps. The distance starts out larger than the screen so
    // that the first such text is taken.
    double nearest = 1e9;
    for (const std::string& shown : game.texts()) {
        // Captions are UTF-8 and may hold bytes that are negative as char, for which isdigit is
        // undefined without the cast.
        if (shown.size() < 2 || shown[0] != 'x' || !std::isdigit(static_cast<unsigned char>(shown[1]))) continue;
        const double apart = std::abs(game.locate(shown).center().y - buttons.front().center().y);
        if (apart < nearest) std::tie(nearest, maps) = std::pair(apart, shown.substr(1));
    }
    ASSERT_FALSE(maps.empty());
    game.tap(buttons.front().center());
    game.expect("房主开启续图，已完成");
    // With a list that offered x3 this looks for "0/3", which has to stand there exactly once.
    EXPECT_EQ(std::ranges::count(game.texts(), "0/" + maps), 1) << "the list offered x" << maps;

    EXPECT_TRUE(game.sees("box_4"));
    // Leaving is tried twice. With the chest still full the box warns of it, and the player
    // cancels to stay in the game. Once the chest is opened the same button asks the plain
    // question.
    game.tap("btn_close7");
    game.expect("有观战宝箱尚未领取，是否确认离开？");
    game.tap("取  消");
    game.tap("box_4");
    game.expect("获得了观战礼包");
    dismissRewards(game, "获得了观战礼包");
    EXPECT_TRUE(game.sees("choose_box_open_empty"));
    game.tap("btn_close7");
    game.expect("是否确认离开？");
    EXPECT_FALSE(game.sees("有观战宝箱尚未领取"));
}

TEST(DesertHub, TheRewardViewOpensOnTheLocalTabUnderTheKillerCaveAndOnTheCrossTabWithout) {
    // With the switch on, the view opens on the local tab and asks for RewardInfo; with it off, on
    // the cross tab, asking for RewardResponse. The tab that is not shown sends nothing.
    for (const int killerCave : {1, 0}) {
        Client game = Client::inMainCity();
        game.setSwitch("desertBossKillerCave", killerCave);
        openHub(game);
        game.tap(awardButton);
        game.expect("活动奖励");
        EXPECT_EQ(game.server().sent("DesertBoss.RewardInfo").size(), killerCave == 1 ? 1u : 0u);
        EXPECT_EQ(game.server().sent("DesertBoss.RewardResponse").size(), killerCave == 1 ? 0u : 1u);
        // The local tab: one who has not fought the boss stands nowhere on its ranking.
        game.expect(killerCave == 1 ? "无" : "秘境宝箱");
        EXPECT_TRUE(game.sees("积分 : 1000"));
    }
}

TEST(DesertHub, ThePropListSetsCountsAndTheRunRewardsShowOnEntry) {
    Client game = Client::inMainCity();
    Json body = hub(boss(-60, 3600));
    // The two lists work differently: propList states how many maps the player has, so the count
    // becomes 5 whatever it was, while rewards are added to what he owns.
    body.set("treasureMapData", {{"propList", {{2, mapItem, 0, 5}}}, {"rewards", {{1, 4, 0, 30}}}});
    const auto goldBefore = roleRtUtils::getGoldNum();
    openHub(game, body);
    game.expect("击败宝箱之魂获得了遗迹宝藏！");
    EXPECT_EQ(propMod::getPropNumber(mapItem), 5);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 30);
}

TEST(DesertHub, TheRunAndBossRewardsOfAnEntryAnsweredAfterThePlayerHasLeftStillPay) {
    Client game = Client::inMainCity();
    Json bossData = boss(-60, 3600);
    bossData.set("myBossRankData", {{"rewards", {{1, 4, 0, 50}}}, {"bossIconId", 2}, {"rank", 17}, {"score", 100}});
    Json body = hub(bossData);
    body.set("treasureMapData", {{"propList", {{2, mapItem, 0, 5}}}, {"rewards", {{1, 4, 0, 30}}}});
    const auto goldBefore = roleRtUtils::getGoldNum();
    // Holds the answer so that the player can be back in the city before it arrives. The payment
    // must not hang on the hub still being there.
    const auto entry = game.server().hold("Desert.Enter");
    game.open(Scene::SCENE_DESERT_DUNGEON);
    // Makes sure that the request has gone out; otherwise the rest would test nothing.
    ASSERT_TRUE(entry.isWaiting());
    game.open(Scene::SCENE_MAIN_CITY);
    entry.answer(body);
    EXPECT_EQ(propMod::getPropNumber(mapItem), 5);
    // 30 gold from the run and 50 from the boss.
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 30 + 50);
}

TEST(DesertHub, RankRewardsThatAreNoListStillOpen) {
    const Json row = {{"firstRank", 5}, {"award", {{1, 66, 0, 1000}}}};
    // The rewards once as a proper list and once as an object, which has no rows to draw. The view
    // has to open with either, and with a null crossReward.
    for (const Json& rows : {Json::array({row}), Json{{"rank", 1}}}) {
        Client game = Client::inMainCity();
        game.setSwitch("desertBossKillerCave", 1);
        openHub(game);
        game.server().replyNext("DesertBoss.RewardInfo",
                                {{"localReward", {{"myRank", 17}, {"rankReward", rows}}}, {"crossReward", Json()}});
        game.tap(awardButton);
        game.expect("活动奖励");
    }
}

// Each map of the stand-in's box is drawn with the item that its own name says: no other item's art or count.
TEST(DesertHub, EveryMapOfTheBoxIsTheItemItsNameSays) {
    Client game = Client::inMainCity();
    openHub(game);
    Json offered;
    // The server's own answer goes through unchanged and is copied on the way. The map box has to
    // be waited for before the copy is read, as it is filled when the request is answered.
    game.server().editNext("Desert.EnterMultiMap",
                           [&offered](Json& envelope) { offered = envelope["Body"]["treasureMapList"]; });
    game.tap("main/img_treasuremap");
    game.expect(mapBox);
    // With an empty list the loop below would pass without checking anything.
    ASSERT_GE(offered.size(), 3u);
    for (const Json& map : offered.items()) {
        // The name looked up from the item has to equal the name sent beside it.
        EXPECT_EQ(goodsAwardMod::GetGoodsName(readAward(map["item"])), map["mapName"].string()) << map.dump();
        EXPECT_TRUE(game.sees(map["mapName"].string()));
    }
}
