/*
 * Checks the reward screen of the cross-server expedition: the area's award, the rank award and
 * the personal achievements, each with its own tab and claim request. The screen gives rewards
 * only after the battle, so openRewards moves the clock past its end before it opens the scene. A
 * test that needs the player to have taken part first calls fightASortie, which talks to the
 * server directly. Replies that a test makes up have to be queued before openRewards, which
 * already loads the first tab.
 */
#include <gtest/gtest.h>

#include "engine/display/inspect.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/navigation/params/crossBattle.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "server/dispatch.hpp"
#include "store/contests.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"

namespace {

constexpr auto claim = "领取奖励";

/// He fights a sortie of the round's battle on the stand-in, in his own session, as its screens would send it.
void fightASortie(Client& game) {
    // Borrowed from the latest request that the client sent, so that the server takes the commands
    // below as coming from the same player. The client must have sent something before.
    const Json session = game.server().sent().back()["Session"];
    for (const Json& request : {Json{{"cmd", "Anabasis.Enter"}}, Json{{"cmd", "Anabasis.ChooseLineUp"}, {"id", 1}},
                                Json{{"cmd", "Anabasis.OneKeyFight"}}}) {
        // Runs on the server's world without passing through the client, so the screen gets no
        // reply and the client's own data stays as it was. The three commands build on one another
        // and keep this order.
        const Json reply = server::execute(game.server().world(), Json(request).set("Session", session));
        // A fatal check in a helper leaves only the helper; the calling test goes on after it.
        ASSERT_EQ(reply["Stat"], 1) << request["cmd"].string() << " " << reply["Message"].string();
    }
}

/// Opens the rewards on the round's day of rewards, an hour after its battle has ended, when the area's award is
/// given.
void openRewards(Client& game) {
    const Count battleLeft = gConfigure::crossBattle().activity.endDate - timelib::getCurrentStamp();
    ASSERT_GT(battleLeft, 0);
    // The clock advances in milliseconds while the dates are in seconds. With 100 seconds of
    // battle left it moves (100 + 3600) × 1000 = 3,700,000.
    game.clock().advance((battleLeft + 3600) * 1000);
    game.open(crossBattleActivityAwardPath);
    game.expect("全服奖励");
    game.wait(300);
}

}

TEST(ExpeditionRewards, EachTabClaimsOnceAndStampsItsControl) {
    Client game = Client::inMainCity();
    // Fought before the clock moves, while the battle is still on.
    fightASortie(game);
    openRewards(game);
    const auto goldBefore = roleRtUtils::getGoldNum();
    game.tap(claim);
    EXPECT_EQ(game.server().sent("Anabasis.GetServerRewards").size(), 1u);
    EXPECT_GT(roleRtUtils::getGoldNum(), goldBefore);
    // The list of rewards lies over the screen and is put away before the stamp and the other tab
    // are used.
    dismissRewards(game);
    EXPECT_TRUE(game.sees("stamp/geted"));

    game.tap("排行奖励");
    game.expect("我的排行：");
    game.tap(claim);
    game.expect("跨服远征第");
    EXPECT_EQ(game.server().sent("Anabasis.GetRankRewards").size(), 1u);
}

// Without getAwardState the claim may look like a button but must send nothing. A rank of -1 means
// unranked and is written as "无", not as a number.
TEST(ExpeditionRewards, AnOverviewWithoutAStateOffersNoClaimAndAnUnrankedPlayerReadsNone) {
    Client game = Client::inMainCity();
    game.server().replyNext("Anabasis.ServerRewards", {{"awardList", Json::array()}});
    game.server().replyNext("Anabasis.RankRewards", {{"currentRank", -1}});
    openRewards(game);
    game.tap(claim);
    EXPECT_TRUE(game.server().sent("Anabasis.GetServerRewards").empty());
    game.tap("排行奖励");
    game.expect("无");
}

