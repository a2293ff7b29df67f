/*
 * Plays the hub of the team activity through a test client, by tapping visible labels and node
 * names and reading back the screen, the purse and the requests the test server received. Most
 * scene tests start in the main city, pass through openHub and often createOwnTeam, and then act.
 * Replies are scripted with replyNext, editNext, refuseNext or hold, and the script has to be in
 * place before the tap or scene change that sends the request. The tests at the end leave the
 * screen aside and check the rules for time, countdown and frame height on models filled by hand.
 */
#include <gtest/gtest.h>

#include "engine/display/inspect.hpp"
#include "engine/scene/sceneManager.hpp"
#include "modules/navigation/params/dragonVein.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/dragonVeinTeam/main/rewardView.hpp"
#include "scenes/dragonVeinTeam/main/view.hpp"
#include "server/periods.hpp"
#include "support/awards.hpp"
#include "support/cityDoors.hpp"
#include "support/client.hpp"
#include "support/joinRequests.hpp"

namespace {

constexpr auto hubPath = "scenes.dragonVeinTeam.main.scene";
constexpr auto enterCmd = "TeamDragonVein.Enter";
constexpr auto createTeam = "create_team", joinTeam = "join_team", stoneBox = "stone_box", teamButton = "btn_team";
constexpr auto lightingButton = "btn_lighting", rankButton = "text_btn/rank", rewardButton = "btn_activity_award_new";

/// Opens the hub, with the Enter reply edited, and dismisses the day's rewards.
void openHub(Client& game, const Json& changes = {}) {
    // A null value, the default, leaves the reply as the server made it. The edit is queued before
    // the scene opens, because opening is what sends Enter. The lambda holds its own copy of the
    // changes, so it does not depend on the caller's temporary still being alive.
    if (!changes.isNull())
        game.server().editNext(enterCmd, [changes](Json& reply) { reply.edit("Body").merge(changes); });
    game.open(Scene::SCENE_DRAGONVEINTEAM);
    // The reward box comes up over the hub, so a test that skipped it would have its first tap
    // land on the box. Waiting until the text is gone makes the hub ready for the caller.
    game.expect("获得每日奖励");
    game.tap("获得每日奖励");
    game.expectGone("获得每日奖励");
}

// Leaves the free join box alone, so the team starts with free join off. The input field is found
// by its placeholder, which also states the limit of six characters; the default name has four. It
// returns once the stone box shows, which is the sign that the hub has been redrawn with a team.
void createOwnTeam(Client& game, const std::string& name = "龙腾四海") {
    game.tap(createTeam);
    game.expect("创建队伍");
    game.tap("队名最长六个字");
    game.type(name);
    game.tap("确  定");
    game.expect(stoneBox);
}

}

TEST(DragonVeinTeamHub, TheDoorOpensTheHubAndTheCloseButtonGoesToTheWelfareHall) {
    Client game = Client::inMainCity();
    // Read before the door is used, since the rewards are credited while the hub opens and a later
    // reading would already hold them.
    const Count gold = roleRtUtils::getGoldNum();
    openDoor(game, "盛典", "组队龙脉");
    game.expect("获得每日奖励");
    // The reward box is still open here, so the 100 gold does not wait for the tap that dismisses
    // it.
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold + 100) << "the day's rewards, in the purse at once";
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldHeldByServer(game));
    EXPECT_EQ(sceneManager::currentSceneName(), hubPath);
    game.tap("获得每日奖励");
    game.expect(createTeam);
    game.expect("今日结束倒计时：");
    game.tap("kit/close");
    game.expect("福利大厅");
}

