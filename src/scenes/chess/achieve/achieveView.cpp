/*
 * Shows a scrolling list of achievements, of which one at a time can be open with its levels and
 * rewards below it. fill builds everything from a list of records, toggle opens and closes an
 * item, and restack moves the rows beneath it to make room. These share openItem and detailHeight,
 * so buildDetail must set both before restack reads them. A single claim is marked in the view's
 * own records and redrawn in place, while claiming everything reloads the list and fills the view
 * again.
 */
#include "scenes/chess/achieve/achieveView.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "host/kit/gameUi/claimButton.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/ui/stack.hpp"
#include "modules/navigation/logicMod.hpp"

namespace chess {
namespace {

constexpr Size itemSize{684, 130};
constexpr double itemPitch = 140, listPadding = 10;
constexpr double openItemTop = 50;
constexpr double detailWidth = 660;
constexpr int iconsInRow = 4;
constexpr double iconPitch = 92;
constexpr Millis shiftTime = 100, followTime = 200;

double topOf(std::size_t index) { return listPadding + index * itemPitch; }

// A level with needLv 0 is open from the start. Otherwise the level it names must have been
// claimed, and a number without a level in the record keeps it hidden.
bool isRevealed(const Achievement& record, const Achievement::Level& level) {
    const Achievement::Level* prerequisite = nth(record.levels, level.needLv);
    return level.needLv == 0 || (prerequisite && prerequisite->isGet);
}

// An award takes precedence over a plain image, and an entry with neither gets no picture.
void addPicture(Group row, const AchievementRow& entry, Point place) {
    if (entry.imgAward)
        headMod::newAwardItem(row, {.award = *entry.imgAward, .hideNumber = true, .touchDisabled = true}).at(place);
    else if (!entry.img.empty())
        imgMod::newImageRect(row, entry.img, 100, 100).at(place);
}

}

AchieveView::AchieveView(Group parent, Delegate<AchieveAction> delegate, TabAreas areas, AchieveType type,
                         const Achievements& list)
    : ActivityView(parent, delegate), areas(areas), type(type) {
    fill(list);
}

void AchieveView::fill(const Achievements& list) {
    root.removeChildren();
    // The rows and the detail go with the root's children, so the handles to them and the open
    // index are dropped before anything new is built.
    items.clear();
    openItem.reset();
    // Must come before the stack is built, because addItem reads the records. It is a copy, which
    // showClaimed later changes.
    records = list;
    scroll = makeView<ScrollView>(root, ScrollView::Options{.left = areas.list.x,
                                                            .top = areas.list.y,
                                                            .width = areas.list.width,
                                                            .height = areas.list.height,
                                                            .horizontalScrollDisabled = true});
    // The stack counts from 1 and addItem from 0. The scroll height is left to restack, since it
    // also has to include the open detail.
    ui::stackInReach(scroll, {.totalMember = static_cast<int>(records.size()),
                              .createItem = [this](int index) { return addItem(static_cast<std::size_t>(index - 1)); },
                              .pitch = itemPitch,
                              .start = listPadding,
                              .x = (areas.list.width - itemSize.width) / 2,
                              .isScrollHeightSet = false});
    restack(0);
    // Without this switch there is no button, which is why updateDots tests for one.
    if (logicMod::isKgOn("optimizeV58")) {
        oneKeyButton =
            myWidget::newButton(root, {.normal = 17, .label = {"一键领取"}, .onRelease = [this] { claimAll(); }})
                .at(areas.bottomBar.center());
    }
    updateDots();
}

Object AchieveView::addItem(std::size_t index) {
    const AchievementRow entry = chessCfg::tAchieve().get(records[index].id);
    // The band is what the stack gets to place, and the row inside it is what restack moves. A row
    // created while an item above it is open starts out already shifted.
    const Group band = display::newGroup(scroll->getView());
    const Group row = display::newGroup(band).at(0, shiftOf(index));
    uiMod::createRegularNinePatchImage(
        row,
        {.imgPath = "assets/unpack/box_draw/minister_list_box.png", .width = itemSize.width, .height = itemSize.height})
        .anchor(0, 0);
    const double middle = itemSize.height / 2;
    addPicture(row, entry, {70, middle});
    uiMod::newText(row, {entry.title, 30, "newColor2"}).anchor(0, 0.5).at(146, middle);
    imgMod::newKitImage(row, "drop_arrow").at(itemSize.width - 50, middle);
    uiMod::touchDelegate(row, [this, index] { toggle(index); });
    const Object redDot = imgMod::newImage(row, "assets/unpack/other/point.png").at(itemSize.width - 12, 12);
    redDot.setVisible(records[index].isCanGet());
    items[index] = {row, redDot};
    return band;
}

// Only rows below the open one give way; the open row itself stays where it is.
double AchieveView::shiftOf(std::size_t index) const { return openItem && index > *openItem ? detailHeight : 0; }

void AchieveView::toggle(std::size_t index) {
    // Has to be noted before openItem is reset, as it decides between closing and opening.
    const bool wasOpen = openItem == index;
    detail.remove();
    openItem.reset();
    // Puts the rows back without animation, so that a newly opened item starts from the plain list
    // whichever was open before.
    restack(0);
    if (wasOpen) {
        // Closing shortens the list, so a position beyond the new end is pulled back: at -900 with
        // a limit of -600 the list goes to -600.
        scroll->scrollToPosition({.y = std::max(scroll->getContentPosition().y, scroll->scrollLimit().y), .time = 0});
        return;
    }
    buildDetail(index);
    restack(shiftTime);
    // Brings the row's top to 50 below the window's top, but never pulls the list below its start.
    // Index 3 gives 50 - 430 = -380, while index 0 gives 40 and is held at 0.
    scroll->scrollToPosition({.y = std::min(0.0, openItemTop - topOf(index)), .time = shiftTime});
    // The detail stays hidden until the rows have moved out of its way. The timer keeps the group
    // of this moment, because the member may refer to another one by then.
    timer::after(detail.setVisible(false), shiftTime, [shown = detail] { shown.setVisible(true); });
}

void AchieveView::buildDetail(std::size_t index) {
    openItem = index;
    detail.remove();
    // Rows are 130 high and 140 apart, so this starts the detail 4 below the bottom of its row.
    detail = display::newGroup(scroll->getView()).at((areas.list.width - detailWidth) / 2, topOf(index + 1) - 6);
    detailHeight = 0;
    for (int position = 0; const Achievement::Level& level : records[index].levels) {
        // Counts hidden levels too, because the position is also the index into the record's
        // levels and the number sent with a claim.
        ++position;
        if (isRevealed(records[index], level)) detailHeight = addLevel(index, position, detailHeight);
    }
    detailHeight += 12;
    // The frame needs the final height, so it is drawn after the levels and sent behind them.
    uiMod::createRegularNinePatchImage(
        detail, {.imgPath = "assets/unpack/box_draw/strength_box.png", .width = detailWidth, .height = detailHeight})
        .anchor(0, 0)
        .toBack();
}

double AchieveView::addLevel(std::size_t index, int position, double top) {
    const Achievement& record = records[index];
    const Achievement::Level& level = record.levels[position - 1];
    const bool isReached = level.progress <= record.currentProgress;
    const std::string task =
        text::replaceAll(chessCfg::tAchieve().get(record.id).detail, "%d", text::cat(level.progress));
    const Rich heading = {{.content = text::cat(position, "、", task)},
                          {.content = text::cat("(", record.currentProgress, "/", level.progress, ")"),
                           .color = isReached ? "newColor3" : "newColor11",
                           .xPadding = 8}};
    uiMod::richText(detail, heading, {.size = 24}).anchor(0, 0.5).at(22, top + 34);

    const double iconsY = top + 106;
    uiMod::newText(detail, {"奖励: ", 24, "newColor4"}).anchor(0, 0.5).at(22, iconsY);
    // A long list makes the icons near the window; the first one stands at the grid's origin.
    headMod::newAwardGrid(detail, level.award, {.item = {.width = 82}, .numOfLine = iconsInRow, .gap = iconPitch - 82})
        .setAnchorChildren(false)
        .at(136, iconsY);
    // Rounds up: 9 awards in rows of 4 take 3 rows.
    const auto rows = static_cast<int>((std::ssize(level.award) + iconsInRow - 1) / iconsInRow);

    gameUiMod::newClaimButton(
        detail, {detailWidth - 100, iconsY},
        {.label = {"领取奖励"}, .width = 160, .isGray = !isReached, .onRelease = [=, this] { claim(index, position); }},
        level.isGet);
    // An empty award still takes up one row. One row ends at top + 164 and three at top + 348, and
    // this bottom is the next level's top.
    const double bottom = iconsY + (std::max(rows, 1) - 1) * iconPitch + 58;
    uiMod::createLine(detail, {.width = detailWidth - 40}).at(detailWidth / 2, bottom);
    return bottom;
}

void AchieveView::restack(Millis time) {
    for (const auto& [index, item] : items) {
        const double y = shiftOf(index);
        // A tween still running from an earlier call would go on pulling the row towards its old
        // place.
        tween::cancel(item.row);
        if (time > 0)
            tween::to(item.row, {.time = time, .y = y});
        else
            item.row.setY(y);
    }
    scroll->setScrollHeight(topOf(records.size()) + (openItem ? detailHeight : 0));
}

void AchieveView::claim(std::size_t index, int position) {
    // The reply is tied to the detail that is open now, because showClaimed rebuilds the detail
    // for this index.
    callAction(&AchieveAction::getAward, records[index].id, position,
               ::guard(detail, [=, this] { showClaimed(index, position); }));
}

void AchieveView::showClaimed(std::size_t index, int position) {
    // Marked before the rebuild, so that the button changes and a level that waited for this one
    // is revealed.
    records[index].levels[position - 1].isGet = true;
    // Taken before buildDetail overwrites the height, as the scrolling below needs the difference.
    const double formerHeight = detailHeight;
    buildDetail(index);
    restack(shiftTime);
    updateDots();

    // An almost transparent mask covers the view while the list scrolls and is removed when the
    // movement ends.
    const Shape blocker = uiMod::createMaskLayer(root, {.alpha = 0.01});
    // Follows the detail as it grows: a revealed level with one row of awards adds 164, so the
    // list moves up by 164. If nothing is added the position stays the same.
    const double y = scroll->getContentPosition().y - (detailHeight - formerHeight);
    scroll->scrollToPosition({.y = y, .time = followTime});
    timer::after(blocker, followTime, [blocker] { blocker.remove(); });
}

void AchieveView::claimAll() {
    const auto refill = guard([this](const Achievements& list) { fill(list); });
    // Reloading is handed over as the follow-up to the claim, and its result refills the whole
    // view, which also closes the open item. The refill is guarded by this view.
    callAction(&AchieveAction::oneKeyGetAward, type, action(&AchieveAction::reload, type, refill));
}

void AchieveView::updateDots() {
    // Only rows that have been created have a dot to update; addItem sets the dot of later ones.
    // The tab's dot and the button look at all records, drawn or not.
    for (const auto& [index, item] : items) item.redDot.setVisible(records[index].isCanGet());
    const bool isClaimable = isAnyClaimable(records);
    callAction(&AchieveAction::showRedDot, type, isClaimable);
    if (oneKeyButton) oneKeyButton->setIsGray(!isClaimable);
}

}
