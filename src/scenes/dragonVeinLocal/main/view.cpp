#include "scenes/dragonVeinLocal/main/view.hpp"

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/display/carry.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spineMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/shakes.hpp"
#include "lib/func/prompt.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/dragonVeinLocal/animation.hpp"
#include "store/dragon.hpp"

namespace dragonVeinLocal {
namespace {

const std::string art = "assets/scene/dragonVein/dragonVein1/";
constexpr int ruleBook = 52;
constexpr double stoneAboveBottom = 520, doorY = 817, lampPitch = 70;
constexpr Count fullPage = HubModel::noticePageSize;
/// What the notice board's bar shows of its bottom line.
constexpr double bottomLineWidth = 640;
/// How the entry effect finds the door in the hub's display once that has been carried onto the board.
constexpr auto doorName = "door";

std::string stateWords(TimeState state) {
    switch (state) {
        case TimeState::activityTime: return "( 活动已开始 )";
        case TimeState::getRewardTime: return "( 活动已结束 )";
        case TimeState::waitRewardTime: return "( 等待领奖 )";
        case TimeState::waitStartTime: return "( 活动尚未开始 )";
        case TimeState::endTime: return "( 不在活动时间内 )";
    }
    return "";
}

}

HubView::HubView(Group parent, Delegate<HubAction> delegate) : ActivityView(parent, delegate) {
    gView = gameUiMod::createNewBoardBgNew(root, {.style = 1,
                                                  .titleImage = "dragonVein",
                                                  .bgPath = "assets/unpack/bg/dragonVeinDoor_bg.jpg",
                                                  .ruleIndex = ruleBook,
                                                  .rankPath = "assets/unpack/button/text_btn/rank1.png",
                                                  .rankListener = action(&HubAction::enterRank),
                                                  .closeListener = action(&HubAction::goBack)});
    // The backdrop loops, as its design has it, so the hub never rests; the rest check knows.
    spineMod::create(gView->gPanelBg, {.spineName = "dragonVein_beijing", .animationName = "beijing", .isLoop = true})
        .at(HALF_W(), HALF_H())
        .play();
}

bool HubView::isAwake() const {
    return callAction(&HubAction::getClickCount) >= callAction(&HubAction::getMaxClickCount);
}

bool HubView::isRunning() const { return timeState() == TimeState::activityTime; }

TimeState HubView::timeState() const { return callAction(&HubAction::getIsActivityTime, false).second; }

void HubView::load() {
    if (!gView) return;
    createDoor();
    createPowerProgress();
    createGuardian();
    createTopInfo();
    createBillboard();
    shownState.reset();
    updateState();
    callAction(&HubAction::playGuide);
}

void HubView::updateState() {
    if (!gGuardian) return;
    const TimeState state = timeState();
    if (shownState == state) return;
    shownState = state;
    showStateText();
    showGuardian();
    gPower.setVisible(isAwake() && isRunning());
    updateDoor(isAwake() && isRunning() ? flash : closed);
}

// ---- The door

void HubView::createDoor() {
    door =
        spriteMod::createSprite(gView->content, {.sprName = "door1", .time = 600, .loopCount = 1, .autoRemove = false});
    door.at(HALF_W(), screenH() - doorY).setName(doorName);
    uiMod::touchDelegate(door, action(&HubAction::enterGame));
}

void HubView::updateDoor(DoorState state) {
    if (!door) return;
    switch (state) {
        case halfOpen: door.setSequence("open_1"); break;
        case flash: door.play("flash"); break;
        case closed: door.setSequence("close"); break;
    }
}

// ---- The power bar

void HubView::createPowerProgress() {
    gPower = display::newGroup(gView->content).at(HALF_W(), screenH() - 250);
    powerBar = gameUiMod::createProgressBarNew(gPower, {.color = "green", .width = 411, .height = 30});
    powerText = uiMod::newText(gPower, {"", 22, "newColor12"});
    updatePowerProgress(0, false);
}

void HubView::updatePowerProgress(Millis time, bool isReset) {
    if (!powerBar) return;
    const Count power = callAction(&HubAction::getPower), maxPower = callAction(&HubAction::getMaxPower);
    const double full = maxPower > 0 ? static_cast<double>(maxPower) : 1;
    if (isReset) {
        powerText.setText("0/" + text::cat(maxPower));
        powerBar->setBarScale(0);
    }
    powerBar->setBarScale(std::clamp(static_cast<double>(power) / full, 0.0, 1.0), time);
    powerText.setText(text::cat(power) + "/" + text::cat(maxPower));
    gPower.setVisible(isAwake() && isRunning());
}

// ---- The guardian

void HubView::createGuardian() {
    gGuardian = display::newGroup(gView->content).at(HALF_W(), screenH() - stoneAboveBottom);
    dormantPedestal = imgMod::newImage(gGuardian, art + "pedestal_dormant.png").at(0, 110);
    awakePedestal = imgMod::newImage(gGuardian, art + "pedestal_awake.png").at(0, 110);
    stoneDragon = imgMod::newImage(gGuardian, art + "dragon_stone.png").setFillColor(Color::rgb(0xffe6c8));
    litDragon = imgMod::newImage(gGuardian, art + "dragon_lit.png");
    lamps = display::newGroup(gGuardian).at(0, 190);
    pulse = animations::apply26({.target = stoneDragon, .time = 1000, .value = 0.1});
    uiMod::touchDelegate(stoneDragon, uiMod::TouchOptions{.onPress = guard([this](const Touch&) {
                                                              if (isRunning()) updateDoor(halfOpen);
                                                          }),
                                                          .onRelease = guard([this](const Touch&) {
                                                              callAction(&HubAction::clickGuardian,
                                                                         guard([this] { afterClick(); }));
                                                          }),
                                                          .onCancel = guard([this] { updateDoor(closed); })});
    touchLayer = uiMod::createMaskLayer(gGuardian, {.alpha = 0.01}).setVisible(false);
    touchLayer.at(-HALF_W(), -(screenH() - stoneAboveBottom));
    showGuardian();
}

void HubView::showGuardian() {
    if (!gGuardian) return;
    const bool running = isRunning(), awake = isAwake();
    dormantPedestal.setVisible(!awake || !running);
    awakePedestal.setVisible(awake && running);
    stoneDragon.setVisible(!awake || !running);
    const Count clicks = callAction(&HubAction::getClickCount);
    litDragon.setVisible(clicks > 0 && !awake && running);
    if (clicks == 1 || clicks == 2) {
        litDragon.setMask({.path = art + "dragon_mask" + text::cat(clicks) + ".png"});
    } else {
        litDragon.setMask({});
    }
    if (clicks > 0) pulse.stop();
    drawLamps();
    lamps.setVisible(!awake && running);
}

void HubView::drawLamps() {
    lamps.removeChildren();
    const Count clicks = callAction(&HubAction::getClickCount), needed = callAction(&HubAction::getMaxClickCount);
    const double first = -(static_cast<double>(needed) - 1) * lampPitch / 2;
    for (Count lamp = 1; lamp <= std::min<Count>(needed, 10); ++lamp) {
        const std::string look = lamp <= clicks ? "lamp_on.png" : "lamp_off.png";
        imgMod::newImage(lamps, art + look).at(first + static_cast<double>(lamp - 1) * lampPitch, 0);
    }
}

void HubView::afterClick() {
    musicMod::playMusic("dragonVein", "clickStone");
    showGuardian();
    animations::shake({.target = gView, .time = 500, .range = 2});
    if (!isAwake()) return updateDoor(closed);
    updateDoor(flash);
    flyDragon();
    animation::flyItemNum({.parent = gView, .itemNames = {"power"}, .nums = {200}});
}

void HubView::flyDragon() {
    stoneDragon.setVisible(false);
    litDragon.setVisible(true).setMask({});
    const Skeleton gold =
        spineMod::create(gGuardian, {.spineName = "dragonVein_gold", .animationName = "kaiqi", .isLoop = true});
    gold.play();
    touchLayer.setVisible(true).toFront();
    lamps.setVisible(true);
    tween::to(lamps, {.time = 500, .delay = 200, .alpha = 0.01});
    tween::to(litDragon,
              {.time = 500,
               .delay = 200,
               .alpha = 0.01,
               .onComplete = guard([this, gold] {
                   dormantPedestal.setVisible(false);
                   awakePedestal.setVisible(true);
                   gold.remove();
                   musicMod::playMusic("dragonVein", "flyDragon");
                   spineMod::create(gGuardian, {.spineName = "dragonVein_fly", .animationName = "zuoxialong"}).play();
                   timer::after(gGuardian, 500, guard([this] {
                                    updatePowerProgress(200, true);
                                    callAction(&HubAction::playGuide);
                                    touchLayer.setVisible(false);
                                }));
               })});
}

// ---- The top

void HubView::createTopInfo() {
    gTopInfo = display::newGroup(gView).at(0, EX_T() + 110);
    imgMod::newImage(gTopInfo, "assets/unpack/icon/prop_small/gold.png").at(60, 0);
    uiMod::newText(gTopInfo, {text::cat(roleRtUtils::getGoldNum()), 24, "newColor1"}).setAnchorX(0).at(84, 0);
    imgMod::newImage(gTopInfo, art + "score_icon.png").at(260, 0);
    uiMod::newText(gTopInfo, {text::cat(callAction(&HubAction::getScore)), 24, "newColor1"}).setAnchorX(0).at(284, 0);
    const gConfigure::DragonGuardianWindow& window = gConfigure::DragonGuardian();
    const Group bar = display::newGroup(gTopInfo).at(HALF_W(), 60);
    uiMod::createFadeBox(bar, {.width = 700, .height = 70});
    const Rich dates = {
        {.content = "活动日期 : " + timelib::getDateFormat(window.beginTime, timelib::DateFormat::chinese) + "~" +
                    timelib::getDateFormat(window.endTime, timelib::DateFormat::chinese)},
        {.yPadding = 4},
        {.content = "活动时间 : " + text::cat(window.beginHour) + ":00~" + text::cat(window.endHour) + ":00"}};
    uiMod::richText(bar, dates, {.size = 20}).anchor(0, 0.5).at(-330, 0);
    stateText = uiMod::strokeText(bar, {"", 28, "newColor7"}, "newColor10").setAnchorX(1).at(340, 0);
    achieveButton = myWidget::newButton(gTopInfo, {.defaultFile = "assets/unpack/button/btn_activity_award_new.png",
                                                   .onRelease = action(&HubAction::enterAchievementAward)});
    achieveButton.at(screenW() - 70, 150);
    updateAchieveRedPoint();
}

void HubView::showStateText() {
    if (!stateText) return;
    const TimeState state = timeState();
    stateText.setText(stateWords(state));
    uiMod::setFontColor(stateText, state == TimeState::activityTime ? "newColor7" : "newColor11");
}

void HubView::updateAchieveRedPoint() {
    if (achieveButton) achieveButton->setRoundNum(callAction(&HubAction::getRedPoint).value_or(false));
}

// ---- The notices

void HubView::drawNoticeLine(Group line, const Notice& notice, double width) const {
    // The list's rows are smaller, and their words all in one colour but the name's and the item's.
    const bool isRow = width > 0;
    const double size = isRow ? 24 : 26;
    const std::string wordColor = isRow ? "newColor1" : "newColor6";
    Rich words = {{.content = "洪福齐天！君主：", .size = size, .color = wordColor},
                  {.content = notice.name, .size = size, .color = "newColor2"}};
    if (notice.type == 1) {
        words.push_back({.content = "，在龙脉探宝中，获得", .size = size, .color = wordColor});
    } else {
        words.push_back({.content = " 成功解封", .size = size, .color = wordColor});
        words.push_back({.content = callAction(&HubAction::getGodAnimalName, notice.animal) + "图腾",
                         .size = size,
                         .color = "newColor1"});
        words.push_back({.content = "，获得", .size = 26, .color = wordColor});
    }
    words.push_back({.content = goodsAwardMod::GetGoodsName(notice.award) + "*" + text::cat(notice.award.count()),
                     .size = 26,
                     .color = "newColor17"});
    // A row's lines grow downwards from its top; the bottom line is centred on its place.
    const Group text = uiMod::richText(line, words, {.width = width}).anchor(0, isRow ? 0 : 0.5);
    // The bottom line is read whole, however long the names.
    if (!isRow) uiMod::shrinkToFit(text, {bottomLineWidth, 60});
}

void HubView::createBillboard() {
    billboard = gameUiMod::createBillboard(
        gView, {.style = 2,
                .planText = "大率龙行自有真，星峯磊落是龙身",
                .onBottomNotice = guard([this](Group line) {
                    const std::vector<Notice>& notices = callAction(&HubAction::getCurNotice);
                    if (notices.empty()) return;
                    drawNoticeLine(line, bottomNotice.value_or(notices.front()), 0);
                }),
                .onExpand = guard([this](Group page, Size size) { expandNotices(page, size); })});
}

void HubView::expandNotices(Group page, Size size) {
    // Below the board's fold arrow.
    constexpr double listTop = 34;
    callAction(&HubAction::getNotices, Count{0}, guard([this, page, size] {
        if (!page) return;
        noticeRows = callAction(&HubAction::getNoticeList);
        if (!noticeRows.empty()) {
            bottomNotice = noticeRows.front();
            billboard->refreshBottomNotice();
        }
        const auto addRow = [this](int index) -> Object {
            const Notice& notice = noticeRows[static_cast<std::size_t>(index - 1)];
            Group row = display::newGroup();
            display::newCircle(row, 18).setFillColor(Color::rgb(0x6b4a2a)).at(24, 24);
            uiMod::newText(row, {text::cat(index), 20, "white"}).at(24, 24);
            const Group line = display::newGroup(row).at(56, 8);
            drawNoticeLine(line, notice, 600);
            uiMod::newText(row, {"时间：" + notice.time, 20, "newColor19"}).setAnchorX(0).at(56, line.height() + 28);
            return row;
        };
        noticeListView =
            ui::newDivisionScrollView({.scrollViewParams = {.parent = page,
                                                            .left = 0,
                                                            .top = listTop,
                                                            .width = std::min(690.0, size.width),
                                                            .height = size.height - listTop,
                                                            .totalMember = static_cast<int>(noticeRows.size()),
                                                            .addY = 15,
                                                            .drawViewG = guard(addRow),
                                                            .isMsg = true},
                                       .toastTapListener = guard([this] { loadMoreNotices(); })});
        if (callAction(&HubAction::getNoticePage) <= 1 || static_cast<Count>(noticeRows.size()) < fullPage)
            noticeListView->removeToast();
    }));
}

void HubView::loadMoreNotices() {
    const Count page = callAction(&HubAction::getNoticePage) - 1;
    if (page <= 0) return func::prompt("已到最后一页"), void();
    callAction(&HubAction::getNotices, page, guard([this] {
        if (!noticeListView) return;
        const std::vector<Notice>& rows = callAction(&HubAction::getNoticeList);
        noticeRows.insert(noticeRows.end(), rows.begin(), rows.end());
        const bool isLast = callAction(&HubAction::getNoticePage) <= 1 || static_cast<Count>(rows.size()) < fullPage;
        noticeListView->addNotice({.addItemNum = static_cast<int>(rows.size()), .isHideToast = isLast});
    }));
}

// ---- Onto the board

Group HubView::prepareGameEffect() {
    // Carried onto the stage, so that it outlives the hub's scene; from here on it only shows.
    return gView ? display::carry(gView) : Group();
}

void HubView::playGameEffect(Group hub, Group boardDisplay) {
    if (!hub || !boardDisplay) return hub.remove();
    boardDisplay.insert(hub);
    musicMod::playMusic("dragonVein", "join");
    // The door's fourth state, which the entry alone shows.
    hub.find(doorName).as<Sprite>().play("open_2");
    const Point centre{HALF_W(), SCREEN_H() - doorY};
    tween::to(hub, {.time = 600, .x = centre.x - 3 * centre.x, .y = centre.y - 3 * centre.y, .scale = 3});
    tween::to(hub, {.time = 300, .delay = 500, .alpha = 0.01, .onComplete = [hub] { hub.remove(); }});
}

}
