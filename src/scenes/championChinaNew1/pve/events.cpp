// The exploring cool-down, the chest event box and the two notices that lead on to the occupation.
#include "engine/core/text.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spineMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/comicMod.hpp"
#include "lib/common/characters.hpp"
#include "lib/func/areas.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/championChinaNew1/component.hpp"
#include "scenes/championChinaNew1/pve/view.hpp"

namespace championChinaNew1::pve {
namespace {

constexpr Millis regionCdTick = 500;
// Counted in ticks of 1000 ms. The first must stay below the second: when both notices are up, the
// result leads on after 3 ticks, while the tip hidden beneath it needs 5.
constexpr Count resultCount = 3, autoCount = 5;
constexpr double cellWidth = 91;
// The chest and its text stand inside the half background, off the explore box behind it.
constexpr double chestBelowMiddle = 120, detailBelowMiddle = 240;
constexpr double detailWidth = 560, detailHeight = 56;
constexpr int mostDetail = 42;
constexpr Millis iconDelay = 600, iconMove = 300, fadeIn = 300, fadeOut = 300;

}

// Stores the cool-down and, above zero, starts its timer. What is left is worked out on each tick
// from a fixed end stamp, so late ticks do not stretch it: a cool-down of 10 begun at 1000 ends at
// 1010, and a tick at 1004 leaves 6.
void PveView::updateRegionCd(Count newCd) {
    regionCd = newCd;
    if (exploreBox) exploreBox->setBtnGray(false, true);
    if (newCd <= 0) return;
    // An older timer left running would write its own remainder over regionCd in turn with the new
    // one.
    tmrRegionCd.cancel();
    const UnixStamp end = timeMod::getTime() + regionCd;
    tmrRegionCd = timer::every(root, regionCdTick, [this, end] {
        regionCd = end - timeMod::getTime();
        if (regionCd <= 0) tmrRegionCd.cancel();
        // Comes after the cancel, so that the last tick still reaches the box and its buttons can
        // unlock.
        if (exploreBox) exploreBox->updateBtn();
    });
}

// Raises the closing notice once, when tripodState is 3, and leads to goPvp when its count ends.
// isTipResult makes later calls return at once; resultNotice is kept so that createAutoGoPvpTip
// can tell that this notice is up.
void PveView::createPVPResult() {
    const EnterData& data = callAction(&Action::getEnterData);
    if (data.tripodState != 3 || isTipResult) return;
    callAction(&Action::stopLoopRequest);
    isTipResult = true;
    const Group notice = resultNotice = display::newGroup(root);
    uiMod::createMaskLayer(notice, {.alpha = 0.01});
    const bool knowsHolder = data.areaId && data.roleName;
    // Copies data and the tripod's id instead of holding a reference, so a redraw still shows the
    // holder known when the notice was raised.
    const auto draw = [notice, knowsHolder, data, tripodId = tripodId](Count left) {
        // The mask is the first child and stays. From the second call on, the last child is the
        // old bar, which makes way for the new one.
        if (notice.children().size() > 1) notice.children().back().remove();
        Rich rich;
        if (knowsHolder) {
            rich.push_back({.content = "【" + func::createAreaTxt(*data.areaId) + "】", .color = "newColor11"});
            rich.push_back({.content = *data.roleName});
            rich.push_back({.yPadding = 6});
            rich.push_back({.content = "成功夺得" + component::tripodName(tripodId) + "鼎"});
            rich.push_back({.yPadding = 6});
        }
        rich.push_back({.content = "活动即将结束："});
        rich.push_back({.content = timelib::formatTime(left), .color = "newColor7"});
        uiMod::createPromptBar(notice, {.style = 4, .rich = rich, .width = 560, .height = 189})
            .at(screenMW(), screenMH());
    };
    draw(resultCount);
    const UnixStamp end = timeMod::getTime() + resultCount;
    const auto count = std::make_shared<Count>(resultCount);
    tmrGoPvpResult = timer::every(notice, 1000, [this, notice, draw, end, count, knowsHolder] {
        if (!root) return;
        // With a known holder the ticks are counted: 3, 2, 1, then on. Otherwise the time left
        // comes from the clock, so a late tick can skip a number.
        const Count left = knowsHolder ? --*count : end - timeMod::getTime();
        if (left > 0) {
            draw(left);
            return;
        }
        tmrGoPvpResult.cancel();
        notice.remove();
        callAction(&Action::goPvp);
    });
}

// Raises the tip once, when stonesCur has reached stonesMax. It reads resultNotice, so
// createPVPResult has to run first for the tip to be hidden beneath that notice.
void PveView::createAutoGoPvpTip() {
    const EnterData& data = callAction(&Action::getEnterData);
    if (data.stonesCur < data.stonesMax || isTipGoPvp) return;
    isTipGoPvp = true;
    const Group notice = display::newGroup(root);
    uiMod::createMaskLayer(notice);
    imgMod::newImage(notice, "assets/scene/champion_china_new/tip_go_pvp.png").at(screenMW(), screenMH() - 40);
    const Group digits = display::newGroup(notice).at(screenMW(), screenMH() + 60);
    // Raised by the same poll, the end-of-occupation notice ends first and leads on: this one waits unseen beneath it,
    // since the two would stand in each other's way in the middle of the screen.
    if (resultNotice) notice.setVisible(false);
    const auto draw = [digits](Count left) {
        digits.removeChildren();
        uiMod::createNumImage(digits, {.str = text::cat(left), .color = "red5", .increateX = 22});
    };
    draw(autoCount);
    const auto count = std::make_shared<Count>(autoCount);
    tmrGoPvp = timer::every(notice, 1000, [this, notice, draw, count] {
        if (--*count > 0) {
            draw(*count);
            return;
        }
        tmrGoPvp.cancel();
        notice.remove();
        callAction(&Action::goPvp);
    });
}

// Builds the mask, the half background and the hint for an event, and hands back the group with
// the functions that steer them. The mask's listener and setTouchDisabled share one flag, which
// the shared pointer keeps alive after this method returns.
PveView::EventBg PveView::createEventCommonBg(Group parent, EventBgOptions options) {
    const Group bg = display::newGroup(parent);
    const auto isDisabled = std::make_shared<bool>(true);
    uiMod::createMaskLayer(bg,
                           {.alpha = options.maskAlpha, .maskListener = [isDisabled, onTouch = options.onTouchMask] {
                                // The exchange sets the flag as it reads it, so a quick second tap
                                // finds it true, and onTouch runs once until touch is enabled
                                // again.
                                if (std::exchange(*isDisabled, true)) return;
                                func::tryCall(onTouch);
                            }});
    const double halfBgY = screenMH();
    if (!options.isHideHalfBg) imgMod::newImage(bg, options.halfBgPath).at(screenMW(), halfBgY);
    const Group hint = gameUiMod::createTitleWithLine(bg, {.style = 2, .label = {"点击屏幕继续游戏", 24}});
    hint.at(screenMW(), screenH() - EX_B() - 160);
    const EventBg made{.group = bg,
                       .setTouchDisabled =
                           [isDisabled, hint, hasListener = bool(options.onTouchMask)](bool disabled) {
                               *isDisabled = disabled;
                               hint.setVisible(!disabled && hasListener);
                           },
                       .getHalfBgPosY = [halfBgY] { return halfBgY; }};
    made.setTouchDisabled(options.isTouchDisabled);
    return made;
}

// Shows what a chest held. The background fades in first, then the chest and its text; touch opens
// when that timeline ends, at 600 ms. The icons run on tweens of their own, setting off at 600 ms
// and landing at 900. A tap fades the box for 300 ms and then removes it.
void PveView::createEventAwardBox(const ExploreOutcome& exploreOutcome) {
    const ExploreOutcome& outcome = exploreOutcome;
    const Group box = display::newGroup(root);
    const EventBg common = createEventCommonBg(
        box,
        {.onTouchMask = [box] { tween::to(box, {.time = fadeOut, .alpha = 0, .onComplete = [box] { box.remove(); }}); },
         .isTouchDisabled = true});
    const Group bg = common.group;
    const Fn<void(bool)> setTouchDisabled = common.setTouchDisabled;
    bg.setAlpha(0.01);
    const Skeleton chest = spineMod::create(box, {.spineName = "loulan_common_lock_box", .isLoop = true})
                               .at(screenMW(), screenMH() + chestBelowMiddle);
    chest.setAlpha(0.01);
    // Both are queued on one track, so the loop follows once the first has played. The timeline
    // calls play when the chest begins to fade in.
    chest.add({.trackIndex = 1, .animationName = "kaishi"});
    chest.add({.trackIndex = 1, .animationName = "anmiation", .isLoop = true});
    // The server's words: however many it sends, a few lines under the chest, clear of it and of the hint.
    const Text detail = uiMod::newText(box, {common::clipped(outcome.infoEventStart.detail, mostDetail), 24,
                                             "newColor1", detailWidth, Align::center})
                            .at(screenMW(), screenMH() + detailBelowMiddle)
                            .setAlpha(0.01);
    uiMod::shrinkToFit(detail, {detailWidth, detailHeight});

    const EventEnd& end = outcome.infoEventEnd;
    const int cells = static_cast<int>(end.award.size()) + (end.getStones > 0 ? 1 : 0);
    // The gap closes by 8 with each further cell. Three cells give 49 and a row of 3 * 91 + 2 * 49
    // = 371, so their centres lie at -140, 0 and 140 from the middle; six cells give 25. With no
    // cells the negative width goes unused, as the loop does not run.
    const double gap = 25 + 8 * (6 - cells);
    const double rowWidth = cells * cellWidth + (cells - 1) * gap;
    const double rowY = screenMH() - 120;
    const auto moveIn = [](Object icon, double x, double y, bool isSounded, Object owner) {
        icon.at(screenMW(), screenMH()).setAlpha(0);
        tween::to(icon,
                  {.time = iconMove, .delay = iconDelay, .x = x, .y = y, .alpha = 1, .onStart = [isSounded, owner] {
                       // Runs 600 ms after the icon was made, so the owner is tested again before
                       // the sound.
                       if (isSounded && owner) musicMod::playMusic("loulanLandmark", "box_open");
                   }});
    };
    for (int cell = 0; cell < cells; ++cell) {
        const double x = screenMW() - rowWidth / 2 + cellWidth / 2 + cell * (cellWidth + gap);
        if (cell < static_cast<int>(end.award.size())) {
            moveIn(headMod::newAwardItem(box, {.award = end.award[cell], .width = cellWidth, .hideSprite = true}), x,
                   rowY, true, root);
            continue;
        }
        // Reached only in the last cell, since cells goes one past the awards just when getStones
        // is above zero.
        const Group stone = display::newGroup(box);
        imgMod::newImage(stone, "assets/scene/champion_china_new/champion_china_stones.png");
        uiMod::newText(stone, {numlib::formatYiWanNZ(static_cast<double>(end.getStones)), 20}).anchor(1, 1).at(44, 44);
        moveIn(stone, x, rowY, false, root);
    }

    comicMod::newTimeline({.tweens = {{.startTime = 0, .target = bg, .tween = {.time = fadeIn, .alpha = 1}},
                                      {.startTime = fadeIn, .target = detail, .tween = {.time = fadeIn, .alpha = 1}},
                                      {.startTime = fadeIn,
                                       .target = chest,
                                       .tween = {.time = fadeIn, .alpha = 1, .onStart = [chest] { chest.play(); }}}},
                           .onComplete = [setTouchDisabled] { setTouchDisabled(false); }})
        .resume();
}

}
