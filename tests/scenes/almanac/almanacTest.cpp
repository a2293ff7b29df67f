/*
 * Checks the almanac from its date arithmetic up to its sheet. The model turns a solar date into a
 * term and season, and a server reply to HuangLi.Enter into the lunar names; the view shows that
 * reply as a pop-up or embedded in a page. Replies are queued before the request or the view is
 * made, and a wait lets them arrive before anything is read.
 */
#include <gmock/gmock.h>

#include "engine/display/node.hpp"
#include "launch/screen.hpp"
#include "scenes/almanac/model.hpp"
#include "scenes/almanac/view.hpp"
#include "support/cityDoors.hpp"

namespace {

namespace model = almanacModel;

constexpr auto tip = "点击屏幕继续游戏";
constexpr auto columnLine = "almanac_line";

// The given fields win over the defaults: a case that passes its own fit replaces the short one,
// and a case that passes a festival only adds to the day.
Json today(Json fields) {
    Json body = {{"almanacYear", 2020}, {"almanacMonth", 4}, {"almanacDay", 21}, {"fit", "祭祀祈福"}};
    body.merge(fields);
    return body;
}

}

TEST(Almanac, TheSolarTermsFallOnTheirDaysWithTheSingleYearsCorrections) {
    // The same term moves between years: 小寒 is on 6 January in 2020 but on the 5th in 2019, when
    // the 6th has no term at all. 雨水 is on 19 February in 2024 and on the 18th in 2026. A day
    // without a term still has a season.
    const struct {
        int year, month, day;
        const char* term;
        const char* season;
    } cases[] = {{2020, 1, 6, "小寒", "winter"},  {2020, 2, 4, "立春", "spring"},   {2019, 1, 5, "小寒", "winter"},
                 {2019, 1, 6, "", "winter"},      {2021, 12, 21, "冬至", "winter"}, {2016, 7, 7, "小暑", "summer"},
                 {2024, 1, 6, "小寒", "winter"},  {2024, 1, 20, "大寒", "winter"},  {2024, 2, 4, "立春", "spring"},
                 {2024, 2, 19, "雨水", "spring"}, {2026, 2, 18, "雨水", "spring"},  {2020, 1, 2, "", "winter"},
                 {2020, 2, 10, "", "spring"},     {2020, 3, 30, "", "spring"}};
    for (const auto& [year, month, day, term, season] : cases) {
        const model::SolarTermOfDay found = model::getSolarTerms(year, month, day);
        EXPECT_EQ(found.solarTerm, term) << year << "-" << month << "-" << day;
        EXPECT_EQ(found.season, season) << year << "-" << month << "-" << day;
        // The details are there exactly when a term is.
        EXPECT_EQ(found.details.empty(), std::string_view(term).empty()) << term;
    }
}

TEST(Almanac, TheLunarDateIsNamedByStemBranchAndAnimal) {
    Client game = Client::inMainCity();
    // The leap month puts 闰 before the month's name, and month 12 has a name of its own. The last
    // body has no day and is read as the first of the month.
    const struct {
        Json body;
        std::array<std::string, 3> names;
    } cases[] = {{{{"almanacYear", 2018}, {"almanacMonth", 1}, {"almanacDay", 1}}, {"狗(戊戌)年", "正月", "初一"}},
                 {{{"almanacYear", 2020}, {"almanacMonth", 4}, {"isLeapMonth", 1}, {"almanacDay", 20}},
                  {"鼠(庚子)年", "闰四月", "二十"}},
                 {{{"almanacYear", 2020}, {"almanacMonth", 12}, {"almanacDay", 21}}, {"鼠(庚子)年", "腊月", "廿一"}},
                 {{{"almanacYear", 2021}, {"almanacMonth", 11}}, {"牛(辛丑)年", "冬月", "初一"}}};
    for (const auto& [body, names] : cases) {
        game.server().replyNext("HuangLi.Enter", body);
        model::enterAlmanac({});
        game.wait(300);
        EXPECT_EQ(model::getChineseNLYMD(), names) << body;
        // None of these bodies has a fit, and a missing one reads as empty text.
        EXPECT_EQ(model::getAlmanacData().fit, "");
    }
}

