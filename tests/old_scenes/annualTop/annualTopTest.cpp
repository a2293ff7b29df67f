#include <gmock/gmock.h>

#include "engine/display/inspect.hpp"
#include "launch/screen.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "old_scenes/annualTop/model.hpp"
#include "old_scenes/annualTop/views/champions.hpp"
#include "old_scenes/annualTop/views/visitView.hpp"
#include "support/awards.hpp"
#include "support/cityDoors.hpp"
#include "support/client.hpp"
#include "support/devices.hpp"
#include "support/longLists.hpp"

namespace {

constexpr auto starLink = "查看年度帝星";
constexpr auto claim = "领  取";
constexpr auto closeButton = "btn_close7";

enum Turn { earlier, later };

/// A swipe across the older layout's pages, to the year before or after the one shown.
void turnToYear(Client& game, Turn turn) {
    constexpr Point left{150, 700}, right{600, 700};
    turn == earlier ? game.drag(left, right) : game.drag(right, left);
    game.wait(600);
}

/// The older layout's years end with the run's: 2024, the priority year 2025, and 2026, which has no champions yet.
/// The newer layout's seasons are the quarters of a year; on the tests' day, 1 January 2026, the first of 2026 runs.
/// A day of the second season, when the first of the same year has ended.
constexpr Count daysToSecondSeason = 100;

void openNewLayout(Client& game) {
    game.setSwitch("xuanyuan2025", 1);
    game.open(Scene::ANNUAL_TOP_COMPETITION);
}

/// The visited champion's figure of 2025, the sum of what the world's seasons gave him, once it shows.
std::string visitedFigure(Client& game) {
    constexpr std::string_view shown = "2025年个人霸榜值: ";
    for (Millis waited = 0; waited < 5000; waited += 100) {
        for (const std::string& text : game.texts())
            if (text.starts_with(shown) && text.size() > shown.size()) return text;
        game.wait(100);
    }
    ADD_FAILURE() << "no figure of 2025 appeared";
    return std::string(shown);
}

}

TEST(AnnualHall, TheOlderLayoutOpensOnThePriorityYearWithItsPreview) {
    Client game = Client::inMainCity();
    game.open(Scene::ANNUAL_TOP_COMPETITION);
    EXPECT_FALSE(game.server().sent("Annual.Enter").empty());
    EXPECT_TRUE(game.server().sent("Annual.EnterNew").empty());
    game.expect("2025年帝星奖励");
    EXPECT_FALSE(game.sees(claim)) << "2025 cannot be claimed";
    EXPECT_EQ(game.count(closeButton), 1) << "only the preview's close shows over the hall";
    game.tap(starLink);
    game.expect("武德大帝");
    game.tap("武德大帝");
    EXPECT_EQ(game.server().lastSent("Annual.Visit")["year"], "2025") << "the year goes back as it came";
    const std::string figure = visitedFigure(game);
    game.expect("国力冲榜1");
    EXPECT_EQ(game.count(closeButton), 1) << "only the visit's close shows over the hall";
    game.tap(closeButton);
    game.expectGone(figure);
    EXPECT_TRUE(game.sees("武德大帝")) << "the entrance stays as it was";
    EXPECT_EQ(game.count(closeButton), 1) << "the hall's own close is back";
}

TEST(AnnualHall, TheOlderLayoutClosesOnATallPhone) {
    Client game = Client::inMainCity({.device = phoneOfHeight(1624)});
    game.open(Scene::ANNUAL_TOP_COMPETITION);
    game.expect(starLink);
    game.tap(closeButton);
    game.expectGone(starLink);
    game.tap(closeButton);
    EXPECT_TRUE(game.isIn(Scene::SCENE_MAIN_CITY)) << "the pages lie under the close button";
}

TEST(AnnualHall, OneYearPositionServesBothPagersOfTheOlderLayout) {
    Client game = Client::inMainCity();
    game.open(Scene::ANNUAL_TOP_COMPETITION);
    game.expect("2025年帝星奖励");
    turnToYear(game, later);
    game.expect("2026年帝星奖励");
    game.tap(starLink);
    game.expect("虚位以待");  // the pages moved to the browsed year, which has no champions
}

