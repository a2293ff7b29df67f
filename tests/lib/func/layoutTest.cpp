/*
 * Checks the helpers that line objects up and turn them grey, using a bare rectangle beside a
 * group so that both kinds go through the same calls.
 */
#include "lib/func/layout.hpp"

#include <gtest/gtest.h>

#include "engine/display/shape.hpp"
#include "support/sandbox.hpp"

namespace {

TEST(Layout, LinesUpObjectsAndGroupsByTheirEdges) {
    Sandbox box;
    const Shape plain = display::newRect({}, 100, 20);
    const Group group = display::newGroup();
    // The rectangle sits away from the group's origin, so lining up has to use the drawn bounds
    // and not the group's position.
    display::newRect(group, 50, 40).at(300, 300);

    // The row is 100 + 10 + 50 = 160 wide, so it starts at 375 - 80 = 295 and the group at 295 +
    // 110 = 405.
    func::displayCenterInX(375, 10, {plain, group});
    EXPECT_EQ(plain.contentBounds().left(), 295);
    EXPECT_EQ(group.contentBounds().left(), 405);
    func::displayLeftInX(700, {plain, group});
    EXPECT_EQ(plain.contentBounds().right(), 650);
    EXPECT_EQ(group.contentBounds().right(), 700);
    // The column is 20 + 4 + 40 = 64 high: it starts at 100 - 32 = 68, and the group at 68 + 24 =
    // 92.
    func::displayCenterInY(100, 4, {plain, group});
    EXPECT_EQ(plain.contentBounds().top(), 68);
    EXPECT_EQ(group.contentBounds().top(), 92);
}

TEST(Layout, GreyingReachesEveryLeafAndLeavesAMark) {
    Sandbox box;
    const Group group = display::newGroup();
    const Shape leaf = display::newRect(display::newGroup(group), 10, 10);

    // With false as the last argument the mark is set but the leaves keep their look.
    func::setGray(group, true, false);
    EXPECT_TRUE(func::objIsGray(group));
    EXPECT_FALSE(leaf.effect());

    func::setGray(group);
    EXPECT_EQ(leaf.effect(), Effect::grayscale());
    func::fillGrey(group, Effect::exposure(-1));
    EXPECT_TRUE(func::objIsGray(leaf)) << "another effect leaves the mark";

    func::fillGrey(group, {});
    EXPECT_FALSE(leaf.effect());
    EXPECT_FALSE(func::objIsGray(group) || func::objIsGray(leaf));
}

}
