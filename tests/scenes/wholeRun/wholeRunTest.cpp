#include <gmock/gmock.h>

#include <algorithm>

#include "lib/timelib/timelib.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/wholeRun/race.hpp"
#include "support/client.hpp"

namespace {

constexpr auto enterButton = "进入活动", claimButton = "领取奖励", closeButton = "kit/close";
// The stand-in server's races, by their place in the list.
constexpr int fameRace = 1, finishedRace = 2, unionRace = 3;

}

TEST(RankingRace, CountsDownThroughTheSettlementAndThenPaysOnce) {
    Client game = Client::inMainCity();
    const Count goldBefore = roleRtUtils::getGoldNum();
    game.open(Scene::SCENE_WHOLERUN);
    game.tapNth(enterButton, fameRace);
    game.expect("第4名~第10名");
    // The clock moves on to ten seconds before the race's end, which the calendar sets on the hour.
    const Count left =
        gConfigure::wholeRun().at(gConfigure::standingRaces + fameRace).endTime - timelib::getServer2010Stamp();
    // The advance below needs more than ten seconds to go; with less it would turn the clock back
    // or leave it.
    ASSERT_GT(left, 10);
    // Seconds to milliseconds: with 3600 seconds left the clock moves on 3590, and the wait of
    // five leaves the 00:00:05 that is looked for.
    game.clock().advance((left - 10) * 1000);
    game.wait(5'000);
    game.expect("00:00:05");
    game.expect("结算倒计时", 15'000);
    game.tap(claimButton);
    // During the settlement the button is there to tap, but a tap sends no claim.
    EXPECT_TRUE(game.server().sent("Rally.ReciveRewards").empty());

    game.wait(55'000);
    game.expect("剩余领奖时间", 10'000);
    game.tap(claimButton);
    game.expect("荣获第三名");
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 600);
    game.wait(1000);
    game.tap(Point{375, 1250});

    game.tap("冲榜榜单");
    game.expect("活动期间名望增长幅度榜单");
    EXPECT_TRUE(game.sees("靖海王"));
    game.tap(closeButton);
    game.tap(closeButton);
    // The race is left and entered anew, so the stamp shows that the claim outlasts the view that
    // made it.
    game.tapNth(enterButton, fameRace);
    game.expect("stamp/geted");
}

TEST(RankingRace, ALegacyClaimThatIsTurnedDownPaysNothing) {
    const std::pair<int, std::string> cases[] = {{0, "未达领取条件"}, {2, "已领取奖励"}};
    for (const auto& [result, alert] : cases) {
        Client game = Client::inMainCity();
        const Count goldBefore = roleRtUtils::getGoldNum();
        game.server().dropNext("Rally.FindStates");
        // Changes one field of the server's own reply to the numeric claim. The capture copies
        // `result`, so the editor holds its own value when the reply comes.
        game.server().editNext("4801", [result = result](Json& reply) { reply.set("ResultType", result); });
        game.open(Scene::SCENE_WHOLERUN);
        game.tapNth(enterButton, finishedRace);
        game.tap(claimButton);
        game.expect(alert);
        game.tap("确  定");
        // Either refusal takes the button away, as a claim paid would, though the gold stands
        // still.
        EXPECT_FALSE(game.sees(claimButton));
        EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore);
    }
}

TEST(RankingRace, AUnionRaceListsItsPositionsAndRanksUnions) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_WHOLERUN);
    game.tapNth(enterButton, unionRace);
    for (const auto position : {"副盟主", "精英", "成员"}) game.expect(position);
    // Past the eighth place in the list a race is titled by its kind.
    EXPECT_TRUE(game.sees("title/title_union"));
    // A success with no rows and the rank as the text "0": the board must show the union as
    // unranked and the list as empty.
    game.server().replyNextEnvelope("4800", {{"Stat", 1}, {"MyRank", "0"}});
    game.tap("冲榜榜单");
    for (const auto words : {"联盟排行", "未上榜", "暂无排行榜数据"}) game.expect(words);
    // Its column of names heads unions.
    const std::vector<std::string> shown = game.texts();
    // `Contains` compares whole texts, so the title 联盟排行 doesn't count as the column head 联盟.
    EXPECT_THAT(shown, testing::Contains("联盟"));
    EXPECT_THAT(shown, testing::Not(testing::Contains("玩家")));
}

