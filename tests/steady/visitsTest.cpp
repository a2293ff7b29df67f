#include <gmock/gmock.h>

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/display/inspect.hpp"
#include "engine/display/screen.hpp"
#include "engine/motion/tween.hpp"
#include "host/scenes/doors.hpp"
#include "launch/launcher.hpp"
#include "launch/screen.hpp"
#include "support/monkey.hpp"

namespace {

using Census = std::array<std::size_t, 4>;

constexpr int visitsOfEach = 100;
/// Long enough for a door's replies to come in and its boxes to finish coming up.
constexpr Millis settling = 600;
/// A door whose boxes open others in turn is still closed after this many taps.
constexpr int mostTaps = 6;
/// Enough to try every key of a puzzle's keypad.
constexpr int mostAnswerTaps = 16;

constexpr Millis censusPause = 8000;
/// Longer than the notice bar takes for a full queue.
constexpr int mostCensusPauses = 40;

Census count() {
    return {static_cast<std::size_t>(display::objectCount()), timer::activeCount(), tween::activeCount(),
            static_cast<std::size_t>(display::listenerCount())};
}

/// Taken on a screen where nothing moves, once whatever the visit left above the scenes has had its time.
Census census(Client& game) {
    game.open(Scene::SCENE_STRENGTH);
    game.wait(censusPause);
    return count();
}

/// The census again and again until it stays the same, or until it is the goal: what a door sets going, such as the
/// queue of the notice bar, may take long to run out.
Census settledCensus(Client& game, std::optional<Census> goal = {}) {
    Census last = census(game);
    for (int pauses = 0; pauses < mostCensusPauses && last != goal; ++pauses) {
        game.wait(censusPause);
        const Census now = count();
        if (!goal && now == last) break;
        last = now;
    }
    return last;
}

/// The test names are made of these, since a name may only hold letters, digits and underscores.
constexpr const char* quarterNames[] = {"festivities", "household", "account", "court"};

/// A built scene or overlay, or else a door of the main city.
struct Screen {
    std::optional<Scene> id;
    std::size_t quarter = 0, door = 0;

