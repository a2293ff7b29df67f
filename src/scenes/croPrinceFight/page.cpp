// The duel's portraits, area tags, the sortie dialogue and the caption of a fight under way.
#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/dialogMod.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/scenes/eastPalacePage.hpp"
#include "lib/ui/areaBadge.hpp"
#include "scenes/croPrinceFight/scene.hpp"
#include "store/minister.hpp"

namespace croPrinceFight {
namespace {

// One dot more per step, so a full round of three takes 1800 milliseconds.
constexpr Millis dotStep = 600;
constexpr double dotSpacing = 20, dotGap = 10;
// How far the mask is shifted upwards over the whole figure; it has to fit the mask's doubled
// size.
constexpr double halfBodyRise = 300;

}

Group drawHoldBody(Group parent, int imgNum) { return headMod::newCrownPrinceAvatar(parent, {.index = imgNum}); }

// The same portrait as `drawHoldBody()` but with the halo. The pre-fight view uses the two as a
// button's normal and pressed pictures, so they must match in everything else.
Group drawBodyHalo(Group parent, int imgNum) {
    return headMod::newCrownPrinceAvatar(parent, {.index = imgNum, .showHalo = true});
}

Group createHalfBody(Group parent, int id) {
    const Group half = display::newGroup(parent);
    const Group figure = eastPalacePage::createWholeBody(half, id);
    figure.setAnchorChildren();
    // Only the upper body shows through the mask.
    half.setMask({.path = "assets/unpack/mask/new_minister_mask.png", .y = -halfBodyRise, .xScale = 2, .yScale = 2});
    return half;
}

// `isMy` counts as own at exactly 1, the value `isOurArea()` gives. `position` is cast unchecked
// and must be a value of `ui::AreaMark`.
Group createAreaSmallG(Group parent, int isMy, int areaValue, int position) {
    return ui::createAreaSmallG(parent, isMy == 1, areaValue, static_cast<ui::AreaMark>(position));
}

void toFingtDialog(const DataT& dataT, Fn<void()> okListener) {
    constexpr int approve = 1;
    const CrownPrince* prince = gConfigure::crownPrince() ? &*gConfigure::crownPrince() : nullptr;
    // Without an opponent the name is empty and the sentence is shown with a gap.
    const std::string father = dataT.enemy ? dataT.enemy->fatherName : "";
    dialogMod::createDialogView_new(
        {.dialog = {{.role = {.type = dialogMod::Speaker::prince, .id = prince ? prince->imageNum : 0},
                     .options = {"准奏", "稍后再议"},
                     .rich = {{.content = "启禀父皇"},
                              {.yPadding = 6},
                              {.content = "久闻 "},
                              {.content = father, .color = "newColor11"},
                              {.content = " 皇太子机智过人，儿臣愿前往讨教，一试所言真伪。"}},
                     .onAnswer = [okListener](int answer) {
                         // The listener runs on the first option alone; putting the matter off
                         // calls nothing.
                         if (answer == approve) func::tryCall(okListener);
                     }}}});
}

Group fireIngView(Group parent, int index) {
    const Group caption = display::newGroup(parent);
    // Index 1 takes heading 1, any other index heading 3. It is anchored at its right edge, so the
    // dots follow directly whatever its width.
    const Image heading =
        imgMod::newImage(caption, text::cat("assets/unpack/text/inghead", index == 1 ? 1 : 3, ".png")).anchor(1, 0.5);
    std::vector<Image> dots;
    for (int dot = 0; dot < 3; ++dot) {
        // Measured from the heading's right edge, the dots begin at 10, 30 and 50.
        dots.push_back(imgMod::newImage(caption, "assets/unpack/text/inghead_dot.png")
                           .anchor(0, 0.5)
                           .at(heading.boundsInParent().right() + dotGap + dot * dotSpacing, 0));
    }
    const auto showDots = [dots](int count) {
        for (int dot = 0; dot < 3; ++dot) dots[dot].setVisible(dot < count);
    };
    // Set before the timer first fires, otherwise all three dots would stand there for the first
    // step.
    showDots(1);
    // Held by a shared pointer because the count must outlive this function and change between
    // calls of the timer's lambda.
    const auto shown = std::make_shared<int>(1);
    timer::every(caption, dotStep, [showDots, shown] {
        *shown = *shown % 3 + 1;
        showDots(*shown);
    });
    // Makes the middle of heading and dots the anchor, so the caller places the caption by its
    // centre.
    caption.setAnchorChildren().anchor(0.5, 0.5);
    return caption;
}

}