TEST(DragonVeinTeamHub, ACaptainFormsATeamAndHandlesTheRequests) {
    Client game = Client::inMainCity();
    openHub(game);
    game.tap(createTeam);
    game.expect("5. 仅可同服玩家进行组队，不可跨服组队");
    game.tap("队名最长六个字");
    game.type("龙腾四海");
    // The check mark has no text of its own, so it is picked by its closeness to the label. One
    // tap turns it on, as the request checked below shows with isFreeJoin true.
    game.tapNear("kit/check", "自由入队");
    game.tap("确  定");
    game.expect(stoneBox);
    const Json sent = game.server().lastSent("TeamDragonVein.CreateTeam");
    EXPECT_EQ(sent["teamName"], "龙腾四海");
    EXPECT_EQ(sent["isFreeJoin"], true);
    // One Enter came from opening the hub, the second from the refresh after the team was formed.
    EXPECT_EQ(game.server().sent(enterCmd).size(), 2U);

    game.tap(teamButton);
    game.expect("队伍信息");
    game.expect("队伍人数：1/5");
    game.expect("龙腾四海");
    // The captain takes one of five places, which leaves four drawn as empty.
    EXPECT_EQ(game.count("(空)"), 4);
    game.tap("申请信息");
    game.expect("暂无相关内容!");  // a team made just now
    // The box of requests lies over the team box and both have a close button. This one closes
    // only the requests, and the team box stays open for the taps that follow.
    game.tapNth("kit/close", 2);
    game.expectGone("暂无相关内容!");
    // Free join off, two hunters ask to join.
    game.tapNear("kit/check", "自由入队");
    // The team was formed with free join on, so this tap switches it off and the tick has to
    // vanish.
    game.expectGone("kit/tick");
    // The requests are put on the server before the box is opened again, so that the list shown
    // next can contain them.
    joinRequests::toHisHuntingTeam(game.server());
    game.tap("申请信息");
    game.expect("蒙挚");
    game.expect("国力：186万");
    // Two rows carry the same button, so the hunter's name decides which one is pressed. Consent
    // is sent as type 1 and takes his row off the list.
    game.tapNear("同 意", "蒙挚");
    game.expectGone("蒙挚");
    EXPECT_EQ(game.server().lastSent("TeamDragonVein.HandleApply")["type"], 1);
    // Checked before the refusal below, so the third Enter belongs to the steps up to the consent:
    // two were counted after the team was formed, and one more has come since.
    EXPECT_EQ(game.server().sent(enterCmd).size(), 3U);
    // Refusal uses the same command with type 2. It removes the last row, so the empty notice
    // returns.
    game.tapNear("拒 绝", "夏冬");
    game.expect("暂无相关内容!");
    EXPECT_EQ(game.server().lastSent("TeamDragonVein.HandleApply")["type"], 2);
    game.tapNth("kit/close", 2);
    game.expectGone("暂无相关内容!");
    // Only the accepted hunter counts: one captain and one member make 2 of 5, with three places
    // empty.
    game.expect("队伍人数：2/5");
    EXPECT_EQ(game.count("(空)"), 3);
}

TEST(DragonVeinTeamHub, FreeJoinFlipsOnlyWhenTheServerAgrees) {
    Client game = Client::inMainCity();
    openHub(game);
    createOwnTeam(game);
    game.tap(teamButton);
    game.expect("自由入队");
    // Only the next request is refused; the second tap further down gets the server's normal
    // answer.
    game.server().refuseNext("TeamDragonVein.SetFreeJoin", "设置失败");
    game.tapNear("kit/check", "自由入队");
    game.expect("设置失败");
    // The message box has to be gone before the check mark is tapped again, or the tap would not
    // reach it.
    game.tap("确  定");
    game.expectGone("设置失败");
    // The tick follows the server's answer and not the tap, so a refused change leaves the box as
    // it was.
    EXPECT_FALSE(game.sees("kit/tick"));
    game.tapNear("kit/check", "自由入队");
    game.expect("kit/tick");
    // The refused request counts as well as the accepted one.
    EXPECT_EQ(game.server().sent("TeamDragonVein.SetFreeJoin").size(), 2U);
}

TEST(DragonVeinTeamHub, AMemberWhoIsNotTheCaptainHasNoCaptainControls) {
    Client game = Client::inMainCity();
    openHub(game);
    game.tap(joinTeam);
    game.expect("加入队伍");
    game.expect("【");
    // An application names one team by its id. It only asks, so the row gets its applied mark and
    // the list stays open.
    game.tapNear("申请加入", "飞龙在天");
    EXPECT_EQ(game.server().lastSent("TeamDragonVein.ApplyTeam")["id"], 102);
    game.expect("union_applyed");
    EXPECT_TRUE(game.sees("加入队伍"));
    // Random joining uses the same command without an id, and it puts the player into a team at
    // once, which closes the box.
    game.tap("随机加入");
    game.expectGone("加入队伍");
    EXPECT_FALSE(game.server().lastSent("TeamDragonVein.ApplyTeam").has("id"));
    game.expect(stoneBox);
    game.tap(teamButton);
    // Somebody else bears the captain's mark, so the player is an ordinary member and the two
    // controls checked below must be absent.
    game.expect("武德大帝(队长)");
    game.expect("队伍人数：4/5");
    EXPECT_FALSE(game.sees("申请信息"));
    EXPECT_FALSE(game.sees("自由入队"));
}

