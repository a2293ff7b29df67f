/*
 * Keeps the active tweens in one list and advances them from a single frame listener, which exists
 * while there is something to play. Each playback adds the time since it was last seen, times its
 * speed, to its position, and `show` turns that position into callbacks. Handles hold a token for
 * the playback's lifetime, so ending that lifetime is how a tween finishes or is cancelled.
 * Callbacks may start, cancel or move tweens at any point, so activity is checked again after them
 * and ended entries are removed after the pass.
 */
#include "engine/motion/playback.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/clocks.hpp"
#include "engine/core/loop.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/timer.hpp"

namespace {

// Sixty frames of a sixtieth of a second add up to a hair less than a second.
constexpr Millis roundingSlack = 0.001;
// What follows a shorter tween waits for the next frame, so that a loop of empty steps cannot hang this one.
constexpr Millis shortestStep = 1;

struct Playback {
    tween::Course course;
    // Measured from the start of the delay, not from the first movement.
    Millis position = 0;
    /// The uptime that `position` belongs to.
    Millis seenAt = 0;
    double speed = 1;
    bool isPaused = false;
    bool hasStarted = false;
    // Set on playbacks that must sit out the pass during which they were added.
    bool waitsForNextFrame = false;
    Lifetime life{this};

    // A tween also ends with its owner, without anyone cancelling it.
    bool isActive() const { return life.isAlive() && course.owner.isAlive(); }
};

struct State {
    std::vector<std::shared_ptr<Playback>> playbacks;
    Timer ticker;
    /// While an `onComplete` runs: the moment at which its tween ended.
    std::optional<Millis> handOver;
    bool mayStartInThisFrame = false;
};
ModuleState<State> state{"engine.tween", Until::process};

// Inside an `onComplete` this is the moment the tween ended rather than the current frame, so
// chained tweens lose no time.
Millis present() { return state->handOver.value_or(clocks::uptime()); }

// Valid just for tokens made from a playback's `life`, which was built with `this`; the cast
// relies on that.
Playback* playbackOf(Owner token) { return static_cast<Playback*>(token.subject()); }

double shareOfTheWay(const tween::Course& course, Millis elapsed) {
    if (course.time <= 0) return 1;
    // Whole runs drop out here. With a time of 100 and `reflect`, 150 elapsed gives 1.5 legs, and
    // the way back stands at 2 - 1.5 = 0.5.
    const double legs = std::fmod(std::max(elapsed, 0.0) / course.time, course.reflect ? 2 : 1);
    return ease(course.easing, legs <= 1 ? legs : 2 - legs);
}

void finish(Playback& playback) {
    const tween::Course& course = playback.course;
    // The exact final value, since the last frame seldom falls on the end; a reflected tween
    // finishes where it began.
    if (course.apply) course.apply(course.reflect ? 0 : 1);
    if (!playback.isActive()) return;
    // Ended before `onComplete` runs, so that the callback finds this tween inactive.
    playback.life.end();

    const Millis overshoot = playback.position - course.length();
    // With length 100, position 112, speed 2 and a frame at 1000, the overshoot of 12 took 6 ms,
    // so the end was at 994. Speed can be zero here after a `setPosition` to the end.
    state->handOver = playback.seenAt - (playback.speed > 0 ? overshoot / playback.speed : 0);
    state->mayStartInThisFrame = course.length() >= shortestStep;
    loop::protect(course.onComplete);
    state->handOver.reset();
    state->mayStartInThisFrame = false;
}

/// Shows the playback at its position. Any of its callbacks may end it.
void show(Playback& playback, bool mayFinish) {
    const tween::Course& course = playback.course;
    if (playback.position + roundingSlack < course.delay) return;
    if (!std::exchange(playback.hasStarted, true)) loop::protect(course.onStart);
    if (!playback.isActive()) return;

    const bool isAtEnd = playback.position + roundingSlack >= course.length();
    if (isAtEnd && mayFinish) {
        finish(playback);
    } else if (course.apply) {
        // Reached at the end when seeking: the final value is shown, but completion is left to the
        // next frame's `advance`.
        course.apply(isAtEnd ? !course.reflect : shareOfTheWay(course, playback.position - course.delay));
    }
}

void advance(Playback& playback, Millis now) {
    // A tween may end within the rounding slack, which puts its hand-over, and so its successor's
    // `seenAt`, a hair after `now`; the clamp keeps that from running backwards.
    playback.position += std::max(now - playback.seenAt, 0.0) * playback.speed;
    playback.seenAt = now;
    show(playback, true);
}

void step() {
    const Millis now = clocks::uptime();
    auto& playbacks = state->playbacks;
    for (const auto& playback : playbacks) playback->waitsForNextFrame = false;
    // Callbacks add to the list, and the next steps of chains are due in this same pass.
    for (std::size_t index = 0; index < playbacks.size(); ++index) {
        // Callbacks can make the vector reallocate, so the loop goes by index and the reference is
        // to the playback itself, which stays put.
        Playback& playback = *playbacks[index];
        if (playback.isActive() && !playback.isPaused && !playback.waitsForNextFrame) {
            loop::protect([&] { advance(playback, now); });
        }
    }
    std::erase_if(playbacks, [](const std::shared_ptr<Playback>& playback) {
        if (playback->isActive()) return false;
        loop::retire(playback);
        return true;
    });
    if (playbacks.empty()) state->ticker.cancel();
}

template <class Test>
std::vector<Tween> tweensWhere(Test isMeant) {
    std::vector<Tween> found;
    for (const auto& playback : state->playbacks) {
        if (playback->isActive() && isMeant(playback->course)) found.emplace_back(playback->life);
    }
    return found;
}

}

