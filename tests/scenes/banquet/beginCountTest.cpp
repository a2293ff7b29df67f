#include <gtest/gtest.h>

#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "scenes/banquet/smallGames/gameEnterSkip.hpp"
#include "support/kitPhone.hpp"

TEST(BeginCount, APressJustAfterTheCountHasRunOutIsThePlayers) {
    KitPhone phone;
    const Group screen = display::newGroup();
    const Point button{screenMW(), screenMH() + 300};
    int presses = 0;
    uiMod::touchDelegate(display::newRect(screen, 200, 80).at(button), [&] { ++presses; });
    bool hasRunOut = false;
    banquet::createGameBeginCountView(screen, 1, [&] { hasRunOut = true; });
    phone.wait(900);
    // The first lands on the count; the count goes by itself, and the second is the button's.
    phone.doubleTap(button, 200);
    EXPECT_TRUE(hasRunOut);
    EXPECT_EQ(presses, 1);
}
