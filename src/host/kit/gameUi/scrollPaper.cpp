/*
 * Shows a sheet of paper between two rods that opens vertically from the middle of the screen.
 * Paper, picture and rods share one group, so a single scale tween opens them together. A tap on
 * the paper or on the mask removes the whole group and then calls `onTap`.
 */
#include "host/kit/gameUi/scrollPaper.hpp"

#include "engine/motion/tween.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"

namespace gameUiMod {
namespace {

constexpr Millis unrollTime = 500;
struct Look {
    Size paper;
    std::string color;
};
const Look looks[] = {{{520, 420}, "newColor4"}, {{460, 680}, "newColor11"}};

}

Group scrollPaperNew(const ScrollPaperOptions& options) {
    const Group group = display::newGroup(display::parentOr(options.parent, mainPopupGroup()));
    // Any style other than 2 falls back to the first look.
    const Look& look = looks[options.style == 2 ? 1 : 0];
    const Fn<void()> onTap = options.onTap;
    uiMod::createMaskLayer(group, {.alpha = 0.7, .maskListener = [group, onTap] {
                                       group.remove();
                                       func::tryCall(onTap);
                                   }});
    const Group paper = display::newGroup(group).at(screenMW(), screenMH());
    imgMod::newKitImage(paper, "paper", look.paper);
    if (!options.imgPath.empty()) imgMod::newImage(paper, options.imgPath);
    // The rods are centred 10 beyond the paper's edges: 220 from the middle for a height of 420.
    // Being 36 high, they overlap the paper by 8.
    const double rodOffset = look.paper.height / 2 + 10;
    const Image topRod =
        imgMod::newImageRect(paper, "assets/unpack/scroll/zhou_blue_new.png", look.paper.width + 60, 36);
    const Image bottomRod =
        imgMod::newImageRect(paper, "assets/unpack/scroll/zhou_blue_new.png", look.paper.width + 60, 36);
    // The lower rod is the same picture mirrored top to bottom.
    bottomRod.setScale(1, -1);
    topRod.at(0, -rodOffset);
    bottomRod.at(0, rodOffset);
    uiMod::touchDelegate(paper, [group, onTap] {
        group.remove();
        func::tryCall(onTap);
    });
    // The rods start together in the middle and draw the paper open.
    paper.setScale(1, 0.05);
    tween::to(paper, {.time = unrollTime, .yScale = 1, .onComplete = options.onOpened});
    return group;
}

}
