#include <gmock/gmock.h>

#include "support/client.hpp"

TEST(BattlePass, Opens) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_BATTLE_PASS);
    game.expect("奖励预览");
}
