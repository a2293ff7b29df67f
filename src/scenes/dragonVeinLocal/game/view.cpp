/*
 * Builds the lighting board in the constructor and then changes it in place. Taps leave through
 * delegate actions, and the public methods redraw what has changed. The points sit in pointList
 * and their joins in segments; the marker and the lit lines are derived from the stored results,
 * so they are worked out again after a change. The end of a map fades the points out before the
 * reward box opens, and the door effects end in the newView action. The variant decides between
 * the beast door and the team door.
 */
#include "scenes/dragonVeinLocal/game/view.hpp"

#include <cmath>
#include <span>

#include "config/dragonVeinCfg.hpp"
#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spineMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/loops.hpp"
#include "lib/common/geometry.hpp"
#include "lib/func/numberEffects.hpp"
#include "modules/media/musicMod.hpp"
#include "scenes/advertisingBenefits/component.hpp"
#include "scenes/dragonVeinLocal/animation.hpp"

namespace dragonVeinLocal {
namespace {

const std::string art = "assets/scene/dragonVein/dragonVein1/";
constexpr double gridLeft = 135, gridAboveBottom = 1020;
constexpr double doorAboveBottom = 667, totemAboveBottom = 822, zoomAboveBottom = 767;
constexpr double buttonsAboveBottom = 250, buttonPitch = 163;
constexpr double maskStart = 350;
// Both tables are read with godAnimal - 1 and must keep the same order: 2 gives "tiger" here and
// "kaimen_baihu" below.
const char* const beasts[] = {"dragon", "tiger", "bird", "tortoise"};
const char* const doorTracks[] = {"kaimen_qinglong", "kaimen_baihu", "kaimen_zhuque", "kaimen_xuanwu"};

double bottom() { return screenH() - EX_B(); }
// Numbers out of range take the nearest beast: 0 gives "dragon" and 9 gives "tortoise".
std::string beastOf(int godAnimal) { return beasts[std::clamp(godAnimal, 1, 4) - 1]; }

}

// The order counts: godAnimal is read before createDoor() picks its art by it, gView exists before
// the parts that draw into its content, and a part added later is drawn over the earlier ones.
BoardView::BoardView(Group parent, Delegate<Action> delegate)
    : ActivityView(parent, delegate), variant(callAction(&Action::getVariant)) {
    Tweens(animation::effectTag).cancel();
    godAnimal = callAction(&Action::getGodAnimal);
    gView =
        gameUiMod::createNewBoardBgNew(root, {.style = 1,
                                              .titleImage = "dragonVein",
                                              .bgPath = variant.isTeam ? "" : art + "bg.jpg",
                                              .isBlackRoundRect = true,
                                              .ruleIndex = variant.ruleBook,
                                              .rankPath = variant.isTeam ? "assets/unpack/button/text_btn/rank.png"
                                                                         : "assets/unpack/button/text_btn/rank1.png",
                                              .rankListener = action(&Action::enterRank),
                                              .closeListener = action(&Action::goBack)});
    const Group content = gView->content;
    gDragonVeinDoor = display::newGroup(content);
    gDragonVeinPoint = display::newGroup(content);
    createDoor();
    updateDragonVeinPoint(callAction(&Action::getTacticData), callAction(&Action::getTacticLineData));
    createDragonVeinBg();
    imgMod::newImage(content, art + "bottom_bg.png").anchor(0.5, 1).at(HALF_W(), bottom());
    createDragonVeinLighting();
    createPowerProgress();
    createRewardBox();
    gView->roundRect.toFront();
    createTopInfo();
    // The button needs both an offer in the model and an ad that can play. On the team board it
    // sits at 260, because createTopInfo() puts the guide button at 150 on the same side.
    if (callAction(&Action::getAdvertisingGift) && advertisingBenefits::canPlayAd()) {
        myWidget::newSingleSignBtn(gView,
                                   {.defaultFile = art + "btn_video.png", .onRelease = action(&Action::watchVideo)})
            .at(60, EX_T() + (variant.isTeam ? 260 : 150));
    }
}

BoardView::~BoardView() { Tweens(animation::effectTag).cancel(); }

// ---- The door

void BoardView::createDoor() {
    // The team door stands alone: glow, totem and veil stay unset, so onLightGodAnimal() has
    // nothing to work on and must not be called for it.
    if (variant.isTeam) {
        door = spineMod::create(gDragonVeinDoor, {.spineName = "dragonveinteam_men", .isLockColor = true});
        door.at(HALF_W() + 10, HALF_H() - 200);
        return;
    }
    const Point doorAt{HALF_W(), bottom() - doorAboveBottom};
    door = spineMod::create(gDragonVeinDoor, {.spineName = "dragonVein_door",
                                              .animationName = doorTracks[std::clamp(godAnimal, 1, 4) - 1]});
    door.setSpeed(2.2).at(doorAt);
    const Point totemAt{HALF_W() + 7, bottom() - totemAboveBottom};
    glow = imgMod::newImage(gDragonVeinDoor, art + beastOf(godAnimal) + "1.png").at(totemAt).setAlpha(0);
    totem = imgMod::newImage(gDragonVeinDoor, art + beastOf(godAnimal) + "2.png").at(totemAt);
    totem.setMask({.path = art + "totem_mask.png", .x = -maskStart, .y = maskStart});
    veil = display::newRect(gDragonVeinDoor, 571, 576).setFillColor(Color::rgb(0x0f0900, 0.5)).at(totemAt);
    uiMod::touchDelegate(veil, action(&Action::rewardsPreview));
}

// Runs on fixed delays: the veil fades from 100 to 600 ms, the glow rises until 900 and falls
// until 1200, and the totem's mask moves from 600 to 1350. The callback's timer is that last end,
// 600 + 750, so lengthening the mask tween means moving the timer too.
void BoardView::onLightGodAnimal(Fn<void()> onComplete) {
    musicMod::playMusic("dragonVein", "light");
    tween::to(veil, {.time = 500, .delay = 100, .alpha = 0.01});
    tween::to(glow, {.time = 300, .delay = 600, .alpha = 0.8});
    tween::to(glow, {.time = 300, .delay = 900, .alpha = 0.01});
    tween::to(totem, {.time = 750, .delay = 600, .maskX = maskStart, .maskY = -maskStart});
    timer::after(root, 1350, std::move(onComplete));
}

void BoardView::openDoorEffect() {
    musicMod::playMusic("dragonVein", "openDoor");
    door.play();
    // With the centre at x = 320 and root at 0, root moves to 320 - 960 = -640, and 3 * 320 - 640
    // is 320 again.
    const Point centre{HALF_W(), bottom() - zoomAboveBottom};
    // The fade runs from 1150 to 1550 ms and the zoom from 1000 to 1500, so the timer at 1550 asks
    // for the new view only when both have ended.
    tween::to(root, {.time = 400, .delay = 1150, .alpha = 0.01});
    // Three times the size about the centre: the point stays where it is.
    tween::to(root,
              {.time = 500, .delay = 1000, .x = centre.x - 3 * centre.x, .y = centre.y - 3 * centre.y, .scale = 3});
    timer::after(root, 1550, action(&Action::newView));
}

void BoardView::nextRoundOpenDoorEffect() {
    // The team board has no beast to light first.
    if (variant.isTeam) return openTeamDoor();
    // The beast takes 1350 ms and the door 1550, so newView comes about 2900 ms after this call.
    onLightGodAnimal(guard([this] { openDoorEffect(); }));
}

void BoardView::openTeamDoor() {
    musicMod::playMusic("dragonVein", "openDoor");
    door.play();
    // This tween moves nothing: it is a 500 ms wait that carries the effect tag, so cancelling the
    // tag also stops the steps that follow.
    tween::to(door, {.time = 500,
                     .tag = animation::effectTag,
                     .onComplete = guard([this] {
                         tween::to(root, {.time = 400, .delay = 150, .alpha = 0.01, .tag = animation::effectTag});
                         const Group background = callAction(&Action::showTempBg);
                         // Moving by twice the half size at scale 3 keeps the screen's centre
                         // fixed. The last callback holds the background and the delegate by value
                         // and not `this`, so it needs nothing of the view. The background goes
                         // first, then the new board is asked for.
                         tween::to(root, {.time = 800,
                                          .x = -2 * HALF_W(),
                                          .y = -2 * HALF_H(),
                                          .scale = 3,
                                          .tag = animation::effectTag,
                                          .onComplete = [background, delegate = delegate] {
                                              background.remove();
                                              delegate.callAction(&Action::newView);
                                          }});
                     })});
}

// At scale 1 the door lands at HALF_W() + 10, HALF_H() - 200, where createDoor() puts it on the
// new board, so it does not jump at the swap.
Group BoardView::createTempBg(Group parent) {
    const Group background = display::newGroup(parent).at(HALF_W() + 10, HALF_H()).setScale(1.5);
    spineMod::create(background, {.spineName = "dragonveinteam_men", .isLockColor = true}).at(0, -200);
    // The backdrop loops under the zoom, as its design has it; the rest check knows the boards that show it.
    spineMod::create(background, {.spineName = "dragonveinteam_daiji", .isLoop = true, .isLockColor = true})
        .at(6, 0)
        .play();
    // Done after 500 ms, inside the 800 ms of root's zoom, so the background is at rest when
    // openTeamDoor() removes it.
    tween::to(background, {.time = 200, .delay = 300, .scale = 1, .tag = animation::effectTag});
    return background;
}

// ---- The points

void BoardView::updateDragonVeinPoint(const std::vector<std::pair<int, int>>& tactic,
                                      const std::vector<std::vector<int>>& lines) {
    // The lists hold handles to objects under this group, so all three are emptied together; a
    // leftover entry would refer to a removed object.
    gDragonVeinPoint.removeChildren();
    pointList.clear();
    segments.clear();
    const Group layer =
        display::newGroup(gDragonVeinPoint).at(gridLeft, variant.isTeam ? HALF_H() - 280 : bottom() - gridAboveBottom);
    lineGroup = display::newGroup(layer);
    pointGroup = display::newGroup(layer);
    marker = imgMod::newImage(pointGroup, art + "marker.png").setVisible(false);
    animations::apply18({.target = marker, .time = 800});
    // A map has a point for each cell of the grid at most.
    for (const auto& [index, result] : std::span(tactic).first(std::min(tactic.size(), BoardModel::mostPoints))) {
        // `index` decides only the cell on the grid. Lines and updates find a point by its
        // position in pointList, counted from 1, so the tactic must list its points in index
        // order.
        const Point2 at = BoardModel::getPointsXY(index);
        VeinPoint point{.group = display::newGroup(pointGroup).at(at.x, at.y)};
        imgMod::newImage(point.group, art + "point_base.png");
        setPointResult(point, result);
        pointList.push_back(point);
    }
    // The lines of the map that this board was built for, whatever map the model holds by now. Two points that
    // several lines join are joined once: a pair of points is marked in a table of every pair of the board.
    const std::size_t points = pointList.size();
    std::vector<bool> joined(points * points);
    for (const std::vector<int>& line : lines) {
        for (std::size_t at = 1; at < line.size(); ++at) {
            const VeinPoint* from = nth(pointList, line[at - 1]);
            const VeinPoint* to = nth(pointList, line[at]);
            // A number without a point drops this join only; the test also keeps the table index
            // below in range.
            if (!from || !to) continue;
            // The smaller number comes first so that direction does not matter: with 9 points, 3
            // to 5 and 5 to 3 both give 2 * 9 + 4 = 22.
            const auto [low, high] = std::minmax(line[at - 1], line[at]);
            const std::size_t pair = static_cast<std::size_t>(low - 1) * points + static_cast<std::size_t>(high - 1);
            if (joined[pair]) continue;
            joined[pair] = true;
            const Point p = from->group.position(), q = to->group.position();
            const double length = std::hypot(q.x - p.x, q.y - p.y);
            // The image is as tall as the line is long, so the angle between the points takes a
            // further quarter turn.
            const double angle = common::getAngle(p.x, p.y, q.x, q.y) + 90;
            const Point middle{(p.x + q.x) / 2, (p.y + q.y) / 2};
            Segment segment{.from = line[at - 1], .to = line[at]};
            // Dark first, lit second: segment.lit is overwritten each time round and must end up
            // as the lit image, the one that applyLitLines() shows and hides. The dark one stays
            // visible beneath.
            for (const char* look : {"line_dark.png", "line_lit.png"}) {
                const Image image = uiMod::createRegularNinePatchImage(
                    lineGroup,
                    {.imgPath = art + look, .width = 15, .height = length, .cornerWidth = 3, .cornerHeight = 10});
                image.at(middle).setRotation(angle);
                segment.lit = image;
            }
            segments.push_back(segment);
        }
    }
    applyMarker();
    applyLitLines();
}

void BoardView::setPointResult(VeinPoint& point, int result) {
    // The result is kept even when no colour belongs to it: 0 is a point still to be answered, and
    // a value outside 1 to 3 shows only the base image.
    point.result = result;
    point.colour.remove();
    point.colour = {};
    if (result >= 1 && result <= 3)
        point.colour = imgMod::newImage(point.group, art + "answer" + text::cat(result) + ".png");
}

// An index without a point is ignored. The marker and the lines are worked out again afterwards,
// because one result can move the marker on and complete several lines.
void BoardView::updateDragonVeinOnePoint(int index, int result) {
    VeinPoint* point = nth(pointList, index);
    if (!point || !point->group) return;
    setPointResult(*point, result);
    applyMarker();
    applyLitLines();
}

// The marker goes to the first point in list order whose result is 0: with results 1, 3, 0, 0 it
// stands on the third. With none left it stays hidden.
void BoardView::applyMarker() {
    marker.setVisible(false);
    for (const VeinPoint& point : pointList) {
        if (point.result != 0) continue;
        marker.at(point.group.position()).setVisible(true);
        return;
    }
}

void BoardView::applyLitLines() {
    // Every lit image is raised above the dark ones first, so a dark line that crosses a lit one
    // cannot cover it.
    for (const Segment& segment : segments) segment.lit.setVisible(false).toFront();
    for (const Segment& segment : segments) {
        const VeinPoint* from = nth(pointList, segment.from);
        const VeinPoint* to = nth(pointList, segment.to);
        // Both ends must have a result above 0: 2 and 3 light the line, 2 and 0 leave it dark.
        segment.lit.setVisible(from && to && from->result > 0 && to->result > 0);
    }
}

Object BoardView::getPointList(int index) const {
    const VeinPoint* point = nth(pointList, index);
    return point ? Object(point->group) : Object();
}

Object BoardView::getBtnLighting(int index) const {
    const Object* button = nth(buttons, index);
    return button ? *button : Object();
}

// Shows the chosen colour over the point for a short animation and takes it away again. The stored
// result is not touched, so the marker and the lines stay as they were.
void BoardView::showAnswerWrongEffect(int answerIndex, int answer, Fn<void()> onComplete) {
    const VeinPoint* point = nth(pointList, answerIndex);
    // The callback still runs when there is no point, so a caller waiting for it is not left
    // hanging.
    if (!point || !point->group) return func::tryCall(onComplete);
    const Image picked = imgMod::newImage(point->group, art + "answer" + text::cat(answer) + ".png");
    animations::apply18({.target = picked, .time = 100, .recycle = 2, .onComplete = [picked, onComplete] {
                             picked.remove();
                             func::tryCall(onComplete);
                         }});
}

void BoardView::showAnswerRightEffectNextRound(const Awards& passRewards, bool isOneKey) {
    if (!gDragonVeinPoint) return;
    // The awards are copied into the callback, because the caller's reference may be gone when the
    // fade ends, 600 ms later.
    tween::to(gDragonVeinPoint, {.time = 500,
                                 .delay = 100,
                                 .alpha = 0.01,
                                 .tag = animation::effectTag,
                                 .onComplete = guard([this, passRewards, isOneKey] {
                                     musicMod::playMusic("dragonVein", "light");
                                     openBoxEffect(passRewards, isOneKey);
                                 })});
}

// ---- Score, power and controls

void BoardView::createTopInfo() {
    gTopInfo = display::newGroup(gView).at(HALF_W(), EX_T() + 95);
    const double iconX = variant.isTeam ? 80 : 0;
    imgMod::newImage(gTopInfo, art + "score_icon.png").at(iconX - 30, 0);
    shownScore = callAction(&Action::getMyScore);
    scoreText = uiMod::newText(gTopInfo, {text::cat(*shownScore), 24, "newColor1"}).setAnchorX(0).at(iconX, 0);
    if (!variant.isTeam) return;
    passedText = uiMod::newText(gTopInfo, {"通关数：" + text::cat(callAction(&Action::getMyPassed)), 24, "newColor1"})
                     .setAnchorX(0)
                     .at(-180, 0);
    myWidget::newButton(
        gView, {.defaultFile = "assets/unpack/button/btn_guide.png", .onRelease = action(&Action::rewardsPreview)})
        .at(50, EX_T() + 150);
}

void BoardView::updateTopInfo(Count score) {
    // Refreshed ahead of the return below, so the count is right even when the score has not
    // changed.
    if (passedText) passedText.setText("通关数：" + text::cat(callAction(&Action::getMyPassed)));
    if (!scoreText || shownScore == score) return;
    shownScore = score;
    func::textZoomInZoomOut(scoreText, {.scaleValue = 1.5, .theTime = 600});
    spriteMod::createSprite(gTopInfo, {.sprName = "hanlin_train", .loopCount = 1, .autoRemove = true})
        .setScale(0.5)
        .at(scoreText.x() + scoreText.width() / 2, 0)
        .play();
    scoreText.setText(text::cat(score));
}

void BoardView::createPowerProgress() {
    gPowerProgress = display::newGroup(gView->content).at(HALF_W(), bottom() - 90);
    imgMod::newImage(gPowerProgress, art + "power_small.png").at(-250, -26);
    powerText = uiMod::newText(gPowerProgress, {"真龙之力:0", 22, "newColor1"}).setAnchorX(0).at(-228, -26);
    uiMod::newText(gPowerProgress, {"(猜中颜色将返还5点真龙之力)", 18, "newColor19"}).setAnchorX(1).at(235, -26);
    powerBar = gameUiMod::createProgressBarNew(gPowerProgress, {.color = "green", .width = 470, .height = 16});
    const Action::Power power = callAction(&Action::getPower);
    updatePowerProgress(0, power.power, power.maxPower);
}

void BoardView::updatePowerProgress(Millis time, Count power, Count maxPower) {
    if (!powerBar) return;
    // A cap of 0 draws an empty bar.
    const double share = maxPower > 0 ? static_cast<double>(power) / static_cast<double>(maxPower) : 0;
    // 30 of 200 gives 0.15. A negative power draws an empty bar, while the text below shows the
    // number as it is.
    powerBar->setBarScale(std::max(0.0, share), time);
    powerText.setText("真龙之力:" + text::cat(power));
}

// Call this once for a board: `buttons` only grows, and getBtnLighting() relies on its first three
// being the ones on show.
void BoardView::createDragonVeinLighting() {
    gDragonVeinLighting = display::newGroup(gView->content);
    const double y = bottom() - buttonsAboveBottom;
    for (int answer = 1; answer <= 3; ++answer) {
        const Group slot = display::newGroup(gDragonVeinLighting).at(HALF_W() + (answer - 2) * buttonPitch, y);
        buttons.push_back(myWidget::newButton(
            slot, {.defaultFile = art + text::cat(answer) + ".png", .onRelease = action(&Action::lighting, answer)}));
        imgMod::newImage(slot, art + "btn_base.png").at(0, 62);
        imgMod::newImage(slot, art + "power_small.png").at(-16, 62).setScale(0.6);
        uiMod::createNumImage(slot, {.str = text::cat(BoardModel::getSkillPower()), .color = "green1"}).at(14, 62);
    }
    myWidget::newButton(gDragonVeinLighting,
                        {.defaultFile = art + "btn_onekey.png", .onRelease = action(&Action::strategyLighting)})
        .at(screenW() - 90, y - 140);
    myWidget::newButton(gDragonVeinLighting,
                        {.defaultFile = art + "btn_record.png",
                         .onRelease = action(&Action::rewardHistory, std::optional<Count>{}, Fn<void()>{})})
        .at(screenW() - 90, EX_T() + 220);
    updateStrategy();
}

void BoardView::updateStrategy() {
    strategyDisplay.remove();
    if (!gDragonVeinLighting) return;
    strategyDisplay = display::newGroup(gDragonVeinLighting).at(screenW() - 160, bottom() - buttonsAboveBottom - 140);
    const int chosen = callAction(&Action::getCurStrategy);
    const auto& strategies = dragonVeinCfg::strategyListCfg();
    // A number that the config does not list gets the prompt to choose a strategy instead.
    const auto found = std::ranges::find(strategies, chosen, &dragonVeinCfg::Strategy::index);
    Rich line;
    if (found != strategies.end()) {
        line = {{.imgPath = found->icon, .width = 34.2, .height = 34.8, .xPadding = 5},
                {.content = found->name, .isUnderLine = true}};
    } else {
        line = {{.content = "选择点脉策略", .isUnderLine = true}};
    }
    const Group text =
        uiMod::richText(strategyDisplay, line, {.size = 23, .color = chosen == 0 ? "newColor2" : "newColor1"});
    // Anchored at its right edge, so a longer name grows to the left, away from the one-key button
    // at screenW() - 90.
    text.anchor(1, 0.5);
    uiMod::touchDelegate(text, action(&Action::showSelectStrategyView));
}

void BoardView::createDragonVeinBg() {
    const Group back = display::newGroup(gView->content);
    if (variant.isTeam) {
        spineMod::create(back, {.spineName = "dragonveinteam_daiji", .isLoop = true, .isLockColor = true})
            .at(HALF_W() + 10, HALF_H())
            .play();
        return;
    }
    imgMod::newImage(back, art + "board.png").anchor(0.5, 1).at(HALF_W(), bottom());
    myWidget::newButton(back, {.defaultFile = art + "dragon_head.png",
                               .overFile = art + "dragon_head_pressed.png",
                               .onRelease = action(&Action::rewardsPreview)})
        .at(HALF_W(), bottom() - 540);
    spineMod::create(back, {.spineName = "dragonVein_head", .animationName = "qianjing", .isLoop = true})
        .at(HALF_W(), bottom() - 400)
        .play();
    // One fire at 75 from each side, whatever the width of the screen.
    for (const double x : {75.0, screenW() - 75}) {
        spineMod::create(back, {.spineName = "dragonVein_fire", .animationName = "qianjing", .isLoop = true})
            .at(x, bottom() - 420)
            .play();
    }
}

}
