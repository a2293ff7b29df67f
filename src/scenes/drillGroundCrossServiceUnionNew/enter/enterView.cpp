/*
 * Draws the drill-ground hub and redraws its parts as the player's sign-up, the activity's clock
 * and the sending record change. The frame is built once; load() empties gContent and rebuilds
 * what stands in it, keeping the sign-up flags and badge counts in members for later partial
 * redraws. The sending record is not kept here: updateBtnView asks the delegate for it at each
 * redraw. Elements meant for qualified players are gathered in signUpVisible, and
 * updateSignUpVisible shows or hides them together. Presses go to the scene through the delegate,
 * and callbacks passed along redraw what changed.
 */
#include "scenes/drillGroundCrossServiceUnionNew/enter/enterView.hpp"

#include "config/placements.hpp"
#include "engine/core/text.hpp"
#include "engine/display/picture.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/particleMod.hpp"
#include "launch/screen.hpp"
#include "layer/chatBar.hpp"
#include "layer/combineTreasure.hpp"
#include "lib/common/timeTexts.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/events.hpp"
#include "lib/func/layout.hpp"
#include "lib/func/prompt.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/stack.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/propMod.hpp"
#include "modules/system/timeMod.hpp"
#include "net/routeRtUtils.hpp"
#include "store/contests.hpp"
#include "store/union.hpp"

namespace drillGround::enter {
namespace {

const std::string art4 = "assets/scene/drillground/drillground_4/";
const std::string cross = "assets/scene/drill_ground_cross/";
const std::string halfFigures = "assets/unpack/avatar/role_half/";
constexpr Millis countdownEvery = 1000, fadeIn = 100, slideTime = 300;
// A folded rank panel moves 320 of its 350 to the left, so a strip of 30 with the arrow stays in
// sight.
constexpr double panelWidth = 350, packedShift = 320;
constexpr double gradeLeft = 180;  ///< Where a challenge card's grade badge begins.
constexpr double cardHeight = 380;

const auto& window() { return gConfigure::drillGroundCrossServiceUnion(); }
// The activity's begin, end and picture times are compared with this clock. A send's refreshTime
// is a ServerStamp and is compared with timelib::getCurrentStamp() instead; the two must not be
// mixed.
UnixStamp now() { return timeMod::getTime(); }

}

// Tells whether the present moment lies within the day's opening hours. With hours 10 to 22, 09:00
// fails the first test once the activity has begun, and 23:00 fails the second. Both comparisons
// are strict, so exactly 10:00 and exactly 22:00 count as open. The first test is skipped until
// beginTime has passed; the second applies whatever the activity's dates are.
bool isInTodayActivityTime() {
    const auto& activity = window();
    const UnixStamp zero = timeMod::getZeroTime();
    const UnixStamp dayStart = zero + secondsPerHour * activity.startHour, nextDayStart = dayStart + secondsPerDay;
    const UnixStamp dayEnd = zero + secondsPerHour * activity.endHour;
    const UnixStamp time = now();
    if (activity.beginTime < time && time < dayStart) return false;
    if (dayEnd < time && time < nextDayStart) return false;
    return true;
}

EnterView::EnterView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) { addFrame(); }

void EnterView::addFrame() {
    board = gameUiMod::createNewBoardBgNew(root, {.style = 1,
                                                  .titleImage = "drill_ground_cross",
                                                  .bgPath = "assets/unpack/bg/crossfight_bg.jpg",
                                                  .isBlackRoundRect = true,
                                                  .isNotBottom = true,
                                                  .ruleIndex = 92,
                                                  .rankListener = action(&Action::goRank),
                                                  .closeListener = action(&Action::goBack)});
    const Group content = board->getOnBgGroup();
    const Rect area = board->area;
    // The figure and the wanted image are made here, outside gContent, so load() does not remove
    // them. gContent is created after them and therefore lies above.
    figure = display::newGroup(content).at(screenW() - 150, area.top() + 520);
    imgMod::newImage(figure, "assets/scene/union/union_3/state1_default.png").setScale(0.5);
    uiMod::btnClickEffect2(figure, 0.95, [this] {
        const UnixStamp time = now();
        // The period is checked at the press and not when the figure is drawn, because the screen
        // may stay open across its beginning or end. Both ends are included.
        if (isSignedAndQualified() && window().beginTime <= time && time <= window().endTime)
            callAction(&Action::goWanter);
    });
    imgWanted = imgMod::newImage(content, cross + "btn_wanted.png").at(screenW() - 150, area.top() + 330);
    // Stays hidden until updateSignUpVisible finds the player signed up and qualified within the
    // period.
    imgWanted.setVisible(false);
    gContent = display::newGroup(content);
}