    mainCity::Door findDoor() const { return mainCity::quarters().at(quarter).doors.at(door); }
};

void PrintTo(const Screen& screen, std::ostream* out) {
    if (screen.id) {
        *out << *screen.id;
    } else {
        *out << mainCity::quarters().at(screen.quarter).name << "/" << screen.findDoor().name;
    }
}

std::vector<Screen> everyScreenAndDoor() {
    std::vector<Screen> screens;
    for (const Scene id : builtScreens()) screens.push_back({.id = id});
    const std::vector<mainCity::Quarter> quarters = mainCity::quarters();
    for (std::size_t quarter = 0; quarter < quarters.size(); ++quarter) {
        for (std::size_t door = 0; door < quarters[quarter].doors.size(); ++door)
            screens.push_back({.quarter = quarter, .door = door});
    }
    return screens;
}

std::string testNameOf(const Screen& screen) {
    if (screen.id) return std::to_string(static_cast<int>(*screen.id));
    const std::string quarter = screen.quarter < std::size(quarterNames) ? quarterNames[screen.quarter]
                                                                         : text::cat("quarter", screen.quarter + 1);
    return text::cat(quarter, "_", screen.door + 1, "_", screen.findDoor().emblem);
}

bool isWithin(Object object, const std::vector<Object>& boxes) {
    return std::ranges::any_of(boxes, [&object](const Object& box) { return object.isInside(box); });
}

/// What stands above the scenes, with the alerts and errors in their places.
std::vector<Object> boxes() {
    std::vector<Object> boxes = popUps();
    for (const Group place : {mainSlots().alertG, mainSlots().errorG})
        std::ranges::copy(place.children(), std::back_inserter(boxes));
    return boxes;
}

/// What the door put up above the scenes that is still there.
std::vector<Object> boxesSince(const std::vector<Object>& before) {
    std::vector<Object> boxes = ::boxes();
    std::erase_if(boxes, [&before](const Object& box) { return std::ranges::find(before, box) != before.end(); });
    return boxes;
}

bool isReachable(Point point, const std::vector<Object>& boxes) {
    const std::vector<Object> listeners = display::listenersAt(point);
    return !listeners.empty() && isWithin(listeners.front(), boxes);
}

/// The topmost close or back button on those boxes that a finger can reach: a cross, or a button that says so.
std::optional<Point> closeButtonOn(const std::vector<Object>& boxes) {
    for (const display::Sight& sight : display::sights()) {
        const bool isPicture = sight.kind == display::Sight::Kind::picturePath;
        const std::string words = text::replaceAll(sight.text, " ", "");
        const bool isClose = isPicture ? text::contains(sight.text, "close") : words == "返回" || words == "关闭";
        if (isClose && isWithin(sight.object, boxes) && isReachable(sight.bounds.center(), boxes))
            return sight.bounds.center();
    }
    return std::nullopt;
}

/// One of the boxes' touch targets, in turn from the top.
std::optional<Point> touchTargetOn(const std::vector<Object>& boxes, std::size_t turn) {
    std::vector<Point> targets;
    for (const display::TouchTarget& target : display::touchTargets()) {
        if (isWithin(target.object, boxes) && isReachable(target.bounds.center(), boxes))
            targets.push_back(target.bounds.center());
    }
    if (targets.empty()) return std::nullopt;
    return targets[turn % targets.size()];
}

/// As a player would: a tap on the door in the main city, then on the close button of each box that it put up, and
/// where there is none, away to another screen. What still stands in the way there, such as a box that waits for a
/// tap anywhere or a puzzle that waits for an answer, is tapped until it goes. A door that leaves the game is followed
/// by a login.
void visit(Client& game, const mainCity::Door& door) {
    game.open(Scene::SCENE_MAIN_CITY);
    const std::vector<Object> before = boxes();
    door.open();
    game.wait(settling);
    if (!launcher::isGameLoaded() || game.isAtLogin()) return game.logIn();
    for (int taps = 0; taps < mostTaps; ++taps) {
        const std::optional<Point> close = closeButtonOn(boxesSince(before));
        if (!close) break;
        game.tap(*close);
        game.wait(settling);
    }
    convertMod::gotoScene(Scene::SCENE_STRENGTH);
    game.wait(settling);
    for (std::size_t turn = 0; turn < mostAnswerTaps; ++turn) {
        const std::vector<Object> boxes = boxesSince(before);
        if (!isReachable(display::screenBounds().center(), boxes)) break;
        if (const std::optional<Point> target = touchTargetOn(boxes, turn)) game.tap(*target);
        game.wait(settling);
    }
}

/// A puzzle stays until it is answered right, and the player here always is.
void answerEveryPuzzleRight(Client& game) {
    game.server().replyAlways("Basic.VerifySumCaptcha", Json::object());
    game.server().replyAlways("Basic.NewVerifySumCaptcha", {{"verifyResult", 1}});
}

class Visits : public testing::TestWithParam<Screen> {};

}

TEST_P(Visits, ManyLeaveNoMoreBehindThanOne) {
    Client game = Client::inMainCity();
    answerEveryPuzzleRight(game);
    const Screen screen = GetParam();
    const auto visitOnce = [&game, &screen] {
        if (screen.id) {
            game.open(*screen.id);
            convertMod::gotoScene(Scene::SCENE_STRENGTH);
        } else {
            visit(game, screen.findDoor());
        }
    };
    visitOnce();
    const Census afterOne = settledCensus(game);
    for (int visits = 1; visits < visitsOfEach; ++visits) visitOnce();
    EXPECT_EQ(settledCensus(game, afterOne), afterOne) << "objects, timers, tweens, listeners";
}

INSTANTIATE_TEST_SUITE_P(EveryScreenAndDoor, Visits, testing::ValuesIn(everyScreenAndDoor()),
                         [](const auto& screen) { return testNameOf(screen.param); });
