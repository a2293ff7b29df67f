/*
 * Animates the die's roll and the piece's walk over the board. A walk is a chain: `move` works out
 * the number of hops, `hop` advances one cell, and `afterHop` starts the next one until the count
 * is reached and `arrive` reports back. What the chain needs between hops is kept in `walk`, so
 * one walk has to end before the next begins.
 */
#include "scenes/chess/piece.hpp"

#include <algorithm>
#include <array>

#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "lib/animations/loops.hpp"
#include "lib/func/layout.hpp"
#include "modules/media/musicMod.hpp"

namespace chess {
namespace {

constexpr std::array faceSequences{"one", "two", "three", "four", "five", "six"};
constexpr Size dieSize{120, 120};
constexpr Millis restAfterRoll = 500;

constexpr double pieceSize = 82;
constexpr Millis hopTime = 200, bonusHopTime = 80;
constexpr Millis pauseByHand = 100, slowDownStep = 100;
constexpr int slowDownReach = 7;
constexpr std::array emojiOfGrade{"s_3", "s_2", "s_4"};

}

Die::Die(Group parent, Fn<void()> onTouch) : View(parent) {
    uiMod::touchDelegate(display::newRect(root, 180, 180).setFillColor(Color::black(0.01)), std::move(onTouch));
    shown = imgMod::newPackImage(root, "dice", "6", {.isSprImg = true}).setSize(dieSize);
}

// A face outside 1 to 6 is clamped to keep the sequence lookup in range: 0 rolls a one.
void Die::roll(int face, Fn<void()> then) {
    musicMod::playMusic("activity", "dicePlay");
    shown.remove();
    shown = spriteMod::createSprite(root, {.sprName = "dice",
                                           .strIndex = faceSequences[std::clamp(face, 1, 6) - 1],
                                           .onComplete = [this, then] { timer::after(root, restAfterRoll, then); }})
                .setSize(dieSize)
                .play();
}

Piece::Piece(Group parent, Ref<Board> board, Place start) : View(parent), board(board) {
    head = imgMod::newImageRect(root, "assets/unpack/other_new/progress_icon.png", pieceSize, pieceSize);
    glow = imgMod::newImageRect(root, "assets/unpack/other_new/head_light.png", pieceSize, pieceSize).setAlpha(0);
    putOn(start);
    // Bobbing has to start after `putOn`, which cancels the tweens of `root`.
    bob();
}

void Piece::putOn(Place place) {
    tween::cancel(root);
    _curLoc = place;
    root.at(board->positionOf(place));
}

void Piece::bob() const { animations::apply25({.target = root, .time = 500, .ySpan = 5}); }

void Piece::twinkle() const {
    tween::cancel(root);
    tween::repeat(glow, {{.time = 400, .alpha = 0.8}, {.time = 400, .alpha = 0}});
}

void Piece::move(const ThrowEntry& entry, Gait gait, Fn<void()> onArrival) {
    const int lap = board->lastStep(_curLoc.level);
    _curLoc.step = std::clamp(_curLoc.step, chessCfg::startSquare, lap);
    // The cells form a ring, so a target that is not ahead is reached by going round. On a lap of
    // 20, from 18 to 3 gives -15 and thus 5 hops; the cell it stands on gives a full 20.
    const int ahead = std::clamp(entry.location.step, 1, lap) - _curLoc.step;
    const int distance = ahead > 0 ? ahead : ahead + lap;
    // A new `Walk` also sets `hopsDone` back to 0.
    walk = {.gait = gait,
            .dice = entry.dice,
            .grade = entry.awardLv,
            .distance = distance,
            .hopsInAll = gait == Gait::bonus ? distance + lap : distance,
            .pause = gait == Gait::byHand ? pauseByHand : 0,
            .onArrival = std::move(onArrival)};
    hop();
}

void Piece::hop() {
    musicMod::playMusic("foreign", "scottare");
    _curLoc.step = _curLoc.step % board->lastStep(_curLoc.level) + 1;
    const Point next = board->positionOf(_curLoc);
    if (next.x != root.x()) head.setXScale(next.x > root.x() ? 1 : -1);
    tween::to(root, {.time = walk.gait == Gait::bonus ? bonusHopTime : hopTime,
                     .x = next.x,
                     .y = next.y,
                     .onComplete = [this] { afterHop(); }});
}

void Piece::afterHop() {
    const Count earlierHops = walk.hopsDone++;
    if (walk.hopsDone == walk.hopsInAll) return arrive();

    // On a lap of 20 with a throw of 5, a bonus walk has 25 hops. The test first holds after hop
    // 20, as 20 - 19 + 5 is 6, so the last five hops wait 100, 200, 300, 400 and 500.
    const bool isOnLastLap = walk.gait == Gait::bonus && walk.hopsDone >= walk.distance;
    if (isOnLastLap && board->lastStep(_curLoc.level) - earlierHops + walk.dice < slowDownReach)
        walk.pause += slowDownStep;
    if (walk.pause > 0)
        tween::wait(root, walk.pause, [this] { hop(); });
    else
        hop();
}

void Piece::arrive() {
    tween::cancel(glow);
    // A cancelled glow may stop half lit, so it is put out by hand.
    glow.setAlpha(0);
    emoji(walk.grade);
    if (walk.gait != Gait::bonus) bob();
    // The callback is taken out of `walk` before it runs, because it may start another move, which
    // overwrites `walk`.
    std::exchange(walk.onArrival, {})();
}

void Piece::emoji(int grade) const {
    // Grades count from 1; grade 0, or one above 3, shows no face.
    const auto* key = nth(emojiOfGrade, grade);
    if (!key) return;
    const Group face = headMod::newEmojiIcon(root, {.emojiKey = *key, .width = 90, .height = 90});
    func::delayToRemove(face.setXScale(-face.xScale()), 1000);
}

}
