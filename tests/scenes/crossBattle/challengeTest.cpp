/*
 * Checks the list of challengers that the expedition's main view opens: fighting one for a
 * challenge book, paying for a fresh list, and being led to combine a book when there is none.
 * openChallenges brings a test to the shown list and hands back the challengers that the server
 * offered, so that names and ids are compared with the reply and not with fixed values. Later
 * changes to the same request are registered after it, as it uses up the first one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "modules/navigation/params/crossBattle.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "support/client.hpp"

namespace {

constexpr auto confirm = "确  定";

/// The challengers that the board shows, as the stand-in offers them with `changes` laid over its reply.
Json openChallenges(Client& game, const Json& changes = {}) {
    // Shared with the edit, which runs only when the client asks for the list, well after this
    // line. It is filled by the time the first name shows.
    auto offered = std::make_shared<Json>();
    game.server().editNext("Anabasis.GetChallenges", [changes, offered](Json& reply) {
        reply.edit("Body").merge(changes);
        *offered = reply["Body"]["fightList"];
    });
    game.open(crossBattleHubPath);
    game.expect("远征分数");
    game.tap("btn_challenge");
    game.expect("挑  战");
    // The tests pick the first and the second challenger by index.
    EXPECT_GE(offered->size(), 2u);
    game.expect((*offered)[0]["name"].string());
    game.wait(600);
    return *offered;
}

}

TEST(ExpeditionChallenge, AChallengerIsFoughtForABookOnThePreFightScreen) {
    Client game = Client::inMainCity();
    const Json offered = openChallenges(game, {{"challengeBookNum", 2}});
    // Opening the list asks without isUpdate; only the paid refresh sends it, with 1.
    EXPECT_FALSE(game.server().lastSent("Anabasis.GetChallenges").has("isUpdate"));
    // The second: the first, the best of the enemy's generals, leads the line-up that a plain sortie meets.
    const std::string challenger = offered[1]["name"].string(), best = offered[0]["name"].string();
    game.tap(challenger);
    game.expect("是否消耗挑战书：");
    game.tap(confirm);
    game.expect("大臣数量:");
    game.expect(challenger);
    // The first name was on the list too, so it is gone only if the list has closed and the
    // line-up is not the plain sortie's.
    game.expectGone(best);
    EXPECT_EQ(game.server().lastSent("Anabasis.GoToFight")["id"], offered[1]["id"]);
}

// The cost may come as 2 or as -2, and in both cases the gold must fall by 2. Taken as it stands,
// one of the signs would add gold.
TEST(ExpeditionChallenge, AFreshListIsPaidWhateverTheSign) {
    for (const Count sign : {1, -1}) {
        Client game = Client::inMainCity();
        openChallenges(game);
        // Read after the list has opened, so that the refresh is the only thing between the two
        // readings.
        const auto goldBefore = roleRtUtils::getGoldNum();
        game.server().editNext("Anabasis.GetChallenges", [sign](Json& reply) {
            reply.edit("Body").set("consume", {1, 4, 0, sign * 2});
        });
        game.tap("btn_change");
        game.tap(confirm);
        EXPECT_EQ(game.server().lastSent("Anabasis.GetChallenges")["isUpdate"], 1);
        EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 2) << sign;
    }
}

TEST(ExpeditionChallenge, WithoutABookTheBoxOffersToCombineOne) {
    Client game = Client::inMainCity();
    // No book overrides whatever number the server would have sent.
    const Json offered = openChallenges(game, {{"challengeBookNum", 0}});
    game.tap(offered[0]["name"].string());
    game.expect("前往合成");
    game.tap("前往合成");
    game.wait(500);
    // The tap on the challenger must stop at the box: no fight is asked for, and what goes out is
    // the request for combining.
    EXPECT_TRUE(game.server().sent("Anabasis.GoToFight").empty());
    EXPECT_FALSE(game.server().sent("Treasure.getCombine").empty());
}
