/*
 * Plays back one guard fight whose result is already known: both portraits with their blood bars,
 * one charge, then a victory or defeat view. The animation decides nothing and shows the start and
 * end values that the outcome carries. Control goes from play to clash through a short timer, and
 * from clash to showResult once the player's portrait is back in place. Closing the result view
 * empties the root and calls onComplete. The bars and the two maxima are members shared by these
 * steps, so a maximum has to be set before the bar scaled by it is filled.
 */
#include "scenes/championChinaNew1/pve/fightEvent.hpp"

#include "engine/core/timer.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/shakes.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace championChinaNew1::pve {
namespace {

const std::string art = "assets/scene/pvp/";
const std::string mask = "assets/unpack/mask/pvp_head_mask.png";
const std::string stoneImage = "assets/scene/champion_china_new/champion_china_stones.png";
constexpr Millis clashDelay = 200;
constexpr double awardPitch = 130, awardRowBelowLabel = 110;
constexpr int mostAwardCells = 5;
constexpr Point enemyPanel{500, 200}, myPanel{250, -200};  // the second from the bottom of the screen
constexpr double barWidth = 220;

// Kept within 0 to 1 so that a bar can't overrun its frame: 30 of 120 gives 0.25, 150 of 120 gives
// 1. A maximum of zero or less gives 0 instead of a division by zero.
double shareOf(Count value, Count maximum) {
    return maximum > 0 ? std::clamp(static_cast<double>(value) / static_cast<double>(maximum), 0.0, 1.0) : 0;
}

/// The portrait of one side: flag, light, frame and figure.
Group addPortrait(Group parent, const std::string& flag, Fn<void(Group)> drawFigure) {
    // Stacking follows the order of creation, so the figure has to be drawn last to stand in front
    // of the flag, the light and the frame.
    const Group portrait = display::newGroup(parent);
    imgMod::newImage(portrait, art + flag);
    spriteMod::createSprite(portrait, {.sprName = "white_light", .time = 800}).play();
    imgMod::newImage(portrait, art + "head_bg.png");
    drawFigure(portrait);
    return portrait;
}

}

FightEvent::FightEvent(Group parent) : View(parent) {}

void FightEvent::play(const ExploreOutcome& outcome, Fn<void()> onComplete) {
    const Group fight = display::newGroup(root);
    uiMod::createMaskLayer(fight);
    // The maxima come before the bars, because the blood updates below divide by them. A missing
    // enemy maximum becomes 0, which leaves that bar empty whatever the blood is.
    enemyMax = outcome.infoEventStart.bloodEnemyMax.value_or(0);
    myMax = outcome.bloodMax;

    const Group enemyInfo = display::newGroup(fight).at(enemyPanel.x, EX_T() + enemyPanel.y);
    imgMod::newImage(enemyInfo, art + "red_info_bg.png");
    uiMod::newText(enemyInfo, {outcome.enemyName, 26, "newColor1"}).at(0, -24);
    // Anchored by its right edge at x = -220 / 2 + 10 = -100, so the label grows to the left, away
    // from the bar.
    uiMod::newText(enemyInfo, {"血量：", 22}).anchor(1, 0.5).at(-barWidth / 2 + 10, 16);
    enemyBar = gameUiMod::createProgressBarNew(enemyInfo, {.color = "red", .width = barWidth}).at(50, 16);
    updateEnemyBlood(outcome.infoEventStart.bloodEnemy);
    const Object enemy = addPortrait(fight, "red_flag.png", [id = outcome.enemyHeadId](Group portrait) {
                             headMod::newMinisterHalfWithName(
                                 portrait, {.ministerId = id,
                                            .isNPC = true,
                                            .npcImgPath = "assets/unpack/avatar/npcs/" + std::to_string(id) + ".png",
                                            .isShowName = false,
                                            .scale = 0.6,
                                            .ministerCfgStyle = 2})
                                 .setMask({.path = mask});
                         }).at(enemyPanel.x, EX_T() + enemyPanel.y + 260);

    imgMod::newImage(fight, "assets/unpack/other_new/crossbattle_vs.png").at(screenMW(), screenMH());

    // myPanel.y is negative and counts up from the bottom. With a screenH() of 1280 and an EX_B()
    // of 0, myY is 1280 - 0 - 200 = 1080, and the portrait below stands at 1080 - 260 = 820.
    const double myY = screenH() - EX_B() + myPanel.y;
    const Group myInfo = display::newGroup(fight).at(myPanel.x, myY);
    imgMod::newImage(myInfo, art + "green_info_bg.png");
    uiMod::newText(myInfo, {roleRtUtils::getRoleName(), 26, "newColor1"}).at(0, -24);
    uiMod::newText(myInfo, {"血量：", 22}).anchor(1, 0.5).at(-barWidth / 2 + 10, 16);
    myBar = gameUiMod::createProgressBarNew(myInfo, {.color = "red", .width = barWidth}).at(50, 16);
    updateMyBlood(outcome.bloodCur);
    const Object me = addPortrait(fight, "green_flag.png", [headMark = outcome.headMark](Group portrait) {
                          headMod::createRoleHalfBody_role_half(portrait, {.headMark = headMark, .scale = 0.5})
                              .setMask({.path = mask, .xScale = 1.2, .yScale = 1.2});
                      }).at(myPanel.x, myY - 260);

    // The lambda holds its own copy of the outcome, since the reference given to play may no
    // longer be valid when the delay has passed.
    timer::after(fight, clashDelay,
                 [this, fight, enemy, me, outcome, onComplete] { clash(fight, enemy, me, outcome, onComplete); });
}