TEST(DragonVeinTeamHub, WithoutTeamsToJoinTheBoxSaysSoAndOffersNoRandomJoin) {
    Client game = Client::inMainCity();
    openHub(game);
    // Queued before the tap, since tapping the join button is what asks for the list.
    game.server().replyNext("TeamDragonVein.GetOptionalTeams", {{"teamList", Json::array()}});
    game.tap(joinTeam);
    game.expect("圣上，无可加入队伍");
    EXPECT_FALSE(game.sees("随机加入"));
}

TEST(DragonVeinTeamHub, AStoneGivesACrystalAndTheHubRefreshesWhenItsBoxCloses) {
    Client game = Client::inMainCity();
    openHub(game);
    createOwnTeam(game);
    // Taken after the team was formed, so the Enter requests of the setup do not matter and only
    // the difference is checked.
    const std::size_t enters = game.server().sent(enterCmd).size();
    game.tap(stoneBox);
    game.expect("开启龙晶原石获得赤龙晶");
    game.expect("队伍积分+10");
    game.expect("crystal/1_1");
    game.tap("开启龙晶原石获得赤龙晶");
    game.expectGone("开启龙晶原石获得赤龙晶");
    // Opening the stone does not refresh the hub by itself; the one further Enter is there once
    // its box has closed.
    EXPECT_EQ(game.server().sent(enterCmd).size(), enters + 1);
    game.expect("10");

    // A stone without a crystal or score.
    game.server().replyNext("TeamDragonVein.OpenDragonVeinBox", {{"personScore", 0}});
    game.tap(stoneBox);
    game.expect("开启龙晶原石");
    // Labels match by a part of their text, so the line above would also pass for a stone that
    // gave a crystal. The absence of the longer wording is what tells the two boxes apart.
    EXPECT_FALSE(game.sees("开启龙晶原石获得"));
    EXPECT_FALSE(game.sees("队伍积分+"));
}

// A column scrolls through a teammate's crystals, but a wild count from the server draws no more than a column holds.
TEST(DragonVeinTeamHub, AWildCrystalCountDrawsABoundedColumn) {
    Client game = Client::inMainCity();
    openHub(game);
    createOwnTeam(game);
    // Counted with the ordinary hub on screen, so the limit below is relative to what the scene
    // needs anyway.
    const int usual = display::objectCount();
    // Gives every teammate in the next Enter reply one pile of a million million crystals. Drawing
    // one object for each would never finish.
    game.server().editNext(enterCmd, [](Json& reply) {
        for (Json& mate : reply.edit("Body").edit("teammateList").editItems())
            mate.set("crystals", Json::array({{{"type", 1}, {"num", Count{1'000'000'000'000}}}}));
    });
    // Opening the scene again sends a new Enter, and that one receives the edited reply.
    game.open(Scene::SCENE_DRAGONVEINTEAM);
    game.expect("crystal/1_1");
    // The margin of 1000 objects is loose on purpose of layout changes, yet far below the count
    // the server claimed.
    EXPECT_LT(display::objectCount(), usual + 1000);
}

TEST(DragonVeinTeamHub, OutsideTheRunningWindowTeamActionsAreRefusedWithTheTip) {
    Client game = Client::inMainCity();
    openHub(game);
    createOwnTeam(game);
    const Count now = timeMod::getTime().seconds;
    // The edit waits for the next Enter, which is sent when the stone's box closes. Until then the
    // hub still holds the old end, so the first stone opens normally; afterwards the end lies ten
    // seconds in the past.
    game.server().editNext(enterCmd, [now](Json& reply) { reply.edit("Body").set("endStamp", now - 10); });
    game.tap(stoneBox);
    game.expect("开启龙晶原石获得");
    game.tap("开启龙晶原石获得");
    game.expect("领奖期结束倒计时：");
    game.tap(stoneBox);
    game.expect("活动已结束");
    // Two taps but one request: the second was stopped on the client, which showed the tip
    // instead.
    EXPECT_EQ(game.server().sent("TeamDragonVein.OpenDragonVeinBox").size(), 1U);
    // The lighting button obeys the same rule, so no request for the map may leave the client.
    game.tap(lightingButton);
    EXPECT_TRUE(game.server().sent("TeamDragonVein.EnterVeinMap").empty());
}

