#include <gmock/gmock.h>

#include "support/client.hpp"

TEST(WelfareHall, Opens) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_WELFARE);
    game.wait(500);
    game.shot("/tmp/welfare.png");
    for (const auto& t : game.texts()) std::cout << t << "\n";
}
