// The step scale with its target box, markers and chests; the history strip of recent gains; the notice ticker.
#include <cmath>

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/comicMod.hpp"
#include "lib/common/bounded.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/layout.hpp"
#include "lib/func/prompt.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "scenes/9YearSilkroad/main/view.hpp"

namespace silkRoad {
namespace {

// Draws three independent widgets. The scale is built once by addScale; updateScale then rewrites
// its labels, markers and chests around the player's present step. The history strip keeps its
// icons from newest to oldest, and a new gain pushes the others down one slot before it grows in
// at the top. The notice ticker walks through the model's notice range by timer, one banner per
// index. Positions in the scale and the strip follow from the constants here, so a change to a
// pitch or a slot moves everything that is derived from it.
constexpr int tickCount = 40, labelCount = 5;
// One step is 18 units high, so labels ten steps apart lie 180 units apart.
constexpr double tickPitch = 18, firstTickBelowBox = 55, tickX = 15, labelX = 20, markerX = 11;
constexpr Size targetBoxSize{154, 70};
constexpr double chestX = 90;

// The slots lie at -70, 2 and 74; the last one is the faded slot.
constexpr double slotPitch = 72, topSlot = -70, fadedFrom = 74;
constexpr Millis slideTime = 200, growTime = 200;

// A banner lives for 7300 ms, so the next one starts while the last is still fading out.
constexpr Millis noticeGap = 6000;
constexpr double bannerY = 350, bannerRiseTo = 250;

}

// ---- The step scale

void MainView::addScale() {
    gScale = display::newGroup(gInfo);
    const Image ruler =
        imgMod::newImage(gScale, "assets/scene/silk_road/img_scale.png").anchor(0, 0.5).at(0, screenMH() - 20);
    // The whole scale hangs from the ruler's upper edge: box, ticks and labels are all placed from
    // it.
    const double top = ruler.boundsInParent().top();
    // The negative x scale mirrors the box, and with the anchor on its right edge the mirrored
    // image extends to the right from x = 0.
    targetBox = imgMod::newImageRect(gScale, "assets/unpack/box_new/manual_countdown_box.png", targetBoxSize.width,
                                     targetBoxSize.height)
                    .anchor(1, 0)
                    .setXScale(-1)
                    .at(0, top);
    const double boxCentre = top + targetBoxSize.height / 2;
    for (int line = 0; line < 2; ++line)
        targetLines[line] =
            uiMod::newText(gScale, {"", 20, "newColor1"}).anchor(0, 0.5).at(10, boxCentre + (line ? 15 : -15));
    const double firstTick = boxCentre + firstTickBelowBox;
    for (int tick = 0; tick < tickCount; ++tick)
        imgMod::newImage(gScale, "assets/scene/silk_road/mark.png").at(tickX, firstTick + tick * tickPitch);
    for (int label = 0; label < labelCount; ++label)
        scaleLabels[label] =
            uiMod::newText(gScale, {"", 18}).anchor(0, 0.5).at(labelX, firstTick + label * 10 * tickPitch);
    // Created before the player's own marker, so that one is drawn on top when the two meet.
    otherMarker = imgMod::newImage(gScale, "assets/scene/silk_road/point_other.png").at(markerX, firstTick);
    meMarker = imgMod::newImage(gScale, "assets/scene/silk_road/point_me.png").at(markerX, firstTick);
    chestGroup = display::newGroup(gScale);
    // Must come last, because it uses the box, labels, markers and chest group created above.
    updateScale();
}

// Does nothing until the scale is built, so a landing may call it at any time.
void MainView::updateScale() {
    if (!gScale) return;
    const ViewData& view = callAction(&Action::getViewData);
    targetBox.setVisible(view.preStepType != noTarget);
    targetLines[0].setText(view.preStepType == noTarget ? "" : text::cat("还差", view.offsetStep, "格"));
    targetLines[1].setText(view.preStepType == playerTarget        ? text::cat("超越第", view.preRank, "名")
                           : view.preStepType == achievementTarget ? std::string("解锁成就")
                                                                   : std::string());

    // Picks a window of 40 steps that moves in tens. At step 47, d is 4 and the window runs from
    // 30 to 70, labelled 70, 60, 50, 40, 30. Below step 10, d is held at 1, so the window is 0 to
    // 40 and never starts below zero.
    const Count d = std::max<Count>(view.myStep / 10, 1);
    const Count maximum = 10 * (d + 3), minimum = 10 * (d - 1);
    for (int label = 0; label < labelCount; ++label) scaleLabels[label].setText(text::cat(maximum - 10 * label));
    // Read back from the first label, which addScale put at the first tick.
    const double firstTick = scaleLabels[0].y();
    // Higher steps lie higher up: with a maximum of 70, step 47 is 23 ticks, or 414 units, below
    // the first.
    const auto yOf = [=](Count step) { return firstTick + static_cast<double>(maximum - step) * tickPitch; };
    meMarker.setY(yOf(view.myStep));
    // Whatever the target: with a milestone ahead, the player to pass is the one the model kept from before.
    otherMarker.setY(yOf(view.preStep)).setVisible(view.myStep <= view.preStep && view.preStep <= maximum);

    // The chests are rebuilt on each update, since the window and the claimed states may both have
    // changed.
    chestGroup.removeChildren();
    // A step has one chest: that of its first milestone, the one that a tap claims.
    const std::vector<Achievement>& milestones = callAction(&Action::getAchieveData);
    for (const std::size_t index : common::firstOfEach(milestones, [](const Achievement& one) { return one.step; })) {
        const Achievement& milestone = milestones[index];
        // Both ends count: in a window of 30 to 70, milestones at 30 and 70 get a chest, and one
        // at 80 waits until the window moves.
        if (milestone.step < minimum || milestone.step > maximum) continue;
        const double y = yOf(milestone.step);
        const Image chest =
            imgMod::newImage(chestGroup, "assets/scene/union_mining/box.png").setScale(1.2).at(chestX, y);
        const Group plate = display::newGroup(chestGroup).at(chestX + 5, y + 30);
        ui::newSprite9Image(
            {.group = plate, .path = "assets/unpack/box_new/login_area_box3.png", .width = 74, .height = 26});
        uiMod::newText(plate, {text::cat(milestone.step), 22, "newColor1"});
        const Sprite glow =
            spriteMod::createSprite(chestGroup, {.sprName = "circle_light"}).setScale(0.5).at(chestX + 5, y);
        const Image tick = imgMod::newImage(chestGroup, "assets/unpack/other_new/role_head_select.png")
                               .setScale(0.5)
                               .at(chestX + 20, y + 15);
        const bool isClaimed = milestone.isGet == 1;
        // Reached but unclaimed glows, claimed is grey with a tick, and not yet reached shows the
        // plain chest.
        const bool isReached = milestone.step <= view.myStep;
        tick.setVisible(isClaimed);
        glow.setVisible(!isClaimed && isReached);
        if (!isClaimed && isReached) glow.play();
        if (isClaimed) func::setGray(chest);
        // Order matters: the chest goes over the glow, then the tick over the chest.
        chest.toFront();
        tick.toFront();
        // Captures the step, not the milestone, and looks it up again on each tap, since the list
        // may have changed since the chest was drawn. The search finds the first entry of that
        // step, the same one the chest stands for.
        uiMod::touchDelegate(chest, [this, step = milestone.step, chest, tick, glow] {
            const auto& current = callAction(&Action::getAchieveData);
            const auto found = std::ranges::find(current, step, &Achievement::step);
            if (found == current.end() || found->isGet == 1) return;
            if (step > callAction(&Action::getViewData).myStep) return void(func::prompt("成就未解锁"));
            // On success just this chest changes its look; the rest of the scale is left alone.
            callAction(&Action::getAchieveAward, step, guard([chest, tick, glow] {
                tick.setVisible(true);
                func::setGray(chest);
                glow.setVisible(false);
            }));
        });
    }
}

// ---- The history strip

/// The box is as high as two slots: its clip ends where the second icon does. A clip that held the third slot whole
/// would reach 14 units above the screen's bottom, under the bottom bar and the chat bar, so the third newest waits
/// below the clip, unseen and uncut, until it fades out on its way down.
void MainView::addHistoricalList() {
    gHistoricalList = display::newGroup(gInfo).at(60, screenH() - 340);
    const Image box = imgMod::newImage(gHistoricalList, "assets/unpack/box_bar/award_box1.png").anchor(0.5, 0);
    uiMod::newText(gHistoricalList, {"获 得", 25, "newColor17"}).anchor(0.5, 0).at(0, 4);
    historicalClip = display::newContainer(gHistoricalList, box.width(), box.height() - 40).anchor(0.5, 0).at(0, 38);
    uiMod::touchDelegate(box, action(&Action::goHistoricalProp));
    // Only the slots down to the faded one show in the clip, whatever the length of the history.
    const Awards& history = callAction(&Action::getHistoricalProps);
    // (74 + 70) / 72 is 2, plus 1 gives 3 slots.
    const std::size_t slots = static_cast<std::size_t>((fadedFrom - topSlot) / slotPitch) + 1;
    // The smaller of the two counts keeps the end of the range inside a history shorter than
    // three.
    const Awards shown(history.begin(), history.begin() + static_cast<std::ptrdiff_t>(std::min(slots, history.size())));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        historicalIcons.push_back(
            headMod::newAwardItem(historicalClip,
                                  {.award = shown[i], .width = 70, .hideSprite = true, .touchDisabled = true})
                .anchor(0.5, 0)
                .at(0, topSlot + slotPitch * static_cast<double>(i)));
    }
}

