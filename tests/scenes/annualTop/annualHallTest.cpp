#include <gmock/gmock.h>

#include "support/client.hpp"

TEST(SeasonHall, Opens) {
    Client game = Client::inMainCity();
    game.setSwitch("xuanyuanSeason10_1", 1);
    game.setSwitch("xuanyuan2025", 1);
    game.open(Scene::ANNUAL_TOP_COMPETITION);
    EXPECT_FALSE(game.server().sent("Annual.EnterNew").empty());
}
