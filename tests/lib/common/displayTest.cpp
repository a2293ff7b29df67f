/*
 * Checks display clean-up, frame callbacks, darkening, line breaking, screen angles and Bezier
 * travel against a simulated screen. Time moves when a test calls frame or wait, so callbacks and
 * animations are observed at chosen moments. Object handles test false once their object is gone,
 * which is how removal is seen.
 */
#include "lib/common/display.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "engine/display/display.hpp"
#include "lib/common/bezier.hpp"
#include "lib/common/characters.hpp"
#include "lib/common/geometry.hpp"
#include "support/phone.hpp"

using namespace common;
using testing::ElementsAre;

TEST(DisplayCleanUp, LevelZeroKeepsAGroupButNotAPlainObject) {
    Sandbox sandbox;
    const Group group = display::newGroup();
    const Shape child = display::newRect(group, 10, 10);

    // The result tells whether the object itself was removed: at level 0 a group loses its
    // children and survives, whereas a plain rectangle goes. The default level used further down
    // removes the group too.
    EXPECT_FALSE(cleanGroups(group, 0));
    EXPECT_TRUE(group && !child);
    EXPECT_TRUE(cleanGroups(display::newRect(group, 10, 10), 0));
    EXPECT_EQ(group.numChildren(), 0);
    cleanGroups(group);
    EXPECT_FALSE(group);
}

TEST(DisplayCleanUp, AnObjectHasOneFrameCallbackWhichEndsWithIt) {
    Sandbox sandbox;
    const Group group = display::newGroup();
    // Compared with the count at the end, so a timer that outlives the removed group shows up.
    const std::size_t timersBefore = timer::activeCount();
    std::vector<FrameEvent> frames;
    enterFrame(group, [](const FrameEvent&) { ADD_FAILURE() << "replaced"; });
    enterFrame(group, [&](const FrameEvent& frame) { frames.push_back(frame); });
    sandbox.frame();
    sandbox.frame();
    group.remove();
    sandbox.frame();

    // Stops the test on a wrong count, since the lines below index both frames.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].delta, frames[0].time);
    EXPECT_EQ(frames[1].delta, frames[1].time - frames[0].time);
    EXPECT_EQ(timer::activeCount(), timersBefore);
}

TEST(DisplayCleanUp, DarkeningReachesEveryDepth) {
    Sandbox sandbox;
    const Group group = display::newGroup();
    const Shape deep = display::newRect(display::newGroup(group), 10, 10);
    setGroupDark({.group = group, .isDark = true});
    EXPECT_EQ(deep.effect(), Effect::exposure(-0.8));
    setGroupDark({.group = group});
    EXPECT_FALSE(deep.effect());
}

TEST(LineBreaking, BreaksBeforeTheCharacterThatDoesNotFit) {
    Sandbox sandbox;
    EXPECT_THAT(uWidth("奉天承运皇", 60, 24), ElementsAre("奉天", "承运", "皇"));
    // A character wider than the whole line is still placed, after an empty first line, so
    // breaking always moves on.
    EXPECT_THAT(uWidth("奉", 5, 24), ElementsAre("", "奉"));
    EXPECT_THAT(uWidth("a\xC3" + std::string(2'000'000, '\x80'), 600, 24), ElementsAre("a\xC3\x80"))
        << "a character is no longer than its first byte announces";
}

// A cut keeps whole characters, drops the bytes that belong to none, and marks a text that went on.
TEST(LineBreaking, ACutKeepsTheFirstCharactersAndMarksTheRest) {
    const struct {
        // The limit counts characters, and stray bytes use none of it. One literal is written in
        // two parts because a "b" straight after \xBF would be read as another hex digit.
        std::string_view words;
        int most;
        std::string kept;
    } cases[] = {{"", 3, ""},
                 {"ab", 2, "ab"},
                 {"abc", 2, "ab…"},
                 {"战争x", 2, "战争…"},
                 {"a\xFF\xBF"
                  "b",
                  2, "ab"},
                 {"ab", 0, "…"}};
    for (const auto& [words, most, kept] : cases) EXPECT_EQ(common::clipped(words, most), kept) << words;
}

TEST(Geometry, AnglesTurnClockwiseOnScreen) {
    EXPECT_EQ(pGetBaseAngle({0, 1}), 90);
    // A plain atan2 gives -180 degrees for a negative zero y, but the expected result is 180.
    EXPECT_EQ(pGetBaseAngle({-1, -0.0}), 180);
    EXPECT_EQ(getAngle(5, 5, 5, 4), -90);
    EXPECT_EQ(getAngle(0, 0, -1, 0), 180);
    // This is -45 degrees, written as a formula because the comparison is exact and rounding may
    // differ in the last bit.
    EXPECT_EQ(getAngle(0, 0, 1, -1), -std::acos(1 / std::sqrt(2.0)) * 180 / std::numbers::pi);
    EXPECT_EQ(getAngle(3, 3, 3, 3), 0);
}

TEST(Bezier, AnObjectTravelsBetweenStationsOfEqualLength) {
    Sandbox sandbox;
    const BezierPath path = calculateBezier({.anchorPoints = {{0, 0}, {100, 0}}});
    EXPECT_EQ(path.pathPoints.size(), 101u);
    EXPECT_NEAR(path.len, 100, 1e-9);
    EXPECT_NEAR(path.tAveragePoint.at(2).position.x, 40, 2);

    const Group traveller = display::newGroup();
    int arrivals = 0;
    path.gotoPoint(traveller, 1, 99, {.onAniComplete = [&] { ++arrivals; }});
    path.gotoPoint(traveller, 5, 1, {.time = 1000, .onAniComplete = [&] { ++arrivals; }});
    sandbox.wait(250);
    // A quarter of the 1000 ms has passed, so the object is a quarter of the way from 100 to 0.
    EXPECT_NEAR(traveller.x(), 75, 2);

    // The flag takes effect while time runs: after 350 ms in all the object would be near 65, yet
    // it stands at the end.
    traveller.attached<BezierTraveller>()->isEndAni = true;
    sandbox.wait(100);
    EXPECT_EQ(traveller.x(), 0);
    EXPECT_EQ(arrivals, 1);
}

TEST(Bezier, DraggingAControlPointBendsTheCurve) {
    Phone phone;
    const BezierPath path = calculateBezier({.anchorPoints = {{100, 600}, {300, 200}, {600, 600}}, .isDebug = true});
    phone.drag({300, 200}, {400, 900});
    EXPECT_NEAR(path.anchorPoints()[1].y, 900, 1);

    const Group traveller = display::newGroup();
    path.gotoPoint(traveller, 3, 3);
    // Both ends lie at y 600 and the middle point began at 200, so no point of the undragged curve
    // could exceed 600.
    EXPECT_GT(traveller.y(), 600);
}
