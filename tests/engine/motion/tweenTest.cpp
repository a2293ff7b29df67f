/*
 * Checks easing curves, single tweens, chains, repeats and timelines by advancing the sandbox's
 * time and reading the target's properties. Most tests share a fixture with a square at the origin
 * and a counter that completion callbacks raise, so a count of 0 shows that cancelled or orphaned
 * work stayed silent.
 */
#include <gtest/gtest.h>

#include "engine/display/shape.hpp"
#include "engine/motion/timeline.hpp"
#include "support/sandbox.hpp"

namespace {

class Tweening : public testing::Test {
protected:
    Sandbox box;
    const Object square = display::newRect({}, 10, 10);
    int calls = 0;
    const Fn<void()> count = [this] { ++calls; };
};

TEST(Easings, EveryCurveRunsFromNothingToAllWithoutAJump) {
    // The loop runs over the enumerators' numbers, so a curve declared after inOutBounce would not
    // be covered.
    for (int curve = 0; curve <= static_cast<int>(Easing::inOutBounce); ++curve) {
        for (double progress = 0; progress < 1; progress += 0.001) {
            ASSERT_NEAR(ease(Easing(curve), progress), ease(Easing(curve), progress + 0.001), 0.05) << curve;
        }
    }
    EXPECT_DOUBLE_EQ(ease(Easing::outQuad, 0.5), 0.75);
    // 4 * 0.25^3 = 0.0625; the line above is 1 - 0.5^2 and the one below 7.5625 * 0.2^2. The last
    // curve overshoots 1 before it settles.
    EXPECT_DOUBLE_EQ(ease(Easing::inOutCubic, 0.25), 0.0625);
    EXPECT_NEAR(ease(Easing::outBounce, 0.2), 0.3025, 1e-9);
    EXPECT_GT(ease(Easing::outBack, 0.6), 1.09);
}

TEST_F(Tweening, StartsFromWhereTheTargetStandsAfterTheDelay) {
    tween::to(square, {.time = 200, .delay = 100, .x = 100, .dy = 40, .scale = 3, .yScale = 2, .onComplete = count});
    // Moved after the tween was made but within its delay, so the tween must start from here:
    // halfway from 50 to 100 is 75, and dy takes 10 to 50.
    square.at(50, 10);
    box.wait(200);
    EXPECT_NEAR(square.x(), 75, 0.01);
    box.wait(100);
    EXPECT_EQ(square.position(), (Point{100, 50}));
    // The more specific yScale wins over scale, giving 3 across and 2 down.
    EXPECT_EQ(square.xScale() - square.yScale(), 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweening, FromAndReflectEndWhereTheyBegan) {
    tween::from(square, {.time = 100, .alpha = 0});
    tween::to(square, {.time = 100, .x = 60, .reflect = true, .iterations = 2, .onComplete = count});
    // A from tween applies its starting value at once, before any frame.
    EXPECT_EQ(square.alpha(), 0);
    box.wait(350);
    // With reflect an iteration goes out and back in 200 ms. 350 is 150 into the second, halfway
    // home from 60, so 30.
    EXPECT_NEAR(square.x(), 30, 0.01);
    box.wait(50);
    EXPECT_EQ(square.x(), 0);
    EXPECT_EQ(square.alpha(), 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweening, AChainLosesNoTimeBetweenFramesAndAnEmptyLoopCannotHang) {
    // Twenty steps of 5 ms fill exactly 100 ms, so time left over when a step ends inside a frame
    // must pass to the next. The callback belongs to the whole chain and runs once.
    tween::chain(square, std::vector<tween::Options>(20, {.time = 5, .dx = 1}), count);
    tween::repeat(square, {{.time = 0}});
    box.wait(100);
    EXPECT_EQ(square.x(), 20);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweening, StopsByHandleTargetOrTagAndNeverByTheEmptyTag) {
    const Object other = display::newGroup();
    const Tweens chain = tween::chain(square, {{.time = 50}, {.time = 100}}, count);
    tween::wait(other, 200, count);
    tween::to(square, {.tag = "glow", .onComplete = count});
    const Tween spared = tween::to(square, {.time = 200, .x = 200});

    box.wait(100);
    // The first three cancel by handle, target and tag. The empty tag and the empty object must
    // match nothing, or the untagged tween would be lost as well.
    for (const Tweens& meant : {chain, Tweens(other), Tweens("glow"), Tweens(""), Tweens(Object())}) meant.cancel();
    spared.pause();
    box.wait(1000);
    spared.setSpeedScale(2);
    // It was paused halfway, and the remaining 100 ms take 50 at double speed.
    spared.resume();
    EXPECT_NEAR(square.x(), 100, 0.01);
    box.wait(50);
    EXPECT_EQ(square.x(), 200);
    EXPECT_EQ(calls, 0);
}

TEST_F(Tweening, ACallbackMayRemoveItsTargetWhichEndsTheOtherTweens) {
    // This start and the end of the next tween both fall at 50 ms. The removal comes first, so
    // neither completion is counted.
    tween::to(square, {.time = 100, .delay = 50, .x = 5, .onStart = [&] { square.remove(); }, .onComplete = count});
    tween::to(square, {.time = 50, .onComplete = count});
    tween::repeat(square, {{.time = 100, .dx = 1}});
    box.wait(300);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tween::activeCount(), 0U);
}

TEST_F(Tweening, ATimelineWaitsForResumeAndOutlivesOneOfItsTargets) {
    const Object spark = display::newGroup();
    // The entries are not in order of time. The dx step starts at 110, just as the other reaches
    // 100, and must add its 10 to that: 110 at 200 ms.
    const Timeline timeline({.tweens = {{110, square, {.time = 90, .dx = 10}},
                                        {0, square, {.time = 110, .x = 100}},
                                        {50, spark, {.time = 100}}},
                             .onComplete = count});
    box.wait(500);
    EXPECT_EQ(square.x(), 0);

    timeline.resume();
    spark.remove();
    box.wait(200);
    EXPECT_EQ(square.x(), 110);
    // The timeline still completes although the tween of the removed spark never ran to its end.
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweening, ATimelineThatWasCancelledOrLostItsScreenDoesNotComplete) {
    const Object screen = display::newGroup();
    // Each of these timelines has a single tween, so losing it leaves nothing that could finish.
    Timeline({.tweens = {{0, square, {.tag = "effect"}}}, .onComplete = count}).resume();
    Timeline({.tweens = {{0, screen, {}}}, .onComplete = count}).resume();
    box.wait(100);
    tween::cancel("effect");
    screen.remove();
    box.wait(1000);
    EXPECT_EQ(calls, 0);
}

}