TEST(DragonVeinTeamHub, WithoutATeamOutsideTheWindowOnlyTheTitleAndCountdownShow) {
    Client game = Client::inMainCity();
    const Count now = timeMod::getTime().seconds;
    // The start is three days ahead, while the time from which the activity is shown passed 100
    // seconds ago. That is the stretch in which a countdown to the start appears but no team can
    // be formed or joined.
    openHub(game, {{"startStamp", now + 3 * 86400}, {"picShowStamp", now - 100}});
    game.expect("活动开始倒计时：");
    EXPECT_FALSE(game.sees(createTeam));
    EXPECT_FALSE(game.sees(joinTeam));
}

TEST(DragonVeinTeamHub, TheChatBarComesWithATeamChat) {
    Client game = Client::inMainCity();
    openHub(game);
    constexpr auto teamMessage = "镇北天子:";
    // Gives a chat request time to go out. Without the wait, the two checks below could pass
    // merely because nothing had happened yet.
    game.wait(1000);
    EXPECT_FALSE(game.sees(teamMessage));
    EXPECT_TRUE(game.server().sent("Chat.Receive").empty()) << "no team, no team's room";
    // The bar reads the team's own room, and shows what a mate said there.
    const Json said = {{"AreaId", 1},
                       {"UserId", 30004},
                       {"Nick", "镇北天子"},
                       {"Type", 2},
                       {"Id", 1},
                       {"Msg", "同心寻龙脉"},
                       {"Time", game.server().world().now()}};
    // The message is queued before the team exists, because the chat is first read once there is a
    // team.
    game.server().replyNext("Chat.Receive", {{"MsgList", Json::array({said})}});
    createOwnTeam(game);
    game.expect(teamMessage);
    const std::vector<Json> asked = game.server().sent("Chat.Receive");
    // An assertion that stops the test, since front() on an empty vector is undefined.
    ASSERT_FALSE(asked.empty());
    // Only the beginning of the room's id is fixed here; the remainder is left open.
    EXPECT_TRUE(asked.front()["Id"].string().starts_with("dragonVeinTeam")) << asked.front().dump();
}

TEST(DragonVeinTeamHub, TheBoardOpensWithTheReplyAndComesBackToTheHub) {
    Client game = Client::inMainCity();
    openHub(game);
    createOwnTeam(game);
    game.tap(lightingButton);
    // The board appears with the server's reply, so its label is awaited before the scene name is
    // read.
    game.expect("通关数：");
    EXPECT_EQ(sceneManager::currentSceneName(), dragonVeinTeamBoardPath);
    game.tap("text_btn/rank");
    game.expect("队伍排行");
    EXPECT_EQ(game.server().sent("TeamDragonVein.Rank").size(), 1U);
    // The first close button shuts the ranking and leaves the board; the second, below, leaves the
    // board for the hub.
    game.tap("kit/close");
    game.expectGone("队伍排行");
    game.tap("kit/close");
    game.expect(stoneBox);
    EXPECT_EQ(sceneManager::currentSceneName(), hubPath);
}

TEST(DragonVeinTeamHub, TheRankPanelShowsPlayersAndTeams) {
    Client game = Client::inMainCity();
    openHub(game);
    game.server().replyNext("TeamDragonVein.Rank",
                            {{"myRank", 0},
                             {"myPassed", 3},
                             {"list", Json::array({{{"rank", 1}, {"name", "甲"}, {"areaId", 1}, {"score", 9}},
                                                   {{"rank", 2}, {"isLazy", 1}, {"score", 8}},
                                                   {{"rank", 5}, {"isLazy", 1}, {"score", 4}}})},
                             {"teamRank", {{"myTeamRank", 12}, {"myTeamScore", 300}}}});
    game.tap(rankButton);
    game.expect("排行榜");
    game.expect("未上榜");
    game.expect("我的通关数：");
    game.expect("隐世君主");
    // The first row does carry areaId 1, but the panel must not print it in this form.
    EXPECT_FALSE(game.sees("区服1"));
    game.tap("队伍排行");
    // The team's own rank 12 is shown although there are no rows, together with the notice for an
    // empty list.
    game.expect("队伍排名：");
    game.expect("12");
    game.expect("圣上，暂无排行榜数据");
}

