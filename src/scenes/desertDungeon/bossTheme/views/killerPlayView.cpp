/*
 * Turns taps into a random score under a countdown and hands the total to `onSubmit`. A tap adds
 * to `totalScore`, and `updateTotalScore` then redraws what depends on it: the value line alone
 * for the lamp, and also the bar, the box row and the crystal in the other form. The game ends
 * when the countdown reaches 0, when the last crystal has burst or when the player confirms
 * leaving, and these paths meet in `submitScore`. The constructor calls `updateTotalScore` last,
 * because the texts, bar and boxes it writes to must exist by then.
 */
#include "scenes/desertDungeon/bossTheme/views/killerPlayView.hpp"

#include "engine/core/rng.hpp"
#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/spineMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/entrances.hpp"
#include "lib/func/layout.hpp"
#include "scenes/desertDungeon/bossTheme/bossTexts.hpp"
#include "scenes/desertDungeon/bossTheme/views/fingerHint.hpp"

namespace desertDungeon::boss {
namespace {

struct TapScore {
    Count score;
    int weight;
};
// The weights add up to 100, the upper end of the range `onTap` draws from; change one and the
// other has to follow.
constexpr TapScore tapScores[] = {{1, 60}, {3, 30}, {10, 10}};
constexpr Millis tick = 1000;
constexpr double touchWidth = 450, touchHeight = 350, touchAbove = 30;
constexpr double rowSpacing = 180;
/// The finger's from the crystal's centre, and the bubble's from the finger: up and to the right, clear of the crystal
/// and of the lamp, the larger of the two.
constexpr Point fingerOffset{120, 60}, bubbleOffset{60, -280};
/// Under "assets/spine/".
constexpr const char* caveFolder = "desert_killer_cave/";

}

// Walks the running sum of the weights, 60, 90, 100, and stops at the first that reaches r: 60
// gives 1, 61 gives 3, 91 gives 10. An r above 100 falls through to the last entry's score.
Count getRandomScore(int r) {
    int sum = 0;
    for (const TapScore& entry : tapScores) {
        sum += entry.weight;
        if (sum >= r) return entry.score;
    }
    return tapScores[std::size(tapScores) - 1].score;
}

KillerPlayView::KillerPlayView(Group parent, KillerPlayOptions givenOptions)
    : View(parent), options(std::move(givenOptions)) {
    uiMod::createMaskLayer(root, {.alpha = 0.01});
    imgMod::newBackdrop(root, "assets/unpack/bg/dragonVeinDoor_bg.jpg");
    // Set before the rows, the hint and the first crystal are built, since their positions are
    // reckoned from it.
    centre = {screenMW(), screenMH() + (options.isLamp ? 0 : 20)};
    crystalLayer = display::newGroup(root);
    addCountdown();
    if (!options.isLamp) addCrystalRows();
    if (options.isLamp) imgMod::newImage(root, text::cat(bossFolder, "magic_lamp.png")).at(centre);
    const double lineY = centre.y + 230;
    valueLine = uiMod::newText(root, {"", 28, "newColor1"}).anchor(0.5, 0.5).at(screenMW(), lineY);
    const Shape area = display::newRect(root, touchWidth, touchHeight).at(centre.x, centre.y - touchAbove);
    area.setFillColor({1, 1, 1, 0.01});
    uiMod::touchDelegate(area, {.onRelease = [this](const Touch& touch) { onTap(touch); }, .isNotMusic = true});
    myWidget::newButton(root,
                        {.defaultFile = "assets/unpack/button/btn_close.png", .onRelease = [this] { askLeave(); }})
        ->root.at(screenW() - 50, 50 + EX_T());
    addHint(centre);
    updateTotalScore();
}

void KillerPlayView::addCountdown() {
    const double y = 120 + EX_T();
    uiMod::newText(root, {"剩余时间", 28, "newColor1"}).anchor(0.5, 0.5).at(screenMW(), y);
    // `drawDigits` replaces only the children of this group. The group itself stays, because the
    // countdown timer is attached to it.
    digits = display::newGroup(root).at(screenMW(), y + 60);
    // The first drawing counts the first second off: 31 shows as 30, and the 30th tick reaches 0.
    --showSecond;
    drawDigits();
}

void KillerPlayView::drawDigits() {
    for (Object child : digits.children()) child.remove();
    uiMod::createNumImage(digits, {.str = text::cat(std::max(0, showSecond)), .color = "red5", .scale = 1.4});
}

void KillerPlayView::addCrystalRows() {
    const double rowY = 290 + EX_T();
    imgMod::newImage(root, "assets/unpack/text/discovery _rate.png").at(65, rowY);
    progress = gameUiMod::createProgressBarNew(root, {.color = "yellow", .width = 540, .height = 30});
    progress->root.at(screenMW() + 30, rowY);
    const double boxesY = centre.y + 330;
    // Centres the row of boxes: three of them stand at -180, 0 and +180 from the middle. The size
    // becomes a double before 1 is taken off, so an empty list does not wrap round.
    const double firstX = screenMW() - rowSpacing * (static_cast<double>(options.thresholds.size()) - 1) / 2;
    for (std::size_t i = 0; i < options.thresholds.size(); ++i) {
        const Group box = display::newGroup(root).at(firstX + rowSpacing * static_cast<double>(i), boxesY);
        imgMod::newImage(box, boxPicture(options.thresholds[i].boxIconId)).setScale(0.6);
        thresholdBoxes.push_back(box);
    }
    leftBoxes = uiMod::newText(root, {"", 26, "newColor1"}).anchor(0.5, 0.5).at(screenMW(), boxesY + 100);
}

void KillerPlayView::addHint(Point at) {
    hint = display::newGroup(root).at(at.x + fingerOffset.x, at.y + fingerOffset.y);
    createFingerAni(hint);
    gameUiMod::createBubbleBox(
        hint, {.label = {options.isLamp ? "快速点击神灯，\n获取幸运值！" : "快速点击进行探索，\n寻找更多宝箱！", 24},
               .width = 340,
               .height = 110})
        ->root.at(bubbleOffset.x, bubbleOffset.y);
}

void KillerPlayView::onTap(const Touch& touch) {
    if (showSecond <= 0 || hasSubmitted) return;
    if (!options.isLamp) {
        spineMod::create(root, {.spineName = text::cat(caveFolder, "click_effect")}).at(touch.x, touch.y).play();
    }
    // The first accepted tap starts the clock, so a player who only looks at the screen loses no
    // time. Later taps find the timer running and leave it alone.
    if (!countdown) countdown = timer::every(digits, tick, [this] { updateCdTime(); });
    hint.setVisible(false);
    const Count score = getRandomScore(rng::between(1, 100));
    totalScore += score;
    updateTotalScore();
    showScorePopup(options.isLamp ? Point{screenMW(), centre.y - 180} : Point{touch.x, touch.y - 50}, score);
}

void KillerPlayView::updateCdTime() {
    if (!digits) return countdown.cancel();
    // The timer keeps ticking during a pause and only the number stands still, so play resumes at
    // the next tick with nothing to restart.
    if (!isPause) --showSecond;
    drawDigits();
    if (showSecond <= 0) submitScore();
}

void KillerPlayView::updateTotalScore() {
    valueLine.setText(text::cat(options.isLamp ? "当前幸运值：" : "当前探索度 : ", totalScore));
    // The lamp form stops here, as its progress bar and box row were never built.
    if (options.isLamp) return;
    updateProgressBox();
    updateThresholdRow();
    updateCrystalShow();
}

// Fills the bar between the last threshold reached and the next one, not from 0. With thresholds
// 0, 20, 50 and a total of 30, the text reads 30/50 and the bar stands at (30 - 20) / (50 - 20), a
// third. Once the last threshold is reached, it stays the target and the bar is full.
void KillerPlayView::updateProgressBox() {
    const auto& all = options.thresholds;
    if (all.empty()) return;
    std::size_t next = all.size() - 1;
    Count start = 0;
    bool isFull = true;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].needScore > totalScore) {
            next = i;
            isFull = false;
            break;
        }
        start = all[i].needScore;
    }
    const Count target = all[next].needScore;
    progress->setText(text::cat(totalScore, "/", target));
    const double span = static_cast<double>(target - start);
    progress->setBarScale(isFull || span <= 0 ? 1 : static_cast<double>(totalScore - start) / span);
    const int picture = getClientBoxIconId(all[next].boxIconId);
    // This runs on each tap, so the small box beside the bar is rebuilt only when its picture
    // changes.
    if (picture == nextBoxPicture) return;
    nextBoxPicture = picture;
    if (nextBox) nextBox.remove();
    nextBox = display::newGroup(root).at(progress->root.x() + 300, progress->root.y());
    nextBox.setScale(1);
    imgMod::newImage(nextBox, boxPicture(all[next].boxIconId)).setScale(0.3);
}

