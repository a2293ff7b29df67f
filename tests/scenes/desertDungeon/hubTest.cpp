#include <gmock/gmock.h>

#include "support/client.hpp"

TEST(DesertHub, Opens) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_DESERT_DUNGEON);
}
