#include <gmock/gmock.h>

#include "support/client.hpp"

TEST(PlayerFeast, Look) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_PLAYERFEAST);
    game.wait(500);
    game.shot("/tmp/feast1.png");
    game.tap("进入宴会");
    game.wait(700);
    game.shot("/tmp/feast2.png");
    game.wait(2500);
    game.shot("/tmp/feast3.png");
    game.tap("入  席");
    game.wait(3000);
    game.shot("/tmp/feast4.png");
    for (const auto& t : game.texts()) std::cout << t << " | ";
    std::cout << "\n";
}