void EnterView::load(const BaseInfo& data) {
    if (!root) return;
    isSignUp = data.isSignUp;
    userSignUpState = data.userSignUpState;
    rewardRed = data.rewardRed;
    visitNum = data.visitNum;
    // The old content goes first, together with a challenge box left open. signUpVisible must be
    // cleared as well, since it holds handles to the elements just removed.
    gContent.removeChildren();
    challengeBox.remove();
    signUpVisible.clear();
    // The inner call runs first: it draws the rank panel and returns the y of its foot, which
    // addOwnGrade uses to keep the grade box below it.
    addOwnGrade(data, addRankPanel(data));
    const Group phase = display::newGroup(gContent).at(screenMW(), board->area.top() + 30);
    txtTimeTip = uiMod::newText(phase, {"", 24}).anchor(1, 0.5);
    txtCdTime = uiMod::newText(phase, {"", 24, "newColor3"}).anchor(0, 0.5);
    // Needs both labels made just above. In the same way updateBtnView needs gBtnView, and
    // updateContent needs the two buttons from addBottomRow, so these steps cannot simply be
    // reordered.
    updateCdTime();
    addBottomRow();
    gBtnView = display::newGroup(gContent).at(screenMW(), board->area.bottom() - 340);
    updateBtnView();
    addChallengeGroup();
    createBeastListBox();
    // Runs after the grade, the bottom row and the challenge group have added themselves to
    // signUpVisible; anything added later would keep its initial visibility until the next call.
    updateSignUpVisible();
    updateContent();
    commonLayer::createChatBar(gContent, {.style = 4, .schemeType = 11, .pubChatId = data.crossWholeRunId});
    gameUiMod::createRankScoreBtn(gContent, {.style = 2, .activityType = 3, .id = 68})
        ->root.at(70, board->area.top() + 640);
}

// Writes the phase line. Up to beginTime it counts down to the end of sign-up, up to endTime it
// shows the dates and daily hours with no countdown, and after that it counts down to picHideTime.
// Without the labels it does nothing.
void EnterView::updateCdTime() {
    if (!txtTimeTip || !txtCdTime) return;
    const auto& activity = window();
    const UnixStamp time = now();
    if (time <= activity.beginTime) {
        txtTimeTip.setText("报名结束倒计时：");
        txtCdTime.setText(common::formatTime(activity.beginTime - time));
    } else if (time <= activity.endTime) {
        const auto date = [](UnixStamp stamp) { return timelib::getDateFormat(timelib::UTCToServer(stamp)); };
        txtTimeTip.setText(text::cat(date(activity.beginTime), "-", date(activity.endTime), " ", activity.startHour,
                                     ":00-", activity.endHour, ":00"));
        txtCdTime.setText("");
    } else {
        txtTimeTip.setText("领奖倒计时：");
        txtCdTime.setText(common::formatTime(activity.picHideTime - time));
    }
    // The countdown stands right after the label, the two centred as one line.
    const double total = txtTimeTip.width() + txtCdTime.width();
    // The label is anchored at its right edge and the countdown at its left, so both take the same
    // x. With widths of 200 and 100 that x is -150 + 200 = 50: the label spans -150 to 50 and the
    // countdown 50 to 150, centred on 0. The widths must be read after the texts are set.
    txtTimeTip.setX(-total / 2 + txtTimeTip.width());
    txtCdTime.setX(txtTimeTip.x());
}

// Picks the tip under the battle button: the first obstacle that applies, or the given text when
// there is none. The order decides what the player reads; someone not signed up sees "未报名" even
// outside the daily hours, and a missing qualification is mentioned only while the activity is
// running.
std::string EnterView::statusText(const std::string& shown) const {
    const auto& activity = window();
    const UnixStamp time = now();
    if (!isSignUp) return "未报名";
    if (time > activity.endTime) return "未开启";
    if (!isInTodayActivityTime()) return "非今日活动时间";
    if (activity.picShowTime <= time && time <= activity.beginTime) return "已报名";
    if (time <= activity.beginTime || time >= activity.endTime) return "未开启";
    if (!userSignUpState) return "无参赛资格";
    return shown;
}

