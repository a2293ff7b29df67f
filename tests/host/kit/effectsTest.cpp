// The barrage of rows that cross the screen, and tabs whose captions carry a picture.
#include <gtest/gtest.h>

#include "host/kit/effectMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "support/kitPhone.hpp"

TEST(Barrage, RowsCrossFromTheRightInTheirLanesAndComeAgain) {
    KitPhone phone;
    const Group parent = display::newGroup();
    std::vector<Group> rows;
    for (const char* name : {"甲", "乙", "丙", "丁", "戊"}) {
        const Group row = display::newGroup();
        uiMod::newText(row, {name, 24});
        rows.push_back(row);
    }
    // Lanes start at minY and are 130 apart: 300, 430 and 560. The next would be 690, beyond maxY,
    // so the fourth row shares the first lane.
    effectMod::barrageGroupEffect({.tGroup = rows, .parent = parent, .intervalY = 130, .minY = 300, .maxY = 600});
    for (const Group& row : rows) EXPECT_EQ(row.parent(), parent);
    EXPECT_EQ(rows[0].y(), 300);
    EXPECT_EQ(rows[2].y(), 560) << "three lanes in the band";
    EXPECT_EQ(rows[3].y(), 300) << "the fourth follows the first";
    EXPECT_GT(rows[0].x(), screenW());
    phone.wait(3000);
    EXPECT_LT(rows[0].x(), screenW());
    // Looking once a second for 30 seconds and keeping the smallest x shows both halves of the
    // cycle: it must have been below 0, and the last x must lie to the right of it.
    double least = rows[0].x();
    for (int second = 0; second < 30; ++second) {
        phone.wait(1000);
        least = std::min(least, rows[0].x());
    }
    EXPECT_LT(least, 0) << "it went off at the left";
    EXPECT_GT(rows[0].x(), least) << "and came in again";
    parent.remove();
    effectMod::barrageGroupEffect({.parent = display::newGroup()});  // an empty list is nothing
}

TEST(TabIcon, EachCaptionIsLedByItsPicture) {
    KitPhone phone;
    const auto tabs = tabPanel::createTabIcon(
        {}, {.tabCfg = {"钻石商店", "元宝商店"}, .y = 400, .iconCfg = {"shop_diamond", "shop_gold"}});
    int shown = 0;
    // The function belongs to tab 2 alone. showTabContent(1) must not run it and the tap must run
    // it once, so the count is exactly 1.
    tabs->addCreateFunc(2, [&shown](Group) { ++shown; });
    tabs->showTabContent(1);
    EXPECT_TRUE(phone.sees("icon/tab/shop_diamond"));
    EXPECT_TRUE(phone.sees("icon/tab/shop_gold"));
    phone.tap("元宝商店");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(tabs->currentTab(), 2);
}
