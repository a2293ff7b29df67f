/*
 * Tests the two pages around wanted players: the catching page, which lists those who can be
 * caught, and the ranking from which an order is posted. Replies are queued before the scene opens
 * or the tap that asks for them, and each test then checks the texts shown and the requests sent.
 * Posting an order leads back to the catching page, where the new target's row is lit. The grade
 * test and the scroll position are also checked as plain calculations.
 */
#include <gtest/gtest.h>

#include "modules/player/propMod.hpp"
#include "net/routeRtUtils.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/drillWanted/drillWantedView.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/drillWanted/model.hpp"
#include "store/role.hpp"
#include "store/union.hpp"
#include "support/client.hpp"

namespace {

constexpr auto catchingPath = "scenes.drillGroundCrossServiceUnionNew.drillWanted.scene";
constexpr auto wantedPath = "scenes.drillGroundCrossServiceUnionNew.wanted.scene";

// A test that needs its own list has to queue the reply before calling this, because opening the
// page asks for it.
void openCatching(Client& game) {
    game.setSwitch("newDrillGroundUnion", 0);
    game.open(catchingPath);
    game.expect("校场通缉令");
    game.wait(300);
}

// Makes one row of the list. The union, the area and isSelf together decide whether the row can be
// caught; the grade of 6 is within reach of the players in these tests unless a case replaces it.
Json player(int id, int unionId, int areaId, int isSelf = 0) {
    return {{"id", id},           {"name", "玩家" + std::to_string(id)},
            {"unionId", unionId}, {"areaId", areaId},
            {"gradeId", 6},       {"isSelf", isSelf}};
}

/// Pulls a list up past its end.
void pull(Client& game) {
    game.drag({375, 1000}, {375, 300}, 200);
    game.wait(1500);
}

}

TEST(DrillGroundCatching, TheGradeTestAllowsOneDanAbove) {
    drillGround::drillWanted::Model model;
    // A smaller number is a higher grade, so a target is allowed from own - 1 upwards: a player of
    // grade 5 may catch 4 or 7 but not 3.
    const struct {
        int own, target;
        bool isAllowed;
    } cases[] = {{5, 4, true}, {5, 3, false}, {5, 7, true}, {1, 1, true}, {7, 6, true}, {7, 5, false}};
    for (const auto& [own, target, isAllowed] : cases) {
        model.baseInfo.myGradeId = own;
        EXPECT_EQ(model.isCanWanted(target), isAllowed) << own << " on " << target;
    }
}

TEST(DrillGroundCatching, OnlyOthersOfAnotherUnionOrServerCanBeCaught) {
    Client game = Client::inMainCity();
    const int ownArea = routeRtUtils::getCurAreaId();
    const int ownUnion = static_cast<int>(gConfigure::union_().info.id);
    // Player 1 shares both union and server and is left out, and player 4 is the player himself.
    // Player 2 stays because a union id counts only together with its server, and player 3 because
    // his union differs.
    game.server().replyNext("JiaoChangUnion.wanjiatongji",
                            {{"myGradeId", 6},
                             {"list",
                              {player(1, ownUnion, ownArea), player(2, ownUnion, ownArea + 1), player(3, 99, ownArea),
                               player(4, 99, ownArea + 1, 1)}}});
    openCatching(game);
    EXPECT_EQ(game.count("抓 捕"), 2) << "another server's union of the same id, and another union";
    EXPECT_TRUE(game.sees("被通缉次数：0"));
}

