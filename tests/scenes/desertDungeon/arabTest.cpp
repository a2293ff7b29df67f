// The single-player chapters and their game, played on the stand-in server's maps.
#include <gmock/gmock.h>

#include "engine/core/text.hpp"
#include "engine/display/inspect.hpp"
#include "engine/display/text.hpp"
#include "engine/scene/sceneManager.hpp"
#include "launch/screen.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/desert.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"

namespace {

constexpr auto arabCard = "main/img_arab";
constexpr auto boardFrame = "grid_list_type1";
constexpr auto exploreButton = "开始探索";
constexpr auto wheelTip = "点击启动转盘";

/// The hub, then the chapter map.
void openChapters(Client& game) {
    game.open(Scene::SCENE_DESERT_DUNGEON);
    game.expect("阿拉伯沙漠开启时间");
    game.tap(arabCard);
    game.wait(600);
    ASSERT_EQ(sceneManager::currentSceneName(), desertChapterPath);
}

/// The chapter map, the details of the current chapter, and into the game.
void openGame(Client& game) {
    openChapters(game);
    game.tap("第1关");
    game.expect(exploreButton);
    game.tap(exploreButton);
    game.expect(boardFrame);
    ASSERT_EQ(sceneManager::currentSceneName(), desertArabGamePath);
}

/// The centre of cell {x, y} of the 5 by 6 board.
Point cellAt(Client& game, int x, int y) {
    const Rect frame = game.locate(boardFrame);
    return {frame.left() + x * 143 + 91.5, frame.top() + y * 132 + 144};
}

void tapCell(Client& game, int x, int y) {
    game.tap(cellAt(game, x, y));
    // The short wait lets the request leave before a test looks at what was sent.
    game.wait(100);
}

Json cell(int x, int y, int isOpen, Json event = {{"eventId", 0}}) {
    return {{"pos", {x, y}}, {"isOpen", isOpen}, {"gridEventData", event}};
}

/// The run's enter data on a board of a row: the open cell {0, 0} holds `event`, {1, 0} and {2, 0} are closed.
Json enterData(const Json& event, double blood = 3000, Json boss = {}) {
    Json map = {
        {"curMapIndex", 0},
        {"gridList",
         {cell(0, 0, 1, event), cell(1, 0, 0, {{"eventId", 2}, {"blood", 100}, {"maxBlood", 100}}), cell(2, 0, 0)}}};
    // A default Json does not exist, so a run without a boss carries no bossData at all, rather
    // than an empty one.
    if (boss.exists()) map.set("bossData", boss).set("curMapIndex", 3);
    return {{"dailyBeginOn", 0},
            {"dailyEndOn", 24 * 60},
            {"roleData", {{"blood", blood}, {"maxBlood", 3000}}},
            {"mapData", map}};
}

void openGameWith(Client& game, const Json& enter) {
    // The reply has to wait in the queue before openGame runs, as the request is sent on the way
    // into the game.
    game.server().replyNext("Desert.ExploreArabStage", enter);
    openGame(game);
}

Json wheelSectors() {
    Json sectors = Json::array();
    // A sector's reward is ten times its id, and its type is 1 for odd ids and 2 for even ones.
    // Sector 4 has reward 40 and type 2, which the wheel's result label relies on.
    for (int id = 1; id <= 9; ++id) sectors.push({{"optionId", id}, {"reward", 10 * id}, {"type", id % 2 ? 1 : 2}});
    return sectors;
}

}

TEST(DesertArab, TheHubLeadsToTheChaptersAndTheCurrentChapterIntoTheGame) {
    Client game = Client::inMainCity();
    openGame(game);
    EXPECT_TRUE(game.sees("第 1-1 关"));
    EXPECT_TRUE(game.sees("3000/3000"));
    EXPECT_EQ(game.server().lastSent("Desert.ExploreArabStage")["cmd"], "Desert.ExploreArabStage");
}

