/*
 * Runs the activity calendar in a simulated client and checks it from two sides: the rows its
 * model packs, and the bars, introductions and scenes a player reaches by tapping. A case that
 * needs a certain week queues the reply to ActivityPreview.Preview before the calendar is opened,
 * since opening it is what sends the request. Cases without a queued reply use the week the server
 * makes up itself. Switches and configuration values are likewise set between creating the client
 * and opening the calendar. Loops over cases create a new client in each pass, so that no claim,
 * page or switch carries over.
 */
#include <gmock/gmock.h>

#include "engine/scene/sceneManager.hpp"
#include "host/kit/skin/skin.hpp"
#include "scenes/activityPreview/model.hpp"
#include "store/activities.hpp"
#include "store/contests.hpp"
#include "support/cityDoors.hpp"

namespace {

namespace model = activityPreviewModel;

constexpr auto door = "活动预览";
constexpr auto goButton = "前  往";
constexpr auto notOpen = "【活动未开启】";
constexpr auto atLimit = "【已达霸榜值上限】";
// A prefix of the bar pictures: the tests append a number to it, and the number tells which
// activity's bar is meant, such as 1 for activity 6 and 4 for activity 9.
constexpr auto barPicture = "activity_preview_1/color_";
// One day's column and one row of the calendar, in layout units. A bar is 2 narrower than its
// columns: 7 * 98 - 2 = 684 for a week and 98 - 2 = 96 for a day.
constexpr double dayWidth = 98, rowHeight = 116;

// Builds a whole reply around a schedule. The calendar part is fixed: weekday n is day n of month
// 3, and today is weekday 2, so a case varies only in its entries.
Json week(Json schedule) {
    Json calendar = Json::array();
    for (int weekDay = 1; weekDay <= 7; ++weekDay)
        calendar.push({{"weekDay", weekDay}, {"day", weekDay}, {"month", 3}});
    return {{"today", 2}, {"calendar", calendar}, {"schedule", std::move(schedule)}};
}

// Both weekdays belong to the entry, so entry(9, 3, 3) lasts one day. The date text is the same
// whatever the days are; it is there to be found again in the introduction, not to agree with
// them.
Json entry(int activityId, int start, int end, int isEffective = 1) {
    return {{"activityId", activityId},
            {"startWeekDay", start},
            {"endWeekDay", end},
            {"strDate", "3.01-3.07"},
            {"isEffective", isEffective}};
}

// Goes through the city's door, as a player does. The wait gives the reply time to arrive, so
// callers can look for bars at once; a reply of their own must be queued before this call.
void openCalendar(Client& game) {
    openDoor(game, "盛典", door);
    game.wait(300);
}

/// The activity ids of each calendar row.
std::vector<std::vector<int>> rowsOf(const Json& schedule) {
    Client game = Client::inMainCity();
    // Queued before request_enter, which sends the request that this reply answers.
    game.server().replyNext("ActivityPreview.Preview", week(schedule));
    model::request_enter({}, {});
    game.wait(300);
    std::vector<std::vector<int>> rows;
    // The rows are filled through a reference to a local and returned right after, so the callback
    // has to run within this call; the wait above lets the data arrive first.
    model::getScheduleData([&](const std::vector<model::CalendarRow>& packed) {
        for (const model::CalendarRow& row : packed) {
            auto& ids = rows.emplace_back();
            for (const model::CalendarEntry& member : row) ids.push_back(member.activityId);
        }
    });
    return rows;
}

}

// In the stand-in's configuration activities 1 to 5 are of one type and 6 to 10 of another.
TEST(ActivityCalendar, AnEntryJoinsTheLastRowOnlyWhenItIsOfItsTypeAndSharesNoDay) {
    using Rows = std::vector<std::vector<int>>;
    // Only the last row is a candidate. In the third case activity 2 would fit beside activity 1
    // on days 3 and 4, but the row of 6 is last by then, so it starts a third row. Activity 999
    // has the same effect: it is of neither type, takes a row of its own and keeps 2 from joining
    // 1.
    const struct {
        Json schedule;
        Rows rows;
    } cases[] = {
        {Json::array({entry(1, 1, 2), entry(2, 3, 4)}), Rows{{1, 2}}},
        {Json::array({entry(1, 1, 2), entry(2, 2, 3)}), Rows{{1}, {2}}},
        {Json::array({entry(1, 1, 2), entry(6, 1, 7), entry(2, 3, 4)}), Rows{{1}, {6}, {2}}},
        {Json::array({entry(1, 1, 2), entry(999, 3, 4), entry(2, 5, 6)}), Rows{{1}, {999}, {2}}},
        {Json::array(), Rows{}},
    };
    for (const auto& [schedule, rows] : cases) EXPECT_EQ(rowsOf(schedule), rows) << schedule;
}

