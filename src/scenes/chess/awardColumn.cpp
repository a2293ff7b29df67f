/*
 * Keeps a short column of the latest awards and flies new ones into it. Each new award starts in a
 * row above the panel, drops to the panel's mouth, where makeRoom shifts the column down, and ends
 * in settle, which swaps the flyer for an icon inside the column. Drops overlap, so several awards
 * can be on their way at once; the deque then holds an empty handle for each one that has its slot
 * but has not settled.
 */
#include "scenes/chess/awardColumn.hpp"

#include <algorithm>

#include "engine/core/timer.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"
#include "lib/ui/awards.hpp"

namespace chess {
namespace {

constexpr double iconWidth = 70, slotPitch = 78;
/// The top icon stands on a line 38 above the centre.
constexpr double topSlotY = -38 - iconWidth / 2;
// With the top slot at -38 - 35 = -73, the three slots lie at y -73, 5 and 83.
constexpr std::size_t slots = 3;

constexpr double rowY = -456, rowPitch = 130, mouthY = -123;
constexpr Millis dropInterval = 300;

Object newIcon(Group parent, const AwardTuple& award) {
    return ui::newAwardItem(parent, {.params = award,
                                     .width = iconWidth,
                                     .isNumBg = true,
                                     .numType = ui::NumType::text,
                                     .isHideSprite = true,
                                     .touchDisabled = true,
                                     .fontSize = 18});
}

}

AwardColumn::AwardColumn(Group parent, const Awards& getAwards, Fn<void()> onTouch) : View(parent) {
    const Image panel = imgMod::newImage(root, "assets/unpack/box_bar/award_box2.png");
    uiMod::touchDelegate(panel, std::move(onTouch));
    uiMod::strokeText(root, {"获得", 24, "newColor2"}).at(0, -panel.height() / 2 - 16);
    column = display::newContainer(root, panel.width(), panel.height() - 40);
    for (const AwardTuple& award : getAwards) {
        // The size is read before the push, so the first award gets the top slot. Awards beyond
        // the third are left out.
        if (icons.size() < slots) icons.push_back(newIcon(column, award).setY(topSlotY + icons.size() * slotPitch));
    }
    root.setVisible(!isEmpty());
}

void AwardColumn::addAward(const Awards& awards, Fn<void()> onComplete) {
    if (awards.empty()) return func::tryCall(onComplete);
    root.setVisible(true);
    const int count = static_cast<int>(awards.size());
    // Subtracting root.x() turns the middle of the screen into the root's coordinates. Three
    // awards start 130 left of it, on it and 130 right of it.
    const double firstX = screenMW() - root.x() - (count - 1) * rowPitch / 2;
    for (int index = 0; index < count; ++index) {
        const int followers = count - 1 - index;
        const Arrival arrival{.award = awards[index],
                              .flyer = newIcon(root, awards[index]).setScale(1.5).at(firstX + index * rowPitch, rowY),
                              .followers = followers,
                              .onSettled = followers == 0 ? onComplete : nullptr};
        // Drops start 300 ms apart but take 700 ms each, so the second award makes room before the
        // first has settled.
        timer::after(root, (index + 1) * dropInterval, [this, arrival] { drop(arrival); });
    }
}

void AwardColumn::drop(const Arrival& arrival) {
    tween::to(arrival.flyer, {.time = 300, .x = 0, .scale = 1});
    tween::chain(arrival.flyer,
                 {{.time = 300, .y = mouthY, .easing = Easing::inCubic, .onComplete = [this] { makeRoom(); }},
                  {.time = 400, .y = topSlotY}},
                 [this, arrival] { settle(arrival); });
}

/// The award that is about to come in holds the top slot as an empty handle.
void AwardColumn::makeRoom() {
    icons.emplace_front();
    for (std::size_t slot = 1; slot < icons.size(); ++slot) {
        const Object icon = icons[slot];
        // The closure has its own handle, so an icon pushed past the last slot can finish its
        // slide after the deque has let go of it.
        const Fn<void()> leave = [icon] { icon.remove(); };
        tween::to(icon, {.time = 150, .y = topSlotY + slot * slotPitch, .onComplete = slot < slots ? nullptr : leave});
    }
    // One pop is enough, since the deque held at most three handles before this call added one.
    if (icons.size() > slots) icons.pop_back();
}

void AwardColumn::settle(const Arrival& arrival) {
    arrival.flyer.remove();
    const Object icon = newIcon(column, arrival.award).setY(topSlotY);
    // Awards settle in the order in which they came, so this one takes the lowest slot that is being held.
    const auto held = std::find(icons.rbegin(), icons.rend(), Object());
    if (held != icons.rend()) *held = icon;

    const auto shine = [icon, onSettled = arrival.onSettled] {
        spriteMod::createSprite(icon.as<Group>(),
                                {.sprName = "hanlin_around", .time = 1000, .loopCount = 1, .autoRemove = true})
            .setScale(0.7)
            .play();
        func::tryCall(onSettled);
    };
    // Moves on to the slot that the award will have once its followers are in. The first of three
    // has two followers, so it slides for 400 ms to -73 + 156 = 83; the last one stays on top and
    // takes no time.
    tween::to(icon,
              {.time = 200.0 * arrival.followers, .y = topSlotY + arrival.followers * slotPitch, .onComplete = shine});
}

}