TEST(DrillGroundCatching, ACatchChecksThenPicksAMinisterAndAsksInALoopUntilTheTargetIsFound) {
    Client game = Client::inMainCity();
    openCatching(game);
    EXPECT_FALSE(game.sees("whole_run_2")) << "from the hub nothing is lit";
    // His grade reaches one above his own: the rival a grade above him.
    game.tapNear("抓 捕", "已扣积分：40/100");
    game.expect("名臣列表");
    EXPECT_EQ(game.server().sent("JiaoChangUnion.GetMinisters").size(), 1u);
    game.tap("出 战");
    game.expect("综合论战");
    // The stand-in finds the target on the third asking, 500 ms apart.
    game.wait(2000);
    const auto matches = game.server().sent("JiaoChangUnion.MatchRival");
    // At 500 ms apart, the wait of 2000 ms leaves room for more than three askings, so exactly
    // three also shows that the loop stops once the target is found. The assertion keeps back()
    // from being called on an empty list.
    ASSERT_EQ(matches.size(), 3u);
    EXPECT_EQ(matches.back()["nType"], 4);
    EXPECT_EQ(matches.back()["roleId"], 9102);
    game.expect("大臣数量:5/5");
}

TEST(DrillGroundCatching, RefusalsComeBeforeAnyRequest) {
    // The first reply also says the player is fighting, yet the grade message appears, so the
    // grade is tested before the fight: grade 7 reaches 6 at best, and the target has 3. The last
    // reply has a minister and a fitting grade, which leaves only the fight to refuse.
    const struct {
        Json reply;
        std::string toast;
    } cases[] = {
        {{{"myGradeId", 7}, {"isFight", 1}, {"list", {player(1, 99, 200).set("gradeId", 3)}}},
         "圣上段位不满足抓捕需求！"},
        {{{"myGradeId", 6}, {"ministerList", Json::array()}, {"list", {player(1, 99, 200)}}},
         "没有等级>=60级的可出使大臣或太子..."},
        {{{"myGradeId", 6},
          {"isFight", 1},
          {"ministerList", {{{"id", 1}, {"state", 0}}}},
          {"list", {player(1, 99, 200)}}},
         "正在出战，无法抓捕！"},
    };
    for (const auto& [reply, toast] : cases) {
        Client game = Client::inMainCity();
        game.server().replyNext("JiaoChangUnion.wanjiatongji", reply);
        openCatching(game);
        game.tap("抓 捕");
        game.expect(toast);
        EXPECT_TRUE(game.server().sent("JiaoChangUnion.GetMinisters").empty()) << toast;
    }
}

TEST(DrillGroundCatching, APostedOrderCostsAnItemAndComesBackWithTheTargetLit) {
    Client game = Client::inMainCity();
    openCatching(game);
    game.tap("发布通缉令");
    game.expect("排名通缉");
    game.expect("李长风");
    const Count orders = propMod::getPropNumber(136).value_or(0);
    // Without an order in hand the purchase below could not go through, and the count of one less
    // would prove nothing.
    ASSERT_GT(orders, 0);
    game.tapNear("通 缉", "综合国力：487万");
    game.expect("是否要消耗");
    game.tap("确  定");
    EXPECT_EQ(game.server().lastSent("JiaoChangUnion.arrest")["nType"], 1);
    EXPECT_EQ(game.server().lastSent("JiaoChangUnion.arrest")["id"], 9103);
    game.expect("成功通缉李长风");
    EXPECT_EQ(propMod::getPropNumber(136).value_or(0), orders - 1);
    game.tap("txt_wanted");
    game.expect("校场通缉令");
    // This picture marks the lit row. It is absent when the page is opened from the hub, so seeing
    // it here means the posted target was passed along.
    game.expect("whole_run_2");
    EXPECT_TRUE(game.sees("【APP3区】李长风")) << "of his union's server";
}

TEST(DrillGroundCatching, TheRankingIsPagedDownwardsOnAPullAndEchoesTheTotal) {
    Client game = Client::inMainCity();
    game.open(wantedPath);
    game.expect("苏听雪");
    EXPECT_FALSE(game.server().lastSent("JiaoChangUnion.arrestdetails").has("page"));
    pull(game);
    Json asked = game.server().lastSent("JiaoChangUnion.arrestdetails");
    EXPECT_EQ(asked["page"], 2);
    EXPECT_EQ(asked["total"], 9);
    game.expect("秦无衣");
    pull(game);
    pull(game);
    // Pages are asked for downwards: the opening request, then 2, then 1. The last pull finds no
    // lower page and sends nothing.
    EXPECT_EQ(game.server().sent("JiaoChangUnion.arrestdetails").size(), 3u) << "page 1 is the last";
    EXPECT_TRUE(game.sees("9"));
}

