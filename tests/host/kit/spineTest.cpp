// Skeletons run their clips for the lengths that the art files give them.
#include <gtest/gtest.h>

#include "host/kit/spineMod.hpp"
#include "support/kitPhone.hpp"

namespace {

/// Plays one clip once, and gives how long it ran.
Millis runOf(KitPhone& phone, const spineMod::SpineOptions& options) {
    bool isDone = false;
    spineMod::SpineOptions once = options;
    once.onComplete = [&] { isDone = true; };
    spineMod::create({}, once).play();
    const Millis start = phone.clock().monotonic();
    EXPECT_TRUE(phone.waitUntil([&] { return isDone; }, 20000));
    return phone.clock().monotonic() - start;
}

TEST(Skeleton, RunsEachClipForItsLengthInTheArtFiles) {
    KitPhone phone;
    const struct {
        const char* spineName;
        const char* animationName;
        Millis length;
    } cases[] = {
        {"doubleappraisal_bg", "door-open-after", 1500},
        {"ndsq", "kaishi", 4500},
        {"baoxiang", "baoxiang", 1800},
        {"ndsq", "unlisted", spineMod::defaultClipTime},
        {"shine", "animation", spineMod::defaultClipTime},
    };
    for (const auto& [spineName, animationName, length] : cases) {
        SCOPED_TRACE(animationName);
        EXPECT_EQ(spineMod::clipTime(spineName, animationName), length);
        EXPECT_NEAR(runOf(phone, {.spineName = spineName, .animationName = animationName}), length, 20);
    }
    // What the screens rely on: the board opens before its door has done opening, and the artifact's answer is
    // asked for while the opening still runs.
    EXPECT_GT(spineMod::clipTime("doubleappraisal_bg", "door-open-after"), 1000);
    EXPECT_GT(spineMod::clipTime("ndsq", "kaishi"), 3500);
}

TEST(Skeleton, TakesTheCallersLengthsOverThoseOfTheArtFiles) {
    KitPhone phone;
    EXPECT_NEAR(runOf(phone, {.spineName = "ndsq", .animationName = "kaishi", .clipTimes = {{"kaishi", 600}}}), 600,
                20);
    EXPECT_NEAR(runOf(phone, {.jsonName = "baoxiang", .animationName = "baoxiang"}), 1800, 20);
}

}
