/*
 * Plays short effects by building a temporary group, moving it with tweens and removing it at the
 * end through the function that ending returns. flyText starts two of them side by side, the
 * rising points and the item's own effect, and only the second reports completion. rotateFlyTo is
 * the exception: it moves an object of the caller's and leaves its removal to the caller.
 */
#include "scenes/commonActivity/animation.hpp"

#include "engine/core/rng.hpp"
#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "lib/animations/entrances.hpp"
#include "lib/func/calls.hpp"

namespace commonActivity {
namespace {

constexpr Millis riseTime = 1000;
constexpr double riseHeight = 100;

// The effect is removed before the callback runs, so the callback finds it already gone.
Fn<void()> ending(Group effect, Fn<void()> onComplete = {}) {
    return [effect, onComplete] {
        effect.remove();
        func::tryCall(onComplete);
    };
}

Picture newItemCaption(Group parent, const ShopEntry& item) {
    return newPicture(parent, text::cat("item", item.itemId(), "_text"));
}

Group flashText(Group parent, const FlyTextOptions& options) {
    const Group flash = display::newGroup(parent);
    animations::apply15({.target = newItemCaption(flash, options.useItem).at(screenMW(), screenMH()),
                         .listener = ending(flash, options.onComplete)});
    return flash;
}

Group itemRain(Group parent, const FlyTextOptions& options) {
    constexpr int dropCount = 60, sideMargin = 20;
    constexpr Millis rainTime = 1500;
    const Group rain = display::newGroup(parent);
    // The delay grows with the turn, which spreads the drops out: the first starts after 60 to 120
    // ms, the tenth after 600 to 1200.
    for (double turn = 1; turn <= dropCount; ++turn) {
        const Picture drop = newItemCaption(rain, options.useItem);
        // Half its height above the top edge, so a drop is out of sight until it falls.
        drop.at(rng::between(sideMargin, screenW() - sideMargin), -drop.height() / 2);
        tween::to(drop, {.time = static_cast<Millis>(rng::between(1000, 1400)),
                         .delay = turn * rng::between(60, 120),
                         .y = screenH(),
                         .onComplete = ending(drop)});
        tween::to(drop, {.time = 1000, .delay = turn * rng::between(80, 100) + 200, .alpha = 0});
    }
    // Ends the whole rain at 1500 ms, whatever is still falling. The timer belongs to the rain's
    // group, so removing that group early also drops the callback.
    timer::after(rain, rainTime, ending(rain, options.onComplete));
    return rain;
}

// Belongs to the parent and not to the group that flyText returns, so removing that group early
// leaves the caption to finish by itself.
Group addPointsCaption(Group parent, const FlyTextOptions& options) {
    const Group caption = display::newGroup(parent).at(options.position);
    uiMod::layout({newPicture(caption, "text"),
                   uiMod::createNumImage(caption, {.str = text::cat("+", options.num), .color = "green1"})},
                  {.align = "center"});
    tween::to(caption, {.time = riseTime, .dy = -riseHeight, .onComplete = ending(caption)});
    return caption;
}

}

// Takes the picture over: it is moved into the flight's group and removed with it, so the caller
// must not use it again.
void flyItem(Group parent, Point start, Object img, Count num) {
    const Group flight = display::newGroup(parent).at(start).insert(img.setSize(60, 60).at(0, 0));
    uiMod::strokeText(flight, {text::cat("+", num), 30, "newColor7"}).anchor(0, 0.5).at(40, 0);
    tween::to(flight, {.time = riseTime, .dy = -riseHeight, .alpha = 0, .onComplete = ending(flight)});
}

void rotateFlyTo(Object target, Point end, Fn<void()> onComplete) {
    tween::to(target,
              {.time = 200, .x = end.x, .y = end.y, .rotation = target.rotation() + 180, .onComplete = onComplete});
}

Group flyText(Group parent, const FlyTextOptions& options) {
    addPointsCaption(parent, options);
    // Any effect other than rain is played as a flash.
    return options.aniType == model::UseEffect::rain ? itemRain(parent, options) : flashText(parent, options);
}

}
