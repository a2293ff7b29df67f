/*
 * Draws the expedition's sign-up screen and keeps it current. The board and flag are built once;
 * load then empties the content group and fills it again from a SignUpRecord, choosing one phase
 * view by the stored dates and the isJoin and isWin values. The phase line counts down and asks
 * the scene to enter again when its time is up, and the waiting view polls in the same way, each
 * successful reply coming back through load. Small looping animations and a soldier who talks when
 * tapped complete the screen.
 */
#include "scenes/crossBattle/views/signUp/signUpView.hpp"

#include <algorithm>

#include "config/gEnum/chat.hpp"
#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "layer/chatBar.hpp"
#include "lib/common/timeTexts.hpp"
#include "lib/func/areas.hpp"
#include "lib/timelib/timelib.hpp"
#include "scenes/crossBattle/component.hpp"
#include "store/contests.hpp"

namespace crossBattle::signUp {
namespace {

const std::string art1 = "assets/scene/cross_battle/cross_battle1/";
const std::string art3 = "assets/scene/cross_battle/cross_battle3/";
constexpr Millis tick = 1000, dreamShownFor = 2275;
constexpr double dateY = 40, phaseLineY = 84, flagY = 250, mainY = 560, soldierScale = 1.2;
// The opposing area's name hangs below the flag and the limit banner below it, each clear of the other.
constexpr double bannerGap = 8;
// The limit stands at the banner's right end, past the words that the banner itself bears.
constexpr double limitFromBannerEnd = 45;

struct DreamLine {
    std::string text;
    // Width of the speech bubble, for lines that name none of their own.
    double width = 250;
};

/// What the sleeping soldier says, one line a tap, in this order.
const std::vector<DreamLine> tDreamCfg = {
    {"啊？圣上！", 176},
    {"末将只是闭目养神，绝没有偷懒！"},
    {"远征还没开始呢。", 200},
    {"圣上不如也歇一歇？"},
    {"末将这就去磨刀……明天再磨。"},
    {"罢了，告诉圣上几个秘诀！", 220},
    {"报名时设好五名主将，才能踏上远征之路。"},
    {"副将能分给主将一份血量与攻击。"},
    {"主将越多，万众一心的加成越高。"},
    {"出战前买些临时属性，胜算更大。"},
    {"末将当年一人能挡百人……在梦里。"},
    {"圣上的元宝够不够买出战次数呀？"},
    {"连胜达到场数，另有额外奖励。"},
    {"全歼敌方大臣，可得全歼分数。"},
    {"挑战书用完了，可以去合成。"},
    {"胜者区服的圣上，都能领取丰厚奖励。"},
    {"说了这么多，末将又困了……"},
    {"呼", 70},
    {"呼", 70},
    {"呼", 70},
    {"圣上还在？那再告诉您一个秘密。"},
    {"听说一直戳末将，会有奖励……"},
    {"骗您的！快回去批奏折吧。"},
};

/// Two soldiers at each lower corner, those on the left mirrored.
constexpr struct {
    double x;
    bool isMirrored;
} tSoliderCfg[] = {{90, true}, {210, true}, {540, false}, {660, false}};

// A stamp that is not set counts as not yet past.
bool isPast(std::optional<ServerStamp> stamp, ServerStamp now) { return stamp && *stamp <= now; }

}

SignUpView::SignUpView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    board = gameUiMod::createNewBoardBgNew(root, {.style = 1,
                                                  .titleImage = "cross_battle",
                                                  .bgPath = "assets/unpack/bg/crossbattle_bg3.jpg",
                                                  .ruleIndex = 56,
                                                  .rankListener = action(&Action::goRank),
                                                  .closeListener = action(&Action::goBack)});
    flag = imgMod::newImage(board->getOnBgGroup(), "assets/scene/cross_battle/battle_flag.png")
               .at(screenMW(), board->area.top() + flagY);
    // A group of its own, so that load can clear everything that depends on the record while board
    // and flag remain.
    gContent = display::newGroup(board->getOnBgGroup());
}

