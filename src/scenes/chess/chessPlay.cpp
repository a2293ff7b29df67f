// The play loop: throw, walk, present what was won, and then throw again or offer the next board.
#include <algorithm>

#include "engine/core/text.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/sceneGroup.hpp"
#include "modules/media/musicMod.hpp"
#include "scenes/chess/chessView.hpp"

namespace chess {
namespace {

// Positions count from one. Entry 1 is the throw's own landing, so a lucky throw walks entries 2
// and 3 as its bonus hops.
constexpr int firstBonusEntry = 2, lastBonusEntry = 3;
constexpr int captionLetters = 4;
constexpr double letterPitch = 140;
// Four letters of 400 ms each and a rest of 250 ms keep the caption up for 1850 ms.
constexpr Millis letterTime = 400, captionRest = 250;
constexpr Millis selfDismissalTime = 700;

/// The points that a landing gives as its award, besides those that every landing gives.
Count pointsAmong(const Awards& awards) {
    // Only the first award decides, and the check for an empty list has to come before it is read.
    const bool isPoints =
        !awards.empty() && awards[0].bigType == AwardKind::resource && awards[0].smallType == pointsId;
    return isPoints ? awards[0].count() : 0;
}

}

void ChessView::onDieTouched() {
    // The box is read only here, at a touch on the die. The loop itself follows _isAuto and goes
    // on until that flag is cleared.
    if (autoBox->isSelected()) _isAuto = true;
    throwDie();
}

void ChessView::throwDie() {
    // A failed roll ends in chessStop, so the player gets the controls back and an automatic run
    // does not try again.
    callAction(&Action::roll, guard([this](const ThrowResult& thrown) { chessMove(thrown); }),
               guard([this] { chessStop(); }));
}

/// What is under way still finishes.
void ChessView::stopAuto() {
    // Clearing the flag is enough to end the loop, because land and endBonus read it again before
    // they throw. The mask is left alone, since the walk or presentation under way lowers it when
    // it ends.
    func::prompt("已停止自动投掷");
    _isAuto = false;
    autoBox->setSelected(false);
    setBtnState(Buttons::atRest);
}

// Unlike stopAuto, this lowers the mask too, for the cases where no walk or presentation will go
// on to do it.
void ChessView::chessStop() {
    _isAuto = false;
    autoBox->setSelected(false);
    setBtnState(Buttons::atRest);
    showMask(false);
}

void ChessView::chessMove(const ThrowResult& thrown) {
    if (thrown.notice) notices->setNewest(*thrown.notice);
    // The count changes before the header redraws it, because showDiceCount reads the visit record
    // and takes no number.
    callAction(&Action::addDice, -1);
    header->showDiceCount();
    // front() needs at least one entry. Model::request_6501 reports a throw without entries as a
    // failure.
    move(thrown.result.front(), false, [this, thrown] {
        if (!thrown.isLuck) return land(thrown);
        // Noted after the throw's own walk and before the bonus hops move the piece, so that
        // endBonus can put it back here.
        _tempCurLoc = piece->place();
        die.root().setVisible(false);
        // The piece hops no further than the last bonus entry, however many a server sends.
        const auto hops = thrown.result.begin() + std::min<std::ptrdiff_t>(lastBonusEntry, std::ssize(thrown.result));
        createGameText(
            [this, entries = std::vector(thrown.result.begin(), hops)] { gameMove(entries, firstBonusEntry); });
    });
}

void ChessView::move(const ThrowEntry& entry, bool isBonus, Fn<void()> onLanded) {
    using enum Piece::Gait;
    // A bonus hop keeps its own gait even in an automatic run, so the stop button is hidden while
    // it lasts.
    const Piece::Gait gait = isBonus ? bonus : _isAuto ? automatic : byHand;
    // The player may have turned to another page, so the board first goes back to the one the
    // piece stands on.
    board->turnTo(piece->place().level);
    setBtnState(gait == automatic ? Buttons::automatic : Buttons::hideStop);
    piece->twinkle();

    const auto walk = [this, entry, gait, onLanded] {
        piece->move(entry, gait, [this, onLanded] {
            // The flag is read at the landing, not at the start, so a stop pressed during the walk
            // counts.
            if (!_isAuto) setBtnState(Buttons::atRest);
            onLanded();
        });
    };
    // No die is rolled for a bonus hop: chessMove has hidden it, and the walk starts at once.
    if (isBonus) {
        showMask(true, deepDimming);
        walk();
    } else {
        showMask(true);
        die->roll(entry.dice, walk);
    }
}

void ChessView::land(const ThrowResult& thrown) {
    const ThrowEntry& entry = thrown.result.front();
    // An ordinary landing takes over the server's remaining points as they are. A lucky throw does
    // not come through here; gameMove counts its points down hop by hop.
    _nextLvPoint = thrown.nextLv;
    const auto goOn = [this] {
        updateInfo();
        showMask(false);
        // chessStop clears _isAuto, so the check at the end does not throw beneath the upgrade
        // box. If the player has declined before, testUpgrade gives false and an automatic run
        // continues.
        if (testUpgrade()) {
            if (_isAuto) chessStop();
            createUpgradeBox();
        }
        if (_isAuto) throwDie();
    };
    createAwardEffect({entry.award, entry.point}, _isAuto ? Dismissal::byItself : Dismissal::byPlayer, goOn,
                      [this] { notices->refreshBottomNotice(); });
}

void ChessView::createGameText(Fn<void()> then) {
    musicMod::playMusic("activity", "roundPlay");
    const Group caption = display::newGroup(effects).at(screenMW(), screenMH());
    for (int index = 0; index < captionLetters; ++index) {
        const Image letter = imgMod::newImage(caption, text::cat("assets/unpack/text/chess/game_", index + 1, ".png"));
        // The letters are centred on the caption: indexes 0 to 3 stand at -210, -70, 70 and 210.
        // Each stays hidden until its delay is over, or all four would show enlarged from the
        // start.
        letter.setX((index - (captionLetters - 1) / 2.0) * letterPitch).setScale(1.8).setVisible(false);
        tween::to(letter, {.time = letterTime,
                           .delay = index * letterTime,
                           .scale = 1,
                           .easing = Easing::outExpo,
                           .onStart = [letter] { letter.setVisible(true); }});
    }
    // Kept in the list so that destroy can cancel it; otherwise the bonus hops could start after
    // the view has ended.
    keepTimer(timer::after(root, captionLetters * letterTime + captionRest, [caption, then] {
        caption.remove();
        then();
    }));
}

// Walks one hop, presents its prize, then calls itself for the next position. With two entries,
// position 2 is walked, position 3 finds nothing and endBonus follows.
void ChessView::gameMove(const std::vector<ThrowEntry>& entries, int position) {
    const ThrowEntry* entry = nth(entries, position);
    if (!entry || position > lastBonusEntry) return endBonus();

    const Prize prize{entry->award, entry->point};
    const auto goOn = [this, entries, position, prize] {
        showMask(false);
        // Both kinds of points bring the next level closer: with 300 to go, 20 for the landing and
        // 50 as its award leave 230.
        countPoints(prize.point + pointsAmong(prize.awards));
        updateInfo();
        gameMove(entries, position + 1);
    };
    move(*entry, true, [this, prize, goOn] { createAwardEffect(prize, Dismissal::byItself, goOn); });
}

// Undoes what chessMove set up for the hops, then decides between upgrade box and next throw as
// land does.
void ChessView::endBonus() {
    showMask(false);
    die.root().setVisible(true);
    piece->putOn(_tempCurLoc);
    piece->bob();
    func::prompt("已回原位置");
    if (testUpgrade()) {
        chessStop();
        createUpgradeBox();
    }
    if (_isAuto) throwDie();
}

void ChessView::createAwardEffect(const Prize& landed, Dismissal dismissal, Fn<void()> onCollected,
                                  Fn<void()> onShown) {
    // The sequence for what was received: the congratulation closes, onShown runs, the awards fly
    // into the column, and onCollected lets play go on.
    const auto present = [=, this](const Prize& received) {
        congratulate(received, dismissal, [=, this] {
            func::tryCall(onShown);
            column->addAward(received.awards, onCollected);
        });
    };
    // A plain landing is already owed by the model, so it is paid once before it is shown. A chest
    // choice is not owed: the player picks first, and the reply to that pick brings the prize.
    if (!isChestChoice(landed.awards)) {
        callAction(&Action::payLanding);
        return present(landed);
    }

    const auto onOpened = guard([this, present](const Prize& received) {
        // The chest's points are known only now, after the landing's own remainder was set.
        countPoints(received.point);
        present(received);
    });
    // A chest opened on a bonus hop finds the die hidden, so it is shown again. onCollected never
    // runs here, which is why chessStop must lower the mask.
    const auto onError = guard([this] {
        die.root().setVisible(true);
        chessStop();
    });
    musicMod::playMusic("common", "award4");
    gameUiMod::showAwardBoxEffectView(
        {.parent = effects, .tAward = landed.awards, .lineNum = 5, .onComplete = [=, this](const auto& choice) {
             callAction(&Action::selectBoxAwards, choice, onOpened, onError);
         }});
}

void ChessView::congratulate(const Prize& prize, Dismissal dismissal, Fn<void()> onClosed) {
    const auto view = gameUiMod::createCongratulationView(
        {.parent = effects, .tAward = prize.withPoints(), .maskListener = std::move(onClosed)});
    if (dismissal == Dismissal::byPlayer) return;
    // A view that closes itself ignores touches, so only the timer ends it, after 700 ms.
    view->setMaskNotTouchable();
    keepTimer(timer::after(view, selfDismissalTime, [view] { view->close(); }));
}

void ChessView::keepTimer(Timer timer) {
    // Clearing out ended timers at each addition keeps the list short through a long automatic
    // run.
    std::erase_if(_tTimer, [](const Timer& each) { return !each.isActive(); });
    _tTimer.push_back(timer);
}

// Held at upgradeIsDue, because testUpgrade tests for equality and would miss a value that had
// gone past it.
void ChessView::countPoints(Count points) { _nextLvPoint = std::max(upgradeIsDue, _nextLvPoint - points); }

bool ChessView::testUpgrade() const {
    if (_nextLvPoint != upgradeIsDue || board->currentPage() >= topLevel) return false;
    header->upgradeButton.setVisible(true);
    // After a refusal the button still appears but the box no longer opens by itself, until
    // upgrade sets the flag again.
    return _isShowUpgrade;
}

void ChessView::createUpgradeBox() {
    const Rich words = {{.content = "恭喜圣上积分已达升级条件是否确定升级棋局？"},
                        {.yPadding = 18},
                        {.content = "1、升级棋局可得更高奖励及积分；", .size = 24, .color = "newColor3"},
                        {.yPadding = 6},
                        {.content = "2、将返回棋局起点开始移动；", .size = 24, .color = "newColor3"}};
    // Nothing changes on the board until the server has answered with the points for the following
    // level.
    const auto accept =
        guard([this] { callAction(&Action::chessUpgrade, true, guard([this](Count nextLv) { upgrade(nextLv); })); });
    const auto decline = guard([this] {
        _isShowUpgrade = _isAuto = false;
        callAction(&Action::chessUpgrade, false, nullptr);
    });
    popupMod::createPromptBox({.parent = func::getCurrentSceneGroup(),
                               .label = {"棋局升级"},
                               .container = {.rich = words, .align = Align::left},
                               .buttonType = popupMod::Buttons::confirmAndCancel,
                               .cancelLabel = {.text = "暂不升级"},
                               .okListener = accept,
                               .cancelListener = decline});
}

void ChessView::upgrade(Count nextLv) {
    // Held at topLevel, so the piece is never put on a page beyond the last.
    const int level = std::min(piece->place().level + 1, topLevel);
    _isShowUpgrade = true;
    _isAuto = false;
    piece->putOn({level, chessCfg::startSquare});
    board->glideTo(level, Board::pagingTime);
    keepTimer(timer::after(root, Board::pagingTime, [this, level] {
        board->fillChessColor(level);
        // No mask is raised during the glide, so a new throw may already be moving the piece; it
        // bobs only if none is.
        if (!blocker.isVisible()) piece->bob();
        board->turnTo(level);
    }));

    _nextLvPoint = nextLv;
    // The new level may be due for an upgrade at once, and then the button stays.
    if (nextLv != upgradeIsDue) header->upgradeButton.setVisible(false);
    header->showNextLv(nextLv);
}

}
