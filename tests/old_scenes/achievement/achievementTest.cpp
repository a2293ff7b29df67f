/*
 * Checks the achievements tab from the reply that fills its counters to the awards its claims pay.
 * Most tests enter the main city, open the tab, tap the bag of a row and compare three things: the
 * command sent, the purse or treasure count, and the tier's state. In those states 1 is a tier
 * that can be claimed, 2 is one already claimed, and a missing entry is one not yet reached. The
 * client and its server live as long as the test, so claims add up within it.
 */
#include <gmock/gmock.h>

#include "lib/numlib/numlib.hpp"
#include "modules/player/achieveJudge.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "old_scenes/achievement/model.hpp"
#include "old_scenes/achievement/view.hpp"
#include "store/items.hpp"
#include "store/minister.hpp"
#include "store/progress.hpp"
#include "support/client.hpp"

namespace {

constexpr auto claimCommand = "hanlin.GetAchievement";
constexpr int energyDanId = 2;

// Waits for the first title, so that the rows are there before a test looks for one. It therefore
// suits only a list that shows achievement 1.
void openAchievements(Client& game, SceneParams params = {}) {
    game.open(Scene::SCENE_STRENGTH, std::move(params));
    game.tap("成  就");
    game.expect("1. 勤政不辍");
}

/// The bag of a row stands at its right.
void tapBagOf(Client& game, std::string_view title) {
    // The place is taken from the title, so it holds wherever the row lies on the screen, but the
    // row has to be visible.
    const Rect row = game.locate(title);
    game.tap(Point{655, row.center().y + 40});
}

}

TEST(Achievements, TheMappingSetsEveryCounterAndJudgesTheTiers) {
    Client game = Client::inMainCity();
    gConfigure::achieveJudgeValue().totalLogin = 40;
    // The 40 set before shows that missing counters are overwritten and not left as they were.
    achievement::mappingTable_achieve(Json::object());
    EXPECT_EQ(gConfigure::achieveJudgeValue().totalLogin, 0) << "a reply without counters sets them all to 0";
    EXPECT_EQ(gConfigure::achieveJudgeValue().historyBeautyShows, 0);

    Json counters = Json::array();
    // Counters are matched by position, from 1 to 34. Only the first gets a value, 3, which
    // reaches the second tier and not the third.
    for (int position = 1; position <= 34; ++position) counters.push(position == 1 ? 3 : 0);
    achievement::mappingTable_achieve(
        {{"Achievement", counters}, {"AchieveList", Json::array({{{"ListIndex", 1}, {"Value", "[2]"}}})}});
    const auto& states = gConfigure::achieve1()[1];
    EXPECT_EQ(states.at(1), 2) << "a claimed tier stays claimed";
    EXPECT_EQ(states.at(2), 1) << "a counter equal to the threshold reaches the tier";
    EXPECT_FALSE(states.contains(3));

    const auto table = achievement::getFilteredAchieveTable();
    ASSERT_FALSE(table.getedTable.index.empty());
    // Achievement 1 leads the list because it has something to claim: one tier ready and two held
    // in all, the claimed one included.
    EXPECT_EQ(table.getedTable.index.front(), 1);
    EXPECT_EQ(table.getedTable.scope.front().claimable, 1);
    EXPECT_EQ(table.getedTable.scope.front().held, 2);
    // Compares addresses: the lookup by name must lead to the field itself, not to a copy of its
    // value.
    EXPECT_EQ(achieveJudgeMod::counter("monthCardBuyTimes"), &gConfigure::achieveJudgeValue().monthCardBuyTimes);
}

TEST(Achievements, TiersAreClaimedFromTheLowestAndTheBagGoesWithTheLast) {
    Client game = Client::inMainCity();
    openAchievements(game);
    const Count dansBefore = gConfigure::treasure()[energyDanId].number;
    // Each claim sends the states of all tiers claimed so far, with the new one at the end, so the
    // list grows by one "2" a time.
    for (const char* value : {"2", "2,2", "2,2,2"}) {
        tapBagOf(game, "1. 勤政不辍");
        const Json sent = game.server().lastSent(claimCommand);
        EXPECT_EQ(sent["ListIndex"], 1);
        EXPECT_EQ(sent["Value"], value);
        EXPECT_EQ(sent["awardType"], "4");
        EXPECT_EQ(sent["factor1"], "2");
        game.expect("获得 体力丹");
        // Lets the award's message pass before the next tap on the same spot.
        game.wait(2000);
    }
    EXPECT_EQ(gConfigure::treasure()[energyDanId].number, dansBefore + 3);
    tapBagOf(game, "1. 勤政不辍");
    EXPECT_EQ(game.server().sent(claimCommand).size(), 3u) << "the grey bag does nothing";

    // Leaving and coming back loads the states afresh. The steps are written out because
    // openAchievements waits for the title of achievement 1.
    game.open(Scene::SCENE_MAIN_CITY);
    game.open(Scene::SCENE_STRENGTH);
    game.tap("成  就");
    game.expect("2. 日理万机");
    EXPECT_EQ(gConfigure::achieve1()[1].at(3), 2) << "the server keeps the claims";
}

