/*
 * Draws the box for one area and carries out its exploring and buying. The constructor lays the
 * rows out from the top down, then calls the update methods, which need those widgets and can be
 * called again when the scene's data changes. Fixed values come from options.area, live ones from
 * the scene through callAction. The cool-down is held outside the box and reached through
 * options.regionCd and options.updateRegionCd. A purchase runs from buy, past a question if one is
 * wanted, to buyOne, which goes on to explore by itself.
 */
#include "scenes/championChinaNew1/pve/exploreBox.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/animations/paths.hpp"
#include "lib/func/prompt.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/nineSlice.hpp"
#include "lib/ui/texts.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace championChinaNew1::pve {
namespace {

const std::string art = "assets/scene/champion_china_new/";
const std::string goldIcon = "assets/unpack/icon/prop_small/gold.png";
constexpr double oneRowHeight = 750, rowPitch = 150, cellPitch = 120;
constexpr int cellsInRow = 4;
/// Rows of drops beyond these scroll in their place, so that the box keeps to the screen.
constexpr int mostDropRows = 3;
constexpr double stoneSlotPitch = 56;
constexpr double leftEdge = -230;

/// Of the drops and the stone after them.
int dropRows(std::size_t awardCount) {
    const auto cells = static_cast<double>(awardCount + 1);
    return std::min(mostDropRows, static_cast<int>(std::ceil(cells / cellsInRow)));
}

}

// Gives 750, 900 or 1050 for one, two or three rows.
double ExploreBox::heightFor(std::size_t awardCount) { return oneRowHeight + rowPitch * (dropRows(awardCount) - 1); }

ExploreBox::ExploreBox(Group parent, Delegate<Action> delegate, ExploreBoxOptions shown)
    : ActivityView(parent, delegate), options(std::move(shown)) {
    const double height = heightFor(options.area.award.size());
    box = popupMod::createPromptBox({.parent = root, .style = 4, .label = {options.title}, .height = height});
    // Closing the popup takes this whole view with it. The callback holds a copy of the root
    // handle, so it does not depend on this object.
    box.onRemove([root = root] { root.remove(); });
    inside = box->content;
    const double top = -height / 2 + 90;
    addStoneLine(top + 30);
    addProgressLine(top + 95);
    addFightValues(top + 215);
    addDrops(top + 310);
    // With one row, top is -285 and the buttons stand at 245; with two, -360 and 320. Either way
    // they are 130 above the lower edge, which holds only while heightFor and this line both use
    // dropRows.
    addButtons(top + 390 + (dropRows(options.area.award.size()) - 1) * rowPitch + 140);
    updateStones();
    updateMyExplore();
    updateProgress();
    updateExploreRecoverPoints();
    options.updateRegionCd(options.regionCd());
}

// Looked up afresh on each call, and it can be null, so the callers test it before reading.
const Area* ExploreBox::current() { return callAction(&Action::getRegionInfo, areaType()); }

void ExploreBox::addStoneLine(double y) {
    uiMod::newText(inside, {"灵石进度：", 24, "newColor13"}).anchor(0, 0.5).at(leftEdge, y);
    for (int slot = 0; slot < std::clamp(options.area.stonesMax, 0, mostStoneSlots); ++slot) {
        const double x = leftEdge + 150 + slot * stoneSlotPitch;
        imgMod::newImage(inside, art + "stones_bg.png").at(x, y);
        // Kept in slot order, since updateStones shows them by index.
        stones.push_back(imgMod::newImage(inside, art + "stones.png").at(x, y));
    }
}

void ExploreBox::addProgressLine(double y) {
    progressLabel = uiMod::newText(inside, {"探索进度：", 24, "newColor13"}).anchor(0, 0.5).at(leftEdge, y);
    progressBar = gameUiMod::createProgressBarNew(inside, {.color = "green", .width = 300}).at(leftEdge + 290, y);
    progressHint = uiMod::newText(inside, {"", 20, "newColor3"}).anchor(0, 0.5).at(leftEdge + 140, y + 34);
}

