// The desert's team theme as a player meets it: matching into a team, the treasure-map lobby, the shared board with
// two mates who move, the end of a map and the boss, and watching another team.
#include <gmock/gmock.h>

#include <limits>

#include "engine/core/text.hpp"
#include "engine/scene/sceneManager.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/desert.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/desertDungeon/autoScriptManager.hpp"
#include "scenes/desertDungeon/component/component.hpp"
#include "scenes/desertDungeon/gobiTheme/game/model.hpp"
#include "scenes/desertDungeon/gobiTheme/game/view.hpp"
#include "scenes/desertDungeon/treasureMap/model.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"

namespace {

// Serves both as the sign that the board is drawn and as the origin from which cellAt reckons a
// cell's place on the screen.
constexpr auto boardFrame = "grid_list_type1";

// Waits for a text of the hub, so that the taps that follow find its buttons in place.
void openHub(Client& game) {
    game.open(Scene::SCENE_DESERT_DUNGEON);
    game.expect("阿拉伯沙漠开启时间");
}

std::string current() { return sceneManager::currentSceneName(); }

}

TEST(DesertTeam, MatchingFindsATeamAndTheGameStartsBesideTwoMates) {
    Client game = Client::inMainCity();
    openHub(game);
    game.tap("main/img_gobi");
    game.wait(600);
    ASSERT_EQ(current(), desertMatchPath);
    game.expect("戈壁寻宝");
    EXPECT_TRUE(game.sees("剩余挑战次数：3/3"));
    game.tap("匹  配");
    game.expect("正在匹配....");
    // The difficulty is not fixed by the test: 1 and 2 are both accepted, and the title expected
    // on the board further down is chosen by the one that was sent.
    const int diffId = game.server().lastSent("Desert.JoinTeam")["diffId"].integer();
    ASSERT_TRUE(diffId == 1 || diffId == 2);
    game.expect("已加入队伍", 6000);
    game.expect("正在进入战场......", 8000);
    // Looks every 200 ms for at most 20 s and stops as soon as the game scene is there. The
    // assertion after it turns a timeout into a failure here instead of a confusing one at the
    // board.
    for (int k = 0; k < 100 && current() != desertTeamGamePath; ++k) game.wait(200);
    ASSERT_EQ(current(), desertTeamGamePath);
    game.expect(boardFrame);
    EXPECT_TRUE(game.sees(diffId == 1 ? "寻宝——初级" : "寻宝——中级"));
    EXPECT_TRUE(game.sees("第 1 层"));
    // The mates are the free ones of his own area: one of the cast and one of the world's others.
    EXPECT_TRUE(game.sees("沈怀远"));
    EXPECT_TRUE(game.sees("武德大帝"));
    EXPECT_TRUE(game.sees("mainscene_chat_box")) << "the team's chat bar";
    game.tourStop();
}

namespace {

/// The centre of cell {x, y} of the 10 by 8 board, drawn at 0.9.
Point cellAt(Client& game, int x, int y) {
    // The offsets are in the board's unscaled units, so the factor 0.9 applies to the whole sum.
    // Cell {1, 0} lies at (143 + 89.5) x 0.9 = 209.25 to the right of the frame's left edge and
    // 130 x 0.9 = 117 below its top. Neighbouring columns are 128.7 apart, rows 118.8.
    const Rect frame = game.locate(boardFrame);
    return {frame.left() + (x * 143 + 89.5) * 0.9, frame.top() + (y * 132 + 130) * 0.9};
}

// The pause gives the request time to go out and a queued reply time to be applied, so that
// callers can check both right after the tap.
void tapCell(Client& game, int x, int y) {
    game.tap(cellAt(game, x, y));
    game.wait(150);
}

Json cell(int x, int y, int isOpen, Json event = {{"eventId", 0}}) {
    return {{"pos", {x, y}}, {"isOpen", isOpen}, {"gridEventData", event}};
}

// `index` doubles as the role id, and the area is 1 for everyone unless `more` says otherwise. The
// pair of role and area is what identifies a mate between two polls, so two members of one record
// need different indexes. `blood` may exceed the fixed `maxBlood` of 1000, as the mate of
// gameRecord does with 1200.
Json member(int index, const char* name, bool isMy, double blood, Json more = Json::object()) {
    Json row = {{"index", index},  {"name", name}, {"isMy", isMy},   {"blood", blood},     {"maxBlood", 1000},
                {"roleId", index}, {"areaId", 1},  {"headId", 1001}, {"originPos", {0, 0}}};
    return row.merge(more);
}

/// A board of one row: the birth cell {0, 0} open, a monster of `monster` blood open at {1, 0}, {2, 0} closed.
Json gameRecord(double myBlood = 800, double monster = 300, Json more = Json::object()) {
    // Map index 0 is shown as layer 1, and `mapDiff` 2 gives the title of the middle difficulty.
    // The player is the captain. Fields in `more` replace the defaults, for example
    // `killEliteMonster`, while tests that need another layer or a boss change `mapData`
    // afterwards or go through withMap.
    Json record = {
        {"matchingTeamId", "t1"},
        {"mapDiff", 2},
        {"killEliteMonster", 0},
        {"allEliteMonster", 2},
        {"teamDataList", {member(1, "顾清辞", true, myBlood, {{"isCaptain", 1}}), member(3, "苏听雪", false, 1200)}},
        {"mapData",
         {{"curMapIndex", 0},
          {"gridList",
           {cell(0, 0, 1), cell(1, 0, 1, {{"eventId", 2}, {"blood", monster}, {"maxBlood", monster}}),
            cell(2, 0, 0)}}}}};
    return record.merge(more);
}

// Hands the record to the scene as its parameters, which skips the matching and the lobby. Replies
// for the poll have to be set before this call, since the scene starts to ask as soon as it is
// open.
void openGame(Client& game, const Json& record) {
    game.open(desertTeamGamePath, HostParams{record});
    game.expect(boardFrame);
}

}

TEST(DesertTeam, TheBoardSendsTheMapShownAndRefusesWhatTheRulesForbid) {
    Client game = Client::inMainCity();
    // This standing answer has no `gameData`, so the polls bring no new record and the board stays
    // with the one it was opened with. Other tests of the board use it for the same purpose.
    game.server().replyAlways("Desert.RefreshGobi", {{"gameStage", 3}});
    openGame(game, gameRecord(800, 300));
    EXPECT_TRUE(game.sees("寻宝——中级"));
    EXPECT_TRUE(game.sees("击杀所有精英怪       ：0/2"));

    // The reply is queued before the tap because the request is answered within the short wait of
    // tapCell. `eventId` 0 leaves the opened cell without a monster.
    game.server().replyNext("Desert.TurnGobiSquare",
                            {{"isSuccess", true}, {"gridEventData", {{"eventId", 0}}}, {"alignTime", 5}});
    tapCell(game, 2, 0);
    const Json open = game.server().lastSent("Desert.TurnGobiSquare");
    EXPECT_EQ(open["mapIndex"], 1) << "the map shown, counted from 1";
    EXPECT_EQ(open["matchingTeamId"], "t1");
    EXPECT_EQ(open["pos"], Json::array({2, 0}));

    // A mate wounded the monster meanwhile: the poll's record, not the drawn one, decides.
    game.server().replyNext("Desert.TriggerGobiEvent", {{"eventData", {{"fastFightEvent", {{"monsterBlood", 0}}}}},
                                                        {"awardPunishData", {{"blood", -50}}},
                                                        {"isGridEventDisappear", true}});
    // The attack is allowed because 800 is more than the monster's 300. The reply takes 50 from
    // the player, which gives the 750 checked below, and `isAutoLoot` 0 marks the blow as the
    // player's own tap.
    tapCell(game, 1, 0);
    EXPECT_EQ(game.server().sent("Desert.TriggerGobiEvent").size(), 1U);
    EXPECT_EQ(game.server().lastSent("Desert.TriggerGobiEvent")["isAutoLoot"], 0);
    EXPECT_TRUE(game.sees("750/1000")) << "the blow's cost on the own bar";
}

