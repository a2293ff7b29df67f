/*
 * Checks the expedition's ranking screen, whose tabs depend on the state of the battle: running,
 * just ended or not open to the player. Each test sets that state first, by the server's replies
 * or by moving the clock, because the screen chooses its tabs and its first request on opening.
 * The names of the requests sent then show which list was asked for, and the texts and places on
 * the screen show how it was drawn.
 */
#include <gtest/gtest.h>

#include <memory>

#include "lib/timelib/timelib.hpp"
#include "modules/navigation/params/crossBattle.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "store/contests.hpp"
#include "support/client.hpp"

namespace {

constexpr auto confirm = "确  定";

void openRank(Client& game) {
    game.open(crossBattleRankPath);
    game.wait(500);
}

}

TEST(ExpeditionRank, DuringTheBattleThePersonalListComesFirstAndTheAreaListsFollow) {
    Client game = Client::inMainCity();
    openRank(game);
    game.expect("活动榜");
    // The last name sent is the request of the tab that opened by itself, here the personal list.
    EXPECT_EQ(game.server().sentNames().back(), "Anabasis.AreaLeaderBorad");
    game.tap("区服榜");
    game.expect("积分榜");
    EXPECT_EQ(game.server().sent("Anabasis.IntergralLeaderBoard").size(), 1u);
    game.tap("战绩榜");
    game.expect("胜");
    // No battle of this world has ended yet: the report has none to tell.
    game.tap("战报");
    game.expect("暂无相关内容");
    EXPECT_EQ(game.server().sent("Anabasis.LastBattleReport").size(), 1u);
    game.tap("积分榜");
    // Coming back to 积分榜 must use the list already loaded, so the count stays at 1.
    EXPECT_EQ(game.server().sent("Anabasis.IntergralLeaderBoard").size(), 1u) << "a tab is asked for once";
}

// On the day of rewards the report tells the battle that has just ended: the player's own first, against the area
// that the hub sets him against, with its best general, each mark within its card.
TEST(ExpeditionRank, OnItsDayOfRewardsTheReportTellsTheBattleThatEnded) {
    Client game = Client::inMainCity();
    const Count battleLeft = gConfigure::crossBattle().activity.endDate - timelib::getCurrentStamp();
    // If the battle were already over, the step below would not land one hour after its end.
    ASSERT_GT(battleLeft, 0);
    // The stamps are in seconds and the clock moves in milliseconds. With 10 seconds left it
    // advances (10 + 3600) × 1000 = 3610000, one hour past the end.
    game.clock().advance((battleLeft + 3600) * 1000);
    openRank(game);
    game.tap("区服榜");
    auto report = std::make_shared<Json>();
    // Queued after the area tab is open and before 战报 is tapped, since that tap sends the request.
    game.server().editNext("Anabasis.LastBattleReport", [report](Json& reply) { *report = reply["Body"]["rankList"]; });
    game.tap("战报");
    game.expect("战报");
    game.wait(500);
    ASSERT_FALSE(report->empty());
    game.expect((*report)[0]["mvpName"].string());
    EXPECT_TRUE(game.sees("【APP1区】"));
    EXPECT_TRUE(game.sees("【谷歌8区】"));
    const std::vector<Rect> cards = game.placesOf("minister_list_box");
    for (const char* mark : {"circle_win", "circle_faile"})
        for (const Rect& place : game.placesOf(mark)) {
            // The card that a mark touches is found first; the check below then asks whether the
            // mark lies wholly inside it.
            const auto card = std::ranges::find_if(cards, [&](const Rect& one) { return one.overlaps(place); });
            // Stops the test when no card is touched, as the end iterator must not be
            // dereferenced.
            ASSERT_NE(card, cards.end()) << mark;
            // For upright rectangles, two opposite corners inside mean that the whole mark is
            // inside.
            EXPECT_TRUE(card->contains({place.left(), place.top()}) && card->contains({place.right(), place.bottom()}))
                << mark << " stands within its card";
        }
}

// Both areas of his battle stand on the score and the win lists without a scroll, and the most wins come first.
TEST(ExpeditionRank, TheAreaListsShowBothAreasOfHisBattle) {
    Client game = Client::inMainCity();
    // Areas that have won battles, as a world a few rounds on has them.
    game.server().replyNext(
        "Anabasis.RecordLeaderBoard",
        {{"rankList", {{{"areaStr", "APP1区"}, {"winTimes", 10}}, {{"areaStr", "谷歌8区"}, {"winTimes", 9}}}}});
    openRank(game);
    game.tap("区服榜");
    // The order matters: 战绩榜 comes last, so the win counts below are read from the list still on
    // show.
    for (const char* tab : {"积分榜", "战绩榜"}) {
        SCOPED_TRACE(tab);
        game.tap(tab);
        game.wait(300);
        EXPECT_TRUE(game.sees("【APP1区】"));
        EXPECT_TRUE(game.sees("【谷歌8区】"));
    }
    game.expect("10胜");
    // A smaller top stands higher on the screen.
    EXPECT_LT(game.placesOf("10胜").front().top(), game.placesOf("9胜").front().top()) << "the most wins first";
}

TEST(ExpeditionRank, OutsideTheBattleOnlyTheAreaListsAreOffered) {
    Client game = Client::inMainCity();
    // The state comes with the hub's Enter reply, so the hub is opened and its message confirmed
    // before the ranking. Without that visit the ranking would not know that the battle is closed
    // to the player.
    game.server().replyNext("Anabasis.Enter", {{"activityState", -1}});
    game.open(crossBattleHubPath);
    game.tap(confirm);
    game.wait(800);
    openRank(game);
    EXPECT_FALSE(game.sees("活动榜"));
    EXPECT_EQ(game.server().sentNames().back(), "Anabasis.IntergralLeaderBoard");
}

TEST(ExpeditionRank, AnUnrankedPlayerReadsNone) {
    Client game = Client::inMainCity();
    // A rank of -1 must read as 无 and not appear as a number.
    game.server().replyNext("Anabasis.AreaLeaderBorad", {{"myRank", -1}, {"myScore", 0}});
    openRank(game);
    game.expect("无");
    game.expect("暂无相关内容");
}

TEST(ExpeditionRank, AWorshipPaysItsAwardAndStampsTheStarList) {
    const struct {
        Json reply;
        std::string shown;
        // The gold each reply should add: 3 where it brings an award, 0 where it has none and only
        // the greeting shows.
        Count gold;
    } cases[] = {{{{"name", "远征名将1"}, {"award", {1, 4, 0, 3}}}, "淡淡地一笑，塞给你", 3},
                 {{{"name", "远征名将1"}}, "圣君 远征名将1", 0}};
    for (const auto& [reply, shown, gold] : cases) {
        Client game = Client::inMainCity();
        openRank(game);
        // Queued before the tab is tapped, because the star list is asked for then.
        game.server().replyNext("Anabasis.AreaStar", {{"mobFlag", 0}, {"rankList", Json::array()}});
        game.tap("本服明星");
        // Taken after the screen is open and before the worship, so only the award can change it.
        const auto goldBefore = roleRtUtils::getGoldNum();
        game.server().replyNext("Anabasis.Worship", reply);
        game.tap("膜  拜");
        game.expect(shown);
        EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + gold);
        // The line about a gift may show only when there was one.
        EXPECT_EQ(game.sees("淡淡地一笑，塞给你"), gold != 0);
        game.tap(confirm);
        // Once the worship is done, its button must be gone without loading the list again.
        EXPECT_FALSE(game.sees("膜  拜"));
    }
}
