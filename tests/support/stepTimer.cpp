#include "support/stepTimer.hpp"

#include <sys/time.h>

namespace {

/// Arms the process's one wall-clock timer, and gives what was left of the time it was armed with; zero disarms it.
std::chrono::microseconds arm(std::chrono::microseconds after) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(after);
    itimerval given{
        .it_interval = {},
        .it_value = {.tv_sec = seconds.count(), .tv_usec = static_cast<suseconds_t>((after - seconds).count())}};
    itimerval left{};
    setitimer(ITIMER_REAL, &given, &left);
    return std::chrono::seconds(left.it_value.tv_sec) + std::chrono::microseconds(left.it_value.tv_usec);
}

}

StepTimer::~StepTimer() { arm({}); }

void StepTimer::startStep() {
    start = Clock::now();
    serverTime = {};
    arm(bounds.step);
}

void StepTimer::aroundServerWork(const Fn<void()>& work) {
    // What was left of the step's time is given back however the work ends; a timer that was not armed stays so.
    struct Resumed {
        ~Resumed() {
            timer.serverTime += Clock::now() - began;
            arm(stepLeft);
        }
        StepTimer& timer;
        Clock::time_point began;
        std::chrono::microseconds stepLeft;
    } resumed{*this, Clock::now(), arm(bounds.serverWork)};
    work();
}

std::chrono::nanoseconds StepTimer::clientTime() const { return Clock::now() - start - serverTime; }