TEST(DesertArab, OpeningAMonsterAndFightingItOpensTheCellSpendsBloodAndClearsIt) {
    Client game = Client::inMainCity();
    openGame(game);
    // Opening and fighting are two taps on the same cell: the first sends Desert.TurnArabSquare,
    // the second Desert.TriggerArabEvent. The wait between them lets the cell finish opening.
    tapCell(game, 2, 4);
    EXPECT_EQ(game.server().lastSent("Desert.TurnArabSquare")["pos"], Json::array({2, 4}));
    game.wait(500);
    tapCell(game, 2, 4);
    game.wait(1500);
    EXPECT_EQ(game.server().lastSent("Desert.TriggerArabEvent")["pos"], Json::array({2, 4}));
    EXPECT_TRUE(game.sees("2900/3000"));
    // Forgetting the earlier requests makes the third tap's silence visible; otherwise the fight
    // would still be found.
    game.server().forgetSent();
    tapCell(game, 2, 4);
    EXPECT_TRUE(game.server().sent("Desert.TriggerArabEvent").empty()) << "the monster is gone";
}

TEST(DesertArab, WithoutBloodEveryTapIsRefusedWithTheToast) {
    Client game = Client::inMainCity();
    // The open cell with an event and the closed cell beside it would each send a request of their
    // own, so both ways are tried with no blood left.
    Json enter = enterData({{"eventId", 15}}, 0);
    openGameWith(game, enter);
    game.server().forgetSent();
    tapCell(game, 0, 0);
    game.expect("当前剩余血量为0，请圣上明日再继续挑战");
    tapCell(game, 1, 0);
    EXPECT_TRUE(game.server().sent("Desert.TriggerArabEvent").empty());
    EXPECT_TRUE(game.server().sent("Desert.TurnArabSquare").empty());
    EXPECT_FALSE(game.sees("血量为0，探索失败"));
}

TEST(DesertArab, AFightNeedsMoreBloodThanTheMonsterHas) {
    // The limit is strict: 100 blood against a monster of 100 is refused, while 101 is enough.
    // Each value gets its own client, since the fight changes the run.
    for (const double blood : {100.0, 101.0}) {
        Client game = Client::inMainCity();
        openGameWith(game, enterData({{"eventId", 2}, {"blood", 100}, {"maxBlood", 100}}, blood));
        game.server().forgetSent();
        tapCell(game, 0, 0);
        game.wait(300);
        EXPECT_EQ(game.sees("当前血量不足！"), blood == 100) << blood;
        EXPECT_EQ(game.server().sent("Desert.TriggerArabEvent").size(), blood == 100 ? 0U : 1U) << blood;
    }
}

TEST(DesertArab, AWoundedMonsterIsMeasuredByTheBloodItHasLeft) {
    Client game = Client::inMainCity();
    openGameWith(game, enterData({{"eventId", 2}, {"blood", 800}, {"maxBlood", 800}}, 900));
    // The blow leaves the monster 500 of its 800 and costs the player 200 of 900. The 700 that
    // remain lie between the two numbers, so a check against the 800 it began with would refuse
    // the second fight.
    game.server().replyNext("Desert.TriggerArabEvent", {{"eventData", {{"fastFightEvent", {{"monsterBlood", 500}}}}},
                                                        {"awardPunishData", {{"blood", -200}}}});
    tapCell(game, 0, 0);
    game.wait(1000);
    ASSERT_TRUE(game.sees("700/3000"));
    game.server().forgetSent();
    tapCell(game, 0, 0);
    game.wait(300);
    EXPECT_FALSE(game.sees("当前血量不足！")) << "700 is more than the 500 left";
    EXPECT_EQ(game.server().sent("Desert.TriggerArabEvent").size(), 1U);
}

TEST(DesertArab, TheWheelSpinsToTheSectorOfTheResultAndOnlyThenMovesTheBloodBar) {
    Client game = Client::inMainCity();
    openGameWith(game, enterData({{"eventId", 15}}));
    // Triggering the cell only brings the wheel with its sectors. The result comes with the second
    // request, Desert.HandleArabEvent, which the tap on the wheel sends.
    game.server().replyNext("Desert.TriggerArabEvent",
                            {{"eventData", {{"turntableEvent", {{"optionList", wheelSectors()}}}}}});
    tapCell(game, 0, 0);
    game.expect(wheelTip);
    game.server().replyNext("Desert.HandleArabEvent", {{"result", {{"turntableResult", {{"optionId", 4}}}}},
                                                       {"awardPunishData", {{"blood", -400}}},
                                                       {"isGridEventDisappear", 1}});
    game.tap(wheelTip);
    game.wait(200);
    const Json handled = game.server().lastSent("Desert.HandleArabEvent");
    // The player chooses nothing on a wheel, so the request carries option 0 and the reply names
    // the sector.
    EXPECT_EQ(handled["optionId"], 0);
    EXPECT_EQ(handled["pos"], Json::array({0, 0}));
    EXPECT_TRUE(game.sees("3000/3000")) << "the bar waits for the pointer";
    game.wait(2000);
    // The reply was in hand while the wheel still turned, but the loss of 400 is shown only once
    // the pointer has stopped: 3000 becomes 2600.
    EXPECT_TRUE(game.sees("2600/3000"));
    // The label is taken from the sector's reward of 40 and not worked out from the blood, since
    // 400 of 3000 would be about 13%.
    EXPECT_TRUE(game.sees("血量-40%"));
    // Once the result stands, a tap on the same place closes the dialog instead of spinning again.
    game.tap(wheelTip);
    game.expectGone(wheelTip);
}

