/*
 * Plays sprites, skeletons and emitters against the sandbox's time and checks frames, events and
 * particles at chosen moments. The tests advance time with box.wait, and the moments fall mostly
 * between two frame changes, so that the expected frame is unambiguous.
 */
#include <gtest/gtest.h>

#include "engine/core/timer.hpp"
#include "engine/display/carry.hpp"
#include "engine/motion/emitter.hpp"
#include "engine/motion/skeleton.hpp"
#include "engine/motion/sprite.hpp"
#include "engine/motion/tween.hpp"
#include "support/sandbox.hpp"

namespace {

Sprite newDoor() {
    display::setStandInProvider([](const display::MissingPicture&) { return display::StandIn{.size = {40, 10}}; });
    return display::newSprite({}, display::newSheet("door.png", {10, 10}, 4, 4),
                              {{.name = "open", .time = 400, .loopCount = 2},
                               {.name = "close", .frames = {3, 1}, .time = 200, .loopCount = 1}});
}

TEST(Sprites, RunTheirLoopsPauseAndStayOnTheLastFrame) {
    Sandbox box;
    int ends = 0;
    const Sprite door = newDoor().onComplete([&] { ++ends; }).play();
    // Cancelling the tweens of a sprite leaves its animation running, as the frames below show.
    tween::cancel(door);
    box.wait(550);
    door.pause();
    box.wait(1000);
    // 550 ms is 150 into the second loop of 400, hence frame 1, counted from 0. The pause of 1000
    // ms adds nothing; 250 more make the 800 at which both loops are over.
    EXPECT_EQ(door.frame(), 1);

    door.play();
    box.wait(250);
    EXPECT_EQ(door.frame(), 3);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(door.isPlaying());
}

TEST(Sprites, RemoveThemselvesOnlyWhenTheirEndStartsNothingNew) {
    Sandbox box;
    const Sprite door = newDoor().setAutoRemove().play();
    // The listener clears itself before it plays "close", or the end of "close" would start it
    // again. "open" ends at 800, so 950 is in the second frame of "close", and at 1000 nothing new
    // starts and the sprite goes.
    door.onComplete([door] { door.onComplete({}).play("close"); });
    box.wait(950);
    EXPECT_EQ(door.frame(), 1);
    box.wait(50);
    EXPECT_FALSE(door);
}

TEST(Sprites, ACarriedSpriteStandsStillTillItIsPlayedOnItsNewHandle) {
    Sandbox box;
    int ends = 0;
    const Sprite door = newDoor().onComplete([&] { ++ends; }).play();
    box.wait(150);
    ASSERT_EQ(door.frame(), 1);
    const auto carried = display::carry(door, display::newGroup()).as<Sprite>();
    box.wait(200);
    EXPECT_EQ(carried.frame(), 1);

    carried.play();
    box.wait(250);
    EXPECT_EQ(carried.frame(), 2) << "it runs again from its first frame";
    // This passes the 800 ms of the new run, so an end does occur while the old listener stays
    // silent.
    box.wait(1000);
    EXPECT_EQ(ends, 0) << "what was told of its end before it was carried hears nothing";
}

TEST(Skeletons, PlayTheirQueuesTrackByTrackAndMayBeRemovedFromAnEvent) {
    Sandbox box;
    std::string events;
    const Skeleton chest = display::newSkeleton({}, {.clipTimes = {{"open", 400}, {"shine", 600}}});
    // At double speed "open" takes 200 ms and "shine" 300, on tracks of their own, so "shine" ends
    // after "idle" has started. The looping "idle" reports its start once and an end for each
    // round.
    chest.add({0, "open"}).add({0, "idle", true}).show({1, "shine"}).setSpeed(2);
    chest.onStart([&](const SkeletonClip& clip) { events += "+" + clip.animationName; });
    chest.onComplete([&](const SkeletonClip& clip) { events += "-" + clip.animationName; });
    box.wait(500);
    EXPECT_EQ(events, "");

    chest.play();
    box.wait(1200);
    EXPECT_EQ(events, "+open+shine-open+idle-shine-idle-idle");

    // This listener replaces the one that recorded events, and the next end of "idle" removes the
    // skeleton while it is being played.
    chest.onComplete([chest](const SkeletonClip&) { chest.remove(); });
    box.wait(600);
    EXPECT_FALSE(chest);
}

TEST(Emitters, LeaveATrailAndFallSilentAfterTheirTime) {
    Sandbox box;
    const Emitter sparks = display::newEmitter({}, {.perSecond = 60, .lifespan = 500, .duration = 1000, .speed = 0});
    box.wait(700);
    // 60 a second living half a second make 30 alive at once.
    EXPECT_NEAR(sparks.particleCount(), 30, 2);

    sparks.setX(200);
    box.frame();
    // With no speed the particle stays where it was born, although its emitter has moved to 200.
    EXPECT_NEAR(sparks.child(0).localToContent().x, 0, 0.01);

    // The total passes 1500 ms: 1000 of emitting and 500 for the last particle to die.
    box.wait(900);
    EXPECT_EQ(sparks.numChildren(), 0);
    EXPECT_EQ(timer::activeCount(), 0U);
}

}