TEST(AnnualHall, AClaimPaysOnceAndHidesTheButtonOfItsYearOnly) {
    Client game = Client::inMainCity();
    game.open(Scene::ANNUAL_TOP_COMPETITION);
    game.expect("2025年帝星奖励");
    turnToYear(game, earlier);
    game.expect("2024年帝星奖励");
    game.tap(claim);
    dismissRewards(game, congratulation);
    EXPECT_EQ(game.server().lastSent("Annual.Exchange")["year"], "2024");
    EXPECT_FALSE(game.sees(claim));

    game.server().refuseNext("Annual.Exchange", "领取失败");
    Client refused = Client::inMainCity();
    refused.server().refuseNext("Annual.Exchange", "领取失败");
    refused.open(Scene::ANNUAL_TOP_COMPETITION);
    turnToYear(refused, earlier);
    refused.tap(claim);
    refused.expect("领取失败");
    refused.tap("确  定");
    EXPECT_TRUE(refused.sees(claim)) << "a refused claim keeps the button";
}

TEST(AnnualHall, AClaimAnsweredAfterThePlayerHasLeftStillPays) {
    Client game = Client::inMainCity();
    game.open(Scene::ANNUAL_TOP_COMPETITION);
    turnToYear(game, earlier);
    game.expect("2024年帝星奖励");
    const auto reply = game.server().hold("Annual.Exchange");
    const Count goldBefore = roleRtUtils::getGoldNum();
    game.tap(claim);
    ASSERT_TRUE(reply.isWaiting());

    game.open(Scene::SCENE_MAIN_CITY);
    reply.answer({{"rewards", {{1, 4, 0, 50}}}});
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 50);
    EXPECT_FALSE(game.sees(congratulation));
}

TEST(AnnualHall, TheNewerLayoutOpensOnItsSeasonAndShowsThePreviewAtTheFirstRanking) {
    Client game = Client::inMainCity();
    game.clock().wallAtStart += daysToSecondSeason * 24 * 3600;
    openNewLayout(game);
    game.expect("根据本赛季霸榜值涨幅进行平台排名");
    for (const char* line : {"根据本赛季霸榜值涨幅进行平台排名", "排名前列圣上，将获得赛季专属奖励"}) {
        const Rect words = game.locate(line);
        const std::vector<Rect> strips = game.placesOf("shade");
        EXPECT_TRUE(std::ranges::any_of(
            strips,
            [&words](const Rect& strip) {
                return strip.contains({words.left(), words.top()}) && strip.contains({words.right(), words.bottom()});
            }))
            << line << " lies on a strip, off the palace behind it";
    }
    EXPECT_FALSE(game.sees(starLink)) << "no preview before a year's ranking";
    game.tap("年度");
    game.expect(starLink);
    game.tap(closeButton);
    game.expectGone(starLink);
    game.tap("赛季");
    game.tap("第1季");
    // The season's head, of the world's others on the tests' clock.
    game.expect("镇北天子");
    game.tap("镇北天子");
    EXPECT_TRUE(game.server().sent("Annual.Visit").empty()) << "a season's champions cannot be visited";
    game.tap("年度");
    EXPECT_FALSE(game.sees(starLink)) << "the preview opens by itself once";
}

// On the tests' day the first season of 2026 runs and the others have not begun; a hundred days on, the second runs.
TEST(AnnualHall, ASeasonThatHasNotBegunSaysSoAndKeepsThePageShown) {
    for (const Count days : {Count{0}, daysToSecondSeason}) {
        SCOPED_TRACE(days);
        Client game = Client::inMainCity();
        game.clock().wallAtStart += days * 24 * 3600;
        openNewLayout(game);
        game.expect("第2季");
        game.tap("第1季");
        game.wait(300);
        game.tap("第2季");
        if (days == 0) {
            game.expect("敬请期待");
            EXPECT_TRUE(game.sees("season_1_on") && !game.sees("season_2_on")) << "the first season's page stays";
        } else {
            game.wait(300);
            EXPECT_FALSE(game.sees("敬请期待"));
            EXPECT_TRUE(game.sees("season_2_on")) << "the second season's page is shown";
        }
        game.tap("第4季");
        game.expect("敬请期待");
    }
}

// The stand-in leaves the layout's switch off; a door of its own opens the newer layout, and the older one's door and
// the scene id still open the older.
TEST(AnnualHall, EachLayoutHasItsDoorAndTheSwitchIsLeftAsItWas) {
    Client game = Client::inMainCity();
    openDoor(game, "盛典", "巅峰四季");
    game.expect("根据本赛季霸榜值涨幅进行平台排名");
    EXPECT_FALSE(game.server().sent("Annual.EnterNew").empty());
    EXPECT_TRUE(game.server().sent("Annual.Enter").empty());
    game.open(Scene::SCENE_MAIN_CITY);
    game.server().forgetSent();
    openDoor(game, "盛典", "年度巅峰");
    game.expect("2025年帝星奖励");
    EXPECT_TRUE(game.server().sent("Annual.EnterNew").empty());
}