// Rebuilds the battle button from the current record. Case A is outside the daily hours; the B
// cases apply while a minister can still be sent or a fight is on (state 1); the C cases apply
// when all are sent. Each case sets label, tip, glow and grey, and the drawing below the cases
// reads only those settings. gBtnView itself survives and only its children are replaced, which
// startCooldown relies on.
void EnterView::updateBtnView() {
    if (!gBtnView) return;
    gBtnView.removeChildren();
    // Without a record the defaults are used. An absent state equals none of the numbers tested,
    // so it ends in B4 or, when all are sent, in C3.
    const FightMinister record = callAction(&Action::fightMinister).value_or(FightMinister{});
    const auto& activity = window();
    const UnixStamp time = now();
    const bool isTimeGrey = time <= activity.beginTime || time >= activity.endTime;
    const bool isBlocked = !isSignUp || !userSignUpState || isTimeGrey;
    const Image body = imgMod::newImage(gBtnView, art4 + "btn_content.png");
    enum Label { send, wait, fighting };
    Label label = send;
    bool isPressable = true, hasTip = true, hasGlow = false, glowAlways = false, greyBody = false, greyLabel = false;
    std::string tip;
    const std::optional<int> state = record.state;
    if (!isInTodayActivityTime()) {  // A
        isPressable = false;
        greyBody = greyLabel = true;
        tip = statusText("");
    } else if (!record.isAllsent || state == 1) {
        const Count freeNum = record.freeNum.value_or(0);
        const Count itemSends = record.extraMaxNum - record.extraNum;
        // Once the refresh time has passed, state -1 no longer matches here and falls through to
        // B4, which shows the sends available.
        if (state == -1 && timelib::getCurrentStamp() < record.refreshTime) {  // B1
            tip = statusText(common::formatTime(record.refreshTime - timelib::getCurrentStamp()));
        } else if (state == 2) {  // B2
            label = wait;
            hasTip = false;
            hasGlow = true;
        } else if (state == 1) {  // B3
            // State 1 without a minister's id means that the opponent is matched but nobody has
            // been chosen, so the label still says wait.
            label = record.id == 0 ? wait : fighting;
            hasTip = false;
            hasGlow = true;
        } else {  // B4
            // Free sends are named before item sends. With no free send, a maximum of 3 and 1
            // used, two item sends remain and the middle text appears; with both at 0 the last one
            // does.
            tip = freeNum > 0     ? text::cat("免费出使：", freeNum)
                  : itemSends > 0 ? "可使用道具出使"
                                  : "今日出使次数已达上限";
            if (isBlocked) tip = statusText(tip);
        }
        // The body in every case of the row, the label only where it is the send label.
        if (isBlocked || (freeNum <= 0 && itemSends <= 0)) {
            greyBody = true;
            // A running wait or fight keeps its coloured label although no further send is left. A
            // blocked player still gets a grey label, through the second condition at the drawing.
            greyLabel = label == send;
        }
    } else if (state == noSend || state == 0) {  // C1
        isPressable = false;
        greyBody = greyLabel = true;
        tip = statusText(record.isNotMinister ? "大臣等级≥60级" : "大臣均已出使");
    } else if (state == 2) {  // C2
        // A matched send that was put aside stays pressable even when all ministers are out, and
        // its glow does not depend on the sign-up or the period.
        label = wait;
        hasTip = false;
        glowAlways = true;
    } else {  // C3
        isPressable = false;
        tip = statusText(record.isNotMinister ? "大臣等级≥60级" : "大臣均已出使");
    }
    static const char* labels[] = {"text_envoy.png", "text_wait.png", "text_fighting.png"};
    const Image labelImage = imgMod::newImage(gBtnView, art4 + labels[label]).at(0, -10);
    if (hasTip) {
        const Group strip = display::newGroup(gBtnView).at(0, 90);
        uiMod::createFadeBox(strip, {.normal = 15, .width = 300, .height = 30});
        const Text text = uiMod::newText(strip, {tip, 22});
        // Repeats the conditions that lead to B1, so the ticking starts only for a tip that shows
        // a remaining time.
        if (state == -1 && timelib::getCurrentStamp() < record.refreshTime && isInTodayActivityTime() &&
            (!record.isAllsent || state == 1))
            startCooldown(text, record.refreshTime);
    }
    if (hasGlow || glowAlways) {
        const auto glow = particleMod::newEmitter(gBtnView, "call_in");
        // The glow plays on the button's face, under its label, which stays legible.
        gBtnView.insert(gBtnView.indexOf(labelImage), glow);
        const bool isRunning = activity.beginTime < time && time < activity.endTime;
        glow.setVisible(glowAlways || (isSignedAndQualified() && isRunning));
    }
    // Grey never stops a press.
    if (greyBody || isBlocked) func::setGray(body);
    if (greyLabel || isBlocked) func::setGray(labelImage);
    // isPressable is the value from the drawing, while sign-up and time are read again at the
    // press, so a button drawn before the daily closing does not start a fight after it. The
    // callback redraws the button once the action has changed the record.
    uiMod::btnClickEffect(gBtnView, [this, isPressable] {
        if (!isPressable) return;
        if (!isSignUp) return void(func::prompt("未报名"));
        if (isInTodayActivityTime() && now() < window().endTime)
            callAction(&Action::fightAction, guard([this] { updateContent(); }));
    });
}

