/*
 * Puts tweens, timers, sprites and masks together into finished effects. An effect in several
 * stages starts the next one from the completion of the last: the fight goes from charge to strike
 * to clean-up, the coins from scattering to gathering. Positions and scales that must be restored
 * are read before the first tween moves anything. Handlers that run later hold copies, because the
 * options are only borrowed for the call.
 */
#include "lib/animations/effects.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/rng.hpp"
#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/comicMod.hpp"
#include "lib/animations/loops.hpp"
#include "lib/func/calls.hpp"
#include "modules/media/musicMod.hpp"

namespace animations {
namespace {

constexpr Color red{1, 0, 0};

/// What a fight effect added, and where it found the minister.
struct Charge {
    // Has to stay above `home` and `scale`, whose initialisers read it; members are initialised in
    // the order of declaration.
    FightOptions options;
    Group effect;
    Point home = options.gMinister.position();
    Point scale{options.gMinister.xScale(), options.gMinister.yScale()};

    // Puts the minister back as he was found, place, scale and visibility, before the caller hears
    // of the end.
    void finish() const {
        effect.remove();
        options.gMinister.at(home).setScale(scale.x, scale.y).setVisible(true);
        func::tryCall(options.onAniComplete);
    }

    void showDamage(double y) const {
        // The number grows rightward from its left edge, so half its width is taken off to centre
        // it: one 100 wide starts 50 left of the middle.
        const Group number = uiMod::createNumImage(
            effect, {.str = text::cat("-", options.hurt), .color = "green1", .increateX = 22, .gAnchorX = 0});
        tween::to(number.at(screenMW() - number.width() / 2, y), {.time = 1000, .y = 80});
    }