TEST(AnnualHall, TheDropListChoosesAYearAndThePreviewKeepsItsOwn) {
    Client game = Client::inMainCity();
    openNewLayout(game);
    game.tap("2026");
    game.tap("2024");
    game.expect("武德大帝");
    EXPECT_FALSE(game.sees("第1季")) << "a year without seasons has no season tabs";
    game.expect(starLink);
    turnToYear(game, later);
    game.expect("2025年帝星奖励");
    game.tap(closeButton);
    game.tapNth("武德大帝", 1);
    EXPECT_EQ(game.server().lastSent("Annual.Visit")["year"], 2024) << "closing keeps the selected year";
}

TEST(AnnualHall, AQuickDoubleTapBesideTheDropListClosesItAndReachesNoChampionBeneath) {
    Client game = Client::inMainCity();
    openNewLayout(game);
    game.tap("2026");
    game.tap("2024");
    game.expect(starLink);
    game.tap(closeButton);
    const Point champion = game.placesOf("武德大帝").front().center();
    game.tap("2024");
    game.expect("drop_row_on");
    game.doubleTap(champion);
    game.wait(600);
    EXPECT_FALSE(game.sees("drop_row_on")) << "the list closes";
    EXPECT_TRUE(game.server().sent("Annual.Visit").empty()) << "the second tap reached the champion";
    game.tap(champion);
    game.wait(300);
    EXPECT_EQ(game.server().sent("Annual.Visit").size(), 1u) << "a tap of its own visits him";
}

TEST(AnnualHall, ChampionsAndTrophiesBeyondTheirSpotsStandAtTheOrigin) {
    EXPECT_EQ(annualTop::championSpot(13).x, 0);
    EXPECT_EQ(annualTop::championSpot(13).y, 0);
    EXPECT_NE(annualTop::championSpot(12).y, 0);
    EXPECT_EQ(annualTop::trophySpot(4).x, 0);
    EXPECT_TRUE(annualTop::isSameYear("2023", 2023));
    EXPECT_FALSE(annualTop::isSameYear("2023", 2022));
}

TEST(AnnualHall, ANewerListWithoutItsShownYearOpensOnTheFirstAndAnEmptyOneShowsOnlyTheFrame) {
    Client game = Client::inMainCity();
    game.server().editNext("Annual.EnterNew", [](Json& reply) { reply.edit("Body").set("showYear", 1999); });
    openNewLayout(game);
    game.expect("武德大帝");
    EXPECT_TRUE(game.sees("2024")) << "the first year";
    game.open(Scene::SCENE_MAIN_CITY);
    game.server().replyNext("Annual.EnterNew", {{"tabList", Json::array()}});
    game.open(Scene::ANNUAL_TOP_COMPETITION);
    game.wait(300);
    EXPECT_FALSE(game.sees("年度"));
    game.tap(closeButton);
    EXPECT_TRUE(game.isIn(Scene::SCENE_MAIN_CITY));
}

TEST(AnnualHall, TheVisitKeepsTheFigureItsNameAndTheRecordsOnThePanel) {
    for (const int height : {1334, 1624}) {
        SCOPED_TRACE(height);
        Client game = Client::inMainCity({.device = phoneOfHeight(height)});
        game.open(Scene::ANNUAL_TOP_COMPETITION);
        game.tap(starLink);
        game.tap("武德大帝");
        visitedFigure(game);
        const Rect panel = game.locate("annual_visit_bg");
        const Rect figure = game.locate("role_half");
        const auto names = game.placesOf("武德大帝");
        const auto onPanel =
            std::ranges::find_if(names, [&](const Rect& place) { return panel.contains(place.center()); });
        ASSERT_NE(onPanel, names.end()) << "the visited champion's name on the panel";
        const Rect name = *onPanel;
        EXPECT_LE(game.locate("box/bg_rect").bottom(), panel.bottom());
        // The lowest of his records, as his own record holds them.
        EXPECT_LE(game.locate("国力冲榜").bottom(), panel.bottom());
        EXPECT_GE(figure.top(), panel.top());
        EXPECT_LT(name.top(), figure.bottom() + 20) << "the name bar stands at the foot of the figure";
    }
}

TEST(AnnualHall, TheClaimButtonLeavesThePostersNamesClear) {
    Client game = Client::inMainCity();
    game.open(Scene::ANNUAL_TOP_COMPETITION);
    turnToYear(game, earlier);
    const Rect button = game.locate("kit/button/17");
    const Rect poster = game.locate("poster_bg");
    for (const Rect& bar : game.placesOf("name_bar")) {
        if (poster.contains(bar.center())) {
            EXPECT_FALSE(button.overlaps(bar));
        }
    }
    EXPECT_LT(button.bottom(), game.locate(starLink).top());
}