TEST(ExpeditionRewards, AnAchievementStageIsClaimedWithItsProgress) {
    Client game = Client::inMainCity();
    // Progress is what the stage asks for, and it also fills the %d of the detail: stage(1, 1)
    // reads "累计击败敌方大臣1名". With a current progress of 3 both stages, asking 1 and 3, are reached
    // and can be claimed.
    const auto stage = [](int id, Count progress) {
        return Json{{"id", id},   {"needLv", id - 1},     {"rewards", Json::array({Json::array({1, 4, 0, 20 * id})})},
                    {"isGet", 0}, {"progress", progress}, {"detail", "累计击败敌方大臣%d名"}};
    };
    game.server().replyNext(
        "Anabasis.PersonalAchievement",
        {{"personList",
          {{{"id", 71}, {"strTitle", "远征击杀"}, {"currentProgress", 3}, {"levels", {stage(1, 1), stage(2, 3)}}}}}});
    openRewards(game);
    game.tap("个人成就");
    game.expect("远征击杀");
    game.expect("累计击败敌方大臣1名");
    game.tapNth("领  取", 1);
    const Json sent = game.server().lastSent("Anabasis.GetPersonalRewards");
    // The claim names the achievement by its id, 71, and the stage by the progress it asks, 1, not
    // by the stage's own id.
    EXPECT_EQ(sent["id"], 71);
    EXPECT_EQ(sent["progress"], 1);
}

TEST(ExpeditionRewards, AnAchievementTellsWhatItsNextStageAsks) {
    Client game = Client::inMainCity();
    // isGet 1 marks the stage as taken. The next one is made from a copy, so that this one keeps
    // its values when both are put in the list.
    Json taken = Json{{"id", 1},    {"needLv", 0},   {"rewards", Json::array({Json::array({1, 4, 0, 20})})},
                      {"isGet", 1}, {"progress", 1}, {"detail", "累计击败敌方大臣1名"}};
    Json next = Json(taken).set("id", 2).set("isGet", 0).set("progress", 3).set("detail", "累计击败敌方大臣3名");
    game.server().replyNext(
        "Anabasis.PersonalAchievement",
        {{"personList", {{{"id", 71}, {"strTitle", "远征击杀"}, {"currentProgress", 3}, {"levels", {taken, next}}}}}});
    openRewards(game);
    game.tap("个人成就");
    game.expect("累计击败敌方大臣3名");
    EXPECT_FALSE(game.sees("累计击败敌方大臣1名")) << "a stage already taken";
}

TEST(ExpeditionRewards, AFailedClaimLeaves) {
    Client game = Client::inMainCity();
    openRewards(game);
    game.server().refuseNext("Anabasis.GetServerRewards", "奖励已领取");
    game.tap(claim);
    game.tap("确  定");
    // A text of the expedition's main view: after the refusal has been confirmed the reward screen
    // has closed.
    game.expect("远征分数");
}

// The gold is booked when the reply comes, whether or not the screen that asked is still there.
// The reply is held before the tap so that the player can leave in between.
TEST(ExpeditionRewards, AClaimAnsweredAfterThePlayerHasLeftStillPays) {
    Client game = Client::inMainCity();
    openRewards(game);
    const auto goldBefore = roleRtUtils::getGoldNum();
    const auto reply = game.server().hold("Anabasis.GetServerRewards");
    game.tap(claim);
    ASSERT_TRUE(reply.isWaiting());
    game.open(Scene::SCENE_MAIN_CITY);
    reply.release();
    EXPECT_GT(roleRtUtils::getGoldNum(), goldBefore);
}

TEST(ExpeditionRewards, AGroupOfCountlessAwardsMakesNoMoreOfThemThanItsPanelHolds) {
    Client game = Client::inMainCity();
    Json awards = Json::array();
    // The counts all differ, from 1 to 20,000, so no two awards are alike.
    for (int k = 0; k < 20'000; ++k) awards.push(Json::array({1, 4, 0, k + 1}));
    game.server().replyNext(
        "Anabasis.ServerRewards",
        {{"getAwardState", 0}, {"awardList", {{{"awardTitle", "胜者区服奖励"}, {"awards", awards}}}}});
    openRewards(game);
    game.expect("胜者区服奖励");
    // Far below one object for each award, yet with ample room for the rest of the screen;
    // building them all would exceed it at once.
    EXPECT_LT(display::objectCount(), 5000) << "not an item for each award";
}
