/*
 * Plays the dragon boat race through the screen, from making and joining teams to racing, buying,
 * upgrading and claiming, and checks the display, the commands sent and the server's world. A few
 * tests go below the screen: one calls the distance prediction directly, two drive a Model and
 * record which of its success, failure and end callbacks run. Several tests turn on the counts of
 * a race, which are kept in local storage under "dragon" and "data" until the server has taken the
 * result. The next Enter sends them again or drops them, so these tests lose a result, leave the
 * scene and open it anew.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/display/inspect.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/storageMod.hpp"
#include "scenes/dragonBoatNew1/model.hpp"
#include "scenes/dragonBoatNew1/views/gameView.hpp"
#include "server/world.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"
#include "support/joinRequests.hpp"
#include "support/outcomeCounts.hpp"

namespace {

using dragonBoatNew1::predictDistance;
using dragonBoatNew1::ToolCounts;

constexpr auto createButton = "创建队伍";
constexpr auto confirm = "确  定";
constexpr auto startButton = "开始比赛";
constexpr auto plus = "kit/plus";
constexpr auto enterButton = "进入比赛";

/// Opens the race and makes a team with the name that the box offers.
void enterWithTeam(Client& game) {
    game.open(Scene::SCENE_DRANGONBOATNEW);
    game.tap(createButton);
    game.tap(confirm);
    // Waits for the roster, so that the new team has reached the screen before the caller goes on.
    game.expect("队友名单");
}

/// From the hub: into the game screen, one more of the first row's tool, start and skip.
void raceOnce(Client& game, int extraOfFirstTool = 0) {
    game.tap(enterButton);
    game.expect("预计成绩");
    // The first row holds tool 6: two taps here are sent as type 6 with num 2.
    for (int tap = 0; tap < extraOfFirstTool; ++tap) game.tapNth(plus, 1);
    game.tap(startButton);
    game.tap(confirm);
    // Skipping ends the race and sends its result, so a test that wants DragonBoat.Calculate to
    // fail has to arm that before it calls this helper.
    game.tap("跳  过");
    // The result box is left open, and the caller has to close it.
    game.expect("划船已结束");
}

/// Races once with a team, loses the result on its way, confirms the loss and leaves: the result waits to be sent
/// again.
void keepAResultAndLeave(Client& game) {
    enterWithTeam(game);
    game.server().dropNext("DragonBoat.Calculate");
    raceOnce(game, 1);
    // Closes the box about the lost connection, which must not throw the kept counts away.
    game.tap(confirm);
    game.open(Scene::SCENE_THRONE);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(storageMod::readExtraSidFile()["dragon"].has("data"));
}

}

TEST(DragonBoatRace, ThePredictionKeepsItsFloatingPointOrder) {
    // One use of tool 6 adds 4.8 to the 72 of a plain race, so a base of 7.5 gives 7.5 x 76.8 =
    // 576. The two rows with 1e300 pass the range of Count and must stop at its limits, since
    // converting such a double to an integer is undefined in C++.
    const struct {
        double base, bonus;
        ToolCounts uses;
        Count metres;
    } cases[] = {
        {5, 0, {{6, 18}}, 791},  // 5 x 97.2 falls just below 792
        {10, 15, {}, 810},
        {10, 15, {{4, 2}}, 1410},
        {7.5, 0, {{6, 1}}, 576},
        {-1e300, 0, {}, std::numeric_limits<Count>::min()},
        {10, 1e300, {}, std::numeric_limits<Count>::max()},
    };
    for (const auto& [base, bonus, uses, metres] : cases) EXPECT_EQ(predictDistance(base, bonus, &uses), metres);
    // A null pointer counts as no tools used and gives the same 810 as the empty counts above.
    EXPECT_EQ(predictDistance(10, 15, nullptr), 810);
}

TEST(DragonBoatRace, ATeamIsFormedRenamedAndItsApplicantsAudited) {
    Client game = Client::inMainCity();
    enterWithTeam(game);
    EXPECT_EQ(game.server().lastSent("DragonBoat.CreateTeam")["TeamName"], "承天大帝的队伍");
    EXPECT_TRUE(game.sees("(1/5)"));

    // Read before the two refused names, so the difference of 100 below also proves that neither
    // of them cost anything.
    const Count goldBefore = roleRtUtils::getGoldNum();
    game.tap("edit3");
    game.tap(confirm);
    game.expect("输入不能为空！");
    game.tap("请输入队伍名称");
    game.type("赛龙舟的好汉们啊");  // eight characters
    game.tap(confirm);
    game.expect("队名过长，超过七个字!");
    game.tap("赛龙舟的好汉们啊");
    // Removes the eighth character, which leaves the longest name allowed, seven.
    game.press("backspace");
    game.tap(confirm);
    game.expect("修改成功！");
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 100);
    EXPECT_TRUE(game.sees("赛龙舟的好汉们"));

    game.tap("请求列表");
    game.expect("申请人数 : 0");  // a team made just now
    game.tap("kit/close");
    // The applicants are added on the server while the list is closed. Opening it again is what
    // brings them to the screen.
    joinRequests::toHisBoat(game.server());
    game.tap("请求列表");
    game.expect("申请人数 : 3");
    game.tapNear("接  受", "渔舟唱晚");
    game.expect("申请人数 : 2");
    EXPECT_EQ(game.server().lastSent("DragonBoat.Audit")["agree"], 1);
    game.tapNear("拒  绝", "龙门跃鲤");
    game.expect("申请人数 : 1");
    EXPECT_EQ(game.server().lastSent("DragonBoat.Audit")["agree"], 0);
    // One request turns down whoever is left. The next tap finds nobody to refuse and only shows a
    // message.
    game.tap("一键拒绝");
    game.expect("申请人数 : 0");
    EXPECT_EQ(game.server().lastSent("DragonBoat.Audit")["userId"], "");
    game.tap("一键拒绝");
    game.expect("暂无可拒绝请求");
    game.tap("kit/close");
    // Of the three applicants only the accepted one takes a seat: the captain and he make two of
    // five.
    game.expect("(2/5)");
}

TEST(DragonBoatRace, AnAcceptedApplicantStandsInTheTeamOnTheScreenAndOnTheServer) {
    Client game = Client::inMainCity();
    enterWithTeam(game);
    joinRequests::toHisBoat(game.server());
    game.tap("请求列表");
    game.tapNear("接  受", "渔舟唱晚");
    game.expect("申请人数 : 2");
    game.tap("kit/close");
    game.expect("(2/5)");
    EXPECT_TRUE(game.sees("渔舟唱晚"));

    game.wait(11'000);
    // The first (2/5) could be the client's own count after the acceptance. The refresh fetches
    // the team again, so the second one confirms it from the server.
    game.tap("刷新信息");
    game.expect("刷新队伍成功！");
    game.expect("(2/5)");
    EXPECT_TRUE(game.sees("渔舟唱晚"));
    bool isHeld = false;
    // The team's number isn't known here, so all teams of the world are searched for a member of
    // that name with score 0.
    for (const auto& [no, team] : game.server().world().shared["dragonTeams"].members()) {
        for (const Json& member : team["members"]) isHeld |= member["name"] == "渔舟唱晚" && member["score"] == 0;
    }
    EXPECT_TRUE(isHeld);
}

TEST(DragonBoatRace, TheRandomJoinSwitchAsksOnlyWhenTurnedOn) {
    Client game = Client::inMainCity();
    enterWithTeam(game);
    // The caption itself is no switch, so this tap must send nothing. The switch lies to its
    // right, which is why the later taps go 20 beyond the caption's edge.
    game.tap("是否允许随机加入");
    EXPECT_TRUE(game.server().sent("DragonBoat.SetTeamJoinState").empty());
    game.tap({game.locate("是否允许随机加入").right() + 20, game.locate("是否允许随机加入").center().y});
    game.expect("允许自动进组");
    game.tap(confirm);
    game.wait(300);
    // Turning the switch on sends its request only after the player has confirmed the question.
    ASSERT_EQ(game.server().sent("DragonBoat.SetTeamJoinState").size(), 1u);
    game.tap({game.locate("是否允许随机加入").right() + 20, game.locate("是否允许随机加入").center().y});
    game.wait(300);
    // Turning it off sends the second request at once, without asking.
    EXPECT_EQ(game.server().sent("DragonBoat.SetTeamJoinState").size(), 2u);
    EXPECT_FALSE(game.sees("允许自动进组"));
}

TEST(DragonBoatRace, JoiningByNumberWaitsForTheCaptainAndRandomJoiningTakesASeat) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_DRANGONBOATNEW);
    game.tap("指定队伍");
    game.tap("请输入队伍编号");
    game.type("0");
    game.tap(confirm);
    game.expect("请输入大于零的队伍编号");
    // The field now shows the typed 0, so it is found by that text. The caption beside it tells it
    // from any other 0 on the screen.
    game.tapNear("0", "编号：");
    game.press("backspace");
    game.type("102");
    game.tap(confirm);
    game.expect("申请成功等待批准");
    EXPECT_EQ(game.server().lastSent("DragonBoat.Join")["teamNo"], 102);
    game.tap(confirm);
    // Joining by number only files a request, so the roster must not appear until the captain
    // agrees.
    EXPECT_FALSE(game.sees("队友名单"));

    game.tap("随机队伍");
    game.tap(confirm);
    game.expect("飞龙队");
    // A random join goes out as team number 0, the same number that the box for a chosen team
    // refuses.
    EXPECT_EQ(game.server().lastSent("DragonBoat.Join")["teamNo"], 0);
    EXPECT_TRUE(game.sees("武德大帝")) << "the strongest of the world's others rows in it";
    EXPECT_TRUE(game.sees("(3/5)")) << "two of the world's, and him";
}

TEST(DragonBoatRace, ATeamNumberLongerThanAnyIsRefusedBeforeAnythingIsSent) {
    // The first number is one above the largest signed 64-bit value, and the second is too long
    // for an unsigned one as well. Neither may wrap round or be cut to a number that looks like a
    // team's.
    for (const char* typed : {"9223372036854775808", "13800138000138001380000"}) {
        SCOPED_TRACE(typed);
        Client game = Client::inMainCity();
        game.open(Scene::SCENE_DRANGONBOATNEW);
        game.tap("指定队伍");
        game.tap("请输入队伍编号");
        game.type(typed);
        game.tap(confirm);
        game.expect("请输入大于零的队伍编号");
        EXPECT_TRUE(game.server().sent("DragonBoat.Join").empty());
    }
}

TEST(DragonBoatRace, ARaceSpendsItsToolsAndLeavesOneRaceFewer) {
    Client game = Client::inMainCity();
    enterWithTeam(game);
    EXPECT_TRUE(game.sees("(3/3)"));
    raceOnce(game, 2);
    EXPECT_TRUE(game.sees("979米"));  // 12 x (72 + 2 x 4.8)

    const Json sent = game.server().lastSent("DragonBoat.Calculate");
    // The four tools are all listed, also those with no use, such as tool 5 with num 0. The 60
    // uses of tool 7 are sent although its row was never tapped.
    EXPECT_EQ(sent["encouraging"].size(), 4u);
    EXPECT_THAT(sent["encouraging"].items(), testing::Contains(Json({{"type", 6}, {"num", 2}})));
    EXPECT_THAT(sent["encouraging"].items(), testing::Contains(Json({{"type", 7}, {"num", 60}})));
    EXPECT_THAT(sent["encouraging"].items(), testing::Contains(Json({{"type", 5}, {"num", 0}})));
    game.tap("划船已结束");
    game.expect("(2/3)");
    // The server takes the two uses from its own stock, which leaves 18 of 20.
    EXPECT_EQ(game.server().player()["dragonBoat"]["treasure"]["6"], 18);
    // The kept counts go once the result has arrived, otherwise the next Enter would send the same
    // race again.
    EXPECT_FALSE(storageMod::readExtraSidFile()["dragon"].has("data"));
}

TEST(DragonBoatRace, TheGameScreenClosesBeforeTheRaceButNotDuringIt) {
    Client game = Client::inMainCity();
    enterWithTeam(game);
    game.tap(enterButton);
    game.expect("预计成绩");
    game.tap("kit/close");
    game.expectGone("预计成绩");
    EXPECT_TRUE(game.sees("队友名单"));

    game.tap(enterButton);
    game.tap(startButton);
    game.tap(confirm);
    game.expect("跳  过");
    // The close button is still found during the race, but a tap on its place must neither stop
    // the race nor send a result.
    game.tap(game.locate("kit/close").center());
    EXPECT_TRUE(game.sees("跳  过"));
    EXPECT_TRUE(game.server().sent("DragonBoat.Calculate").empty());
}

TEST(DragonBoatRace, AStockRefreshKeepsTheChoiceUnderTheNewMaximum) {
    Client game = Client::inMainCity();
    enterWithTeam(game);
    game.tap(enterButton);
    for (int tap = 0; tap < 3; ++tap) game.tapNth(plus, 3);  // tool 4: 3 of a stock of 5
    game.expect("3/5");
    game.tap("btn_shop_new");
    game.tap("助  威");
    game.tapNear("购  买", "铜锣x10");
    game.expect("+10");
    // Closing the shop refreshes the rows behind it. The maximum rises from 5 to 7 while the
    // chosen 3 stays, and that 3 is what the race sends.
    game.tap("kit/close");
    game.expect("3/7");  // the stock is 15, the limit of a race 7
    game.tap(startButton);
    game.tap(confirm);
    game.tap("跳  过");
    EXPECT_THAT(game.server().lastSent("DragonBoat.Calculate")["encouraging"].items(),
                testing::Contains(Json({{"type", 4}, {"num", 3}})));
}

// The tools that come in packages say how many a purchase brings; the free one, given without end, only its name.
TEST(DragonBoatRace, TheCheeringTabNamesTheFreeToolWithoutAPackageOfNone) {
    Client game = Client::inMainCity();
    enterWithTeam(game);
    game.tap("btn_shop_new");
    game.tap("助  威");
    game.expect("无限");
    EXPECT_TRUE(game.sees("铜锣x10"));
    EXPECT_TRUE(game.sees("呐喊"));
    EXPECT_FALSE(game.sees("x0"));
}

TEST(DragonBoatRace, AStockBelowNothingOffersNoUseAndSendsNoNegativeCount) {
    Client game = Client::inMainCity();
    // Each entry of the stock is a pair of tool and count. The count given to tool 4 is negative
    // and also far outside the range of a 64-bit integer.
    game.server().editNext("DragonBoat.Enter", [](Json& envelope) {
        envelope.edit("Body").set("treasure", Json::array({Json::array({4, -3.3e21}), Json::array({5, 8})}));
    });
    enterWithTeam(game);
    game.tap(enterButton);
    // The broken stock is shown as an empty one, with both the choice and the maximum at 0.
    game.expect("0/0");
    // Closing the shop runs the stock refresh, which keeps the choice under the maximum.
    game.tap("btn_shop_new");
    game.tap("kit/close");
    game.tap(startButton);
    game.tap(confirm);
    game.tap("跳  过");
    // Checks each entry of each result sent, as a negative count in any of them would be wrong.
    for (const Json& sent : game.server().sent("DragonBoat.Calculate"))
        for (const Json& entry : sent["encouraging"]) EXPECT_GE(entry["num"].number(), 0) << entry.dump();
}

TEST(DragonBoatRace, AResultThatDidNotArriveGoesAgainOnTheNextEnterOfTheSameVersion) {
    Client game = Client::inMainCity();
    enterWithTeam(game);
    game.server().dropNext("DragonBoat.Calculate");
    raceOnce(game, 1);
    game.expect("服务器连接失败");
    game.tap(confirm);
    EXPECT_TRUE(storageMod::readExtraSidFile()["dragon"].has("data"));

    game.open(Scene::SCENE_THRONE);
    // Clears the log, so the one Calculate found below is the repeat sent by the new Enter, not
    // the one that was lost.
    game.server().forgetSent();
    game.open(Scene::SCENE_DRANGONBOATNEW);
    game.expect("队友名单");
    ASSERT_EQ(game.server().sent("DragonBoat.Calculate").size(), 1u);
    EXPECT_THAT(game.server().lastSent("DragonBoat.Calculate")["encouraging"].items(),
                testing::Contains(Json({{"type", 6}, {"num", 1}})));
    // The race is counted only now that the repeat has arrived: two of three are left.
    EXPECT_TRUE(game.sees("(2/3)"));
}

TEST(DragonBoatRace, AResultSentAgainFromTheEnterThatIsNotTakenFailsAfterItsEndAndRunsNoSuccess) {
    // A refusal's failure comes with its pop-up; a verdict of 2 ends the request at once and fails on its box.
    const struct {
        const char* answer;
        Json envelope;
        std::string shown;
    } cases[] = {
        {"refused", {{"Stat", 0}, {"Message", "比赛结算失败"}}, "比赛结算失败"},
        {"verdict 2",
         {{"Stat", 1}, {"State", 2}, {"Message", "本场比赛无效"}, {"Body", Json::object()}},
         "本场比赛无效"},
    };
    for (const auto& [answer, envelope, shown] : cases) {
        SCOPED_TRACE(answer);
        Client game = Client::inMainCity();
        keepAResultAndLeave(game);

        game.server().replyNextEnvelope("DragonBoat.Calculate", envelope);
        // The test makes its own Model and enters through it, so that it can pass the three
        // callbacks and note the order in which they run.
        const auto race = std::make_shared<dragonBoatNew1::Model>();
        std::vector<std::string> ends;
        race->requireEnterAty(false, {[&] { ends.emplace_back("success"); }, [&] { ends.emplace_back("failure"); },
                                      [&] { ends.emplace_back("end"); }});
        game.expect(shown);
        // With the box still open only the end has run. The failure waits for the player's
        // confirmation, and the success must not run at all.
        EXPECT_EQ(ends, std::vector<std::string>{"end"});
        game.tap(confirm);
        game.wait(300);
        EXPECT_EQ(ends, (std::vector<std::string>{"end", "failure"}));
        // The log wasn't cleared here: one request is the lost original, the other its single
        // repeat.
        EXPECT_EQ(game.server().sent("DragonBoat.Calculate").size(), 2u);
    }
}

TEST(DragonBoatRace, AnotherVersionDropsTheKeptCountsAndSendsNothing) {
    Client game = Client::inMainCity();
    keepAResultAndLeave(game);

    // The counts were kept under the earlier version. Raising it on the server makes the next
    // Enter drop them unsent, so they can't count for the new race.
    game.server().world().shared.set("dragonVersion", 2);
    game.server().forgetSent();
    game.open(Scene::SCENE_DRANGONBOATNEW);
    game.expect("队友名单");
    EXPECT_TRUE(game.server().sent("DragonBoat.Calculate").empty());
    EXPECT_FALSE(storageMod::readExtraSidFile()["dragon"].has("data"));
}

TEST(DragonBoatRace, AKeptCountAboveTheStockIsDroppedWithARefreshAndNoResult) {
    Client game = Client::inMainCity();
    enterWithTeam(game);
    // The counts are written straight into the store, as if a result had been lost. Tool 4 has a
    // stock of 5, so 99 uses can't be right.
    storageMod::readExtraSidFile().edit("dragon").set("data", {{"4", 99}, {"5", 0}, {"6", 0}, {"7", 60}});
    game.open(Scene::SCENE_THRONE);
    game.server().forgetSent();
    game.open(Scene::SCENE_DRANGONBOATNEW);
    game.expect("数据异常，请重新比赛");
    game.expect("队友名单");
    EXPECT_TRUE(game.server().sent("DragonBoat.Calculate").empty());
    // One Enter opened the scene, and the second is the refresh after the counts were dropped.
    EXPECT_EQ(game.server().sent("DragonBoat.Enter").size(), 2u);
}

TEST(DragonBoatRace, RewardsAreClaimedOnceAndScoreBuysGoodsAtRisingPrices) {
    Client game = Client::inMainCity();
    enterWithTeam(game);
    raceOnce(game);
    game.tap("划船已结束");
    // Set on the server after the race, so that its result can't change the numbers. A score of
    // 1200 passes the tier of 1000 metres but lies well short of the next thousand.
    game.server().player().edit("dragonBoat").set("dragonBoatScore", 45).set("score", 1200);

    game.tap("btn_activity_award_new");
    game.expect("成绩达1000米奖励 : ");
    game.tapNth("领取奖励", 1);
    dismissRewards(game);
    EXPECT_EQ(game.server().lastSent("DragonBoat.Award")["type"], 145);
    EXPECT_EQ(game.server().lastSent("DragonBoat.Award")["progress"], 1000);
    EXPECT_EQ(game.count("stamp/geted"), 1);

    // The price rises with each exchange: 10, 20, then 30. From 45 points the first leaves 35 and
    // the second 15.
    game.tap("积分兑换");
    game.tapNth("兑 换", 1);
    game.expect("20");
    game.tapNth("兑 换", 1);
    game.expect("30");
    EXPECT_TRUE(game.sees("15"));
    game.tapNth("兑 换", 1);
    game.expect("积分不足");
    // The third exchange costs 30 with only 15 left. It is refused on the client, so the count of
    // requests stays at two.
    EXPECT_EQ(game.server().sent("DragonBoat.MallExchange").size(), 2u);
    game.tap("kit/close");
    EXPECT_FALSE(game.sees("龙舟奖励"));
}

TEST(DragonBoatRace, ARewardWhoseReplyComesAfterThePlayerHasLeftStillPays) {
    Client game = Client::inMainCity();
    // The score is set before the hub is entered, so the tier of 1000 metres is open from the
    // start.
    game.server().player().edit("dragonBoat").set("score", 1200);
    enterWithTeam(game);
    game.tap("btn_activity_award_new");
    game.expect("成绩达1000米奖励 : ");
    const Count goldBefore = roleRtUtils::getGoldNum();
    const auto claim = game.server().hold("DragonBoat.Award");
    game.tapNth("领取奖励", 1);
    game.open(Scene::SCENE_MAIN_CITY);
    // The reply arrives when the race scene is gone, and the 20 gold must be paid all the same.
    claim.release();
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 20);
}

TEST(DragonBoatRace, APurchaseUpgradeRenameOrExchangeAnsweredAfterThePlayerHasLeftStillCounts) {
    using Step = std::function<void(Client&)>;
    // These are functions and not values, because each is read twice: before the request and after
    // its late reply.
    const auto gold = [] { return roleRtUtils::getGoldNum(); };
    const auto silver = [] { return roleRtUtils::getSilverNum(); };
    const auto firstItem = [] { return propMod::getPropNumber(1).value_or(0); };
    // In each case reach goes as far as the last step before the request and ask makes the tap
    // that sends it. The change is what held must differ by, negative for a price paid and
    // positive for goods received.
    const struct {
        const char* cmd;
        Step reach, ask;
        std::function<Count()> held;
        Count change;
    } cases[] = {
        {"DragonBoat.BuyEncouraging", [](Client& game) { game.tap("btn_shop_new"), game.tap("助  威"); },
         [](Client& game) { game.tapNear("购  买", "铜锣x10"); }, gold, -20},
        {"DragonBoat.UpGodWeapon",
         [](Client& game) {
             game.tap("btn_shop_new");
             game.tapNear("升  级", "二级·牛皮鼓");
         },
         [](Client& game) { game.tap(confirm); }, silver, -500'000},
        {"DragonBoat.Rename",
         [](Client& game) {
             game.tap("edit3");
             game.tap("请输入队伍名称");
             game.type("龙舟好汉");
         },
         [](Client& game) { game.tap(confirm); }, gold, -100},
        {"DragonBoat.MallExchange",
         [](Client& game) {
             game.tap("btn_activity_award_new");
             game.tap("积分兑换");
         },
         [](Client& game) { game.tapNth("兑 换", 1); }, firstItem, 1},
    };
    for (const auto& [cmd, reach, ask, held, change] : cases) {
        SCOPED_TRACE(cmd);
        Client game = Client::inMainCity();
        // Set before entering, so that the drum stands at level 2 with an upgrade to buy and 45
        // points cover the first exchange.
        game.server()
            .player()
            .edit("dragonBoat")
            .set("artifact", {{"1", 5}, {"2", 2}, {"3", 1}})
            .set("dragonBoatScore", 45);
        enterWithTeam(game);
        reach(game);
        const Count before = held();
        const auto reply = game.server().hold(cmd);
        ask(game);
        // Makes sure that the request is really under way before the player leaves. Without it a
        // tap that sent nothing would only show up as a wrong amount.
        ASSERT_TRUE(reply.isWaiting());
        game.open(Scene::SCENE_MAIN_CITY);
        reply.release();
        EXPECT_EQ(held(), before + change);
    }
}

TEST(DragonBoatRace, ArtifactsUpgradeForSilverAndTheTopLevelShowsItsStamp) {
    Client game = Client::inMainCity();
    // The first artifact is at the top level and shows the stamp, while the drum, key 2, can go
    // from 2 to 3 and then to 4.
    game.server().player().edit("dragonBoat").set("artifact", {{"1", 5}, {"2", 2}, {"3", 1}});
    game.open(Scene::SCENE_DRANGONBOATNEW);
    game.tap("btn_shop_new");
    game.expect("五级·御制龙舟");
    EXPECT_TRUE(game.sees("已满级"));
    EXPECT_TRUE(game.sees("升级加成 : 10%"));  // the drum at level 2 of 5
    game.tapNear("升  级", "二级·牛皮鼓");
    game.tap(confirm);
    game.expect("三级·铜钉鼓");
    // ListIndex is the key of the artifact in the player's data, 2 for the drum, and not its
    // level.
    EXPECT_EQ(game.server().lastSent("DragonBoat.UpGodWeapon")["ListIndex"], 2);
    // Once the level-up has played, the row takes the next upgrade.
    game.wait(3000);
    game.tapNear("升  级", "三级·铜钉鼓");
    game.tap(confirm);
    game.expect("四级");
    EXPECT_EQ(game.server().sent("DragonBoat.UpGodWeapon").size(), 2u);
}

TEST(DragonBoatRace, ALongListOfDistanceTiersOrOfOneTiersRewardsMakesWhatIsNearTheWindow) {
    struct Case {
        const char* what;
        int tiers;
        int rewardsOfFirst;
    };
    // A rewardsOfFirst of 0 keeps the tier's own rewards. The first case is long in tiers, the
    // second has one tier that is long in rewards.
    for (const Case& each : {Case{"tiers", 20'000, 0}, Case{"rewards of one tier", 1, 2'000}}) {
        SCOPED_TRACE(each.what);
        Client game = Client::inMainCity();
        enterWithTeam(game);
        // The lambda takes its own copy of the case, since it runs later, when the panel asks for
        // its data.
        game.server().editNext("DragonBoat.RewardResponse", [each](Json& reply) {
            Json& track = reply.edit("Body").edit("personalAchievement");
            Json tier = track["list"][0];
            if (each.rewardsOfFirst > 0) {
                Json rewards = Json::array();
                for (int i = 0; i < each.rewardsOfFirst; ++i) rewards.push(tier["rewards"][0]);
                tier.set("rewards", rewards);
            }
            Json tiers = Json::array();
            for (int i = 0; i < each.tiers; ++i) tiers.push(tier);
            track.set("list", tiers);
        });
        const int before = display::objectCount();
        game.tap("btn_activity_award_new");
        game.expect("成绩达1000米奖励 : ");
        // Gives rows that are built a little later the time to appear before the objects are
        // counted.
        game.wait(300);
        // Even the shorter list has 2000 rewards, so making one object for each would already
        // break this limit.
        EXPECT_LT(display::objectCount(), before + 2000) << "only what lies near the window";
    }
}

/// A submitted result ends once, whatever becomes of it: with the Enter that refreshes the race, with a refusal or a
/// verdict that the player confirms, or, for counts above the stock, with the refresh that stands in for it.
TEST(DragonBoatRace, ASubmittedResultRunsEachOfItsEndsOnce) {
    using dragonBoatNew1::Model;
    // The expected counts stand in the order success, failure, end. Too large a count ends like an
    // accepted result, because the refresh that replaces the sending succeeds.
    const struct {
        std::string_view name;
        Fn<void(Client&, Model&)> arrange;
        EndCounts expected;
    } cases[] = {
        {"accepted", {}, {1, 0, 1}},
        {"refused",
         [](Client& game, Model&) { game.server().refuseNext("DragonBoat.Calculate", "比赛结算失败"); },
         {0, 1, 1}},
        {"turned away",
         [](Client& game, Model&) {
             game.server().editNext("DragonBoat.Calculate",
                                    [](Json& envelope) { envelope.set("State", 2).set("Message", "成绩有误"); });
         },
         {0, 1, 1}},
        {"lost", [](Client& game, Model&) { game.server().dropNext("DragonBoat.Calculate"); }, {0, 1, 1}},
        {"over the stock", [](Client&, Model& race) { race.setToolUse(4, 99); }, {1, 0, 1}},
    };
    for (const auto& [name, arrange, expected] : cases) {
        SCOPED_TRACE(name);
        Client game = Client::inMainCity();
        enterWithTeam(game);
        const auto race = std::make_shared<Model>();
        // The model has to enter first: its stock comes with the reply, and the 99 uses of the
        // last case are measured against it.
        race->requireEnterAty(false, {});
        game.wait(500);
        // The first case has nothing to arrange and leaves its function empty, which tryCall has
        // to pass over.
        func::tryCall(arrange, game, *race);
        EndCounts counts;
        race->requireSubmitResult(counts.outcome<>());
        game.wait(500);
        // A result that was refused, turned away or lost waits behind a box, and its failure runs
        // only when that is confirmed. An accepted one shows no box, hence the check.
        if (game.sees(confirm)) game.tap(confirm);
        game.wait(500);
        EXPECT_EQ(counts, expected);
    }
}
