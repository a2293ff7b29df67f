// The frame and its layers, the countdown bar, the player info bar, the side buttons and the chat bar.
#include "config/gEnum/chat.hpp"
#include "engine/core/text.hpp"
#include "host/kit/gameUi/rankBoards.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "layer/chatBar.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/nineSlice.hpp"
#include "scenes/9YearSilkroad/main/view.hpp"

namespace silkRoad {
namespace {

constexpr int ruleBook = 126;
// Lifts the bottom picture off the lower edge of the screen.
constexpr double bottomBoxLift = 30;
constexpr double topBarY = 40, infoBarY = 90;
constexpr Size topBarSize{565, 100}, infoBarSize{518, 50};
constexpr double barAlpha = 0.7;
constexpr double labelLeftOfCentre = 155;
// Distance from the right edge of the screen, shared by the three buttons in the right-hand
// column.
constexpr double sideButtonX = 62;
constexpr myWidget::RedDotPlace redDot{-25, 10, 0.8};
constexpr int rankScoreActivityType = 2, rankScoreId = 99;

}

// Builds only the frame, the empty layers and the countdown bar. The map, the buttons and the
// values come with load().
MainView::MainView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    gBg = gameUiMod::createNewBoardBgNew(root, {.style = 2,
                                                .isBlackRect = true,
                                                .isNotBottom = true,
                                                .isNotSecondBottom = true,
                                                .closeListener = action(&Action::goBack)});
    gBg->isShowTitleBg(false);
    // Stays hidden until load() has put everything else in place.
    imgBottom = imgMod::newImage(root, "assets/unpack/box_new/silk_road_bottom_box.png")
                    .anchor(0.5, 1)
                    .at(screenMW(), screenH() - bottomBoxLift)
                    .setVisible(false);
    // The order of these four groups is their stacking order: notices lie above the info layer,
    // the mask above both, and the stop button above the mask so that it can still be pressed.
    gInfo = display::newGroup(root);
    gNotice = display::newGroup(root);
    gMask = display::newGroup(root);
    gStopBtn = display::newGroup(root);

    // Created before the two shading pictures, so whatever is put into this layer lies beneath
    // them.
    bgLayer = display::newGroup(gBg->gPanelBg);
    imgMod::newImage(gBg->gPanelBg, "assets/unpack/box_new/silk_road_top_mask.png").at(screenMW(), EX_T());
    imgMod::newImage(gBg->gPanelBg, "assets/unpack/box_new/silk_road_bottom_mask.png")
        .anchor(0.5, 1)
        .at(screenMW(), screenH());
    addCountdownBar();
}

// Fills the frame. The order counts: children of one group stack in the order they are added, and
// updateDate can show the rule button because the constructor has already built the countdown bar.
void MainView::load() {
    createMapView();
    newWalker();
    addRollButtons();
    addRandomDial();
    addPlayerInfo();
    addScale();
    addHistoricalList();
    addStopButton();
    addSideButtons();
    addArrow();
    updateDate();
    // The landing tips stand in a layer of their own above the screen, and go with it.
    GridRewardsEffect = display::newGroup(display::stage());
    // This layer hangs on the stage and not under root, so removing root would not take it along.
    // The handle is captured by value, and the callback needs nothing from the view.
    root.onRemove([effect = GridRewardsEffect] { effect.remove(); });
    // Joins root after the four layers and so lies above them. The directional dial and the stop
    // button measure it to keep clear of it.
    addChatBar();
    imgBottom.setVisible(true);
    gameUiMod::createRankScoreBtn(root, {.style = 2, .activityType = rankScoreActivityType, .id = rankScoreId})
        .at(SCREEN_W() - 60, SCREEN_H() - 315);
}

// gPlayerInfo exists only once load() has reached addPlayerInfo, so a refresh that comes earlier
// does nothing.
void MainView::refresh() {
    if (!gPlayerInfo) return;
    refreshValue();
    updateScale();
    refreshGridList({.isRefresh = true});
    updateRewardRedPoint();
}

void MainView::showBottom(bool isShown) { imgBottom.setVisible(isShown); }

// ---- Countdown bar

void MainView::addCountdownBar() {
    gTop = display::newGroup(gInfo).at(screenMW(), EX_T() + topBarY);
    ui::newSprite9Image({.group = gTop,
                         .path = "assets/unpack/box_bar/junjichu_bar.png",
                         .width = topBarSize.width,
                         .height = topBarSize.height,
                         .x = 0,
                         .y = 25})
        .setAlpha(barAlpha);
    // Label and value start at the same place with no text; updateDate moves the value behind the
    // label once the label has a width.
    topLabel = uiMod::newText(gTop, {"", 25, "newColor1"}).anchor(0, 0.5).at(-labelLeftOfCentre, 25);
    topValue = uiMod::newText(gTop, {"", 25, "newColor1"}).anchor(0, 0.5).at(-labelLeftOfCentre, 25);
    ruleButton =
        gameUiMod::createRuleBookView(gTop, {.ruleIndex = ruleBook, .path = "assets/unpack/button/btn_guide3.png"})
            .at(230, 20)
            .setVisible(false);
}

