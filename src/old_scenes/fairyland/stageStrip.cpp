/*
 * Draws the draw-count stages as a sideways strip and lets the player claim them. The strip keeps
 * no copy of the stages: each method reads the scene's record again through callAction, so a
 * change shows once refreshView or showStage runs. Two free functions turn the stage list and the
 * draw count into the bar's fill and the scroll offset, and the class applies them. The objects of
 * a stage are made when the visible window comes near it. Stage indices passed between methods
 * count from 1, while the vector of views counts from 0.
 */
#include "old_scenes/fairyland/stageStrip.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/func/layout.hpp"
#include "lib/ui/stack.hpp"

namespace fairyland {
namespace {

constexpr double stripHeight = 150;
constexpr double iconWidth = 80;
// The bar runs above the icons, clear of a claimable icon's larger size and of its glow.
constexpr double iconY = 68;
constexpr double captionY = 132;
constexpr double barY = 8;
const std::string boxPath = "assets/scene/fairyland/task_final_box.png";
const std::string chestPath = "assets/scene/theme_activity/other/task_final_box_icon.png";
const std::string tickPath = "assets/unpack/other_new/yes_2.png";

// The bound is inclusive: a stage at 50 is reached by exactly 50 draws.
bool isReached(const Stage& stage, Count lotteryTimes) { return stage.maxProgress <= lotteryTimes; }
bool isClaimable(const Stage& stage, Count lotteryTimes) {
    return isReached(stage, lotteryTimes) && stage.state != claimedState;
}

}

double stageFill(const std::vector<Stage>& stages, Count lotteryTimes) {
    const auto reached =
        std::ranges::find_if(stages, [&](const Stage& stage) { return !isReached(stage, lotteryTimes); });
    const auto count = static_cast<double>(reached - stages.begin());
    if (count == 0) return 0;
    if (stages.size() == 1) return 1;
    // The bar spans the gaps between icons, one fewer than the stages. With 5 stages and 3 reached
    // the fill is (3 - 1) / 4 = 0.5, and with the first alone reached it is 0. The early returns
    // keep the count from going below zero and the divisor from being 0.
    return (count - 1) / static_cast<double>(stages.size() - 1);
}

double stageScroll(const std::vector<Stage>& stages, Count lotteryTimes, double stripWidth) {
    const double contentWidth = static_cast<double>(stages.size()) * StageStrip::pitch;
    if (contentWidth <= stripWidth) return 0;
    // Finds the first stage that is either unreached or still to be claimed. When all are claimed
    // the last index stands in, and the clamp below turns it into the end of the strip. An empty
    // list has already returned above, so size() - 1 can't wrap here.
    const auto next = std::ranges::find_if(
        stages, [&](const Stage& stage) { return !(isReached(stage, lotteryTimes) && stage.state == claimedState); });
    const double index =
        next == stages.end() ? static_cast<double>(stages.size() - 1) : static_cast<double>(next - stages.begin());
    // Ten stages are 1105 wide. In a strip of 500 a next index of 3 scrolls to 331.5, while an
    // index of 8 would give 884 and is held to 605.
    return std::min(index * StageStrip::pitch, contentWidth - stripWidth);
}

StageStrip::StageStrip(Group parent, Delegate<Action> delegate, Group popups, double width)
    : ActivityView(parent, delegate), popups(popups), width(width) {
    const GameData& data = callAction(&Action::getGameData);
    imgMod::newImageRect(root, boxPath, width + 170, stripHeight + 50).anchor(0, 0).at(-160, -40);
    imgMod::newImageRect(root, chestPath, 110, 110).at(-85, stripHeight / 2);
    title = uiMod::newText(root, {"", 22, "newColor2"}).anchor(0, 0.5).at(0, -20);
    strip = makeView<ScrollView>(
        root, ScrollView::Options{.left = 0,
                                  .top = 0,
                                  .width = width,
                                  .height = stripHeight,
                                  .scrollWidth = static_cast<double>(data.achievement.size()) * pitch,
                                  .verticalScrollDisabled = true});
    // The subtraction is done in double, so an empty list gives -1 and is raised to 0 instead of
    // wrapping round.
    const double barWidth = std::max(0.0, static_cast<double>(data.achievement.size()) - 1) * pitch;
    const Group barPlace = display::newGroup(root);
    strip->insert(barPlace);
    progress = gameUiMod::createProgressBar(barPlace, {.width = std::max(barWidth, 1.0), .height = 14});
    // The bar runs from the middle of the first stage's column to the middle of the last: five
    // stages make it 442 wide, centred at 55.25 + 221.
    progress.at(pitch / 2 + barWidth / 2, barY);
    // One empty slot for each stage. The size must be set before refreshView below, which ends in
    // addStagesInReach and takes its upper bound from it.
    views.resize(data.achievement.size());
    strip->setSightListener(guard([this] { addStagesInReach(); }));
    refreshView();
}

/// The stages within a few widths of the strip's window are made, and the others as it scrolls to them, however many
/// a server sends.
void StageStrip::addStagesInReach() {
    const Rect sight = strip->visibleArea();
    const double from = sight.left() - ui::reachInLengths * sight.width;
    const double to = sight.right() + ui::reachInLengths * sight.width;
    // Stage i covers (i - 1) * pitch to i * pitch, so both bounds take in a spare stage. From 250
    // to 600 the loop runs from 2 to 7, though stages 3 to 6 would cover it.
    const int first = std::max(1, static_cast<int>(std::floor(from / pitch)));
    const int last = std::min<int>(std::ssize(views), static_cast<int>(std::ceil(to / pitch)) + 1);
    for (int index = first; index <= last && strip; ++index) {
        const Stage* stage = nth(callAction(&Action::getGameData).achievement, index);
        // A filled root marks a stage as made, so repeated scroll events add no second copy. The
        // null test covers a record that is now shorter than the views.
        if (!stage || views[static_cast<std::size_t>(index - 1)].root) continue;
        addStage(index, *stage);
        showStage(index);
    }
}

void StageStrip::addStage(int index, const Stage& stage) {
    const Group place = display::newGroup(root).at((index - 0.5) * pitch, 0);
    strip->insert(place);
    StageView& view = views[static_cast<std::size_t>(index - 1)];
    view = {.root = place};
    view.icon = display::newGroup(place).at(0, iconY);
    if (const AwardTuple* first = nth(stage.rewards, 1)) {
        headMod::newAwardItem(view.icon,
                              {.award = *first, .width = iconWidth, .onRelease = [this, index] { tapStage(index); }});
    }
    view.tick = imgMod::newImage(place, tickPath).at(20, iconY + 20);
    view.caption = uiMod::newText(place, {text::cat(stage.maxProgress, "次"), 22, "newColor1"}).at(0, captionY);
}

void StageStrip::showStage(int index) {
    const GameData& data = callAction(&Action::getGameData);
    const Stage* stage = nth(data.achievement, index);
    StageView* view = nth(views, index);
    // A stage that isn't made yet is passed over, which lets refreshView walk through all of them.
    // It gets its look from addStagesInReach later.
    if (!stage || !view || !view->root) return;
    const bool isClaimed = stage->state == claimedState;
    view->tick.setVisible(isClaimed);
    func::setGray(view->icon, isClaimed);
    view->icon.setScale(isClaimable(*stage, data.lotteryTimes) ? 1.12 : 1);
    uiMod::setFontColor(view->caption, isClaimed ? "newColor6" : "newColor1");
}

void StageStrip::refreshView() {
    const GameData& data = callAction(&Action::getGameData);
    title.setText(text::cat("活动期间累计抽取 ", data.lotteryTimes, " 次"));
    for (int index = 1; index <= std::ssize(views); ++index) showStage(index);
    progress->setBarScale(stageFill(data.achievement, data.lotteryTimes));
    scrollToNext();
}

void StageStrip::scrollToNext() {
    const GameData& data = callAction(&Action::getGameData);
    strip->setContentPosition({-stageScroll(data.achievement, data.lotteryTimes, width), 0});
    addStagesInReach();
}

void StageStrip::tapStage(int index) {
    const GameData& data = callAction(&Action::getGameData);
    const Stage* stage = nth(data.achievement, index);
    if (!stage) return;
    // A stage that is unreached or already claimed shows its first reward instead of sending a
    // claim.
    if (!isClaimable(*stage, data.lotteryTimes)) {
        if (const AwardTuple* first = nth(stage->rewards, 1)) popups.insert(headMod::createItemDetailBox(*first));
        return;
    }
    // The stage is named to the server by its draw count, not by its index. The callback reads the
    // record afresh, so the claimed state has to be in it by then for the icon to turn grey and
    // the strip to move on.
    callAction(&Action::getAchieveAward, stage->maxProgress, guard([this, index](const Awards&) {
        showStage(index);
        scrollToNext();
    }));
}

}
