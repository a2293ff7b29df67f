/*
 * Checks the rankings of the championship: where closing them leads, how the final ranking is
 * sorted and worded, what the occupation tab asks for, what a refusal does and how the places are
 * shown. Tests that need particular rows arrange the reply before the scene opens or its tab is
 * tapped. Leaving by the close button and leaving after a refusal both follow the goType in the
 * scene's params.
 */
#include <gmock/gmock.h>

#include "engine/scene/sceneManager.hpp"
#include "modules/navigation/params/championChinaNew.hpp"
#include "support/client.hpp"
#include "support/podium.hpp"

namespace {

constexpr auto rankPath = "scenes.championChinaNew1.championshipRank.scene";
constexpr auto mapPath = "scenes.championChinaNew1.map.scene";
constexpr auto closeButton = "kit/close.png";

}

TEST(TripodRankings, ClosingReturnsWhereTheGoTypeSays) {
    // Without params the ranking closes to the hub, just as with goType 1; goType 2 leads to the
    // map. An opener that gives no params therefore relies on the hub as the default.
    const struct {
        SceneParams params;
        bool isToHub;
    } cases[] = {{{}, true},
                 {championChinaNew1::RankParams{.goType = 1}, true},
                 {championChinaNew1::RankParams{.goType = 2}, false}};
    for (const auto& [params, isToHub] : cases) {
        Client game = Client::inMainCity();
        game.open(rankPath, params);
        game.tap(closeButton);
        game.wait(300);
        if (isToHub) {
            EXPECT_TRUE(game.isIn(Scene::SCENE_NEW_CHAMPION_CHINA));
        } else {
            EXPECT_EQ(sceneManager::currentSceneName(), mapPath);
        }
    }
}

TEST(TripodRankings, TheFinalRankingIsSortedAndNamesTheBloodByHowAHolderFell) {
    Client game = Client::inMainCity();
    // The rows come as 5, 4, 6, so only sorting can put them right. The fifth fell with 30000
    // left, which is shown in units of ten thousand as 3. The fourth fell to the disaster, so
    // words take the place of a number. The sixth lives, and his blood comes as text that has to
    // be read as a number.
    game.server().replyNext(
        "Throne.EnterRank",
        {{"rankList",
          Json::array({{{"rankIndex", 5}, {"name", "五"}, {"isDead", true}, {"lastRemainBlood", 30000}},
                       {{"rankIndex", 4}, {"name", "四"}, {"isDead", true}, {"isDieByThunder", true}},
                       {{"rankIndex", 6}, {"name", "六"}, {"isDieByThunder", true}, {"lastRemainBlood", "120"}}})}});
    game.open(rankPath);
    game.expect("最后回合血量：遭遇天劫");
    EXPECT_TRUE(game.sees("最后回合血量：3万"));
    EXPECT_TRUE(game.sees("剩余血量：120")) << "alive, whatever the disaster flag says";
    // Places grow downwards, so a smaller y means a higher row.
    EXPECT_LT(game.locate("四").y, game.locate("五").y);
    EXPECT_LT(game.locate("五").y, game.locate("六").y);
}

TEST(TripodRankings, TheOccupationTabAsksForTripodOneTwiceAndShowsUnrankedPlayers) {
    Client game = Client::inMainCity();
    // A standing reply, because the tab sends its request twice and a reply for one request would
    // leave the other to the server's own data.
    game.server().replyAlways("Throne.EnterRegionRank",
                              {{"myRank", 0}, {"myOccupyTime", 360000}, {"rankList", Json::array()}});
    game.open(rankPath);
    game.tap("占领榜");
    game.expect("未上榜");
    EXPECT_EQ(game.server().sent("Throne.EnterRegionRank").size(), 2u);
    for (const Json& sent : game.server().sent("Throne.EnterRegionRank")) EXPECT_EQ(sent["tripodId"], 1);
    // 360000 seconds are exactly 100 hours; the hours run on past 24 and are not turned into days.
    EXPECT_TRUE(game.sees("占领时间：100:00:00"));
    EXPECT_TRUE(game.sees("暂无排行榜数据"));
    // Another tripod's tab has to send that tripod's own id, no longer the 1 of the first two
    // requests.
    game.tap("徐州");
    game.wait(300);
    EXPECT_EQ(game.server().lastSent("Throne.EnterRegionRank")["tripodId"], 4);
}

TEST(TripodRankings, ARefusedRankingLeavesTheScreen) {
    Client game = Client::inMainCity();
    game.server().refuseNext("Throne.EnterRank", "排行榜未开放");
    // With goType 2 the way out leads to the map and not to the default hub, so the check shows
    // that a refusal respects the params too.
    game.open(rankPath, championChinaNew1::RankParams{.goType = 2});
    game.expect("排行榜未开放");
    game.tap("确");
    game.wait(300);
    EXPECT_EQ(sceneManager::currentSceneName(), mapPath);
}

TEST(TripodRankings, TheFirstThreeHoldersOfATripodShowTheirPlace) {
    // Four rows, one more than the podium holds, so that the first place after it is checked as
    // well.
    Json rows = Json::array();
    for (int rank = 1; const char* name : {"甲", "乙", "丙", "丁"})
        rows.push({{"rankIndex", rank++}, {"name", name}, {"areaId", 1}, {"occupyTime", 60}});
    // Both scenes send the same command and get the same rows. The first shows them behind a tab,
    // the second straight away, hence its null tab.
    const struct {
        const char* command;
        const char* path;
        SceneParams params;
        const char* tab;
    } cases[] = {{"Throne.EnterRegionRank", rankPath, {}, "占领榜"},
                 {"Throne.EnterRegionRank", "scenes.championChinaNew1.damageRank.scene",
                  championChinaNew1::TripodParams{.tripodId = 6}, nullptr}};
    for (const auto& [command, path, params, tab] : cases) {
        Client game = Client::inMainCity();
        game.server().replyAlways(command, {{"myRank", 0}, {"rankList", rows}});
        game.open(path, params);
        if (tab) game.tap(tab);
        // The last name is waited for, so that the rows above it are there when their places are
        // checked.
        game.expect("丁");
        for (int place = 1; const char* name : {"甲", "乙", "丙", "丁"})
            EXPECT_TRUE(podium::showsPlace(game, name, place++)) << command << " " << name;
    }
}
