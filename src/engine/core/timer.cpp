/*
 * Keeps timers and frame listeners as entries in two lists and fires those that are due when
 * `step` runs. A `Timer` handle holds no entry, only the token of its entry's `life`, through
 * which it finds the entry again. Once that life or the owner has ended, the next pass over the
 * list drops the entry and hands it to `loop::retire`.
 */
#include "engine/core/timer.hpp"

#include <algorithm>

#include "engine/core/clocks.hpp"
#include "engine/core/loop.hpp"
#include "engine/core/moduleState.hpp"

namespace {

// Sixty frames of a sixtieth of a second add up to a hair less than a second.
constexpr Millis roundingSlack = 0.001;

struct Entry {
    Owner owner;
    Fn<void()> callback;
    timer::Options options;
    Millis interval = 0;
    Millis due = 0;
    std::optional<Millis> leftWhenPaused;
    int fired = 0;
    Lifetime life{this};

    bool isActive() const { return life.isAlive() && owner.isAlive(); }
    bool isRunning() const { return isActive() && !leftWhenPaused; }

    void pause() {
        // `due` stands still during a pause, so a second pause that measured again would count the
        // paused time as passed.
        if (!leftWhenPaused) leftWhenPaused = due - clocks::uptime();
    }
    void resume() {
        if (leftWhenPaused) due = clocks::uptime() + *std::exchange(leftWhenPaused, std::nullopt);
    }
    /// Quicker than the frames: it fires as often as its interval has passed, so that a run of short steps takes
    /// its own time, but it never makes up for more than one frame, such as one that a long load held up.
    bool keepsPace() const { return interval > 0 && interval < loop::frameTime; }

    void fire(Millis now) {
        ++fired;
        // With frames of 16, a timer of 5 that was due at 100 and fires at 112 moves to 105, 110
        // and 115, and so fires three times. One of 100 that was due at 200 keeps its beat when it
        // fires at 210 and moves to 300; firing only at 350, it starts afresh from there and moves
        // to 450.
        if (keepsPace())
            due = std::max(due, now - loop::frameTime) + interval;
        else
            due = due + interval > now ? due + interval : now + interval;
        // The count and the due time have already moved on, so a callback that pauses its own
        // timer stores the time left to the next tick.
        loop::protect(callback);
        if (fired == options.count) life.end();
    }
};

using Entries = std::vector<std::shared_ptr<Entry>>;

struct State {
    Entries timers;
    Entries frameListeners;
};
ModuleState<State> state{"engine.timer", Until::process};

Entry* entryOf(Owner token) { return static_cast<Entry*>(token.subject()); }

Timer add(Entries& entries, Owner owner, Millis interval, Fn<void()> callback, timer::Options options) {
    // Held by pointer, the entry keeps its address while the list grows; its `life` was made with
    // that address.
    Entry& entry = *entries.emplace_back(std::make_shared<Entry>());
    entry.owner = owner;
    entry.callback = std::move(callback);
    entry.options = std::move(options);
    entry.interval = interval > 0 ? interval : 0;
    entry.due = clocks::uptime() + entry.interval;
    return Timer(entry.life);
}

void forTag(std::string_view tag, void (Timer::*operation)() const) {
    for (const auto& entry : state->timers) {
        // Without the check for an empty tag, it would match every untagged timer.
        if (!tag.empty() && entry->options.tag == tag) (Timer(entry->life).*operation)();
    }
}

/// Callbacks add entries, so the due ones are picked first. Ended ones are freed with the frame.
void fireDue(Entries& entries, Millis now) {
    Entries due;
    std::erase_if(entries, [&](const std::shared_ptr<Entry>& entry) {
        if (!entry->isActive()) {
            loop::retire(entry);
            return true;
        }
        if (entry->due <= now + roundingSlack) due.push_back(entry);
        return false;
    });
    // Frame listeners run in the order in which they were added, and so do timers that are due at
    // the same time.
    if (&entries == &state->timers) std::ranges::stable_sort(due, {}, &Entry::due);
    for (const auto& entry : due) {
        // An earlier callback of this loop may have cancelled or paused it, or ended its owner.
        if (entry->isRunning()) entry->fire(now);
        while (entry->keepsPace() && entry->isRunning() && entry->due <= now + roundingSlack) entry->fire(now);
    }
}

}

bool Timer::isActive() const { return token.isAlive() && entryOf(token)->isActive(); }
int Timer::firedCount() const { return token.isAlive() ? entryOf(token)->fired : 0; }

void Timer::cancel() const {
    if (Entry* entry = entryOf(token)) entry->life.end();
}

void Timer::pause() const {
    if (Entry* entry = entryOf(token)) entry->pause();
}

void Timer::resume() const {
    if (Entry* entry = entryOf(token)) entry->resume();
}

namespace timer {

Timer after(Owner owner, Millis delay, Fn<void()> callback, std::string tag) {
    return every(owner, delay, std::move(callback), {.count = 1, .tag = std::move(tag)});
}

Timer every(Owner owner, Millis interval, Fn<void()> callback, Options options) {
    return add(state->timers, owner, interval, std::move(callback), std::move(options));
}

Timer everyFrame(Owner owner, Fn<void()> callback) {
    return add(state->frameListeners, owner, 0, std::move(callback), {});
}

void cancel(std::string_view tag) { forTag(tag, &Timer::cancel); }
void pause(std::string_view tag) { forTag(tag, &Timer::pause); }
void resume(std::string_view tag) { forTag(tag, &Timer::resume); }

std::size_t activeCount() {
    return std::ranges::count_if(state->timers, &Entry::isActive) +
           std::ranges::count_if(state->frameListeners, &Entry::isActive);
}

void step() {
    fireDue(state->timers, clocks::uptime());
    // A listener that a timer's callback has just added is in the list by now and due at once, so
    // it runs in this same step.
    fireDue(state->frameListeners, clocks::uptime());
}

}