TEST(DrillGroundCatching, APageBeyondTheStandInsLastIsAnsweredWithItsOwnRivals) {
    Client game = Client::inMainCity();
    game.server().replyNext("JiaoChangUnion.arrestdetails",
                            {{"list", {{{"id", 77}, {"name", "对手"}, {"strength", 200}}}},
                             {"currentPage", 9},
                             {"totalPage", 9},
                             {"total", 36}});
    game.open(wantedPath);
    game.expect("对手");
    pull(game);
    // The next page is worked out from the reply, so after page 9 of 9 the request is for 8.
    EXPECT_EQ(game.server().lastSent("JiaoChangUnion.arrestdetails")["page"], 8);
    game.expect("苏听雪");
}

TEST(DrillGroundCatching, OrderingOneselfIsRefusedAndARefusedOrderLeavesUnlit) {
    Client game = Client::inMainCity();
    // The first row bears the player's own id. The two strengths differ so that tapNear can pick a
    // row by its text.
    game.server().replyNext("JiaoChangUnion.arrestdetails",
                            {{"list",
                              {{{"id", gConfigure::rank().userId}, {"name", "朕自己"}, {"strength", 100}},
                               {{"id", 77}, {"name", "对手"}, {"strength", 200}}}}});
    game.open(wantedPath);
    game.expect("朕自己");
    game.tapNear("通 缉", "综合国力：100");
    game.expect("请圣上三思！");
    // The refusal has to come before the prompt, so that no item is put at stake.
    EXPECT_FALSE(game.sees("是否要消耗"));
    game.server().refuseNext("JiaoChangUnion.arrest", "对方已被通缉");
    game.wait(1600);
    game.tapNear("通 缉", "综合国力：200");
    game.tap("确  定");
    game.expect("对方已被通缉");
    // The first confirmation agrees to the cost; this one closes the error message, after which
    // the player is back on the catching page with no row lit.
    game.tap("确  定");
    game.expect("校场通缉令");
    EXPECT_FALSE(game.sees("whole_run_2"));
}

TEST(DrillGroundCatching, TheLitRowScrollsIntoSightWithinTheList) {
    using drillGround::drillWanted::scrollFor;
    // The arguments are the row, the number of rows, the row height and the window height. Row 3
    // lies 2 * 270 = 540 down. Row 10 would need 2430, but the list ends at 10 * 270 - 1000 =
    // 1700. Two rows fill only 540 of 1000, so nothing scrolls.
    EXPECT_EQ(scrollFor(1, 10, 270, 1000), 0);
    EXPECT_EQ(scrollFor(3, 10, 270, 1000), 540);
    EXPECT_EQ(scrollFor(10, 10, 270, 1000), 1700) << "no further than the end";
    EXPECT_EQ(scrollFor(2, 2, 270, 1000), 0) << "a short list does not move";
}

TEST(DrillGroundCatching, EmptyListsSaySo) {
    Client game = Client::inMainCity();
    game.server().replyNext("JiaoChangUnion.wanjiatongji", {{"myGradeId", 6}, {"list", Json::array()}});
    openCatching(game);
    game.expect("圣上，暂无相关内容");
    EXPECT_TRUE(game.sees("发布通缉令"));
    // Each reply serves one request, so it is queued just before the tap that sends it. The
    // ranking and the enemies' tab use different words for an empty list.
    game.server().replyNext("JiaoChangUnion.arrestdetails", {{"list", Json::array()}, {"currentPage", 1}});
    game.tap("发布通缉令");
    game.expect("圣上，暂无排名通缉");
    game.server().replyNext("JiaoChangUnion.arrestdetails", {{"list", Json::array()}});
    game.tap("仇人通缉");
    game.expect("圣上，暂无相关内容");
}