TEST(RankingRace, AUnionClaimsByItsOwnCommandAndBareRepliesShowEmptyViews) {
    Client game = Client::inMainCity();
    // The race ended 100 seconds ago, so its rewards can be claimed. The replies below are set
    // before the scene opens, as each waits for the next command of its name.
    gConfigure::wholeRun().at(gConfigure::standingRaces + unionRace).endTime = timelib::getServer2010Stamp() - 100;
    game.server().replyNext("Rally.FindStates", Json::array({{{"id", gConfigure::unionRaceId}, {"state", 1}}}));
    game.server().replyNextEnvelope("4802", {{"Stat", 1}});
    game.server().replyNextEnvelope("Rally.Ranking", {{"Stat", 1}});
    game.open(Scene::SCENE_WHOLERUN);
    game.tapNth(enterButton, fameRace);
    game.tap("冲榜榜单");
    game.expect("暂无排行榜数据");
    game.tap(closeButton);
    game.tap(closeButton);

    game.tapNth(enterButton, unionRace);
    game.tap(claimButton);
    game.expect("stamp/geted");
    EXPECT_EQ(game.server().lastSent("4802")["RankType"], gConfigure::unionRaceId);
    // The claim's reply had no body, yet its success alone marks the race as claimed.
    EXPECT_EQ(wholeRun::statusOf(gConfigure::unionRaceId), wholeRun::RaceStatus::claimed);
}

TEST(RankingRace, ARaceThatClosesEndsItsClaimAndCannotBeEntered) {
    Client game = Client::inMainCity();
    wholeRun::Race& race = gConfigure::wholeRun().at(gConfigure::standingRaces + finishedRace);
    // Puts the end so far back that five seconds of the claim are left. With a hold of 24 hours
    // the end lies 86'400 - 5 = 86'395 seconds ago, and the text is due within the 8 seconds
    // waited.
    race.endTime = timelib::getServer2010Stamp() - toCount(race.holdTime * secondsPerHour) + 5;
    game.open(Scene::SCENE_WHOLERUN);
    game.tapNth(enterButton, finishedRace);
    game.expect("领取已结束", 8000);
    EXPECT_TRUE(game.sees("活动已关闭"));

    game.tap(closeButton);
    // The default stamp is long past, so this race is closed before it is entered, where the one
    // above closed while it was open.
    gConfigure::wholeRun().at(gConfigure::standingRaces + fameRace).endTime = Stamp2010();
    game.tapNth(enterButton, fameRace);
    game.expect("该活动已关闭！");
    EXPECT_FALSE(game.isIn(Scene::SCENE_WHOLERUN));
    EXPECT_EQ(wholeRun::dateText({.endTime = Stamp2010(3600)}), "2010.1.1 0时-2010.1.1 1时");
}

TEST(RankingRace, TheWinnersTitleStandsAmongTheRewardsAsAnIconOfTheirSize) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_WHOLERUN);
    game.tapNth(enterButton, fameRace);
    const Rect title = game.locate("icon/title/");
    const std::vector<Rect> items = game.placesOf("体力丹");
    // The item stands in several places; the topmost is the one to compare with the winners'
    // title.
    const Rect item = *std::ranges::min_element(items, {}, [](const Rect& place) { return place.y; });
    EXPECT_GT(title.height, item.height * 0.9);
    EXPECT_NEAR(title.center().y, item.center().y, 1);
}

// The fame race turns on the hour, in the middle of a servers' day: the round that pays out ends at 13:00 and the next
// begins then. A session that passes the hour reads the windows again at that turn, once, and lists the new round.
TEST(RankingRace, ASessionThatPassesTheHourOfARacesTurnListsTheRoundThatBeganThen) {
    constexpr Millis hour = 3600 * 1000;
    constexpr auto endedRound = "2025.12.27 13时-2026.1.1 13时", newRound = "2026.1.2 13时-2026.1.7 13时";
    // Begins at the login, since the clock has to be moved before the session reads the windows:
    // it then starts on the round that is about to turn.
    Client game = Client::atLogin();
    // Friday 2 January, ten seconds before 13:00.
    game.clock().advance(25 * hour - 10'000);
    game.logIn();
    game.open(Scene::SCENE_WHOLERUN);
    game.expect(endedRound);
    game.open(Scene::SCENE_MAIN_CITY);
    game.server().forgetSent();

    // Ten seconds to the hour and two beyond it. The sent commands were forgotten just before, so
    // the login's own aren't counted.
    game.wait(12'000);
    EXPECT_EQ(game.server().sent("Old.Enter").size(), 1u);
    game.open(Scene::SCENE_WHOLERUN);
    game.expect(newRound);
    EXPECT_FALSE(game.sees(endedRound));
    game.wait(60'000);
    EXPECT_EQ(game.server().sent("Old.Enter").size(), 1u) << "once a turn";
}
