/*
 * Builds the exploration screen over its background and keeps its panels in step with the scene's
 * data, which it reads through callAction. load() builds the panels one after another, and the
 * four that change later enter a refresher in updateFuncTable and run it once for their first
 * fill. update() runs that table again and then goes on to the two notices. Touches travel the
 * other way: a region opens an ExploreBox, the purchase boxes check the gold and send a request,
 * and the zone asks to go to the occupation. Members hold handles and a few figures taken at
 * building, so a builder must run before its refresher.
 */
#include "scenes/championChinaNew1/pve/view.hpp"

#include <fmt/format.h>

#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/common/bounded.hpp"
#include "lib/func/prompt.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/championChinaNew1/component.hpp"

namespace championChinaNew1::pve {
namespace {

const std::string art = "assets/scene/champion_china_new/";
const std::string goldIcon = "assets/unpack/icon/prop_small/gold.png";
constexpr int buyExploreMost = 20;
constexpr double stoneSlotPitch = 44;
constexpr double regionTouchWidth = 250;
constexpr Size collectionBox{300, 170};
// Width of the collection panel that stays on screen when tucked: its x becomes 25 - 300 = -275.
constexpr double tuckedShows = 25;
constexpr Millis tuckTime = 300;

// What a region type looks like on the screen; the area's stones and chances come from the scene's
// data instead.
struct RegionLook {
    const char* name;
    Point place;  ///< Of the flag, on the background from its bottom left.
};
// Keyed by areaType. createRegion() skips a type without an entry here, and createTipBox() walks
// types 1 to 3, so a new region needs a change in both.
const std::map<int, RegionLook> regionCfg = {
    {1, {"外围", {170, 470}}}, {2, {"中部", {500, 720}}}, {3, {"秘境", {190, 960}}}};

/// Plain numbers of at most 14 significant digits.
std::string plain(double value) { return fmt::format("{:.14g}", value); }

}

// An unknown type gives an empty name rather than an error, so callers can print the result as it
// is.
std::string regionName(int areaType) {
    const auto found = regionCfg.find(areaType);
    return found == regionCfg.end() ? std::string() : found->second.name;
}

// Makes only the background, the group for the panels and the close button. contentG stays empty
// until load() fills it.
PveView::PveView(Group parent, Delegate<Action> delegate, int tripodId)
    : ActivityView(parent, delegate), tripodId(tripodId) {
    imgMod::newImage(root, "assets/unpack/bg/champion_china_pve_bg.jpg").anchor(0.5, 1).at(screenMW(), screenH());
    contentG = display::newGroup(root);
    myWidget::newButton(root,
                        {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = action(&Action::goBack)})
        .at(screenW() - 50, EX_T() + 50);
}

// createBtnGoPvP() may come before createProgressCur() although its touch handler compares with
// stonesMaxAtBuild, which the latter sets: the handler reads the member at the touch, not at
// building.
void PveView::load() {
    createRegion();
    createBtnGoPvP();
    createMyInfo();
    createProgressCur();
    updateRegionCd(callAction(&Action::getEnterData).exploreRemainCd);
}

void PveView::update() {
    if (!root) return;
    // The table is a std::map, so the refreshers run in the order of their names, updateMyInfo
    // first and updateStoneInfo last, whatever order they were entered in. None may count on
    // another having been entered before it.
    for (const auto& [name, refresh] : updateFuncTable) func::tryCall(refresh);
    createPVPResult();
    createAutoGoPvpTip();
}

// ---- Regions

void PveView::createRegion() {
    const std::string tripodName = component::tripodName(tripodId);
    // A region stands in the place of its type: of areas of one type the last lies on top, and it alone is drawn.
    const EnterData& data = callAction(&Action::getEnterData);
    const std::vector<Area>& areas = data.areaInfo;
    for (const std::size_t index : common::lastOfEach(areas, [](const Area& area) { return area.areaType; })) {
        const Area& area = areas[index];
        const auto look = regionCfg.find(area.areaType);
        if (look == regionCfg.end()) continue;
        // The place is measured up from the bottom, while screen y grows downwards, hence the
        // subtraction. On a screen 1280 high, type 1 with y 470 stands at y 810.
        const Group marker = display::newGroup(contentG).at(look->second.place.x, screenH() - look->second.place.y);
        const std::string title = tripodName + look->second.name;
        imgMod::newImage(marker, art + "region_flag.png");
        uiMod::verticalText(marker, {title, 24, "newColor1"});
        RegionMarker shown{.areaType = area.areaType};
        // The clamp keeps a stonesMax from the data within the slots that fit, and a negative one
        // gives no slots. Slots run down the marker at y -60, -16, 28 and so on.
        for (int slot = 0; slot < std::clamp(area.stonesMax, 0, mostStoneSlots); ++slot) {
            const Point at{70, -60 + slot * stoneSlotPitch};
            imgMod::newImage(marker, art + "stones_bg.png").setScale(0.7).at(at);
            shown.stones.push_back(imgMod::newImage(marker, art + "stones.png").setScale(0.7).at(at));
        }
        // Only regions that were drawn enter the list, so updateRegionInfo() has image handles for
        // all that it walks.
        regions.push_back(shown);
        // An invisible rectangle takes the touches for flag and stones together: 60 + 250 = 310
        // wide from x -40, so it reaches to x 270.
        const Shape touchArea =
            display::newRect(marker, 60 + regionTouchWidth, 220).setFillColor(Color::clear()).anchor(0, 0.5).at(-40, 0);
        // The handler keeps the type, not the area, and looks the area up again at the touch. The
        // box thus opens on current figures, and nothing opens when the scene has no such area.
        uiMod::touchDelegate(touchArea, [this, type = area.areaType, title] {
            if (const Area* now = callAction(&Action::getRegionInfo, type)) exploreBox = createExploreBox(*now, title);
        });
    }
    updateFuncTable["updateRegionInfo"] = [this] { updateRegionInfo(); };
    updateRegionInfo();
}

Ref<ExploreBox> PveView::createExploreBox(const Area& area, const std::string& title) {
    // The box gets a function that reads regionCd instead of its value, so it sees later changes,
    // and it hands a new cooldown back through the view. Both functions hold this view's pointer,
    // so they must not be called after the view is gone.
    return makeView<ExploreBox>(root, delegate,
                                ExploreBoxOptions{.area = area,
                                                  .title = title,
                                                  .viewRoot = root,
                                                  .regionCd = [this] { return regionCd; },
                                                  .updateRegionCd = [this](Count cd) { updateRegionCd(cd); }});
}

void PveView::updateRegionInfo() {
    if (!root) return;
    for (const RegionMarker& marker : regions) {
        const Area* area = callAction(&Action::getRegionInfo, marker.areaType);
        // Found stones are those no longer remaining: with a maximum of 5 and 2 remaining, 3 are
        // found and slots 0 to 2 light up. A region without data counts as 0 and shows none.
        const Count found = area ? Count{area->stonesMax} - area->stonesRemain : 0;
        for (int slot = 0; slot < static_cast<int>(marker.stones.size()); ++slot)
            marker.stones[slot].setVisible(slot < found);
    }
    // An open box shows figures of the same areas, so it is refreshed along with the markers.
    if (exploreBox) {
        exploreBox->updateStones();
        exploreBox->updateProgress();
    }
}

// ---- Own panel

void PveView::createMyInfo() {
    const MyInfo& me = callAction(&Action::getEnterData).myInfo;
    myPanel = display::newGroup(contentG).at(0, screenH() - EX_B() - 90);
    ui::newSprite9Image({.group = myPanel,
                         .path = "assets/unpack/box_new/tip_info_box3.png",
                         .width = screenW() - 20,
                         .height = 150,
                         .x = screenMW()});
    headMod::createRoleHeadWithBox(myPanel, {.headId = me.headId}).setScale(0.7).at(80, 0);
    // Taken once at building; updateMyBlood() reads only the current blood anew and divides by
    // this.
    bloodMax = me.bloodMax;
    bloodBar = gameUiMod::createProgressBarNew(myPanel, {.color = "red", .width = 300}).at(320, -30);
    pointsText = uiMod::newText(myPanel, {"", 24, "newColor1"}).anchor(0, 0.5).at(270, 22);
    uiMod::newText(myPanel, {"探索点：", 24, "newColor13"}).anchor(1, 0.5).at(270, 22);
    // Made without a place, because it stands to the right of the points text, whose width is
    // known only once updateMyInfo() has filled it.
    btnPlus = myWidget::newButton(
        myPanel, {.defaultFile = "assets/unpack/button/btn_add.png", .onRelease = [this] { createBuyExplore(); }});
    // Must be set before updateRecoverPoints() below, which prints it in the recovery line.
    addPoints = callAction(&Action::getAddExplorePoint);
    recoverLine = uiMod::newText(myPanel, {"", 20, "newColor2"}).anchor(0, 0.5).at(170, 56);
    myWidget::newButton(myPanel, {.normal = 18, .label = {"治 疗"}, .onRelease = [this] { createBuyTreatment(); }})
        .at(screenW() - 110, 0);
    // Only updateMyInfo enters the table. The recovery line is filled once here and afterwards
    // depends on calls to the public updateRecoverPoints().
    updateFuncTable["updateMyInfo"] = [this] { updateMyInfo(); };
    updateMyInfo();
    updateRecoverPoints();
}

void PveView::updateMyBlood() {
    if (!root || !bloodBar) return;
    const Count blood = callAction(&Action::getEnterData).myInfo.bloodCur;
    // 50 blood of 200 gives a scale of 0.25. The clamp holds the bar within its frame when current
    // blood is negative or above the maximum kept from building, and a maximum of 0 gives an empty
    // bar instead of a division by zero.
    bloodBar->setBarScale(bloodMax > 0 ? std::clamp(static_cast<double>(blood) / bloodMax, 0.0, 1.0) : 0);
    bloodBar->setText(text::cat(numlib::formatYiWanNZNew(static_cast<double>(blood)), "/",
                                numlib::formatYiWanNZNew(static_cast<double>(bloodMax))));
}

void PveView::updateMyInfo() {
    if (!root || !myPanel) return;
    updateMyBlood();
    pointsText.setText(text::cat(callAction(&Action::getEnterData).myInfo.explorePoints, "/",
                                 callAction(&Action::getMaxExplorePoints)));
    // The text must be set first: its new width decides where the button goes, so that \"100/100\"
    // does not run into it.
    btnPlus.at(pointsText.x() + pointsText.width() + 30, pointsText.y());
}

void PveView::updateRecoverPoints() {
    if (!root || !recoverLine) return;
    const Count left = callAction(&Action::getNextRecoverCd);
    recoverLine.setText(text::cat(timelib::formatTime(left), "后恢复", addPoints, "点"));
    // With no time left there is no recovery to announce, so the line is hidden rather than left
    // at zero.
    recoverLine.setVisible(left > 0);
}

void PveView::updateExploreRecoverPoints() {
    if (exploreBox) exploreBox->updateExploreRecoverPoints();
}

void PveView::createBuyTreatment() {
    const EnterData& data = callAction(&Action::getEnterData);
    const int rows = static_cast<int>(data.buyTreatmentCfg.size());
    const int bought = data.myInfo.buyTreatment;
    const Count price = callAction(&Action::getBuyTreatmentCost, 1);
    // Rows are keyed by the number of the purchase, counted from 1, so the next one is bought + 1:
    // after 2 purchases row 3 gives the share. A missing row shows 0%.
    const auto row = data.buyTreatmentCfg.find(bought + 1);
    const double share = row == data.buyTreatmentCfg.end() ? 0 : row->second.percent;
    // An empty table does not count as used up; it only leaves out the line with the purchases
    // left.
    const bool isUsedUp = rows > 0 && bought >= rows;
    // plain() drops the rounding noise of the product: a share of 0.07 times 100 is
    // 7.000000000000001 in a double and prints as 7.
    const Rich message = isUsedUp ? Rich{{.content = "治疗次数已用完"}}
                                  : Rich{{.content = "是否花费"},
                                         {.imgPath = goldIcon, .width = 36, .height = 36},
                                         {.content = text::cat(price, "，回复", plain(share * 100), "%血量？")}};
    const auto box = popupMod::createPromptBox({.parent = root,
                                                .style = 4,
                                                .label = {"治   疗"},
                                                .container = {.rich = message},
                                                .buttonType = popupMod::Buttons::confirm,
                                                .confirmLabel = {.text = "购 买"},
                                                .okListener = guard([this, price] {
                                                    // The price is the one shown when the box opened,
                                                    // but the gold is read at the confirmation, since it
                                                    // may have changed while the box stood open.
                                                    if (roleRtUtils::getGoldNum() < price) {
                                                        func::prompt("元宝不足");
                                                        return;
                                                    }
                                                    callAction(&Action::request_BuyTreatment, 1);
                                                })});
    if (isUsedUp) box->btnConfirm->setIsGray(true);
    if (rows > 0) {
        // Shows what is left, not what was used: 2 bought of 5 reads 3/5.
        uiMod::newText(box->content, {text::cat("购买次数：", rows - bought, "/", rows), 22, "newColor3"})
            .at(box->btnConfirm.x(), box->btnConfirm.y() + 50);
    }
}

void PveView::createBuyExplore() {
    const auto box = popupMod::createPromptBox({.parent = root,
                                                .style = 4,
                                                .label = {"购买探索点"},
                                                .height = 560,
                                                .alpha = 0.3,
                                                .buttonType = popupMod::Buttons::confirmAndCancel,
                                                .confirmLabel = {.text = "确  定"},
                                                .cancelLabel = {.text = "取  消"}});
    const Group page = box->content;
    const double top = box->room.y;
    const Group gold = display::newGroup(page).at(0, top + 30);
    imgMod::newImage(gold, goldIcon).setScale(0.8).at(-40, 0);
    uiMod::newText(gold, {text::cat(roleRtUtils::getGoldNum()), 24}).anchor(0, 0.5).at(-16, 0);
    const Text count = uiMod::newText(page, {"", 24, "newColor4"}).at(0, top + 90);
    const Group priceLine = display::newGroup(page).at(0, top + 140);
    // The chosen count is shared by the slider, the redrawing and the confirm button, whose
    // functions outlive this method; a local variable would be gone by then. It starts at 1, the
    // slider's lowest value.
    const auto countOf = std::make_shared<int>(1);
    const auto redraw = [this, count, priceLine, countOf] {
        count.setText(text::cat("购买次数：", *countOf, "/", buyExploreMost));
        // The line is emptied and built anew for every value, or the old price would stay beneath
        // the new one.
        priceLine.removeChildren();
        uiMod::newText(priceLine, {"价格：", 24, "newColor4"}).anchor(1, 0.5).at(-20, 0);
        imgMod::newImage(priceLine, goldIcon).setScale(0.8).at(0, 0);
        uiMod::newText(priceLine, {text::cat(callAction(&Action::getBuyExploreCost, *countOf)), 24})
            .anchor(0, 0.5)
            .at(24, 0);
    };
    gameUiMod::createValueSlider(page, {.range = {.min = 1, .max = buyExploreMost, .step = 1},
                                        .onValueChanged =
                                            [countOf, redraw](Count value) {
                                                *countOf = static_cast<int>(value);
                                                redraw();
                                            }})
        .at(0, top + 210);
    uiMod::newText(page, {"*探索点每日重置，请谨慎购买！", 22, "newColor11"}).at(0, top + 270);
    // Fills the count and price for the starting value of 1 without waiting for the slider to
    // move.
    redraw();
    // Set only now because the handler needs the finished box to close it. The price is worked out
    // from the count at the time of the press, and the box closes whether or not the gold is
    // enough.
    box->btnConfirm->setOnRelease(guard([this, box, countOf] {
        const Count price = callAction(&Action::getBuyExploreCost, *countOf);
        box->close();
        if (roleRtUtils::getGoldNum() < price) {
            func::prompt("元宝不足");
            return;
        }
        callAction(&Action::request_BuyExplore, *countOf, Fn<void()>(), false);
    }));
}

// ---- Collection panel

void PveView::createProgressCur() {
    const EnterData& data = callAction(&Action::getEnterData);
    // Kept for updateStoneInfo() at the end of this method and for the zone's touch handler, so
    // both compare against the maximum as it was at building.
    stonesMaxAtBuild = data.stonesMax;
    const Group panel = display::newGroup(contentG).at(0, EX_T() + 110);
    panel.swallowTouches();
    ui::newSprite9Image({.group = panel,
                         .path = "assets/unpack/box_draw/common_box_xi1.png",
                         .width = collectionBox.width,
                         .height = collectionBox.height,
                         .x = collectionBox.width / 2,
                         .y = collectionBox.height / 2});
    createCountDown(panel, {24, 28});
    uiMod::newText(panel, {"收集进度", 24, "newColor2"}).anchor(0, 0.5).at(20, 66);
    uiMod::newText(panel, {data.myInfo.unionName, 22, "newColor4"}).anchor(0, 0.5).at(140, 66);
    imgMod::newImage(panel, art + "champion_china_stones.png").setScale(0.45).at(40, 120);
    stoneText = uiMod::newText(panel, {"", 24, "newColor1"}).anchor(0, 0.5).at(70, 120);
    const Image arrow =
        imgMod::newImage(panel, "assets/unpack/other_new/chess_arrow.png").at(collectionBox.width + 20, 60);
    // The arrow is mirrored while the panel is open and gets its own direction back once it is
    // tucked.
    arrow.setXScale(-1);
    myWidget::newButton(panel,
                        {.defaultFile = "assets/unpack/button/btn_guide3.png", .onRelease = [this] { createTipBox(); }})
        .setScale(0.7)
        .at(collectionBox.width + 20, 120);
    // The handler's captures are constant copies, so the state that it flips from touch to touch
    // sits behind a shared pointer.
    const auto isTucked = std::make_shared<bool>(false);
    // The touch area is 380 wide, 80 more than the box, so part of it stays on screen when the
    // panel is tucked at x -275. It goes to the back because it also covers the guide button,
    // which must keep its own touches.
    const Shape toggle = display::newRect(panel, collectionBox.width + 80, collectionBox.height)
                             .setFillColor(Color::clear())
                             .anchor(0, 0)
                             .toBack();
    uiMod::touchDelegate(toggle, [panel, arrow, isTucked] {
        *isTucked = !*isTucked;
        const double x = *isTucked ? tuckedShows - collectionBox.width : 0;
        // A copy for the end of this tween: a second touch during the movement flips the shared
        // state, and the callback must still turn the arrow to match its own movement.
        const bool tucked = *isTucked;
        tween::to(panel,
                  {.time = tuckTime, .x = x, .onComplete = [arrow, tucked] { arrow.setXScale(tucked ? 1 : -1); }});
    });
    updateFuncTable["updateStoneInfo"] = [this] { updateStoneInfo(); };
    updateStoneInfo();
}

void PveView::updateStoneInfo() {
    if (!root || !stoneText) return;
    stoneText.setText(text::cat("灵石：", callAction(&Action::getEnterData).stonesCur, "/", stonesMaxAtBuild));
}

void PveView::createCountDown(Group panel, Point at) {
    imgMod::newImage(panel, "assets/unpack/icon/clock.png").setScale(0.5).at(at);
    const Text left = uiMod::newText(panel, {"", 22, "newColor7"}).anchor(0, 0.5).at(at.x + 24, at.y);
    // The end is fixed as a point in time and every tick subtracts the clock from it, so late or
    // dropped ticks do not add up to an error.
    const UnixStamp end = timeMod::getTime() + callAction(&Action::getEnterData).countDown;
    left.setText(timelib::formatTime(end - timeMod::getTime()));
    // Ends the timer of an earlier building, so that only one countdown writes to the scene.
    tmrCountDown.cancel();
    tmrCountDown = timer::every(left, 1000, [this, left, end] {
        const Count seconds = end - timeMod::getTime();
        // The remaining time goes back to the scene before the check, so the last tick hands over
        // the zero or negative value too.
        callAction(&Action::setCountDown, seconds);
        if (seconds > 0) {
            left.setText(timelib::formatTime(seconds));
            return;
        }
        func::prompt("今日活动已结束");
        tmrCountDown.cancel();
        left.setText("已结束");
    });
}

void PveView::createTipBox() {
    const EnterData& data = callAction(&Action::getEnterData);
    const auto box = popupMod::createPromptBox(
        {.parent = root, .style = 5, .label = {"探索"}, .width = screenW() - 100, .height = 500});
    const Group page = box->content;
    // The page's x runs from its middle: on a screen 720 wide the box is 620 wide and its text
    // starts at -310 + 40 = -270.
    const double left = -(screenW() - 100) / 2 + 40;
    uiMod::newText(page, {text::cat("探索中击败精英怪必掉落灵石，集齐", data.stonesMax, "个灵石，即可前往夺鼎区"), 22,
                          "newColor4", screenW() - 180})
        .anchor(0, 0.5)
        .at(left, -150);
    const char* rowsHeads[] = {"普通守卫概率", "精英守卫概率", "宝箱事件概率", "灵石掉率"};
    const double fixed[] = {64, 16, 20};
    constexpr double columnPitch = 130, rowPitch = 50, firstColumn = -60;
    for (int row = 0; row < 4; ++row)
        uiMod::newText(page, {rowsHeads[row], 22, "newColor3"}).anchor(0, 0.5).at(left, -40 + row * rowPitch);
    // One column for each region type, at x -60, 70 and 200.
    for (int type = 1; type <= 3; ++type) {
        const double x = firstColumn + (type - 1) * columnPitch;
        uiMod::newText(page, {regionName(type), 22, "newColor2"}).at(x, -90);
        const Area* area = callAction(&Action::getRegionInfo, type);
        for (int row = 0; row < 4; ++row) {
            // The first three rows are the same for all regions; only the fourth, the stone
            // chance, comes from the area, and reads 0.00% without one. The check on row also
            // keeps the index within the three fixed values.
            const double value = row < 3 ? fixed[row] : (area ? area->stoneProbability : 0);
            uiMod::newText(page, {fmt::format("{:.2f}%", value), 22, "newColor4"}).at(x, -40 + row * rowPitch);
        }
    }
}

// ---- Occupation zone

void PveView::createBtnGoPvP() {
    const double y = EX_T() + 250;
    const Group zone = display::newGroup(contentG).at(screenMW() + 120, y);
    uiMod::touchDelegate(display::newRect(zone, 120, 120).setFillColor(Color::clear()), [this] {
        if (callAction(&Action::getEnterData).stonesCur < stonesMaxAtBuild) {
            func::prompt("收集7颗灵石，即可前往争夺州鼎");
        } else {
            callAction(&Action::goPvp);
        }
    });
    // Lies over the touch rectangle, so it is left out of hit testing to let touches through.
    imgMod::newImage(zone, "assets/scene/champion_china/ding.png").setHitTestable(false);
    const Group bar = display::newGroup(zone).at(0, 80);
    imgMod::newImage(bar, "assets/unpack/box_new/champion_china_zhou_bg.png");
    imgMod::newImage(bar, "assets/unpack/icon/lock.png").setScale(0.5).at(-60, 0);
    uiMod::newText(bar, {"夺鼎区", 22, "newColor1"});
    pvpState = display::newGroup(zone).at(0, 140);
    pvpBar = uiMod::createFadeBox(pvpState, {.normal = 15, .width = 190, .height = 64});
    pvpName = uiMod::newText(pvpState, {"", 20, "newColor1"}).at(0, -14);
    pvpStateText = uiMod::newText(pvpState, {"", 20, "newColor2"}).at(0, 14);
    updateFuncTable["updatePvpState"] = [this] { updatePvpState(); };
    updatePvpState();
}

void PveView::updatePvpState() {
    if (!root || !pvpState) return;
    const EnterData& data = callAction(&Action::getEnterData);
    const std::string name = data.roleName.value_or("");
    // No state and state 1 hide the line. State 2 shows it even without a name; any other state
    // needs a name, so state 3 with an empty roleName stays hidden.
    const bool isShown = data.tripodState && *data.tripodState != 1 && (*data.tripodState == 2 || !name.empty());
    pvpState.setVisible(isShown);
    pvpName.setText(name);
    pvpStateText.setText(data.tripodState == 2 ? "占领中...." : "成功夺鼎");
}

}
