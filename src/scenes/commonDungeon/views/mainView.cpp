/*
 * Draws the boss with its damage bars, reward box, countdown, fighter and buttons, and plays a
 * fight as a timed series of hits. reload clears and rebuilds the content from the shared model,
 * which this view only reads; changes go through Action. A fight runs from startFight through
 * playFight and repeated fightStep calls to endFight and showSettlement. The reply has already put
 * the final totals in the model by then, so the animation keeps its own running damage and meets
 * the model's total when the settlement closes.
 */
#include "scenes/commonDungeon/views/mainView.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/gameUi/claimButton.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/effects.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/nineSlice.hpp"
#include "lib/ui/stack.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/system/timeMod.hpp"

namespace commonDungeon {
namespace {

// barDelay must stay below both hit steps: each step cancels a bar update still pending, and that
// hit's damage would then be missing from the running total.
constexpr Millis countdownTick = 500, singleHitStep = 700, hitStep = 250, barDelay = 200;
// Ids from here on are drawn as crown princes: 999 still gets a minister's portrait, 1000 does
// not.
constexpr int crownPrinceFrom = 1000;
constexpr double barWidth = 440, barHeight = 30;
/// The levels of the box, one under another in their pop-up.
constexpr double boxLevelsTop = 20, boxLevelPitch = 200;
constexpr const char* boxFolder = "assets/scene/desert_dungeon/boss_fight/";
constexpr const char* emptyPortrait = "assets/unpack/avatar/others/0.png";

std::string boxPath(int id, bool isOpen) { return text::cat(boxFolder, "box", id, isOpen ? "_open.png" : ".png"); }

}

MainView::MainView(Group parent, Delegate<Action> delegate, std::shared_ptr<const Model> givenModel, Json config)
    : ActivityView(parent, delegate), model(std::move(givenModel)), configDetail(std::move(config)) {
    boxList = configDetail["dungeonConfig"]["boxList"];
    const auto board =
        gameUiMod::createNewBoardBgNew(root, {.style = 1,
                                              .sTitle = configDetail["dungeonConfig"]["bossName"].string(),
                                              .titleImage = configDetail["sTitlePath"].string(),
                                              .bgPath = configDetail["bgImgPath"].string(),
                                              .isNotBottom = true,
                                              .rankListener = action(&Action::goRank),
                                              .closeListener = [this] {
                                                  // Stopped before leaving, so no tick runs on a
                                                  // screen that is being closed.
                                                  countdown.cancel();
                                                  callAction(&Action::goBack);
                                              }});
    area = board->area;
    gContent = display::newGroup(board->content);
}

// The order matters: addCountdown ticks once and may set isEnd, which addFighter and addButtons
// read. The old countdown is cancelled because its text has just been removed.
void MainView::reload() {
    for (Object child : gContent.children()) child.remove();
    countdown.cancel();
    // No level is ever -1, so the first comparison in hurt cannot mistake an old picture for the
    // current one.
    drawnLevel = -1;
    isBehindHidden = false;
    addBossDetail();
    addCountdown();
    addFighter();
    addButtons();
}

// ---- The boss and its boxes

void MainView::addBossDetail() {
    const double bossY = area.top() + 340;
    bossImage = imgMod::newImage(gContent, configDetail["bossImgPath"].string()).at(screenMW(), bossY);
    // The speech bubble is optional; an entry without one, or with an empty one, is skipped.
    if (const Json& bubble = configDetail["bubbleConfig"]; bubble.isObject() && !bubble.empty()) {
        gameUiMod::createBubbleBox(gContent, {.style = bubble["style"].integer(1),
                                              .label = {bubble["txtBubble"]["text"].string(), 24},
                                              .width = bubble["width"].number(),
                                              .height = bubble["height"].number()})
            ->root.at(screenMW() + bubble["bubbleOffset"]["dx"].number(),
                      bossY + bubble["bubbleOffset"]["dy"].number());
    }
    const double nameY = bossY + 250;
    ui::newSprite9Image({.group = gContent, .path = "assets/unpack/box_new/name_box.png", .width = 280, .height = 50})
        ->root.at(screenMW(), nameY);
    uiMod::newText(gContent, {configDetail["dungeonConfig"]["bossName"].string(), 28, "newColor1"})
        .anchor(0.5, 0.5)
        .at(screenMW(), nameY);
    myWidget::newButton(gContent,
                        {.defaultFile = "assets/unpack/button/tip.png", .onRelease = [this] { showBoxLevels(); }})
        ->root.at(screenMW() + 175, nameY);
    const double barY = nameY + 60;
    // Both bars lie on the same spot, and hurt decides which of them is in front.
    yellowBar = gameUiMod::createProgressBarNew(gContent, {.color = "yellow", .width = barWidth, .height = barHeight});
    yellowBar->root.at(screenMW() - 40, barY);
    redBar = gameUiMod::createProgressBarNew(gContent, {.color = "red", .width = barWidth, .height = barHeight});
    redBar->root.at(screenMW() - 40, barY);
    boxGroup = display::newGroup(gContent).at(screenMW() + 250, barY);
    // A tap does nothing until the first box level is reached.
    uiMod::touchDelegate(boxGroup, [this] {
        if (model->boxLv > 0) showBoxPopup();
    });
    // Drawn before hurt, which redraws the box only for another level or when it is allowed to
    // open.
    drawBox(model->boxLv, true);
    hurt(model->boxProgress);
}

// Level 0 shows the first box, closed. The box opens only at the level the model holds, so levels
// passed during a fight stay closed: with boxLv 3, level 2 takes the second entry's picture
// closed, and level 3 opens if canOpen is set.
void MainView::drawBox(int level, bool canOpen) {
    drawnLevel = level;
    for (Object child : boxGroup.children()) child.remove();
    const auto& boxes = boxList.items();
    const std::size_t index = static_cast<std::size_t>(std::max(level, 1) - 1);
    // Picture ids are capped at 3, and 1 serves when the list has no such entry.
    const int id = index < boxes.size() ? std::min(boxes[index]["boxImgId"].integer(1), 3) : 1;
    const bool isOpen = level == model->boxLv && level > 0 && canOpen;
    imgMod::newImage(boxGroup, boxPath(id, isOpen)).setScale(0.5);
}

// Takes the total damage, not one hit's share. With needs of 100, 300 and 600, a total of 350 is
// level 2: the target is 600, 250 is left, and the red bar stands in front at 250 / 600, about
// 0.42, over a full yellow one.
void MainView::hurt(double damage, Fn<void()> onComplete, bool canOpen) {
    // Delayed bar updates may arrive after the view is gone; onComplete is not run then.
    if (!root) return;
    const int level = boxLevelOf(boxList, damage);
    if (level != drawnLevel || canOpen) drawBox(level, canOpen);
    const double target = nextTarget(boxList, level);
    const double left = std::max(0.0, target - damage);
    // The colours swap with each level, so the bar that was waiting behind becomes the one that
    // empties.
    const bool redInFront = level % 2 == 0;
    const Widget<gameUiMod::ProgressBar>& front = redInFront ? redBar : yellowBar;
    const Widget<gameUiMod::ProgressBar>& behind = redInFront ? yellowBar : redBar;
    front->root.toFront();
    // An empty box list gives a target of 0, which must not be divided by.
    front->setBarScale(target > 0 ? left / target : 0);
    front->setText(text::cat(numlib::formatYi(left), "/", numlib::formatYi(target)));
    behind->setBarScale(1);
    behind->setText("");
    // Only the bar behind shows its trough, so the front one seems to empty over it.
    if (level >= static_cast<int>(boxList.size()) - 1) isBehindHidden = true;
    // Once the last box is the target there is no further bar to reveal: with 3 boxes, from level
    // 2 on. The flag then holds until the next reload.
    behind->root.setVisible(!isBehindHidden);
    func::tryCall(onComplete);
}

void MainView::showBoxPopup() {
    const auto& boxes = boxList.items();
    // Levels count from 1 and the list from 0. A level of 0 would wrap to a huge index, which the
    // test below turns away as well.
    const std::size_t index = static_cast<std::size_t>(model->boxLv - 1);
    if (index >= boxes.size()) return;
    const auto box = popupMod::createPromptBox({.parent = root, .style = 5, .label = {"宝箱"}, .height = 440});
    const Group content = display::newGroup(box->content);
    uiMod::newText(content, {text::cat("等级", model->boxLv), 28, "newColor4"}).anchor(0.5, 0.5).at(0, -110);
    headMod::newAwardGrid(content, readAwards(boxes[index]["awards"])).at(0, -10);
    uiMod::createLine(content, {.width = 440}).at(0, 70);
    // Under the line, where it covers none of the awards' counts.
    imgMod::newImage(content, gameUiMod::claimedStampPath).at(0, 135);
}

void MainView::showBoxLevels() {
    const auto box = popupMod::createPromptBox({.parent = root, .style = 5, .label = {"宝箱等级"}, .height = 800});
    // Rows are made later, while the player scrolls, so the callback holds copies of the list and
    // the room and does not depend on this view.
    const Json boxes = boxList;
    const Rect room = box->room;
    const auto scroll = makeView<ScrollView>(box->content, ScrollView::Options{.left = room.x,
                                                                               .top = room.y,
                                                                               .width = room.width,
                                                                               .height = room.height,
                                                                               .horizontalScrollDisabled = true});
    // The levels are made as they come near the window.
    const int count = static_cast<int>(boxes.items().size());
    ui::stackInReach(scroll, {.totalMember = count,
                              .createItem =
                                  [scroll, boxes, room, count](int index) {
                                      // The index counts from 1, as the level shown in the title
                                      // does.
                                      const Json& each = boxes[Count{index - 1}];
                                      const Group block = display::newGroup(scroll->getView());
                                      const std::string title =
                                          text::cat("等级", index, " (伤害达到 ",
                                                    numlib::formatYiWanNZ(each["needValue"].number()), ")");
                                      uiMod::newText(block, {title, 26, "newColor4"}).anchor(0.5, 0).at(0, 0);
                                      headMod::newAwardGrid(block, readAwards(each["awards"])).at(0, 100);
                                      // The line separates two levels, so the last one has none.
                                      if (index < count)
                                          uiMod::createLine(block, {.width = room.width - 40}).at(0, 185);
                                      return Object(block);
                                  },
                              .pitch = boxLevelPitch,
                              .start = boxLevelsTop,
                              .x = room.width / 2,
                              .isScrollHeightSet = false});
    // Set by hand, since stackInReach is told not to, and from the full count, as not all rows
    // exist yet: 3 levels give 20 + 3 * 200 = 620.
    scroll->setScrollHeight(boxLevelsTop + count * boxLevelPitch);
}

// ---- The countdown, the fighter and the buttons

void MainView::addCountdown() {
    cdBar = display::newGroup(gContent).at(screenMW(), area.top() + 30);
    display::newRect(cdBar, screenW(), 50).setFillColor({0, 0, 0, 0.55});
    cdText = uiMod::newText(cdBar, {"活动进行时：00:00:00", 26, "newColor1"}).anchor(0.5, 0.5);
    // The handle is stored before the first tick, because that tick cancels it when the time is
    // already over. Ticking at once also replaces the zeros without a wait.
    countdown = timer::every(cdText, countdownTick, [this] { tickCountdown(); });
    tickCountdown();
}

void MainView::tickCountdown() {
    // Both values are in seconds, and the time comes from timeMod. At exactly 0 the dungeon counts
    // as ended.
    const Count left = model->endStamp - timeMod::getTime().seconds;
    if (left <= 0) {
        countdown.cancel();
        isEnd = true;
        cdBar.setVisible(false);
        return;
    }
    cdText.setText(text::cat("活动进行时：", timelib::formatTime(left)));
}

// Draws a portrait with name and combat strength, or an empty one with a message. Id 0 is tested
// first, so a player who has fought sees that message even after the dungeon has ended.
MainView::Head MainView::createHead(Group parent, int id, double combat, bool isFight) {
    Head head{.group = display::newGroup(parent)};
    const auto emptyHead = [&](const char* words) {
        imgMod::newImage(head.group, emptyPortrait);
        uiMod::newText(head.group, {words, 26, "newColor1"}).anchor(0.5, 0.5).at(0, 130);
    };
    if (id == 0) {
        emptyHead("今日战斗已完成");
        return head;
    }
    // Heads made for a fight skip this, so hits still show their ministers if the time runs out
    // while they play.
    if (isEnd && !isFight) {
        emptyHead("今日副本已结束");
        return head;
    }
    if (id >= crownPrinceFrom)
        headMod::newCrownPrinceAvatar(head.group, {.index = id, .scale = 0.35});
    else
        headMod::createRoleHalfBody_role_half(head.group,
                                              {.headMark = headMod::getMyMinisterHeadMark(id), .scale = 0.6});
    head.info = display::newGroup(head.group).at(0, 140);
    ui::newSprite9Image({.group = head.info, .path = "assets/unpack/box_new/name_box.png", .width = 260, .height = 80});
    uiMod::newText(head.info, {ministerMod::getMinisterName({.id = id}), 24, "newColor1"}).anchor(0.5, 0.5).at(0, -18);
    uiMod::newText(head.info, {text::cat("战斗力：", numlib::formatYiWanNZ(combat)), 22, "newColor1"})
        .anchor(0.5, 0.5)
        .at(0, 18);
    return head;
}

void MainView::addFighter() {
    // Kept in a field because playFight hides this head before the hits begin.
    fighter = createHead(gContent, model->ministerId, model->ministerCombat, false);
    fighter.group.at(screenMW(), area.bottom() - 260);
}

void MainView::addButtons() {
    btnAchieve = myWidget::newButton(
        gContent, {.defaultFile = configDetail["achieveBtnPath"].string(), .onRelease = [this] {
                       // The callback runs when the rewards close and reads the flag at that
                       // moment, so claims made there are reflected in the badge.
                       callAction(&Action::goAward,
                                  guard([this] { btnAchieve->setRoundNum(model->achievementRed == 1); }));
                   }});
    btnAchieve->root.at(90, area.bottom() - 90);
    btnAchieve->setRoundNum(model->achievementRed == 1);
    // Without a minister to send, or after the end, there is no fight button.
    if (model->ministerId <= 0 || isEnd) return;
    btnFight = myWidget::newButton(
        gContent, {.defaultFile = configDetail["fightBtnPath"].string(), .onRelease = [this] { startFight(); }});
    btnFight->root.at(screenW() - 90, area.bottom() - 90);
}

// ---- The fight

void MainView::startFight() {
    // Saved before the request, because the reply overwrites boxProgress with the new total and
    // the bars must start from the old one.
    startDamage = model->boxProgress;
    callAction(&Action::goFight, guard([this](const FightResult& result) {
        if (btnFight) btnFight->root.setVisible(false);
        // Covers the view while the hits play; endFight removes it.
        fightMask = uiMod::createMaskLayer(root, {.alpha = 0.01});
        playFight(result);
    }));
}

void MainView::playFight(const FightResult& result) {
    // Copied into fields, since the later steps run from a timer when this result no longer
    // exists.
    hits = result.fightInfo;
    fightAwards = result.boxAwards;
    nextHit = 0;
    runningDamage = startDamage;
    fighter.hideInfo();
    fighter.group.setVisible(false);
    // A reply without hits goes straight to the settlement.
    if (hits.empty()) return endFight();
    // The first hit plays at once and the timer takes the rest. With 3 hits, ticks at 250 and 500
    // ms play the second and third, and the one at 750 ms ends the fight. A single hit gets 700 ms
    // before its end.
    fightStep();
    if (!root || nextHit > hits.size()) return;
    // The step timer runs until every hit has played, however long the fight.
    stepTimer = timer::every(gContent, hits.size() == 1 ? singleHitStep : hitStep, [this] { fightStep(); });
}

void MainView::fightStep() {
    if (!root) return stepTimer.cancel();
    if (nextHit >= hits.size()) {
        stepTimer.cancel();
        return endFight();
    }
    const Hit hit = hits[nextHit];
    const double places[] = {screenMW(), screenW() / 3, screenW() * 2 / 3};
    const Head head = createHead(gContent, hit.ministerId, hit.combat, true);
    head.hideInfo();
    // Places go round in threes: centre, left third, right third, then the centre again for the
    // fourth hit.
    head.group.at(places[nextHit % 3], area.bottom() - 260);
    ++nextHit;
    // The head removes itself when its animation is done. The callback holds only that group, so
    // heads of several hits can overlap.
    const Group effect = animations::showFightAni({.gMinister = head.group,
                                                   .imgBoss = bossImage,
                                                   .hurt = toCount(hit.damage),
                                                   .gParent = gContent,
                                                   .isNoMask = true,
                                                   .onAniComplete = [group = head.group] { group.remove(); }});
    gContent.insert(effect);
    pendingBar.cancel();
    const double damage = hit.damage;
    // The bar follows the blow by 200 ms. The damage is added inside the callback, so the total
    // grows only as the bar moves: from 200, hits of 50 and 100 give 250 and then 350.
    pendingBar = timer::after(gContent, barDelay, [this, damage] {
        runningDamage += damage;
        hurt(runningDamage);
    });
}

void MainView::endFight() {
    // Id 0 gives the portrait saying that today's fight is done, in the place of the fighter
    // hidden by playFight.
    createHead(gContent, 0, 0, false).group.at(screenMW(), area.bottom() - 260);
    if (fightMask) fightMask.remove();
    // The fight's reply may have changed the flag, so the badge is set again.
    btnAchieve->setRoundNum(model->achievementRed == 1);
    showSettlement(fightAwards);
}

// Shows the model's total damage, not the sum of the hits played. Closing it calls hurt with that
// same total and lets the box open, which also corrects the bars if the animation fell short of
// it.
void MainView::showSettlement(const Awards& awards) {
    const double damage = model->boxProgress;
    const auto view =
        gameUiMod::createAwardView({.parent = root,
                                    .title = "战斗结算",
                                    .height = awards.empty() ? 320.0 : 560.0,
                                    .maskListener = guard([this] { hurt(model->boxProgress, {}, true); })});
    const Group content = view->getView();
    const double top = view->band.top();
    uiMod::newText(content, {text::cat("造成 ", numlib::formatYiWanNZ(damage), " 伤害！"), 28, "newColor1"})
        .anchor(0.5, 0.5)
        .at(0, top + 90);
    // Below the first box level nothing was won, so only the damage is shown.
    if (model->boxLv > 0) {
        uiMod::newText(content, {text::cat("开启宝箱等级：", model->boxLv, "级"), 26, "newColor7"})
            .anchor(0.5, 0.5)
            .at(0, top + 140);
        uiMod::newText(content, {"获得道具", 26, "newColor2"}).anchor(0.5, 0.5).at(0, top + 190);
        // Only displays the awards; the model passed them to goodsAwardMod when the reply came.
        headMod::newAwardGrid(content, goodsAwardMod::filterAward(awards), {.numOfLine = 3})
            .anchor(0.5, 0)
            .at(0, top + 230);
    }
    // The award view's touch layer carries "点击屏幕继续游戏" at the bottom.
}

}
