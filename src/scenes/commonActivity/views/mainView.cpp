/*
 * Builds the activity's main screen and keeps it in step with the clock. A tick each second
 * refreshes the countdown and lays the screen out again only when the model's time state has
 * changed. A used item travels from the centre view's `onUsed` through `showUse`, the throw and
 * the flying text to the rewards pop-up. `lastUse` and `useEffect` carry the result between those
 * steps, while `mask` lies over the screen and takes the taps.
 */
#include "scenes/commonActivity/views/mainView.hpp"

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/navigation/logicMod.hpp"
#include "scenes/commonActivity/animation.hpp"
#include "scenes/commonActivity/views/exchangeView.hpp"
#include "scenes/commonActivity/views/noticeBoard.hpp"
#include "scenes/commonActivity/views/rankView.hpp"
#include "scenes/commonActivity/views/rewardView.hpp"

namespace commonActivity {
namespace {

using model::TimeState;

constexpr int ruleBook = 67;
/// Title, header and top bar stand one under another: the header's band keeps below the title's room, the top bar's
/// band (112 high, or 116 for the personal chests) below the header's, and the bar's labels above the band that a
/// use's points caption rises through, 367 to 267 on the shortest screen.
constexpr Size titleRoom{380, 90};
// Measured from the top, the title's room spans 1 to 91, the header 92 to 128, and a bar 116 high
// 132 to 248. Moving one of them means checking its neighbours.
constexpr double titleY = 46, headerY = 110, headerHeight = 36, scoreBarY = 190;
constexpr double buttonsAboveBottom = 142, buttonPitch = 190;
constexpr Millis maskLingerTime = 500;

/// The moment that a state counts down to.
std::optional<UnixStamp> targetOf(TimeState state) {
    // The start and end of the running phase come from `getStartEndTimeStamp`; the two reward
    // phases read their moments from this record.
    const Json& activity = model::getCommonActivity(model::getNowActivityId());
    switch (state) {
        case TimeState::wait: return model::getStartEndTimeStamp().start;
        case TimeState::ok: return model::getStartEndTimeStamp().end;
        case TimeState::waitReward: return UnixStamp(activity["endTime"].count());
        case TimeState::reward: return UnixStamp(activity["picHideTime"].count());
        // Nothing follows the end, so there is no target and `tick` leaves the countdown texts as
        // they are.
        case TimeState::end: break;
    }
    return std::nullopt;
}

}

// The order matters: `tick` lays out the header, the centre, the frame and the state box, so all
// of them must exist before it runs. It is called once directly, so that the screen is right
// before the timer's next beat.
MainView::MainView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    addFrame();
    addHeader();
    // Both makers return a `ScoreBar`, so the rest of the screen need not know which one it holds.
    gTop = logicMod::isKgOn("newCommonActivity") ? createNewTopAccumulate(root, delegate)
                                                 : createTopAccumulate(root, delegate);
    gTop.root().at(screenMW(), EX_T() + scoreBarY);
    addCenter();
    addBottomButtons();
    gTipView = makeView<StateBox>(root);
    gBillBoard = createBottomNotice(root, delegate);
    mask = uiMod::createMaskLayer(root, {.alpha = 0.01, .maskListener = [this] { skipUseEffect(); }}).setVisible(false);
    if (model::getInit()) createInitView(root);
    timer::every(root, 1000, [this] { tick(); });
    tick();
}

void MainView::addFrame() {
    const auto showRanks = guard([this] { makeView<RankView>(root); });
    frame = gameUiMod::createNewBoardBgNew(root, {.style = 1,
                                                  .isBlackRoundRect = true,
                                                  .ruleIndex = ruleBook,
                                                  .rankListener = action(&Action::actionRankEnter, showRanks),
                                                  .closeListener = action(&Action::goBack)});
    newFittedPicture(frame->gPanelBg, "bg", {screenW(), anyLength}).anchor(0.5, 1).at(screenMW(), screenH());
    newFittedPicture(frame->topBgGroup, "title", titleRoom).at(screenMW(), EX_T() + titleY);
    // The tray takes its size and place from the centre view, so it follows the controls when
    // their area changes.
    const Rect tray = CenterView::controlsArea();
    frame->roundRect.setSize(tray.size()).at(tray.center()).toFront();
}

void MainView::addHeader() {
    header = display::newGroup(root).at(screenMW(), EX_T() + headerY);
    uiMod::createFadeBox(header, {.width = 560, .height = headerHeight});
    // The zero time stands in so that the row can be centred at its usual width. The left anchor
    // then lets later times change length without moving towards the label.
    countdown = uiMod::newText(header, {timelib::formatTime(0), 26, "newColor7"}).setAnchorX(0);
    uiMod::layout({uiMod::newText(header, {"今日活动剩余时间：", 26}), countdown}, {.align = "center"});
}

