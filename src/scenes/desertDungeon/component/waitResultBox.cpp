/*
 * Builds the wait box from the top down and then runs it on two clocks. The constructor calls the
 * create steps in order, and they share rowY, the lower edge of what has been laid out so far.
 * createTimeTip, which the constructor does not call, fixes endStamp and starts both the countdown
 * and the poll. tick() shows the seconds and leaves when they run out, while ask() polls or moves
 * on to the next map; isEnable, which a poll may change, decides between them.
 */
#include "engine/core/text.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/layout.hpp"
#include "lib/func/prompt.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/propMod.hpp"
#include "modules/system/timeMod.hpp"
#include "net/mappings/readers.hpp"
#include "scenes/desertDungeon/component/component.hpp"

namespace desertDungeon::component {
namespace {

constexpr Count defaultWait = 3;
constexpr Millis tickTime = 1000;
constexpr int running = 1, stopped = 2;
constexpr int fullScreen = 1, halfScreen = 2;
constexpr int defaultMapItem = 237;

// From the top of the box down, in this order.
constexpr double tipHeight = 40, rewardRowHeight = 110, titleHeight = 60, plateHeight = 70;
constexpr double memberRowHeight = 120, lineHeight = 20, autoTipHeight = 45, buttonsHeight = 90, timeHeight = 50;
constexpr double memberPitch = 220, headX = -62, nameX = -18, headScale = 0.55;
constexpr double buttonX = 150, frameWidth = 700, halfBottomGap = 40;
constexpr int rewardsInRow = 4;
constexpr double rewardPitch = 110;

/// Only true or 1: the others' entries carry 0.

int mapItemId(const Json& continueMapInfo) {
    const Json& prop = continueMapInfo["mapProp"];
    return prop.isArray() && prop[Count{1}].exists() ? prop[Count{1}].integer(defaultMapItem) : defaultMapItem;
}

/// Rows beyond these scroll in their place, so that the box keeps to the screen however many rewards a server sends.
constexpr int mostRewardRows = 4;

// Six rewards need ceil(6 / 4) = 2 rows; twenty would need 5 and are held to 4. The box height and
// the advance of rowY both use this figure, so they must keep to the same limit as the grid's
// mostRows.
double rewardRows(std::size_t count) {
    return std::min<double>(mostRewardRows, std::ceil(static_cast<double>(count) / rewardsInRow));
}

}

// The flags are read first because the button and tip steps choose by them. A background step must
// come before the others: it creates `box`, which they draw into, and the frame style lets just
// one of the two run.
WaitResultBox::WaitResultBox(Group parent, WaitResultOptions given) : View(parent), options(std::move(given)) {
    isEnable = options.continueMapInfo["isEnable"].integer();
    isLastMap = options.continueMapInfo["isLastMap"].integer() == 1;
    createBgFullScreen();
    createBgHalfScreen();
    createTeamInfo();
    createExitButton();
    createSettingButton();
    createObserveExitButton();
    createTip();
}

bool WaitResultBox::isContinuing() const { return isEnable == running && !isLastMap; }

bool WaitResultBox::isPlayerCaptain() const {
    for (const Json& member : options.teamInfo.items()) {
        if (mappings::readFlag(member["isMy"]) && mappings::readFlag(member["isCaptain"])) return true;
    }
    return false;
}

// Any style other than 2 gets this frame. Six rewards take 40 + 2 * 110 = 260, which makes total
// 625 and the settlement 715 high; without rewards total is 365. `box` has its origin at the top
// edge of the content, so y grows downward from there through rowY.
void WaitResultBox::createBgFullScreen() {
    if (options.frameStyle == halfScreen) return;
    const Awards rewards = goodsAwardMod::filterAward(options.rewards);
    const bool hasRewards = !rewards.empty();
    const double rewardsBlock = hasRewards ? tipHeight + rewardRows(rewards.size()) * rewardPitch : 0;
    const double total = rewardsBlock + titleHeight + memberRowHeight + autoTipHeight + buttonsHeight + timeHeight;
    const auto settlement =
        gameUiMod::createSimpleSettlementBox({.parent = root, .titleStyle = 3, .style = 2, .height = total + 90});
    box = display::newGroup(settlement->getView()).at(0, -total / 2 + 20);
    if (hasRewards) {
        uiMod::newText(box, {"击败首领怪获得奖励", 24, "newColor7"}).at(0, rowY + tipHeight / 2);
        rowY += tipHeight;
        // Centres a short first row: two rewards start at -55, four or more at -165.
        const double inRow = std::min<double>(rewardsInRow, static_cast<double>(rewards.size()));
        headMod::newAwardGrid(box, rewards,
                              {.item = {.width = 90, .hideSprite = true},
                               .numOfLine = rewardsInRow,
                               .gap = rewardPitch - 90,
                               .rowGap = rewardPitch - 90,
                               .mostRows = mostRewardRows})
            .setAnchorChildren(false)
            .at(-rewardPitch * (inRow - 1) / 2, rowY + rewardPitch / 2);
        rowY += rewardRows(rewards.size()) * rewardPitch;
    }
    gameUiMod::createTitleWithLine(box, {.style = 2, .label = {"队伍信息", 26}, .width = 520}).at(0, rowY + 30);
    rowY += titleHeight;
}

void WaitResultBox::createBgHalfScreen() {
    if (options.frameStyle != halfScreen) return;
    uiMod::createMaskLayer(root, {.alpha = 0.7});
    const double total = plateHeight + memberRowHeight + lineHeight + autoTipHeight + buttonsHeight + timeHeight;
    // The heights add up to 395 and the frame picture is 435 high, so a centre 257.5 above the
    // screen's bottom leaves a gap of 40 below it.
    const Group frame = display::newGroup(root).at(screenMW(), screenH() - halfBottomGap - total / 2 - 20);
    ui::newSprite9Image(
        {.group = frame, .path = "assets/unpack/box_new/match_bg.png", .width = frameWidth, .height = total + 40});
    box = display::newGroup(frame).at(0, -total / 2);
    imgMod::newImage(box, "assets/unpack/box_new/title_box6.png").at(0, plateHeight / 2);
    uiMod::newText(box, {"队伍信息", 28, "newColor2"}).at(0, plateHeight / 2);
    rowY += plateHeight;
}

void WaitResultBox::createTeamInfo() {
    gTeam = display::newGroup(box).at(0, rowY + memberRowHeight / 2);
    const auto& list = options.teamInfo.items();
    // Centres the members around x 0: three stand at -220, 0 and 220, a single one at 0.
    const double firstX = -memberPitch * (static_cast<double>(list.size()) - 1) / 2;
    for (int index = 0; const Json& member : list) {
        const double x = firstX + memberPitch * index++;
        Seat seat;
        seat.head = headMod::createRoleHeadWithBox(
            gTeam, {.headId = member["headId"].integer(1001), .headWearId = member["headWearId"].integer()});
        seat.head.at(x + headX, 0).setScale(headScale);
        uiMod::newText(gTeam,
                       {member["name"].string(), 22, mappings::readFlag(member["isMy"]) ? "newColor7" : "newColor1"})
            .anchor(0, 0.5)
            .at(x + nameX, -14);
        seat.exitText = uiMod::newText(gTeam, {"已离开", 20, "newColor11"}).anchor(0, 0.5).at(x + nameX, 18);
        seat.isLeft = member["isExit"].integer() == 1;
        seat.exitText.setVisible(seat.isLeft);
        // Seats are keyed by user id, since later polls name members by it and need not keep the
        // order of this list.
        seats[member["userId"].string()] = seat;
    }
    rowY += memberRowHeight;
    if (options.frameStyle == halfScreen) {
        imgMod::newImageRect(box, "assets/unpack/other_new/line_1.png", frameWidth - 80, 4)
            .at(0, rowY + lineHeight / 2);
        rowY += lineHeight;
    }
}

void WaitResultBox::updateRoleState(const Json& teamInfo) {
    for (const Json& member : teamInfo.items()) {
        if (member["isExit"].integer() != 1) continue;
        const auto found = seats.find(member["userId"].string());
        // Unknown ids are passed over, and a seat that has already been marked is not greyed
        // again. An entry without isExit 1 changes nothing, so a seat does not return to the
        // present state.
        if (found == seats.end() || found->second.isLeft) continue;
        Seat& seat = found->second;
        seat.isLeft = true;
        func::setGray(seat.head);
        seat.exitText.setVisible(true);
    }
}

// Left out when the box goes on by itself or the team has already broken up. A captain has the
// continue button at +150, so this one moves to -150; for others it stands in the middle. The
// button steps leave rowY alone because they share one band.
void WaitResultBox::createExitButton() {
    if (options.isObserve || isContinuing() || isEnable == stopped) return;
    btnExit = myWidget::newButton(
        box, {.normal = 17, .label = {"离  开"}, .onRelease = [this] { func::tryCall(options.onExit); }});
    btnExit.at(isPlayerCaptain() ? -buttonX : 0, rowY + autoTipHeight + buttonsHeight / 2);
}

void WaitResultBox::createSettingButton() {
    if (options.isObserve || isContinuing() || isEnable == stopped || !isPlayerCaptain()) return;
    const double y = rowY + autoTipHeight + buttonsHeight / 2;
    btnContinueMap = myWidget::newButton(box, {.normal = 17, .label = {"继续开启"}, .onRelease = [this] {
                                                   // The button is built only while isEnable is not 2,
                                                   // but a later poll can set it to 2; the press
                                                   // therefore checks the current value.
                                                   if (isEnable == stopped)
                                                       return void(func::prompt("有队员离开,队伍解散"));
                                                   func::tryCall(options.onContinueMapSetting);
                                               }});
    btnContinueMap.at(buttonX, y);
    const int itemId = mapItemId(options.continueMapInfo);
    uiMod::richText(
        box,
        {{.imgPath = text::cat("assets/unpack/icon/prop_small/", itemId, ".png"), .width = 36, .height = 36},
         {.content = text::cat("：", propMod::getPropNumber(itemId).value_or(0)), .size = 22}},
        {.align = Align::center})
        .anchor(0.5, 0.5)
        .at(buttonX, y - 48);
}

void WaitResultBox::createObserveExitButton() {
    if (!options.isObserve) return;
    myWidget::newButton(
        box, {.normal = 17, .label = {"退出观战"}, .onRelease = [this] { func::tryCall(options.onObserveExit); }})
        .at(isPlayerCaptain() ? -buttonX : 0, rowY + autoTipHeight + buttonsHeight / 2);
}

void WaitResultBox::createTip() {
    if (isContinuing())
        uiMod::newText(box, {"已开启自动续图，正在进入下一张图", 24, "newColor7"}).at(0, rowY + autoTipHeight / 2);
    // Passes the tip line and the button band together, 45 + 90 = 135, whether or not a tip was
    // drawn. The button steps must therefore run before this one, and the countdown line after it.
    rowY += autoTipHeight + buttonsHeight;
}

void WaitResultBox::createTimeTip() {
    const double y = rowY + timeHeight / 2;
    txtSeconds = uiMod::newText(box, {"", 24, "newColor1"}).at(0, y);
    txtLoading = uiMod::newText(box, {"地图数据加载中...", 24, "newColor1"}).at(0, y);
    txtLoading.setVisible(false);
    for (const double side : {-1.0, 1.0}) {
        const Image line = imgMod::newImage(box, "assets/unpack/other_new/img_title_line8.png").at(side * 190, y);
        if (side < 0) line.setXScale(-1);
    }
    // Must be set before the first tick and the first poll step, as both measure the time left
    // against it.
    endStamp = timeMod::getTime() + options.serverWaitTime.value_or(defaultWait);
    countdown.cancel();
    // The timer is stored before the first tick, because with a wait of 0 that tick can already
    // leave, and destroy() then has to find the timer to cancel it.
    countdown = timer::every(txtSeconds, tickTime, [this] { tick(); });
    tick();
    waitPoll.start(
        txtSeconds, [this] { ask(); }, Poll::First::atOnce);
}

void WaitResultBox::tick() {
    if (!root) return;
    // The time left is worked out anew from the end stamp, so a late tick corrects itself. With a
    // wait of 3 the player sees 3, 2 and 1; at 0 the text is hidden in the same tick.
    const Count left = endStamp - timeMod::getTime();
    txtSeconds.setText(text::cat(std::max<Count>(0, left), "秒后自动关闭"));
    if (left > 0) return;
    hideSeconds();
    // While continuation runs, the box stays up and ask() takes the next step instead.
    if (isEnable != running) exit();
}

void WaitResultBox::ask() {
    if (!root) return;
    // Once the seconds are over, each step asks again until the caller has built the next map and destroyed the box.
    if (endStamp <= timeMod::getTime()) {
        if (isEnable == running) continueGame();
        return;
    }
    // A box that continues before its last map has nothing to ask and just waits for the end
    // stamp. Once a poll has set isEnable to 2 before the last map, polling ends here too and the
    // countdown alone closes the box. A failed poll destroys the box without calling onExit.
    if ((isEnable == 0 || isLastMap) && options.onLoop)
        options.onLoop(waitPoll.turn<WaitState>(
            [this](const WaitState& wait) {
                onPolled(wait);
                return Poll::again;
            },
            [this] {
                destroy();
                return Poll::rest;
            }));
}

void WaitResultBox::onPolled(const WaitState& wait) {
    // Members are marked first, since the steps below may leave and remove the box.
    updateRoleState(wait.teamDataList);
    isEnable = wait.isEnable;
    // Continuation switched on during the wait skips the remaining seconds; waitCd is not looked
    // at in this case.
    if (isEnable == running) return continueGame();
    if (isEnable == stopped && btnContinueMap) btnContinueMap->setIsGray(true, true);
    if (wait.waitCd <= 0) {
        hideSeconds();
        exit();
    }
}

void WaitResultBox::hideSeconds() { txtSeconds.setVisible(false); }

void WaitResultBox::continueGame() {
    hideSeconds();
    txtLoading.setVisible(true);
    func::tryCall(options.onContinueGame);
}

void WaitResultBox::exit() {
    // The callback is copied out before destroy(), so nothing after the box's removal reads one of
    // its members.
    const Fn<void()> onExit = options.onExit;
    destroy();
    func::tryCall(onExit);
}

void WaitResultBox::destroy() {
    countdown.cancel();
    waitPoll.stop();
    root.remove();
}

Ref<WaitResultBox> createWaitResultBox(WaitResultOptions options) {
    const Group parent = options.parent;
    return makeView<WaitResultBox>(parent, std::move(options));
}

}