// Rebuilds the content from nothing on each reply, so the phase views need not update what an
// earlier call drew. Timers and anything outside gContent must be cleared by hand first.
void SignUpView::load(const SignUpRecord& data) {
    // A reply may find the view already gone, and there is then nothing to draw on.
    if (!root) return;
    gContent.removeChildren();
    // The waiting dots hang under root and not under gContent, so removeChildren does not reach
    // them.
    gPoint.remove();
    // Otherwise the previous countdown would go on drawing beside the one that addPhaseLine
    // starts.
    cdTimer.cancel();
    dreamIndex = 0;
    const auto& activity = gConfigure::crossBattle().activity;
    const ServerStamp now = timelib::getCurrentStamp();
    addDateLine(data);
    // Must precede addPhaseLine, whose drawing reads it.
    phaseY = board->area.top() + phaseLineY;
    const bool isRunning = data.activityState == 1;
    // This case ends with the date line and one picture: no soldiers, no countdown and no score
    // button.
    if (isRunning && data.isJoin == 3) {
        imgMod::newImage(gContent, art1 + "tip3.png").at(screenMW(), board->area.top() + 420);
        return;
    }
    // The end of sign-up belongs to this period and the end of the award time does not. From then
    // on a running activity shows just the soldiers and the phase line, with the score button.
    const bool isAfterSignUp = activity.joinEndDate <= now && now < activity.awardEndDate;
    if (!isRunning) {
        showNotOpenCaption();
        addNotOpenView();
    } else {
        addSoldiers();
        addPhaseLine();
        // The first match wins, so the order matters. A result goes before waiting, and the
        // battlefield takes what is left. `!data.isWin` asks whether the value is absent, not
        // whether it is 0: isJoin 4 without isWin waits, while isJoin 4 with isWin 0 goes to the
        // battlefield view.
        if (now < activity.joinEndDate)
            addSignUpView(data);
        else if (isAfterSignUp && (data.isWin == 2 || data.isWin == 3))
            addResultView(data);
        else if (isAfterSignUp && data.isJoin == 4 && !data.isWin)
            addWaitingView(data);
        else if (isAfterSignUp)
            addBattlefieldView(data);
    }
    gameUiMod::createRankScoreBtn(gContent, {.style = 2, .activityType = 3, .id = 22})
        ->root.at(70, board->area.top() + 340);
}

void SignUpView::addDateLine(const SignUpRecord& data) {
    const auto& activity = gConfigure::crossBattle().activity;
    // No line without a start time, nor once the end date has been reached.
    if (activity.startTime.seconds <= 0 || isPast(activity.endDate, timelib::getCurrentStamp())) return;
    uiMod::richText(gContent,
                    {{.content = "活动开启时间："},
                     {.content = timelib::getDateFormat(activity.startTime) + "~" +
                                 timelib::getDateFormat(activity.endTime) + data.timeTip,
                      .color = "newColor3"}},
                    {.size = 24})
        .anchor(0.5, 0.5)
        .at(screenMW(), board->area.top() + dateY);
}

void SignUpView::showNotOpenCaption() {
    phaseText.remove();
    phaseText = uiMod::richText(gContent, {{.content = "活动状态:"}, {.content = "未开启", .color = "newColor11"}},
                                {.size = 26})
                    .anchor(0.5, 0.5)
                    .at(screenMW(), board->area.top() + phaseLineY);
}

// Shows the current phase with its remaining time, redraws it each second and loads the screen
// again after it runs out.
void SignUpView::addPhaseLine() {
    const component::ActivityData phase = component::getActivityData();
    // Checks the stored state, whereas load went by the record; if the two differ, the caption
    // says not open and no timer starts.
    if (gConfigure::crossBattle().activity.activityState != 1) return showNotOpenCaption();
    const ServerStamp target = phase.target;
    // Shared so that the value survives from one tick to the next inside the timer's callback.
    auto remaining = std::make_shared<Count>(phase.remaining);
    const auto draw = [this, caption = phase.caption](Count left) {
        phaseText.remove();
        phaseText = uiMod::richText(gContent,
                                    {{.content = caption}, {.content = common::formatTime(left), .color = "newColor3"}},
                                    {.size = 26})
                        .anchor(0.5, 0.5)
                        .at(screenMW(), phaseY);
    };
    draw(*remaining);
    // The time left is worked out anew from the target on each tick, so late ticks do not add up
    // to a wrong clock. With 1 left, the next tick draws 0 and the one after that cancels the
    // timer and loads again.
    cdTimer = timer::every(gContent, tick, [this, draw, remaining, target] {
        if (*remaining <= 0) {
            // Cancelled before the request, or each further tick would send another while the
            // reply is under way.
            cdTimer.cancel();
            return callAction(&Action::enter, false);
        }
        *remaining = target - timelib::getCurrentStamp();
        draw(*remaining);
    });
}

