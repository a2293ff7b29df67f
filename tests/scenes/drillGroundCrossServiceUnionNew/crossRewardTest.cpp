/*
 * Runs a test client against a test server and judges the reward screen by its captions, the
 * commands it sends and the gold the player holds. Tests that claim real rewards first move the
 * server's clock past the end of the round; the others queue a prepared reply instead. Such a
 * reply has to be in place before the screen opens, because opening is what asks for it. The last
 * test leaves the screen while a claim is still unanswered.
 */
#include <gtest/gtest.h>

#include "modules/player/roleRtUtils.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/crossReward/scene.hpp"
#include "server/periods.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"

namespace {

/// The reward screen on the season's Sunday, once the fighting is over and the places are final.
void openRewards(Client& game) {
    // Held by reference, so that the offset below moves the server's own clock and not that of a
    // copy.
    server::World& world = game.server().world();
    // Adds the distance from now to 12 hours past the round's end, so the result doesn't depend on
    // when the test runs: with the end 1000 seconds ahead, the offset grows by 1000 + 43200 =
    // 44200.
    world.clockOffset +=
        server::calendar::roundOf(server::calendar::drillGround, world.now()).end + 12 * 3600 - world.now();
    game.open(drillGround::crossReward::crossRewardPath);
    game.expect("联盟当前排名:1");
    game.wait(300);
}

}

TEST(DrillGroundRewards, EachTabClaimsAndStampsOnce) {
    Client game = Client::inMainCity();
    openRewards(game);
    const auto goldBefore = roleRtUtils::getGoldNum();
    game.tap("领取奖励");
    dismissRewards(game);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 100) << "the band of ranks 11 to 50, which holds his final place";
    EXPECT_FALSE(game.sees("领取奖励"));

    game.tap("联盟奖励");
    game.expect("通缉令");
    game.tap("领 奖");
    dismissRewards(game);
    EXPECT_EQ(game.server().sent("JiaoChangUnion.getRankReward").size(), 1u);

    game.tap("积分成就");
    // The request names the level by its maxProgress, here 100.
    game.tapNth("领  取", 1);
    EXPECT_EQ(game.server().lastSent("JiaoChangUnion.GetHybridAchievementReward")["maxProgress"], 100);
    EXPECT_FALSE(game.server().lastSent("JiaoChangUnion.GetHybridAchievementReward").has("UserGuid"));
}

TEST(DrillGroundRewards, AOneKeyAchievementClaimStampsWhenNothingIsLeft) {
    Client game = Client::inMainCity();
    openRewards(game);
    game.tap("成就奖励");
    game.expect("击败大臣");
    game.tap("一键领奖");
    // A one-key claim carries isOneKey in place of a type.
    EXPECT_TRUE(game.server().lastSent("JiaoChangUnion.getAchievementReward")["isOneKey"].boolean());
    EXPECT_FALSE(game.server().lastSent("JiaoChangUnion.getAchievementReward").has("type"));
    dismissRewards(game);
    EXPECT_TRUE(game.sees("一键领奖")) << "the levels beyond the progress are still to come";
}

TEST(DrillGroundRewards, TheTopLineAndTheUnionFormFollowTheReply) {
    // Each row gets one step further through the checks: not signed up, signed up but not yet
    // claiming, then claiming with rank 0, which reads as unranked rather than as place 0.
    const struct {
        Json reply;
        std::string line;
    } cases[] = {{{{"isSignUp", false}}, "未报名"},
                 {{{"isSignUp", true}, {"userSignUpState", false}}, "未开始领奖"},
                 {{{"isSignUp", true}, {"userSignUpState", true}, {"curRank", 0}}, "联盟当前排名:未上榜"}};
    for (const auto& [reply, line] : cases) {
        Client game = Client::inMainCity();
        game.server().replyNext("JiaoChangUnion.crossServiceReward", reply);
        game.open(drillGround::crossReward::crossRewardPath);
        game.expect(line);
        game.tap("联盟奖励");
        EXPECT_FALSE(game.sees("领 奖")) << "neither form without its block";
    }
}

TEST(DrillGroundRewards, TheNewerUnionFormOffersTheUnionPageOnlyWhenSent) {
    Client game = Client::inMainCity();
    // The newUnion block brings a person part and no part for the union, so only the personal page
    // can be offered.
    game.server().replyNext("JiaoChangUnion.crossServiceReward",
                            {{"isSignUp", true},
                             {"userSignUpState", true},
                             {"curRank", 2},
                             {"newUnion",
                              {{"unionRank", 2},
                               {"myContributionRank", 0},
                               {"person", {{"personState", 2}, {"rankList", Json::array()}}}}}});
    game.open(drillGround::crossReward::crossRewardPath);
    game.tap("联盟奖励");
    game.expect("个人贡献");
    // Tab and union page share this caption, so a second hit would mean that the page is there.
    EXPECT_EQ(game.count("联盟奖励"), 1) << "the tab alone, no union page";
    game.tap("领取奖励");
    EXPECT_EQ(game.server().lastSent("JiaoChangUnion.AwardDevote")["getType"], 1);
}

TEST(DrillGroundRewards, AClaimAnsweredAfterThePlayerHasLeftStillPays) {
    Client game = Client::inMainCity();
    openRewards(game);
    const auto goldBefore = roleRtUtils::getGoldNum();
    // The hold must be set before the tap, or the reply would already have been delivered.
    const auto reply = game.server().hold("JiaoChangUnion.GetPersonRankReward");
    game.tap("领取奖励");
    // Makes sure the claim is really under way; without this the test could pass without ever
    // leaving an open request behind.
    ASSERT_TRUE(reply.isWaiting());
    game.open(Scene::SCENE_MAIN_CITY);
    // The reply now meets a client on another scene, so the payment can't rest on the reward
    // screen still being there.
    reply.release();
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 100) << "the band of ranks 11 to 50, which holds his final place";
}
