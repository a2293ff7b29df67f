/*
 * Builds the fairyland's main screen in two steps: the constructor puts up the frame and the
 * looping lake, and load, once the game data can be asked for, adds the buttons, counters, balls,
 * stage strip and ticker. Everything the screen knows or requests goes through Action calls, and
 * the counters, the shop dot and the draw's cost check ask for the game data afresh. A draw runs
 * from the cost check to the request, then the lotus dance under a touch blocker, then the prize
 * box, and only then are the strip and counters redrawn. The draw buttons, counters and balls
 * share gContent, so the award stage can hide them together.
 */
#include "old_scenes/fairyland/mainView.hpp"

#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spineMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/loops.hpp"
#include "lib/func/prompt.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "old_scenes/fairyland/stageStrip.hpp"

namespace fairyland {
namespace {

constexpr int ruleBook = 141;
constexpr Millis danceTime = 1500;
constexpr Millis bobTime = 1600;
// Measured from the right edge for the shop and pool buttons and from the left edge for the
// history button.
constexpr double sideButtonX = 70;
// The draw area stands on the lake, which stands at the middle of the screen whatever the phone's height.
constexpr double drawButtonsBelowMiddle = 197;
constexpr double ballsAboveMiddle = 221;
constexpr double counterAboveButton = 62;
constexpr double drawButtonSpan = 160;
constexpr double stripAboveBottom = 300;
constexpr double stripLeft = 170;
// Only places the ticker, 120 above the screen's bottom. The ticker's own height is the default in
// NoticeTip::Options, so a change here does not resize it.
constexpr double tickerHeight = 100;
constexpr double ballSize = 150;
// One place at the left and one at the right. addBalls puts each index but 0 at the right, so a
// higher number would stack balls on each other.
constexpr int ballPlaces = 2;
constexpr int prizesInRow = 5;
// The gap between prizes is the pitch less the width, 120 - 100 = 20, both across and down.
constexpr double prizePitch = 120, prizeWidth = 100;
/// Rows of prizes beyond these scroll in their place, so that the box keeps to the screen.
constexpr int mostPrizeRows = 4;
constexpr double resultLabelBelowTop = 70;
constexpr auto fiveStarLight = "prize_wheel_light1";

const std::string shopPath = "assets/unpack/button/btn_activity_shop_2.png";
const std::string poolPath = "assets/unpack/button/btn_prereward_1.png";
const std::string historyPath = "assets/unpack/button/btn_award_history.png";
const std::string timePlate = "assets/unpack/box_new/round_bg.png";
const std::string ballPath = "assets/scene/fairyland/ball.png";
const std::string namePlate = "assets/scene/fairyland/pray_bg_1.png";

// How one kind of draw looks. extraHeight is the prize box's height apart from its rows, and
// xOffset counts in steps of drawButtonSpan from the screen's middle.
struct DrawLook {
    int isTen;
    int lotteryType;
    const char* caption;
    const char* resultLabel;
    double extraHeight;
    double xOffset;
};
// The single draw must stay first and the ten draws second, since showResult picks its entry by
// position.
constexpr DrawLook draws[] = {{0, singleDraw, "单 抽", "单抽获得", 90, -1},
                              {1, tenDraws, "十 连", "十连抽奖获得", 200, 1}};

}

// Asks for no game data, since it shows before the server has answered. The touch blocker goes on
// the root, outside the frame's group, and stays hidden until a draw.
MainView::MainView(Group parent, Delegate<Action> delegate, int shownTheme)
    : ActivityView(parent, delegate), themeId(shownTheme) {
    const Theme& theme = getImgPath(themeId);
    const auto frame = gameUiMod::createNewBoardBgNew(root, {.style = 2,
                                                             .titleImage = theme.sTitlePath,
                                                             .bgPath = theme.bgImgPath,
                                                             .ruleIndex = ruleBook,
                                                             .closeListener = action(&Action::goBack)});
    gView = frame->getOnBgGroup();
    area = frame->area;
    frame->extraTopBg.setVisible(false);
    // The lake and the lotus loop, as their design has it, so the screen never rests; the rest check knows.
    spineMod::create(gView, {.spineName = "yaochi_bg", .animationName = "animation", .isLoop = true})
        .at(screenMW(), screenMH())
        .play();
    lotus = spineMod::create(gView, {.spineName = "yaochi", .animationName = "hehua", .isLoop = true})
                .at(screenMW(), screenMH() - 60)
                .play();
    gContent = display::newGroup(gView);
    touchLayer = display::newRect(root, screenW(), screenH())
                     .setFillColor(Color::black(0.01))
                     .anchor(0, 0)
                     .swallowTouches()
                     .setVisible(false);
}

// Needs the game data in place. The ticket is kept first because the counters built by addDrawArea
// draw its icon.
void MainView::load() {
    const GameData& data = callAction(&Action::getGameData);
    itemTicket = data.itemTicket;
    imgMod::newImageRect(gView, timePlate, 460, 50).at(screenMW(), area.top() + 36);
    txtTime = uiMod::newText(gView, {data.dateTime, 24, "newColor2"}).at(screenMW(), area.top() + 36);
    addButtons();
    addDrawArea();
    addBalls();
    gAchievement = makeView<StageStrip>(gView, delegate, root, screenW() - 190);
    gAchievement.root().at(stripLeft, screenH() - stripAboveBottom);
    gNoticeTip = createLotteryNoticeTip(gView, {.clickListener = action(&Action::notice)});
    gNoticeTip.root().at(screenMW(), screenH() - tickerHeight - 20);
    // Brought forward after the building, so that showLotteryEffect has only to show and hide it.
    touchLayer.toFront();
}

void MainView::addButtons() {
    const double top = area.top() + 120;
    // When the shop calls back, tickets may have been bought and red dots settled, so both are
    // drawn again from the game data.
    shopButton = myWidget::newSingleSignBtn(gView, {.defaultFile = shopPath, .onRelease = [this] {
                                                        callAction(&Action::getMall, guard([this] {
                                                            refreshCounters();
                                                            showShopDot();
                                                        }));
                                                    }});
    shopButton.at(screenW() - sideButtonX, top);
    showShopDot();
    myWidget::newButton(gView, {.defaultFile = poolPath, .onRelease = action(&Action::awardPool)})
        .at(screenW() - sideButtonX, top + 110);
    myWidget::newButton(gView, {.defaultFile = historyPath, .onRelease = action(&Action::awardRecord)})
        .at(sideButtonX, top);
}

// One dot stands for both halves of the shop: it shows when either flag is exactly 1, and any
// other value counts as nothing new.
void MainView::showShopDot() {
    const ShopRedDot dots = callAction(&Action::getGameData).shopRedDot;
    shopButton->hover.setVisible(dots.lotteryRedDot == 1 || dots.exchangeRedDot == 1);
}

void MainView::addDrawArea() {
    const double y = screenMH() + drawButtonsBelowMiddle;
    for (const DrawLook& look : draws) {
        myWidget::newButton(gContent, {.normal = look.isTen ? 18 : 17,
                                       .label = {look.caption},
                                       .onRelease = [this, isTen = look.isTen] { draw(isTen); }})
            .at(screenMW() + look.xOffset * drawButtonSpan, y);
    }
    // A group of their own lets refreshCounters clear the counters without touching the buttons.
    gCounters = display::newGroup(gContent);
    refreshCounters();
}

// Rebuilds both counters from nothing, so the old ones must go first or the texts would overlap.
// With 7 tickets and a cost of 10, a counter reads the ticket's icon and then " 7/10". Needs
// gCounters and itemTicket, hence load.
void MainView::refreshCounters() {
    gCounters.removeChildren();
    const GameData& data = callAction(&Action::getGameData);
    for (const DrawLook& look : draws) {
        const Count cost = valueOr(data.costTicket, look.lotteryType);
        const Rich counter = {
            {.object = headMod::newAwardItem(
                 gCounters, {.award = itemTicket, .width = 40, .hideNumber = true, .touchDisabled = true})},
            {.content = text::cat(" ", data.ticketCount, "/", cost)}};
        uiMod::richText(gCounters, counter, {.size = 22, .color = "newColor1"})
            .at(screenMW() + look.xOffset * drawButtonSpan, screenMH() + drawButtonsBelowMiddle - counterAboveButton);
    }
}

// Too few tickets end in a toast and no request is sent. Tickets equal to the cost are enough: 10
// held against a cost of 10 goes through.
void MainView::draw(int isTen) {
    const GameData& data = callAction(&Action::getGameData);
    const Count cost = valueOr(data.costTicket, isTen ? tenDraws : singleDraw);
    if (cost > data.ticketCount) {
        func::prompt(text::cat(goodsAwardMod::GetGoodsName(itemTicket), "不足"));
        return;
    }
    // The reward is copied into the inner callback because it is shown only after the dance, when
    // the reply's own reference can no longer be relied on.
    callAction(&Action::lottery, isTen, guard([this, isTen](const Awards& reward) {
        showLotteryEffect(isTen, [this, isTen, reward] { showResult(isTen, reward); });
    }));
}

// The blocker keeps a second draw from starting during the dance. It is lifted, and the idle loop
// restored, before the callback runs, so the callback may open a box that takes touches.
void MainView::showLotteryEffect(int isTen, Fn<void()> funcCallBack) {
    touchLayer.setVisible(true);
    lotus.pause().show({.animationName = isTen == 0 ? "yichou" : "shichou"}).play();
    // The wait is a fixed time and does not follow the animation's length; a longer dance would be
    // cut off by the idle loop.
    timer::after(root, danceTime, [this, funcCallBack] {
        touchLayer.setVisible(false);
        lotus.show({.animationName = "hehua", .isLoop = true}).play();
        func::tryCall(funcCallBack);
    });
}

/// The kit's band centres its own label, so the label is written above the rows of prizes here.
void MainView::showResult(int isTen, const Awards& reward) {
    const DrawLook& look = draws[isTen == 0 ? 0 : 1];
    // Rounds up to whole rows: 1 prize gives (1 + 4) / 5 = 1 row, 10 give 2, and 21 give 5, cut to
    // 4. Ten draws with 10 prizes thus get a box of 200 + 2 * 120 = 440.
    const int rows = std::min(mostPrizeRows, (static_cast<int>(reward.size()) + prizesInRow - 1) / prizesInRow);
    const auto box =
        gameUiMod::createCongratulationView({.parent = root, .height = look.extraHeight + rows * prizePitch});
    const Group prizes = box->getView();
    const double labelY = box->band.top() + resultLabelBelowTop;
    uiMod::newText(prizes, {look.resultLabel, 28, "newColor1"}).at(0, labelY);
    const double firstRowY = labelY + prizePitch * 0.75;
    // Lights an icon whose award, amount included, is in the five-star pool. The sprite is a child
    // of the icon and so moves with it when the rows scroll.
    const auto light = [this](const Widget<headMod::AwardItem>& icon, int) {
        if (callAction(&Action::checkIsFiveStarRewards, icon->award()))
            spriteMod::createSprite(icon, {.sprName = fiveStarLight}).play();
    };
    // Row length, pitch and row limit must match those used for the box's height above, or the
    // grid would not fit the box.
    headMod::newAwardGrid(prizes, reward,
                          {.item = {.width = prizeWidth, .touchDisabled = true},
                           .numOfLine = prizesInRow,
                           .gap = prizePitch - prizeWidth,
                           .rowGap = prizePitch - prizeWidth,
                           .align = Align::center,
                           .dress = light,
                           .mostRows = mostPrizeRows})
        .setAnchorChildren(false)
        .at(0, firstRowY);
    // Left until now so that the strip and counters do not change while the lotus still dances.
    gAchievement->refreshView();
    refreshCounters();
}

// An empty preview adds no ball. The model keeps at most previewBalls of them, which is also 2.
void MainView::addBalls() {
    const GameData& data = callAction(&Action::getGameData);
    // A ball on each side of the draw; a longer preview has no place to stand.
    for (int index = 0; index < std::min<int>(ballPlaces, std::ssize(data.rewardPreview)); ++index) {
        const Preview& preview = data.rewardPreview[index];
        const double x = index == 0 ? 130 : screenW() - 130;
        const Group ball = display::newGroup(gContent).at(x, screenMH() - ballsAboveMiddle);
        imgMod::newImageRect(ball, ballPath, ballSize, ballSize);
        headMod::newAwardItem(ball, {.award = preview.item, .width = 90});
        // It bobs for as long as it stands, as its design has it; the rest check knows.
        animations::apply19({.target = ball, .time = bobTime});
        // The name plate stands 100 inward of its ball, at 230 from the left edge or 230 from the
        // right. It is outside the ball's group, so it does not bob.
        const Group plate =
            display::newGroup(gContent).at(index == 0 ? x + 100 : x - 100, screenMH() - ballsAboveMiddle);
        imgMod::newImageRect(plate, namePlate, 44, 150);
        uiMod::verticalText(plate, {preview.name, 24, "newColor2"});
    }
}

// Does nothing while draws are still open. Call it after load, which creates the period text and
// fills gContent. The shop, the strip and the ticker hang on gView and so stay.
void MainView::enterAwardStage() {
    if (callAction(&Action::getActiveState) != ActiveState::awarding) return;
    gContent.setVisible(false);
    txtTime.setText("活动已结束");
}

// The ticker exists only after load; a batch that comes earlier is dropped.
void MainView::addNoticeData(const std::vector<Notice>& rows) {
    if (gNoticeTip) gNoticeTip->addNoticeData(rows);
}

// 0 until load has made the ticker.
std::size_t MainView::noticeRoom() const { return gNoticeTip ? gNoticeTip->room() : 0; }

// The history takes a copy of the delegate instead of this view, so its requests for further pages
// do not depend on the view's members. The blocker comes forward again because the sheet is added
// to the root after it.
void MainView::createLotteryNoticeView(const NoticePage& page) {
    makeView<NoticeHistory>(root, page, [delegate = delegate](Fn<void(const NoticePage&)> onPage) {
        delegate.callAction(&Action::loadingMoreNotice, true, onPage);
    });
    touchLayer.toFront();
}

}