TEST(DesertArab, AWheelWithoutSectorsGivesItsResultAtOnce) {
    Client game = Client::inMainCity();
    openGameWith(game, enterData({{"eventId", 15}}));
    // With no sectors there is nothing to turn to, so the dialog must not wait for a spin; the
    // loss shows after 400 ms, well before a full spin would end.
    game.server().replyNext("Desert.TriggerArabEvent", {{"eventData", {{"turntableEvent", Json::object()}}}});
    tapCell(game, 0, 0);
    game.expect(wheelTip);
    game.server().replyNext("Desert.HandleArabEvent", {{"result", {{"turntableResult", {{"optionId", 2}}}}},
                                                       {"awardPunishData", {{"blood", -300}}}});
    game.tap(wheelTip);
    game.wait(400);
    EXPECT_TRUE(game.sees("2700/3000"));
    game.tap(wheelTip);
    game.expectGone(wheelTip);
}

TEST(DesertArab, CardsAreDealtBeforeOneCanBeDrawnAndTheDrawnCardTurnsOver) {
    Client game = Client::inMainCity();
    openGameWith(game, enterData({{"eventId", 14}}));
    Json cards = Json::array();
    for (int id = 1; id <= 7; ++id) cards.push({{"optionId", id}});
    game.server().replyNext("Desert.TriggerArabEvent", {{"eventData", {{"drawCardEvent", {{"optionList", cards}}}}}});
    // The result is queued before the first tap, so a request sent during the deal would use it up
    // and fail the check below.
    game.server().replyNext(
        "Desert.HandleArabEvent",
        {{"result", {{"drawCardResult", {{"titleTip", "商队馈赠"}, {"reward", {1, 4, 0, 40}}, {"type", 3}}}}},
         {"awardPunishData", {{"rewards", {{1, 4, 0, 40}}}}}});
    tapCell(game, 0, 0);
    game.expect("card1");
    game.tap("card1");
    EXPECT_TRUE(game.server().sent("Desert.HandleArabEvent").empty()) << "still dealing";
    game.wait(300);
    // Cards lie in the order of the option list, and the request carries the card's own id: the
    // seventh card sends 7.
    game.tapNth("card1", 7);
    game.wait(600);
    EXPECT_EQ(game.server().lastSent("Desert.HandleArabEvent")["optionId"].integer(), 7);
    EXPECT_TRUE(game.sees("商队馈赠"));
    // The alignment cannot be seen from the text alone, so the test looks through everything on
    // screen for the title and reads it from the text object.
    for (const display::Sight& sight : display::sights()) {
        if (sight.text == "商队馈赠") {
            EXPECT_EQ(sight.object.as<Text>().align(), Align::center) << "the drawn card's title stands mid-card";
        }
    }
    game.server().forgetSent();
    // The drawn card stays on view, and the others must no longer answer a tap.
    game.tapNth("card1", 2);
    EXPECT_TRUE(game.server().sent("Desert.HandleArabEvent").empty()) << "one draw a dialog";
}

