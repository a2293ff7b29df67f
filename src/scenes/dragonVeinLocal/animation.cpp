/*
 * Plays short effects from display objects that remove themselves when their last tween ends. Each
 * function lays out its objects, starts the tweens and timers and returns at once, so the outcome
 * is reported through `onComplete` where the options have one. Since the callbacks run later, they
 * capture copies of the options and handles instead of references to the caller's.
 */
#include "scenes/dragonVeinLocal/animation.hpp"

#include "engine/core/rng.hpp"
#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/particleMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/paths.hpp"
#include "lib/func/calls.hpp"

namespace dragonVeinLocal::animation {
namespace {

const std::string art = "assets/scene/dragonVein/dragonVein1/";
constexpr double iconWidth = 82;

std::string iconOf(const std::string& name) {
    if (name == "gold") return "assets/unpack/icon/prop_small/gold.png";
    if (name == "dragon") return art + "dragon_prop.png";
    if (name == "power") return art + "power_small.png";
    // An unknown name yields no picture, and `flyItemNum` then draws just the number.
    return "";
}

}

void flyItemNum(const FlyItemNumOptions& options) {
    const Group row = display::newGroup(options.parent).at(options.x.value_or(HALF_W()), options.y.value_or(HALF_H()));
    double x = 0;
    for (std::size_t at = 0; at < options.itemNames.size(); ++at) {
        const std::string icon = iconOf(options.itemNames[at]);
        if (!icon.empty()) {
            const Image image = imgMod::newImage(row, icon).anchor(0, 0.5).at(x, 0);
            x += image.width();
        }
        // A name without a matching number shows 0, and numbers beyond the names are not drawn.
        const Count num = at < options.nums.size() ? options.nums[at] : 0;
        const Group digits =
            uiMod::createNumImage(row, {.str = text::cat(num), .color = "green1", .increateX = 22, .gAnchorX = 0});
        digits.at(x, 0);
        x += digits.width() + 20;
    }
    // By now `x` is the width of the row, the gap of 20 after the last number included; moving
    // back by half of it centres the row on the given point. A row of 104 moves 52 to the left.
    row.moveBy(-x / 2, 0);
    tween::to(row, {.time = 1000, .dy = -80, .delta = true, .tag = effectTag});
    // The fade waits out the first half of the rise, so both end at 1000 ms, when the row is
    // removed.
    tween::to(row, {.time = 500, .delay = 500, .alpha = 0.01, .tag = effectTag, .onComplete = [row] { row.remove(); }});
}

void showFlyBalls(const FlyBallsOptions& options) {
    // Shared by all the balls, so `onComplete` depends on how many have arrived and not on which
    // ball is last.
    auto arrived = std::make_shared<int>(0);
    const auto launch = [options, arrived](int number) {
        if (!options.parent) return;
        static constexpr const char* turns[] = {"red", "blue", "green"};
        // Numbers start at 1, so the turns begin with blue: 1 is blue, 2 green, 3 red.
        const std::string effect = options.path == "yellow" ? turns[number % 3] : options.path;
        const Emitter ball = particleMod::newEmitter(options.parent, effect);
        ball.at(options.startXY);
        tween::to(ball, {.time = options.time,
                         .x = options.endXY.x,
                         .y = options.endXY.y,
                         .tag = effectTag,
                         .onComplete = [ball, arrived, options] {
                             ball.remove();
                             if (++*arrived == options.num) func::tryCall(options.onComplete);
                         }});
    };
    // With no balls to launch, `onComplete` is not called either.
    if (options.num <= 0) return;
    // The first ball leaves at once and the timer sends the other `num` - 1. Five balls at the
    // default times leave over about 120 ms, and the last arrives at about 420 ms.
    launch(1);
    if (options.num == 1) return;
    auto number = std::make_shared<int>(1);
    timer::every(options.parent, options.spaceTime, [launch, number] { launch(++*number); },
                 {.count = options.num - 1});
}

void showDropItemEffect(const DropItemOptions& options) {
    timer::after(options.parent, 10, [options] {
        // An empty list still completes, and the return keeps `size() - 1` below from wrapping
        // round.
        if (options.rewards.empty()) return func::tryCall(options.onComplete);
        const std::size_t last = options.rewards.size() - 1;
        for (std::size_t at = 0; at < options.rewards.size(); ++at) {
            const Widget<headMod::AwardItem> icon = headMod::newAwardItem(
                options.parent,
                {.award = options.rewards[at], .width = iconWidth, .hideSprite = true, .touchDisabled = true});
            icon.at(HALF_W(), screenH() - EX_B() - 1037).setVisible(false);
            const double side = rng::fraction() < 0.5 ? -1 : 1;
            // Lands 40 to 100 to either side, so no icon comes down on the centre line.
            const double land = HALF_W() + side * static_cast<double>(rng::between(40, 100));
            // Icons start 50 ms apart and take equally long, so the last to start is the last to
            // finish and can report for all. Three icons take 100 + 200 + 500 + 200 = 1000 ms
            // after the opening delay.
            timer::after(icon, 50.0 * static_cast<double>(at), [icon, land, isLast = at == last, options] {
                icon.setVisible(true);
                tween::to(icon, {.time = 200, .scale = 0.01, .tag = effectTag});
                animations::Parabola({.target = icon,
                                      .pos = {land, screenH() - EX_B() - 607},
                                      .time = 200,
                                      .height = 200,
                                      .listener = [icon, isLast, options] {
                                          tween::to(icon, {.time = 200,
                                                           .delay = 500,
                                                           .alpha = 0.01,
                                                           .tag = effectTag,
                                                           .onComplete = [icon, isLast, options] {
                                                               icon.remove();
                                                               if (isLast) func::tryCall(options.onComplete);
                                                           }});
                                      }});
            });
        }
    });
}

Group showItemFlyEffect(const ItemFlyOptions& options) {
    const Group row = display::newGroup();
    const double pitch = iconWidth + 5;
    // Centres the icons on the row's origin: with a pitch of 87, three stand at -87, 0 and 87. The
    // size becomes a double before 1 is taken off, as an empty list would otherwise wrap round.
    const double first = -pitch * (static_cast<double>(options.rewards.size()) - 1) / 2;
    for (std::size_t at = 0; at < options.rewards.size(); ++at) {
        headMod::newAwardItem(
            row, {.award = options.rewards[at], .width = iconWidth, .hideSprite = true, .touchDisabled = true})
            .at(first + pitch * static_cast<double>(at), 0);
    }
    row.at(options.x, options.y);
    tween::to(row, {.time = 500, .dy = -50, .delta = true});
    // Fades in the last 100 ms of the rise. An empty list goes through the same tweens, so
    // `onComplete` is called for it too.
    tween::to(row, {.time = 100, .delay = 400, .alpha = 0.01, .onComplete = [row, onComplete = options.onComplete] {
                        row.remove();
                        func::tryCall(onComplete);
                    }});
    return row;
}

}
