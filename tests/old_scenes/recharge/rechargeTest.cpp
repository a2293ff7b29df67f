#include <gmock/gmock.h>

#include "support/client.hpp"

TEST(OldRecharge, Look) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_RECHARGE_OLD);
    game.wait(500);
    game.shot("/tmp/rech1.png");
    game.tap("特  权");
    game.wait(800);
    game.shot("/tmp/rech2.png");
    for (const auto& t : game.texts()) std::cout << t << " | ";
    std::cout << "\n";
}
