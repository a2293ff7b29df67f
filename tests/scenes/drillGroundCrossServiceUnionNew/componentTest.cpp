/*
 * Checks the drill ground's visible parts: the texts for grades and large numbers, the office
 * filter with its stored choice, and the month award box. The filter tests place the widget in the
 * main group of a running client, and a choice made in one filter is read by the next one created,
 * so their steps depend on order.
 */
#include <gtest/gtest.h>

#include "host/kit/myWidget.hpp"
#include "launch/screen.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/component.hpp"
#include "support/client.hpp"

namespace {

using namespace drillGround::component;

}

TEST(DrillGroundComponent, GradesAndNumbers) {
    // The numbering runs backwards: 1 is the seventh grade and 7 the first, which is also the
    // default. A number outside the range gives an empty text.
    EXPECT_EQ(getGradeText(1), "七段");
    EXPECT_EQ(getGradeText(7), "一段");
    EXPECT_EQ(getGradeText(), "一段");
    EXPECT_EQ(getGradeText(9), "");
    // Units begin at exactly 10000. Decimals are cut, not rounded: 123456 is 12.3456 units and
    // shows 12.34.
    const std::pair<double, std::string> numbers[] = {
        {9999, "9999"}, {10000, "1万"}, {1.5e8, "1.5亿"}, {123456, "12.34万"}};
    for (const auto& [number, shown] : numbers) EXPECT_EQ(formatNum(number), shown) << number;
}

TEST(DrillGroundComponent, TheOfficeFilterOffersTheLevelsHeldAndRemembersTheChoiceOnTheDevice) {
    Client game = Client::inMainCity();
    std::vector<int> reported;
    const auto filter = createTabListExpandDown(mainGroup(), {2, 5, 5}, [&](int level) { reported.push_back(level); });
    filter->root.at(200, 400);
    // The level held twice is offered once, after the entry for all, from high to low.
    EXPECT_EQ(filter->entries(), (std::vector<int>{allOffices, 5, 2}));
    // Creating the filter already reports the current choice, before anything is tapped.
    EXPECT_EQ(reported, std::vector<int>{allOffices});
    game.expect("全部");
    game.tap("全部");
    game.tap("三品");
    EXPECT_EQ(reported.back(), 5);
    EXPECT_EQ(getMySelectOfficeLv(), 5);
    game.tap("全部");
    EXPECT_EQ(getMySelectOfficeLv(), allOffices);
    // Removed so that its labels do not mix with those of the filters made next.
    filter->root.remove();

    const auto unheld = createTabListExpandDown(mainGroup(), {0, 3}, {});
    EXPECT_EQ(unheld->current(), allOffices) << "all levels are stored, and shown";
    // Level 4 is stored but the ministers hold only 0 and 3, so the filter falls back to all
    // instead of showing an empty choice.
    setMySelectOfficeLv(4);
    const auto other = createTabListExpandDown(mainGroup(), {0, 3}, {});
    EXPECT_EQ(other->current(), allOffices) << "a stored level that no minister holds";
}

TEST(DrillGroundComponent, AQuickDoubleTapBesideTheOpenOfficeFilterClosesItAndPressesNothingBeneath) {
    Client game = Client::inMainCity();
    int pressed = 0;
    const Point beneath{375, 1000};
    myWidget::newButton(mainGroup(), {.label = {"下方"}, .onRelease = [&] { ++pressed; }}).at(beneath);
    const auto filter = createTabListExpandDown(mainGroup(), {2, 5}, {});
    filter->root.at(200, 400);
    game.tap("全部");
    game.expect("三品");
    // The first tap closes the list. The second follows at once and must be swallowed too, or it
    // would press the button now lying open.
    game.doubleTap(beneath);
    EXPECT_FALSE(game.sees("三品")) << "the list closes";
    EXPECT_EQ(pressed, 0) << "the second tap reached the button beneath";
    // The swallowing ends with the double tap, so a later tap works again.
    game.tap(beneath);
    EXPECT_EQ(pressed, 1) << "a tap of its own presses it";
}

TEST(DrillGroundComponent, TheMonthAwardNamesThePlaceAndClosesOnItsButton) {
    // Place 2 is written with a Chinese numeral, place 7 with a digit.
    const std::pair<Count, std::string> places[] = {{2, "第二名"}, {7, "第7名"}};
    for (const auto& [place, shown] : places) {
        Client game = Client::inMainCity();
        showWeekAward(readMonthSettlement({{"rankNum", place}, {"score", 30}, {"award", {{1, 4, 0, 10}}}}));
        game.expect(shown);
        game.expect("出使积分：30");
        game.tap("确  定");
        game.wait(100);
        EXPECT_FALSE(game.sees("上月校场排行榜获得"));
    }
}
