// The engine as a whole: it begins with an environment, advances a frame at a time, and takes every module with it.
#pragma once

#include "engine/platform/environment.hpp"

class Engine {
public:
    explicit Engine(Environment surroundings);
    Engine(const Engine&) = delete;
    ~Engine();

    /// One sixtieth of a second: network completions, timers, frame listeners and tweens. It draws nothing.
    void step();
};