TEST(Achievements, AClaimAnsweredAfterThePlayerHasLeftStillPaysAndStaysClaimed) {
    Client game = Client::inMainCity();
    openAchievements(game);
    const Count dansBefore = gConfigure::treasure()[energyDanId].number;
    const auto reply = game.server().hold(claimCommand);
    tapBagOf(game, "1. 勤政不辍");
    // The claim must have reached the server before the player leaves, or the test would not cover
    // a late answer.
    ASSERT_TRUE(reply.isWaiting());

    game.open(Scene::SCENE_MAIN_CITY);
    reply.release();
    game.wait(2000);
    EXPECT_EQ(gConfigure::treasure()[energyDanId].number, dansBefore + 1);
    EXPECT_EQ(gConfigure::achieve1()[1].at(1), 2);
}

TEST(Achievements, ARefusedClaimLeavesTheTierClaimable) {
    Client game = Client::inMainCity();
    openAchievements(game);
    game.server().refuseNext(claimCommand, "稍后再试");
    tapBagOf(game, "1. 勤政不辍");
    game.expect("稍后再试");
    // Back to 1 and not 2, so the player can tap the bag again.
    EXPECT_EQ(gConfigure::achieve1()[1].at(1), 1);
}

TEST(Achievements, AwardKindsReportWhatTheClientDecides) {
    Client game = Client::inMainCity();
    game.setSwitch("hanlinAchieveMinister", 0);
    // Leaves no locked minister to give, which brings out the fallback to minister 1.
    for (auto& [id, minister] : gConfigure::minister()) minister.isLock = false;
    // The two lists run in parallel: kind 1 with 0, kind 8 with 7, kind 5 with 300. Only the last
    // factor is used as it stands.
    const gSetting::AchievementTier tier{.awardType = {1, 8, 5}, .factor1 = {0, 7, 300}};
    const auto kinds = achievement::claimKinds(tier);
    ASSERT_EQ(kinds.size(), 3u);
    EXPECT_EQ(kinds[0].factor, 1) << "with every minister unlocked, minister 1";
    EXPECT_EQ(kinds[1].factor, 1) << "one treasure map, whatever the tier says";
    EXPECT_EQ(kinds[1].line, "藏宝图 +1");
    EXPECT_EQ(kinds[2].line, "银两 +300");

    // The switch works in reverse: 0 includes the minister, 1 leaves the award out and two kinds
    // remain.
    game.setSwitch("hanlinAchieveMinister", 1);
    EXPECT_EQ(achievement::claimKinds(tier).size(), 2u) << "the minister is left out";
}

TEST(Achievements, ARowOpensItsTiersAndClosesThemAgain) {
    Client game = Client::inMainCity();
    openAchievements(game);
    game.tap("2. 日理万机");
    game.expect("日理万机·一");
    game.tap("3. 富可敌国");
    game.expect("富可敌国·一");
    EXPECT_FALSE(game.sees("日理万机·一")) << "one row open at a time";
    game.tap("3. 富可敌国");
    game.expectGone("富可敌国·一");
}

TEST(Achievements, TheNamedAchievementOpensByItself) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_STRENGTH, HostParams{{{"showAchieveIdx", 14}}});
    game.expect("群贤毕至·一");
}

// Silver claimed on the tab is told at once, counts at once on the city's purse, and is the same after a new login.
TEST(Achievements, AClaimedSilverShowsAndCountsAtOnceAndAfterANewLogin) {
    Client game = Client::inMainCity();
    // Every later amount is measured from here, so the test does not depend on the silver the
    // world starts with.
    const Count before = roleRtUtils::getSilverNum();
    openAchievements(game);
    tapBagOf(game, "3. 富可敌国");
    game.expect("银两 +10000");
    EXPECT_EQ(roleRtUtils::getSilverNum(), before + 10'000);
    game.open(Scene::SCENE_MAIN_CITY);
    game.expect(numlib::formatWanNZ(before + 10'000));
    // A new login replaces the client's own figures with the server's, which shows whether both
    // added the same amount.
    game.backToLogin();
    game.logIn();
    EXPECT_EQ(roleRtUtils::getSilverNum(), before + 10'000) << "the server keeps what the client showed";
    openAchievements(game);
    EXPECT_EQ(gConfigure::achieve1()[3].at(1), 2);
}
