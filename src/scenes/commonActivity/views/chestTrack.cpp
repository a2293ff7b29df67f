/*
 * Builds a horizontally scrolling progress bar with chests along it. The constructor makes the
 * scroll view, puts the bar into its content, has the chests built on demand through the caller's
 * `createItem`, and then scrolls to the last chest reached. Scroll events and the end of that
 * first scroll both lead to `updateArrows`, which works out from the content's shift on which
 * sides an arrow is shown.
 */
#include "scenes/commonActivity/views/chestTrack.hpp"

#include <algorithm>

#include "host/kit/imgMod.hpp"
#include "lib/ui/stack.hpp"

namespace commonActivity {
namespace {

constexpr double chestPitch = 170, barY = 52, arrowGap = 22;
/// How far the track's end may lie beyond the window before an arrow points to it.
constexpr double overhang = 90;
/// Where the last chest reached comes to rest, from the window's left edge.
constexpr double restOfFirst = 120, restOfLast = 490, restOfOthers = 300;

}

// Chest n stands at 170 * n, so the last chest marks the bar's very end: five chests give a track
// 850 long.
ChestTrack::ChestTrack(Group parent, const ChestTrackOptions& options)
    : View(parent), length(chestPitch * options.numberMember) {
    const Size window = options.window;
    const auto onScroll = [this](const ScrollEvent& event) {
        if (event.phase != ScrollEvent::Phase::began) updateArrows();
    };
    scroll = makeView<ScrollView>(root, ScrollView::Options{.width = window.width,
                                                            .height = window.height,
                                                            .rightPadding = 10,
                                                            .verticalScrollDisabled = true,
                                                            .listener = onScroll});
    bar = gameUiMod::createProgressBarNew(scroll->getView(), {.width = length, .height = 15}).at(length / 2, barY);
    // An empty maximum must not reach the division; the clamp keeps a score beyond the maximum
    // from overfilling the bar.
    updateProgressBar(options.maxScore > 0 ? std::clamp(options.curScore / options.maxScore, 0.0, 1.0) : 0);
    // The chests are made as they come near the window, also where the track opens far along.
    const auto overEnd = std::make_shared<double>(0);
    // `overEnd` is shared because the stored `createItem` can still run after the constructor has
    // returned.
    ui::stackInReach(scroll, {.totalMember = options.numberMember,
                              .createItem =
                                  [content = scroll->getView(), make = options.createItem, overEnd](int position) {
                                      const Object chest = make(content, position);
                                      *overEnd = std::max(*overEnd, chest.width() / 2);
                                      return chest;
                                  },
                              .pitch = chestPitch,
                              .start = chestPitch,
                              .x = barY,
                              .isHorizontal = true,
                              .isScrollHeightSet = false});
    // The track reaches as far as the last chest, which is as wide as the first.
    scroll->setScrollWidth(length + *overEnd);

    const auto addArrow = [&](int side) {
        return imgMod::newImage(root, "assets/unpack/other/arrow10.png")
            .setXScale(side)
            .at(side * (window.width / 2 + arrowGap), barY - window.height / 2);
    };
    leftArrow = addArrow(-1).setVisible(false);
    rightArrow = addArrow(1);
    if (options.progress >= 1) scrollToChest(options.progress, options.progress == options.numberMember);
}

void ChestTrack::updateArrows() const {
    // The shift is 0 at the start and negative once the track has moved left. With a length of 850
    // and a window of 450, the right arrow shows while the shift is above -310.
    const double shift = scroll->getContentPosition().x;
    leftArrow.setVisible(shift < 0);
    rightArrow.setVisible(shift + length > scroll->size().width + overhang);
}

void ChestTrack::scrollToChest(int position, bool isLast) const {
    // The first position wins over `isLast`, so a lone chest rests at 120. Chest 3 of 5 rests at
    // 300, which asks for a shift of 300 - 510 = -210.
    const double rest = position == 1 ? restOfFirst : isLast ? restOfLast : restOfOthers;
    scroll->scrollToPosition(
        {.x = rest - chestPitch * position, .time = 100, .onComplete = [this] { updateArrows(); }});
}

Widget<ChestTrack> createCrosswiseScrollAward(Group parent, const ChestTrackOptions& options) {
    return makeView<ChestTrack>(parent, options);
}

}
