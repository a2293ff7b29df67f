/*
 * Builds the board screen in two stages and sets it up for the state in which the event is found.
 * The constructor makes the frame, scenery and header from the theme alone; init then takes the
 * server's visit record, lets configUI stack the remaining layers, and branches into the closed or
 * the open screen. The open screen may first present an award left from before, the daily die and
 * a guided tour of the pages. The mask and button helpers at the end are shared with the play
 * loop, which relies on the layer order made here.
 */
#include "scenes/chess/chessView.hpp"

#include <array>

#include "host/kit/effectMod.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/timelib/intervals.hpp"
#include "lib/timelib/timelib.hpp"

namespace chess {
namespace {

constexpr int ruleBook = 35;
constexpr int fallingLeaves = 6;

// The tour goes up through the three pages and back, so it ends on page 1. Every number here needs
// its caption in the list below.
constexpr std::array guidePages{1, 2, 3, 2, 1};
constexpr std::array pageCaptions{"棋局（一）", "棋局（二）", "棋局（三）"};
constexpr double guideZoom = 0.8;
// Each stop takes 300 ms of scrolling and 800 ms of rest, so the five stops last 5.5 seconds.
constexpr Millis guideScrollTime = 300, guidePause = 800;

Point autoControlPlace() { return {screenW() - 130, screenH() - EX_B() - 130}; }
Point columnPlace() { return {62, screenH() - EX_B() - 240}; }

bool isDefaultTheme(const chessCfg::Theme& theme) { return theme.title == "风云棋局"; }

// A running event gets its lively background in every theme. Otherwise only the default theme adds
// a second picture, and the others show just the top one.
void addScenery(Group scenery, const chessCfg::Theme& theme, bool isRunning) {
    imgMod::newImage(scenery, theme.imgPath + "top_bg.png").at(theme.imgTopXY);
    if (isRunning || isDefaultTheme(theme))
        imgMod::newImage(scenery, theme.imgPath + (isRunning ? "chess_bg1.png" : "chess_bg2.png")).at(theme.imgPathXY);
}

}

ChessView::ChessView(Group parent, Delegate<Action> delegate, ServerStamp beginTime, ServerStamp endTime,
                     const chessCfg::Theme& mapCfg)
    : ActivityView(parent, delegate) {
    // The default theme has its title as a picture, the others as text, so one of the two fields
    // is left blank.
    const bool hasTitleImage = isDefaultTheme(mapCfg);
    const auto frame = gameUiMod::createNewBoardBgNew(root, {.style = 1,
                                                             .sTitle = hasTitleImage ? "" : mapCfg.title,
                                                             .titleImage = hasTitleImage ? "chess" : "",
                                                             .bgPath = mapCfg.imgPath + "chess_bg.jpg",
                                                             .ruleIndex = ruleBook,
                                                             .rankPath = "assets/unpack/button/text_btn/rank1.png",
                                                             .rankListener = action(&Action::goRank),
                                                             .closeListener = action(&Action::goBack)});
    scenery = display::newGroup(frame->content);
    // The server has not answered yet, so the clock and the two stamps decide which scenery shows.
    // showClosed draws it anew if the event turns out not to be running.
    addScenery(scenery, mapCfg, timelib::isFromThrough(timelib::getCurrentStamp(), beginTime, endTime));
    header = makeView<Header>(root, delegate);
}

void ChessView::init(std::shared_ptr<const Visit> entered) {
    visit = std::move(entered);
    // Both values are copied because play changes them, while the visit is held as const.
    _isShowUpgrade = visit->isShowUpgrade;
    _nextLvPoint = visit->nextLv;
    configUI();
    if (visit->isOpen < Opening::running)
        showClosed();
    else
        showOpen();
    // Comes last because showClosed empties the scenery group and would take the leaves with it.
    effectMod::createDropDecorationGroup(scenery, visit->mapCfg.leafPath, fallingLeaves);
}

void ChessView::destroy() {
    // The list is emptied before the timers are cancelled, so the loop runs over its own copy and
    // a second call finds nothing to do.
    for (const Timer& timer : std::exchange(_tTimer, {})) timer.cancel();
}

// The order of creation is the order of the layers. The dimmer lies above the header and below the
// board, so it darkens the surroundings but not the board. The piece needs the board, and the last
// two calls need both masks and the stop button.
void ChessView::configUI() {
    header->fill(visit, [this] { createUpgradeBox(); });
    addAutoControl();
    dimmer = uiMod::createMaskLayer(root);

    board = makeView<Board>(root, delegate, *visit);
    createDice();
    createHead();
    createAwardBox(visit->getAwards);
    notices = makeView<NoticeBoard>(root, delegate, visit->mapCfg.title, visit->notice);

    // Almost transparent, because the dimmer does the darkening. It covers the board, die and
    // notices while something is under way.
    blocker = uiMod::createMaskLayer(root, {.alpha = 0.01});
    // Above the blocker, so that award views can be touched while the board cannot.
    effects = display::newGroup(root);
    // Topmost, so an automatic run can be stopped while the blocker is up. It takes the place of
    // the automatic control, which setBtnState hides at that time.
    stopButton =
        myWidget::newButton(root, {.label = {"停  止"}, .onRelease = [this] { stopAuto(); }}).at(autoControlPlace());
    showMask(false);
    setBtnState(Buttons::atRest);
}

void ChessView::createDice() {
    die = makeView<Die>(root, [this] { onDieTouched(); });
    die.root().at(visit->mapCfg.pos.dice);
}

// The piece is a child of the board's surface, so hiding or moving that surface takes the piece
// along.
void ChessView::createHead() { piece = makeView<Piece>(board->surface, board, visit->currentLoc); }

void ChessView::createAwardBox(const Awards& getAwards) {
    column = makeView<AwardColumn>(root, getAwards, action(&Action::goAwardHistory));
    column.root().at(columnPlace());
}

void ChessView::addAutoControl() {
    autoControl = display::newGroup(root).at(autoControlPlace());
    gameUiMod::createTitleWithBox(autoControl, {.label = {"自动投掷", 24}, .width = 170}).setX(26);
    autoBox = gameUiMod::createCheckBox(autoControl).at(-86, 0);
}

void ChessView::showClosed() {
    const chessCfg::Theme& theme = visit->mapCfg;
    // The constructor may have drawn the running scenery, so everything is cleared and drawn for a
    // closed event.
    scenery.removeChildren();
    imgMod::newImage(scenery, theme.imgPath + "chess_bg.jpg").anchor(0.5, 1).at(screenMW(), screenH());
    addScenery(scenery, theme, false);
    for (const Group& part : {die.root(), board.root(), autoControl}) part.setVisible(false);
    // The dice left are shown as a plain item in the place of the hidden die.
    const auto dice =
        headMod::newAwardItem(root, {.award = diceAward(visit->diceCount), .width = 130}).at(theme.pos.dice);
    // On the white die itself the count could not be read.
    dice->number.setY(dice->number.y() + 44);
    // The dice item was just added on top of root, and the masks and effects also lie above the
    // notices, so these are raised over them all.
    notices.root().toFront();
}

void ChessView::showOpen() {
    // On a first visit the squares are coloured at the end of the guide instead.
    if (!visit->isFirst) board->fillChessColor(piece->place().level);
    // The model has put this award among the owed landings, so it goes through the same
    // presentation as a throw's landing, but no throw follows.
    if (!visit->lastAward.empty()) {
        showMask(true);
        createAwardEffect({visit->lastAward}, Dismissal::byPlayer, [this] {
            updateInfo();
            showMask(false);
            if (testUpgrade()) createUpgradeBox();
        });
    }
    if (!visit->isGet) return;
    // The guide waits until the daily die has been acknowledged, so the two do not overlap.
    const auto onClosed = [this] {
        if (visit->isFirst) showGuide();
    };
    gameUiMod::createCongratulationView({.parent = effects,
                                         .label = {"活动期间每日进入活动获得骰子x1"},
                                         .tAward = {diceAward(1)},
                                         .maskListener = onClosed});
}

void ChessView::showGuide() {
    board->setZoom(guideZoom);
    column.root().setVisible(false);
    notices.root().setVisible(false);
    showMask(true, deepDimming);

    // The group hangs from the bottom of the screen, so its parts have negative offsets: the
    // caption 965 up, the bar 450 up.
    const Group guide = display::newGroup(effects).at(screenMW(), screenH() - EX_B());
    const Text caption = uiMod::strokeText(guide, {pageCaptions.front(), 40, "newColor2"}).setY(-965);
    uiMod::createPromptBar(guide, {.label = {"棋局等级越高，获得奖励越丰厚", 28}, .width = 600, .height = 60})
        .setY(-450);
    visitGuidePage(0, guide, caption);
}

// Each call handles one stop and schedules the next; the call with stop 5 finds no page and cleans
// up.
void ChessView::visitGuidePage(std::size_t stop, Group guide, Text caption) {
    if (stop < guidePages.size()) {
        const int page = guidePages[stop];
        board->glideTo(page, guideScrollTime);
        // Caption and arrow change only when the page has arrived. Pages count from one, captions
        // from zero.
        tween::wait(root, guideScrollTime, [this, caption, page] {
            caption.setText(pageCaptions[page - 1]);
            board->showArrow(page);
        });
        tween::wait(root, guideScrollTime + guidePause, [=, this] { visitGuidePage(stop + 1, guide, caption); });
        return;
    }
    showMask(false);
    guide.remove();
    board->fillChessColor(piece->place().level);
    board->setZoom(1);
    board->turnTo(board->currentPage());
    // An empty column stays hidden, so this is not simply the reverse of what showGuide did.
    column.root().setVisible(!column->isEmpty());
    notices.root().setVisible(true);
}

void ChessView::showMask(bool isShown, double alpha) const {
    dimmer.setAlpha(alpha).setVisible(isShown);
    blocker.setVisible(isShown);
}

void ChessView::setBtnState(Buttons state) const {
    stopButton.setVisible(state == Buttons::automatic);
    // hideStop leaves the automatic control as it was: visible in a throw by hand, still hidden in
    // a bonus hop of an automatic run.
    if (state != Buttons::hideStop) autoControl.setVisible(state == Buttons::atRest);
}

}