void SignUpView::addSoldiers() {
    const Rect area = board->area;
    for (const auto& place : tSoliderCfg) {
        const Image soldier =
            imgMod::newImage(gContent, art3 + "solider_back.png").anchor(0.5, 1).at(place.x, area.bottom() - 90);
        // A negative x scale mirrors the picture, so the size must be applied together with the
        // sign.
        soldier.setXScale(place.isMirrored ? -soldierScale : soldierScale).setYScale(soldierScale);
    }
}

// The caption ends at the middle of the screen and the digits begin 6 to the right of it, so the
// line keeps its place however long the number is.
Group SignUpView::rankLine(Count currentRank, double y) {
    const Group line = display::newGroup(gContent).at(screenMW(), y);
    uiMod::newText(line, {"当前排名：", 26}).anchor(1, 0.5);
    uiMod::createNumImage(line, {.str = text::cat(currentRank), .gAnchorX = 0}).at(6, 0);
    return line;
}

void SignUpView::addSignUpView(const SignUpRecord& data) {
    const Rect area = board->area;
    myWidget::newButton(gContent, {.defaultFile = "assets/unpack/button/btn_activity_award_new.png",
                                   .onRelease = action(&Action::goActivityAward)})
        ->root.at(70, area.top() + 220);
    // Only a present 0 counts as already set; an absent isJoin gives the sign-up button.
    const bool isSet = data.isJoin == 0;
    const auto& activity = gConfigure::crossBattle().activity;
    // Fixed when the view is drawn and captured by the button. If sign-up opens later, the button
    // changes only with the next load.
    const bool hasStarted = activity.joinStartDate <= timelib::getCurrentStamp();
    const auto main = myWidget::newButton(
        gContent,
        {.defaultFile = art3 + (isSet ? "battle_set.png" : "btn_signup.png"), .onRelease = [this, hasStarted] {
             if (hasStarted) return callAction(&Action::goBattleSet);
             popupMod::createPromptBox({.label = {"提  示"},
                                        .container = {.text = "报名还未开始"},
                                        .buttonType = popupMod::Buttons::confirm});
         }});
    main->root.at(screenMW(), area.top() + mainY);
    // Grey is only a look: the tap answers.
    if (!hasStarted) main->setIsGray(true, true);
    double y = area.top() + mainY + 120;
    if (isSet) {
        rankLine(data.currentRank, y);
        y += 50;
        // The comparison needs both values; if either is missing the line is left out.
        if (data.lastWeekActivePoints && data.weekActivePointsRequired) {
            // Reaching the requirement exactly is enough: 100 of 100 is not short, 99 of 100 is.
            const bool isShort = *data.lastWeekActivePoints < *data.weekActivePointsRequired;
            uiMod::richText(gContent,
                            {{.content = "上周活跃/最低上周活跃："},
                             {.content = text::cat(*data.lastWeekActivePoints, "/", *data.weekActivePointsRequired),
                              .color = isShort ? "newColor11" : "newColor3"}},
                            {.size = 24})
                .anchor(0.5, 0.5)
                .at(screenMW(), y);
        }
    } else if (data.weekActivePointsRequired) {
        uiMod::newText(gContent, {text::cat("报名限制：上周活跃值≥", *data.weekActivePointsRequired), 24})
            .at(screenMW(), y);
    }
    addLimitBanner(data);
    commonLayer::createChatBar(gContent, {.style = 4,
                                          .schemeType = 4,
                                          .channelId = gEnum::Chat::CHANNEL_CROSS_BATTLE,
                                          .pubChatId = callAction(&Action::chatId)});
}

