// The timing game: a pointer runs round a circle, and a press while it lies over a target catches the target.
#include <cmath>

#include "engine/core/rng.hpp"
#include "engine/core/text.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/loops.hpp"
#include "lib/animations/paths.hpp"
#include "scenes/banquet/smallGames/gameEnterSkip.hpp"

namespace banquet {
namespace {

// Plays one round, from the begin button to the result view. The constructor draws everything with
// pointer and clock at rest; begin() shows the count, and both start after it. From then on
// watch() follows the moving pointer and press() answers the catch button, both measuring against
// the targets in tObj. A target left uncaught, a press that misses and the clock running out all
// lead to gameEndAction(), which isEnded lets through once. It stops clock and pointer and opens
// the result, whose closing leads to close().
const std::string art = "assets/scene/banquet/small_game/";
constexpr int ruleBook = 166;
constexpr double startRadius = 200, startSpeed = 0.4, speedUp = 1.05;
/// The distances go by these widths, whatever the size of the pictures.
constexpr double pointerWidth = 145, targetWidth = 142;
// The pointer lies over a target while their centres are at most half of both widths apart: 72.5 +
// 71 = 143.5.
constexpr double overlap = pointerWidth / 2 + targetWidth / 2;
// A quarter of that reach, 35.875: a press at distance 30 scores 100, one at 36 scores 50.
constexpr double bullseye = overlap / 4;
constexpr Count bullseyePoints = 100, hitPoints = 50;
constexpr double circleAboveMiddle = 80, scoreBelowCircle = 60;
constexpr Millis tick = 1000;
constexpr int beginCount = 5;

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

class LittleIntuitionView : public ActivityView<Action> {
public:
    LittleIntuitionView(Group parent, Delegate<Action> delegate, Fn<void()> closeListener)
        : ActivityView(parent, delegate),
          closeListener(std::move(closeListener)),
          cfg(callAction(&Action::getSmallGameCfgByType)) {
        // The groups are made in drawing order: background lowest, then back with the circle, then
        // top with targets, score and pointer.
        background = display::newGroup(root);
        const Group content = display::newGroup(root);
        back = display::newGroup(content);
        top = display::newGroup(content);
        centre = {screenMW(), screenMH() - circleAboveMiddle};
        addBoard();

        imgMod::newImage(back, art + "circle.png").at(centre);
        scoreGroup = display::newGroup(top);
        updateScore(0);
        pointer = imgMod::newImageRect(top, art + "pointer.png", pointerWidth, pointerWidth).at(centre);
        circleTarget = animations::circleMoveFrame({.target = pointer,
                                                    .r = circleR,
                                                    .x = centre.x,
                                                    .y = centre.y,
                                                    .speed = circleSpeed,
                                                    .circleMovingListener = [this] { watch(); }});
        // The pointer rests until beginGame() adds the listener again. Its place has to be set
        // before placeWave(), which keeps new targets away from it.
        circleTarget->removeEventListener();
        circleTarget->initTargetCirclePos();
        placeWave();

        const Point buttonAt{screenMW(), screenH() - 200};
        beginBtn =
            myWidget::newButton(
                root, {.defaultFile = art + "btn_catch.png", .label = {"开 始", 30}, .onRelease = [this] { begin(); }})
                .at(buttonAt);
        animations::apply20({.target = beginBtn, .time = 250});
        catchBtn =
            myWidget::newButton(
                root, {.defaultFile = art + "btn_catch.png", .label = {"点 击", 30}, .onRelease = [this] { press(); }})
                .at(buttonAt);
        catchBtn.setVisible(false);

        left = cfg.passLimitTime;
        uiMod::newText(root, {"倒计时:", 24}).at(screenMW(), EX_T() + 140);
        countGroup = display::newGroup(root);
        updateTopCount(left);
        // The time limit belongs to the game's group, and ends with it whatever removes it.
        countTimer = timer::every(root, tick, [this] {
            // With a limit of 30 the label runs from 30 down to 1, and the thirtieth tick ends the
            // round without drawing 0. A limit of 0 ends on the first tick.
            if (--left <= 0) return gameEndAction();
            updateTopCount(left);
        });
        // The clock waits for the end of the count, so the time before the start costs the player
        // nothing.
        countTimer.pause();
    }

private:
    void addBoard() {
        uiMod::createMaskLayer(background, {.alpha = 0.1});
        imgMod::newImage(background, art + "game_bg.png").at(screenMW(), screenMH());
        uiMod::createFadeBox(background, {.normal = 6, .width = screenW(), .height = 50}).at(screenMW(), EX_T() + 80);
        uiMod::newText(background,
                       {text::cat(cfg.passLimitTime, "秒内达到", cfg.passScore, "分即可获胜"), 26, "newColor2"})
            .at(screenMW(), EX_T() + 80);
        myWidget::newButton(background, {.defaultFile = art + "btn_preview.png",
                                         .onRelease =
                                             [this] {
                                                 callAction(&Action::gameAwardPreview,
                                                            guard([this](const GamePreview& data) {
                                                                createFirstAwardPreView(root, delegate, data);
                                                            }));
                                             }})
            .at(80, EX_T() + 200);
        gameUiMod::createRuleBookView(background, {.ruleIndex = ruleBook}).at(screenW() - 60, EX_T() + 200);
        myWidget::newButton(background,
                            {.defaultFile = "assets/unpack/button/btn_close20.png", .onRelease = [this] { close(); }})
            .at(57, screenH() - 80);
    }