void MainView::showHistoricalList(bool isShown) { gHistoricalList.setVisible(isShown); }

void MainView::addProps(Awards rewards) {
    if (rewards.empty() || !gHistoricalList) return;
    auto list = std::make_shared<Awards>(std::move(rewards));
    // Starts from the back so that the first award ends on top: for {A, B}, B slides in first and
    // A then pushes it down.
    slideInProp(list, static_cast<int>(list->size()) - 1);
}

void MainView::slideInProp(std::shared_ptr<Awards> rewards, int position) {
    if (position < 0 || !historicalClip) return;
    // Kept for later because the top slot must be free first; it runs once the other icons have
    // moved.
    const auto addNew = guard([this, rewards, position] {
        const Object icon =
            headMod::newAwardItem(
                historicalClip, {.award = (*rewards)[position], .width = 70, .hideSprite = true, .touchDisabled = true})
                .anchor(0.5, 0)
                .at(0, topSlot)
                .setAlpha(0.01);
        // Inserted at the front, so the list stays in the order of the slots from top to bottom.
        historicalIcons.insert(historicalIcons.begin(), icon);
        // The next award waits for this one to finish growing, which makes about 600 ms per award
        // when older icons have to slide.
        growIcon(icon, guard([this, rewards, position] { slideInProp(rewards, position - 1); }));
    });
    // Drops the handles of icons removed in an earlier slide; otherwise the last entry could be a
    // dead one and the continuation would hang on it.
    std::erase_if(historicalIcons, [](const Object& icon) { return !icon; });
    // With no icon to slide there is no completion to wait for, so the new one is added directly.
    if (historicalIcons.empty()) return addNew();
    // An icon that slides on from the faded slot goes out of the clip for good.
    for (std::size_t i = 0; i < historicalIcons.size(); ++i) {
        const Object icon = historicalIcons[i];
        // All slides take the same time, so only the last icon carries the continuation; on each
        // of them it would add the award several times.
        const bool isLast = i + 1 == historicalIcons.size();
        // An icon at 74 slides on to 146, fades and is removed, while one at 2 moves to 74 and
        // stays.
        const bool isLeaving = icon.y() >= fadedFrom;
        tween::to(icon, {.time = slideTime,
                         .dy = slotPitch,
                         .alpha = isLeaving ? 0 : 1,
                         .onComplete = [icon, isLeaving, then = isLast ? Fn<void()>(addNew) : Fn<void()>()] {
                             if (isLeaving) icon.remove();
                             func::tryCall(then);
                         }});
    }
}