// A lookup yields no value in two cases that look alike to the caller: the activity is unknown, or
// the value under the key is empty. The whole description of an unknown activity is still an
// object, with an empty name.
TEST(ActivityCalendar, AKeyIsLookedUpInTheFirstDescriptionThatHasIt) {
    Client game = Client::inMainCity();
    model::request_enter({}, {});
    game.wait(300);
    EXPECT_EQ(model::getActivityInfoOnKey(6, "posterPath"), Json("assets/unpack/poster/activity_6.jpg"));
    EXPECT_EQ(model::getActivityInfoOnKey(6, "jiuzhoulist"), std::nullopt) << "empty";
    EXPECT_EQ(model::getActivityInfoOnKey(999, "name"), std::nullopt);
    EXPECT_EQ(model::getActivityInfo(999).name, "");
}

// Both ends count as days of the range: 1 to 3 and 3 to 5 meet on day 3, while 1 to 2 and 3 to 4
// only touch. A range without an end overlaps nothing, even where its start lies inside the other
// range.
TEST(ActivityCalendar, RangesThatShareADayOverlap) {
    EXPECT_TRUE(model::judgeTwoActivityIsOverlap(1, 3, 3, 5));
    EXPECT_TRUE(model::judgeTwoActivityIsOverlap(2, 3, 1, 7));
    EXPECT_FALSE(model::judgeTwoActivityIsOverlap(1, 2, 3, 4));
    EXPECT_FALSE(model::judgeTwoActivityIsOverlap(1, std::nullopt, 1, 2));
}

// The door is the calendar's own entry button on a card: the button and the card's edge each open one calendar.
TEST(ActivityCalendar, TheCitysDoorIsTheCalendarsEntryButtonAndOpensOneCalendar) {
    // The offset is measured down from the button's lower edge: 0 stands for a tap on the button's
    // centre, 16 for a tap on the card just under it.
    for (const double belowButton : {0.0, 16.0}) {
        Client game = Client::inMainCity();
        game.tap("盛典");
        // Scrolls the list by 160 a step until the door comes into view. The bound of ten steps
        // ends the loop if it never does, and the count below then fails the test.
        for (int row = 0; row < 10 && !game.sees(door); ++row) {
            game.drag({375, 1000}, {375, 840});
            game.wait(600);
        }
        ASSERT_EQ(game.count("btn_activity_preview"), 1);
        const Rect button = game.locate("btn_activity_preview");
        game.tap(belowButton == 0 ? button.center() : Point{button.center().x, button.bottom() + belowButton});
        game.wait(300);
        // Counted, not merely seen: a tap that reached both the button and the card would open two
        // calendars.
        EXPECT_EQ(game.count("活动周历"), 1) << belowButton;
    }
}

TEST(ActivityCalendar, ABarSpansItsDaysAndOpensItsActivitysIntroduction) {
    Client game = Client::inMainCity();
    // Activity 6 has the whole week and activity 9 only day 3, which gives the widest and the
    // narrowest bar in one calendar.
    game.server().replyNext("ActivityPreview.Preview", week(Json::array({entry(6, 1, 7), entry(9, 3, 3)})));
    openCalendar(game);
    EXPECT_EQ(game.locate(std::string(barPicture) + "1").width, 684) << "a week";
    EXPECT_EQ(game.locate(std::string(barPicture) + "4").width, 96) << "a day";
    EXPECT_TRUE(game.sees("周日"));

    // A day's bar is too narrow for the name beside the icon: it stands under it, inside the bar.
    const Rect day = game.locate(std::string(barPicture) + "4");
    const Rect name = game.locate("集字换礼");
    EXPECT_TRUE(day.contains(name.center()) && name.left() >= day.left() && name.right() <= day.right())
        << name.left() << " " << name.right();
    // The prefix matches the icons of both bars, so the right one is found by its place: its
    // centre lies within the day's bar.
    const std::vector<Rect> icons = game.placesOf("activity_preview_2/");
    const auto icon = std::ranges::find_if(icons, [&day](const Rect& place) { return day.contains(place.center()); });
    // Must stop the test here, because the next line dereferences the iterator.
    ASSERT_NE(icon, icons.end()) << "the day's bar keeps its icon";
    EXPECT_GE(name.top(), icon->bottom()) << "under it";
    game.tap(std::string(barPicture) + "4");
    game.expect("活动时间");
    EXPECT_TRUE(game.sees("3.01-3.07"));
    game.tap(goButton);
    EXPECT_TRUE(game.isIn(Scene::SCENE_COLLECTWORD));
    EXPECT_FALSE(game.sees("活动周历"));
}