// Shows one of two layouts: a label followed by the time left, or a single centred line when
// everything is over.
void MainView::updateDate() {
    if (!gTop) return;
    ruleButton.setVisible(true);
    const int state = callAction(&Action::getState);
    const Count countDown = callAction(&Action::getCountdown);
    // Ended alone is not enough: while time is left in that state, the bar counts down to the end
    // of claiming. Only at 0 does the closing line appear.
    if (state == ended && countDown == 0) {
        topLabel.setText("活动已结束");
        topLabel.anchor(0.5, 0.5).at(0, 25);
        topValue.setVisible(false);
        return;
    }
    // Any state other than not started and running takes the last label.
    topLabel.setText(state == notStarted ? "活动开始倒计时："
                     : state == running  ? "活动结束倒计时："
                                         : "领奖结束时间：");
    // An earlier call may have centred the label for the closing line, so anchor and place are set
    // again each time.
    topLabel.anchor(0, 0.5).at(-labelLeftOfCentre, 25);
    topValue.setText(timelib::formatTime(countDown));
    // The place follows the width of the text just set: a label 200 wide puts the value at -155 +
    // 200 = 45.
    topValue.setVisible(true).at(-labelLeftOfCentre + topLabel.width(), 25);
}

// ---- Player info

void MainView::addPlayerInfo() {
    gPlayerInfo = display::newGroup(gInfo);
    ui::newSprite9Image({.group = gPlayerInfo,
                         .path = "assets/unpack/box_new/tip_info_box2.png",
                         .width = infoBarSize.width,
                         .height = infoBarSize.height,
                         .x = screenMW(),
                         .y = EX_T() + infoBarY})
        .setAlpha(barAlpha);
    const Text stepLabel =
        uiMod::newText(gPlayerInfo, {"前进格数：", 25, "newColor2"}).anchor(0, 0.5).at(170, EX_T() + infoBarY);
    // Placed by the measured width of its label, so a longer or shorter wording needs no new
    // number.
    stepValue = uiMod::newText(gPlayerInfo, {"", 25, "newColor1"})
                    .anchor(0, 0.5)
                    .at(170 + stepLabel.width(), EX_T() + infoBarY);
    const Text rankLabel =
        uiMod::newText(gPlayerInfo, {"排名：", 25, "newColor2"}).anchor(0, 0.5).at(screenMW() + 80, EX_T() + infoBarY);
    rankValue = uiMod::newText(gPlayerInfo, {"", 25, "newColor1"})
                    .anchor(0, 0.5)
                    .at(screenMW() + 80 + rankLabel.width(), EX_T() + infoBarY);
    refreshValue();
}

void MainView::refreshValue() {
    if (!gPlayerInfo) return;
    const ViewData& view = callAction(&Action::getViewData);
    stepValue.setText(text::cat(view.myStep));
    // Rank 0 stands for no rank and is shown as a word.
    rankValue.setText(view.myRank == 0 ? std::string("无") : text::cat(view.myRank));
}

// ---- Side buttons

void MainView::addSideButtons() {
    // The shop gets a callback that works out the dot anew, since an exchange changes what can
    // still be afforded.
    gShopBtn =
        myWidget::newButton(
            gInfo,
            {.defaultFile = "assets/unpack/button/btn_exchange_shop_3.png",
             .tRedCfg = redDot,
             .onRelease =
                 [this] { callAction(&Action::enterExchangeShop, guard([this] { updateExchangeRedPoint(); })); }})
            .at(screenW() - sideButtonX, EX_T() + 265);
    rewardBtn = myWidget::newButton(gInfo, {.defaultFile = "assets/unpack/button/btn_activity_award2.png",
                                            .tRedCfg = redDot,
                                            .onRelease = action(&Action::reward)})
                    .at(screenW() - sideButtonX, EX_T() + 150);
    // Hangs on root and not on gInfo, so it lies above the mask layer, unlike the three other
    // buttons here.
    gRankBtn = myWidget::newButton(
                   root, {.defaultFile = "assets/unpack/button/btn_group_rank.png", .onRelease = action(&Action::rank)})
                   .at(70, EX_T() + 70);
    shopBtn = myWidget::newButton(gInfo, {.defaultFile = "assets/unpack/button/btn_activity_shop_2.png",
                                          .tRedCfg = redDot,
                                          .onRelease = action(&Action::enterGiftShop)})
                  .at(screenW() - sideButtonX, screenH() - 200);
    // The dots are set once the buttons exist, as each of these methods skips a button that has
    // not been made.
    updateRewardRedPoint();
    updateExchangeRedPoint();
    updateShopRedPoint();
}

void MainView::updateRewardRedPoint() {
    if (rewardBtn) rewardBtn->setRoundNum(callAction(&Action::getRewardRedPoint) == 1);
}

void MainView::updateExchangeRedPoint() {
    if (!gShopBtn) return;
    // The dot needs both: something that can be exchanged, and an activity that has ended. While
    // it runs, enough tokens alone do not light it.
    gShopBtn->setRoundNum(callAction(&Action::getIsCanExchange) && callAction(&Action::getActivityState) == ended);
}

void MainView::updateShopRedPoint() {
    if (shopBtn) shopBtn->setRoundNum(callAction(&Action::getShopRedPoint) == 1);
}

void MainView::addChatBar() {
    const Json chatId = callAction(&Action::getChatId);
    chatBar = commonLayer::createChatBar(root, {.style = 4,
                                                .schemeType = 26,
                                                .channelId = gEnum::Chat::CHANNEL_SKILL_ROAD,
                                                .pubChatId = chatId,
                                                .y = screenH() - 50});
}

}