    // The number is made of pictures, so the old ones go first; otherwise each new score would be
    // drawn over the last.
    void updateScore(Count num) {
        scoreGroup.removeChildren();
        uiMod::createNumImage(scoreGroup, {.str = text::cat(num), .color = "yellow22", .scale = 0.7})
            .at(centre.x, centre.y + scoreBelowCircle);
    }

    void updateTopCount(Count num) {
        countGroup.removeChildren();
        uiMod::createNumImage(countGroup, {.str = text::cat(num), .color = "yellow22", .scale = 0.8})
            .at(screenMW(), EX_T() + 180);
    }

    void begin() {
        beginBtn.setVisible(false);
        catchBtn.setVisible(true);
        // The catch button already shows during the count, and a miss on it would end the round.
        // Both steps therefore test isEnded: the first so that an ended round does not start, the
        // second because starting the pointer must not be followed by resuming a cancelled clock.
        createGameBeginCountView(root, beginCount, guard([this] {
                                     if (!isEnded) beginGame();
                                     if (!isEnded) countTimer.resume();
                                 }));
    }

    // Gives a point on the pointer's own path. 360 radians are some 57 turns, so the angle can
    // fall anywhere on the circle.
    Point randomPlace() const {
        const double k = rng::between(0, 360);  // taken as radians
        return {centre.x + circleR * std::cos(k), centre.y + circleR * std::sin(k)};
    }

    // Adds one or two targets to tObj. It is called only while tObj is empty, so front() below is
    // the first target of this same wave.
    void placeWave() {
        const int count = rng::between(1, 2);
        for (int index = 0; index < count; ++index) {
            const Group target = display::newGroup(top);
            // Sends the target behind score and pointer, which were added to top before it.
            target.toBack();
            const Image disc = imgMod::newImageRect(target, art + "target_bg.png", 135, 135);
            uiMod::setFillColor(disc, "newColor8");
            imgMod::newImageRect(target, art + "target_ripple.png", targetWidth, 96);
            Point place = randomPlace();
            // A place must be more than 214.5 from the pointer, beyond the 143.5 of an overlap, so
            // no target appears under it. It must also be more than 213 from the wave's first
            // target. On a circle of radius 200 these bar about 130 and 129 degrees, so at least
            // 100 degrees stay free and the search can succeed. A larger wave or a smaller circle
            // would need this worked out again.
            const auto isClear = [this, &place] {
                if (distance(place, pointer.position()) <= pointerWidth / 2 + targetWidth) return false;
                return tObj.empty() || distance(place, tObj.front().position()) > targetWidth / 2 + targetWidth;
            };
            while (!isClear()) place = randomPlace();
            target.at(place);
            tObj.push_back(target);
        }
    }