TEST(DesertTeam, AMonsterAsStrongAsThePlayerAndAFullBarAreRefused) {
    Client game = Client::inMainCity();
    game.server().replyAlways("Desert.RefreshGobi", {{"gameStage", 3}});
    // Both sides have 300: equal blood is not enough for the player's own attack, and the refusal
    // happens before a request is sent.
    openGame(game, gameRecord(300, 300));
    tapCell(game, 1, 0);
    game.expect("当前血量不足！");
    EXPECT_TRUE(game.server().sent("Desert.TriggerGobiEvent").empty());

    game.tap("btn_treatment");
    game.expect("购买次数：1/1");
    EXPECT_TRUE(game.sees("50%"));
    // The cure gives 50% of the maximum of 1000, so 300 becomes 800. `treatment` 1 reports the one
    // purchase of the box as used, and that is what makes the next attempt fail without a second
    // request.
    game.server().replyNext("Desert.GobiCure", {{"awardPunishData", {{"blood", 500}}}, {"treatment", 1}});
    const Count gold = roleRtUtils::getGoldNum();
    game.tap("购 买");
    game.wait(200);
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold - 10);
    EXPECT_TRUE(game.sees("800/1000"));
    game.tap("btn_treatment");
    game.tap("购 买");
    game.expect("治疗次数已用完");
    EXPECT_EQ(game.server().sent("Desert.GobiCure").size(), 1U);
}

TEST(DesertTeam, WithAllElitesKilledTheBoardWaitsForTheNextLayer) {
    Client game = Client::inMainCity();
    game.server().replyAlways("Desert.RefreshGobi", {{"gameStage", 3}});
    // Two of two elites are dead, which is the state between the last blow and the poll that
    // brings the next layer. In it the opening of a cell, an attack and the cure are refused with
    // the same notice.
    openGame(game, gameRecord(800, 300, {{"killEliteMonster", 2}}));
    for (const auto& [x, y] : {std::pair{2, 0}, std::pair{1, 0}}) {
        tapCell(game, x, y);
        game.expect("精英怪已击杀，等待进入下一层");
        // The pause lets the notice of this round go, so that the next expect has to be met by a
        // new one.
        game.wait(2500);
    }
    game.tap("btn_treatment");
    game.expect("精英怪已击杀，等待进入下一层");
    EXPECT_TRUE(game.server().sent("Desert.TurnGobiSquare").empty());
    EXPECT_TRUE(game.server().sent("Desert.TriggerGobiEvent").empty());
}

namespace {

// Wraps a record as the poll answer of a running game, stage 2. Fields in `more` land beside
// `gameData`, not inside it, which is where `alignTime` and the poll's own `continueMapInfo`
// belong.
Json poll(Json record, Json more = Json::object()) {
    Json body = {{"gameStage", 2}, {"gameData", record}};
    return body.merge(more);
}

// The record is taken by value, so the caller's own copy keeps its map.
Json withMap(Json record, Json map) { return record.set("mapData", map); }

// A map is a boss layer through its `bossData`; index 2 makes it the third layer. Blood 0 means
// that the boss has fallen, and `killRewards` then pays 77 gold.
Json bossMap(double blood, int index = 2) {
    return {{"curMapIndex", index},
            {"gridList", {cell(0, 0, 1)}},
            {"bossData", {{"id", 2}, {"blood", blood}, {"maxBlood", 1000}, {"killRewards", {{1, 4, 0, 77}}}}}};
}

}

TEST(DesertTeam, AnOlderPollKeepsTheBoardButTakesTheRest) {
    Client game = Client::inMainCity();
    // The model is driven without its scene here, so that no timer asks in between: each
    // requestUpdate sends one poll and takes the one reply queued for it.
    auto model = std::make_shared<desertDungeon::gobiGame::Model>();
    model->init(gameRecord());
    game.server().replyNext("Desert.RefreshGobi", poll(gameRecord(), {{"alignTime", 10}}));
    model->requestUpdate({});
    game.wait(100);

    // This record differs from the first in three ways: blood 900, the second map and one elite
    // killed. Its stamp of 7 is older than the 10 before it, so the map is held back while the
    // other two are taken over.
    Json older = gameRecord(900);
    older.edit("mapData").set("curMapIndex", 1);
    older.set("killEliteMonster", 1);
    game.server().replyNext("Desert.RefreshGobi", poll(older, {{"alignTime", 7}}));
    model->requestUpdate({});
    game.wait(100);
    EXPECT_EQ(model->gameData.mapData.curMapIndex, 0) << "the map stays";
    EXPECT_EQ(model->killEliteMonster, 1) << "the counters are taken";
    EXPECT_EQ(model->myBlood(), 900);
    EXPECT_EQ(model->alignTime, 7.0) << "the last stamp, not the largest";

    // The stamp 8 is still below the first 10 but above the 7 received last. The map now gets
    // through, which shows that a poll is compared with the one directly before it.
    game.server().replyNext("Desert.RefreshGobi", poll(older, {{"alignTime", 8}}));
    model->requestUpdate({});
    game.wait(100);
    EXPECT_EQ(model->gameData.mapData.curMapIndex, 1);

    // A mate who left: no entry of the same role and area is left.
    Json alone = older;
    // The mate with role 3 in area 1 is missing from this list. The model finds that by comparing
    // it with the previous list and keeps the name of the one who left.
    alone.set("teamDataList", Json::array({member(1, "顾清辞", true, 900)}));
    game.server().replyNext("Desert.RefreshGobi", poll(alone));
    model->requestUpdate({});
    game.wait(100);
    EXPECT_EQ(model->leaveTeamName, "苏听雪");
    EXPECT_FALSE(model->alignTime.has_value()) << "a reply without a stamp clears it";
}

TEST(DesertTeam, TheBossRewardsOfAPollAreCreditedOncePerBossUntilTheNextLogin) {
    Client game = Client::inMainCity();
    // Plays one visit: a new model starts with the boss alive at 500, then receives the given
    // number of polls in which it is dead. The result is the gold gained. As the model is new on
    // each call, what it remembers of credited bosses must lie outside it.
    const auto pollsOfAFallenBoss = [&game](int polls) {
        auto model = std::make_shared<desertDungeon::gobiGame::Model>();
        model->init(withMap(gameRecord(), bossMap(500)));
        const Count gold = roleRtUtils::getGoldNum();
        for (int k = 0; k < polls; ++k) {
            game.server().replyNext("Desert.RefreshGobi", poll(withMap(gameRecord(), bossMap(0))));
            model->requestUpdate({});
            game.wait(100);
        }
        return roleRtUtils::getGoldNum() - gold;
    };
    // Three polls report the same dead boss, yet the result is 77 and not 3 x 77 = 231.
    EXPECT_EQ(pollsOfAFallenBoss(3), 77);
    EXPECT_EQ(pollsOfAFallenBoss(2), 0) << "another visit of the same boss";
    // Going back to the login and logging in again is what clears the record of the bosses
    // credited, so the same boss pays once more.
    convertMod::gotoLoginScene();
    game.logIn();
    EXPECT_EQ(pollsOfAFallenBoss(2), 77) << "a new login forgets the bosses credited";
}

TEST(DesertTeam, ACellOpenedAfterTheNextMapCameChangesNoCellThere) {
    Client game = Client::inMainCity();
    auto model = std::make_shared<desertDungeon::gobiGame::Model>();
    model->init(gameRecord(800));
    Json next = gameRecord(800);
    next.edit("mapData").set("curMapIndex", 1);
    // A second init stands for the next layer arriving while a request for the first one is still
    // to be answered.
    model->init(next);
    game.server().replyNext(
        "Desert.TurnGobiSquare",
        {{"isSuccess", true}, {"gridEventData", {{"eventId", 0}}}, {"awardPunishData", {{"blood", -100}}}});
    // The map number is counted from 1 as in the request, so 1 means the first map, while the
    // model already holds index 1, the second. The reply must not open {2, 0} there, but its 100
    // of damage belongs to the player and turns 800 into 700.
    model->requestOpenGrid({2, 0}, 1, {});
    game.wait(100);
    EXPECT_EQ(model->gameData.mapData.cell({2, 0})->isOpen, 0);
    EXPECT_EQ(model->myBlood(), 700) << "the block is still applied";
}

TEST(DesertTeam, ALayerChangeCountsDownThenDrawsTheNextLayer) {
    Client game = Client::inMainCity();
    // `shareBlood` is what the player loses for having done nothing on the layer before. The board
    // shows it as -120 together with a notice that names layer 1.
    Json next = gameRecord(800, 300, {{"shareBlood", -120}});
    next.edit("mapData").set("curMapIndex", 1);
    // The first poll still reports the layer shown, and the later ones report the second. The
    // change thus arrives while the board is open, which is what starts the countdown.
    game.server().replyNext("Desert.RefreshGobi", poll(gameRecord()));
    game.server().replyAlways("Desert.RefreshGobi", poll(next));
    openGame(game, gameRecord());
    game.expect("已击杀所有精英怪");
    game.expect("3秒 后进入下一层");
    game.tourStop();
    game.expect("第 2 层", 5000);
    game.expect("因第1层未操作，部分战力转移至其他玩家");
    EXPECT_TRUE(game.sees("-120"));
}

