#include "engine/engine.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/clocks.hpp"
#include "engine/core/dataModules.hpp"
#include "engine/core/loop.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/timer.hpp"
#include "engine/display/node.hpp"

namespace {

/// A reply of ten megabytes builds a tree of some hundreds. Left to itself the allocator hands that back to the system
/// as soon as it is freed, and the next such reply has every page zeroed again, which costs it about as much as reading
/// it; so the freed memory stays with the process for the next one.
void keepFreedMemory() {
#ifdef __GLIBC__
    constexpr int largestFromHeap = 32 << 20, keptUnused = 512 << 20;
    mallopt(M_MMAP_THRESHOLD, largestFromHeap);
    mallopt(M_TRIM_THRESHOLD, keptUnused);
#endif
}

}

Engine::Engine(Environment surroundings) {
    keepFreedMemory();
    moduleStates::shutDown();
    if (surroundings.resourceFolder.empty()) surroundings.resourceFolder = dataModules::installFolder();
    if (surroundings.clock) clocks::use(surroundings.clock);
    if (surroundings.seed) rng::seed(*surroundings.seed);
    environment() = std::move(surroundings);
}

Engine::~Engine() { moduleStates::shutDown(); }

void Engine::step() {
    timer::step();
    display::tree::clearOffStage();
    loop::freeRetired();
}
