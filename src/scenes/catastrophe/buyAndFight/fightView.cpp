/*
 * Draws the duel against one grade of beast and takes it through choosing a minister, attacking
 * and showing the result. Server work goes through the delegate, and the fields for minister,
 * powers and count are what drawRole() builds the content from, so they have to be set before it
 * runs. A fight runs in one chain: fight() sends the attack, strike() plays the blow, showResult()
 * opens the result, and closing that result either ends the view or enters the fight again and
 * redraws. Between redraws the poll changes the count through an event.
 */
#include "scenes/catastrophe/buyAndFight/fightView.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/shakes.hpp"
#include "lib/func/events.hpp"
#include "lib/func/prompt.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/extraTop.hpp"
#include "lib/ui/maskLayer.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/minister/ministerMod.hpp"
#include "scenes/catastrophe/component.hpp"

namespace catastrophe {
namespace {

const std::string pvp = "assets/scene/pvp/";
const std::string mask = "assets/unpack/mask/pvp_head_mask.png";
constexpr double barWidth = 330;
/// Wide enough for the label and the bar side by side.
constexpr double infoWidth = 420, infoHeight = 130;
constexpr double flagGap = 10;
constexpr double holderGap = 4;  ///< Between the blank portrait and the arrow under it.
constexpr int npcFrom = 9000;

// A count of -1 means there is no limit and gets its own wording; 12, for example, reads "数量：12".
std::string countText(Count remainNums) {
    return remainNums == -1 ? std::string("数量：无限") : text::cat("数量：", remainNums);
}

// The order of creation is the order of drawing: flag, light over it, ring on top. The flag also
// has to stay the first child, because addBeast() measures it as child 0.
Group flagHead(Group parent, const std::string& flag) {
    const Group holder = display::newGroup(parent);
    imgMod::newImage(holder, pvp + flag);
    spriteMod::createSprite(holder, {.sprName = "white_light", .time = 800}).play();
    imgMod::newImage(holder, pvp + "head_bg.png");
    return holder;
}

}

// The content group is made before the close button, so the button lies above it. The button also
// hangs on the root rather than on the content, so it survives each drawRole().
FightView::FightView(Group parent, Delegate<FightAction> delegate, const FightViewOptions& options)
    : ActivityView(parent, delegate),
      goblinId(options.goblinId),
      ministerId(options.ministerId),
      ministerPower(options.ministerPower),
      enemyPower(options.enemyPower),
      remainNums(options.remainNums) {
    uiMod::createMaskLayer(root, {.alpha = 0.7});
    imgMod::newImage(root, "assets/unpack/bg/catastrophe_bg2.jpg").anchor(0.5, 1).at(screenMW(), screenH());
    ui::createExtraTopBg({.group = root, .style = "text"});
    contentG = display::newGroup(root);
    drawRole();
    myWidget::newButton(root,
                        {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = [this] { close(true); }})
        .at(screenW() - 50, EX_T() + 50);
}

// With true the scene fetches the entry data again and redraws the area. The failed re-entry after
// a fight passes false, so no further request follows it.
void FightView::close(bool isRefreshed) {
    root.remove();
    if (isRefreshed) callAction(&FightAction::refresh);
}

// Rebuilds everything inside the content group from the current fields. Removing the children
// leaves the old handles pointing at removed objects, so the calls below have to set them again;
// myInfoG in particular must exist before updateMyInfo() fills it.
void FightView::drawRole() {
    contentG.removeChildren();
    addBeast();
    myInfoG = display::newGroup(contentG);
    myInfoG.at(230, screenH() - EX_B() - 150);
    updateMyInfo();
    addHead();
    btnFight = myWidget::newButton(
                   contentG, {.defaultFile = "assets/unpack/button/btn_fight2.png", .onRelease = [this] { fight(); }})
                   .at(screenW() - 120, screenH() - EX_B() - 120);
    // Registered on the count text that addBeast() has just made, so it comes after that call and
    // is repeated on every redraw.
    func::addEventListener(countLine, events::catastropheMonsterNum, [this](Count nums) { setRemainNums(nums); });
}

void FightView::addBeast() {
    const Group info = display::newGroup(contentG);
    info.at(screenW() - 225, EX_T() + 170);
    imgMod::newImageRect(info, pvp + "red_info_bg.png", infoWidth, infoHeight);
    const std::string name = callAction(&FightAction::getGoblinName, std::optional<int>(goblinId)).value_or("");
    uiMod::newText(info, {name, 26, "newColor3"}).anchor(0, 0.5).at(-195, -40);
    countLine = uiMod::newText(info, {countText(remainNums), 22, "newColor1"}).anchor(0, 0.5).at(40, -40);
    uiMod::newText(info, {"战力：", 22, "newColor1"}).anchor(0, 0.5).at(-195, 10);
    // The bar shows no proportion of power: it is full from the start, the power stands on it only
    // as text, and strike() later empties it.
    enemyBar = gameUiMod::createProgressBarNew(info, {.color = "red", .width = barWidth, .curValue = 1, .maxValue = 1});
    enemyBar.at(40, 10);
    enemyBar->setBarScale(1);
    enemyBar->setText(numlib::formatYiWanNZNew(enemyPower));

    const Group beast = flagHead(contentG, "red_flag.png");
    // Left of the centre, and on a narrow phone far enough for the flag to clear the beast's panel.
    const double infoLeft = info.x() - infoWidth / 2;
    const double flagWidth = beast.child(0).width();  // the flag, under its light and ring
    // The smaller x wins. With a screen 750 wide and a flag 200 wide, the panel's left edge is 750
    // - 225 - 210 = 315 and the limit is 315 - 10 - 100 = 205, which beats the centre's 375 - 120
    // = 255.
    beast.at(std::min(screenMW() - 120, infoLeft - flagGap - flagWidth / 2), EX_T() + 330);
    beastPicture = imgMod::newImage(beast, text::cat("assets/scene/catastrophe/goblin_", goblinId, ".png"));
    imgMod::newImage(contentG, "assets/unpack/other_new/crossbattle_vs.png").at(screenMW(), screenMH());
}

// Runs on a redraw and again after a minister is picked, so it clears its group first. Without a
// minister or with no power only the empty panel is drawn.
void FightView::updateMyInfo() {
    myInfoG.removeChildren();
    imgMod::newImageRect(myInfoG, pvp + "green_info_bg.png", infoWidth, infoHeight);
    // The old bar went with the group's children. An empty handle lets strike() skip the bar when
    // none is built below.
    myBar = {};
    if (ministerId <= 0 || ministerPower <= 0) return;
    const std::string name = ministerMod::getMinisterName({.id = ministerId, .isNPC = ministerId > npcFrom});
    uiMod::newText(myInfoG, {name, 26, "newColor3"}).anchor(0, 0.5).at(-195, -40);
    uiMod::newText(myInfoG, {"战力：", 22, "newColor1"}).anchor(0, 0.5).at(-195, 10);
    myBar = gameUiMod::createProgressBarNew(myInfoG, {.color = "red", .width = barWidth, .curValue = 1, .maxValue = 1});
    myBar.at(40, 10);
    myBar->setBarScale(1);
    myBar->setText(numlib::formatYiWanNZNew(ministerPower));
}

// Stores the count as well as showing it, so that the next fight() copies the polled number and
// not the one from the last entry.
void FightView::setRemainNums(Count nums) {
    if (nums == -1 || !countLine) return;
    remainNums = nums;
    countLine.setText(countText(remainNums));
}

// Builds both states of the player's side, the chosen minister and the request to pick one, and
// then shows the one that fits ministerId.
void FightView::addHead() {
    head = flagHead(contentG, "green_flag.png");
    head.at(screenMW(), screenH() - EX_B() - 470);
    // After a redraw the former figure belonged to a head that is already gone; the handle is
    // emptied before showSelect() or updateMinister() calls remove() on it.
    figure = {};
    replaceButton =
        myWidget::newButton(head, {.normal = 17, .label = {"替换大臣"}, .onRelease = [this] { openMinisterList(); }})
            .at(0, 190);
    selectHolder = display::newGroup(head);
    const Image blank = imgMod::newImage(selectHolder, "assets/unpack/avatar/others/0.png").setMask(Mask{mask});
    // The arrow points up at the blank portrait from under it, and the words stand in the replace button's place,
    // which is hidden while they show, off the flag.
    const Image arrow = imgMod::newImage(selectHolder, "assets/unpack/other_new/arrow_top1.png");
    // Half the arrow's height is added because the position is its centre: with the portrait's
    // bottom at 60 and an arrow 40 high, y is 60 + 4 + 20 = 84 and the arrow's top is at 64.
    arrow.at(0, blank.boundsInParent().bottom() + holderGap + arrow.height() / 2);
    uiMod::newText(selectHolder, {"点击选择大臣", 24, "newColor3"}).at(replaceButton.position());
    uiMod::touchDelegate(selectHolder, [this] { openMinisterList(); });
    selectHolder.setVisible(false);
    if (ministerId == 0)
        showSelect();
    else
        updateMinister(ministerId);
}

void FightView::showSelect() {
    selectHolder.setVisible(true);
    replaceButton.setVisible(false);
    figure.remove();
}

void FightView::hideSelectBtn() { replaceButton.setVisible(false); }

// The portrait gets a group of its own under the head, so strike() can move and scale it while the
// flag and the ring stay in place. Only the picture changes here; the caller sets ministerId and
// the power.
void FightView::updateMinister(int id) {
    selectHolder.setVisible(false);
    replaceButton.setVisible(true);
    figure.remove();
    figure = display::newGroup(head);
    headMod::newMinisterHalfWithName(
        figure, {.ministerId = id, .isNPC = id >= npcFrom, .isShowName = false, .scale = 0.6, .ministerCfgStyle = 2});
    figure.setMask(Mask{mask});
    // A nearly transparent rectangle gives the portrait a touch area of fixed size. As a child of
    // the figure it is replaced together with it.
    const Shape touchArea = display::newRect(figure, 280, 300);
    touchArea.setAlpha(0.01);
    uiMod::touchDelegate(touchArea, [this] { openMinisterList(); });
}

// The list opens only after the server's reply, because sortMinisterList() reads the ministers
// which that reply stores.
void FightView::openMinisterList() {
    callAction(&FightAction::selectMinister, goblinId, guard([this] {
        // This callback holds a copy of the delegate instead of the view, so it needs no guard.
        createMinisterList(
            root,
            {.funcGetMinisters = [delegate = delegate] { return delegate.callAction(&FightAction::sortMinisterList); },
             .funcRevive = guard([this](int id, Fn<void()> onSuccess) {
                 callAction(&FightAction::reviveMinister, id, guard([onSuccess] { onSuccess(); }));
             }),
             .funcSelect = guard([this](int id, Count power) {
                 // Both fields are set before the redraws: updateMyInfo() reads them, and the next
                 // attack sends this id.
                 ministerId = id;
                 ministerPower = power;
                 updateMinister(id);
                 updateMyInfo();
             })});
    }));
}

// The fight button is off from the press until the reply or the failure, so a second press can't
// send another attack meanwhile.
void FightView::fight() {
    if (ministerId == 0) return void(func::prompt("请选择出战大臣！"));
    btnFight->setEnabled(false);
    hideSelectBtn();
    // With one beast left, a poll may set remainNums to 0 before the result is closed. This copy
    // stays 1, and showResult() still recognises the last beast.
    remainAtFight = remainNums;
    callAction(&FightAction::attack, goblinId, ministerId, guard([this](const AttackResult& result) {
        btnFight->setEnabled(true);
        strike([this, addScore = result.addScore] { showResult(addScore); });
    }),
               guard([this] { btnFight->setEnabled(true); }));
}

// Plays three tweens, each started by the end of the one before: 200 ms back and larger, 100 ms up
// to the beast, 100 ms home. The cover lies over the root for all 400 ms. Without a figure nothing
// plays and onDone is not called.
void FightView::strike(Fn<void()> onDone) {
    if (!head || !figure) return;
    const Shape cover = ui::newMaskLayer(root);
    tween::to(figure, {.time = 200,
                       .y = 50,
                       .scale = 1.2,
                       .onComplete = guard([this, cover, onDone] {
                           tween::to(figure, {.time = 100,
                                              .y = -550,
                                              .onComplete = guard([this, cover, onDone] {
                                                  if (beastPicture) {
                                                      musicMod::playMusic("common", "knife1");
                                                      animations::shakeUpDown({.target = beastPicture});
                                                  }
                                                  // Both bars run empty, the player's too. Each handle
                                                  // is checked, since myBar is empty when
                                                  // updateMyInfo() built no bar.
                                                  if (myBar) myBar->setBarScale(0, 300);
                                                  if (enemyBar) {
                                                      enemyBar->setBarScale(0, 300);
                                                      enemyBar->setText("0");
                                                  }
                                                  tween::to(
                                                      figure,
                                                      {.time = 100, .y = 0, .scale = 1, .onComplete = [cover, onDone] {
                                                           cover.remove();
                                                           onDone();
                                                       }});
                                              })});
                       })});
}

// The view decides what comes next only when the player dismisses the result, in the mask
// listener.
void FightView::showResult(Count addScore) {
    const std::string name = callAction(&FightAction::getGoblinName, std::optional<int>(goblinId)).value_or("");
    const Widget<gameUiMod::RewardView> result = gameUiMod::createCongratulationView(
        {.parent = root, .height = 200, .maskListener = guard([this] {
                                            // Judged by the count when the fight was sent: a poll may have counted this
                                            // kill meanwhile.
                                            if (remainAtFight == 1) {
                                                // An unlimited count is -1 and never gets here, so
                                                // such a fight always goes on to the new entry
                                                // below.
                                                func::prompt("妖兽已全部清除");
                                                remainNums = 0;
                                                close(true);
                                            }
                                            callAction(&FightAction::enterFight, goblinId,
                                                       guard([this](const FightEntry& entry) {
                                                           // The reply replaces all four values before the
                                                           // redraw. A ministerId of 0 makes addHead() ask for
                                                           // a new choice.
                                                           ministerId = entry.ministerId;
                                                           remainNums = entry.remainNums;
                                                           enemyPower = entry.enemyPower;
                                                           ministerPower = entry.ministerPower;
                                                           drawRole();
                                                       }),
                                                       guard([this] { close(false); }));
                                        })});
    uiMod::newText(result->getView(), {text::cat("消灭了", name), 28, "newColor3"}).at(0, -40);
    uiMod::newText(result->getView(), {text::cat("积分+", addScore), 28, "newColor7"}).at(0, 10);
}

}