TEST(DesertTeam, TheDailyBossFallsOnceAndThePassLeadsToTheHub) {
    Client game = Client::inMainCity();
    // The scene opens with the boss at 400, and the first poll already reports 0. The standing
    // answer keeps saying so, and a board that went on polling would announce the fall again.
    game.server().replyAlways("Desert.RefreshGobi", poll(withMap(gameRecord(), bossMap(0))));
    openGame(game, withMap(gameRecord(), bossMap(400)));
    game.expect("击败宝箱之魂获得了遗迹宝藏！");
    // Three seconds leave room for several more polls. The count of 1 and the limit of 2 requests
    // after them show that the fall is announced once and ends the polling.
    game.wait(3000);
    EXPECT_EQ(game.count("击败宝箱之魂获得了遗迹宝藏！"), 1);
    EXPECT_LE(game.server().sent("Desert.RefreshGobi").size(), 2U) << "the poll stops at the fall";
    game.tourStop();
    dismissRewards(game, "击败宝箱之魂获得了遗迹宝藏！");
    game.wait(600);
    EXPECT_TRUE(game.isIn(Scene::SCENE_DESERT_DUNGEON));
}

TEST(DesertTeam, ATreasureMapLobbyStartsTheRunAndTheCaptainCanPlayAlone) {
    Client game = Client::inMainCity();
    openHub(game);
    game.tap("main/img_treasuremap");
    game.expect("选择难度");
    // The same button stands beside more than one map, so it is picked by the label next to it.
    game.tapNear("开  启", "六星宝图");
    game.wait(600);
    ASSERT_EQ(current(), desertTreasureMapPath);
    game.expect("BOSS战力：3.2亿");
    game.wait(1500);
    // The team has three places. Two invite buttons mean that both places beside the player's own
    // are still empty.
    EXPECT_EQ(game.count("btn_addfriend"), 2) << "he alone, until those whom he invites join";
    game.tourStop();

    // Two have joined; the captain expels one, and the slot empties before the next poll.
    const auto member = [](int index, const char* name, bool isSelf = false) {
        return Json{{"index", index}, {"name", name}, {"areaId", 1}, {"power", 8'000'000}, {"isSelf", isSelf}};
    };
    const Json self = member(1, "承天大帝", true);
    // The next poll takes this reply and fills both free places. The second list, without the
    // expelled member, is queued before the tap so that no poll can bring him back in between.
    game.server().replyNext(
        "Desert.RefreshMapTeam",
        {{"state", 2}, {"averagePower", 8'000'000}, {"teamList", {self, member(2, "沈怀远"), member(3, "武德大帝")}}});
    game.expect("沈怀远");
    game.server().replyNext("Desert.ExpelMultiMapUser", Json::object());
    game.server().replyNext("Desert.RefreshMapTeam",
                            {{"state", 2}, {"averagePower", 8'000'000}, {"teamList", {self, member(3, "武德大帝")}}});
    game.tapNth("cha", 2);
    // Much shorter than the time to the next poll: the place has to be emptied by the answer to
    // the expulsion itself. The longer wait further down then covers the poll.
    game.wait(100);
    EXPECT_EQ(game.server().lastSent("Desert.ExpelMultiMapUser")["index"], 2);
    // The member is named by the index of his place alone, and no `UserGuid` goes with it.
    EXPECT_FALSE(game.server().lastSent("Desert.ExpelMultiMapUser").has("UserGuid"));
    EXPECT_FALSE(game.sees("沈怀远"));
    game.wait(1500);
    EXPECT_FALSE(game.sees("沈怀远")) << "the slot stays empty after the poll";
    EXPECT_TRUE(game.sees("武德大帝"));

    game.tap("btn_addfriend");
    game.expect("本服友邦");
    game.tapNth("邀  请", 1);
    game.expect("已邀请");
    // The tab that is not open is grey, and still opens.
    EXPECT_FALSE(game.sees("开元圣主"));
    game.tap("跨服友邦");
    game.expect("开元圣主");
    game.tap("邀  请");
    game.wait(100);
    // Friend type 1 stands for the tab of the other servers, and the user id is sent as a string.
    EXPECT_EQ(game.server().lastSent("Desert.InviteMultiMapTeam")["friendType"], 1);
    EXPECT_EQ(game.server().lastSent("Desert.InviteMultiMapTeam")["userId"], "30104");
    // Back on the first tab the friend invited before is still marked: a change of tabs does not
    // forget who was asked.
    game.tap("本服友邦");
    game.expect("已邀请");
    game.tap("发送到联盟");
    // Sending the call to the alliance starts a wait of 30 s, shown on its button.
    game.expect("30s");
    game.tourStop();
    game.tap("kit/close");
    game.wait(200);

    game.tap("开  始");
    game.expect("是否确认进入副本？");
    // The band waits for the poll that finds the game started.
    const auto poll = game.server().hold("Desert.RefreshMapTeam");
    game.tap("确  定");
    game.expect("正在进入游戏......");
    poll.release();
    for (int k = 0; k < 30 && current() != desertTeamGamePath; ++k) game.wait(200);
    ASSERT_EQ(current(), desertTeamGamePath);
    game.expect(boardFrame);
    EXPECT_TRUE(game.sees("6星沙漠宝窟"));
    EXPECT_TRUE(game.sees("btn_auto_loot")) << "the treasure game has automatic play";
    EXPECT_TRUE(game.sees("btn_continue_map")) << "and the captain's continued runs";
}

// The captain's box says that leaving uses no map: the map is used when the game starts, on the screen as on the
// server, and a lobby left before it keeps the map where it was.
TEST(DesertTeam, ATreasureMapIsUsedOnlyWhenItsGameStarts) {
    Client game = Client::inMainCity();
    // Type, item, a field left at 0, and the amount: one six-star map. The item is the same 237
    // that stands as `mapProp` in the records of continued runs.
    const AwardTuple sixStarMap{2, 237, 0, 1};
    // Reads the amount on the server's side anew on each call. Comparing it with the client's own
    // count shows that neither side takes a map before the other.
    const auto serverHolds = [&game] { return game.server().player()["items"]["237"].count(); };
    const Count held = goodsAwardMod::GetGoodsNum(sixStarMap);
    ASSERT_GT(held, 0);
    ASSERT_EQ(serverHolds(), held);
    openHub(game);
    // Enters the lobby of the six-star map from the hub. The assertion inside ends just this
    // lambda when it fails; the test itself runs on.
    const auto openLobby = [&game] {
        game.tap("main/img_treasuremap");
        game.expect("选择难度");
        game.tapNear("开  启", "六星宝图");
        game.wait(600);
        ASSERT_EQ(current(), desertTreasureMapPath);
        game.tourStop();
    };
    // Opening the lobby takes nothing from the client's count, and leaving it changes neither
    // count.
    openLobby();
    EXPECT_EQ(goodsAwardMod::GetGoodsNum(sixStarMap), held);
    game.tap("退出队伍");
    game.expect("*不扣除相关道具");
    game.tapNth("退  出", 2);
    for (int k = 0; k < 10 && current() == desertTreasureMapPath; ++k) game.wait(200);
    EXPECT_NE(current(), desertTreasureMapPath);
    EXPECT_EQ(goodsAwardMod::GetGoodsNum(sixStarMap), held);
    EXPECT_EQ(serverHolds(), held) << "no map is used by a lobby that is left";

    openLobby();
    game.tap("开  始");
    game.tap("确  定");
    game.expect("正在进入游戏......");
    // One map is gone on both sides as soon as the start is confirmed, while the band is still
    // showing.
    EXPECT_EQ(goodsAwardMod::GetGoodsNum(sixStarMap), held - 1);
    EXPECT_EQ(serverHolds(), held - 1);
}