void EnterView::startCooldown(Text text, ServerStamp refreshTime) {
    // Each redraw makes a new tip text, so the timer still writing to the previous one has to stop
    // before another starts.
    cooldown.cancel();
    // Copies the handle of the present button group. After load() has replaced the group, the test
    // of this handle at the end keeps an old countdown from asking for another load.
    const Group button = gBtnView;
    // The first tick that finds no time left shows zero, stops and asks once, even when it comes late.
    cooldown = timer::every(root, countdownEvery, [this, text, refreshTime, button] {
        const Count remaining = refreshTime - timelib::getCurrentStamp();
        // Goes through statusText on each tick, so the time gives way to a status when, for
        // example, the daily hours end during the wait. With 3 seconds left the ticks show about
        // 2, 1 and 0, and the one showing 0 sends the request.
        text.setText(statusText(common::formatTime(std::max<Count>(remaining, 0))));
        if (remaining > 0) return;
        cooldown.cancel();
        if (button) callAction(&Action::enter);
    });
}

void EnterView::updateSignUpBattleBtn(bool signedUp, bool qualified) {
    if (!gBtnView) return;
    // Both flags are stored before the redraws, which read them from the members and not from the
    // arguments.
    isSignUp = signedUp;
    userSignUpState = qualified;
    updateBtnView();
    updateSignUpVisible();
}

void EnterView::updateSignUpVisible() {
    const UnixStamp time = now();
    // These elements stay until picHideTime, beyond endTime, so a qualified player keeps them
    // during the reward phase.
    const bool isVisible = isSignedAndQualified() && window().beginTime <= time && time <= window().picHideTime;
    std::vector<Object> governed = signUpVisible;
    // imgWanted is added to a copy, because it outlives load() while the member list is emptied
    // there.
    governed.push_back(imgWanted);
    for (const Object& element : governed) {
        // Elements already in the right state are skipped, so the fade plays only at a change from
        // hidden to shown and not at each call.
        if (element.isVisible() == isVisible) continue;
        element.setVisible(isVisible);
        if (isVisible) tween::from(element, {.time = fadeIn, .alpha = 0});
    }
}

void EnterView::updateContent() {
    if (!gContent) return;
    rewardButton->setRoundNum(rewardRed == 1);
    // With 3 visits the badge shows 3; with none it is switched off and gets no number.
    visitButton->setRoundNum(visitNum > 0, visitNum > 0 ? std::optional<Count>(visitNum) : std::nullopt);
    updateBtnView();
}

// ---- The challenge and the assisting beasts

void EnterView::addChallengeGroup() {
    const Group group = display::newGroup(gContent).at(screenW() - 90, board->area.bottom() - 330);
    myWidget::newButton(group,
                        {.defaultFile = art4 + "btn_challenge.png", .onRelease = [this] { judgeIsCanChallenge(); }});
    uiMod::createFadeBox(group, {.normal = 15, .width = 250, .height = 40}).at(0, 70);
    challengeCount = uiMod::newText(group, {"", 22}).at(0, 70);
    updateChallengeItemNums();
    signUpVisible.push_back(group);
    // load() runs this method again, but the listener hangs on root, which stays. The flag keeps
    // one listener, and that listener writes to whichever challengeCount is current.
    if (!isListening) {
        isListening = true;
        func::addEventListener(root, events::onTreasureChange, [this] { updateChallengeItemNums(); });
    }
}

void EnterView::updateChallengeItemNums() {
    if (!root || !gContent) return;
    challengeCount.setText(text::cat("数量：", propMod::getPropNumber(challengeItemId).value_or(0)));
}

