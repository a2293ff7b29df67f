#include <gmock/gmock.h>

#include "engine/core/timer.hpp"
#include "engine/display/inspect.hpp"
#include "engine/motion/tween.hpp"
#include "support/monkey.hpp"

namespace {

/// Taken on a screen where nothing moves, once whatever the visit left above the scenes has had its time.
std::array<std::size_t, 4> census(Client& game) {
    game.open(Scene::SCENE_STRENGTH);
    game.wait(8000);
    return {static_cast<std::size_t>(display::objectCount()), timer::activeCount(), tween::activeCount(),
            static_cast<std::size_t>(display::listenerCount())};
}

class Visits : public testing::TestWithParam<Scene> {};

}

TEST_P(Visits, AHundredLeaveNoMoreBehindThanOne) {
    Client game = Client::inMainCity();
    const auto visit = [&game] {
        game.open(GetParam());
        convertMod::gotoScene(Scene::SCENE_STRENGTH);
    };
    visit();
    const auto afterOne = census(game);
    for (int visits = 1; visits < 100; ++visits) visit();
    EXPECT_EQ(census(game), afterOne) << "objects, timers, tweens, listeners";
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, Visits, testing::ValuesIn(builtScreens()),
                         [](const auto& screen) { return std::to_string(static_cast<int>(screen.param)); });