void ExploreBox::addFightValues(double y) {
    ui::newSprite9Image(
        {.group = inside, .path = "assets/unpack/box_draw/common_box_xi1.png", .width = 500, .height = 130, .y = y});
    // A value equal to the recommended one counts as enough; only a lower one changes the colour.
    const Count mine = callAction(&Action::getEnterData).myInfo.fightValue;
    const struct {
        const char* label;
        Count value;
        std::string color;
    } lines[] = {{"推荐探索战力：", options.area.recommendFightValue,
                  mine < options.area.recommendFightValue ? "newColor11" : "newColor13"},
                 {"普通守卫战力：", options.area.ordinaryFightValue, "newColor13"},
                 {"精英守卫战力：", options.area.eliteFightValue, "newColor13"}};
    double lineY = y - 38;
    for (const auto& [label, value, color] : lines) {
        ui::newTextWithValue(
            inside, {.text = label, .size = 22, .color = "newColor4", .x = leftEdge + 20, .y = lineY, .anchorX = 0},
            {.value = numlib::formatYiWanNZNew(static_cast<double>(value)), .valueColor = color});
        lineY += 38;
    }
}

void ExploreBox::addDrops(double y) {
    gameUiMod::createTitleWithBox(inside, {.style = 2, .label = {"掉落奖励", 24}}).at(0, y);
    const auto addStone = [this](Group grid) -> Object {
        const Image stone = imgMod::newImage(grid, art + "champion_china_stones.png");
        uiMod::touchDelegate(stone, [this] { showStoneNote(); });
        return stone;
    };
    const headMod::AwardItemOptions icon{.hideSprite = true, .hideNumber = true};
    // The grid takes gaps, not pitches, so the icon's width is taken off: cells stay 120 apart
    // across and 150 down whatever that width is. Its row limit is the cap used in dropRows, so
    // further rows scroll instead of running into the buttons.
    headMod::newAwardGrid(inside, options.area.award,
                          {.item = icon,
                           .numOfLine = cellsInRow,
                           .gap = cellPitch - icon.width,
                           .rowGap = rowPitch - icon.width,
                           .lastCell = addStone,
                           .mostRows = mostDropRows})
        .setAnchorChildren(false)
        .at(-cellPitch * 1.5, y + 80);
}

// The two buttons stand on the same spot and updateBtn shows one of them. It is called last
// because it returns without effect until both exist.
void ExploreBox::addButtons(double y) {
    pointsLine = uiMod::newText(inside, {"", 24}).at(60, y - 60);
    uiMod::newText(inside, {"探索点：", 24, "newColor13"}).anchor(1, 0.5).at(20, y - 60);
    btnExplore =
        myWidget::newButton(inside, {.normal = 17, .label = {"探 索"}, .onRelease = [this] { explore(); }}).at(0, y);
    btnBuy = myWidget::newButton(inside, {.normal = 17, .onRelease = [this] { buy(); }}).at(0, y);
    imgMod::newImage(btnBuy, goldIcon).setScale(0.8).at(-30, 0);
    buyPrice = uiMod::newText(btnBuy, {"", 26}).anchor(0, 0.5).at(-8, 0);
    recoverLine = uiMod::newText(inside, {"", 22, "newColor2"}).at(0, y + 56);
    updateBtn();
}

// Chooses the button by the points held and locks both while the cool-down runs. The hidden one is
// locked too, since a change in points can bring it forward before the cool-down ends.
void ExploreBox::updateBtn() {
    if (!btnExplore || !btnBuy) return;
    buyPrice.setText(text::cat(callAction(&Action::getBuyExploreCost, 1)));
    const bool hasPoints = callAction(&Action::getEnterData).myInfo.explorePoints > 0;
    btnExplore.setVisible(hasPoints);
    btnBuy.setVisible(!hasPoints);
    const bool isLocked = options.regionCd() > 0;
    btnExplore->setIsGray(isLocked);
    btnBuy->setIsGray(isLocked);
}

