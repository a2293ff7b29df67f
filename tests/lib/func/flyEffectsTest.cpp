/*
 * Plays the flying award effects in a client at the login screen and measures when rows appear and
 * callbacks run. Times are taken from the clock the fixture reads at its start, so successive
 * checks in one test are cumulative and not intervals. The callbacks bump one shared counter,
 * which also exposes an end that is reported twice.
 */
#include "lib/func/flyEffects.hpp"

#include <gtest/gtest.h>

#include "engine/display/shape.hpp"
#include "store/items.hpp"
#include "support/client.hpp"

namespace {

class FlyEffects : public testing::Test {
protected:
    /// The time from the start of the test until the condition holds.
    Millis timeOf(const Fn<bool()>& condition) {
        // A condition that never comes true fails here, before the time is compared.
        EXPECT_TRUE(game.waitUntil(condition));
        return clocks::uptime() - start;
    }

    Client game = Client::atLogin();
    // Members are built in this order, so the time spent reaching the login screen is not counted.
    const Millis start = clocks::uptime();
    const Group group = display::newGroup();
    const std::vector<func::Gain> gains{{"商业", 120}, {"农业", 80}, {"政治", 3500}};
    int ends = 0;
    const Fn<void()> countEnd = [this] { ++ends; };
    static constexpr Millis slack = 40;
};

TEST_F(FlyEffects, AListPlaysRowByRowAndConsumesItsGroup) {
    func::showListAward(group, gains, {.afterFunc = countEnd});
    EXPECT_NEAR(timeOf([&] { return game.sees("政治"); }), 900, slack);
    // Without isHide a tap does not cut the list short: the end still comes at 3100 ms.
    game.tap(Point{375, 900});
    EXPECT_NEAR(timeOf([&] { return ends == 1; }), 3100, slack);
    EXPECT_FALSE(group);
}

TEST_F(FlyEffects, ASkippedOrEmptyListEndsOnce) {
    func::showListAward(group, gains, {.afterFunc = countEnd, .isHide = true});
    game.expect("农业");
    game.tap(Point{375, 900});
    EXPECT_FALSE(group);

    const Group parent = display::newGroup();
    func::showEffect(parent, {.listener = countEnd});
    EXPECT_EQ(parent.numChildren(), 0);
    const Group empty = display::newGroup();
    func::showListAward(empty, {}, {.afterFunc = countEnd, .isHide = true});
    EXPECT_FALSE(empty);
    game.tap(Point{375, 900});
    // The long wait gives a second end from any of the three calls time to arrive, which would
    // push the counter past 3.
    game.wait(4000);
    EXPECT_EQ(ends, 3);
}

TEST_F(FlyEffects, AnActivityItemTakesItsNameFromTheStore) {
    gConfigure::commonActivityItemConfigList()[10001].name = "桃花笺";
    func::showEffect(group, {.awardTable = {{1, 10001, 0, 3}, {1, 10002, 0, 1}}, .listener = countEnd, .time = 1000});
    game.expect("桃花笺");
    EXPECT_NEAR(timeOf([&] { return ends == 1; }), 380 + 200 + 1000, slack);
    // This effect leaves the group it was given alive, whereas showListAward removes its group.
    EXPECT_TRUE(group);
}

TEST_F(FlyEffects, RowsFollowEachOtherFromTheHeightOfTheLast) {
    const Object first = display::newRect(group, 10, 10).setY(900), last = display::newRect(group, 10, 10).setY(600);
    bool isOver = false;
    func::groupFlyEffect({first, last}, {.afterFunc = countEnd, .afterAllFunc = [&] { isOver = true; }});
    EXPECT_NEAR(timeOf([&] { return last.alpha() > 0; }), 250, slack);
    // When the second row appears, the first has risen from 900 to 550, which is 50 above the
    // place where the last one started.
    EXPECT_NEAR(first.y(), 550, 5);
    EXPECT_NEAR(timeOf([&] { return ends == 1; }), 500, slack);
    EXPECT_NEAR(timeOf([&] { return isOver; }), 1250, slack);
    EXPECT_EQ(group.numChildren(), 0);
}

}