namespace {

using desertDungeon::autoScript::AutoLoot;
using desertDungeon::autoScript::Target;

/// A 3 by 3 board with only the birth cell open, plus the cells given.
desertDungeon::baseLogic::GridList board(desertDungeon::baseLogic::Pos birth,
                                         std::vector<desertDungeon::baseLogic::GridCell> extra = {}) {
    // `gridList` is indexed by column and then by row. The extra cells replace those laid out
    // first, and updateMapData runs last because it has to see the finished grid.
    desertDungeon::baseLogic::MapData map;
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y)
            map.gridList[x][y] = {.pos = {x, y}, .isOpen = (birth == desertDungeon::baseLogic::Pos{x, y}) ? 1 : 0};
    }
    for (const auto& cell : extra) map.gridList[cell.pos.x][cell.pos.y] = cell;
    desertDungeon::baseLogic::updateMapData(map);
    return map.gridList;
}

}

TEST(DesertTeam, AutomaticPlaySweepsColumnsAwayFromTheBirthSide) {
    Client game = Client::inMainCity();
    game.setSwitch("desertNewContent", 1);
    struct Case {
        desertDungeon::baseLogic::Pos birth;
        std::optional<desertDungeon::baseLogic::Pos> target;
    };
    // From column 0 the sweep goes right, from column 2 it goes left, and it begins in the birth
    // column itself, at the top row. A birth cell in the middle column belongs to neither side and
    // yields no target.
    for (const Case& c : {Case{{0, 1}, {{0, 0}}}, Case{{2, 1}, {{2, 0}}}, Case{{1, 1}, std::nullopt}}) {
        const auto cells = board(c.birth);
        AutoLoot loot;
        // The grid is passed by address and is declared before `loot`, so it outlives the search.
        // The 500 is the player's blood, against which monsters are measured.
        loot.mapBaseData(&cells, 500, c.birth, Json::object());
        const auto found = loot.columnFirstAutoLoot();
        // The result is an optional within an optional: the outer one must be filled in all three
        // cases, and the inner one tells whether there is a cell to act on.
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->has_value(), c.target.has_value());
        if (c.target && *found) {
            EXPECT_EQ((**found).pos, *c.target);
        }
    }

    // Cells that the server puts at the far ends of the range are reached without a walk through the empty columns
    // and rows between: from the left edge the first column is swept first, from the right edge the last.
    constexpr int farthest = std::numeric_limits<int>::max();
    const auto closed = [](int x, int y) {
        return desertDungeon::baseLogic::GridCell{.pos = {x, y}, .isTouchable = 1};
    };
    // Two closed cells in a grid of otherwise absent ones. They do not pass through updateMapData,
    // so the helper above marks them as touchable by hand.
    desertDungeon::baseLogic::GridList far;
    far[0][farthest] = closed(0, farthest);
    far[farthest][farthest] = closed(farthest, farthest);
    for (const auto& [birth, target] : {std::pair{0, 0}, std::pair{farthest, farthest}}) {
        AutoLoot loot;
        loot.mapBaseData(&far, 500, {birth, 1}, Json::object());
        const auto found = loot.columnFirstAutoLoot();
        ASSERT_TRUE(found && *found);
        EXPECT_EQ((**found).pos, (desertDungeon::baseLogic::Pos{target, farthest}));
    }

    // An open monster as strong as the player is skipped; an elite of equal blood is taken, without its blood.
    const auto monster = [](int x, int y, int id) {
        return desertDungeon::baseLogic::GridCell{
            .pos = {x, y}, .isOpen = 1, .gridEventData = {.eventId = id, .blood = 500, .maxBlood = 500}};
    };
    // Both monsters stand in the birth column with 500 blood, equal to the player's. The one in
    // row 0 would come first but has the ordinary id 4 and is passed over; the one in row 2 has
    // the elite id 27 and is chosen.
    const auto cells = board({0, 1}, {monster(0, 0, 4), monster(0, 2, 27)});
    AutoLoot loot;
    loot.mapBaseData(&cells, 500, {0, 1}, Json::object());
    const auto found = loot.columnFirstAutoLoot();
    ASSERT_TRUE(found && *found);
    EXPECT_EQ((**found).pos, (desertDungeon::baseLogic::Pos{0, 2}));
    EXPECT_EQ((**found).gridType, Target::Type::handleEvent);
    EXPECT_FALSE((**found).monsterBlood.has_value());

    loot.setAutoLootOptions({{"handleRandomEvent", 0}});
    EXPECT_EQ(loot.getAutoLootOptions().handleRandomEvent, 1) << "without the first two switches nothing changes";
    // With both attack switches present the options are replaced as a whole, and a switch that the
    // input lacks, such as the one for herbs, reads as 0. The call before this one lacked them and
    // left the default of 1 in place.
    loot.setAutoLootOptions({{"atkTrashMob", 1}, {"atkElite", 1}});
    EXPECT_EQ(loot.getAutoLootOptions().handleHerbFarmingEvent, 0);
    loot.setAutoLootIsEnable(true);
    EXPECT_TRUE(loot.getAutoLootIsEnable());
    game.setSwitch("desertNewContent", 0);
    // The same call as above now leaves automatic play off, because the switch is looked at when
    // it is set.
    loot.setAutoLootIsEnable(true);
    EXPECT_FALSE(loot.getAutoLootIsEnable()) << "only with the new content switched on";
}

TEST(DesertTeam, AutomaticPlayOpensCellsEveryHalfSecondUntilStopped) {
    Client game = Client::inMainCity();
    game.setSwitch("desertNewContent", 1);
    game.server().replyAlways("Desert.RefreshGobi", {{"gameStage", 3}});
    // A cell that refuses to open would keep automatic play at it. That none of these requests is
    // seen further down shows that it stays with the monster in the column before.
    game.server().replyAlways("Desert.TurnGobiSquare", {{"isSuccess", false}});
    Json record = gameRecord(800, 300, {{"isShowAutoLoot", true}});
    openGame(game, record);
    game.tap("btn_auto_loot");
    game.expect("自动托管");
    EXPECT_TRUE(game.sees("攻击普通怪"));
    game.tap("开启托管");
    game.wait(100);
    EXPECT_EQ(game.server().sent("Desert.Setting").size(), 1U);
    game.expect("自动战斗中");
    // At a step each 500 ms, 1.6 s hold three steps, which is the lower bound checked below.
    game.wait(1600);
    // The column nearest the birth side first: the monster of column 1 before the closed cell of column 2.
    const auto opened = game.server().sent("Desert.TriggerGobiEvent").size();
    EXPECT_GE(opened, 3U) << "a step each 500 ms, without waiting for the answer";
    EXPECT_EQ(game.server().lastSent("Desert.TriggerGobiEvent")["pos"], Json::array({1, 0}));
    EXPECT_EQ(game.server().lastSent("Desert.TriggerGobiEvent")["isAutoLoot"], 1);
    game.tourStop();

    // The closed cell {2, 0} would be opened by a tap in manual play. Here it must send nothing,
    // or the player and the automatic play would act on the board side by side.
    tapCell(game, 2, 0);
    EXPECT_TRUE(game.server().sent("Desert.TurnGobiSquare").empty()) << "a tap during automatic play does nothing";
    game.tap("btn_auto_loot_cancel");
    game.expect("中止托管");
    EXPECT_TRUE(game.sees("托管中..."));
    game.tap("中止托管");
    game.wait(100);
    // Counted after a short pause, so that a step already under way is included. In the 1.5 s that
    // follow, three more would be due if the stop had failed.
    const auto stopped = game.server().sent("Desert.TriggerGobiEvent").size();
    game.wait(1500);
    EXPECT_EQ(game.server().sent("Desert.TriggerGobiEvent").size(), stopped);
}