    void strike() const {
        // The effect's group may have been removed during the charge; then there is nothing left
        // to draw into.
        if (!effect) return;
        // The minister is hidden but still stands where the charge ended, and that height places
        // both the hit sprite and the damage.
        const double y = options.gMinister.setVisible(false).y();
        spriteMod::createSprite(
            effect, {.sprName = "fight_crit", .loopCount = 1, .autoRemove = true, .onComplete = [*this] { finish(); }})
            .at(screenMW(), y)
            .play();
        showDamage(y + 150);
        musicMod::playMusic("crusadeWk", "bomb");

        const Object boss = options.imgBoss.setFillColor(red);
        // The boss's height is taken before the tween lifts it by 30, so he drops back exactly to
        // it as the red goes.
        const auto recover = [boss, bossY = boss.y()] { boss.setY(bossY).setFillColor(Color::white()); };
        tween::to(boss, {.time = 100, .dy = -30, .onComplete = recover});
    }
};

using Coins = std::vector<Object>;

/// Gives each coin its turn, a tick after the one before.
void inTurn(Group parent, const Coins& coins, Fn<void(Object)> action) {
    // The count ends the timer after the last coin, which is what keeps `next` inside the list.
    timer::every(parent, tickTime, [coins, action, next = 0]() mutable { action(coins[next++]); },
                 {.count = static_cast<int>(coins.size())});
}

// A coin with `way` 60 moves 30 across and 50 up, then on to 60 across and 30 below its start. The
// whole flight takes 380 ms for every coin.
void scatter(Object coin, Fn<void()> onLanded) {
    const Point start = coin.position();
    const double way = rng::between(-100, 100);
    tween::chain(coin,
                 {{.time = 80, .alpha = 1},
                  {.time = 200, .x = start.x + way / 2, .y = start.y - 50},
                  {.time = 100, .x = start.x + way, .y = start.y + 30}},
                 std::move(onLanded));
}

void gather(Object coin, Point counter) {
    comicMod::to(coin,
                 {.time = 300, .delay = 300, .x = counter.x, .y = counter.y, .onComplete = [coin] { coin.remove(); }});
}

// A type of its own, so that the group can be attached to a button and found there again by
// `lightGroup`.
struct SweepingLight {
    Group group;
};

}

Group showFightAni(const FightOptions& options) {
    const Group effect = display::newGroup();
    // Without a minister nothing plays, `onAniComplete` is not called, and the caller still gets a
    // group to insert.
    if (!options.gMinister) return effect;
    if (!options.isNoMask) {
        const Object mask = uiMod::createMaskLayer(display::parentOr(options.gParent, effect), {.alpha = 0.01});
        // The mask may lie in `gParent`, outside the effect, so it has to be removed along with it
        // explicitly.
        effect.onRemove([mask] { mask.remove(); });
    }
    // Made before the tweens start, because it records the minister's place and scale at this
    // moment.
    const Charge charge{options, effect};
    musicMod::playMusic("common", "burst");
    tween::chain(options.gMinister,
                 {{.time = 100, .scale = 1.2},
                  {.time = 100, .y = charge.home.y + 80},
                  {.time = 50, .y = charge.home.y - 500, .scale = 0.5, .easing = Easing::inQuint}},
                 [charge] { charge.strike(); });
    return effect;
}

void collectEffect1(const CollectOptions& options) {
    // No parent given means the pop-up group, but a parent that was given and is empty ends the
    // call.
    const Group parent = options.parent ? *options.parent : mainPopupGroup();
    if (!parent) return;
    // At least one coin, so that `coins.back()` below is valid even for a count of 0.
    Coins coins(std::max(options.count, 1));
    for (Object& coin : coins) {
        coin = imgMod::newImage(parent, options.imgUrl).setAlpha(0);
        coin.setX(options.startPos.x + rng::between(-options.rangeX, options.rangeX));
        coin.setY(options.startPos.y + rng::between(0, 30));
    }
    // Coins nearest to the middle go first, so the heap opens from the inside out.
    std::ranges::stable_sort(coins, {}, [&](Object coin) { return std::abs(coin.x() - options.startPos.x); });

    const Fn<void()> gatherAll = [parent, coins, counter = options.endPos] {
        inTurn(parent, coins, [counter](Object coin) { gather(coin, counter); });
    };
    // The flights last equally long, so the coin that leaves last also lands last, and its landing
    // can start the gathering of all.
    inTurn(parent, coins,
           [gatherAll, last = coins.back()](Object coin) { scatter(coin, coin == last ? gatherAll : nullptr); });
}

void attackMonsterEffect(const HitOptions& options) {
    const Object target = options.target;
    // Keeps the scale from before the hit, so the swelling does not add up. Three turns give red,
    // plain and red again.
    const auto flash = [target, xScale = target.xScale(), yScale = target.yScale(), isRed = false]() mutable {
        isRed = !isRed;
        const double swell = isRed ? 1.2 : 1;
        target.setEffect(isRed ? Effect::monotone(red) : Effect{}).setScale(swell * xScale, swell * yScale);
    };
    timer::every(target, 100, flash, {.count = 3});
}

// The pictures go in from back to front, with the title itself last. `given` has been moved from,
// so the body reads `options`.
UnlockTitle::UnlockTitle(Group parent, UnlockTitleOptions given) : View(parent), options(std::move(given)) {
    const std::string folder = "assets/unpack/other_new/";
    circle =
        imgMod::newImage(root, folder + "animation_circle.png").setY(-5).setAlpha(0.8).setVisible(options.isNotAni);
    title = display::newGroup(root).setVisible(options.isNotAni);
    if (options.isHaveCloud) imgMod::newImage(title, folder + "animation_cloud.png").at(-110, -10);
    imgMod::newImage(title, folder + "animation_bottom_light.png");
    imgMod::newImage(title, folder + "animation_light.png");
    imgMod::newImage(title, options.titlePath);
}

void UnlockTitle::play(Fn<void()> onComplete) {
    if (options.isNotAni) return;
    // A speed of 0 or less counts as 1. At 2 everything takes twice as long, and the circle turns
    // half as far at each step.
    const double speed = options.speed > 0 ? options.speed : 1;
    const std::string& tag = options.transitionTag;
    spriteMod::createSprite(root, {.sprName = "new_unlock_title_light", .time = 900 * speed, .loopCount = 1})
        .setScale(3)
        .play();
    // The title opens from a tenth of its width to 1.5, then settles through 1 and 1.2 to 1.
    // `onComplete` hangs on the first step, not on the chain.
    tween::chain(title.setXScale(0.1).setAlpha(0.01).setVisible(true),
                 {{.time = 150 * speed, .xScale = 1.5, .alpha = 1, .tag = tag, .onComplete = std::move(onComplete)},
                  {.time = 100 * speed, .delay = 50 * speed, .xScale = 1, .tag = tag},
                  {.time = 50 * speed, .xScale = 1.2, .tag = tag},
                  {.time = 50 * speed, .xScale = 1, .tag = tag}});
    circle.setScale(0.1 * circle.xScale(), 0.1 * circle.yScale()).setVisible(true);
    tween::to(circle, {.time = 150 * speed, .scale = 1, .tag = tag});
    repeatRatate({.target = circle, .delRotate = 1 / speed});
}

Ref<UnlockTitle> createCircleAroundAnimation(UnlockTitleOptions options) {
    return makeView<UnlockTitle>(options.parent, options);
}

Group createLightFromLeftToRight(Object button) {
    constexpr Size maskSize{256, 72};
    constexpr double firstStep = 0.1;
    // For a button 200 wide at x 300 the light runs from 170 to 450. These are the coordinates of
    // the button's parent, so the group belongs in that same parent.
    const double startX = button.x() - button.width() / 2 - 30;
    const double endX = button.x() + button.width() / 2 + 50;

    const Group group = button.attach(SweepingLight{display::newGroup()}).group;
    const Object light = imgMod::newImage(group, "assets/unpack/light/gift_btn_light.png", startX, button.y());
    light.setXScale(-1);
    // The mask picture is stretched to the button: a width of 128 gives an x scale of 0.5.
    group.setMask({.path = "assets/unpack/mask/gift_btn_mask.png",
                   .x = button.x(),
                   .y = button.y() + 3,
                   .xScale = button.width() / maskSize.width,
                   .yScale = button.height() / maskSize.height});
    // The light speeds up: it moves 0.4, then 0.7, then 1.0. Past the end both the step and the
    // place are reset, or the next sweep would start at full speed.
    timer::every(light, 20, [light, startX, endX, step = firstStep]() mutable {
        step += 0.3;
        if (light.moveBy(step, 0).x() <= endX) return;
        step = firstStep;
        light.setX(startX);
    });
    return group;
}

Group lightGroup(Object button) {
    const SweepingLight* light = button.attached<SweepingLight>();
    // A button without a light gives an empty group, which callers can test.
    return light ? light->group : Group();
}

}
