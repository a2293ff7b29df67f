#include "engine/engine.hpp"

#include "engine/core/clocks.hpp"
#include "engine/core/dataModules.hpp"
#include "engine/core/loop.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/timer.hpp"

Engine::Engine(Environment surroundings) {
    moduleStates::shutDown();
    if (surroundings.resourceFolder.empty()) surroundings.resourceFolder = dataModules::installFolder();
    if (surroundings.clock) clocks::use(surroundings.clock);
    if (surroundings.seed) rng::seed(*surroundings.seed);
    environment() = std::move(surroundings);
}

Engine::~Engine() { moduleStates::shutDown(); }

void Engine::step() {
    timer::step();
    loop::freeRetired();
}