TEST(DesertTeam, AutomaticPlayAttacksAnEliteAsStrongAsThePlayer) {
    Client game = Client::inMainCity();
    game.setSwitch("desertNewContent", 1);
    game.server().replyAlways("Desert.RefreshGobi", {{"gameStage", 3}});
    // The empty answer changes neither side's blood, so the elite stays at 800 and the equal
    // strength holds for the whole test.
    game.server().replyAlways("Desert.TriggerGobiEvent", Json::object());
    Json record =
        gameRecord(800, 300, {{"isShowAutoLoot", true}, {"autoLootOptions", {{"atkTrashMob", 1}, {"atkElite", 1}}}});
    // Replaces the ordinary monster in the second cell of the list, {1, 0}, by an elite with the
    // player's own 800 blood. The edit works within the record, so the other cells stay as
    // gameRecord made them.
    record.edit("mapData")
        .edit("gridList")
        .editItems()[1]
        .set("gridEventData", {{"eventId", 27}, {"blood", 800}, {"maxBlood", 800}});
    openGame(game, record);
    game.tap("btn_auto_loot");
    game.tap("开启托管");
    game.wait(1200);
    EXPECT_FALSE(game.sees("当前血量不足！"));
    ASSERT_FALSE(game.server().sent("Desert.TriggerGobiEvent").empty());
    EXPECT_EQ(game.server().lastSent("Desert.TriggerGobiEvent")["pos"], Json::array({1, 0}));

    // The player's own tap on it is still held to a stronger blood.
    game.tap("btn_auto_loot_cancel");
    game.tap("中止托管");
    game.wait(100);
    const auto sent = game.server().sent("Desert.TriggerGobiEvent").size();
    // Same cell, same blood as in the attacks before: what differs is who asks. Automatic play
    // takes an elite of equal strength, while a tap needs more blood than the monster has.
    tapCell(game, 1, 0);
    game.expect("当前血量不足！");
    EXPECT_EQ(game.server().sent("Desert.TriggerGobiEvent").size(), sent);
}

TEST(DesertTeam, AnObserverSeesMarkersAndChestAndLeavesADissolvedGame) {
    Client game = Client::inMainCity();
    game.setSwitch("desertNewContent", 1);
    // `isObserve` turns the scene into a view of another team. It then asks Desert.Watching with
    // the room id, and the cure button is missing.
    Json record =
        gameRecord(800, 300, {{"isObserve", 1}, {"roomId", "r1"}, {"treasureChestState", 1}, {"maxTreasureChest", 3}});
    Json list = record["teamDataList"];
    // Both members are put on the same cell, and two markers must still be drawn. The list is a
    // copy, so it has to be set back into the record after the edits.
    list.editItems()[0].set("curPos", Json::array({0, 0}));
    list.editItems()[1].set("curPos", Json::array({0, 0}));
    record.set("teamDataList", list);
    game.server().replyAlways("Desert.Watching",
                              {{"gameData", record}, {"treasureChestState", 1}, {"maxTreasureChest", 3}});
    openGame(game, record);
    game.wait(300);
    EXPECT_EQ(game.server().lastSent("Desert.Watching")["roomId"], "r1");
    EXPECT_FALSE(game.sees("btn_treatment"));
    const Rect first = game.locate("head_bg_enemy");
    EXPECT_EQ(game.count("head_bg_enemy"), 2);
    game.tourStop();
    tapCell(game, 2, 0);
    EXPECT_TRUE(game.server().sent("Desert.TurnGobiSquare").empty());

    // The chest's own reply gives the reward. The standing answer of the poll is changed to state
    // 2 before the tap, so that a poll arriving afterwards agrees with the opened chest.
    game.server().replyNext("Desert.Scramble", {{"rewards", {{1, 4, 0, 30}}}});
    game.server().replyAlways("Desert.Watching",
                              {{"gameData", record}, {"treasureChestState", 2}, {"maxTreasureChest", 3}});
    game.tap("box_4");
    game.expect("获得了观战礼包");
    dismissRewards(game, "获得了观战礼包");
    EXPECT_TRUE(game.sees("已领取"));
    // A second tap on the opened chest explains that nothing is left and shows 3 of 3 taken, the 3
    // being `maxTreasureChest`.
    game.tap("choose_box_open_empty");
    game.expect("手慢了，观战宝箱已被领完");
    EXPECT_TRUE(game.sees("已被领取：3/3"));
    static_cast<void>(first);

    // `isDisband` in a poll ends the watching by itself: the notice appears and the scene returns
    // to the hub without a tap.
    game.server().replyAlways("Desert.Watching", {{"gameData", record}, {"isDisband", 1}});
    game.expect("副本已结束，自动退出观战", 3000);
    game.wait(600);
    EXPECT_TRUE(game.isIn(Scene::SCENE_DESERT_DUNGEON));
}

namespace {

// `state` is the step of the matching: these tests use 1 for the start view, 3 for a team found
// and 4 for a complete one. The second difficulty has no challenge left and asks for a level of
// 99.
Json matching(int state, Json more = Json::object()) {
    Json data = {{"matchingState", state},
                 {"matchingTeamId", "g2"},
                 {"matchingDiffInfo",
                  {{{"diffId", 1}, {"challenge", 3}, {"maxChallenge", 3}},
                   {{"diffId", 2}, {"challenge", 0}, {"maxChallenge", 3}, {"needKingLv", 99}}}}};
    return data.merge(more);
}

// The second member has no name on purpose; the list must show its placeholder for him.
Json two() {
    return Json::array(
        {{{"index", 1}, {"name", "顾清辞"}, {"isMy", true}, {"areaId", 1}}, {{"index", 2}, {"areaId", 2}}});
}

}

TEST(DesertTeam, MatchingReadsEachCountdownOnceAndRefusesWhatItMust) {
    Client game = Client::inMainCity();
    game.server().replyAlways(
        "Desert.RefreshGobi",
        {{"gameStage", 1}, {"matchingData", matching(3, {{"matchingEndCd", 90}, {"matchingTeamData", two()}})}});
    game.open(desertMatchPath,
              HostParams{matching(
                  3, {{"matchingEndCd", 9}, {"matchingTeamData", two()}, {"bossKillRewards", {{1, 4, 0, 55}}}})});
    game.expect("已加入队伍");
    EXPECT_TRUE(game.sees("玩家名字有八个字")) << "a member without a name";
    const Count gold = roleRtUtils::getGoldNum();
    game.wait(2500);
    EXPECT_GE(game.server().sent("Desert.RefreshGobi").size(), 2U);
    game.tourStop();
    // From here the polls say stage 3, which means that the player is in no matching any more. The
    // list is emptied and that poll is the last one, as the equal counts before and after two
    // seconds show.
    game.server().replyAlways("Desert.RefreshGobi", {{"gameStage", 3}});
    game.wait(1200);
    EXPECT_FALSE(game.sees("已加入队伍")) << "a poll of stage 3 bares the list";
    EXPECT_TRUE(game.sees("君王等级要求：lv.99"));
    const auto polls = game.server().sent("Desert.RefreshGobi").size();
    game.wait(2000);
    EXPECT_EQ(game.server().sent("Desert.RefreshGobi").size(), polls) << "and ends the chain";

    EXPECT_EQ(roleRtUtils::getGoldNum(), gold) << "the boss-kill rewards were credited once, at the entry";
    dismissRewards(game, "击败宝箱之魂获得了遗迹宝藏！");
    game.tourStop();
    game.tap("匹  配");
    game.expect("今日已经挑战过该场");
    // The refusal is decided on the client: no request to join goes out.
    EXPECT_TRUE(game.server().sent("Desert.JoinTeam").empty());
}

TEST(DesertTeam, AloneInACompleteTeamThePlayerMayEnterOrLeave) {
    Client game = Client::inMainCity();
    // The only member is the player himself. The record says that the team is complete and gives a
    // start countdown of 3, but with no mate it must not run.
    Json alone = Json::array({{{"index", 1}, {"name", "顾清辞"}, {"isMy", true}}});
    game.open(desertMatchPath, HostParams{matching(4, {{"matchingTeamData", alone}, {"startGameCd", 3}})});
    game.expect("*退出本次匹配不消耗次数");
    // Longer than the countdown of 3 s, so a start that was wrongly counted down would have shown
    // by now.
    game.wait(4000);
    EXPECT_TRUE(game.server().sent("Desert.RefreshGobi").empty()) << "no poll, no countdown alone";
    // The empty answer is enough to leave: the scene returns to its first view, without the band
    // of the entry.
    game.server().replyNext("Desert.ExitTeam", Json::object());
    game.tap("离 开");
    game.wait(200);
    EXPECT_FALSE(game.sees("正在进入战场......"));
    EXPECT_TRUE(game.sees("戈壁寻宝"));
}

TEST(DesertTeam, APastDayEndOpensOneBoxAndSendsNothing) {
    Client game = Client::inMainCity();
    // The stamp lies long in the past, so the day's activity is over from the moment the scene
    // opens.
    game.open(desertMatchPath, HostParams{matching(1, {{"endGameStamp", 1000}})});
    game.expect("戈壁寻宝");
    game.tap("匹  配");
    game.wait(100);
    // One confirmation must be enough to reach the hub. A further box opened by the tap on the
    // match button would still stand in the way.
    game.tap("确  定");
    game.wait(300);
    ASSERT_TRUE(game.isIn(Scene::SCENE_DESERT_DUNGEON)) << "confirming the box goes back";
    EXPECT_TRUE(game.server().sent("Desert.JoinTeam").empty());
}

