// Bounds a step of the monkey by the client's own time: the stand-in's and the mangler's work for each request is left
// out of the step's clock and has a bound of its own.
#pragma once

#include <chrono>

#include "engine/core/basics.hpp"

class StepTimer {
public:
    struct Bounds {
        std::chrono::milliseconds step;
        /// For all that the stand-in does for one request: writing a reply of a list blown up to 100,000 rows takes
        /// longer than the client's reading of the rows that it keeps.
        std::chrono::milliseconds serverWork;
    };

    /// Past either bound the process gets `SIGALRM`, which ends it unless it is caught: a hang.
    explicit StepTimer(Bounds bounds) : bounds(bounds) {}
    ~StepTimer();
    StepTimer(const StepTimer&) = delete;
    StepTimer& operator=(const StepTimer&) = delete;

    void startStep();
    /// What the server does for a request, to be run inside this (`TestServer::surroundServerWork`).
    void aroundServerWork(const Fn<void()>& work);
    /// The time since the step started, less the server's work in it.
    std::chrono::nanoseconds clientTime() const;

private:
    using Clock = std::chrono::steady_clock;

    Bounds bounds;
    Clock::time_point start;
    Clock::duration serverTime{};
};
