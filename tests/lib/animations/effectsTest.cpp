/*
 * Runs the larger screen effects on a simulated phone and checks them at chosen moments while its
 * clock is moved on. A full-screen rectangle at the back counts the taps that get through, which
 * tells whether an effect locks the screen. The tests also look for what an effect may leave
 * behind: groups, timers, changed poses or a callback too many.
 */
#include <gtest/gtest.h>

#include "engine/display/capture.hpp"
#include "engine/display/text.hpp"
#include "host/kit/skin/skin.hpp"
#include "launch/screen.hpp"
#include "lib/animations/animations.hpp"
#include "support/phone.hpp"

using namespace animations;

namespace {

// The phone is declared before the screen group, because members are built in that order and the
// group needs a running display.
class Effects : public testing::Test {
protected:
    Effects() {
        skin::install();
        display::newRect(screen, {0, 0, 750, 1334}).setFillColor(Color::gray(0.2)).onTap([this] { ++taps; });
    }

    // Clears the count and taps near the corner: true when nothing above the background caught the
    // touch.
    bool isTouchable() {
        taps = 0;
        phone.tap(Point{20, 20});
        return taps > 0;
    }

    Phone phone;
    const Group screen = display::newGroup().toBack();
    int taps = 0;
    int calls = 0;
    const Fn<void()> done = [this] { ++calls; };
};

TEST_F(Effects, ANumberRollsInStepsAndEndsExactly) {
    const Text label = display::newText(screen, "0", 24);
    // A third of the way the exact value would be 33; the label shows 30 because it moves in
    // steps. The last step sets the end value itself.
    newNumEffect({.target = label, .endNum = 100, .allTime = 300, .endListener = done});
    phone.wait(100);
    EXPECT_EQ(label.text(), "30");
    phone.wait(200);
    EXPECT_EQ(label.text(), "100");

    // A value this large must be written out in digits, without an exponent.
    newNumEffect({.target = label, .endNum = 1.2e15, .allTime = 100});
    phone.wait(100);
    const auto cancel = newNumEffect({.target = label, .endNum = 0, .allTime = 100, .endListener = done});
    // Cancelled before its first step, so the label keeps its text and the callback stays out.
    cancel();
    phone.wait(200);
    EXPECT_EQ(label.text(), "1200000000000000");
    EXPECT_EQ(calls, 1);

    newNumEffect({.target = label, .endNum = 7, .allTime = 200, .endListener = done});
    phone.wait(100);
    // Removing the label does not stop the counter: its end is still reported, which makes the
    // second call.
    label.remove();
    phone.wait(150);
    EXPECT_EQ(calls, 2) << "only the canceller stops a counter early";
}

TEST_F(Effects, ACountDownPopsOnlyForANewValue) {
    const auto countDown = createCountDownEffect({.parent = screen, .isEffect = true});
    std::vector<bool> pops;
    // The repeated 5 and the negative value must not pop. After -1 a valid number pops again.
    for (const int value : {5, 5, 4, -1, 3}) {
        countDown->update(value);
        // Read right after the update, while a pop still starts from a reduced size.
        pops.push_back(countDown->imgNum.xScale() < 1);
        phone.wait(100);
    }
    EXPECT_EQ(pops, (std::vector{true, false, true, false, true}));
    EXPECT_EQ(countDown.root().numChildren(), 1);
}

TEST_F(Effects, AMatchCountsDownWhileNothingCanBeTouched) {
    startMatch({.listener = done});
    const Millis start = clocks::uptime();
    EXPECT_FALSE(isTouchable());
    for (const char* number : {"count_down/3", "count_down/2", "count_down/1", "count_down/0"}) phone.expect(number);
    ASSERT_TRUE(phone.waitUntil([&] { return calls > 0; }));
    EXPECT_NEAR(clocks::uptime() - start, 4600, 20);
    EXPECT_TRUE(isTouchable());
}

TEST_F(Effects, AChargePutsEverythingBackAndWithoutAMinisterLocksNothing) {
    // With nothing to charge, the screen must stay usable.
    showFightAni({.gParent = screen, .onAniComplete = done});
    EXPECT_TRUE(isTouchable());

    const Object minister = display::newRect(screen, 100, 200).at(375, 1000).setScale(0.9);
    const Object boss = display::newRect(screen, 200, 200).at(375, 400);
    const Group effect =
        showFightAni({.gMinister = minister, .imgBoss = boss, .hurt = 1234, .gParent = screen, .onAniComplete = done});
    // In mid-charge the minister itself is hidden, the boss is tinted red and touches are blocked.
    phone.wait(300);
    EXPECT_FALSE(minister.isVisible());
    EXPECT_EQ(boss.fillColor(), (Color{1, 0, 0}));
    EXPECT_FALSE(isTouchable());

    phone.wait(3000);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(effect);
    // The minister is back in its place and at its own scale: 100 x 200 at 0.9 is 90 x 180, which
    // around (375, 1000) begins at (330, 910).
    EXPECT_EQ(minister.boundsInParent(), (Rect{330, 910, 90, 180}));
    EXPECT_EQ(boss.y(), 400);
    EXPECT_TRUE(isTouchable());
}

TEST_F(Effects, CoinsAllReachTheCounterOrGoWithTheirParent) {
    const Group purse = display::newGroup(screen);
    collectEffect1({.parent = purse, .startPos = {375, 800}, .endPos = {100, 50}});
    EXPECT_EQ(purse.numChildren(), 20);
    phone.wait(2000);
    EXPECT_EQ(purse.numChildren(), 0);

    collectEffect1({.parent = purse});
    phone.wait(100);
    purse.remove();
    // The coins' timers notice the missing parent on the next frame and end there.
    phone.frame();
    EXPECT_EQ(timer::activeCount(), 0U);
}

TEST_F(Effects, AHitMonsterFlashesAndStaysRed) {
    const Object monster = display::newRect(screen, 100, 100).setScale(0.5);
    attackMonsterEffect({monster});
    // Sampled every 100 ms: two flashes, and the second one stays, both in colour and in size.
    for (const bool isRed : {true, false, true, true}) {
        phone.wait(100);
        EXPECT_EQ(bool(monster.effect()), isRed);
        EXPECT_DOUBLE_EQ(monster.xScale(), isRed ? 0.6 : 0.5);
    }
}

TEST_F(Effects, AnUnlockTitleIsHiddenUntilItPlays) {
    const std::string titlePath = "assets/unpack/text/unlock_title.png";
    const auto title = createCircleAroundAnimation({.parent = screen, .titlePath = titlePath, .speed = 2});
    EXPECT_FALSE(phone.sees(titlePath));
    title->play(done);
    // The callback must fall between 280 and 300 ms at double speed.
    phone.wait(280);
    EXPECT_EQ(calls, 0);
    phone.wait(20);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(phone.sees(titlePath));
}

TEST_F(Effects, ALightSweepsOverItsButtonAndBeginsAgain) {
    const Object button = display::newRect(screen, 256, 72).at(400, 500);
    const Object light = createLightFromLeftToRight(button).child(0);
    EXPECT_EQ(light.parent(), lightGroup(button));
    // The button reaches from 272 to 528. The light starts 30 to the left of it and runs past its
    // right edge before it jumps back.
    EXPECT_EQ(light.x(), 242);
    EXPECT_TRUE(phone.waitUntil([&] { return light.x() > 560; }));
    EXPECT_TRUE(phone.waitUntil([&] { return light.x() == 242; }));
}

TEST_F(Effects, TheSeaMovesAndAPageFoldsAwayFromTheRight) {
    const auto colorAt = [](int x, int y) { return display::captureScreen().at(x, y); };
    newSea();
    // A pixel is enough: water is much bluer than red, and the same spot changes colour as the sea
    // moves.
    const Color water = colorAt(700, 100);
    EXPECT_GT(water.b, 2 * water.r);
    phone.wait(700);
    EXPECT_NE(colorAt(700, 100), water);

    const Group page = display::newGroup();
    display::newRect(page, {100, 400, 600, 400}).setFillColor({1, 0, 0});
    const Container turning = turningPageEffect(page);
    // Wrapping the page must not change how it looks until the effect's amount is raised. At 0.2
    // the right edge has folded away while the left edge is untouched.
    EXPECT_EQ(colorAt(690, 410), (Color{1, 0, 0}));
    turning.setEffectAmount(0.2);
    EXPECT_LT(colorAt(690, 410).r, 0.5);
    EXPECT_EQ(colorAt(110, 410), (Color{1, 0, 0}));
}

}