// Checks in order that the player has a challenge item, a minister left to send and no fight in
// progress. Without an item it opens the combining dialog instead and stops; only when all three
// checks pass does it ask for confirmation.
void EnterView::judgeIsCanChallenge() {
    if (propMod::getPropNumber(challengeItemId).value_or(0) < 1) {
        commonLayer::onCombineTreasure(
            {.itemId = challengeItemId, .funcUpdate = guard([this] { updateChallengeItemNums(); })});
        return;
    }
    // getFightMinister returns nothing for a missing or zero number, so its result serves directly
    // as a yes or no. The same holds for isNotMinister, which chooses the wording.
    if (callAction(&Action::getFightMinister, "isAllChallenge")) {
        const bool isNotMinister = callAction(&Action::getFightMinister, "isNotMinister").has_value();
        return void(func::prompt(isNotMinister ? "大臣等级≥60级" : "大臣均已出使"));
    }
    const int state = callAction(&Action::getFightState);
    // Only state 1 blocks a challenge. The prompt then depends on the minister's id: 0 means that
    // one has still to be chosen, any other value that he is already fighting.
    if (state != 1) return costChallengeItemTip();
    func::prompt(callAction(&Action::getFightingMinisterId) == 0 ? "请选择大臣出战！" : "正在出战中，不能挑战！");
}

void EnterView::costChallengeItemTip() {
    popupMod::createPromptBox(
        {.parent = root,
         .label = {"提  示"},
         .container = {.rich = {{.content = "是否确认消耗"},
                                {.imgPath = "assets/unpack/icon/prop_small/82.png", .width = 36, .height = 36},
                                {.content = "*1，"},
                                {.content = "进行挑战"}}},
         .buttonType = popupMod::Buttons::confirmAndCancel,
         .buttonOffsetY = 90,
         .okListener = [this] {
             // The item count and the box follow only after the selection has succeeded, because
             // the box reads the candidates that the scene then holds.
             callAction(&Action::selectChallenge, guard([this] {
                 updateChallengeItemNums();
                 // Above the frame's bars; the next load takes it away as it would the content.
                 challengeBox = createChallengeBox(root, guard([this] { updateContent(); }));
             }));
         }});
}

Group EnterView::createChallengeBox(Group parent, Fn<void()> updateContentCallback) {
    const Group box = display::newGroup(parent);
    uiMod::createMaskLayer(box, {.alpha = 0.8});
    const auto& candidates = callAction(&Action::getChallenge);
    // Centres the stack on the middle of the screen: with two candidates and a middle of 600, the
    // cards stand at 400 and 800. For an empty list size() - 1 wraps round and top has no meaning,
    // which is why the next statement tests for empty before using it.
    const double pitch = 400, top = screenMH() - (candidates.size() - 1) * pitch / 2;
    // Near the top, and above the first card where a short screen lets the stack reach higher.
    const double hintY = candidates.empty() ? EX_T() + 120 : std::min(EX_T() + 120, top - cardHeight / 2 - 24);
    uiMod::newText(box, {"圣上可选择一个玩家进行挑战", 28, "newColor3"}).at(screenMW(), hintY);
    // The cards stand down the screen, which does not scroll: those beyond its top and foot are not drawn.
    for (int i = 0; const Candidate& candidate : candidates) {
        // The index advances for skipped cards too, so the remaining ones keep their places. One
        // pitch beyond either edge is still drawn, which covers cards that are partly in sight.
        const double y = top + pitch * i++;
        if (y > -pitch && y < screenH() + pitch) createSingleRoleNew(box, candidate).at(screenMW(), y);
    }
    myWidget::newButton(
        box, {.defaultFile = "assets/unpack/button/btn_close7.png",
              .onRelease = [this, box, updateContentCallback] { createCheckExitView(box, updateContentCallback); }})
        ->root.at(screenW() - 50, EX_T() + 60);
    return box;
}