// Each colour number has a hue of its own, and the day's plate and the small icon are not the plain ornament that an
// unlisted picture gets.
TEST(ActivityCalendar, TheCalendarsPicturesArePaintedAsTheirOwn) {
    Client game = Client::inMainCity();
    const std::string art = "assets/scene/activity_preview/";
    const struct {
        std::string path;
        std::string kind;
        // Without a value only the kind of the look is compared and its hue is left open.
        std::optional<skin::Hue> hue;
    } cases[] = {{art + "activity_preview_1/color_1.png", "bar", skin::hues::red},
                 {art + "activity_preview_1/color_3.png", "bar", skin::hues::jade},
                 {art + "activity_preview_1/color_9.png", "bar", skin::hues::grey},
                 {art + "activity_preview_1/week_day.png", "bar", std::nullopt},
                 {art + "activity_preview_2/15.png", "sign", std::nullopt}};
    for (const auto& [path, kind, hue] : cases) {
        const std::optional<skin::Look> look = skin::lookOf(path);
        // The look is dereferenced below, so a path without one ends the test instead of reading
        // an empty optional.
        ASSERT_TRUE(look) << path;
        EXPECT_EQ(look->kind, kind) << path;
        if (hue) {
            ASSERT_TRUE(look->hue) << path;
            EXPECT_EQ(look->hue->base, hue->base) << path;
        }
    }
}

TEST(ActivityCalendar, AnActivityWithoutDescriptionHoldsItsDaysButShowsAndOpensNothing) {
    Client game = Client::inMainCity();
    // Activity 99 has no description. It still takes days 3 and 4, in the second row.
    game.server().replyNext("ActivityPreview.Preview", week(Json::array({entry(6, 1, 2), entry(99, 3, 4)})));
    openCalendar(game);
    const Rect described = game.locate(std::string(barPicture) + "1");
    EXPECT_FALSE(game.sees(std::string(barPicture) + "0"));
    // Aims at the place where the bar of 99 would be. The bar of 6 starts on day 1, so 3 * 98 =
    // 294 to the right of its left edge is the border of days 3 and 4, the middle of the missing
    // bar; rowHeight moves the tap one row down.
    game.tap(Point{described.left() + 3 * dayWidth, described.y + described.height / 2 + rowHeight});
    game.wait(300);
    EXPECT_FALSE(game.sees("活动描述"));
    // The described bar opens in the same calendar, which shows that the earlier tap did nothing
    // because of its place, not because the calendar had stopped taking taps.
    game.tap(std::string(barPicture) + "1");
    game.expect("活动描述");
}

TEST(ActivityCalendar, EveryBarOfTheServersOwnWeekNamesAnActivityThatOpens) {
    Client game = Client::inMainCity();
    openCalendar(game);
    // The expectations inside the callback are skipped without a word if it never runs; the flag
    // turns that into a failure.
    bool wasRead = false;
    model::getScheduleData([&](const std::vector<model::CalendarRow>& rows) {
        wasRead = true;
        for (const model::CalendarRow& row : rows) {
            for (const model::CalendarEntry& entry : row) EXPECT_TRUE(entry.hasDescription) << entry.activityId;
        }
    });
    EXPECT_TRUE(wasRead);
}

TEST(ActivityCalendar, AnIntroductionShowsWhetherItsActivityCanBeEnteredThisWeek) {
    // The limit is marked on only one of the two entries of activity 6. The case that holds both
    // expects the introduction to show the limit and to withhold the button.
    Json limited = entry(6, 5, 6);
    limited.set("isReachScoreLimit", true);
    const struct {
        Json schedule;
        // Null where the introduction has no notice to look for; such a case checks the button
        // alone.
        const char* shown;
        bool canGo;
    } cases[] = {{Json::array({entry(6, 1, 2)}), nullptr, true},
                 {Json::array({entry(6, 1, 2, 0)}), notOpen, false},
                 {Json::array({entry(6, 1, 2), limited}), atLimit, false}};
    for (const auto& [schedule, shown, canGo] : cases) {
        Client game = Client::inMainCity();
        game.server().replyNext("ActivityPreview.Preview", week(schedule));
        openCalendar(game);
        game.tap("双人鉴宝");
        game.expect("活动描述");
        if (shown) {
            EXPECT_TRUE(game.sees(shown)) << schedule;
        }
        EXPECT_EQ(game.sees(goButton), canGo) << schedule;
    }
}