void ExploreBox::setBtnGray(bool isGray, bool) {
    if (!btnExplore || !btnBuy) return;
    btnExplore->setIsGray(isGray, true);
    btnBuy->setIsGray(isGray, true);
}

void ExploreBox::updateStones() {
    const Area* area = current();
    const int remain = area ? area->stonesRemain : 0;
    // With 5 stones and 2 remaining, 3 are found, and slots 0 to 2 show theirs.
    const Count found = Count{options.area.stonesMax} - remain;
    for (int slot = 0; slot < static_cast<int>(stones.size()); ++slot) stones[slot].setVisible(slot < found);
    // The exchange is reached only when nothing remains, so the flag is not used up early and the
    // message comes once per box.
    if (remain == 0 && !std::exchange(hasToldAllFound, true)) func::prompt("本区域灵石已全部获得，圣上可继续进行探索");
}

void ExploreBox::updateProgress() {
    const Area* area = current();
    if (!area || !progressBar) return;
    const bool hasStones = area->stonesRemain > 0;
    progressBar.setVisible(hasStones);
    progressHint.setVisible(hasStones);
    progressLabel.setText(hasStones ? "探索进度：" : "探索进度：已获得本区域所有灵石");
    // With 3 of 12 the bar stands at 0.25 and the hint says 9 more. The cast keeps integer
    // division from giving 0 for a part-filled bar, the test avoids dividing by zero, and the
    // clamp holds the bar to its length.
    const double share =
        area->exploreMaxProgress > 0 ? static_cast<double>(area->exploreProgress) / area->exploreMaxProgress : 0;
    progressBar->setBarScale(std::clamp(share, 0.0, 1.0));
    progressBar->setText(text::cat(area->exploreProgress, "/", area->exploreMaxProgress));
    progressHint.setText(text::cat("*再探索", area->exploreMaxProgress - area->exploreProgress, "次，必定出现精英怪"));
}

void ExploreBox::updateMyExplore() {
    if (!pointsLine) return;
    const int points = callAction(&Action::getEnterData).myInfo.explorePoints;
    pointsLine.setText(text::cat("1/", points));
    uiMod::setFontColor(pointsLine, points == 0 ? "newColor11" : "newColor13");
}

void ExploreBox::updateExploreRecoverPoints() {
    if (!recoverLine) return;
    const Count left = callAction(&Action::getNextRecoverCd);
    recoverLine.setText(text::cat(timelib::formatTime(left), "后恢复", callAction(&Action::getAddExplorePoint), "点"));
    recoverLine.setVisible(left > 0);
    updateMyExplore();
}

void ExploreBox::showStoneNote() {
    const auto note = popupMod::createPromptBox({.parent = root, .style = 5, .height = 300});
    const Group page = note->content;
    imgMod::newImage(page, art + "champion_china_stones.png").at(-180, -20);
    uiMod::newText(page, {"灵石", 26, "newColor2"}).anchor(0, 0.5).at(-110, -70);
    ui::newTextWithValue(page, {.text = "简介: ", .size = 22, .color = "newColor4", .x = -110, .y = -20, .anchorX = 0},
                         {.value = "收集7颗灵石，即可前往夺鼎区，争夺州鼎", .valueWidth = 280});
    ui::newTextWithValue(page, {.text = "出处: ", .size = 22, .color = "newColor4", .x = -110, .y = 40, .anchorX = 0},
                         {.value = "击败精英守卫有概率获得"});
}