// Stacks the opposing area's name, if there is one, and the limit banner below the flag, and
// returns the banner's lower edge so that a caller can continue beneath it.
double SignUpView::addLimitBanner(const SignUpRecord& data) {
    double top = flag.boundsInParent().bottom() + bannerGap;
    if (data.enemyAreaId) {
        const Text area =
            uiMod::strokeText(gContent, {"【" + func::createAreaTxt(*data.enemyAreaId) + "】", 28, "newColor11"});
        // Positions are centres, hence the half height. With the flag ending at 300 and a name 30
        // high, the name is centred at 323 and the banner starts at 346.
        area.at(screenMW(), top + area.height() / 2);
        top += area.height() + bannerGap;
    }
    const Group banner = display::newGroup(gContent);
    const Image tip = imgMod::newImage(banner, art1 + "fight_tip.png");
    uiMod::createNumImage(banner, {.str = text::cat(data.limitNum)}).at(tip.width() / 2 - limitFromBannerEnd, 0);
    banner.at(screenMW(), top + tip.height() / 2);
    return top + tip.height();
}

void SignUpView::addResultView(const SignUpRecord& data) {
    const Rect area = board->area;
    // load calls this only for isWin 2 or 3, so the second picture stands for 3.
    imgMod::newImage(gContent, data.isWin == 2 ? art1 + "tip5.png" : art3 + "tip6.png")
        .at(screenMW(), area.top() + 420);
    if (data.enemyAreaId)
        uiMod::strokeText(gContent, {"【" + func::createAreaTxt(*data.enemyAreaId) + "】", 28, "newColor11"})
            .at(screenMW(), area.top() + 300);
    myWidget::newButton(gContent,
                        {.defaultFile = art3 + "btn_award.png", .onRelease = action(&Action::goActivityAward)})
        ->root.at(screenMW(), area.top() + mainY + 60);
}

void SignUpView::addBattlefieldView(const SignUpRecord& data) {
    const Rect area = board->area;
    myWidget::newButton(gContent,
                        {.defaultFile = art3 + "btn_gofield.png", .onRelease = action(&Action::goBattleField)})
        ->root.at(screenMW(), area.top() + mainY);
    // Without isJoin the button to the battlefield is all there is.
    if (!data.isJoin) return;
    const double y = area.top() + 380;
    // 1 and -1 have pictures of their own; any other value that gets this far shares the last one
    // and shows the rank below the button.
    if (*data.isJoin == 1) {
        imgMod::newImage(gContent, art1 + "tip1.png").at(screenMW(), y);
        uiMod::createNumImage(gContent, {.str = text::cat(data.currentRank), .gAnchorX = 0}).at(screenMW() + 110, y);
    } else if (*data.isJoin == -1) {
        imgMod::newImage(gContent, art1 + "tip7.png").at(screenMW(), y);
    } else {
        imgMod::newImage(gContent, art1 + "tip2.png").at(screenMW(), y);
        rankLine(data.currentRank, area.top() + mainY + 120);
    }
}