TEST(ActivityCalendar, TheIntroductionsTabGivesTheCycleAndTheRankingBandsWhenTheAreaSwitchIsOn) {
    for (const int xuanyuanArea : {0, 1}) {
        Client game = Client::inMainCity();
        game.setSwitch("xuanyuanArea", xuanyuanArea);
        // With an empty schedule no entry covers the activity, which is why its introduction says
        // that it is not open.
        game.server().replyNext("ActivityPreview.Preview", week(Json::array()));
        openCalendar(game);
        game.tap("活动介绍");
        game.wait(300);
        // The label occurs more than once by now, so the tap names the occurrence it means.
        game.tapNth("活动介绍", 2);
        game.expect("活动周期");
        EXPECT_TRUE(game.sees("每六天一轮"));
        EXPECT_TRUE(game.sees(notOpen));
        EXPECT_EQ(game.sees("个人霸榜值"), xuanyuanArea == 1);
        if (xuanyuanArea == 1) {
            EXPECT_TRUE(game.sees("排名11+，20；"));
        }
        game.tourStop();
    }
}

TEST(ActivityCalendar, APosterPathThatCouldLeaveTheResourceFolderShowsNoPicture) {
    // Three ways out of the folder: parent steps inside a path that begins properly, a path from
    // the root, and parent steps written with backslashes.
    const char* const paths[] = {"assets/unpack/poster/../../bg/harem_bg.jpg", "/assets/unpack/bg/lottery_bg.jpg",
                                 "..\\unpack\\bg\\hunting_bg2.jpg"};
    for (const char* path : paths) {
        Client game = Client::inMainCity();
        // Every description gets the path, so the outcome does not depend on which activity the
        // tab shows first.
        for (gConfigure::ActivityPreview& info : gConfigure::activityList()) info.posterPath = path;
        game.server().replyNext("ActivityPreview.Preview", week(Json::array()));
        openCalendar(game);
        game.tap("活动介绍");
        game.wait(300);
        // Proves that the introduction is open; without it, the missing pictures below could
        // simply mean that nothing was drawn.
        EXPECT_TRUE(game.sees("活动时间：")) << path;
        for (const char* picture : {"harem_bg", "lottery_bg", "hunting_bg2"}) {
            EXPECT_FALSE(game.sees(picture)) << path;
        }
    }
}

TEST(ActivityCalendar, TheExpeditionIsReachedByPathAndTheWelfareOverlayOnItsPage) {
    const struct {
        int activityId;
        int isEnter;
        const char* path;
    } cases[] = {{10022, 0, "scenes.crossBattle.views.signUp.scene"},
                 {10022, 1, "scenes.crossBattle.views.enter.scene"}};
    for (const auto& [activityId, isEnter, path] : cases) {
        Client game = Client::inMainCity();
        // Decides where the button leads: 0 to the sign-up scene, 1 to the enter scene. It is set
        // before the calendar opens.
        gConfigure::crossBattle().isEnter = isEnter;
        game.server().replyNext("ActivityPreview.Preview", week(Json::array({entry(activityId, 1, 7)})));
        openCalendar(game);
        game.tap(std::string(barPicture) + "4");
        game.tap(goButton);
        game.wait(500);
        EXPECT_EQ(sceneManager::currentSceneName(), path) << isEnter;
    }
    // The second kind of target is recognised by its scene id, not by a path.
    Client game = Client::inMainCity();
    game.server().replyNext("ActivityPreview.Preview", week(Json::array({entry(13, 1, 7)})));
    openCalendar(game);
    game.tap(std::string(barPicture) + "6");
    game.tap(goButton);
    EXPECT_TRUE(game.isIn(Scene::OVERLAY_GIFT));
}

TEST(ActivityCalendar, AnActivityRankedInTwoZonesGivesBothZonesBands) {
    for (const int xuanyuanArea : {0, 1}) {
        Client game = Client::inMainCity();
        game.setSwitch("xuanyuanArea", xuanyuanArea);
        game.server().replyNext("ActivityPreview.Preview", week(Json::array({entry(10022, 1, 7)})));
        openCalendar(game);
        game.tap(std::string(barPicture) + "4");
        game.expect("活动描述");
        // Compared with the switch in both passes, so the zone headings must be absent when it is
        // off as well as present when it is on.
        EXPECT_EQ(game.sees("【轩辕大区】"), xuanyuanArea == 1);
        EXPECT_EQ(game.sees("【九州大区】"), xuanyuanArea == 1);
        if (xuanyuanArea == 1) {
            EXPECT_TRUE(game.sees("排名11+，20；")) << "the second zone's last band";
            EXPECT_TRUE(game.sees("排名11+，30；")) << "the first zone's last band";
        }
    }
}
