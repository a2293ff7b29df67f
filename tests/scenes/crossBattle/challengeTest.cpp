#include <gtest/gtest.h>

#include "modules/navigation/params/crossBattle.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "support/client.hpp"

namespace {

constexpr auto confirm = "确  定";

void openChallenges(Client& game, const Json& changes = {}) {
    game.server().editNext("Anabasis.GetChallenges", [changes](Json& reply) { reply.edit("Body").merge(changes); });
    game.open(crossBattleHubPath);
    game.expect("远征分数");
    game.tap("btn_challenge");
    game.expect("敌方勇士1");
    game.wait(600);
}

}

TEST(ExpeditionChallenge, AChallengerIsFoughtForABookOnThePreFightScreen) {
    Client game = Client::inMainCity();
    openChallenges(game, {{"challengeBookNum", 2}});
    EXPECT_FALSE(game.server().lastSent("Anabasis.GetChallenges").has("isUpdate"));
    game.tap("敌方勇士1");
    game.expect("是否消耗挑战书：");
    game.tap(confirm);
    game.expect("大臣数量:");
    game.expect("敌方勇士1");
    game.expectGone("横扫六合镇北大帝");
    EXPECT_EQ(game.server().lastSent("Anabasis.GoToFight")["id"], 501);
}

TEST(ExpeditionChallenge, AFreshListIsPaidWhateverTheSign) {
    for (const Count sign : {1, -1}) {
        Client game = Client::inMainCity();
        openChallenges(game);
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
    openChallenges(game, {{"challengeBookNum", 0}});
    game.tap("敌方勇士1");
    game.expect("前往合成");
    game.tap("前往合成");
    game.wait(500);
    EXPECT_TRUE(game.server().sent("Anabasis.GoToFight").empty());
    EXPECT_FALSE(game.server().sent("Treasure.getCombine").empty());
}