TEST(DragonVeinTeamHub, OnTheSecondListThePlayerIsNotOnTheFirst) {
    Client game = Client::inMainCity();
    openHub(game);
    const Json rows = Json::array({{{"rank", 1}, {"name", "甲"}, {"areaId", 1}, {"score", 9}}});
    // seasonChoice 1 puts the player on the second list, rankLazy. The first tab then says he does
    // not take part, and his rank appears only after switching.
    game.server().replyNext("TeamDragonVein.Rank",
                            {{"myRank", 4}, {"list", rows}, {"rankLazy", rows}, {"seasonChoice", 1}});
    game.tap(rankButton);
    game.expect("圣上未参与此榜单");
    game.tap("第二榜单");
    game.expect("我的排名：");
}

TEST(DragonVeinTeamHub, ClaimingEveryLevelStampsThemAndClearsTheTab) {
    Client game = Client::inMainCity();
    openHub(game, {{"hasRedDot", false}});
    // Levels at 10, 20 and 30 against a progress of 20: the first two are reached, the second
    // exactly, and the third is not. None is marked as claimed, so no stamp shows at first.
    const Json levels = Json::array({{{"progress", 10}, {"detail", "通关"}, {"rewards", Json::array({{1, 4, 0, 5}})}},
                                     {{"progress", 20}, {"detail", "通关"}, {"rewards", Json::array({{1, 4, 0, 5}})}},
                                     {{"progress", 30}, {"detail", "通关"}, {"rewards", Json::array({{1, 4, 0, 5}})}}});
    game.server().replyNext(
        "TeamDragonVein.EnterReward",
        {{"teamAchievement", Json::array({{{"id", 7}, {"currentProgress", 20}, {"levels", levels}}})},
         {"personRewards", {{"state", 2}}}});
    game.tap(rewardButton);
    game.expect("龙脉奖励");
    game.expect(" (20/10)");
    game.expect(" (20/20)");
    game.expect(" (20/30)");
    EXPECT_EQ(game.count("geted"), 0);
    game.server().replyNext("TeamDragonVein.OneKeyReceiveAchievementReward",
                            {{"rewards", Json::array({{1, 4, 0, 10}})}});
    game.tap("一键领取");
    game.expect("恭喜获得");
    game.tap("恭喜获得");
    game.expectGone("恭喜获得");
    // The stamps appear without the box being reopened, and only on the levels at 10 and 20.
    EXPECT_EQ(game.count("geted"), 2);
    game.tap("一键领取");
    // With nothing left to claim the second tap sends no request, so the count stays at one.
    EXPECT_EQ(game.server().sent("TeamDragonVein.OneKeyReceiveAchievementReward").size(), 1U);
    game.tap("kit/close");
    game.expectGone("龙脉奖励");
    game.tap(rewardButton);
    game.expect("龙脉奖励");
}

TEST(DragonVeinTeamHub, SeveralAchievementsShowEachStageWithItsOwnDescription) {
    Client game = Client::inMainCity();
    openHub(game);
    // Builds one level of an achievement; isGet 1 marks it as already claimed.
    const auto level = [](Count progress, const char* detail, int isGet) {
        return Json{
            {"progress", progress}, {"detail", detail}, {"isGet", isGet}, {"rewards", Json::array({{1, 4, 0, 5}})}};
    };
    // The first achievement has a claimed level at 1 and an open one at 3, with progress 4, so its
    // row moves on to the level at 3. The second has a single level, still out of reach, which
    // shows its own description.
    game.server().replyNext(
        "TeamDragonVein.EnterReward",
        {{"teamAchievement",
          Json::array({{{"id", 7},
                        {"title", "队伍通关"},
                        {"currentProgress", 4},
                        {"levels", Json::array({level(1, "累计通关一次", 1), level(3, "累计通关三次", 0)})}},
                       {{"id", 8},
                        {"title", "队伍积分"},
                        {"currentProgress", 0},
                        {"levels", Json::array({level(100, "总积分一百", 0)})}}})},
         {"personRewards", {{"state", 2}}}});
    game.tap(rewardButton);
    game.expect("队伍通关");
    game.expect("累计通关三次");
    EXPECT_FALSE(game.sees("累计通关一次"));
    game.expect("总积分一百");
    game.server().replyNext("TeamDragonVein.ReceiveAchievementReward", {{"rewards", Json::array({{1, 4, 0, 5}})}});
    game.tapNear("领  取", "累计通关三次");
    game.expect("恭喜获得");
    const Json sent = game.server().sent("TeamDragonVein.ReceiveAchievementReward").front();
    // A claim is identified by the achievement's id and the level's progress value, here 7 and 3,
    // and not by the position of the level in the list.
    EXPECT_EQ(sent["id"].integer(), 7);
    EXPECT_EQ(sent["progress"].integer(), 3);
}

