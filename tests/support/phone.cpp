/*
 * Turns the steps of a test into touch and key input, and reads the screen back through the
 * display's sights. Text steps funnel through `placesOf`, which waits in `expect` and then
 * collects the matching places; the tap itself goes to a point. Input is followed by at least one
 * frame, so the game reacts before the next step looks. Steps that cannot be played end in `fail`,
 * which throws with the visible texts.
 */
#include "support/phone.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/loop.hpp"
#include "engine/core/text.hpp"
#include "engine/display/capture.hpp"
#include "engine/display/input.hpp"
#include "engine/display/inspect.hpp"
#include "engine/platform/native.hpp"

namespace {

/// Long enough for a prompt reply to arrive and be drawn.
constexpr Millis momentAfterInput = 100;

std::vector<Rect> visiblePlaces(std::string_view wanted) {
    std::vector<Rect> places;
    Object last;
    for (const display::Sight& sight : display::sights()) {
        // One object can give several sights in a row, such as a caption and a path; only the
        // first that matches counts, so `count` and `tapNth` see it once.
        if (sight.object == last || !text::contains(sight.text, wanted)) continue;
        places.push_back(sight.bounds);
        last = sight.object;
    }
    return places;
}

}

std::vector<Rect> Phone::placesOf(std::string_view text) {
    expect(text);
    return visiblePlaces(text);
}

// `placesOf` throws when nothing matches, so there is a front element.
Rect Phone::locate(std::string_view text) { return placesOf(text).front(); }

void Phone::tap(std::string_view text) { tap(locate(text).center()); }

void Phone::tapNth(std::string_view text, int position) {
    std::vector<Rect> places = placesOf(text);
    // Height decides first and x only breaks exact ties: centres (300, 40), (200, 80), (100, 80)
    // put (100, 80) at position 2.
    std::ranges::sort(places, {}, [](const Rect& place) { return std::pair(place.center().y, place.center().x); });
    const Rect* place = nth(places, position);
    if (!place) fail(text::cat("\"", text, "\" appears only ", places.size(), " times"));
    tap(place->center());
}

void Phone::tapNear(std::string_view text, std::string_view landmark) {
    const Point near = locate(landmark).center();
    const auto distance = [near](const Rect& place) { return place.center().distanceTo(near); };
    tap(std::ranges::min(placesOf(text), {}, distance).center());
}

void Phone::tap(Point point) {
    tourStop();
    // Without this, a tap soon after another could be taken for the second half of a double tap.
    input::forgetTaps();
    input::touchBegan(point);
    frame();
    input::touchEnded(point);
    wait(momentAfterInput);
}

void Phone::doubleTap(Point point, Millis gap) {
    tourStop();
    for (const bool isFirst : {true, false}) {
        // Forgotten before the first touch only, since the second must still find the first to
        // pair with.
        if (isFirst) input::forgetTaps();
        input::touchBegan(point);
        frame();
        input::touchEnded(point);
        wait(isFirst ? gap : momentAfterInput);
    }
}

void Phone::drag(Point from, Point to, Millis duration) {
    const int steps = std::max(1, static_cast<int>(duration / loop::frameTime));
    input::forgetTaps();
    input::touchBegan(from);
    for (int step = 1; step <= steps; ++step) {
        frame();
        // With 4 steps the finger moves to 1/4, 1/2, 3/4 and the whole way, so the last move lands
        // exactly on `to`.
        input::touchMoved(from + (to - from) * (1.0 * step / steps));
    }
    frame();
    input::touchEnded(to);
    wait(momentAfterInput);
}

void Phone::type(std::string_view text) {
    if (!input::type(text)) fail("no field is being edited");
    frame();
}

void Phone::press(std::string_view key) {
    input::key({.name = std::string(key), .phase = Key::Phase::down});
    frame();
    input::key({.name = std::string(key), .phase = Key::Phase::up});
    frame();
}

int Phone::count(std::string_view text) const { return static_cast<int>(visiblePlaces(text).size()); }

void Phone::expect(std::string_view text, Millis limit) {
    if (!waitUntil([&] { return sees(text); }, limit)) fail(text::cat("\"", text, "\" did not appear"));
    tourStop();
}

void Phone::expectGone(std::string_view text, Millis limit) {
    if (!waitUntil([&] { return !sees(text); }, limit)) fail(text::cat("\"", text, "\" did not go"));
}

std::vector<std::string> Phone::texts() const {
    std::vector<std::string> visible;
    for (const display::Sight& sight : display::sights()) {
        // Paths are left out here though `visiblePlaces` matches them, so a failure message does
        // not list them.
        if (sight.kind != display::Sight::Kind::picturePath && !sight.text.empty()) visible.push_back(sight.text);
    }
    return visible;
}

void Phone::shot(const std::string& file) const {
    if (!display::saveScreenshot(file)) fail("cannot save " + file);
}

void Phone::tourStop() {
    const char* folder = std::getenv("COURT_TOUR");
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (!folder || !test) return;

    // A running countdown does not make a screen new.
    std::string words = text::join(texts(), "\n");
    // "3:59" and "3:58" both become ":", and hash alike.
    std::erase_if(words, [](char character) { return character >= '0' && character <= '9'; });
    const std::size_t screen = std::hash<std::string>()(words);
    if (std::ranges::count(touredScreens, screen) > 0) return;
    touredScreens.push_back(screen);

    const std::string name = text::replaceAll(text::cat(test->test_suite_name(), ".", test->name()), "/", "-");
    shot(text::format("{}/{}-{:02}.png", folder, name, touredScreens.size()));
}

void Phone::suspendFor(Millis span) {
    native::sendAppEvent(AppEvent::suspend);
    // No frame runs between the two events: the whole span passes in one jump.
    clock().advance(span);
    native::sendAppEvent(AppEvent::resume);
    wait(momentAfterInput);
}

void Phone::fail(std::string_view why) const {
    throw StepFailed(text::cat(why, "\nOn screen: ", text::join(texts(), " | ")));
}