TEST(DesertTeam, AContinuedRunGoesOnAfterTheBossWithOneEnterInFlight) {
    Client game = Client::inMainCity();
    game.setSwitch("desertNewContent", 1);
    // The first of at most three maps is in use and continuing is enabled, so the fall of the boss
    // leads into the next map instead of the exit.
    const Json info = {{"isEnable", 1}, {"mapProp", {2, 237, 0, 2}}, {"curUseMapValue", 1}, {"maxUseMapValue", 3}};
    Json record = withMap(gameRecord(800, 300, {{"isShowAutoLoot", true}, {"continueMapInfo", info}}), bossMap(0));
    game.server().replyAlways("Desert.RefreshGobi", poll(record, {{"continueMapInfo", info}}));
    // With the entry held, the box stays in the state of waiting for the next map. It asks again
    // each second at most while nothing is in flight, so five seconds must leave a single request.
    const auto entry = game.server().hold("Desert.EnterMultiMap");
    openGame(game, withMap(Json(record).set("continueMapInfo", info), bossMap(300)));
    game.expect("队伍信息");
    EXPECT_TRUE(game.sees("已开启自动续图，正在进入下一张图"));
    EXPECT_TRUE(game.sees("击败首领怪获得奖励"));
    game.tourStop();
    EXPECT_TRUE(game.server().sent("Desert.Waiting").empty()) << "a run that goes on asks no wait time";
    game.wait(5000);
    EXPECT_EQ(game.server().sent("Desert.EnterMultiMap").size(), 1U);
    Json next = gameRecord(900, 300, {{"continueMapInfo", info}});
    next.edit("mapData").set("curMapIndex", 0);
    // The polls must change to the new game before the entry is answered. Otherwise the next one
    // would still report the fallen boss of the old map to the new board.
    game.server().replyAlways("Desert.RefreshGobi", poll(next));
    // The box goes, and the board is built again within the same scene: layer 1 and the new blood
    // of 900.
    entry.answer({{"state", 3}, {"gameData", next}, {"continueMapInfo", info}});
    game.wait(800);
    EXPECT_FALSE(game.sees("队伍信息"));
    EXPECT_TRUE(game.sees("第 1 层"));
    EXPECT_TRUE(game.sees("900/1000"));
}

TEST(DesertTeam, TheHubsWatchButtonOpensAnotherTeamsBoard) {
    Client game = Client::inMainCity();
    game.setSwitch("desertNewContent", 1);
    openHub(game);
    game.expect("desert_observe_circle", 3000);
    game.tap("desert_observe_circle");
    game.expect("观  看");
    // The position is counted from 1, so this is the first game of the list.
    game.tapNth("观  看", 1);
    game.wait(600);
    ASSERT_EQ(current(), desertTeamGamePath);
    game.expect(boardFrame);
    EXPECT_TRUE(game.sees("6星沙漠宝窟"));
    // The first game offered at noon of the test clock's first day began five minutes before.
    EXPECT_EQ(game.server().lastSent("Desert.Watching")["matchingTeamId"], "9799");
    EXPECT_TRUE(game.sees("box_4"));
    game.tourStop();

    // Another game from the board's own list.
    game.tap("btn_desert_map_observe");
    game.expect("观  看");
    game.tapNth("观  看", 2);
    // The scene's name is the same before and after, so the id in the last watch request is what
    // proves that the board changed to the second game.
    game.wait(600);
    EXPECT_EQ(game.server().lastSent("Desert.Watching")["matchingTeamId"], "9800");
    EXPECT_EQ(current(), desertTeamGamePath);
}

namespace {

// `average` is what the server claims and is not derived from the rows, whose mean is (6000 +
// 4000) / 2 = 5000. The boss power is a string, and 56000000 is shown as 5600 times ten thousand.
// The members stand at places 1 and 3, so place 2 is free.
Json lobbyRecord(bool isCaptain, double average) {
    return {{"teamId", "77"},
            {"mapName", "五星宝图"},
            {"bossPower", "56000000"},
            {"isCaptain", isCaptain},
            {"averagePower", average},
            {"needPower", 5000},
            {"roomId", "r77"},
            {"teamList",
             {{{"index", 1}, {"name", "顾清辞"}, {"isSelf", true}, {"power", 6000}},
              {{"index", 3}, {"name", "温如玉"}, {"power", 4000}}}}};
}

}

TEST(DesertTeam, TheLobbyChecksThePowerAndNoticesALostPlace) {
    Client game = Client::inMainCity();
    // The poll repeats the same two members and the average of 4000, so nothing in the lobby
    // changes while the start is tried.
    game.server().replyAlways("Desert.RefreshMapTeam",
                              {{"state", 2}, {"averagePower", 4000}, {"teamList", lobbyRecord(true, 0)["teamList"]}});
    game.open(desertTreasureMapPath, HostParams{lobbyRecord(true, 4000)});
    game.expect("BOSS战力：5600万");
    EXPECT_TRUE(game.sees("温如玉"));
    game.tap("开  始");
    game.tap("确  定");
    // The rows alone would average the needed 5000; it is the 4000 sent as `averagePower` that
    // falls short. The start is refused without a request.
    game.expect("队伍平均战力未满足进入副本需求");
    EXPECT_TRUE(game.server().sent("Desert.StartMultiMapTeam").empty());

    game.tap("退出队伍");
    game.expect("退出将解散队伍，是否确认退出？");
    EXPECT_TRUE(game.sees("*不扣除相关道具"));
    game.tap("取  消");

    // State 2 says that the lobby still exists, but the player is not in its list. That is read as
    // his having been expelled, and it ends the polling.
    game.server().replyAlways("Desert.RefreshMapTeam", {{"state", 2}, {"teamList", Json::array()}});
    game.expect("您已被请出队伍", 3000);
    const auto polls = game.server().sent("Desert.RefreshMapTeam").size();
    game.wait(2000);
    EXPECT_EQ(game.server().sent("Desert.RefreshMapTeam").size(), polls) << "the poll has stopped";
}

