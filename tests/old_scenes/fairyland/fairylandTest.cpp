#include <gmock/gmock.h>

#include "support/client.hpp"

TEST(Fairyland, Look) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_FAIRYLAND);
    game.wait(3000);
    game.shot("/tmp/fairy1.png");
    for (const auto& t : game.texts()) std::cout << t << " | ";
    std::cout << "\n";
}