    // Runs as the pointer moves. The first target it overlaps becomes watched, and the round ends
    // once the pointer has left that target without a catch.
    void watch() {
        if (isEnded) return;
        const Point at = pointer.position();
        if (!watched && !tObj.empty()) {
            for (const Group& target : tObj) {
                if (distance(at, target.position()) > overlap) continue;
                watched = target;
                break;
            }
        }
        if (watched && distance(at, watched.position()) > overlap) {
            isEndedByWatch = true;
            gameEndAction();
        }
    }

    void press() {
        // Once the game has ended, the button scores nothing and ends nothing.
        if (isEnded) return;
        // Forgets the watched target before it may be caught; otherwise watch() would see the
        // pointer leave a target that is gone, and end the round.
        watched = {};
        const Point at = pointer.position();
        // Where the pointer overlaps both targets, the one that comes first in tObj is caught.
        const auto caught = std::ranges::find_if(
            tObj, [&at](const Group& target) { return distance(at, target.position()) <= overlap; });
        if (caught == tObj.end()) {
            if (!isEndedByWatch) gameEndAction();
            return;
        }
        score += distance(at, caught->position()) <= bullseye ? bullseyePoints : hitPoints;
        updateScore(score);
        // The picture is removed before erase(), which makes the iterator invalid.
        caught->remove();
        tObj.erase(caught);
        // With the wave cleared, the pointer turns back and runs 5% faster: 0.4, then 0.42, then
        // 0.441. The next wave is placed from where the pointer is now.
        if (tObj.empty() && circleTarget) {
            circleTarget->changeDirection();
            circleSpeed *= speedUp;
            circleTarget->changeSpeed(circleSpeed);
            placeWave();
        }
    }

    void beginGame() {
        if (circleTarget) circleTarget->addEventListener();
    }

    /// Whenever the group goes, the pointer stops.
    void finalize() { stopPointer(); }

    void stopPointer() {
        if (circleTarget) circleTarget->removeEventListener();
        circleTarget.reset();
    }

    // Ends the round, whatever the cause. isEnded is set before anything else, so a later tick,
    // press or move finds the round over.
    void gameEndAction() {
        if (isEnded) return;
        isEnded = true;
        countTimer.cancel();
        stopPointer();
        // Only a score that reaches passScore asks for a result; below it the view opens without
        // one.
        if (score >= cfg.passScore) {
            callAction(&Action::gameResult, guard([this](const EventResult& result) {
                createGameResultView(root, delegate, score, result, guard([this] { close(); }));
            }),
                       Fn<void()>());
        } else {
            createGameResultView(root, delegate, score, std::nullopt, guard([this] { close(); }));
        }
    }

    void close() {
        finalize();
        countTimer.cancel();
        // The listener and the group are copied to locals, so the last two lines read no member
        // should the listener take the view down.
        const Fn<void()> listener = closeListener;
        const Group group = root;
        func::tryCall(listener);
        group.remove();
    }

    Fn<void()> closeListener;
    GameCfg cfg;
    Group background, back, top, scoreGroup, countGroup;
    Point centre;
    Image pointer;
    // Empty once the pointer has been stopped for good; press(), beginGame() and stopPointer()
    // test it before use.
    std::optional<animations::CircleMotion> circleTarget;
    double circleR = startRadius;
    double circleSpeed = startSpeed;
    // The targets of the current wave still to be caught, two at most.
    std::vector<Group> tObj;
    // The target the pointer is over and has yet to leave; empty between targets and after each
    // press.
    Group watched;
    bool isEndedByWatch = false;
    bool isEnded = false;
    Count score = 0;
    Count left = 0;
    Timer countTimer;
    Widget<myWidget::Button> beginBtn, catchBtn;
};

}

Group createLittleIntuitionView(Group parent, Delegate<Action> delegate, Fn<void()> closeListener) {
    return makeView<LittleIntuitionView>(parent, delegate, std::move(closeListener))->root;
}

}
