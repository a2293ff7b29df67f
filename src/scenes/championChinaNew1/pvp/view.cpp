// The frame of the occupation screen: its layers, the activity count-down, and the update after every poll.
#include "scenes/championChinaNew1/pvp/view.hpp"

#include "host/kit/imgMod.hpp"
#include "host/kit/spineMod.hpp"
#include "launch/screen.hpp"
#include "layer/chatBar.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/system/timeMod.hpp"
#include "store/contests.hpp"

namespace championChinaNew1::pvp {
namespace {

constexpr Millis activityTick = 500;
constexpr Size cdBar{350, 33};
constexpr double chatBarAboveBottom = 50;

}

// Makes the layers while they are still empty, because the panels need the enter reply; `load`
// fills them later. The order of the list is the order in which the layers join `root`.
PvpView::PvpView(Group parent, Delegate<Action> delegate, int tripodId)
    : ActivityView(parent, delegate), tripodId(tripodId) {
    uiMod::createMaskLayer(root, {.alpha = 0.01});
    imgMod::newImage(root, "assets/unpack/bg/champion_china_pvp_bg.jpg").anchor(0.5, 1).at(screenMW(), screenH());
    // The occupation skeleton loops, as its design has it, so the screen never rests; the rest check knows.
    spineMod::create(root, {.spineName = "champion_china_pvp", .isLoop = true})
        .at(screenMW(), screenH())
        .setVisible(true)
        .play();
    cdG = display::newGroup(root);
    myWidget::newButton(root,
                        {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = action(&Action::goBack)})
        .at(screenW() - 50, EX_T() + 50);
    for (Group* layer : {&contentG, &starAniG, &protectAniG, &occupyG, &fightAniG, &campG, &myUnionProgressG,
                         &dispatchG, &roleProgressG})
        *layer = display::newGroup(root);
}

// Timers are cancelled before their table is emptied, and both happen before `configUI`, which
// enters new ones under the same names.
void PvpView::load() {
    for (const Group& layer : {contentG, starAniG, protectAniG, occupyG, fightAniG}) layer.removeChildren();
    for (auto& [name, timer] : tTimer) timer.cancel();
    tTimer.clear();
    if (root) configUI();
}

void PvpView::configUI() {
    // The tripod that the panels stand around.
    imgMod::newImage(contentG, "assets/scene/champion_china_new/ding.png").at(screenMW(), screenH() - 960);
    createTopActivityCountDown();
    createMyUnionProgresss();
    myUnionProgressG.setVisible(callAction(&Action::getEnterData).isCanPvp);
    gRoleProgress = createUnionProgress();
    createOccupy();
    createAttackerOrDefender();
    createPvpFightAni();
    createDispatchView();
    myWidget::newButton(
        root, {.defaultFile = "assets/unpack/button/btn_capture_rank.png", .onRelease = action(&Action::enterRank)})
        .at(60, EX_T() + 60);
    commonLayer::createChatBar(root, {.style = 4,
                                      .schemeType = 17,
                                      .channelId = gEnum::Chat::CHANNEL_CHAMPION_CHINA_NEW,
                                      .pubChatId = gConfigure::championChinaNew().chatId,
                                      .isBottomWood = false,
                                      .y = screenH() - chatBarAboveBottom});
}

void PvpView::update() {
    if (!root) return;
    // The table is a map, so the refreshes run in the order of their names, not in that of their
    // entry. A refresh must not erase its own entry, as the loop still stands on it.
    for (const auto& [name, refresh] : updateFuncTable) func::tryCall(refresh);
    const OccupyInfo info = callAction(&Action::getOccupyInfo);
    // The mirror's effects belong to the change from 0 to 1: for polls of 0, 1, 1 they run on the
    // second alone. An empty old value does not equal 0, so a mirror already in use when no value
    // is stored yet starts nothing. `isUseBaGuaItem` holds them back as long as it is set.
    if (oldIsUseBaguaMirror == 0 && info.isUseBaguaMirror == 1 && !isUseBaGuaItem) {
        useMirrorFlyWords();
        showProtectAni(2);
        isUseBaGuaItem = true;
        updateProtectCd(true, info.protectCd);
    } else {
        isShowMirrorFlyWord = false;
    }
    // The old name and the old mirror state are stored only after the table has run, so the
    // refreshes still find the values of the previous update in them.
    oldName = info.name;
    updateRoleProgress();
    oldIsUseBaguaMirror = info.isUseBaguaMirror;
}

void PvpView::destroy() {
    for (auto& [name, timer] : tTimer) timer.cancel();
    tTimer.clear();
}

// A name without a timer is ignored, so callers need not know whether one runs. The entry is
// erased as well, which leaves only current timers for `load` and `destroy` to cancel.
void PvpView::cancelTmr(const std::string& key) {
    if (const auto found = tTimer.find(key); found != tTimer.end()) {
        found->second.cancel();
        tTimer.erase(found);
    }
}

void PvpView::startTmr(const std::string& key, Timer timer) {
    // The caller creates the new timer in the argument, so it already exists when the old one is
    // cancelled; afterwards the name holds just one.
    cancelTmr(key);
    tTimer[key] = timer;
}

Count PvpView::chargeMax() const { return callAction(&Action::getEnterData).replenishEnergyTimeMax.value_or(0); }

// A maximum that is missing or zero gives 0 and not a division by zero. The casts keep the
// fraction: 150 of 600 is 0.25, where whole numbers would give 0. A charge of 700 is held at 1.
double PvpView::chargeShare(Count charge) const {
    const Count most = chargeMax();
    return most > 0 ? std::clamp(static_cast<double>(charge) / static_cast<double>(most), 0.0, 1.0) : 0;
}

Group PvpView::createTopActivityCountDown() {
    const EnterData data = callAction(&Action::getEnterData);
    const Group bar = display::newGroup(cdG);
    // In settlement the bar stays an empty group and no timer starts, so the closing prompt cannot
    // appear.
    if (data.occupyState == SETTLEMENT) return bar;
    const Count countDown = data.countDown.value_or(0);
    bar.at(screenMW(), EX_T() + 40);
    ui::newSprite9Image({.group = bar,
                         .path = "assets/unpack/box_bar/catastrophe_bar.png",
                         .width = cdBar.width,
                         .height = cdBar.height});
    imgMod::newImage(bar, "assets/unpack/other_new/clock.png").anchor(1, 0.5).at(-40, 0);
    const Text left = uiMod::newText(bar, {timelib::formatTime(countDown), 24, "newColor1"}).anchor(0, 0.5).at(-30, 0);
    // The end is taken from the clock once, so the display does not depend on regular ticks. With
    // 90 left at stamp 5000 it is 5090; a tick at 5093 shows zero, not -3.
    const UnixStamp end = timeMod::getTime() + countDown;
    startTmr("tmrActivityCd", timer::every(left, activityTick, [this, left, end] {
                 const Count remaining = end - timeMod::getTime();
                 left.setText(timelib::formatTime(std::max<Count>(0, remaining)));
                 if (remaining > 0) return;
                 // Cancelled before the prompt, so the message comes once. A missing count-down
                 // counts as 0 and ends on the first tick.
                 cancelTmr("tmrActivityCd");
                 func::prompt("活动已结束");
             }));
    return bar;
}

}