TEST(AnnualHall, AYearWithoutAwardsShowsAnEmptyPosterUnderItsTitle) {
    Client game = Client::inMainCity();
    game.server().editNext("Annual.Enter", [](Json& reply) {
        reply.edit("Body").edit("tabList").editItems().back().set("displayList", Json::array());
    });
    game.open(Scene::ANNUAL_TOP_COMPETITION);
    turnToYear(game, later);
    game.expect("奖励待定");
    EXPECT_TRUE(game.locate("poster_empty_bg").contains(game.locate("2026年帝星奖励").center()));
}

TEST(AnnualHall, TwelveChampionsOfASeasonStayClearOfTheSeasonTabs) {
    Client game = Client::inMainCity();
    game.server().editNext("Annual.EnterNew", [](Json& reply) {
        auto& years = reply.edit("Body").edit("tabList").editItems();
        const Json twelve = years[1]["topList"];
        years[2].edit("seasonList").editItems()[0].set("topList", twelve);
    });
    openNewLayout(game);
    game.expect("江南小主");
    const Rect last = game.locate("江南小主");
    for (const char* tab : {"第1季", "第2季", "第3季", "第4季"}) EXPECT_FALSE(game.locate(tab).overlaps(last)) << tab;
    const auto heads = game.placesOf("role_small");
    const Rect twelfth = std::ranges::max(heads, {}, [](const Rect& head) { return head.bottom(); }).united(last);
    for (const Rect& tab : game.placesOf("season_")) EXPECT_FALSE(tab.overlaps(twelfth));
}

TEST(AnnualHall, TheChampionsStayUnderTheYearOnATallPhone) {
    Client game = Client::inMainCity({.device = phoneOfHeight(1624)});
    game.open(Scene::ANNUAL_TOP_COMPETITION);
    game.tap(closeButton);
    game.expect("武德大帝");
    const auto heads = game.placesOf("role_small");
    for (const Rect& digit : game.placesOf("yellow23")) {
        for (const Rect& head : heads) EXPECT_FALSE(digit.overlaps(head));
    }
}

/// A server that sends a hundred thousand years, the priority year with a hundred thousand champions and poster
/// items, costs each layout no more than what it shows: the pages that are turned to, the dots and the drop rows that
/// lie on the screen, the champion on top of those beyond the twelve spots, and of the poster's awards and figures
/// the first of each and the one on top of the later ones.
TEST(AnnualHall, EachLayoutDrawsOnlyWhatItShowsOfAHugeList) {
    // Bare years and champions, which cost the wire and the test little and the hall as much as full ones.
    const auto lengthen = [](bool withChampions) {
        return [withChampions](Json& reply) {
            Json& years = reply.edit("Body").edit("tabList");
            for (Json& year : years.editItems()) {
                repeatRows(year.edit("displayList"), hostileRows);
                if (!withChampions || !year["isPriority"].boolean()) continue;
                Json& champions = year.edit("topList");
                while (std::ssize(champions) < hostileRows) champions.push({{"name", "无名"}});
            }
            years.editItems().reserve(hostileRows);
            while (std::ssize(years) < hostileRows) years.push({{"year", 1900}});
        };
    };
    Client game = Client::inMainCity();
    const int city = display::objectCount();
    game.server().editNext("Annual.Enter", lengthen(true));
    game.open(Scene::ANNUAL_TOP_COMPETITION);
    game.expect("年帝星奖励");
    EXPECT_LE(game.count("annual/dot.png"), 20);
    EXPECT_LE(game.count("annual/name_bar.png"), 13 + 2) << "the page's champions and the poster's awards";
    EXPECT_LT(display::objectCount() - city, 2000);
    // Of the poster's awards and of its figures, the first on the left and the last of the others on the right.
    EXPECT_EQ(game.count("annual/circle_box.png"), 2);
    EXPECT_EQ(game.count("minister_wholebody"), 2);

    game.open(Scene::SCENE_MAIN_CITY);
    game.server().editNext("Annual.EnterNew", lengthen(false));
    openNewLayout(game);
    game.tap("年度");
    game.expect(starLink);
    EXPECT_EQ(game.count("role_half"), 2) << "the shown year's two figures";
    EXPECT_LT(display::objectCount() - city, 2000);
    game.tap(closeButton);
    game.tap("drop_bar");
    game.expect("drop_row_on");
    EXPECT_LE(game.count("drop_row"), screenH() / 65 + 1);
    EXPECT_LT(display::objectCount() - city, 2000);
}
