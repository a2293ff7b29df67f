#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/moduleState.hpp"

namespace {

/// No test inherits module state, not even from one that ran without a sandbox.
class FreshModules : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { moduleStates::shutDown(); }
};

}

// The graphics driver and D-Bus keep a few allocations for good. While their libraries stay loaded the leak check can
// see who holds them; once unloaded, they would pass for leaks of ours.
extern "C" int dlclose(void*) { return 0; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus\n"; }

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshModules);
    return RUN_ALL_TESTS();
}
