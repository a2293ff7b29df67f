#include <gmock/gmock.h>

#include "engine/display/node.hpp"
#include "support/roads.hpp"

// A screen at rest draws nothing: once its replies are in and what it plays on opening is over, it asks for no frame
// but the one a second of a countdown, unless it plays an animation without end.

namespace {

class Rest : public testing::TestWithParam<std::string_view> {};

std::vector<std::string_view> everyPath() {
    std::vector<std::string_view> paths;
    for (const Road& road : roadsToEveryScreen()) paths.push_back(road.path);
    return paths;
}

}

TEST_P(Rest, AScreenAtRestAsksForNoFrame) {
    const std::vector<Road> roads = roadsToEveryScreen();
    const Road& road = *std::ranges::find(roads, GetParam(), &Road::path);
    Client game = Client::inMainCity();
    // An overlay leaves the city beneath it in sight, whose arrival must be over too.
    game.wait(restAfter("scenes.mainCity.main.scene"));
    walkUpTo(game, road, roads);
    road.open(game);
    game.wait(restAfter(road.path));
    ASSERT_TRUE(road.endsItself || isInFront(road));

    const int asked = framesAskedAtRest(game);
    if (const std::optional<std::string_view> why = restlessness(road.path)) {
        EXPECT_FALSE(isAtRest(asked)) << "it no longer plays " << *why << ": strike it from the restless screens";
    } else {
        EXPECT_TRUE(isAtRest(asked)) << asked << " of " << restFrames << " frames";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, Rest, testing::ValuesIn(everyPath()), [](const auto& path) {
    std::string name(path.param);
    std::ranges::replace(name, '.', '_');
    return name;
});
