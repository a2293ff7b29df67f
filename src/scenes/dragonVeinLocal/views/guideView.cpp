/*
 * Shows one stage of the beginner's guide over the given parent, chosen by the index the hub
 * returns. Stage 1 is a dialogue followed by a pointer at the stone, and stage 2 is a pair of
 * pictures on a dark layer. Everything of a stage lives in one group, so removing that group ends
 * it. The skip button also stores an index that has no stage.
 */
#include "scenes/dragonVeinLocal/views/guideView.hpp"

#include "engine/core/timer.hpp"
#include "host/kit/dialogMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "launch/screen.hpp"

namespace dragonVeinLocal {
namespace {

const std::string art = "assets/scene/dragonVein/dragonVein1/";
constexpr int skipped = 999;
constexpr Millis doorGuideLock = 1000;
/// The stone stands 520 above the bottom; its pointer just over it.
constexpr double stonePointerAboveBottom = 660;

/// The dark layer of a stage; a tap closes the guide once `lock` has passed.
void darkLayer(Group guide, Millis lock) {
    // The flag is shared by the timer and the tap listener. A lock of 0 opens it at once; with
    // 1000, taps in the first second do nothing.
    auto isOpen = std::make_shared<bool>(lock <= 0);
    if (lock > 0) timer::after(guide, lock, [isOpen] { *isOpen = true; });
    uiMod::createMaskLayer(guide, {.alpha = 0.5, .maskListener = [guide, isOpen] {
                                       if (*isOpen) guide.remove();
                                   }});
}

Object addSkip(Group guide, Delegate<HubAction> delegate) {
    return myWidget::newButton(guide, {.defaultFile = "assets/unpack/button/skip.png",
                                       .onRelease =
                                           [guide, delegate] {
                                               delegate.callAction(&HubAction::setGuideIndex, skipped);
                                               guide.remove();
                                           }})
        .at(screenW() - 80, EX_T() + 160);
}

void stoneGuide(Group guide, Delegate<HubAction> delegate) {
    // The dark layer goes in first, so that the pointer and the skip button stand over it.
    darkLayer(guide, 0);
    imgMod::newImage(guide, art + "guide1_1.png").at(HALF_W(), screenH() - stonePointerAboveBottom);
    addSkip(guide, delegate);
}

}

void showGuide(Group parent, Delegate<HubAction> delegate) {
    const std::optional<int> guideIndex = delegate.callAction(&HubAction::getGuideIndex);
    if (!guideIndex || !parent) return;
    const Group guide = display::newGroup(parent);
    if (*guideIndex == 1) {
        // The dialogue's close callback needs the button, yet the button is added after the
        // dialogue. This holder is captured empty and filled below.
        auto skip = std::make_shared<Object>();
        dialogMod::createDialogView_new(
            {.parent = guide,
             .dialog = {{.role = {.type = dialogMod::Speaker::general, .dir = 2},
                         .text = "启禀圣上，此地乃龙脉宝库，相传宝库内存放着历朝天子埋藏的宝藏，由上古神龙守护。"},
                        {.role = {.type = dialogMod::Speaker::general, .dir = 2},
                         .text = "据古籍记载，唯有真龙天子的血脉方可唤醒守护神龙，获其帮助开启宝藏。",
                         .options = {"朕知道了"}}},
             .alpha = 0.7,
             .onClose = [guide, delegate, skip] {
                 // The dialogue's skip button goes, since stoneGuide adds its own above the dark
                 // layer.
                 skip->remove();
                 stoneGuide(guide, delegate);
             }});
        // Over the dialogue, so that it can be skipped too.
        *skip = addSkip(guide, delegate);
        return;
    }
    if (*guideIndex == 2) {
        darkLayer(guide, doorGuideLock);
        imgMod::newImage(guide, art + "guide2_1.png").at(HALF_W(), screenH() - 900);
        imgMod::newImage(guide, art + "guide2_2.png").at(HALF_W(), screenH() - 360);
        addSkip(guide, delegate);
        return;
    }
    guide.remove();
}

}
