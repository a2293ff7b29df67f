/*
 * Plays a fight whose end is known beforehand: `options.result` picks one of two fixed scripts.
 * `create` sets up both sides and times the first blow; each `strike` then times its own hit and
 * the next blow on `clock`. The end of the script and the skip button both lead to `showResult`,
 * which stops the clock, sets the final blood and stamps the outcome. `finish` then closes the
 * overlay and tells the scene beneath.
 */
#include "host/scenes/pvpScene.hpp"

#include <cmath>

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "launch/screen.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace {

constexpr int won = 1;
constexpr const char* plainBackdrop = "assets/unpack/bg/pvp_bg.jpg";
constexpr const char* enemyFigure = "assets/unpack/avatar/others/pvp_enemy.png";
constexpr const char* versus = "assets/unpack/text/pvp_vs.png";
constexpr const char* winStamp = "assets/unpack/stamp/pvp_win.png";
constexpr const char* loseStamp = "assets/unpack/stamp/pvp_lose.png";

constexpr double figureScale = 0.7;
constexpr double barWidth = 260;
/// From the middle of the screen: the enemy stands above and to the right, the player's side below and to the left.
constexpr Point enemyPlace{140, -250};
constexpr Point ownPlace{-140, 250};
// The part of the way to the other side that a lunge covers: the player's is (280, -500) * 0.35 =
// (98, -175).
constexpr double lungeShare = 0.35;
/// How far from a figure's middle its losses are written: past the edge of the half figure.
constexpr double damageBeside = 140;

constexpr Millis firstBlowAfter = 600;
constexpr Millis lungeTime = 180;
// Counted from the start of one blow to the start of the next. It must stay above two lunges (360)
// and above a lunge with the blood's fall (180 + 250 = 430), or blows would run into each other.
constexpr Millis blowTime = 700;
constexpr Millis bloodTime = 250;
constexpr Millis resultShownFor = 1500;

/// Who strikes, and how much blood the one struck has left.
struct Blow {
    bool isOwn;
    double bloodLeft;
};
// `bloodLeft` is what remains, not what is lost: here the enemy goes 1, 0.62, 0.3, 0 and the
// player 1, 0.74, 0.48. The last blow has to bring the loser to 0.
constexpr Blow winningFight[] = {{true, 0.62}, {false, 0.74}, {true, 0.3}, {false, 0.48}, {true, 0}};
constexpr Blow losingFight[] = {{false, 0.62}, {true, 0.7}, {false, 0.3}, {true, 0.45}, {false, 0}};

// Every result other than `won` plays the losing fight; `showResult` picks its stamp by the same
// test, so the two agree.
std::span<const Blow> scriptOf(int result) {
    if (result == won) return winningFight;
    return losingFight;
}

}

void PvpScene::create() {
    options = params<PvpParams>();
    imgMod::newBackdrop(view(), options.bgPath.value_or(plainBackdrop));
    uiMod::createMaskLayer(view(), {.alpha = 0.3});
    clock = display::newGroup(view());
    enemy = addSide(Point{screenMW(), screenMH()} + enemyPlace, false);
    own = addSide(Point{screenMW(), screenMH()} + ownPlace, true);
    versusMark = imgMod::newImage(view(), versus, screenMW(), screenMH());
    skipButton = myWidget::newButton(view(), {.normal = 18, .label = {"跳  过"}, .onRelease = [this] { showResult(); }})
                     .at(screenW() - 120, screenH() - EX_B() - 80);
    timer::after(clock, firstBlowAfter, [this] { strike(0); });
}

