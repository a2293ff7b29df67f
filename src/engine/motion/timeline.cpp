#include "engine/motion/timeline.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/moduleState.hpp"
#include "engine/motion/playback.hpp"

namespace {

/// A timeline has many targets and outlives any one of them, so its end belongs to the module.
struct State {};
ModuleState<State> state{"engine.timeline", Until::restart};

struct Outcome {
    Object target;
    bool hasFinished = false;
};
using Outcomes = std::vector<Outcome>;

bool ranToItsEnd(const Outcomes& outcomes) {
    const auto isOnStage = [](const Outcome& outcome) { return bool(outcome.target); };
    const auto wasCancelled = [](const Outcome& outcome) { return outcome.target && !outcome.hasFinished; };
    return std::ranges::all_of(outcomes, &Outcome::hasFinished) ||
           (std::ranges::any_of(outcomes, isOnStage) && std::ranges::none_of(outcomes, wasCancelled));
}

}

Timeline::Timeline(Options options) {
    // Within a frame tweens run in the order of their making, and an entry must find what the one before it left.
    std::ranges::stable_sort(options.tweens, {},
                             [](const TimelineEntry& entry) { return entry.startTime + entry.tween.delay; });
    const auto outcomes = std::make_shared<Outcomes>();
    Millis length = 0;
    for (TimelineEntry& entry : options.tweens) {
        entry.tween.delay += entry.startTime;
        entry.tween.onComplete = [outcomes, index = outcomes->size(), own = entry.tween.onComplete] {
            (*outcomes)[index].hasFinished = true;
            if (own) own();
        };
        outcomes->push_back({entry.target});
        length = std::max(length, tween::courseOf(entry.target, entry.tween).length());
        add(tween::to(entry.target, std::move(entry.tween)));
    }
    if (options.onComplete && std::isfinite(length)) {
        add(tween::wait(state, length, [outcomes, onComplete = std::move(options.onComplete)] {
            if (ranToItsEnd(*outcomes)) onComplete();
        }));
    }
    pause();
}