// Greys the boxes still out of reach and counts them. `thresholdBoxes` has one box per threshold
// in the same order, so one index serves both.
void KillerPlayView::updateThresholdRow() {
    Count grey = 0;
    for (std::size_t i = 0; i < thresholdBoxes.size(); ++i) {
        const bool isReached = totalScore >= options.thresholds[i].needScore;
        func::fillGrey(thresholdBoxes[i], isReached ? Effect{} : Effect::grayscale());
        if (!isReached) ++grey;
    }
    leftBoxes.setText(text::cat("剩余可获取宝箱数量 : ", grey));
}

void KillerPlayView::makeCrystal() {
    // Stage 2 shows crystal1, stage 3 crystal2, and stage 4 and later stay with crystal3.
    const int k = std::min(stage - 1, 3);
    crystalName = text::cat("crystal", k);
    // Behind the crystal that may still be bursting.
    const Group made = display::newGroup(crystalLayer).at(centre);
    made.toBack();
    spineMod::create(
        // The crystal idles in a loop until it bursts, as its design has it; the rest check knows.
        made, {.spineName = text::cat(caveFolder, crystalName), .animationName = crystalName + "_idle", .isLoop = true})
        .play();
    crystal = made;
}

void KillerPlayView::onSpineBoom(bool isLast) {
    // Copied because the caller makes the next crystal straight after this, which overwrites
    // `crystal` while the old one is still bursting.
    const Group old = crystal;
    const std::string name = crystalName;
    const auto onBurst = [this, isLast, old] {
        old.remove();
        if (!isLast) return;
        countdown.cancel();
        submitScore();
    };
    // Takes out the idle animation but keeps the group, so the burst plays in the same place.
    for (Object child : old.children()) child.remove();
    Shape shield;
    // `stage` does not move on after the last crystal, so a further tap would pass the threshold
    // check again and start a second burst. The mask lies over the view until this one is done.
    if (isLast) shield = uiMod::createMaskLayer(root, {.alpha = 0.01});
    spineMod::create(old, {.spineName = text::cat(caveFolder, name),
                           .animationName = name + "_boom",
                           .onComplete =
                               [onBurst, shield] {
                                   shield.remove();
                                   onBurst();
                               }})
        .play();
}