// Shown while the reply has isJoin 4 and no isWin. It animates three dots and asks for the state
// again after a second.
void SignUpView::addWaitingView(const SignUpRecord& data) {
    const Rect area = board->area;
    const Image tip = imgMod::newImage(gContent, art1 + "tip4.png");
    // The tip stays at 460 unless the banner reaches too low. With the area starting at 0, a
    // banner ending at 450 and a tip 60 high, it moves to 450 + 8 + 30 = 488.
    const double y = std::max(area.top() + 460, addLimitBanner(data) + bannerGap + tip.height() / 2);
    tip.at(screenMW(), y);
    gPoint = display::newGroup(root).at(screenMW() + tip.width() / 2 + 14, y + 10);
    for (int i = 0; i < 3; ++i)
        imgMod::newImage(gPoint, "assets/unpack/other_new/green_point.png").at(i * 12, 0).setVisible(false);
    // The dots step through none, one, two and three, a second each.
    auto shown = std::make_shared<int>(0);
    // The function schedules itself again, so it holds itself by a weak pointer; a strong one
    // would be a cycle that keeps it alive for good.
    const auto step = std::make_shared<Fn<void()>>();
    *step = [points = gPoint, shown, weak = std::weak_ptr<Fn<void()>>(step)] {
        for (int i = 0; i < 3; ++i) points.child(i).setVisible(i < *shown);
        *shown = (*shown + 1) % 4;
        tween::wait(
            points, tick,
            [weak] {
                // Once the owner has let go of the function the lock fails and the chain ends
                // quietly.
                if (const auto next = weak.lock()) (*next)();
            },
            "battle_point");
    };
    // The group owns the step from here on. Without this the function would be released when
    // addWaitingView returns, and the dots would stop after the first step.
    gPoint.attach(step);
    (*step)();
    updateTimer.cancel();
    // Fires once. Another poll follows only if the reply leads load back to this view, and `true`
    // keeps failures quiet.
    updateTimer = timer::after(gContent, tick, [this] { callAction(&Action::enter, true); });
}

void SignUpView::addNotOpenView() {
    const Rect area = board->area;
    imgMod::newImage(gContent, art1 + "nothing.png").at(screenMW(), area.top() + 360);
    const Group soldier = display::newGroup(gContent).at(screenMW(), area.bottom() - 260);
    imgMod::newImage(soldier, art3 + "solider_sleep.png");
    uiMod::touchDelegate(soldier, [this] { tapSoldier(); });
    snores = display::newGroup(soldier).at(-40, -120);
    // Each is larger than the last and further up and to the left, in sizes 26, 30 and 34, and all
    // stay hidden until stepSnores shows them.
    for (int i = 0; i < 3; ++i)
        uiMod::newText(snores, {"呼", 26.0 + 4 * i, "newColor19"}).at(-30 * i, -30 * i).setVisible(false);
    stepSnores();
}

// Starts the snoring from silence, both on first display and after a speech bubble has gone.
void SignUpView::stepSnores() {
    // Ends the waits of an earlier run first, so that two chains do not step the same three texts.
    tween::cancel(Tweens("battle_sleep"));
    for (int i = 0; i < 3; ++i) snores.child(i).setVisible(false);
    // Begins at 1, unlike the waiting dots, because the wait comes before the first showing: after
    // one second one snore is seen, then two, three and none.
    auto shown = std::make_shared<int>(1);
    const auto step = std::make_shared<Fn<void()>>();
    *step = [group = snores, shown, weak = std::weak_ptr<Fn<void()>>(step)] {
        tween::wait(
            group, tick,
            [group, shown, weak] {
                for (int i = 0; i < 3; ++i) group.child(i).setVisible(i < *shown);
                *shown = (*shown + 1) % 4;
                if (const auto next = weak.lock()) (*next)();
            },
            "battle_sleep");
    };
    snores.attach(step);
    (*step)();
}

// Replaces the snores with the next line of speech and brings them back after 2275 ms without a
// further tap.
void SignUpView::tapSoldier() {
    snores.setVisible(false);
    dreamBubble.remove();
    const DreamLine& line = tDreamCfg[dreamIndex];
    // Hung on the soldier's group and not on the snores, which have just been hidden.
    dreamBubble = display::newGroup(snores.parent()).at(60, -200);
    gameUiMod::createBubbleBox(dreamBubble, {.label = {line.text, 24}, .width = line.width, .height = 100});
    // A quick second tap would otherwise have its bubble removed by the first one's timer; now
    // each line gets its full time.
    dreamTimer.cancel();
    dreamTimer = timer::after(gContent, dreamShownFor, [this] {
        dreamBubble.remove();
        snores.setVisible(true);
        stepSnores();
    });
    // After the last line the speech starts over from the first, so the index stays within the
    // list.
    dreamIndex = (dreamIndex + 1) % tDreamCfg.size();
}

}
