// Timers and frame listeners. Each names an owner and ends with it.
#pragma once

#include "engine/core/basics.hpp"
#include "engine/core/owner.hpp"

/// A handle, safe to keep and to use after its timer has ended. Dropping it does not end the timer.
class Timer {
public:
    Timer() = default;
    explicit Timer(Owner token) : token(token) {}

    /// Running or paused.
    bool isActive() const;
    explicit operator bool() const { return isActive(); }
    /// How often it has fired, the call in progress included.
    int firedCount() const;

    void cancel() const;
    void pause() const;
    void resume() const;

private:
    Owner token;
};

namespace timer {

struct Options {
    int count = 0;  ///< how often it fires; 0 is for ever
    std::string tag;
};

/// Fires in the first frame in which the delay has passed, and never in the frame that made it.
Timer after(Owner owner, Millis delay, Fn<void()> callback, std::string tag = {});
/// Fires at most once a frame, and ticks that were missed are not made up for, unless the interval is shorter than a
/// frame: then it fires as often in a frame as the interval has passed, so that its ticks keep their own time.
Timer every(Owner owner, Millis interval, Fn<void()> callback, Options options = {});
/// Runs in every frame, after the timers.
Timer everyFrame(Owner owner, Fn<void()> callback);

void cancel(std::string_view tag);
void pause(std::string_view tag);
void resume(std::string_view tag);

/// Timers and frame listeners alive.
std::size_t activeCount();
/// One frame's worth: the timers that are due, earliest first, and then the frame listeners.
void step();

}