namespace tween {

Millis Course::length() const {
    if (iterations < 0) return std::numeric_limits<Millis>::infinity();
    // Zero iterations count as one. A delay of 100 and three reflected runs of 200 last 100 + 200
    // * 3 * 2 = 1300.
    return delay + time * std::max(iterations, 1) * (reflect ? 2 : 1);
}

Tween start(Course course) {
    if (!course.owner.isAlive()) return {};
    if (!state->ticker) state->ticker = timer::everyFrame(state, step);
    Playback& playback = *state->playbacks.emplace_back(std::make_shared<Playback>());
    playback.course = std::move(course);
    playback.seenAt = present();
    playback.waitsForNextFrame = !state->mayStartInThisFrame;
    return Tween(playback.life);
}

std::size_t activeCount() { return std::ranges::count_if(state->playbacks, &Playback::isActive); }

}

bool Tween::isActive() const { return token.isAlive() && playbackOf(token)->isActive(); }

void Tween::cancel() const {
    if (Playback* playback = playbackOf(token)) playback->life.end();
}

void Tween::pause() const {
    if (Playback* playback = playbackOf(token)) playback->isPaused = true;
}

void Tween::resume() const {
    Playback* playback = playbackOf(token);
    // Skips the time spent paused. A tween that was not paused keeps its `seenAt`, or it would
    // lose the time since the last frame.
    if (playback && std::exchange(playback->isPaused, false)) playback->seenAt = present();
}

void Tween::setPosition(Millis position) const {
    if (!isActive()) return;
    Playback& playback = *playbackOf(token);
    // Seeking back is allowed, but `onStart` does not run a second time.
    playback.position = std::clamp(position, 0.0, playback.course.length());
    playback.seenAt = present();
    show(playback, false);
}

void Tween::setSpeedScale(double scale) const {
    // The new speed also applies to the time since the last frame. Zero halts the tween without
    // marking it as paused.
    if (Playback* playback = playbackOf(token)) playback->speed = std::max(scale, 0.0);
}

Tweens::Tweens(const Object& target) {
    *list = tweensWhere([owner = Owner(target)](const tween::Course& course) { return course.owner == owner; });
}

Tweens::Tweens(const std::string& tag) {
    // Untagged tweens carry an empty tag, so an empty one is refused rather than matching them
    // all.
    if (!tag.empty()) *list = tweensWhere([&](const tween::Course& course) { return course.tag == tag; });
}

void Tweens::add(Tween tween) const {
    *list = active();
    list->push_back(tween);
}

// Returns a copy, so callbacks run by `setPosition` may change the list while it is being walked.
std::vector<Tween> Tweens::active() const {
    std::vector<Tween> tweens;
    std::ranges::copy_if(*list, std::back_inserter(tweens), &Tween::isActive);
    return tweens;
}

void Tweens::cancel() const { std::ranges::for_each(active(), &Tween::cancel); }
void Tweens::pause() const { std::ranges::for_each(active(), &Tween::pause); }
void Tweens::resume() const { std::ranges::for_each(active(), &Tween::resume); }

void Tweens::setPosition(Millis position) const {
    for (const Tween& tween : active()) tween.setPosition(position);
}

void Tweens::setSpeedScale(double scale) const {
    for (const Tween& tween : active()) tween.setSpeedScale(scale);
}