// The first call only makes the crystal. After that, `stage` - 1 is the index of the threshold
// that bursts the current one; `stage` starts at 2 because the first threshold is 0 and already
// reached. With 0, 20, 50, the first crystal bursts at 20 and the last at 50. A call bursts at
// most one crystal, even if the total has passed two thresholds.
void KillerPlayView::updateCrystalShow() {
    if (!crystal) return makeCrystal();
    const auto& all = options.thresholds;
    const std::size_t position = static_cast<std::size_t>(stage - 1);
    if (position >= all.size() || totalScore < all[position].needScore) return;
    const bool isLast = position + 1 == all.size();
    onSpineBoom(isLast);
    if (isLast) return;
    ++stage;
    makeCrystal();
}

void KillerPlayView::showScorePopup(Point at, Count score) {
    const Group popup = display::newGroup(root).at(at);
    uiMod::createFadeBox(popup, {.width = 260, .height = 60, .alpha = 0.6});
    imgMod::newImage(popup,
                     options.isLamp ? "assets/unpack/text/lucky_value.png" : "assets/unpack/text/discovery _rate.png")
        .at(-50, 0);
    uiMod::createNumImage(popup, {.str = text::cat("+", score), .color = "green1", .gAnchorX = 0}).at(30, 0);
    popup.setAlpha(0);
    animations::apply6({.target = popup, .delay = 100});
}

void KillerPlayView::askLeave() {
    if (hasSubmitted) return;
    // Holds the number while the prompt is open. Cancelling and closing must both lift it, or the
    // countdown would stay frozen.
    isPause = true;
    popupMod::createPromptBox({.parent = root,
                               .style = 4,
                               .label = {"提  示"},
                               .container = {.text = options.isLamp ? "是否提前离开秘境，以当前幸运值抽取宝箱？"
                                                                    : "是否提前离开秘境，以当前探索度开启宝箱？"},
                               .buttonType = popupMod::Buttons::confirmAndCancel,
                               .okListener = guard([this] { submitScore(); }),
                               .cancelListener = guard([this] { isPause = false; }),
                               .closeListener = guard([this] { isPause = false; })});
}

// One submission a game, however many ways end it at once.
void KillerPlayView::submitScore() {
    countdown.cancel();
    if (hasSubmitted) return;
    // Raised before the callback runs, so that a callback leading back here sends nothing more.
    hasSubmitted = true;
    func::tryCall(options.onSubmit, totalScore);
}

}
