/*
 * Builds a text bar and a repeating timer around one redraw closure, whose false result stops the
 * timer.
 */
#include "scenes/annualTop/views/seasonClock.hpp"

#include "engine/core/timer.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/system/timeMod.hpp"

namespace annualHall {
namespace {

constexpr Millis tick = 500;

}

Group addSeasonClock(Group parent, Count endStamp) {
    const Group bar = display::newGroup(parent);
    uiMod::createFadeBox(bar, {.normal = 1, .width = 420, .height = 40});
    const Text words = uiMod::newText(bar, {"", 22, "newColor1"});
    const UnixStamp end(endStamp);
    const auto redraw = [words, end] {
        const Count left = end - timeMod::getTime();
        // At exactly 0 seconds left the countdown is still shown; the ended text needs a negative
        // value.
        words.setText(left < 0 ? std::string("赛季已结束") : "赛季剩余时间：" + timelib::countDownFromSec(left));
        return left >= 0;
    };
    redraw();
    // Allocated before the timer starts, so that the callback can hold the handle and cancel
    // itself.
    auto clock = std::make_shared<Timer>();
    *clock = timer::every(words, tick, [redraw, clock] {
        if (!redraw()) clock->cancel();
    });
    return bar;
}

}