PvpScene::Side PvpScene::addSide(Point place, bool isOwn) {
    const Group figure = display::newGroup(view()).at(place);
    if (isOwn)
        headMod::createRoleHalfBody_role_half(figure,
                                              {.headMark = roleRtUtils::getRoleHeadMark(), .scale = figureScale});
    else
        imgMod::newImage(figure, enemyFigure).setScale(figureScale);
    // The bar stands on the far side of each figure from the other one.
    const double barY = (isOwn ? 1 : -1) * 180;
    const auto blood = gameUiMod::createProgressBarNew(
        figure,
        {.color = isOwn ? "green" : "red", .width = barWidth, .curValue = 1, .label = {isOwn ? "我方" : "敌方"}});
    blood.at(0, barY);
    const Point towards = isOwn ? enemyPlace - ownPlace : ownPlace - enemyPlace;
    return {.figure = figure, .blood = blood, .lunge = towards * lungeShare};
}

void PvpScene::strike(std::size_t blow) {
    const auto script = scriptOf(options.result);
    // Running past the last blow is how an unskipped fight ends.
    if (blow >= script.size()) return showResult();
    const auto [isOwn, bloodLeft] = script[blow];
    const Side& attacker = isOwn ? own : enemy;
    const Side& struck = isOwn ? enemy : own;

    // The second step undoes the first, so the figure is back in its place before it strikes
    // again.
    tween::chain(attacker.figure, {{.time = lungeTime, .dx = attacker.lunge.x, .dy = attacker.lunge.y},
                                   {.time = lungeTime, .dx = -attacker.lunge.x, .dy = -attacker.lunge.y}});
    tween::to(struck.figure, {.time = 60, .delay = lungeTime, .dx = 8, .reflect = true, .iterations = 3});
    // Runs as the lunge lands, after `strike` has returned, so it holds copies of the blow's
    // values and finds the struck side anew.
    timer::after(clock, lungeTime, [this, isOwn, bloodLeft] {
        const Side& hit = isOwn ? enemy : own;
        if (!hit.blood) return;
        // Read before the bar is set, as the loss is the difference: the enemy's second hit goes
        // from 0.62 to 0.3 and writes "-32%".
        const double before = hit.blood->getBarScale();
        hit.blood->setBarScale(bloodLeft, bloodTime);
        const int lost = static_cast<int>(std::lround((before - bloodLeft) * 100));
        // Beside the face, on the side that looks into the field, where it covers neither figure.
        const double side = isOwn ? -1 : 1;
        const Text damage = uiMod::strokeText(hit.figure, {text::cat("-", lost, "%"), 40, "newColor11"})
                                .anchor(isOwn ? 1 : 0, 0.5)
                                .at(side * damageBeside, -60);
        tween::to(damage, {.time = 600, .dy = -80, .alpha = 0, .onComplete = [damage] { damage.remove(); }});
    });
    timer::after(clock, blowTime, [this, blow] { strike(blow + 1); });
}

void PvpScene::showResult() {
    // Keeps the closing steps from running twice, since the skip button and the script's end both
    // come here.
    if (isOver) return;
    isOver = true;
    clock.remove();
    skipButton.remove();
    versusMark.remove();
    // A skipped fight shows how it would have ended.
    double ownLeft = 1, enemyLeft = 1;
    // A blow changes the other side's share, and later blows overwrite earlier ones: a won fight
    // ends with the enemy at 0 and the player at 0.48.
    for (const Blow& blow : scriptOf(options.result)) (blow.isOwn ? enemyLeft : ownLeft) = blow.bloodLeft;
    for (const auto& [side, share] : {std::pair{own, ownLeft}, std::pair{enemy, enemyLeft}})
        if (side.blood) side.blood->setBarScale(share);
    const bool isWin = options.result == won;
    const Image stamp = imgMod::newImage(view(), isWin ? winStamp : loseStamp, screenMW(), screenMH());
    tween::from(stamp, {.time = 300, .scale = 3, .alpha = 0, .easing = Easing::inExpo});
    // Timed on the view, because the clock is already removed.
    timer::after(view(), resultShownFor, [this] { finish(); });
}

void PvpScene::finish() {
    // The scene beneath shows what the fight brought once the replay has gone.
    PvpUnderlay* underlay = parent<PvpUnderlay>();
    // The parent has to be fetched before this call; after it only the local pointer is used, none
    // of the scene's own members.
    convertMod::hideOverlay();
    if (underlay) underlay->fightFinish();
}
