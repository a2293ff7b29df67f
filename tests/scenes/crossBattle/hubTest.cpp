#include <gtest/gtest.h>

#include "modules/navigation/params/crossBattle.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "store/contests.hpp"
#include "support/client.hpp"

namespace {

constexpr auto sortieButton = "btn_gofight";

/// `changes` are laid over the server's own enter reply.
void openHub(Client& game, const Json& changes = {}, CrossBattleHubParams params = {}) {
    game.server().editNext("Anabasis.Enter", [changes](Json& reply) { reply.edit("Body").merge(changes); });
    game.open(crossBattleHubPath, SceneParams(params));
    game.expect("远征分数");
    game.wait(1500);
}

}

TEST(ExpeditionHub, ShowsBothAreasTheirScoresAndThePhase) {
    Client game = Client::inMainCity();
    openHub(game);
    EXPECT_EQ(game.server().lastSent("Anabasis.Enter")["enterType"], 1);
    game.expect("活动剩余时间:");
    game.shot("/tmp/hub.png");
}
