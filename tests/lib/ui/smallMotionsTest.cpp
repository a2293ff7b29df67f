/*
 * Plays the small display motions on a phone with a stepped clock, reading positions, scales and
 * handles between the waits.
 */
#include <gtest/gtest.h>

#include "lib/func/layout.hpp"
#include "lib/func/numberEffects.hpp"
#include "lib/ui/texts.hpp"
#include "support/kitPhone.hpp"

TEST(SmallMotions, ASwellReturnsAndAFloatingWordGoes) {
    KitPhone phone;
    bool isBack = false;
    const Text score = ui::newText({}, {.text = "100"});
    func::textZoomInZoomOut(score, {.listener = [&] { isBack = true; }, .yScale = 2});
    const Text word = ui::newFloatWord({}, {.text = "+1", .y = 300});
    phone.wait(375);
    // The word set out at 300 and has climbed 25 by now.
    EXPECT_NEAR(word.y(), 275, 2);
    // 375 + 625 makes 1000: the word is gone while the score is still swollen.
    phone.wait(625);
    EXPECT_FALSE(word || isBack);
    EXPECT_NEAR(score.xScale(), 1.3, 0.05);
    EXPECT_NEAR(score.yScale(), 2, 0.05);
    phone.wait(1050);
    EXPECT_TRUE(isBack);
    EXPECT_EQ(score.yScale(), 1);
}

TEST(SmallMotions, ShowingAndRemovingCanWait) {
    KitPhone phone;
    const Text word = ui::newText({}, {.text = "稍候"});
    func::delayToShow(word);
    func::delayToRemove(word, 200);
    EXPECT_FALSE(word.isVisible());
    phone.wait(100);
    EXPECT_TRUE(word.isVisible());
    // 250 in all, past the removal at 200.
    phone.wait(150);
    EXPECT_FALSE(word);
}