TEST(DesertArab, TheMerchantSellsItemByItemAndTheDialogStays) {
    Client game = Client::inMainCity();
    openGameWith(game, enterData({{"eventId", 9}}));
    // The second item is marked as bought already; the first is found by its price, the only 120
    // on the screen.
    game.server().replyNext(
        "Desert.TriggerArabEvent",
        {{"eventData",
          {{"shopEvent",
            {{"tip", "看看我的货吧"},
             {"optionList",
              {{{"optionId", 1}, {"reward", {2, 237, 0, 1}}, {"needGold", 120}},
               {{"optionId", 2}, {"reward", {1, 1, 0, 500}}, {"needGold", 60}, {"isBuyed", 1}}}}}}}}});
    tapCell(game, 0, 0);
    game.expect("看看我的货吧");
    const Count gold = roleRtUtils::getGoldNum();
    game.server().replyNext("Desert.HandleArabEvent", {{"awardPunishData", {{"rewards", {{2, 237, 0, 1}}}}}});
    game.tap("120");
    game.wait(300);
    EXPECT_EQ(game.server().lastSent("Desert.HandleArabEvent")["optionId"], 1);
    // The reply brings the item but says nothing of the price, so the client itself has to take
    // off the 120 of the option that was bought.
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold - 120);
    EXPECT_TRUE(game.sees("离  开"));
    game.tap("离  开");
    game.expectGone("看看我的货吧");
}

TEST(DesertArab, AChoiceSendsItsOptionAndTheOutcomeThatFollowsClosesOnATap) {
    Client game = Client::inMainCity();
    openGameWith(game, enterData({{"eventId", 4}}));
    game.server().replyNext(
        "Desert.TriggerArabEvent",
        {{"eventData",
          {{"optionEvent",
            {{"eventViewId", 0},
             {"data", {{"tip", "是否护送商人？"}}},
             {"optionList", {{{"optionId", 7}, {"tip", "护送商人"}}, {{"optionId", 8}, {"tip", "离开"}}}}}}}}});
    tapCell(game, 0, 0);
    game.expect("是否护送商人？");
    // The outcome arrives as a further optionEvent with another view and no options. It replaces
    // the question, and as it has no button, a tap beside it closes it.
    game.server().replyNext(
        "Desert.HandleArabEvent",
        {{"eventData",
          {{"optionEvent",
            {{"eventViewId", 1}, {"data", {{"tip1", "商人赠你黄金"}, {"tip2", "黄金+60"}, {"isGainBuff", 1}}}}}}},
         {"isGridEventDisappear", 1}});
    game.tap("护送商人");
    game.expect("商人赠你黄金");
    // The option's id is sent, not its place in the list: the first choice has id 7.
    EXPECT_EQ(game.server().lastSent("Desert.HandleArabEvent")["optionId"], 7);
    EXPECT_FALSE(game.sees("是否护送商人？"));
    game.tap(Point{375, 60});
    game.expectGone("商人赠你黄金");
}

TEST(DesertArab, AFightDialogSendsNoOptionAndARefusalClosesIt) {
    Client game = Client::inMainCity();
    openGameWith(game, enterData({{"eventId", 3}, {"blood", 600}, {"maxBlood", 600}}));
    // The same reply opens the dialog twice in this test. It contains an optionId, which the
    // fight's request must nevertheless leave out.
    const Json fight = {{"eventData",
                         {{"optionEvent",
                           {{"eventViewId", 3},
                            {"data", {{"tip", "沙匪拦路"}, {"blood", 600}}},
                            {"optionList", {{{"optionId", 1}, {"tip", "全力一击"}}}}}}}}};
    game.server().replyNext("Desert.TriggerArabEvent", fight);
    tapCell(game, 0, 0);
    game.expect("血量:600");
    game.server().replyNext("Desert.HandleArabEvent", {{"result", {{"fightEventResult", {{"monsterBlood", 100}}}}}});
    game.tap("全力一击");
    game.wait(700);
    EXPECT_FALSE(game.server().lastSent("Desert.HandleArabEvent").has("optionId"));
    // A blow that does not end the fight leaves the dialog open and redraws the blood, from 600 to
    // the 100 in the reply.
    EXPECT_TRUE(game.sees("血量:100"));

    game.server().replyNext("Desert.TriggerArabEvent", fight);
    // A tap beside the dialog closes it without ending the fight, so the next tap on the cell
    // triggers the event again.
    game.tap(Point{375, 60});
    game.wait(300);
    tapCell(game, 0, 0);
    game.expect("全力一击");
    game.server().refuseNext("Desert.HandleArabEvent", "事件已结束");
    game.tap("全力一击");
    game.expect("事件已结束");
    game.tap("确  定");
    // Confirming the refusal's box must take the fight dialog away as well, or the player would be
    // left with a fight that the server has ended.
    game.expectGone("沙匪拦路");
}