void MainView::growIcon(Object icon, Fn<void()> onDone) {
    // Swells to 1.2 at half opacity, then settles at full size and opacity; onDone belongs to the
    // second part, so it runs after both.
    tween::to(icon, {.time = growTime, .scale = 1.2, .alpha = 0.5, .onComplete = [icon, onDone] {
                         tween::to(icon, {.time = growTime, .scale = 1, .alpha = 1, .onComplete = onDone});
                     }});
}

// ---- The notice ticker

void MainView::addNotice() { showNoticeChain(); }

void MainView::showNoticeChain() {
    if (!gNotice) return;
    const int index = callAction(&Action::getNoticeIndex);
    const int end = callAction(&Action::getNoticeEndIndex);
    // The end index is included: with index 4 and end 5, banners 4 and 5 are shown and the index
    // is left at 6.
    if (index > end) return;
    if (const std::optional<Notice> notice = callAction(&Action::getAppointNotice, index)) addBanner(*notice);
    // Stored before the wait, so another call to addNotice goes on with the next notice instead of
    // repeating this one. It also moves past an index that has no notice.
    callAction(&Action::setNoticeIndex, index + 1);
    // After the last notice no timer is set, so later notices need a new call to addNotice.
    if (index + 1 > end) return;
    timer::after(gNotice, noticeGap, guard([this] { showNoticeChain(); }));
}

void MainView::addBanner(const Notice& notice) {
    const Group banner = display::newGroup(gNotice).at(screenMW(), EX_T() + bannerY).setAlpha(0.01);
    ui::newSprite9Image({.group = banner, .path = "assets/unpack/box_new/marquee_bg.png", .width = 650, .height = 41});
    const Rich line{{.content = "【" + func::createAreaTxt(notice.areaId) + "】", .color = "newColor7"},
                    {.content = "君主", .color = "newColor1"},
                    {.content = notice.name, .color = "newColor2"},
                    {.content = "洪福齐天！，获得", .color = "newColor1"},
                    {.content = goodsAwardMod::GetGoodsName(notice.reward), .color = "newColor2"}};
    uiMod::richText(banner, line, {.size = 24});
    // The first 500 ms keep the banner out of sight. It pops in until 1100, rises by 100 units
    // until 4100, and fades from 4300 to 7300, when it is removed.
    comicMod::newTimeline({.tweens = {{0, banner, {.time = 500, .alpha = 0}},
                                      {500, banner, {.time = 300, .scale = 1.1, .alpha = 0.5}},
                                      {800, banner, {.time = 300, .scale = 1, .alpha = 1}},
                                      {1100, banner, {.time = 3000, .y = EX_T() + bannerRiseTo}},
                                      {4300, banner, {.time = 3000, .alpha = 0}}},
                           .onComplete = [banner] { banner.remove(); }})
        .resume();
}

}