namespace {

/// The server's clock at the round's day of rewards, when the rank reward waits; the play is over.
void toTheDayOfRewards(Client& game) {
    server::World& world = game.server().world();
    // Adds the distance from the present server time to one hour past the end of the round. With
    // 500 seconds left, the clock moves on by 500 seconds and an hour.
    world.clockOffset += server::calendar::roundOf(server::calendar::dragonVeinTeam, world.now()).end +
                         server::calendar::hour - world.now();
}

}

TEST(DragonVeinTeamHub, ThePersonalRewardIsClaimedOnceAndTheHubKeepsTheDot) {
    Client game = Client::inMainCity();
    openHub(game);
    createOwnTeam(game);
    // The progress is written straight into the server's record of the player, so the board need
    // not be played. It has to be there before the reward box asks for it.
    game.server().player().edit("dragonVeinTeam").set("map", 3);
    toTheDayOfRewards(game);
    game.tap(rewardButton);
    game.expect("队伍成就");
    game.tap("个人奖励");
    game.expect("我的通关数：");
    game.tap("领取奖励");
    game.expect("恭喜获得");
    EXPECT_EQ(game.server().sent("TeamDragonVein.ReceiveRankReward").size(), 1U);
    game.tap("恭喜获得");
    // The stamp takes the place of the claim button, so a second claim cannot be tapped.
    game.expect("geted");
    EXPECT_FALSE(game.sees("领取奖励"));
}

TEST(DragonVeinTeamHub, APersonalRewardWhoseReplyComesAfterThePlayerHasLeftStillPays) {
    Client game = Client::inMainCity();
    openHub(game);
    createOwnTeam(game);
    game.server().player().edit("dragonVeinTeam").set("map", 3);
    toTheDayOfRewards(game);
    game.tap(rewardButton);
    game.tap("个人奖励");
    game.expect("我的通关数：");
    // Read after the hub's daily rewards have been paid, so only the claimed reward can change it.
    const Count goldBefore = roleRtUtils::getGoldNum();
    const auto claim = game.server().hold("TeamDragonVein.ReceiveRankReward");
    game.tap("领取奖励");
    // Makes sure the request is under way before the scene is left; otherwise the late reply would
    // not be tested at all.
    ASSERT_TRUE(claim.isWaiting());
    game.open(Scene::SCENE_MAIN_CITY);
    // The reply arrives when the reward box and its scene have been replaced, and the gold must be
    // credited all the same.
    claim.release();
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 500) << "the band of ranks 2 to 10, which holds his";
}

// ---- Rules

