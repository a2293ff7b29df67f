#include <gtest/gtest.h>

#include "launch/screen.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/rank/rankViewNew.hpp"
#include "support/client.hpp"

namespace {

constexpr auto rankPath = "scenes.drillGroundCrossServiceUnionNew.rank.scene";

// The two personal lists hold different names, and the contribution block is present, which is
// what brings up the third tab. The union list and the union's name are empty, for the notes on
// missing data.
Json twoLists() {
    return {{"isSignUp", false},
            {"seasonChoice", 1},
            {"person",
             {{"myRank", 3},
              {"myScore", 77},
              {"rankList", {{{"rank", 1}, {"name", "甲"}}}},
              {"rankLazy", {{{"rank", 1}, {"name", "乙"}}}}}},
            {"union", {{"myUnion", ""}, {"rankList", Json::array()}}},
            {"unionContributeRank", {{"myRank", 0}, {"rankList", {{{"rank", 1}, {"name", "丙"}, {"score", 9}}}}}}};
}

}

TEST(DrillGroundRankings, HiddenPlayersAreNumberedInListOrder) {
    const Json list = {
        {{"rank", 1}}, {{"rank", 2}, {"isLazy", 1}}, {{"rank", 3}}, {{"rank", 4}}, {{"rank", 5}, {"isLazy", 1}}};
    const auto rows = drillGround::rank::personRows(list);
    // The count runs over hidden rows alone: the second and fifth entries become 1 and 2, whatever
    // their ranks.
    EXPECT_EQ(rows[1].lazyNumber, 1);
    EXPECT_EQ(rows[4].lazyNumber, 2);
    EXPECT_FALSE(rows[0].lazyNumber);
}

TEST(DrillGroundRankings, ThePersonalListsTheUnionsAndTheMembersByScore) {
    Client game = Client::inMainCity();
    game.open(rankPath);
    game.expect("我的排名：11");  // below the ten of the season who have more
    game.expect("上榜条件：个人积分>=100");
    game.expect("隐世君主1");
    EXPECT_EQ(game.count("联盟贡献榜"), 0) << "no contribution block, two tabs";
    EXPECT_NEAR(game.locate("个 人").center().y, EX_T() + 153, 1) << "the tab bar stands at its own height";
    game.tap("联 盟");
    game.expect("我的联盟：紫禁之巅");
    game.tap("逍遥阁");
    game.expect("积分详情");
    EXPECT_EQ(game.server().lastSent("JiaoChangUnion.rankSearch")["unionId"], 8);
    // Its members of the other server come highest first.
    const Rect first = game.locate("宋知秋"), second = game.locate("陆青崖"), third = game.locate("秦无衣");
    EXPECT_LT(first.y, second.y);
    EXPECT_LT(second.y, third.y);
}

TEST(DrillGroundRankings, WithoutSignUpTwoListsAndContributionsTheScreenSaysWhereThePlayerIs) {
    Client game = Client::inMainCity();
    // The reply must be queued before the scene opens, since opening sends the request.
    game.server().replyNext("JiaoChangUnion.rank", twoLists());
    game.open(rankPath);
    game.expect("圣上未参与此榜单");
    game.tap("第二榜单");
    // The reply carries rank 3, yet the line says the player has not signed up; the score of 77 is
    // still shown.
    game.expect("我的排名：未报名");
    game.expect("当前分数：77");
    game.tap("联 盟");
    game.expect("无联盟");
    game.expect("当前分数：未报名");
    game.expect("圣上，暂无排行榜数据");
    game.tap("联盟贡献榜");
    game.expect("活动分数");
    game.expect("丙");
}