Group EnterView::createSingleRoleNew(Group parent, const Candidate& candidate) {
    const Group card = display::newGroup(parent);
    imgMod::newImageRect(card, "assets/unpack/box_new/drillground_match_challenge_box.png", 680, cardHeight);
    const Container frame = display::newContainer(card, 278, 340);
    frame.at(-190, 0);
    const auto body = headMod::createRoleHalfBody_role_half(
        frame, {.headMark = candidate.headMark, .headId = candidate.headId, .scale = 0.75});
    // The table places the real portraits; a painted one already stands in the middle of its window.
    if (display::hasPictureFile(text::cat(halfFigures, candidate.headId, ".png"))) {
        const auto placement = placements::roleHeadBoxCfg(candidate.headId);
        body->root.at(placement.offsetX, placement.offsetY);
    }
    component::createGradeView(card, candidate.gradeId.value_or(component::lowestGrade)).setScale(0.85).at(230, -110);
    // The union's and the player's names stop short of the grade badge.
    const double left = -30;
    // The names start at -30 and the badge at 180, which leaves 210 for each; longer names are
    // shrunk to that width.
    const Size nameRoom{gradeLeft - left, 40};
    uiMod::shrinkToFit(uiMod::newText(card, {"【" + func::createAreaTxt(candidate.areaId) + "】" + candidate.unionName,
                                             22, "newColor3"})
                           .anchor(0, 0.5)
                           .at(left, -130),
                       nameRoom);
    uiMod::shrinkToFit(uiMod::newText(card, {candidate.name, 26}).anchor(0, 0.5).at(left, -90), nameRoom);
    uiMod::newText(card, {"总强度：" + numlib::formatYiWanNZNew(candidate.strength), 22}).anchor(0, 0.5).at(left, -40);
    uiMod::newText(card, {text::cat("大臣数：", candidate.ministerNums), 22}).anchor(0, 0.5).at(left, 0);
    for (int i = 0; const Beast& beast : candidate.beastList) {
        // Limits how many heads are made. left + 30 is 0, so on a screen 640 wide the heads at 0
        // to 624 are created, nine in all, and the loop ends at 702.
        if (left + 30 + 78 * i > screenW()) break;
        headMod::createBeastHead(card, beast.beastId, beast.starLv, 0.5).at(left + 30 + 78 * i++, 60);
    }
    myWidget::newButton(card, {.defaultFile = art4 + "btn_challenge_1.png",
                               .onRelease = action(&Action::goChallenge, candidate.roleId)})
        ->root.at(230, 120);
    return card;
}

void EnterView::createCheckExitView(Group box, Fn<void()> updateContentCallback) {
    const auto check =
        popupMod::createPromptBox({.parent = box, .label = {"提 示"}, .height = 400, .buttonOffsetY = 100});
    const Group page = display::newGroup(check->content).at(0, check->room.top() + 60);
    uiMod::newText(page, {"是否确认退出挑战？", 28, "newColor4"});
    uiMod::newText(page, {"*退出挑战将不返还挑战书", 22, "newColor11"}).at(0, 50);
    uiMod::newText(page, {"*暂时离开将保留本次匹配状态", 22, "newColor11"}).at(0, 84);
    myWidget::newButton(page, {.normal = 18,
                               .label = {"暂时离开"},
                               .onRelease =
                                   [this, box, updateContentCallback] {
                                       // State 2 is set before the redraw, which reads it and
                                       // shows the wait label during the daily hours. The box goes
                                       // last because this prompt is its child and disappears with
                                       // it.
                                       callAction(&Action::setFightState, 2);
                                       func::tryCall(updateContentCallback);
                                       box.remove();
                                   }})
        ->root.at(-120, 170);
    myWidget::newButton(page,
                        {.normal = 17,
                         .label = {"放  弃"},
                         .onRelease = [this, box] { callAction(&Action::giveUpChallenge, [box] { box.remove(); }); }})
        ->root.at(120, 170);
}

void EnterView::createBeastListBox() {
    const auto beasts = callAction(&Action::getBeastList);
    // Nothing is drawn when the beast switch is off or no beast assists, so there is no empty
    // panel to fold.
    if (logicMod::getKgState("beast") != 1 || beasts.empty()) return;
    const Group panel = display::newGroup(gContent).at(0, board->area.bottom() - 460);
    imgMod::newKitImage(panel, "inset", {300, 160}).anchor(0, 0.5);
    uiMod::newText(panel, {"助阵灵兽：", 22, "newColor3"}).anchor(0, 0.5).at(16, -56);
    for (int i = 0; const Beast& beast : beasts) {
        if (50 + 88 * i > screenW()) break;
        headMod::createBeastHead(panel, beast.beastId, beast.starLv, 0.6).at(50 + 88 * i++, 14);
    }
    imgMod::newImage(panel, "assets/unpack/other/arrow11.png").setRotation(180).at(285, 0);
    // The flag is shared with the touch handler and belongs to this one panel; after a load the
    // new panel starts open again.
    auto isOpen = std::make_shared<bool>(true);
    uiMod::touchDelegate(panel, [panel, isOpen] {
        *isOpen = !*isOpen;
        // Folded, the panel moves 260 of its 300 to the left and leaves 40 with the arrow to
        // press.
        tween::to(panel, {.time = slideTime, .x = *isOpen ? 0.0 : -260.0, .easing = Easing::outQuint});
    });
}