TEST(DragonVeinTeamRules, TheActivityTimeAndTheCountdownFollowTheStamps) {
    // 2026-01-10 00:00 in UTC+8; the daily window runs from 10:00 to 22:00.
    constexpr Count day = 1767974400;
    constexpr Count hour = 3600;
    dragonVeinTeam::HubModel model;
    model.picShowStamp = UnixStamp(day - 2 * 86400);
    model.startStamp = UnixStamp(day);
    model.endStamp = UnixStamp(day + 3 * 86400);
    model.picHideStamp = UnixStamp(day + 4 * 86400);
    // The daily limits are minutes of the day, 600 and 1320, whereas the stamps are in seconds.
    model.dailyBeganOn = 10 * 60;
    model.dailyEndedOn = 22 * 60;
    // At 23:00 the next opening is at 10:00, hence 11 hours, both on the eve of the start and
    // between two days. At exactly 22:00 the window still counts, with zero left. On the last day
    // after 22:00 the target becomes picHideStamp: from 71 hours after the start to 96 hours is 25
    // hours.
    const struct {
        Count now;
        const char* text;
    } cases[] = {
        {day - 3 * 86400, "活动未开始"},
        {day - hour, "活动开始倒计时：11:00:00"},
        {day + 9 * hour, "活动开始倒计时：01:00:00"},
        {day + 10 * hour, "今日结束倒计时：12:00:00"},
        {day + 22 * hour, "今日结束倒计时：00:00:00"},
        {day + 23 * hour, "活动开始倒计时：11:00:00"},
        // The last day: after its window, the reward period.
        {day + 2 * 86400 + 23 * hour, "领奖期结束倒计时：25:00:00"},
        {day + 3 * 86400 + hour, "领奖期结束倒计时：23:00:00"},
        {day + 4 * 86400, "活动未开始"},
    };
    for (const auto& [now, text] : cases) EXPECT_EQ(dragonVeinTeam::cdText(model, UnixStamp(now)), text) << now;

    // Ending before the daily end stops the countdown there.
    model.endStamp = UnixStamp(day + 12 * hour);
    // The activity ends at 12:00, before the daily end at 22:00, so at 11:00 one hour is left and
    // not eleven.
    EXPECT_EQ(dragonVeinTeam::cdText(model, UnixStamp(day + 11 * hour)), "今日结束倒计时：01:00:00");
    // Starting after the day's begin counts to that begin, which has passed.
    model.startStamp = UnixStamp(day + 11 * hour);
    // At 10:30 the target of 10:00 is half an hour past, and the text stops at zero instead of
    // going negative.
    EXPECT_EQ(dragonVeinTeam::cdText(model, UnixStamp(day + 10 * hour + 30 * 60)), "活动开始倒计时：00:00:00");
}

TEST(DragonVeinTeamRules, AchievementFramesGrowByRowsOfFourRewards) {
    // One row is 216 high and each further row adds 110. Five rewards need two rows, 326, and nine
    // need three, 436. No rewards still take the height of one row.
    for (const auto& [rewards, height] :
         std::vector<std::pair<std::size_t, double>>{{0, 216}, {4, 216}, {5, 326}, {8, 326}, {9, 436}})
        EXPECT_EQ(dragonVeinTeam::levelFrameHeight(rewards), height) << rewards;
}

TEST(DragonVeinTeamRules, TeamActionsNeedTheActivityAndItsDailyWindow) {
    Client game = Client::inMainCity();
    constexpr Count day = 1767974400, hour = 3600;
    dragonVeinTeam::HubModel model;
    // A model without stamps counts as ended, so nothing is allowed before the data has arrived.
    EXPECT_EQ(model.getIsActivityTime().type, dragonVeinTeam::TimeType::ended);
    model.startStamp = UnixStamp(day);
    // The end falls at 20:00 on the second day, inside the daily window, so the last case shows
    // that the end overrides the window.
    model.endStamp = UnixStamp(day + 86400 + 20 * hour);
    model.dailyBeganOn = 10 * 60;
    model.dailyEndedOn = 22 * 60;
    using dragonVeinTeam::TimeType;
    // Both edges of the daily window belong to it: 10:00:00 and 22:00:00 are running, one second
    // before or after is not. The end stamp itself already counts as ended.
    const struct {
        Count now;
        TimeType type;
        const char* tip;
    } cases[] = {
        {day - 1, TimeType::beforeStart, "活动未开始"},
        {day, TimeType::outsideDaily, "活动未开始"},
        {day + 10 * hour - 1, TimeType::outsideDaily, "活动未开始"},
        {day + 10 * hour, TimeType::running, "活动中"},
        {day + 22 * hour, TimeType::running, "活动中"},
        {day + 22 * hour + 1, TimeType::outsideDaily, "活动未开始"},
        {day + 86400 + 20 * hour, TimeType::ended, "活动已结束"},
    };
    for (const auto& [now, type, tip] : cases) {
        // getIsActivityTime takes no time argument and reads the shared clock, so the clock is set
        // before each question.
        timeMod::updateTime(UnixStamp(now));
        const dragonVeinTeam::ActivityTime time = model.getIsActivityTime();
        EXPECT_EQ(time.type, type) << now;
        EXPECT_EQ(time.tip, tip) << now;
        EXPECT_EQ(time.isAllowed, type == TimeType::running) << now;
    }
}