void MainView::addCenter() {
    gCenter = makeView<CenterView>(
        root, delegate,
        CenterView::Listeners{.openShop = [this](ShopTab tab) { openShop(tab); },
                              .onUsed = guard([this](const model::UseResult& result) { showUse(result); })});
}

void MainView::addBottomButtons() {
    // Column 0 is the middle of the screen; -1 and 1 stand 190 to either side.
    const auto addButton = [this](int column, const std::string& picture, Fn<void()> onRelease) {
        return myWidget::newButton(root, {.defaultFile = "assets/unpack/button/" + picture, .onRelease = onRelease})
            .at(screenMW() + column * buttonPitch, screenH() - EX_B() - buttonsAboveBottom);
    };
    const auto showExchange = guard([this] { makeView<ExchangeView>(root, delegate); });
    addButton(-1, "btn_activity_shop_new.png", [this] { openShop(ShopTab::shop); });
    rewardButton = addButton(0, "btn_activity_award_new.png", [this] { openRewards(); });
    addButton(1, "btn_exchange.png", action(&Action::actionExchangeEnter, showExchange));
    showRewardRedDot();
}

void MainView::tick() {
    const TimeState state = model::getTimeState();
    // `shownState` is empty at first and so differs from every state, which makes the first tick
    // lay the screen out.
    if (state != shownState) layOutFor(state);
    if (const std::optional<UnixStamp> target = targetOf(state)) {
        const std::string timeLeft = timelib::formatTime(*target - timelib::getUTCStamp());
        countdown.setText(timeLeft);
        gTipView->setCountdown(timeLeft);
    }
}

// Header, centre and tray belong to the running phase alone; the state box is told of each new
// state and decides for itself what to show.
void MainView::layOutFor(TimeState state) {
    shownState = state;
    const bool isRunning = state == TimeState::ok;
    header.setVisible(isRunning);
    gCenter.root().setVisible(isRunning);
    frame->roundRect.setVisible(isRunning);
    gTipView->updateState(state);
}

void MainView::openShop(ShopTab tab) {
    callAction(&Action::actionShopEnter, guard([this, tab] {
        // The shop gets a callback to refresh the selected item in the centre, which does not
        // watch the model itself.
        makeView<ShopView>(root, delegate, tab, [this] { gCenter->updateSelectItem(); });
    }));
}

void MainView::openRewards() {
    callAction(&Action::actionRewardEnter,
               guard([this] { makeView<RewardView>(root, delegate, [this] { showRewardRedDot(); }); }));
}

void MainView::showRewardRedDot() const { rewardButton->setRoundNum(model::getRewardRedDot()); }

void MainView::updateAccumulate() const {
    gTop->updateAccumulate();
    gCenter->updateAvatar();
}

// The score bar, figure and notices are refreshed before the throw begins. The result is copied
// into `lastUse` because the later steps run from callbacks, after the reference may have ended.
// The mask is raised before the throw, and brought to the front because other views may have been
// added since it was made.
void MainView::showUse(const model::UseResult& result) {
    updateAccumulate();
    gBillBoard->refreshBottomNotice();
    lastUse = result;
    mask.setVisible(true).toFront();
    gCenter->throwItem([this] {
        useEffect = flyText(root, {.useItem = lastUse.useItem,
                                   .aniType = lastUse.useItemEffect,
                                   .num = lastUse.accumulate,
                                   .onComplete = [this] { showUseSuccess(); }});
    });
}

void MainView::skipUseEffect() {
    // Without an effect in hand, as before the first thrown item has arrived, a tap does nothing.
    if (!useEffect) return;
    useEffect.remove();
    // The effect was removed by hand, so the step that its `onComplete` would have started is
    // taken here.
    showUseSuccess();
}

void MainView::showUseSuccess() {
    // The mask goes on taking taps for half a second; after that they reach the pop-up under it.
    timer::after(root, maskLingerTime, [this] { mask.setVisible(false); });
    gameUiMod::createCongratulationView(
        {.parent = root,
         .style = 3,
         .rich = {{"活动分数 : "}, {.content = text::cat("+", lastUse.score), .color = "newColor7"}},
         .tAward = lastUse.rewards,
         .maskListener = [this] { gCenter->updateSelectItem(); }});
    // A tap that was meant to skip the effect must not dismiss the rewards.
    mask.toFront();
    // `throwItem` took the controls away. The buttons return here, while the selected item is
    // refreshed only when the pop-up is dismissed.
    gCenter->showUseButtons();
}

}
