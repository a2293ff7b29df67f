#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/moduleState.hpp"

namespace {

/// No test inherits module state, not even from one that ran without a sandbox.
class FreshModules : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { moduleStates::shutDown(); }
};

}

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshModules);
    return RUN_ALL_TESTS();
}
