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
    // The software renderer draws a test's few pictures on the calling thread. Its helper threads, one a core in each
    // of the test programs that run side by side, only wait for their turn on cores that are busy already.
    setenv("LP_NUM_THREADS", "0", 0);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshModules);
    return RUN_ALL_TESTS();
}