TEST(Almanac, APopUpFadesAwayAtATapWhileAnEmbeddedOneStays) {
    Client game = Client::inMainCity();
    // The text has twelve characters, enough for a second column; each column brings one line
    // picture, hence the count of 2 below.
    game.server().replyNext("HuangLi.Enter", today({{"fit", "祭祀祈福开市纳财出行会友"}}));
    const auto popup = almanacView::create(mainPopupGroup());
    game.wait(300);
    EXPECT_TRUE(game.sees(tip));
    EXPECT_TRUE(game.sees("鼠(庚子)年  四月"));
    EXPECT_TRUE(game.sees("廿一"));
    EXPECT_EQ(game.count(columnLine), 2) << "twelve characters stand in two columns";
    game.tourStop();

    game.tap({20, 300});
    game.wait(250);
    // A second tap while the sheet may still be fading: it must neither disturb the closing nor
    // start it anew, since the pop-up has to be gone 300 later.
    game.tap({20, 300});
    game.wait(300);
    EXPECT_FALSE(popup);

    game.server().replyNext("HuangLi.Enter", today({}));
    const auto embedded = almanacView::create(mainPopupGroup(), true);
    game.wait(300);
    EXPECT_FALSE(game.sees(tip));
    game.tap({20, 300});
    game.wait(800);
    EXPECT_TRUE(embedded);
    // No tap closes an embedded almanac, so the test removes it itself.
    embedded.root().remove();
}

TEST(Almanac, TheSpecialDayPanelShowsTheFirstCaseThatApplies) {
    // A festival comes before a player's event or the history, whose text is then not used. The
    // festival's picture is taken only when its name is a known one; an unknown name, or one with
    // path steps in it, keeps the description and falls back to the common history picture.
    const struct {
        Json fields;
        const char* text;
        const char* picture;
    } cases[] = {
        {{{"festival", "中秋节"}, {"festivalDesc", "月圆之夜"}, {"history", "旧事"}}, "月圆之夜", "festival/中秋节"},
        {{{"festival", "无名节"}, {"festivalDesc", "无图之节"}}, "无图之节", "almanac/history"},
        {{{"festival", "../solarterm/solarterm1"}, {"festivalDesc", "越界之节"}}, "越界之节", "almanac/history"},
        {{{"festival", "中秋节/.."}, {"festivalDesc", "上溯之节"}}, "上溯之节", "almanac/history"},
        {{{"festival", "..\\solarterm\\solarterm1"}, {"festivalDesc", "反斜之节"}}, "反斜之节", "almanac/history"},
        {{{"playerEvent", "圣上巡游江南"}, {"history", "旧事"}}, "圣上巡游江南", "almanac/history"},
        {{{"history", "旧事一则"}}, "旧事一则", "almanac/history"}};
    for (const auto& [fields, text, picture] : cases) {
        Client game = Client::inMainCity();
        game.server().replyNext("HuangLi.Enter", today(fields));
        almanacView::create(mainPopupGroup());
        game.wait(300);
        EXPECT_TRUE(game.sees(text)) << fields;
        EXPECT_TRUE(game.sees(picture)) << fields;
    }
}

TEST(Almanac, AFailedRequestLeavesTheSheetWithoutTheDayAndATapStillCloses) {
    Client game = Client::inMainCity();
    game.server().refuseNext("HuangLi.Enter", "黄历未到");
    const auto popup = almanacView::create(mainPopupGroup());
    // Closes the refusal's message, which would otherwise take the tap meant for the sheet.
    game.tap("确");
    EXPECT_FALSE(game.sees(columnLine));
    EXPECT_TRUE(game.sees("星期"));
    game.tap({20, 300});
    game.wait(800);
    EXPECT_FALSE(popup);
}

// The same tap and wait are used on both doors: they close the pop-up and leave the gift page
// open, whose own button then closes it.
TEST(Almanac, TheCitysDoorsOpenItAsAPopUpAndOnAGiftPageThatOnlyItsButtonCloses) {
    Client game = Client::inMainCity();
    openDoor(game, "盛典", "每日黄历");
    game.expect(tip);
    game.tap({20, 300});
    game.wait(800);
    EXPECT_FALSE(game.sees(tip));

    openDoor(game, "盛典", "黄历礼页");
    game.expect("星期");
    EXPECT_FALSE(game.sees(tip));
    game.tap({20, 300});
    game.wait(800);
    EXPECT_TRUE(game.sees("星期"));
    game.tap("btn_close7");
    game.wait(300);
    EXPECT_FALSE(game.sees("星期"));
}