TEST(DesertArab, TheNextMapShowsItsNameAtOnceAndItsCellsBehindTheFade) {
    Client game = Client::inMainCity();
    openGameWith(game, enterData({{"eventId", 20}}));
    // The next map is built from a full run and cut down to its mapData. Index 1 is shown as map
    // 2, since the index counts from 0.
    Json next = enterData({{"eventId", 6}})["mapData"];
    next.set("curMapIndex", 1);
    game.server().replyNext("Desert.TriggerArabEvent", {{"eventData", {{"nextMapEvent", {{"mapData", next}}}}}});
    tapCell(game, 0, 0);
    // At 50 ms the title has changed but the old board is still fading; the new board's picture
    // may appear only afterwards.
    game.wait(50);
    EXPECT_TRUE(game.sees("第 1-2 关"));
    EXPECT_FALSE(game.sees("event_icon/oasis"));
    game.wait(400);
    EXPECT_TRUE(game.sees("event_icon/oasis"));
}

TEST(DesertArab, AKilledMonstersRewardsRiseFromItsCellOneEveryHalfSecond) {
    Client game = Client::inMainCity();
    openGameWith(game, enterData({{"eventId", 2}, {"blood", 100}, {"maxBlood", 100}}));
    // The three counts differ so that each reward can be told from the others by its picture.
    game.server().replyNext(
        "Desert.TriggerArabEvent",
        {{"eventData",
          {{"fastFightEvent", {{"monsterBlood", 0}, {"rewards", {{1, 4, 0, 7}, {1, 4, 0, 8}, {1, 4, 0, 9}}}}}}}});
    tapCell(game, 0, 0);
    // Each reward is a rising "+count" in green digits that lasts a second.
    const auto rising = [&game](int count) { return game.sees(text::cat("num/green1/", count, ".png")); };
    game.expect("num/green1/7.png");
    EXPECT_FALSE(rising(8));
    EXPECT_FALSE(rising(9));
    // Rewards start at 0, 500 and 1000 ms and last a second each. At about 600 ms the first two
    // are up; at about 1100 ms the first has gone and the third has joined the second.
    game.wait(600);
    EXPECT_TRUE(rising(7));
    EXPECT_TRUE(rising(8));
    EXPECT_FALSE(rising(9));
    game.wait(500);
    EXPECT_FALSE(rising(7)) << "gone after its second";
    EXPECT_TRUE(rising(8));
    EXPECT_TRUE(rising(9));
}

TEST(DesertArab, TheBossFallsOnceAndThePassLeadsBackToTheChapters) {
    Client game = Client::inMainCity();
    // The blood comes as a string here and the maximum as a number; the boss has to be read from
    // either form.
    const Json boss = {{"id", 2}, {"blood", "800"}, {"maxBlood", 800}, {"killRewards", {{1, 4, 0, 100}}}};
    openGameWith(game, enterData({{"eventId", 0}}, 3000, boss));
    game.server().replyNext(
        "Desert.TriggerArabEvent",
        {{"eventData", {{"fastFightEvent", {{"monsterBlood", 0}, {"isKillBoss", 1}, {"rewards", {{1, 4, 0, 100}}}}}}}});
    game.tap("game/boss/boss2");
    game.expect("游戏通关");
    // The boss stands on no cell, so its request has no pos; that is how it differs from a fight
    // on the board.
    EXPECT_FALSE(game.server().lastSent("Desert.TriggerArabEvent").has("pos"));
    EXPECT_FALSE(game.sees("game/boss/boss2"));
    // Closing the pass box, and not the kill itself, leads back to the chapter map.
    game.tap(Point{375, 60});
    game.wait(600);
    EXPECT_EQ(sceneManager::currentSceneName(), desertChapterPath);
}

TEST(DesertArab, ATappedBossIsNotTriggeredAgainAndAStrongBossAsksForBloodAtOnce) {
    Client game = Client::inMainCity();
    const Json boss = {{"id", 1}, {"blood", 5000}, {"maxBlood", 8000}};
    openGameWith(game, enterData({{"eventId", 0}}, 3000, boss));
    // The boss has 5000 blood against the player's 3000, so the warning comes on entering, before
    // any tap.
    EXPECT_TRUE(game.sees("当前血量不足！"));
    EXPECT_TRUE(game.sees("5000/8000"));

    Client second = Client::inMainCity();
    openGameWith(second, enterData({{"eventId", 0}}, 3000, Json{{"id", 1}, {"blood", 800}, {"maxBlood", 800}}));
    // The reply marks the boss as killed while it still reports 300 blood. The bar shows the 300,
    // yet no second request may follow: the mark decides, not the number.
    second.server().replyNext("Desert.TriggerArabEvent",
                              {{"eventData", {{"fastFightEvent", {{"monsterBlood", 300}, {"isKillBoss", 1}}}}}});
    second.tap("game/boss/boss1");
    second.wait(800);
    EXPECT_TRUE(second.sees("300/800"));
    second.server().forgetSent();
    second.tap("game/boss/boss1");
    EXPECT_TRUE(second.server().sent("Desert.TriggerArabEvent").empty());
}