void FightEvent::clash(Group fight, Object enemy, Object me, const ExploreOutcome& outcome, Fn<void()> onComplete) {
    // The resting places are read before any tween moves the portraits, as both tweens end by
    // returning to them.
    const Point enemyAt = enemy.position(), meAt = me.position();
    tween::chain(enemy,
                 {{.time = 100, .delay = 50, .dx = -20, .dy = 30}, {.time = 200, .x = enemyAt.x, .y = enemyAt.y}});
    // The player's portrait charges to 120 below the enemy in 100 ms, then goes back in 200 ms.
    // The last callback belongs to this chain, so the bars drop on the return and not at the
    // moment of contact.
    tween::chain(me,
                 {{.time = 100,
                   .x = enemyAt.x,
                   .y = enemyAt.y + 120,
                   .easing = Easing::outQuad,
                   .onComplete = [] { musicMod::playMusic("common", "knife1"); }},
                  {.time = 200, .x = meAt.x, .y = meAt.y}},
                 [this, fight, enemy, outcome, onComplete] {
                     // Either group may have been removed while the tweens ran; without this check
                     // the result view would be built on a missing group.
                     if (!root || !fight) return;
                     musicMod::playMusic("common", "knife1");
                     animations::shakeUpDown({.target = enemy});
                     animations::shake({.target = root, .time = 100, .range = 7});
                     updateEnemyBlood(outcome.infoEventEnd.bloodEnemyEnd);
                     updateMyBlood(outcome.infoEventEnd.bloodMyEnd);
                     showResult(outcome, onComplete);
                 });
}

void FightEvent::showResult(const ExploreOutcome& outcome, Fn<void()> onComplete) {
    // Removes the fight, its mask layer and the result view together but keeps the root itself, so
    // the same object can play the next fight.
    const auto close = [this, onComplete] {
        root.removeChildren();
        func::tryCall(onComplete);
    };
    const EventEnd& end = outcome.infoEventEnd;
    // An empty award list is what marks a defeat; the end blood values are not consulted.
    if (end.award.empty()) {
        gameUiMod::createFailedView({.parent = root,
                                     .label = {"挑战失败，圣上可进行治疗或提升战力！", 26, "newColor11"},
                                     .maskListener = close});
        return;
    }
    const auto view = gameUiMod::createCongratulationView({.parent = root,
                                                           .label = {"击败了" + outcome.enemyName},
                                                           .isShowAwardName = false,
                                                           .height = 340,
                                                           .maskListener = close});
    const Group row = display::newGroup(view->getView()).at(0, awardRowBelowLabel);
    // The defeat test above looks at the unfiltered list, so a win whose awards are all filtered
    // out is still shown as a win.
    const Awards awards = goodsAwardMod::filterAward(end.award);
    const auto addStones = [count = end.getStones](Group grid) -> Object {
        const Group stone = display::newGroup(grid);
        imgMod::newImage(stone, stoneImage);
        display::newRect(stone, 40, 24).setFillColor(Color::black(0.6)).at(30, 34);
        uiMod::newText(stone, {numlib::formatYiWanNZ(static_cast<double>(count)), 20}).anchor(1, 0.5).at(46, 34);
        return stone;
    };
    // One centred row; a longer one than the view holds scrolls across in its place.
    const headMod::AwardItemOptions icon{.hideSprite = true};
    // The line is one cell longer than the awards to leave room for the stone: 3 awards make a
    // line of 4. The gap is what the icon leaves of the pitch, so cells stand 130 apart.
    headMod::newAwardGrid(row, awards,
                          {.item = icon,
                           .numOfLine = std::max<int>(1, static_cast<int>(awards.size()) + 1),
                           .gap = awardPitch - icon.width,
                           .align = Align::center,
                           .lastCell = end.getStones > 0 ? Fn<Object(Group)>(addStones) : Fn<Object(Group)>(),
                           .mostColumns = mostAwardCells})
        .setAnchorChildren(false);
}

// A missing or negative value leaves the bar as it last stood, so an outcome without an end value
// keeps showing the starting blood.
void FightEvent::updateEnemyBlood(std::optional<Count> value) {
    if (!enemyBar || !value || *value < 0) return;
    enemyBar->setText(numlib::formatYiWanNZNew(static_cast<double>(*value)));
    enemyBar->setBarScale(shareOf(*value, enemyMax));
}

void FightEvent::updateMyBlood(std::optional<Count> value) {
    if (!myBar || !value || *value < 0) return;
    myBar->setText(numlib::formatYiWanNZNew(static_cast<double>(*value)));
    myBar->setBarScale(shareOf(*value, myMax));
}

}
