/*
 * Runs the small motion presets in a sandbox with a simulated clock and compares time, pose and
 * callbacks with expected values. Two tables cover the presets that end and those that loop; for
 * both, a removed target has to silence the motion and free its timers. The remaining tests take
 * up what a table cannot show: motions that overlap or cancel each other, stamps that clear their
 * group, and motions steered by the controller they return.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.hpp"
#include "engine/core/loop.hpp"
#include "engine/display/input.hpp"
#include "lib/animations/animations.hpp"
#include "support/sandbox.hpp"

using namespace animations;

namespace {

using Done = Fn<void()>;

// The defaults are the place and state that setUpTarget gives the target, so a table entry names
// just what a preset leaves changed.
struct Pose {
    double x = 100, y = 200, scale = 1, alpha = 1, rotation = 0;
};

void expectPose(Object object, const Pose& pose) {
    EXPECT_NEAR(object.x(), pose.x, 0.01);
    EXPECT_NEAR(object.y(), pose.y, 0.01);
    EXPECT_NEAR(object.xScale(), pose.scale, 0.001);
    EXPECT_NEAR(object.alpha(), pose.alpha, 0.001);
    EXPECT_NEAR(object.rotation(), pose.rotation, 0.001);
}

class Presets : public testing::Test {
protected:
    // Called again between table entries. Removing the old parent also removes whatever the last
    // preset put into it.
    void setUpTarget() {
        parent.remove();
        parent = display::newGroup();
        target = display::newRect(parent, 40, 20).at(100, 200);
        calls = 0;
    }
    void SetUp() override { setUpTarget(); }

    /// The time until the first callback.
    Millis runToTheEnd() {
        // If the callback never comes, waitUntil gives up and the expectation fails, so a broken
        // preset cannot hang the test.
        const Millis start = clocks::uptime();
        EXPECT_TRUE(box.waitUntil([&] { return calls > 0; }));
        return clocks::uptime() - start;
    }

    Sandbox box;
    Group parent;
    Object target;
    int calls = 0;
    const Done done = [this] { ++calls; };
};

// Every entry is run twice: once to its end, to check time, single callback, parent and pose, and
// once with the parent removed after the first frame, when the callback must stay out.
TEST_F(Presets, EachOneShotEndsOnTimeInItsPoseAndSilentlyWithItsTarget) {
    struct Case {
        const char* name;
        Fn<void()> start;
        Millis length;
        Pose end{};
    };
    // Wraps a preset that needs no more than a target and a listener. It reads target when the
    // case is started, not when the table is built, since each round makes a new one.
    const auto plain = [&](auto preset) { return [&, preset] { preset({.target = target, .listener = done}); }; };
    // The length is the time to the callback in ms. Where delays or ratios are given they are part
    // of it: apply18 with two rounds of 100 ms out and 100 ms back takes 400. Without a round
    // count the same preset loops, so it appears in the other table as well.
    const Case cases[] = {
        {"apply1", plain(apply1), 90},
        {"apply2", [&] { apply2({.target = target, .timeRatio = 2, .listener = done}); }, 2700},
        {"apply22", [&] { apply22({.target = target, .x = -50, .timeRatio = 2, .listener = done}); }, 925},
        {"apply3", plain(apply3), 700},
        {"apply3_1", plain(apply3_1), 275},
        {"apply4", [&] { apply4({.target = target, .listenerDelay = 100, .listener = done}); }, 650, {.y = 800}},
        {"apply5", plain(apply5), 600, {.x = 750, .alpha = 0}},
        {"apply6", plain(apply6), 250, {.alpha = 0}},
        {"apply7", plain(apply7), 3700, {.alpha = 0}},
        {"apply9", plain(apply9), 300},
        {"apply10", plain(apply10), 3500, {.scale = 0.5, .alpha = 0}},
        {"apply11", plain(apply11), 700, {.alpha = 0}},
        {"apply12", plain(apply12), 500},
        {"apply14", plain(apply14), 320},
        {"apply15", plain(apply15), 1500, {.alpha = 0}},
        {"apply17", plain(apply17), 3000, {.y = 300, .scale = 1.2, .alpha = 0}},
        {"apply17_1", plain(apply17_1), 3300, {.scale = 1.2, .alpha = 0}},
        {"apply21", [&] { apply21({.target = target, .times = 0, .listener = done}); }, 100},
        {"apply23", plain(apply23), 500},
        {"apply24", plain(apply24), 60},
        {"apply27", plain(apply27), 500},
        {"mainViewBtnTouch", plain(mainViewBtnTouch), 300, {.scale = 1.2}},
        {"fadeInMagnify", plain(fadeInMagnify), 1120},
        {"dialogIn", [&] { dialogIn({.target = target, .from = -90, .to = 60, .listener = done}); }, 600, {.y = 60}},
        {"textBigToSmall", [&] { textBigToSmall({.object = target, .listenerSmall = done}); }, 2000},
        {"outInScale", [&] { outInScale({.target = target, .scale = 0.8, .onComplete = done}); }, 500, {.scale = 0.8}},
        {"outInUpVanish",
         [&] { outInUpVanish({.target = target, .onComplete = done}); },
         1500,
         {.y = 100, .scale = 1.1, .alpha = 0}},
        {"apply8",
         [&] { apply8({.target = target, .parent = parent, .listener = done}); },
         1750,
         {.scale = 0.35, .alpha = 0}},
        {"apply8_1", [&] { apply8_1({.target = target, .parent = parent, .listener = done}); }, 750},
        {"apply13", [&] { apply13({.target = target, .parent = parent, .timeRatio = 0.2, .listener = done}); }, 130},
        {"stampImg", [&] { stampImg({.target = target, .parent = parent, .disY = -350, .listener = done}); }, 270},
        {"stampImg without a parent", plain(stampImg), 170},
        {"deployImg", [&] { deployImg({.target = target, .listener = [&](Object) { done(); }}); }, 800},
        {"doReversal", [&] { doReversal({.back = parent, .front = target, .onComplete = done}); }, 1000, {.scale = 0}},
        {"shake", [&] { shake({.target = target, .effectDelay = 100, .listener = done}); }, 300},
        {"shakeTarget", plain(shakeTarget), 480},
        {"shakeUpDown", plain(shakeUpDown), 200},
        {"flowUpDown", plain(flowUpDown), 200},
        {"flowRightLeft", plain(flowRightLeft), 285},
        {"apply18",
         [&] { apply18({.target = target, .time = 100, .recycle = 2, .onComplete = done}); },
         400,
         {.alpha = 0}},
        {"focusReverse", plain(focusReverse), 200, {.x = 0, .y = 0}},
        {"Parabola",
         [&] {
             // Aimed at the target's own height, so the arc must come all the way down again and x
             // alone differs at the end. The callback follows 50 ms after the 500 ms flight.
             Parabola({.target = target, .pos = {320, 200}, .time = 500, .height = 250, .listener = done});
         },
         550,
         {.x = 320}},
    };
    for (const Case& preset : cases) {
        SCOPED_TRACE(preset.name);
        setUpTarget();
        preset.start();
        // Allows from 1 ms early to 17 ms late, about one frame, because a callback can come no
        // earlier than the frame that follows its time.
        EXPECT_NEAR(runToTheEnd(), preset.length + 8, 9);
        // Waits on to catch a second callback.
        box.wait(100);
        EXPECT_EQ(calls, 1);
        // Presets that move the target into a group of their own have to put it back, and those
        // that shake the parent have to leave it at its origin.
        EXPECT_EQ(target.parent(), parent);
        EXPECT_EQ(parent.position(), Point{});
        expectPose(target, preset.end);

        setUpTarget();
        preset.start();
        // One frame lets the preset begin, so the removal hits it while it runs.
        box.frame();
        parent.remove();
        box.wait(preset.length + 100);
        EXPECT_EQ(calls, 0);
    }
}

// The moments lie in a later round where a round is short enough, so a loop that drifts or does
// not return to its start shows in the pose.
TEST_F(Presets, EachLoopPassesItsPoseInALaterRoundAndEndsWithItsTarget) {
    struct Case {
        const char* name;
        Fn<void()> start;
        Millis moment;
        Pose pose;
    };
    // No listener here, as a loop has no end to report.
    const auto plain = [&](auto preset) { return [&, preset] { preset({.target = target}); }; };
    // Poses are exact for their moment. For circleMove, 6.216 and 7.833 lie on the circle of
    // radius 10: their squares, 38.6 and 61.4, add up to 100.
    const Case cases[] = {
        {"apply1_1", [&] { apply1_1({.target = target, .dis = -8}); }, 3000, {.x = 92}},
        {"apply18", plain(apply18), 2000, {.alpha = 0.5}},
        {"apply19", plain(apply19), 2400, {.y = 210}},
        {"apply20", plain(apply20), 1500, {.scale = 0.8, .alpha = 0.5}},
        {"apply25", plain(apply25), 3500, {.y = 205}},
        {"alphaLoop", plain(alphaLoop), 2000, {.alpha = 0.8}},
        {"repeatScale", [&] { repeatScale({.target = target, .delay = 400}); }, 3200, {.scale = 0.9}},
        {"cursorEffect", plain(cursorEffect), 4600, {.scale = 0.85, .alpha = 0.1}},
        {"rotationAni", plain(rotationAni), 800, {.rotation = 5.12}},
        {"rotationAni pushed again", plain(rotationAni), 4400, {.rotation = 5}},
        // Ten-millisecond ticks keep their time though a frame is longer: a hundred in a second.
        {"repeatRatate", plain(repeatRatate), 1000, {.rotation = 30}},
        {"shakeTarget",
         [&] { shakeTarget({.target = target, .num = -1, .spaceTime = 980, .shakeTime = 2}); },
         1500,
         {.rotation = 15}},
        {"circleMove", [&] { circleMove({.target = target, .r = 10, .x = 0, .y = 0}); }, 100, {.x = 6.216, .y = 7.833}},
        {"flatFly", [&] { flatFly({.target = target, .distance = 0}); }, 4000, {}},
    };
    for (const Case& loop : cases) {
        SCOPED_TRACE(loop.name);
        setUpTarget();
        loop.start();
        box.wait(loop.moment);
        expectPose(target, loop.pose);
        // Shows that the loop was still running, without which the zero after the removal would
        // prove nothing.
        EXPECT_GT(timer::activeCount(), 0U);
        target.remove();
        box.frame();
        EXPECT_EQ(timer::activeCount(), 0U);
    }
}

TEST_F(Presets, APopInStopsTheOthersOfItsTag) {
    apply3_1({.target = target});
    // Both use the default tag although their targets differ. The second is held back by its delay
    // and gets cancelled, so its callback never comes.
    apply3_1({.target = parent, .delay = 100, .listener = done});
    box.wait(1000);
    EXPECT_EQ(calls, 0);
}

TEST_F(Presets, OverlappingFloatsReturnToTheFirstPlace) {
    apply6({.target = target});
    box.wait(100);
    // Starts while the first float has already moved the target. Taking the current y as the start
    // would leave the target above 200 at the end.
    apply6({.target = target});
    box.wait(300);
    EXPECT_EQ(target.y(), 200);
}

TEST_F(Presets, ASecondShakeIsRefusedWhileTheFirstRuns) {
    shake({.target = target});
    box.wait(50);
    // Refused outright: its callback is dropped, not put off. Once the first shake is over,
    // another one is accepted.
    shake({.target = target, .listener = done});
    box.wait(400);
    EXPECT_EQ(calls, 0);
    expectPose(target, {});

    shake({.target = target, .listener = done});
    runToTheEnd();
}

TEST_F(Presets, ASilentStampCanBeCutShortInALaterStep) {
    apply8_1({.target = target, .parent = parent, .listener = done});
    box.wait(600);
    // At 600 of 750 ms the stamp is in a later step that moves the parent, so cancelling the
    // parent's transitions must stop the rest, callback included.
    cancelTrans(trans(parent));
    box.wait(500);
    EXPECT_EQ(calls, 0);
}

TEST_F(Presets, AnImprintOrATapEmptiesTheStampedGroup) {
    // Marks an existing group as the parent's stamp. The two children counted below are this stamp
    // and the target, and both are gone 100 ms later.
    setStamp(parent, display::newGroup(parent));
    apply13({.target = target, .parent = parent});
    box.wait(1600);
    EXPECT_EQ(parent.numChildren(), 2);
    box.wait(100);
    EXPECT_EQ(parent.numChildren(), 0);

    setUpTarget();
    // Lies outside the parent and below what apply8 adds, so it stays through the next setUpTarget
    // and counts the taps that get through.
    display::newRect({}, 100, 100).onTap(done);
    apply8({.target = target, .parent = parent, .notTapRemove = true});
    box.wait(1800);
    input::tap({10, 10});
    EXPECT_EQ(parent.numChildren(), 1) << "no tap catcher was laid";

    // Also sets the count back to 0. The tap above already reached the rectangle, and without the
    // reset the last check would see 2.
    setUpTarget();
    apply8({.target = target, .parent = parent});
    box.wait(800);
    EXPECT_EQ(audio::playingFile(3).filename(), "press.wav");
    input::tap({10, 10});
    EXPECT_EQ(parent.numChildren(), 0);
    EXPECT_EQ(calls, 1) << "the tap goes on to what lies below";
}

TEST_F(Presets, AnUnrollingPictureStaysPutBehindAWideningWindow) {
    const Object caption = display::newRect(parent, 10, 10);
    deployImg({.target = target});
    // A window appended at the end would cover the caption, which was drawn above the picture.
    EXPECT_EQ(parent.indexOf(caption), 1) << "the window takes the picture's place below what lies above it";
    box.wait(400);
    // Halfway through, the picture has not moved, while the window around it reaches from its left
    // edge at 80 to about the middle of its 40 units.
    EXPECT_EQ(target.contentBounds(), (Rect{80, 190, 40, 20}));
    EXPECT_NEAR(target.parent().contentBounds().left(), 80, 0.01);
    EXPECT_NEAR(target.parent().contentBounds().right(), 100.5, 0.01);
    box.wait(500);
    // The window is gone and the picture is back in its old place in the order.
    EXPECT_EQ(parent.children(), (std::vector<Object>{target, caption}));
    // Without a target there is nothing to unroll, and this is reported as an error instead of
    // being ignored.
    EXPECT_THROW(deployImg({}), std::invalid_argument);
}

TEST_F(Presets, AFlickerAndATurnSwapWhichOfTwoIsSeen) {
    const Object other = display::newRect(parent, 40, 20);
    apply16({target, other});
    // Half a step of offset puts the samples between the swaps, away from the frames in which they
    // happen.
    box.wait(50);
    for (const bool showsOther : {true, false, true, false}) {
        box.wait(100);
        EXPECT_EQ(std::pair(target.isVisible(), other.isVisible()), std::pair(!showsOther, showsOther));
    }

    // Starts with the target seen, as the flicker's last sample left it, and must end with the
    // other one at full width.
    doReversal2({.back = other, .front = target, .onComplete = done});
    EXPECT_NEAR(runToTheEnd(), 1000, 20);
    EXPECT_TRUE(other.isVisible() && other.xScale() == 1 && !target.isVisible());
}

TEST_F(Presets, DarknessHandsOverItsMask) {
    Object mask;
    // The callback receives the mask itself, so the caller can remove it later.
    onDark({.group = parent, .listener = [&](Object given) { mask = given; }});
    box.wait(520);
    expectPose(mask, {.x = 320, .y = 480, .alpha = 0.8});
}

TEST_F(Presets, ADottedPathKeepsItsDotsAUnitApart) {
    bezier({.target = target, .posData = {{0, 0}, {120, 0}}, .isLine = true});
    EXPECT_EQ(parent.numChildren(), 1 + 99);  // Of the 200 points, which lie 0.6 apart, every other one.
}

TEST_F(Presets, AGlowStopsWhenAskedOrWhenItsEffectIsTakenOff) {
    const Glow glow = apply26({.target = target});
    box.wait(3000);
    EXPECT_NEAR(target.effect().amount, 0.1, 1e-6);
    // Stopping leaves a neutral brightness effect on the target, not an empty one.
    glow.stop();
    box.wait(500);
    EXPECT_EQ(target.effect(), Effect::brightness(0));

    apply26({.target = target});
    apply26({.target = parent}).stop();
    // Taking the effect off from outside has to end the glow as well. The other glow was stopped
    // at once, so no tween may remain.
    target.setEffect({});
    box.wait(1100);
    EXPECT_EQ(tween::activeCount(), 0U);
}

TEST_F(Presets, ABezierReportsEachHoldOnceAndThenItsEnd) {
    const auto motion =
        bezier({.target = target, .posData = {{0, 0}, {100, 200}, {200, 0}}, .time = 2, .onComplete = done});
    // Holds the motion at half of its path. For these three points that is 0.5 x (100, 200) + 0.25
    // x (200, 0) = (100, 100). Reaching the hold counts as one report.
    motion.changeMaxPercent(0.5);
    box.wait(3000);
    EXPECT_LT(target.position().distanceTo({100, 100}), 3);
    EXPECT_EQ(calls, 1);

    // A limit above 1 lets the motion run to its real end, reported separately.
    motion.changeMaxPercent(2);
    box.wait(3000);
    EXPECT_LT(target.position().distanceTo({200, 0}), 5);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(timer::activeCount(), 0U);

    bezier({.target = target, .posData = {{0, 0}, {200, 0}}, .time = 2, .onComplete = done});
    box.wait(500);
    target.remove();
    box.frame();
    // Two frames after the removal, so that a second report would have had time to arrive.
    box.frame();
    EXPECT_EQ(calls, 3) << "a path whose target goes reports its end once";
    EXPECT_EQ(timer::activeCount(), 0U);
}

TEST_F(Presets, CirclesTurnClockwiseAndObeyTheirController) {
    // From the top to the bottom around the origin, with a radius of 30. Clockwise means passing
    // the right side at (30, 0); the other way round would lead through (-30, 0).
    circleMove2({.target = target, .startY = -30, .endY = 30, .clockwise = true, .listener = done});
    EXPECT_TRUE(box.waitUntil([&] { return target.position().distanceTo({30, 0}) < 0.01; }));
    runToTheEnd();
    // Its 10 ms steps keep their time though a frame is longer: 32 ticks for a half circle in 300 ms.
    setUpTarget();
    circleMove2({.target = target, .startY = -30, .endY = 30, .clockwise = true, .time = 300, .listener = done});
    EXPECT_NEAR(runToTheEnd(), 320, loop::frameTime);
    EXPECT_NEAR(target.x(), 0, 0.01);
    EXPECT_NEAR(target.y(), 30, 0.01);

    const CircleMotion pointer = circleMoveFrame({.target = target, .r = 10});
    box.wait(1000);
    // Taken off for a second, during which the angle must not change.
    pointer.removeEventListener();
    box.wait(1000);
    pointer.changeDirection();
    pointer.changeSpeed(2);
    pointer.addEventListener();
    // Adding the listener twice must not make it run twice a frame. The expected angle is 6 from
    // the first second less 12 from the last, turned round at double speed; a doubled listener
    // would take off 24.
    pointer.addEventListener();
    box.wait(1000);
    EXPECT_NEAR(pointer.getCurAngle(), -6, 0.001);
}

TEST_F(Presets, FocusBringsThePointToItsPlace) {
    // The point (100, 200), where the target lies, has to land on (375, 600) at triple size, which
    // puts the parent at (375 - 300, 600 - 600) = (75, 0).
    focusToPosition({.target = parent, .xStart = 100, .yStart = 200, .xEnd = 375, .yEnd = 600, .scale = 3});
    box.wait(200);
    EXPECT_EQ(target.localToContent(), (Point{375, 600}));
    EXPECT_EQ(parent.xScale(), 3);

    // Given neither points nor scale, it must keep the present focus, and with no time it must
    // also clear the stored timeline item.
    focusToPosition({.target = parent, .time = 0});
    box.wait(50);
    EXPECT_EQ(target.localToContent(), (Point{375, 600}));
    EXPECT_EQ(parent.xScale(), 3);
    EXPECT_FALSE(getFocusTimelineItem().target);
}

}