TEST(DesertArab, OutsideTheDayTheTimeEndBoxLeadsToTheHub) {
    Client game = Client::inMainCity();
    Json enter = enterData({{"eventId", 0}});
    // A run without the two window fields counts as outside the day, whatever the hour.
    enter.erase("dailyBeginOn").erase("dailyEndOn");
    openGameWith(game, enter);
    game.expect("今日活动时间已到，请明日再继续挑战");
    game.wait(1000);
    // The box must stay a single one while the game goes on running; a check that repeats must not
    // pile up further boxes.
    EXPECT_EQ(game.count("今日活动时间已到，请明日再继续挑战"), 1);
    game.tap("确  定");
    game.wait(600);
    EXPECT_TRUE(game.isIn(Scene::SCENE_DESERT_DUNGEON));

    // An empty reply has neither blood nor map. The scene must still open, and its bar falls back
    // to 1/1, which avoids a maximum of zero.
    game.open(desertArabGamePath, HostParams{Json::object()});
    game.expect("今日活动时间已到，请明日再继续挑战");
    EXPECT_TRUE(game.sees("1/1")) << "a run without its records";
}

TEST(DesertArab, TheExitBoxKeepsPlayingOrGoesBackToTheChapters) {
    Client game = Client::inMainCity();
    openGame(game);
    game.tap("btn_close7");
    game.expect("是否确定要退出探索");
    // Keeping on playing only closes the box, so the run is still there for the second attempt to
    // leave.
    game.tap("继续探索");
    game.expectGone("是否确定要退出探索");
    game.tap("btn_close7");
    game.tap("退 出");
    game.wait(600);
    EXPECT_EQ(sceneManager::currentSceneName(), desertChapterPath);

    game.tap("第1关");
    // The chapter now has a run in progress, so its dialog offers to continue.
    game.tap("继续探索");
    game.expect(boardFrame);
    // Leaving the game asks for the chapters anew. When that is refused there is nothing to fill
    // the map with, and confirming the message leads to the hub instead.
    game.server().refuseNext("Desert.EnterArab", "活动已结束");
    game.tap("btn_close7");
    game.tap("退 出");
    game.expect("活动已结束");
    game.tap("确  定");
    game.wait(600);
    EXPECT_TRUE(game.isIn(Scene::SCENE_DESERT_DUNGEON)) << "without the chapters, to the hub";
}

TEST(DesertArab, AClosedCellThatIsNotNextToAnOpenOneOrIsForbiddenTakesNoTap) {
    Client game = Client::inMainCity();
    openGame(game);
    game.server().forgetSent();
    // The cells match the three reasons below in order: {2, 0} is far away, {4, 1} is forbidden by
    // a monster and {1, 1} is an obstacle.
    for (const auto& [x, y] : {std::pair{2, 0}, {4, 1}, {1, 1}}) tapCell(game, x, y);
    EXPECT_TRUE(game.server().sent("Desert.TurnArabSquare").empty()) << "far away, forbidden, an obstacle";
}

