// Skeletons run their clips for the lengths that the art files give them.
#include <gtest/gtest.h>

#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "host/kit/spineMod.hpp"
#include "lib/func/layout.hpp"
#include "support/kitPhone.hpp"

namespace {

/// Whether anything the object draws carries the grey effect.
bool anyGrey(Object object) {
    if (object.effect() == Effect::grayscale()) return true;
    const Group group = object.as<Group>();
    return group && std::ranges::any_of(group.children(), anyGrey);
}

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

TEST(Skeleton, ALockedOneKeepsItsColoursWhenItsGroupIsGreyed) {
    KitPhone phone;
    for (const bool isLockColor : {false, true}) {
        SCOPED_TRACE(isLockColor);
        const Group holder = display::newGroup({});
        const Image picture = imgMod::newImage(holder, "assets/unpack/button/btn_guide.png");
        const Skeleton skeleton = spineMod::create(holder, {.spineName = "shine", .isLockColor = isLockColor});
        func::setGray(holder, true);
        EXPECT_TRUE(anyGrey(picture));
        EXPECT_EQ(anyGrey(skeleton), !isLockColor);
        func::fillGrey(holder);
        EXPECT_EQ(anyGrey(skeleton), !isLockColor);
        func::setGray(holder, false);
        EXPECT_FALSE(anyGrey(picture));

        // A grey button with the skeleton in its face.
        const Group face = display::newGroup({});
        imgMod::newImage(face, "assets/unpack/button/btn_guide.png");
        const Skeleton inFace =
            spineMod::create(face, {.spineName = "shine", .isLoop = true, .isLockColor = isLockColor});
        auto button = myWidget::newButton({}, {.defaultFile = Object(face)});
        button->setIsGray(true);
        EXPECT_EQ(anyGrey(inFace), !isLockColor);
        holder.remove();
        button.remove();
    }
}

}