TEST(DesertTeam, ALongTeamListKeepsWhatTheSlotsShowAndWhetherThePlayerIsInIt) {
    Client game = Client::inMainCity();
    Json members = Json::array();
    // The indexes run through 1 to 5 four thousand times, while the lobby shows three places. The
    // player's own row is put in the middle with index 9, which no place shows.
    for (int k = 0; k < 20'000; ++k) members.push({{"index", k % 5 + 1}, {"name", text::cat("队员", k)}});
    members.editItems()[9'000] = {{"index", 9}, {"name", "顾清辞"}, {"isSelf", true}};
    Json record = lobbyRecord(true, 4000);
    record.set("teamList", members);
    desertDungeon::treasureMap::Model model;
    model.init(record);
    std::vector<std::pair<int, std::string>> kept;
    for (const auto& member : model.teamData.teamList) kept.emplace_back(member.index, member.name);
    // Index 1 last occurs at k = 19995, since 19995 % 5 + 1 = 1, and the next two follow it.
    // Indexes 4 and 5 are dropped. The player's row stays in spite of its 9, because without it
    // the lobby would take him for expelled, and it comes first because 9000 lies before 19995.
    EXPECT_THAT(kept, testing::ElementsAre(testing::Pair(9, "顾清辞"), testing::Pair(1, "队员19995"),
                                           testing::Pair(2, "队员19996"), testing::Pair(3, "队员19997")))
        << "the last member at each slot, and the player, in the order listed";
}

TEST(DesertTeam, AMemberOfADissolvedLobbySeesNoCaptainsButtons) {
    Client game = Client::inMainCity();
    // State 1 reports the lobby as dissolved. The record makes the player an ordinary member, so
    // the buttons to start, to invite and to expel must be missing.
    game.server().replyAlways("Desert.RefreshMapTeam", {{"state", 1}});
    game.open(desertTreasureMapPath, HostParams{lobbyRecord(false, 9000)});
    game.expect("队伍已解散", 3000);
    EXPECT_FALSE(game.sees("开  始"));
    EXPECT_FALSE(game.sees("btn_addfriend"));
    EXPECT_FALSE(game.sees("other_new/cha"));
    game.tap("kit/close");
    game.wait(400);
    EXPECT_TRUE(game.isIn(Scene::SCENE_DESERT_DUNGEON));
}

TEST(DesertTeam, TheDailyGameEndsWithTheDayAndABossLayerNamesItsGuard) {
    Client game = Client::inMainCity();
    game.server().replyAlways("Desert.RefreshGobi", {{"gameStage", 3}});
    const UnixStamp now = timeMod::getTime();
    // The end is set two seconds ahead of the clock read just before, so the countdown is seen
    // running and then reaching zero.
    openGame(game, withMap(gameRecord(800, 300, {{"endGameStamp", (now + 2).seconds}}), bossMap(500)));
    EXPECT_TRUE(game.sees("古城遗迹"));
    EXPECT_TRUE(game.sees("击杀遗迹守卫"));
    EXPECT_FALSE(game.sees("遗迹守卫:")) << "no introduction when the game opens on its boss layer";
    // The text stops before the last digit, so it matches whichever second below ten is shown.
    game.expect("结束倒计时：00:00:0", 1000);
    game.expect("今日活动时间已到，请明日再继续挑战", 4000);
    // Time enough for a repeated check of the end, which must not open the box a second time.
    game.wait(1500);
    EXPECT_EQ(game.count("今日活动时间已到，请明日再继续挑战"), 1);
    game.tap("确  定");
    game.wait(400);
    EXPECT_TRUE(game.isIn(Scene::SCENE_DESERT_DUNGEON));
}

TEST(DesertTeam, ACellsRewardsAndACureWhoseRepliesComeAfterThePlayerHasLeftStillReachTheStore) {
    {
        // The inner block ends this client before the second half makes its own, so the two halves
        // share no scene and no held reply.
        Client game = Client::inMainCity();
        game.server().replyAlways("Desert.RefreshGobi", {{"gameStage", 3}});
        openGame(game, gameRecord(800, 300));
        const Count gold = roleRtUtils::getGoldNum();
        const auto opening = game.server().hold("Desert.TurnGobiSquare");
        tapCell(game, 2, 0);
        game.open(Scene::SCENE_MAIN_CITY);
        // The board that asked is gone when this arrives. The 50 gold must be credited all the
        // same, because the server has already given them.
        opening.answer({{"isSuccess", true},
                        {"gridEventData", {{"eventId", 0}}},
                        {"awardPunishData", {{"rewards", {{1, 4, 0, 50}}}}}});
        game.wait(300);
        EXPECT_EQ(roleRtUtils::getGoldNum(), gold + 50);
    }
    Client game = Client::inMainCity();
    game.server().replyAlways("Desert.RefreshGobi", {{"gameStage", 3}});
    openGame(game, gameRecord(300, 300));
    game.tap("btn_treatment");
    game.expect("购买次数：1/1");
    const Count gold = roleRtUtils::getGoldNum();
    const auto cure = game.server().hold("Desert.GobiCure");
    game.tap("购 买");
    game.open(Scene::SCENE_MAIN_CITY);
    // The price of the cure is taken when the answer comes. It must reach the store although the
    // blood has no bar left to be drawn on.
    cure.answer({{"awardPunishData", {{"blood", 500}}}, {"treatment", 1}});
    game.wait(300);
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold - 10);
}

namespace {

/// What a wait box did: its polls, continues and exits.
struct WaitCalls {
    // Shared between the test and the box's callbacks, which may still run after openWaitBox has
    // returned.
    int polls = 0, continues = 0, exits = 0;
};

// Builds the box with the player as captain and one mate. `wait` is the time given by the server,
// while `answer` is what each poll receives. The time tip is created in a separate call, which
// also starts the countdown that the tests wait for.
Ref<desertDungeon::component::WaitResultBox> openWaitBox(const Json& info, std::shared_ptr<WaitCalls> calls,
                                                         std::optional<Count> wait, bool isObserve = false,
                                                         desertDungeon::WaitState answer = {.waitCd = 20}) {
    const Json team = {{{"userId", "10001"}, {"name", "顾清辞"}, {"isMy", true}, {"isCaptain", 1}},
                       {{"userId", "20001"}, {"name", "沈怀远"}, {"isCaptain", 0}}};
    auto box =
        desertDungeon::component::createWaitResultBox({.frameStyle = 2,
                                                       .continueMapInfo = info,
                                                       .serverWaitTime = wait,
                                                       .teamInfo = team,
                                                       .isObserve = isObserve,
                                                       .onExit = [calls] { ++calls->exits; },
                                                       .onContinueGame = [calls] { ++calls->continues; },
                                                       .onLoop =
                                                           [calls, answer](Outcome<desertDungeon::WaitState> outcome) {
                                                               // The poll is answered within the call itself, so an
                                                               // answer that says the run goes on takes effect
                                                               // before the box is returned to the test.
                                                               ++calls->polls;
                                                               outcome.onSuccess(answer);
                                                           }});
    box->createTimeTip();
    return box;
}

}

TEST(DesertTeam, TheWaitBoxFollowsItsStateTable) {
    Client game = Client::inMainCity();
    struct Case {
        int isEnable, isLastMap;
        bool isObserve;
        // The inputs are the state of the continued run, whether this was the last map, and
        // whether the player watches. The outputs say which buttons and tip appear, whether the
        // box polls, and whether it ends by asking for the next map or by leaving.
        bool hasButtons, hasTip, polls, continues;
    } const cases[] = {
        {0, 0, false, true, false, true, false},  {1, 0, false, false, true, false, true},
        {1, 1, false, true, false, true, true},   {2, 0, false, false, false, false, false},
        {2, 1, false, false, false, true, false}, {1, 0, true, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "isEnable " << c.isEnable << ", isLastMap " << c.isLastMap
                                        << (c.isObserve ? ", watching" : ""));
        auto calls = std::make_shared<WaitCalls>();
        const Json info = {{"isEnable", c.isEnable}, {"isLastMap", c.isLastMap}, {"mapProp", {2, 237, 0, 1}}};
        // The poll repeats the state of the case. Its `waitCd` of 20 must not lengthen the wait of
        // 3 s: the cases that leave have done so within the 5.2 s below.
        auto box = openWaitBox(info, calls, 3, c.isObserve, {.waitCd = 20, .isEnable = c.isEnable});
        EXPECT_EQ(game.sees("离  开"), c.hasButtons);
        EXPECT_EQ(game.sees("继续开启"), c.hasButtons) << "the player is the captain";
        EXPECT_EQ(game.sees("退出观战"), c.isObserve);
        EXPECT_EQ(game.sees("已开启自动续图，正在进入下一张图"), c.hasTip);
        // A poll that says the run goes on goes on at once.
        EXPECT_EQ(game.sees("3秒后自动关闭"), !(c.polls && c.continues));
        // Three seconds of countdown and two more, which leaves time for at least two calls in the
        // cases that ask for the next map.
        game.wait(5200);
        EXPECT_EQ(calls->polls > 0, c.polls);
        if (c.continues) {
            EXPECT_GE(calls->continues, 2) << "at zero it asks again each second until it is destroyed";
            EXPECT_TRUE(game.sees("地图数据加载中..."));
            EXPECT_EQ(calls->exits, 0);
        } else {
            EXPECT_EQ(calls->continues, 0);
            EXPECT_EQ(calls->exits, 1);
            EXPECT_FALSE(game.sees("队伍信息"));
        }
        // A box that has left is already destroyed and its reference is empty. One that goes on
        // asking is still there and has to be ended here, so that it does not reach into the next
        // case.
        if (box) box->destroy();
        EXPECT_FALSE(box);
        game.wait(100);
    }
}

TEST(DesertTeam, AMemberWhoLeftTheWaitStaysMarkedAndAStoppedRunGreysTheContinue) {
    Client game = Client::inMainCity();
    auto calls = std::make_shared<WaitCalls>();
    const Json info = {{"isEnable", 0}, {"mapProp", {2, 237, 0, 1}}};
    auto box = openWaitBox(info, calls, 10);
    EXPECT_FALSE(game.sees("已离开"));
    box->updateRoleState(Json::array({{{"userId", "20001"}, {"isExit", 1}}}));
    game.expect("已离开");
    // The later state says that the mate is present again, as an older answer could. Having left
    // is final, so the mark stays.
    box->updateRoleState(Json::array({{{"userId", "20001"}, {"isExit", 0}}}));
    EXPECT_TRUE(game.sees("已离开")) << "never back from having left";
    box->destroy();

    // A poll that says a member left stops the run: the captain's continue turns grey and only says why.
    auto stopped = std::make_shared<WaitCalls>();
    // State 2 in the poll's answer is what stops the run, although the box was opened with state
    // 0. The buttons stay, and a tap on the grey one neither continues nor leaves.
    auto second = openWaitBox(info, stopped, 10, false, {.waitCd = 8, .isEnable = 2});
    game.wait(1100);
    game.tap("继续开启");
    game.expect("有队员离开,队伍解散");
    EXPECT_EQ(stopped->exits, 0);
    second->destroy();
}

TEST(DesertTeam, ARewardBoxGrowsByARowForEveryFourRewards) {
    // Up to four rewards, none included, take one row and a height of 350. Each further row adds
    // 80: five need two rows and 430, nine need three and 510.
    const std::pair<std::size_t, double> cases[] = {{0, 350}, {1, 350}, {4, 350}, {5, 430}, {8, 430}, {9, 510}};
    for (const auto& [rewards, height] : cases)
        EXPECT_EQ(desertDungeon::component::rewardBoxHeight(rewards), height) << rewards << " rewards";
}

TEST(DesertTeam, TheObserveListTellsHowLongEachGameHasRun) {
    Client game = Client::inMainCity();
    using desertDungeon::ObservedTeam;
    const auto team = [](const char* id, Count gameTime) {
        return ObservedTeam{.matchingTeamId = id,
                            .roomId = std::string("room-") + id,
                            .remainContinueMaps = 2,
                            .mapProp = {2, 237, 0, 1},
                            .gameTime = gameTime,
                            .teamList = {{.isCaptain = true, .name = std::string("队长") + id, .headId = 1001},
                                         {.name = "队员", .headId = 1003}}};
    };
    auto chosen = std::make_shared<Json>();
    // The times cover the units: 7300 s is two hours and 100 s and shows the whole hours, 59 s
    // stays in seconds, and 0 leaves the text out.
    desertDungeon::component::createObserveList({.observeList = {team("a", 7300), team("b", 59), team("c", 0)},
                                                 .onRelease = [chosen](const Json& teamId, const Json& roomId) {
                                                     *chosen = {teamId, roomId};
                                                 }});
    game.expect("平台六星宝图");
    EXPECT_TRUE(game.sees("已开始2小时"));
    EXPECT_TRUE(game.sees("已开始59秒"));
    EXPECT_FALSE(game.sees("已开始0秒")) << "a game of 0 s says nothing";
    EXPECT_TRUE(game.sees("队长a"));
    game.wait(400);
    game.tourStop();
    // The second button belongs to the game `b`. The callback receives its team id and its room id
    // in this order, and the choice closes the list.
    game.tapNth("观  看", 2);
    game.wait(100);
    EXPECT_EQ(*chosen, Json::array({"b", "room-b"}));
    EXPECT_FALSE(game.sees("平台六星宝图"));
}

TEST(DesertTeam, AThreeStarTreasureRunLeadsThroughItsEliteToTheBossAndTheWait) {
    Client game = Client::inMainCity();
    // No reply is queued in this test: the run is played against the test server's own rules, from
    // the lobby to the exit.
    game.setSwitch("desertNewContent", 1);
    openHub(game);
    game.tap("main/img_treasuremap");
    game.expect("选择难度");
    game.tapNear("开  启", "三星宝图");
    game.wait(600);
    ASSERT_EQ(current(), desertTreasureMapPath);
    game.tap("开  始");
    game.tap("确  定");
    for (int k = 0; k < 30 && current() != desertTeamGamePath; ++k) game.wait(200);
    ASSERT_EQ(current(), desertTeamGamePath);
    game.expect(boardFrame);
    EXPECT_TRUE(game.sees("3星沙漠宝窟"));
    EXPECT_TRUE(game.sees("击杀所有精英怪       ：0/1"));

    // The elite stands beside the birth cell: open it, then two blows.
    tapCell(game, 1, 0);
    game.wait(400);
    // The pause lets the outcome of a blow be drawn before the next one. Exactly two requests are
    // expected, so a blow that was refused or sent twice would show.
    for (int blow = 0; blow < 2; ++blow) {
        tapCell(game, 1, 0);
        game.wait(900);
    }
    EXPECT_EQ(game.server().sent("Desert.TriggerGobiEvent").size(), 2U);
    game.expect("已击杀所有精英怪", 6000);
    game.expect("古城遗迹", 8000);
    game.expect("擅闯古城者，死！");
    game.wait(600);
    game.tourStop();
    // The boss's words are tapped away first, so that they do not cover the boss when the blows
    // begin.
    game.tap("擅闯古城者，死！");
    game.wait(300);

    // The boss falls to the player's blows and the mates'.
    for (int k = 0; k < 12 && !game.sees("队伍信息"); ++k) {
        if (game.sees("game/boss/boss2")) game.tap("game/boss/boss2");
        game.wait(700);
    }
    game.expect("队伍信息", 5000);
    EXPECT_FALSE(game.server().sent("Desert.Waiting").empty()) << "no run goes on: the server gives the wait";
    EXPECT_TRUE(game.sees("击败首领怪获得奖励"));
    game.tourStop();
    game.tap("离  开");
    game.wait(800);
    EXPECT_FALSE(game.server().sent("Desert.Leave").empty());
    EXPECT_TRUE(game.isIn(Scene::SCENE_DESERT_DUNGEON));
}

TEST(DesertTeam, AnEnterOfTheNextRunThatBuildsNothingIsAskedAgain) {
    // A reply without `Body` and a quiet refusal show no box: the next second asks again.
    for (const Json& envelope : {Json{{"Stat", 1}}, Json{{"Stat", 870702}, {"uiType", 2}}}) {
        SCOPED_TRACE(envelope.dump());
        Client game = Client::inMainCity();
        game.setSwitch("desertNewContent", 1);
        const Json info = {{"isEnable", 1}, {"mapProp", {2, 237, 0, 2}}, {"curUseMapValue", 1}, {"maxUseMapValue", 3}};
        Json record = withMap(gameRecord(800, 300, {{"isShowAutoLoot", true}, {"continueMapInfo", info}}), bossMap(0));
        game.server().replyAlways("Desert.RefreshGobi", poll(record, {{"continueMapInfo", info}}));
        // Replaces the whole envelope of one reply, not just its body, which is what allows an
        // answer without `Body`. The requests after it get the server's normal treatment.
        game.server().replyNextEnvelope("Desert.EnterMultiMap", envelope);
        openGame(game, withMap(Json(record).set("continueMapInfo", info), bossMap(300)));
        game.expect("队伍信息");
        // Covers the fall of the boss, the countdown of the box, the entry that fails and at least
        // one more attempt.
        game.wait(6000);
        EXPECT_GE(game.server().sent("Desert.EnterMultiMap").size(), 2U);
    }
}

TEST(DesertTeam, ARefusedEnterOfTheNextRunIsAskedAgainOnlyOnceItsBoxIsConfirmed) {
    Client game = Client::inMainCity();
    game.setSwitch("desertNewContent", 1);
    const Json info = {{"isEnable", 1}, {"mapProp", {2, 237, 0, 2}}, {"curUseMapValue", 1}, {"maxUseMapValue", 3}};
    Json record = withMap(gameRecord(800, 300, {{"isShowAutoLoot", true}, {"continueMapInfo", info}}), bossMap(0));
    game.server().replyAlways("Desert.RefreshGobi", poll(record, {{"continueMapInfo", info}}));
    // Unlike the quiet answers of the test before, this refusal opens a box with its text, and the
    // repeated asking has to pause until the player has read it.
    game.server().refuseNext("Desert.EnterMultiMap", "地图生成中");
    openGame(game, withMap(Json(record).set("continueMapInfo", info), bossMap(300)));
    game.expect("队伍信息");
    game.wait(3500);
    game.expect("地图生成中");
    game.wait(3000);
    EXPECT_EQ(game.server().sent("Desert.EnterMultiMap").size(), 1U) << "none while its box is open";
    // The next attempt is held, so after the confirmation the count may rise from 1 to 2 and no
    // further: the unanswered request blocks a third.
    const auto entry = game.server().hold("Desert.EnterMultiMap");
    game.tap("确  定");
    game.wait(1500);
    EXPECT_EQ(game.server().sent("Desert.EnterMultiMap").size(), 2U) << "the box goes on asking, one at a time";
    EXPECT_TRUE(game.sees("地图数据加载中..."));
}