// Draws the union ranking, folded and unfolded by a press, and returns the y of its lower edge.
// The value is that of the unfolded panel and does not change when it folds, so what stands below
// stays in place.
double EnterView::addRankPanel(const BaseInfo& data) {
    const Group panel = display::newGroup(gContent).at(0, board->area.top() + 90);
    const Group body = display::newGroup(panel);
    // The panel does not scroll: rows below the screen's foot are not drawn, and it is as tall as the rows drawn.
    const auto fits = [&panel](std::size_t row) {
        // With the panel at 150 on a screen 1136 high, row 24 stands at 150 + 66 + 960 = 1176,
        // exactly the limit, so 25 rows are drawn and the panel is 60 + 1000 = 1060 high.
        return panel.y() + 66 + 40.0 * static_cast<double>(row) <= screenH() + 40;
    };
    std::size_t rows = 0;
    while (rows < data.rankList.size() && fits(rows)) ++rows;
    const double height = 60 + static_cast<double>(rows) * 40.0;
    imgMod::newKitImage(body, "inset", {panelWidth, height}).anchor(0, 0);
    uiMod::newText(body, {"跨服联盟积分榜单", 24, "newColor3"}).at(panelWidth / 2, 26);
    const int myArea = routeRtUtils::getCurAreaId();
    const Count myUnion = gConfigure::union_().info.id;
    for (std::size_t i = 0; i < rows; ++i) {
        const UnionRow& row = data.rankList[i];
        const double y = 66 + 40.0 * static_cast<double>(i);
        // Area and union must both match, so a union with the same number in another area is not
        // marked as the player's. A row without a union id reads as -1.
        const bool isMine = row.areaId == myArea && row.unionId.count(-1) == myUnion;
        imgMod::newImage(body, cross + (isMine ? "rank_blue.png" : "rank_red.png")).at(24, y);
        uiMod::newText(body, {row.unionName, 22}).anchor(0, 0.5).at(44, y);
        uiMod::newText(body, {text::cat(row.score), 22, "newColor7"}).anchor(1, 0.5).at(panelWidth - 40, y);
    }
    const Image arrow =
        imgMod::newImage(body, "assets/unpack/other/arrow11.png").at(panelWidth - 15, height / 2).setRotation(90);
    arrow.setXScale(-1);
    auto isOpen = std::make_shared<bool>(true);
    // The touch area is a child of the panel and not of the sliding body, so it stays where it is
    // when the body folds away. It reaches 80 beyond the panel's right edge.
    const Shape touchArea = display::newRect(panel, {0, 0, panelWidth + 80, height}).setFillColor(Color::clear());
    uiMod::touchDelegate(touchArea, [body, arrow, isOpen] {
        *isOpen = !*isOpen;
        const bool willOpen = *isOpen;
        // The arrow turns at the press; at the end of the slide its direction is set from the
        // state that this slide was heading for, not by turning it once more.
        arrow.setXScale(-arrow.xScale());
        tween::to(body, {.time = slideTime, .x = willOpen ? 0.0 : -packedShift, .onComplete = [arrow, willOpen] {
                             arrow.setXScale(willOpen ? -1 : 1);
                         }});
    });
    return panel.y() + height;
}

void EnterView::addOwnGrade(const BaseInfo& data, double rankFoot) {
    // The grade's box stands clear of the rank panel's last row.
    constexpr double halfBox = 65, gap = 10;
    // With the area's top at 100, a rank panel ending at 300 leaves the box at its usual 420; one
    // ending at 600 pushes it to 600 + 65 + 10 = 675.
    const double y = std::max(board->area.top() + 320, rankFoot + halfBox + gap);
    const Image backdrop = imgMod::newImage(gContent, "assets/unpack/other_new/rank_box.png").at(100, y);
    const Group grade = display::newGroup(gContent).at(100, y);
    component::createGradeView(grade, data.myGradeId).setScale(0.7);
    uiMod::touchDelegate(grade, action(&Action::goGradeDetail));
    const Text score =
        uiMod::newText(gContent, {text::cat("活动积分：", data.myScore), 24}).anchor(0, 0.5).at(40, y + 90);
    // Box, grade and score are separate elements, so each has to be listed to be hidden from
    // players who have not signed up.
    signUpVisible.insert(signUpVisible.end(), {backdrop, grade, score});
}

