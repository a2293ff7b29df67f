/*
 * Checks the damage-rank scene of a tripod against a scripted server. openDamageRank opens the
 * scene for tripod 6, and the tests then follow that id through the requests sent and back to the
 * scene behind the close button. A reply has to be queued before the opening or the tap that asks
 * for it.
 */
#include <gmock/gmock.h>

#include "engine/scene/sceneManager.hpp"
#include "modules/navigation/params/championChinaNew.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"

namespace {

constexpr auto damageRankPath = "scenes.championChinaNew1.damageRank.scene";
constexpr auto pvpPath = "scenes.championChinaNew1.pvp.scene";
constexpr auto claimButton = "领  取";

// Progress is full, 5 of 5, so that only the id, the title and the state differ from goal to goal.
Json goal(int id, const char* title, int state) {
    return {{"id", id},      {"title", title}, {"curValue", 5},
            {"maxValue", 5}, {"state", state}, {"rewards", {{1, 4, 0, 5}}}};
}

void openDamageRank(Client& game) {
    // Rank 4 comes before rank 1 on purpose: the scene has to sort the entries itself. The
    // player's own rank 0 means that he is not on the list.
    game.server().replyNext(
        "Throne.EnterRegionRank",
        {{"myRank", 0},
         {"rankList", Json::array({{{"rankIndex", 4}, {"name", "四号"}, {"areaId", 2}, {"occupyTime", 60}},
                                   {{"rankIndex", 1}, {"name", "一号"}, {"areaId", 3}}})}});
    game.open(damageRankPath, championChinaNew1::TripodParams{.tripodId = 6});
    game.wait(300);
}

}

TEST(TripodDamageRank, ListsTheTripodsHoldersAndReturnsToItsOccupation) {
    Client game = Client::inMainCity();
    openDamageRank(game);
    EXPECT_EQ(game.server().lastSent("Throne.EnterRegionRank")["tripodId"], 6);
    game.expect("未上榜");
    EXPECT_TRUE(game.sees("占领时长：00:00:00"));
    EXPECT_TRUE(game.sees("【APP2区】"));
    EXPECT_LT(game.locate("一号").y, game.locate("四号").y);
    game.tap("kit/close.png");
    game.wait(300);
    EXPECT_EQ(sceneManager::currentSceneName(), pvpPath);
    EXPECT_EQ(sceneManager::currentScene()->params<championChinaNew1::TripodParams>().tripodId, 6);
}

TEST(TripodDamageRank, TheGoalsTabShowsTheCurrentDayAndClaimsAGoal) {
    Client game = Client::inMainCity();
    openDamageRank(game);
    // Day 1 comes along with the current day 2, so its goal must be left out by the scene and not
    // by the reply.
    game.server().replyNext(
        "Throne.AchieveResponse",
        {{"damageAchievement",
          {{"curDay", 2},
           {"dayList",
            Json::array({{{"day", 1}, {"list", Json::array({goal(1, "昨日目标", 0)})}},
                         {{"day", 2}, {"list", Json::array({goal(2, "今日一", 0), goal(3, "今日二", 0)})}}})}}},
         {"achievementPoint", {{"damageAchievement", 1}}}});
    game.tap("伤害成就");
    game.expect("今日一");
    EXPECT_FALSE(game.sees("昨日目标"));
    EXPECT_EQ(game.server().lastSent("Throne.AchieveResponse")["tripodId"], 6);
    game.server().replyNext("Throne.AchieveExchange", {{"rewards", {{1, 4, 0, 5}}}});
    // Two goals offer the same button, so the title picks the one to tap; the single stamp
    // afterwards shows that the other goal stays unclaimed.
    game.tapNear(claimButton, "今日一");
    dismissRewards(game);
    EXPECT_EQ(game.count("stamp/geted.png"), 1);
}

TEST(TripodDamageRank, ADayWithoutGoalsShowsTheGuideBox) {
    Client game = Client::inMainCity();
    openDamageRank(game);
    game.server().replyNext("Throne.AchieveResponse",
                            {{"damageAchievement", {{"curDay", 3}, {"dayList", Json::array()}}}});
    game.tap("伤害成就");
    game.expect("暂无相关内容");
}
