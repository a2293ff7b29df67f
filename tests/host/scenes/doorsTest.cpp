#include <gmock/gmock.h>

#include "engine/display/node.hpp"
#include "support/client.hpp"

// A tab whose doors do not all fit shows a sign below its shelf until its last row is in sight; the sign leads there.
TEST(CityDoors, ATabWithMoreDoorsThanItShowsSaysSoUntilItsEnd) {
    Client game = Client::inMainCity();
    constexpr auto sign = "arrow";
    game.tap("宫廷");
    EXPECT_FALSE(game.sees(sign)) << "its twelve doors fit";

    game.tap("盛典");
    EXPECT_TRUE(game.sees(sign));
    EXPECT_FALSE(game.sees("跨服远征"));
    for (int page = 0; page < 3 && game.sees(sign); ++page) {
        game.tap(sign);
        game.wait(500);
    }
    EXPECT_TRUE(game.sees("跨服远征"));
    EXPECT_FALSE(game.sees(sign));

    game.drag({375, 700}, {375, 1100});
    game.wait(1000);
    EXPECT_TRUE(game.sees(sign)) << "back at the top";
}

TEST(CityDoors, AnIdleCityDrawsNoFrameOnceItsCloudsRest) {
    Client game = Client::inMainCity();
    game.wait(20'000);
    display::tree::takeFrameRequest();
    game.wait(5000);
    EXPECT_FALSE(display::tree::takeFrameRequest());
}
