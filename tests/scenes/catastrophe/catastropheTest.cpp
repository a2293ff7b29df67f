#include <gmock/gmock.h>

#include "support/client.hpp"

TEST(Catastrophe, Opens) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_CATASTROPHE);
}
