#include <gmock/gmock.h>

#include "support/client.hpp"

TEST(DragonBoatRace, Opens) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_DRANGONBOATNEW);
}
