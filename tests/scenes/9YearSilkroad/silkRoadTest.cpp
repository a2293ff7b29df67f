#include <gmock/gmock.h>

#include "support/client.hpp"

TEST(SilkRoad, Opens) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_NINEYEARSACTIVITY);
    game.expect("前进格数");
}
