/*
 * Changes numbers on screen in three ways. A roll is driven by a timer that belongs to the module
 * state and compares the clock with its start. A countdown in digit pictures is rebuilt whenever
 * its owner hands it a new value. The match start is a chain in which the end of one stamp creates
 * the next, until the group is removed and the listener called.
 */
#include "lib/animations/counters.hpp"

#include <cmath>

#include "engine/core/clocks.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/comicMod.hpp"
#include "lib/animations/stamps.hpp"
#include "lib/common/numbers.hpp"
#include "lib/func/calls.hpp"
#include "lib/ui/maskLayer.hpp"

namespace animations {
namespace {

constexpr Millis rollInterval = 30;

/// Owns the rolling counters, which run to their end even when their text has gone: only the canceller stops them.
struct State {};
ModuleState<State> state{"lib.animations.counters", Until::restart};

struct Roll {
    NumEffectOptions options;
    double value;
    double increment;
    Millis startedAt = clocks::uptime();
    int steps = 0;
    Timer ticks{};

    void show(double number) const {
        // Rounds halves upward: 2.5 shows 3, and -2.5 shows -2.
        const std::string digits = common::getLongNum(std::floor(number + 0.5));
        if (options.setText) return options.setText(digits);
        options.target.as<Text>().setText(digits);
    }

    // Takes at most one step a tick, once the next multiple of 30 ms is reached. From 0 to 100 in
    // 300 ms the increment is 10, first shown at 30 ms. The end shows `endNum` itself, so missed
    // steps and rounding leave no trace.
    void tick() {
        const Millis elapsed = std::round(clocks::uptime() - startedAt);
        if (elapsed >= options.allTime) {
            // The timer stops before the listener runs, so the end is reported once.
            ticks.cancel();
            show(options.endNum);
            func::tryCall(options.endListener);
        } else if (elapsed >= rollInterval * (steps + 1)) {
            ++steps;
            show(value += increment);
        }
    }
};

void stampNumber(Group group, int number, const Fn<void()>& listener) {
    // Below 0 the chain is over. Removing the group also takes away the mask that `startMatch` put
    // into it.
    if (number < 0) {
        group.remove();
        return func::tryCall(listener);
    }
    const Object image = imgMod::newImage(group, text::cat("assets/unpack/num/count_down/", number, ".png"));
    const auto showNext = [=] {
        image.remove();
        stampNumber(group, number - 1, listener);
    };
    // The next number waits for the stamp to land and for another 500 ms.
    apply13({.target = image, .parent = group, .listener = [=] { tween::wait(image, 500, showNext); }});
}

}

Fn<void()> newNumEffect(NumEffectOptions options) {
    const double start = options.beginNum.value_or(text::toNumber(options.target.as<Text>().text()).value_or(0));
    // With no time to roll the increment is 0, which avoids a division by zero, and the first tick
    // shows the end value.
    const double increment = options.allTime > 0 ? (options.endNum - start) / (options.allTime / rollInterval) : 0;
    // Moves the options away, so start and increment have to be worked out before.
    const auto roll = std::make_shared<Roll>(Roll{std::move(options), start, increment});
    roll->ticks = timer::every(state, tickTime, [roll] { roll->tick(); });
    return [ticks = roll->ticks] { ticks.cancel(); };
}

void CountDown::update(Count value) {
    // `shown` is empty until the first call, so a first 0 is still drawn.
    if (value < 0 || value == shown || !root) return;
    shown = value;
    imgNum.remove();
    imgNum = uiMod::createNumImage(
        root, {.str = text::cat(value), .color = options.style, .increateX = options.increateX.value_or(0)});
    // Makes the group's own anchor count, which centres numbers of any length on the root.
    imgNum.setAnchorChildren().anchor(0.5, 0.5);
    if (options.isEffect) comicMod::to(imgNum.setScale(0.2), {.time = 100, .scale = 1});
}

Ref<CountDown> createCountDownEffect(CountDownOptions options) { return makeView<CountDown>(options.parent, options); }

void startMatch(const MatchOptions& options) {
    const Group group = display::newGroup(mainPopupGroup()).at(screenMW(), screenMH());
    ui::newMaskLayer(group).at(0, 0);
    stampNumber(group, 3, options.listener);
}

}