void EnterView::addBottomRow() {
    const double y = board->area.bottom() - 170;
    rewardButton = myWidget::newButton(gContent, {.defaultFile = "assets/unpack/button/btn_activity_award_new.png",
                                                  .onRelease = action(&Action::enterReward)});
    rewardButton->root.at(screenMW() - 140, y);
    visitButton = myWidget::newButton(gContent, {.defaultFile = "assets/unpack/button/btn_battle_info.png",
                                                 .onRelease = action(&Action::goVisitInfo)});
    visitButton->root.at(screenMW(), y);
    const auto pursuit =
        myWidget::newButton(gContent, {.defaultFile = cross + "btn_pursuit.png", .onRelease = [this] {
                                           // The record is fetched at the press, so the pursuit
                                           // starts from the present state and not from the one at
                                           // loading. Without a record no state is passed.
                                           const auto fighter = callAction(&Action::fightMinister);
                                           callAction(&Action::goPursuit, fighter ? fighter->state : std::nullopt);
                                       }});
    pursuit->root.at(screenMW() + 140, y);
    // The reward button is left out and so stays visible whatever the sign-up state; the other two
    // appear only for qualified players.
    signUpVisible.insert(signUpVisible.end(), {visitButton->root, pursuit->root});
}

Widget<popupMod::PromptBox> EnterView::createGradeDetailView(const std::vector<GradeDetail>& gradeDetails) {
    const auto box = popupMod::createPromptBox({.parent = root, .style = 5, .label = {"段位说明"}, .height = 816});
    ScrollView::Options scroll{.x = 0, .y = 20, .width = 530, .height = 670, .horizontalScrollDisabled = true};
    const auto view = makeView<ScrollView>(box->content, scroll);
    constexpr double pitch = 120;
    // The grades are made as they come near the window.
    ui::stackInReach(view,
                     {.totalMember = static_cast<int>(gradeDetails.size()),
                      .createItem =
                          [view, details = std::make_shared<const std::vector<GradeDetail>>(gradeDetails)](int index) {
                              // The list counts its members from 1 and the vector from 0.
                              const GradeDetail& detail = (*details)[static_cast<std::size_t>(index - 1)];
                              const Group row = display::newGroup(view->getView());
                              uiMod::createLine(row, {.width = 500}).at(265, 0);
                              component::createGradeView(row, detail.gradeId).setScale(0.8).at(120, pitch / 2);
                              uiMod::newText(row, {text::cat("分数要求：", detail.needScore, "分"), 24})
                                  .anchor(0, 0.5)
                                  .at(240, pitch / 2);
                              return Object(row);
                          },
                      .heightOf = [](int) -> std::optional<double> { return pitch; }});
    return box;
}

Group EnterView::showPvpStrengthOrWuYi(Group parent, double totalStrength, double avatarStrength) {
    const Group panel = display::newGroup(parent);
    uiMod::createFadeBox(panel, {.normal = 15, .width = 320, .height = 40});
    uiMod::newText(panel, {"总强度：" + component::formatNum(totalStrength), 22, "newColor3"})
        .anchor(0, 0.5)
        .at(-140, 0);
    const Group avatar = display::newGroup(panel).at(0, 44);
    uiMod::createFadeBox(avatar, {.normal = 15, .width = 320, .height = 40});
    uiMod::newText(avatar, {"化身强度：" + component::formatNum(avatarStrength), 22}).anchor(0, 0.5).at(-140, 0);
    // The button's callback needs the button itself to change its text, but the button does not
    // exist until newButton returns. The shared holder is captured empty and filled by the
    // assignment, and the callback tests it before use.
    auto toggle = std::make_shared<Widget<myWidget::Button>>();
    *toggle = myWidget::newButton(
        panel, {.normal = 18, .label = {"收起", 20}, .width = 90, .height = 40, .onRelease = [avatar, toggle] {
                    // The new state is taken from what is visible now, so no separate flag is
                    // needed: hiding the lower line changes the label to "展开", showing it changes
                    // it back to "收起".
                    const bool isShown = !avatar.isVisible();
                    avatar.setVisible(isShown);
                    if (*toggle) (*toggle)->setText(isShown ? "收起" : "展开");
                }});
    toggle->at(210, 0);
    return panel;
}

}
