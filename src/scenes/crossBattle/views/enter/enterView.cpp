/*
 * Draws the expedition hub and keeps it current. The constructor builds what outlasts a load: the
 * board, its three layers, the battle line and the pieces of the fight animation. `load` then
 * rebuilds the rest from a record and starts a poll, whose records go to `updateView` for the
 * scores and `updateActivityView` for the phase, until the result is shown. A countdown asks for a
 * full enter when a phase runs out. The remembered scores live in `gConfigure`, outside the view,
 * so counting goes on from the value last reached.
 */
#include "scenes/crossBattle/views/enter/enterView.hpp"

#include <algorithm>
#include <cstdlib>

#include "config/gEnum/chat.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/dialogMod.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/particleMod.hpp"
#include "host/kit/spineMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "layer/chatBar.hpp"
#include "lib/animations/loops.hpp"
#include "lib/animations/shakes.hpp"
#include "lib/animations/stamps.hpp"
#include "lib/common/timeTexts.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/layout.hpp"
#include "lib/timelib/timelib.hpp"
#include "scenes/crossBattle/component.hpp"
#include "scenes/crossBattle/settlements.hpp"
#include "scenes/crossBattle/views/enter/sortieButton.hpp"
#include "store/contests.hpp"

namespace crossBattle::enter {
namespace {

const std::string bgPath = "assets/unpack/bg/crossbattle_bg1.jpg";
const std::string art = "assets/scene/cross_battle/cross_battle3/";
const std::string other = "assets/unpack/other_new/";
constexpr Millis tauntEvery = 3000, countdownEvery = 1000, countEvery = 30;
constexpr Millis settleTime = 1000, maskFade = 300, flagClip = 400, secondFireDelay = 1000;

// Places on the board, from the top of its room.
constexpr double ownX = 190, enemyX = 560;
constexpr double phaseY = 40, areaY = 120, scoreLabelY = 165, scoreY = 215, versusY = 175;
// The names ending in `AboveFoot` are subtracted from the bottom of the room instead.
constexpr double flagY = 360, battleLineY = 560, soldiersAboveFoot = 330, leaderAboveFoot = 420;
constexpr double buttonRowAboveFoot = 250, chatAboveBill = 44;
// The challenge button stands clear of the larger sortie button at the row's right end.
constexpr double rewardsX = 70, battleInfoX = 190, challengeX = 490, sortieX = 650, sortieAboveRow = 40;
// Least gap kept both to the screen's right edge and between the challenge and sortie buttons.
constexpr double sortieMargin = 8;
// A taunt hangs below the scores, so that it hides neither side's area nor score.
constexpr double tauntBelowScore = 40;

const std::vector<std::string> battleCries = {"受死吧！", "鼠辈，拿命来！", "还不束手就擒！"};
const std::vector<std::string> taunts = {"无知小儿!", "你可是怕了?", "谁敢应战?", "来者何人?"};

struct Report {
    std::string line, answer;
};
// Type 0 reports a partial success and 1 a complete one; any other number gives the report of
// defeat.
Report reportOf(int dialogType) {
    switch (dialogType) {
        case 0: return {"启禀皇上,微臣此次出使,虽未取得完胜,却也挫败其属下众多大臣。", "爱卿辛苦了。"};
        case 1: return {"启禀皇上,微臣此次出使,凭借三寸不烂之舌将其众位大臣说得哑口无言！", "爱卿真乃国之栋梁！"};
        default: return {"微臣出师不利，有负圣恩，还请皇上降罪！", "朕要你何用？退下！"};
    }
}

// The end is left out, so a stamp on the border belongs to the next span: with 100 to 200, 100 is
// inside and 200 is not.
bool isBetween(ServerStamp from, ServerStamp now, ServerStamp until) { return from <= now && now < until; }

}

// The sides get their x here because flags, areas, badges and taunts are all placed from it later.
EnterView::EnterView(Group parent, Delegate<Action> delegate, std::shared_ptr<const Model> model,
                     std::shared_ptr<Animation> animation, bool isEnterAni)
    : ActivityView(parent, delegate), model(std::move(model)), animation(std::move(animation)), isEnterAni(isEnterAni) {
    own.x = ownX;
    enemy.x = enemyX;
    addFrame();
    playEntrance();
}

void EnterView::addFrame() {
    board = gameUiMod::createNewBoardBgNew(root, {.sTitle = "跨服远征",
                                                  .titleImage = "cross_battle",
                                                  .bgPath = bgPath,
                                                  .ruleIndex = 56,
                                                  .rankListener = action(&Action::goRank),
                                                  .closeListener = action(&Action::goBack)});
    const Rect area = board->area;
    const Group content = board->getOnBgGroup();
    // `gBack` holds the battle line, flags and taunts, `gMiddle` what `load` rebuilds, and `gTop`
    // the fight pieces, the billboard and the report. Only the content in `gMiddle` is thrown away
    // as a whole on a reload.
    gBack = display::newGroup(content);
    gMiddle = display::newGroup(content);
    gTop = display::newGroup(content);
    animation->addObj("battle_gTop", gTop);

    addBattleLine(gBack, isEnterAni);
    backdrop = imgMod::newImage(gBack, art + "battle_solider.png")
                   .anchor(0.5, 1)
                   .at(screenMW(), area.bottom() - soldiersAboveFoot + 160);
    own.flagG = display::newGroup(gBack);
    // Both sides share one group, so `addFlags` clears the two flags with a single call.
    enemy.flagG = own.flagG;

    boxTimer = timer::every(gBack, tauntEvery, [this] { showTaunt(); });
    // Starts paused; `updateActivityView` lets it run once the fighting phase has begun.
    boxTimer.pause();

    // Covers the screen and takes all touches until `playEntrance` hides it, at once or after the
    // fade.
    mask = display::newRect(root, {0, 0, screenW(), screenH()}).setFillColor(Color::black()).swallowTouches();
    addFightEntryObjects();
}

// Called once for each of two copies. The one in `gBack` is the standing scenery; the one in
// `gTop` stays hidden and is handed to the shared animation object, its three figures through
// `spine` and the whole line by name.
void EnterView::addBattleLine(Group parent, bool isSettling) {
    const Group line = display::newGroup(parent).at(screenMW(), board->area.top() + battleLineY);
    const struct {
        const char* name;
        double y;
        // Points at the animation's own field, which is filled for the `gTop` copy only; the
        // scenery must not overwrite it.
        Object* member;
    } parts[] = {{"crossbattle_yun", -140, &animation->spine.imgYun},
                 {"crossbattle_qi", 0, &animation->spine.imgQi},
                 {"crossbattle_qi_xia", 110, &animation->spine.imgQi2}};
    for (const auto& part : parts) {
        const Skeleton figure =
            spineMod::create(line, {.spineName = part.name, .animationName = part.name, .isLoop = true});
        // The clouds and flags loop, as their design has it, so the hub never rests; the rest check knows.
        figure.show({.animationName = part.name, .isLoop = true}).play().at(0, part.y);
        if (parent == gTop) *part.member = figure;
        // Each figure starts 30 lower and a tenth larger, then settles into its place.
        if (isSettling) tween::from(figure, {.time = settleTime, .y = part.y + 30, .scale = 1.1});
    }
    if (isSettling) tween::from(line, {.time = 200, .alpha = 0});
    if (parent == gTop) {
        line.setVisible(false);
        animation->addObj("battle_spine", line);
    }
}

// Prepares the pieces that the animation object reaches by name, so the strings are keys and must
// match on both sides. The leader is visible from the start; the background copy, the soldiers and
// the battle cry wait hidden.
void EnterView::addFightEntryObjects() {
    const Rect area = board->area;
    // A second copy of the background that, once shown, hides the hub below it and keeps touches
    // from it.
    const Image front = imgMod::newImage(gTop, bgPath).anchor(0.5, 1).at(screenMW(), screenH()).swallowTouches();
    front.setVisible(false);
    animation->addObj("battle_imgFront", front);
    addBattleLine(gTop, false);
    const Image soldiers = imgMod::newImage(gTop, art + "battle_solider.png")
                               .anchor(0.5, 1)
                               .at(screenMW(), area.bottom() - soldiersAboveFoot + 160);
    soldiers.setVisible(false);
    animation->addObj("battle_imgSoliders", soldiers);
    const Image leader =
        imgMod::newImage(gTop, art + "fight_solider.png").at(screenMW(), area.bottom() - leaderAboveFoot);
    if (isEnterAni) tween::from(leader, {.time = settleTime, .scale = 1.1});
    animation->addObj("battle_imgSolider1", leader);
    const Group cry = display::newGroup(gTop).at(screenMW() + 90, area.bottom() - leaderAboveFoot - 130);
    gameUiMod::createBubbleBox(
        cry, {.label = {rng::pick(battleCries), 26}, .width = 220, .height = 80, .isAnimated = false});
    cry.setVisible(false);
    animation->addObj("battle_gSolider1Box", cry);
}

void EnterView::playEntrance() {
    if (!isEnterAni) {
        mask.setVisible(false);
        return;
    }
    tween::from(backdrop, {.time = settleTime, .dy = 40, .scale = 1.1});
    tween::from(board->gPanelBg, {.time = settleTime, .scale = 1.1});
    tween::to(mask, {.time = maskFade, .alpha = 0, .onComplete = [mask = mask] {
                         mask.setVisible(false);
                         // Made opaque again only after it is hidden, so the mask is ready to
                         // cover the screen another time.
                         mask.setAlpha(1);
                     }});
}

// The order matters: the countdown needs the phase line and `remaining`, the scores need the
// holders made by `addAreas`, and the result greys flags and areas that must already stand.
void EnterView::load(const LoadOptions& options) {
    record = options.data;
    // Takes the phase line, buttons, areas and scores of the last load with it; their handles are
    // set anew below.
    gContent.remove();
    gContent = display::newGroup(gMiddle);
    gResult = display::newGroup(gContent);
    addPhaseLine(record);
    startCountdown(record);
    addButtons(record);
    addAreas(record);
    // The billboard hangs on `gTop` and is kept over reloads, so it is built only when there is
    // none.
    if (!gBill) addBill(record);
    addFlags();
    updateView(record);
    // A polled record changes only the scores, the result and the MVP; buttons and areas wait for
    // the next full load.
    updateTimer.start(gContent, [this] {
        callAction(&Action::updateEnter, updateTimer
                                             .turn<HubRecord>([this](const HubRecord& refreshed) {
                                                 updateView(refreshed);
                                                 updateActivityView(refreshed);
                                                 return Poll::rest;
                                             })
                                             .onSuccess);
    });
    // Has to follow the start of the poll, because a finished contest stops it in `showEndView`.
    // It also follows `addButtons`, whose buttons it may remove.
    updateActivityView(record);
    // With `isJoin` 2 or -1 the player gets no line-up, challenge or sortie button, whatever the
    // phase.
    if (record.isJoin == 2 || record.isJoin == -1) {
        btnBattleInfo.remove();
        btnChallenge.remove();
        if (btnSortie) btnSortie->root.remove();
    }
    gDialog.remove();
    if (options.dialogType && options.ministerId) showDialog(*options.dialogType, *options.ministerId);
    addVersus();
    // When there is a report to show, the grade change waits until `showDialog` closes.
    if (model->gradeInfo && !options.dialogType && !options.ministerId) showGrade(1);
}

void EnterView::addPhaseLine(const HubRecord& data) {
    phaseLine = display::newGroup(gContent).at(screenMW(), board->area.top() + phaseY);
    imgMod::newKitImage(phaseLine, "inset", {520, 48});
    const component::ActivityData phase = component::getActivityData();
    // Kept as a member, since `startCountdown` works out its target from it right afterwards.
    remaining = phase.remaining;
    phaseText = display::newGroup(phaseLine);
    uiMod::richText(
        phaseText,
        {{.content = phase.caption}, {.content = common::formatTime(remaining) + data.timeTip, .color = "newColor3"}},
        {.size = 26})
        .anchor(0.5, 0.5);
}

void EnterView::startCountdown(const HubRecord& data) {
    // The timer hangs on `root` and so outlives `gContent`; without this a reload would leave two
    // countdowns running.
    cdTimer.cancel();
    // The end is fixed once and the rest is measured against the clock, so a late tick causes no
    // drift. With 90 left at stamp 1000 the target is 1090, and a tick at 1003 shows 87.
    const ServerStamp target = timelib::getCurrentStamp() + remaining;
    cdTimer = timer::every(root, countdownEvery, [this, target, timeTip = data.timeTip, state = data.activityState] {
        // Tested before the new value is worked out, so the tick that reaches 0 still draws it and
        // the next one acts. The timer is cancelled first, so that this happens once.
        if (remaining <= 0) {
            cdTimer.cancel();
            // In state 1 a full enter loads the next phase, and the poll is stopped if that is
            // refused. In any other state the time for rewards has ended, and confirming leads
            // back.
            if (state == 1) {
                callAction(&Action::enter, guard([this] { updateTimer.stop(); }));
            } else {
                popupMod::createPromptBox({.label = {"提  示"},
                                           .container = {.text = "领奖期已结束"},
                                           .buttonType = popupMod::Buttons::confirm,
                                           .okListener = action(&Action::goBack)});
            }
            return;
        }
        remaining = target - timelib::getCurrentStamp();
        phaseText.remove();
        phaseText = display::newGroup(phaseLine);
        uiMod::richText(phaseText,
                        {{.content = component::getActivityData().caption},
                         {.content = common::formatTime(remaining) + timeTip, .color = "newColor3"}},
                        {.size = 26})
            .anchor(0.5, 0.5);
    });
}

void EnterView::addButtons(const HubRecord& data) {
    const double rowY = board->area.bottom() - buttonRowAboveFoot;
    const auto rewards =
        myWidget::newButton(gContent, {.defaultFile = "assets/unpack/button/btn_activity_award_new.png",
                                       .onRelease = action(&Action::goActivityAward)});
    rewards->root.at(rewardsX, rowY);
    rewards->setRoundNum(model->activityAwardFlag == 1);
    gameUiMod::createRankScoreBtn(gContent, {.style = 2, .activityType = 3, .id = 22})->root.at(rewardsX, rowY - 120);
    btnBattleInfo = myWidget::newButton(gContent, {.defaultFile = "assets/unpack/button/btn_battle_info.png",
                                                   .onRelease = action(&Action::goBattleSet)});
    btnBattleInfo->root.at(battleInfoX, rowY);
    btnBattleInfo->setRoundNum(data.defendFlag == 1);
    commonLayer::createChatBar(gContent, {.style = 2,
                                          .schemeType = 4,
                                          .channelId = gEnum::Chat::CHANNEL_CROSS_BATTLE,
                                          .pubChatId = model->chatId,
                                          .y = screenH() - EX_B() - gameUiMod::Billboard::barHeight - chatAboveBill});
    btnChallenge = myWidget::newButton(
        gContent, {.defaultFile = "assets/unpack/button/btn_challenge.png", .onRelease = action(&Action::goChallenge)});
    btnChallenge->root.at(challengeX, rowY);
    // A fight under way with a `fightId` takes the button away, and without one puts a mark on it.
    // With `fightNone` the button stays but turns grey.
    if (data.challengeState == fightUnderWay) {
        if (data.fightId)
            btnChallenge.remove();
        else
            btnChallenge->setRoundNum(true);
    } else if (data.challengeState == fightNone) {
        func::setGray(btnChallenge->root);
    }
    btnSortie = makeView<SortieButton>(gContent, delegate, data);
    btnSortie->root.at(sortieX, rowY - sortieAboveRow);
    // The minister's figure that stands in for the button while he fights is wider than it: keep it on the screen,
    // and the challenge button clear of it on its left.
    const double overflow = btnSortie->root.contentBounds().right() - (screenW() - sortieMargin);
    // On a screen 750 wide the limit is 742; a figure that reaches 760 overflows by 18, so the
    // button moves from 650 to 632.
    if (overflow > 0) btnSortie->root.setX(sortieX - overflow);
    if (!btnChallenge) return;
    // Measured after the sortie button has moved, since that may have brought it closer. If the
    // challenge button ends at 540 and the other begins at 530, the overlap is 18 and it moves
    // from 490 to 472.
    const double overlap =
        btnChallenge->root.contentBounds().right() + sortieMargin - btnSortie->root.contentBounds().left();
    if (overlap > 0) btnChallenge->root.setX(challengeX - overlap);
}

void EnterView::addAreas(const HubRecord& data) {
    const double top = board->area.top();
    // Pointers to the sides are paired with their ids, so that the groups are stored in the
    // members themselves.
    for (auto [side, areaId] : {std::pair{&own, data.myAreaId}, std::pair{&enemy, data.enemyAreaId}}) {
        side->areaG = display::newGroup(gContent).at(side->x, top + areaY);
        // Without an id the group stays empty but still exists, and the score is shown as usual.
        if (areaId) uiMod::strokeText(side->areaG, {"【" + func::createAreaTxt(*areaId) + "】", 28, "newColor2"});
        uiMod::strokeText(gContent, {"远征分数", 24}).at(side->x, top + scoreLabelY);
        side->scoreG = display::newGroup(gContent).at(side->x, top + scoreY);
    }
}

void EnterView::addFlags() {
    if (!own.flagG) return;
    // The flags lie in `gBack`, which a reload does not clear, so the old pair has to go here.
    own.flagG.removeChildren();
    const std::string frames = isEnterAni ? "all" : "five";
    // A little towards the screen's sides, so that the MVP frame of the award period stands between the flags.
    constexpr double flagOutwards = 28;
    for (auto [side, name] : {std::pair{&enemy, "redflag"}, std::pair{&own, "blueflag"}}) {
        // The own flag moves from 190 to 162 and the enemy's from 560 to 588, each away from the
        // middle.
        const double x = side->x + (side->x < screenMW() ? -flagOutwards : flagOutwards);
        side->flag = spriteMod::createSprite(own.flagG, {.sprName = name, .time = flagClip, .strIndex = frames})
                         .play()
                         .at(x, board->area.top() + flagY);
    }
}

void EnterView::updateView(const HubRecord& data) {
    if (!gContent) return;
    // Stored before the scores are drawn, because `showScore` reads the result from `record`.
    record.isWin = data.isWin;
    auto& remembered = gConfigure::crossBattle();
    showScore(enemy, data.enemyScore, remembered.beEnemyScore, true);
    showScore(own, data.myScore, remembered.beMyScore, false);
}

// Shows a score at once if it equals the remembered one, otherwise counts towards it, up or down.
// `remembered` is held by reference in the timer, so it must outlive the view's groups, as the one
// in `gConfigure` does.
void EnterView::showScore(Side& side, Count score, Count& remembered, bool isEnemy) {
    // Results 2 and 3 are those where `showEndView` puts badges in place of the scores, so
    // counting would draw into a cleared holder.
    const auto isFrozen = [this] { return record.isWin == 2 || record.isWin == 3; };
    const auto isLoser = [this, isEnemy] {
        // The enemy has lost with 1 or 3, the own side with 2 or 4; the loser's digits are grey.
        return isEnemy ? (record.isWin == 1 || record.isWin == 3) : (record.isWin == 2 || record.isWin == 4);
    };
    const Group holder = side.scoreG;
    const auto draw = [holder, isEnemy, isLoser](Count shown) {
        holder.removeChildren();
        uiMod::createNumImage(
            holder, {.str = text::cat(shown), .color = isEnemy ? "red4" : "green1", .scale = isEnemy ? 1.2 : 1.0});
        if (isLoser()) func::setGray(holder);
    };
    // A new record may arrive while the last count still runs, and two timers would draw different
    // numbers into one holder.
    side.counting.cancel();
    if (remembered == score) {
        draw(score);
        return;
    }
    if (isFrozen()) return;
    const Count from = remembered;
    // A gap of 700 gives steps of 30, done in 24 ticks or about 0.7 seconds. A gap under 24 would
    // round down to 0 and never end, hence at least 1.
    const Count step = std::max<Count>(std::abs(from - score) * 3 / 70, 1);
    auto shown = std::make_shared<Count>(from);
    // The handle exists before the timer does, so that the callback can cancel the timer it runs
    // in.
    auto counting = std::make_shared<Timer>();
    *counting = timer::every(holder, countEvery, [=, &remembered] {
        if (isFrozen()) return counting->cancel();
        *shown = score > *shown ? std::min(score, *shown + step) : std::max(score, *shown - step);
        draw(*shown);
        if (*shown == score) {
            // Written only at the end, so a count broken off by a reload or a result starts again
            // from the old score.
            remembered = score;
            counting->cancel();
        }
    });
    side.counting = *counting;
}

// Picks what the phase allows, by the stamps of the activity. Outside the spans tested here
// nothing changes, and the taunts keep the state they had.
void EnterView::updateActivityView(const HubRecord& data) {
    if (!gContent) return;
    record.isWin = data.isWin;
    record.mvpInfo = data.mvpInfo;
    // Each record draws the result afresh; without clearing, badges and portraits would pile up
    // with the poll.
    gResult.removeChildren();
    const auto& activity = gConfigure::crossBattle().activity;
    const ServerStamp now = timelib::getCurrentStamp();
    if (isBetween(activity.endDate, now, activity.awardEndDate)) {
        btnChallenge.remove();
        if (btnSortie) btnSortie->root.remove();
        // Cancelled and not just paused, as no more fighting follows in this contest.
        boxTimer.cancel();
        gRandBox.remove();
        // As long as neither result 2 or 3 nor an MVP has come, the contest counts as being
        // settled. The poll goes on, and a later record brings the end view.
        if (record.isWin != 2 && record.isWin != 3 && !record.mvpInfo) return showSettling();
        if (record.mvpInfo) showMvp(*record.mvpInfo);
        showEndView();
    } else if (isBetween(activity.joinEndDate, now, activity.startDate)) {
        boxTimer.pause();
    } else if (activity.startDate <= now && now <= activity.endDate) {
        boxTimer.resume();
    }
}

void EnterView::showSettling() {
    const Rect area = board->area;
    imgMod::newImage(gResult, "assets/scene/union/union_3/state1_default.png")
        .anchor(1, 1)
        .at(screenW(), area.bottom() - 120);
    gameUiMod::createBubbleBox(gResult,
                               {.label = {"圣上请稍后,正在结算中...", 24}, .width = 360, .height = 90, .xDir = 2})
        ->root.at(screenW() - 330, area.bottom() - 480);
}

void EnterView::showMvp(const MvpInfo& mvp) {
    const Group box = display::newGroup(gResult).at(screenMW(), board->area.top() + 420);
    imgMod::newImage(box, "assets/unpack/box/box_mvp.png");
    // With head wear a missing head falls back to 1001; without it a missing head leaves the frame
    // empty. The area and name are written in either case.
    if (mvp.headWearId > 0) {
        headMod::createRoleHeadWithBox(box, {.headId = mvp.headId.value_or(1001), .headWearId = mvp.headWearId});
    } else if (mvp.headId) {
        imgMod::newImage(box, other + "circle_bg2.png");
        headMod::createRoleHead(box, {.headId = *mvp.headId});
        imgMod::newImage(box, other + "mvp_circle.png");
    }
    imgMod::newImage(box, "assets/unpack/icon/title/12_0.png").setScale(1.3).at(0, -120);
    uiMod::strokeText(box, {"【" + mvp.strArea + "】" + mvp.name, 24}).at(0, 110);
}

void EnterView::showEndView() {
    // The result is final, so no further record is needed; a later one would also play the stamps
    // again.
    updateTimer.stop();
    // The two flags are independent: 1 and 3 mean the own side won, while 2 and 3 put the badges
    // where the scores were. So with 3 the own side wins and no scores are left.
    const bool isOwnWin = record.isWin == 1 || record.isWin == 3;
    const bool isSecondStyle = record.isWin == 2 || record.isWin == 3;
    if (isSecondStyle) {
        own.scoreG.removeChildren();
        enemy.scoreG.removeChildren();
    }
    const std::string winBadge = other + (isSecondStyle ? "circle_win2.png" : "circle_win.png");
    const Side& winner = isOwnWin ? own : enemy;
    const Side& loser = isOwnWin ? enemy : own;
    // Where the scores are removed the badges take their place; beside standing scores they stand under them,
    // towards the screen's sides, clear of the digits, the flags and the MVP frame.
    constexpr double belowScore = 68, outwards = 62, besideScale = 0.8;
    const double badgeY = board->area.top() + scoreY + (isSecondStyle ? 0 : belowScore);
    for (const auto& [side, path] : {std::pair{&winner, winBadge}, std::pair{&loser, other + "circle_faile.png"}}) {
        // Beside standing scores the badges go to x 128 and 622, that is 62 outwards from 190 and
        // 560, and 68 below the scores. Otherwise they take the scores' own places.
        const double x = isSecondStyle ? side->x : side->x + (side->x < screenMW() ? -outwards : outwards);
        // The stamp lands at its own full size, within a holder of the size it keeps here.
        const Group holder = display::newGroup(gResult).at(x, badgeY).setScale(isSecondStyle ? 1 : besideScale);
        animations::apply13({.target = imgMod::newImage(holder, path), .parent = gContent});
    }
    // Only the flag and area are greyed here; the loser's digits already are, in `showScore`.
    func::setGray(loser.flag);
    func::setGray(loser.areaG);
    // Result 1 alone sets the enemy's side on fire, the second flame a second after the first.
    if (record.isWin != 1) return;
    const auto addFire = [this](double x) {
        spineMod::create(gResult, {.spineName = "crossbattle_fire", .animationName = "animation", .isLoop = true})
            .show({.animationName = "animation", .isLoop = true})
            .play()
            .at(x, board->area.top() + battleLineY - 40);
    };
    addFire(enemyX - 40);
    // The timer takes its own copy of `addFire`, which it calls after this function has returned.
    timer::after(gResult, secondFireDelay, [addFire] { addFire(enemyX + 60); });
}

void EnterView::showTaunt() {
    if (!gBack) return;
    // Only one taunt hangs at a time, on either side.
    gRandBox.remove();
    const bool isOwnSide = rng::between(1, 2) == 1;
    const Side& side = isOwnSide ? own : enemy;
    // Moved 60 towards the middle: 250 for the own side, 500 for the enemy's.
    const double x = side.x + (isOwnSide ? 60 : -60);
    gRandBox = display::newGroup(gBack).at(x, 0);
    gameUiMod::createBubbleBox(gRandBox, {.label = {rng::pick(taunts), 50}, .width = 120, .xDir = isOwnSide ? 1 : 2});
    // The height is known only once the bubble is built, so it is measured at y 0 and then moved
    // to put its top 255 below the room's. If the top was measured at -30, y becomes 285 below the
    // room's top.
    gRandBox.at(x, board->area.top() + scoreY + tauntBelowScore - gRandBox.boundsInParent().top());
}

void EnterView::addVersus() {
    const Group versus = display::newGroup(gContent).at(screenMW(), board->area.top() + versusY);
    const Image ring = imgMod::newImage(versus, other + "box_circle.png");
    const Image letterV = imgMod::newImage(versus, other + "txt_v.png").at(-28, 0);
    const Image letterS = imgMod::newImage(versus, other + "txt_s.png").at(28, 0);
    const Image light = imgMod::newImage(versus, other + "light_line.png");
    // Without the entrance the emblem stays as just placed; the lines below hide its parts for
    // their appearance.
    if (!isEnterAni) return;
    ring.setAlpha(0);
    letterV.setAlpha(0);
    letterS.setAlpha(0);
    light.setScale(0.1);
    const auto emblem = [letterV, letterS, light, ring, hub = root] {
        tween::to(letterV, {.time = 100, .dx = 30, .alpha = 1});
        tween::to(letterS,
                  {.time = 100, .dx = -30, .alpha = 1, .onComplete = [light] {
                       tween::chain(
                           light, {{.time = 100, .scale = 1}, {.time = 50, .scale = 1.3}, {.time = 50, .scale = 1.2}});
                   }});
        // Puts each letter 30 outside its resting place, the distance the tweens bring it inwards:
        // -58 + 30 = -28.
        letterV.at(-58, 0);
        letterS.at(58, 0);
        tween::to(ring, {.time = 500, .alpha = 1});
        animations::shake({.target = hub, .time = 200});
    };
    // The emblem waits until the content has faded in, or its short movement would pass half
    // unseen.
    tween::from(gContent, {.time = maskFade, .alpha = 0, .onComplete = emblem});
}

void EnterView::showDialog(int dialogType, int ministerId) {
    const Report report = reportOf(dialogType);
    gDialog =
        dialogMod::createDialogView_new({.parent = gTop,
                                         .dialog = {{.role = {.type = dialogMod::Speaker::minister, .id = ministerId},
                                                     .text = report.line,
                                                     .options = {report.answer}}},
                                         .onClose = guard([this] {
                                             // Title type 2 marks a grade change shown after a
                                             // report; `load` uses 1 when there was none.
                                             if (model->gradeInfo) showGrade(2);
                                         })})
            ->root;
}

// Reads `gradeInfo` without a test, so the caller must have made sure that it is there.
void EnterView::showGrade(int titleType) {
    gGrade.remove();
    gGrade = component::createGradeChangeView(root, {.data = *model->gradeInfo, .titleType = titleType});
}

// With the billboard gone, the next `load` builds a new one.
void EnterView::removeBill() { gBill.remove(); }

// ---- The billboard

void EnterView::addBill(const HubRecord& data) {
    // Fills the closed billboard's line at first; opening the billboard replaces these notices
    // with fetched pages.
    tNotice = data.notices;
    gBill = gameUiMod::createBillboard(gTop, {.style = 2,
                                              .planText = "前方暂无战事",
                                              .onBottomNotice =
                                                  [this](Group line) {
                                                      // Each drawing of the bottom line resets the paging,
                                                      // so the next opening begins at page one.
                                                      callAction(&Action::clearNoticePages);
                                                      if (!tNotice.empty()) line.insert(noticeRow(tNotice.front(), {}));
                                                  },
                                              .onExpand = [this](Group page, Size size) { expandBill(page, size); },
                                              .onCollapse =
                                                  [this] {
                                                      // Dropping the list comes first, so a page that
                                                      // arrives after closing is ignored by
                                                      // `addNoticeView`.
                                                      noticeList = {};
                                                      gBill->refreshBottomNotice();
                                                  }});
}

void EnterView::expandBill(Group page, Size size) {
    // The list starts with no rows and grows only by fetched pages, so the notices from the hub
    // record must not stay in front.
    tNotice.clear();
    constexpr double top = 70, rowHeight = 150;
    noticeList = ui::newDivisionScrollView(
        {.scrollViewParams = {.parent = page,
                              .left = 0,
                              .top = top,
                              .width = size.width,
                              .height = size.height - top - 20,
                              .totalMember = 0,
                              .rowHeight = rowHeight,
                              .drawViewG = [this](int index) -> Object {
                                  const Notice* notice = nth(tNotice, index);
                                  // The row's index also serves as its printed number and makes
                                  // `noticeRow` choose the long form. An index beyond the notices
                                  // gives an empty group.
                                  return notice ? noticeRow(*notice, index) : display::newGroup(Group());
                              }},
         .toastTapListener = [this] {
             callAction(&Action::getNotices,
                        ::guard(noticeList->root, [this](const NoticePage& got) { addNoticeView(got); }));
         }});
    // Fetches the first page on opening; later ones come from the tap on the list's toast above.
    callAction(&Action::getNotices, ::guard(page, [this](const NoticePage& got) { addNoticeView(got); }));
}

void EnterView::addNoticeView(const NoticePage& page) {
    if (!noticeList) return;
    // Added before the list is told of new rows, because drawing a row looks its notice up here.
    tNotice.insert(tNotice.end(), page.notices.begin(), page.notices.end());
    // Page 2 of 5 keeps the toast and 5 of 5 hides it. Unset numbers count as 0 of 0, which is
    // also the last page.
    const bool isLast = model->pageIndex.value_or(0) >= model->totalPage.value_or(0);
    noticeList->addNotice({.addItemNum = static_cast<int>(page.notices.size()), .isHideToast = isLast});
}

// Makes one notice in two forms: without a number the single line of the closed billboard, with
// one the full row of the list. The row has no parent yet; the caller puts it in place.
Group EnterView::noticeRow(const Notice& notice, std::optional<int> number) {
    const Group row = display::newGroup(Group());
    const std::string ownColor = "newColor7", otherColor = "newColor11";
    const std::string actorColor = notice.isMyArea == 1 ? ownColor : otherColor;
    // The side whose streak was ended is the opposite of the one that acted, so it takes the other
    // colour.
    const std::string endedColor = notice.isMyArea == 1 ? otherColor : ownColor;
    Rich words;
    // A missing or unknown type adds no words, leaving just the area, name and time.
    switch (notice.noteType.value_or(0)) {
        case 1:
            words = {{.content = "金戈铁马,所向披靡,连续全歼敌方圣上"},
                     {.content = text::cat(notice.wintimes), .color = ownColor},
                     {.content = "次!"}};
            break;
        case 2:
            words = {{.content = "英勇无比,终结了"},
                     {.content = "【" + notice.strArea2 + "】", .color = number ? endedColor : ""},
                     {.content = notice.name2},
                     {.content = "的连续全歼次数!"}};
            break;
        case 3:
            words = {{.content = "无懈可击,连续"},
                     {.content = text::cat(notice.wintimes), .color = number ? ownColor : ""},
                     {.content = "次成功抵御敌军来犯"}};
            break;
        default: break;
    }
    const std::string time = notice.noteTime ? component::getDateTimeFormat(*notice.noteTime, 3, 1) : std::string();
    if (!number) {
        Rich line = {{.content = "【" + notice.strArea + "】", .color = actorColor}, {.content = notice.name}};
        // Works on copies, so that colours can be dropped. On the short line a segment keeps its
        // colour only if it is the actor's: the count in type 1 stays coloured for the own side
        // and turns plain for the enemy's.
        for (RichSegment segment : words) {
            if (segment.color != actorColor) segment.color = "";
            line.push_back(segment);
        }
        uiMod::richText(row, line, {.size = 22}).anchor(0, 0.5).at(0, -12);
        uiMod::newText(row, {time, 18, "newColor19"}).anchor(0, 0.5).at(0, 16);
        return row;
    }
    constexpr double left = 40, textLeft = 100;
    // Starting at 20 and 40 narrower than the screen, the panel leaves 20 free on either side.
    display::newRect(row, {left / 2, 8, screenW() - left, 134}).setFillColor(Color::white(0.08));
    imgMod::newImage(row, other + "circle1.png").at(left + 14, 44);
    uiMod::newText(row, {text::cat(*number), 22}).at(left + 14, 44);
    uiMod::richText(row, {{.content = "【" + notice.strArea + "】", .color = actorColor}, {.content = notice.name}},
                    {.size = 24})
        .anchor(0, 0.5)
        .at(textLeft, 40);
    uiMod::richText(row, words, {.width = 600, .size = 24}).anchor(0, 0.5).at(textLeft, 80);
    uiMod::newText(row, {time, 20, "newColor19"}).anchor(0, 0.5).at(textLeft, 120);
    return row;
}

}