// The stand-in's first chapter, map by map: the forbidding monster, the ways to the next maps, and the boss.
TEST(DesertArab, AChapterIsPlayedFromItsFirstMapToItsBossAndItsAchievementClaimed) {
    Client game = Client::inMainCity();
    openGame(game);
    // The cells have to be listed as a path, since each must lie next to one that is open already.
    // The pause lets a cell finish opening before its neighbour is tapped.
    const auto open = [&game](std::initializer_list<std::pair<int, int>> cells) {
        for (const auto& [x, y] : cells) {
            tapCell(game, x, y);
            game.wait(200);
        }
    };
    // The monster at {3, 1} forbids the way up the right side until it has fallen, at the second blow.
    tapCell(game, 3, 1);
    game.wait(1200);
    tapCell(game, 3, 1);
    game.wait(1200);
    // The path goes through {4, 1}, which took no tap while the monster stood. Seven cells give
    // seven requests, which shows that none was refused.
    open({{3, 5}, {4, 5}, {4, 4}, {4, 3}, {4, 2}, {4, 1}, {4, 0}});
    EXPECT_EQ(game.server().sent("Desert.TurnArabSquare").size(), 7U);
    // The last cell of the path holds the way on: the first tap opened it, and this second one
    // triggers the change of map.
    tapCell(game, 4, 0);
    game.wait(800);
    EXPECT_TRUE(game.sees("第 1-2 关"));

    open({{2, 4}, {2, 3}, {2, 2}, {1, 2}, {1, 1}, {1, 0}, {0, 0}});
    tapCell(game, 0, 0);
    game.wait(800);
    EXPECT_TRUE(game.sees("第 1-3 关"));

    open({{2, 4}, {3, 4}, {4, 4}, {4, 3}, {4, 2}, {4, 1}, {4, 0}});
    // The trap's cell is tapped only once, so its loss comes with the opening and needs no second
    // tap.
    EXPECT_TRUE(game.sees("血量-20%")) << "the trap at {4, 1}";
    tapCell(game, 4, 0);
    game.wait(800);
    EXPECT_TRUE(game.sees("第 1-4 关"));

    game.tap("game/boss/boss1");
    game.expect("游戏通关");
    dismissRewards(game, "游戏通关");
    game.wait(600);
    ASSERT_EQ(sceneManager::currentSceneName(), desertChapterPath);
    EXPECT_TRUE(game.sees("已通关"));

    game.setSwitch("desert_arab_achievement", 1);
    // The switch was set while the map was already open. Opening the map again with the same
    // parameters lets the achievement button appear without another request by the test.
    game.open(desertChapterPath, sceneManager::currentScene()->params<HostParams>());
    game.wait(300);
    EXPECT_EQ(game.count("red_dot"), 1);
    game.tap("btn_achievement");
    game.expect("通关第1关");
    game.tapNth("领  取", 1);
    game.wait(500);
    EXPECT_EQ(game.server().lastSent("Desert.GetAchievementReward")["progress"], 1);
    EXPECT_EQ(game.count("red_dot"), 0);
}

TEST(DesertArab, ACellsRewardsAndAPurchaseWhoseRepliesComeAfterThePlayerHasLeftStillReachTheStore) {
    {
        Client game = Client::inMainCity();
        openGameWith(game, enterData({{"eventId", 9}}));
        const Count gold = roleRtUtils::getGoldNum();
        // The held request stays unanswered until the test answers it, so the player can leave the
        // game in between.
        const auto opening = game.server().hold("Desert.TurnArabSquare");
        tapCell(game, 1, 0);
        game.open(Scene::SCENE_MAIN_CITY);
        // The game scene is gone by now. The 50 gold must still be booked, so the reply's handling
        // may not depend on the scene or its views.
        opening.answer({{"gridEventData", {{"eventId", 0}}}, {"awardPunishData", {{"rewards", {{1, 4, 0, 50}}}}}});
        game.wait(300);
        EXPECT_EQ(roleRtUtils::getGoldNum(), gold + 50);
    }
    // The first client ended with its block, so the purchase starts from a fresh one.
    Client game = Client::inMainCity();
    openGameWith(game, enterData({{"eventId", 9}}));
    game.server().replyNext(
        "Desert.TriggerArabEvent",
        {{"eventData",
          {{"shopEvent",
            {{"tip", "看看我的货吧"},
             {"optionList", {{{"optionId", 1}, {"reward", {2, 237, 0, 1}}, {"needGold", 120}}}}}}}}});
    tapCell(game, 0, 0);
    game.expect("看看我的货吧");
    const Count gold = roleRtUtils::getGoldNum();
    const auto purchase = game.server().hold("Desert.HandleArabEvent");
    game.tap("120");
    game.open(Scene::SCENE_MAIN_CITY);
    purchase.answer({{"awardPunishData", {{"rewards", {{1, 4, 0, 7}}}}}});
    game.wait(300);
    // The price of 120 is in the option and not in the reply, so it must outlive the closed
    // dialog; the reply then adds its 7.
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold - 120 + 7);
}