// Tests points, then blood, then stones; the first two refusals say why, the last is silent. After
// that it locks the buttons, plays the circle for 300 ms and only then sends the request. buyOne
// calls this after a purchase, so the tests run again on the new data.
void ExploreBox::explore() {
    const EnterData& data = callAction(&Action::getEnterData);
    if (data.myInfo.explorePoints < 1) {
        func::prompt("探索点不足");
        return;
    }
    if (data.myInfo.bloodCur == 1) {
        func::prompt("血量过低，请先进行治疗或提升战力！");
        return;
    }
    if (data.stonesMax <= data.stonesCur) return;
    btnExplore->setIsGray(true, false);
    btnBuy->setIsGray(true, false);
    // Hangs on viewRoot, not on the box, so it does not go when the box does; that is why it is
    // removed both in the listener and with root.
    const Shape mask = uiMod::createMaskLayer(options.viewRoot, {.alpha = 0.01});
    const Point at = btnExplore.position();
    const Image magnifier = imgMod::newImage(inside, "assets/unpack/other_new/fdj4.png").at(at.x, at.y - 30);
    animations::circleMove2({.target = magnifier,
                             .startX = at.x,
                             .startY = at.y - 30,
                             .endX = at.x,
                             .endY = at.y + 30,
                             .clockwise = true,
                             .time = 300,
                             .listener = guard([this, magnifier, mask] {
                                 magnifier.remove();
                                 mask.remove();
                                 // Both buttons are handed over so that a failed request frees
                                 // them. On success the scene's data is asked for again, because
                                 // exploreCd must be the value after this exploration.
                                 callAction(&Action::request_explore, areaType(), std::vector{btnExplore, btnBuy},
                                            guard([this] {
                                                updateMyExplore();
                                                options.updateRegionCd(callAction(&Action::getEnterData).exploreCd);
                                            }));
                             })});
    // The box may go before the circle ends; the mask must not stay.
    root.onRemove([mask] { mask.remove(); });
}

// Gold is tested first, so a player who is short of it sees no question. A true
// getAutoBuyExploreCheck means that the purchase is asked about; false goes straight to buyOne.
void ExploreBox::buy() {
    const Count price = callAction(&Action::getBuyExploreCost, 1);
    if (roleRtUtils::getGoldNum() < price) {
        func::prompt("元宝不足");
        return;
    }
    if (callAction(&Action::getAutoBuyExploreCheck)) {
        createCheckBox(price, [this] { buyOne(); });
    } else {
        buyOne();
    }
}

void ExploreBox::buyOne() {
    callAction(&Action::request_BuyExplore, 1, guard([this] {
        // Must come before explore: it brings the explore button back now that there are points,
        // and it sets the grey from the cool-down alone, which would undo the lock that explore
        // puts on.
        updateBtn();
        updateMyExplore();
        explore();
    }),
               true);
}

// Asks before the gold is spent and shows how much is held. The listener is guarded, as the answer
// comes later, when this view may be gone.
void ExploreBox::createCheckBox(Count cost, Fn<void()> okListener) {
    const Rich question = {{.content = "探索点不足", .yPadding = 8},
                           {.content = "确认花费"},
                           {.imgPath = goldIcon, .width = 36, .height = 36},
                           {.content = text::cat(cost)},
                           {.content = "，进行一次探索？"}};
    const auto confirm = popupMod::createPromptBox({.parent = root,
                                                    .style = 4,
                                                    .label = {"提  示"},
                                                    .container = {.rich = question, .size = 26, .width = 560},
                                                    .buttonType = popupMod::Buttons::confirmAndCancel,
                                                    .okListener = guard(std::move(okListener))});
    const Group page = confirm->content;
    const Group gold = display::newGroup(page).at(0, confirm->room.y + 20);
    imgMod::newImage(gold, goldIcon).setScale(0.8).at(-40, 0);
    uiMod::newText(gold, {text::cat(roleRtUtils::getGoldNum()), 24}).anchor(0, 0.5).at(-16, 0);
    // The label offers not to ask again, while the stored setting says whether to ask, so the
    // value is turned round in both directions: ticking stores false, and the next buy skips the
    // question. It is stored on the tick itself, whichever button then closes the box.
    gameUiMod::createCheckBox(
        page, {.style = 2,
               .isSelected = !callAction(&Action::getAutoBuyExploreCheck),
               .label = {"本次不再提示", 22},
               .onCheck = [this](bool isSelected) { callAction(&Action::setAutoBuyExploreCheck, !isSelected); }})
        .at(-80, confirm->room.bottom() - 30);
}

}
