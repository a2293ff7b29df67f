/*
 * Fills the activity's screen in two stages: the constructor builds the frame, the room and three
 * empty groups, and reload puts the parts that depend on the data into them. Each reload first
 * stops the animations and timers, then empties the content and the countdown and builds both anew
 * from the data it is given. The view itself never asks the server: a countdown that has run out
 * calls loopEnter on the delegate. Between reloads, refreshFormulas brings the formula rows up to
 * date in place.
 */
#include "scenes/collectWord/view.hpp"

#include "host/kit/gameUi/board.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/lists.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/collectWord/layout.hpp"

namespace collectWord {
namespace {

constexpr int ruleBook = 80;

// Any phase but the first two gets the last text, so a phase added later would fall under it too.
std::string countdownTip(Phase phase) {
    switch (phase) {
        case Phase::notStarted: return "活动开启倒计时：";
        case Phase::running: return "活动剩余时间：";
        default: return "领奖期倒计时：";
    }
}

// Draws the fixed scenery from back to front, so the order of the calls is also the order of the
// layers.
void addRoom(Group backdrop) {
    const Point middle = aboveCenter(0);
    const Image floor = imgMod::newImage(backdrop, "assets/unpack/box_new/floor.png").anchor(0.5, 1).at(middle);
    // The window stands on the floor's upper edge, which is read from the placed image; the floor
    // therefore has to be created first.
    imgMod::newImage(backdrop, artPath("window.jpg")).anchor(0.5, 1).at(middle.x, floor.boundsInParent().top());
    imgMod::newImage(backdrop, artPath("table.png")).at(eggPlace() + Point{0, 112});

    uiMod::createRegularNinePatchImage(
        backdrop, {.imgPath = "assets/unpack/box/bg_rect.png", .width = screenW(), .height = screenMH()})
        .anchor(0.5, 0)
        .at(middle);
    imgMod::newImage(backdrop, "assets/unpack/box/box_line.png").at(middle);
    const Image bottom = imgMod::newImage(backdrop, "assets/scene/palace/palace_1/box_bottom.png")
                             .anchor(0.5, 1)
                             .at(middle.x, screenH());
    imgMod::newImageRect(backdrop, "assets/unpack/other_new/chat_botoom_wood.png", screenW(), 16)
        .at(middle.x, bottom.boundsInParent().top());
}

}

MainView::MainView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    const auto frame = gameUiMod::createNewBoardBgNew(root, {.style = 1,
                                                             .titleImage = "collect_word",
                                                             .alpha = 0.1,
                                                             .isBlackRoundRect = true,
                                                             .ruleIndex = ruleBook,
                                                             .closeListener = action(&Action::goBack)});
    // The room, the content and the animations share one parent and are created in this order, so
    // the content covers the room and the animations cover the content.
    addRoom(frame->gPanelBg);
    contentG = display::newGroup(frame->gPanelBg);
    aniG = display::newGroup(frame->gPanelBg);
    // In front of the room, the panel is only a rim.
    frame->roundRect.setPicture("assets/kit/frame.png").toFront();
    topG = display::newGroup(frame->content).at(screenMW(), frame->area.top() + 36);
}

void MainView::reload(const EnterData& data) {
    // The countdown's tick writes to a text inside topG, so the timers are stopped before that
    // group is emptied.
    destroy();
    contentG.removeChildren();
    topG.removeChildren();

    makeView<EggBox>(contentG, delegate, data.egg.smallType, data.activityState, isUseOneKey).root().at(eggPlace());
    // Replaced on every reload, so read wordG afresh instead of keeping a reference to an earlier
    // row.
    wordG = makeView<WordList>(contentG, data.myWordList);
    wordG.root().at(wordRowPlace());
    addFormulaList(data);
    updateCurtain(data.activityState);
    // Reload does not empty aniG as it does the other two groups; what lies in it is left to the
    // animation object.
    animation.renewHammer(aniG);
    addCountdown(data.activityState, data.overTime);
}

void MainView::destroy() {
    animation.cleanAll();
    // The exchange leaves tTimer empty before the first cancel, so a second call finds nothing
    // left to stop.
    for (const Timer& countdown : std::exchange(tTimer, {})) countdown.cancel();
}

// Shows the time left and asks for new data at its end. The end is fixed once and each tick
// subtracts the clock from it, so late ticks add up to no error: with 90 left at clock 1000 the
// end is 1090, a tick at 1030 shows 60, and the one at 1090 stops the timer.
void MainView::addCountdown(Phase phase, Count overTime) {
    uiMod::createFadeBox(topG, {.width = 480, .height = 42});
    const Text tip = uiMod::newText(topG, {countdownTip(phase), 25, "newColor4"});
    const Text time = uiMod::newText(topG, {timelib::formatTime(overTime), 25, "newColor3"}).anchor(0, 0.5);
    // The pair is centred only once. The time is anchored at its left edge, so a text of another
    // length later grows or shrinks to the right and keeps clear of the tip.
    uiMod::layout({tip, time}, {.align = "center"});

    timerCd.cancel();
    // With nothing left to count, the request goes out at once and no timer is started.
    if (overTime <= 0) return callAction(&Action::loopEnter);
    timerCd = timer::every(root, 1000, [this, time, end = timeMod::getTime() + overTime] {
        const Count rest = end - timeMod::getTime();
        time.setText(timelib::formatTime(rest));
        if (rest > 0) return;
        // Stopped before the request is made, so no further tick can ask a second time.
        timerCd.cancel();
        callAction(&Action::loopEnter);
    });
    tTimer.push_back(timerCd);
}

void MainView::addFormulaList(const EnterData& data) {
    tItemG.clear();
    // The list counts its rows from 1, so row 1 shows formulas[0]. The formulas and the phase are
    // copied into the function because the list may keep it longer than the enter data lives. Each
    // row is also stored in tItemG, which is how refreshFormulas reaches it.
    const auto addRow = [this, formulas = data.formula, phase = data.activityState](int index) {
        return tItemG.emplace_back(makeView<FormulaRow>(contentG, delegate, formulas[index - 1], phase)).root();
    };
    ui::drawScrollList({.parent = contentG,
                        .x = screenMW(),
                        .top = screenMH() + 20,
                        .width = FormulaRow::width,
                        // Inside the frame, which keeps clear of the screen's bottom inset.
                        .height = screenMH() - 70 - EX_B(),
                        .totalMember = static_cast<int>(data.formula.size()),
                        .addY = 5,
                        .drawViewG = addRow,
                        .bottomPadding = 2});
}

void MainView::updateCurtain(Phase phase) {
    // The flag is tested second, so it is set only by a reload that finds the activity not
    // started; from then on no reload shows another curtain.
    if (phase == Phase::notStarted && !std::exchange(hasMadeCurtain, true))
        animation.showCurtain(aniG).at(eggPlace() - Point{0, 130});
    // Runs on every reload of the running phase, also on a visit that began in it and never showed
    // a curtain.
    if (phase == Phase::running) animation.raiseCurtain();
}

void MainView::refreshFormulas() const {
    for (const Ref<FormulaRow>& row : tItemG) {
        row->updateItemState();
        row->isShowExchangeBtn();
    }
}

}
