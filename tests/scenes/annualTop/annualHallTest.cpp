/*
 * Plays through the yearly hall: its two layouts, the pages of seasons and years, the award
 * preview, and the pop-ups for achievements, star ranking and shop. A switch routes the scene id
 * to the hall and a second one picks the layout, which in turn decides between Annual.Enter and
 * Annual.EnterNew. Opening the hall sends that command, so replies, edits, clock and switches have
 * to be in place beforehand. The later tests also address the model directly, for red points and
 * for discounted prices.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/display/capture.hpp"
#include "engine/display/object.hpp"
#include "engine/scene/sceneManager.hpp"
#include "launch/screen.hpp"
#include "lib/func/events.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/annualTop/model.hpp"
#include "support/awards.hpp"
#include "support/cityDoors.hpp"
#include "support/client.hpp"
#include "support/longLists.hpp"

namespace {

constexpr auto hallPath = "scenes.annualTop.scene";
constexpr auto starLink = "查看年度帝星";
constexpr auto claim = "领  取";
constexpr auto yearButton = "year_default";
constexpr auto seasonButton = "season_default";
constexpr auto previewClose = "btn_close14";
constexpr auto popupClose = "btn_close20";
/// The seasons are the quarters of a year: on the tests' day, 1 January 2026, the first of 2026 runs and every
/// season of 2025 has ended.
constexpr auto runningSeason = "活动时间：2026.1.1-2026.3.31";
// An ended season is headed by its best three, a running one by its activity time; the tests tell
// by these texts which page is showing.
constexpr auto endedSeason = "2025春季赛三强";
/// A day of the second season, when the first of the same year has ended.
constexpr Count daysToSecondSeason = 100;
constexpr auto secondSeason = "活动时间：2026.4.1-2026.6.30";
constexpr auto endedThisYear = "2026春季赛三强";
/// Across the middle of the page.
constexpr Point swipeLeft = {600, 880}, swipeRight = {150, 880};

// Both switches are set before the scene id is opened: with the first one off the id leads
// elsewhere, and the second is what the hall reads for its layout. Layout 0 is the first one; 1
// and 7 both give the newer one.
void openHall(Client& game, int layout) {
    game.setSwitch("xuanyuanSeason10_1", 1);
    game.setSwitch("xuanyuan2025", layout);
    game.open(Scene::ANNUAL_TOP_COMPETITION);
    game.wait(300);
}

/// The drop-down's header shows the selected year.
void chooseYear(Client& game, const char* shown, const char* year) {
    // The year shown is the header, and its tap unfolds the list; the row of the wanted year can
    // be tapped only after that.
    game.tap(shown);
    game.wait(100);
    game.tap(year);
    game.wait(300);
}

// One season as the newer layout's reply holds it. In these tests state 2 is an ended season,
// shown by its best three, and state 1 one shown by its activity time. The two last arguments
// become the red points of the star button and the rewards button.
Json season(const char* name, int state, int star = 0, int reward = 0) {
    return {{"seasonName", name},       {"state", state},       {"activityTime", "1.1-3.30"},
            {"posterHeadMark", "1001"}, {"starRedPoint", star}, {"rewardRedPoint", reward},
            {"topList", Json::array()}};
}

}

TEST(SeasonHall, TheLayoutSwitchChoosesTheEntryAndItsCommand) {
    const struct {
        // The value 7 stands for any other number than 0 or 1: it gives the newer layout as well.
        int layout;
        const char* command;
        const char* shown;
    } cases[] = {{0, "Annual.Enter", "2025年帝星奖励"},
                 {1, "Annual.EnterNew", runningSeason},
                 {7, "Annual.EnterNew", runningSeason}};
    for (const auto& [layout, command, shown] : cases) {
        Client game = Client::inMainCity();
        openHall(game, layout);
        EXPECT_EQ(sceneManager::currentSceneName(), hallPath);
        EXPECT_EQ(game.server().sent(command).size(), 1u) << layout;
        // Together with the line above, this rules out that the other layout's command was sent
        // too.
        EXPECT_EQ(game.server().sent("Annual.Enter").size() + game.server().sent("Annual.EnterNew").size(), 1u);
        game.expect(shown);
        EXPECT_EQ(game.sees(starLink), layout == 0) << "the newer layout waits for the year page";
    }
}

TEST(SeasonHall, WithTheSeasonSwitchOffTheIdLeadsElsewhereAndAFailedEnterGoesHome) {
    Client game = Client::inMainCity();
    game.setSwitch("xuanyuanSeason10_1", 0);
    game.open(Scene::ANNUAL_TOP_COMPETITION);
    EXPECT_NE(sceneManager::currentSceneName(), hallPath);

    // Queued before the hall opens, because entering sends the request at once.
    game.server().refuseNext("Annual.EnterNew", "活动尚未开启");
    openHall(game, 1);
    game.expect("活动尚未开启");
    // The refusal alone does not move the player; closing its message is what leads to the main
    // city.
    EXPECT_EQ(sceneManager::currentSceneName(), hallPath) << "until the pop-up is closed";
    game.tap("确  定");
    game.wait(300);
    EXPECT_TRUE(game.isIn(Scene::SCENE_MAIN_CITY));
}

TEST(SeasonHall, EachDoorOpensItsLayoutAndLeavesTheSwitchesAsTheServerSentThem) {
    const struct {
        const char* door;
        const char* command;
        const char* shown;
    } cases[] = {{"年度赛季", "Annual.EnterNew", runningSeason}, {"年度帝星", "Annual.Enter", "2025年帝星奖励"}};
    for (const auto& [door, command, shown] : cases) {
        Client game = Client::inMainCity();
        // Read before the door is used, to show afterwards that the door forces its layout without
        // touching the switches themselves.
        const int route = logicMod::getKgState("xuanyuanSeason10_1"), look = logicMod::getKgState("xuanyuan2025");
        openDoor(game, "盛典", door);
        game.wait(300);
        EXPECT_EQ(sceneManager::currentSceneName(), hallPath) << door;
        EXPECT_EQ(game.server().sent(command).size(), 1u) << door;
        game.expect(shown);
        EXPECT_EQ(logicMod::getKgState("xuanyuanSeason10_1"), route) << door;
        EXPECT_EQ(logicMod::getKgState("xuanyuan2025"), look) << door;
        // The scene id itself still leads where the server's switches send it.
        game.open(Scene::SCENE_MAIN_CITY);
        game.wait(300);
        game.open(Scene::ANNUAL_TOP_COMPETITION);
        game.wait(300);
        // Compares two truths, so the check holds for whatever value the server gave the switch:
        // the id reaches the hall exactly when the route is 1.
        EXPECT_EQ(sceneManager::currentSceneName() == hallPath, route == 1) << door;
    }
}

// The preview that opens on entry carries its page dots and its link on its own ground: the name plates of the hall
// beneath do not show through around them.
TEST(SeasonHall, TheAwardPreviewsDotsAndLinkStandClearOfTheHallBeneath) {
    Client game = Client::inMainCity();
    openDoor(game, "盛典", "年度帝星");
    game.expect(starLink);
    // Lets the preview finish appearing, since the next lines measure the picture as it stands.
    game.wait(1000);
    const Rect link = game.locate(starLink);
    const Bitmap screen = display::captureScreen();
    // The mean of the three channels, each from 0 to 1. That is why the darkest value starts at 1
    // and the brightest at 0: the first sample replaces both.
    const auto brightness = [&screen](Point place) {
        const Color color = screen.at(static_cast<int>(place.x), static_cast<int>(place.y));
        return (color.r + color.g + color.b) / 3;
    };
    // Either side of the link, from the dots' row to below the link, where the hall's plates lie; within the width of
    // the preview's poster.
    double darkest = 1, brightest = 0;
    for (double y = link.top() - 40; y <= link.bottom() + 20; y += 3) {
        for (double x = screenMW() - 290; x < screenMW() + 290; x += 3) {
            // The link's own letters, with a margin of 10 on either side, would widen the spread
            // and are left out.
            if (x > link.left() - 10 && x < link.right() + 10) continue;
            darkest = std::min(darkest, brightness({x, y}));
            brightest = std::max(brightest, brightness({x, y}));
        }
    }
    // A plain ground gives nearly one brightness everywhere, while plates shining through would
    // give light and dark places side by side.
    EXPECT_LT(brightest - darkest, 0.12) << "something of the hall shows through beside the link";
}

TEST(SeasonHall, TheRuleBookTellsTheHallsOwnRules) {
    Client game = Client::inMainCity();
    openHall(game, 1);
    game.tap("btn_rule.png");
    game.expect("年度巅峰按年份展示当年霸榜值");
}

TEST(SeasonHall, RedPointsAnswerByYearSeasonAndKey) {
    Client game = Client::inMainCity();
    // 2025 has an award of its own and one star point in season 1; 2024 has neither. With
    // showIndex 0 the hall opens on the year page, under the preview. The dots then grow from 1 to
    // 3 on the season page and to 4 when the year list unfolds.
    game.server().replyNext(
        "Annual.EnterNew",
        {{"showYear", 2025},
         {"showIndex", 0},
         {"tabList", Json::array({{{"year", 2025},
                                   {"canAward", true},
                                   {"seasonList", Json::array({season("春", 2, 1, 0), season("夏", 1), season("秋", 1),
                                                               season("冬", 1)})}},
                                  {{"year", 2024}, {"canAward", false}}})}});
    openHall(game, 1);
    game.tap(previewClose);
    // The year page of 2025: its year button is pressed; the season button's dot is the seasons'.
    EXPECT_EQ(game.count("red_dot"), 1);
    game.tap(seasonButton);
    game.wait(100);
    // Season 1: the tab's dot, the season button's, and the star button's; not the rewards button's.
    EXPECT_EQ(game.count("red_dot"), 3);
    game.tap("2025");
    game.wait(100);
    EXPECT_EQ(game.count("red_dot"), 4) << "the row of 2025 only";
}

TEST(SeasonHall, SeasonsTurnOnlyWithinTheOpenOnesAndTheYearPageOpensThePreviewOnce) {
    Client game = Client::inMainCity();
    // 100 * 24 * 3600 seconds lead from 1 January to 11 April 2026, inside the season that starts
    // on 1 April. The clock is moved before the hall opens, so that the server's reply already has
    // the second season running.
    game.clock().wallAtStart += daysToSecondSeason * 24 * 3600;
    openHall(game, 1);
    game.expect(secondSeason);
    // A locked season answers with a notice and the page stays where it is.
    game.tap("第3季");
    game.expect("敬请期待");
    EXPECT_TRUE(game.sees(secondSeason));

    // The points are named by where a swipe to that side begins: swipeRight lies at x 150 and
    // swipeLeft at x 600. This drag therefore runs to the right.
    game.drag(swipeRight, swipeLeft);  // the page before
    game.wait(300);
    game.expect(endedThisYear);
    EXPECT_TRUE(game.sees("赛季已结束"));
    game.drag(swipeRight, swipeLeft);
    game.wait(300);
    EXPECT_TRUE(game.sees(endedThisYear)) << "season 1 is the first";
    game.drag(swipeLeft, swipeRight);
    game.wait(300);
    // The first of these two drags returns to season 2 and the second tries to go on to season 3,
    // so the page must still be season 2.
    game.drag(swipeLeft, swipeRight);
    game.wait(300);
    EXPECT_TRUE(game.sees(secondSeason)) << "season 3 is locked";
    EXPECT_FALSE(game.sees(starLink));

    game.tap(yearButton);
    game.expect(starLink);
    game.expect("2026年帝星奖励");
    EXPECT_TRUE(game.sees("帝星宝匣") && game.sees("帝星金印")) << "the prizes are named by the shared configuration";
    EXPECT_TRUE(game.sees("treasure/2188.png") && game.sees("treasure/2193.png"))
        << "and drawn without a picture to download";
    game.tap(previewClose);
    game.expect("虚位以待");
    // The same drag that turns the seasons' pages; here it must change nothing.
    game.drag(swipeLeft, swipeRight);
    game.wait(300);
    EXPECT_TRUE(game.sees("虚位以待")) << "the year page takes no swipes while a season is locked";
    game.tap(seasonButton);
    game.expect(secondSeason);  // the season shown on entry
    game.tap(yearButton);
    game.wait(300);
    EXPECT_FALSE(game.sees(starLink)) << "once per visit";
}

TEST(SeasonHall, AYearWithoutSeasonsHasNoSeasonButtonsAndItsAwardIsClaimedOnce) {
    Client game = Client::inMainCity();
    openHall(game, 1);
    // Going to a year without seasons lands on its year page, and the preview opens on that year.
    chooseYear(game, "2026", "2024");
    game.expect("2024年帝星奖励");
    EXPECT_EQ(game.count(seasonButton), 0);
    EXPECT_EQ(game.count("season_1_default"), 0);
    // The poster's tickets of silver and of food are the award.
    const auto held = [] { return propMod::getPropNumber(101).value_or(0) + propMod::getPropNumber(102).value_or(0); };
    const Count before = held();
    game.tap(claim);
    game.expect("获得2024年帝星奖励");
    EXPECT_EQ(game.server().lastSent("Annual.Exchange")["year"], 2024);
    EXPECT_EQ(held(), before + 2);
    dismissRewards(game);
    EXPECT_FALSE(game.sees(claim));
    // Pages to the newer year and back, so that the preview has to draw 2024 again from what it
    // remembers of the claim.
    game.tap("arrow23");
    game.wait(400);
    game.tap("arrow24");
    game.wait(400);
    EXPECT_FALSE(game.sees(claim)) << "the page stays claimed";
    game.tap(previewClose);
    game.tap("2024");
    game.wait(100);
    EXPECT_EQ(game.count("red_dot"), 2) << "the rows of 2026 and 2025, whose seasons hold rewards; not 2024's";
}

TEST(SeasonHall, TheLinkShowsThePreviewsYearWhosePlayersCanBeVisited) {
    Client game = Client::inMainCity();
    openHall(game, 1);
    game.tap(yearButton);
    game.expect("2026年帝星奖励");
    // Turns only the preview to the year before; the hall beneath stays on 2026. The close button
    // keeps that year, and the award button opens the preview on it again. Only the link below
    // carries the preview's year over to the hall.
    game.tap("arrow24");
    game.wait(400);
    game.expect("2025年帝星奖励");
    game.tap(previewClose);
    EXPECT_TRUE(game.sees("虚位以待")) << "the close button leaves the year as it was";
    game.tap("btn_activity_award");
    game.expect("2026年帝星奖励");
    game.tap("arrow24");
    game.wait(400);
    game.tap(starLink);
    game.expect("江南小主");
    game.tap("永乐大帝");
    game.expect("第一名 ×5");  // his honours, as his card gives them
    // The year in the request proves that the hall moved to 2025. In this layout it is sent as a
    // number.
    const Json visit = game.server().lastSent("Annual.Visit");
    EXPECT_EQ(visit["year"], 2025);
    EXPECT_TRUE(visit["userId"].isString());
}

TEST(SeasonHall, AchievementsClaimOneByOneThenAllAndLeaveTheirRedPoint) {
    Client game = Client::inMainCity();
    openHall(game, 1);
    // Counted beforehand, because other dots of the hall are of no concern here; only the
    // difference after the claims is checked.
    const int dots = game.count("red_dot");
    game.tap("btn_season_rewards");
    game.expect("赛季剩余时间：");
    EXPECT_FALSE(game.sees(runningSeason)) << "the season page is emptied under the popup";
    EXPECT_EQ(game.count("btn_get"), 2) << "score 2500: the first two";
    // Both buttons have the same picture, so the tap picks the one beside the first goal's text.
    game.tapNear("btn_get", "霸榜：1000");
    dismissRewards(game);
    EXPECT_EQ(game.server().lastSent("XuanYuanSeason.GetAchievement")["maxProgress"], 1000);
    EXPECT_EQ(game.server().lastSent("XuanYuanSeason.GetAchievement")["seasonIndex"], 1);
    EXPECT_EQ(game.count("btn_get"), 1);
    game.tap("一键领取奖励");
    dismissRewards(game);
    EXPECT_EQ(game.count("btn_get"), 0);
    // With nothing left to claim the tap must not send a second request, so the number sent stays
    // at 1.
    game.tap("一键领取奖励");
    game.wait(300);
    EXPECT_EQ(game.server().sent("XuanYuanSeason.GetAchievementOneKey").size(), 1u) << "grey, it takes no taps";
    game.tap(popupClose);
    game.expect(runningSeason);
    EXPECT_EQ(game.count("red_dot"), dots - 2) << "the rewards button's and season 1's tab";
}

TEST(SeasonHall, AOneKeyClaimWithoutRewardsSaysSoAndChangesNothing) {
    Client game = Client::inMainCity();
    openHall(game, 1);
    game.tap("btn_season_rewards");
    game.expect("赛季剩余时间：");
    // An empty list of rewards is not a refusal: the reply succeeds, yet no goal may be marked as
    // claimed, so both buttons stay.
    game.server().replyNext("XuanYuanSeason.GetAchievementOneKey", {{"rewards", Json::array()}});
    game.tap("一键领取奖励");
    game.expect("暂无奖励可领取");
    EXPECT_EQ(game.count("btn_get"), 2);
    game.tap(popupClose);
    game.wait(100);
    // Opening the pop-up again shows that the empty claim did not leave it blocked.
    game.tap("btn_season_rewards");
    game.expect("赛季剩余时间：");
}

TEST(SeasonHall, TheStarRankingShowsTheOwnRowAndClaimsTheSeasonsStar) {
    Client game = Client::inMainCity();
    openHall(game, 1);
    chooseYear(game, "2026", "2025");
    game.tap(previewClose);
    game.tap(seasonButton);
    game.tap("第1季");
    game.expect(endedSeason);
    Json stars;
    // The edit changes nothing and only copies the ranking the server is about to send, so that
    // the names on screen can be compared with it. It has to be registered before the tap that
    // sends the request.
    game.server().editNext("XuanYuanSeason.EnterStar", [&](Json& envelope) { stars = envelope["Body"]["rankList"]; });
    game.tap("btn_season_star");
    game.expect("赛季已结束");
    // The season's best of the world, then the player by the score of his season's rewards and shop.
    ASSERT_GE(stars.size(), 3u);
    for (Count place = 0; place < 3; ++place)
        EXPECT_TRUE(game.sees(stars[place]["name"].string())) << stars[place].dump();
    EXPECT_EQ(game.count(roleRtUtils::getRoleName()), 2) << "his row of the list and his own";
    // The score stands wherever the player's name does, in the list and in the row of his own.
    EXPECT_EQ(game.count("5500"), 2);
    EXPECT_FALSE(game.sees("未上榜"));
    EXPECT_TRUE(game.sees("赛季结束时霸榜值前"));
    EXPECT_EQ(game.server().lastSent("XuanYuanSeason.EnterStar")["year"], 2025);
    game.tap("btn_get");
    dismissRewards(game);
    EXPECT_FALSE(game.sees("btn_get"));
    EXPECT_TRUE(game.sees("geted"));
    game.tap(popupClose);
    game.expect(endedSeason);
    // The ranking is requested again here, so the mark comes from the server's record and not from
    // the pop-up that was closed.
    game.tap("btn_season_star");
    game.expect("赛季已结束");
    EXPECT_TRUE(game.sees("geted")) << "the server kept the claim";
}

TEST(SeasonHall, TheShopChargesTheDiscountedPriceAndAnnouncesBothCurrencies) {
    Client game = Client::inMainCity();
    // The cost is a tuple of which the second number chooses the currency and the fourth is the
    // price: 125 is paid from the diamonds and 4 from the gold, as the balances below show.
    const auto product = [](const char* id, Count unlock, int currency, Count price, double discount, Count hasBuy) {
        return Json{{"id", id},
                    {"items", Json::array({Json::array({2, 1, 0, 1})})},
                    {"unlockCount", unlock},
                    {"costInfo", {{"item", Json::array({1, currency, 0, price})}, {"consumeProType", 3}}},
                    {"hasBuy", hasBuy},
                    {"limit", 5},
                    {"discount", discount}};
    };
    // The score of 1222 lies on the edge: product b needs 1223 and is locked, product c needs 1222
    // and is open but sold out at 5 of 5. Product a needs nothing, so no goal may be written on
    // it.
    game.server().replyNext(
        "XuanYuanSeason.Shop",
        {{"currentProgress", 1222},
         {"rewardList",
          Json::array({{{"title", "钻石商店"},
                        {"products", Json::array({product("a", 0, 125, 400, 0.75, 0), product("b", 1223, 125, 50, 1, 0),
                                                  product("c", 1222, 125, 80, 1, 5)})}},
                       {{"title", "元宝商店"}, {"products", Json::array({product("g", 1222, 4, 201, 0.5, 0)})}}})}});
    openHall(game, 1);
    game.tap("btn_season_shop");
    // A discount of 0.75 is written as 7.5折, and the price becomes 400 * 0.75 = 300 with the old
    // one still shown.
    game.expect("7.5折");
    EXPECT_TRUE(game.sees("300"));
    EXPECT_TRUE(game.sees("400"));
    EXPECT_TRUE(game.sees("霸榜值达标后解锁")) << "1223 is above the score";
    EXPECT_TRUE(game.sees("cell_out")) << "5 of 5";
    EXPECT_FALSE(game.sees("霸榜值达0"));

    std::vector<std::string> heard;
    const Group owner = display::newGroup();
    // The listeners belong to a group made for this test, and both write into a local list; the
    // group is removed at the end.
    func::addEventListener(owner, events::diamondNumChange, [&heard] { heard.push_back("diamond"); });
    func::addEventListener(owner, events::goldNumChange, [&heard] { heard.push_back("gold"); });
    const auto diamonds = roleRtUtils::getDiamondNum();
    game.server().replyNext("XuanYuanSeason.Buy", {{"rewards", Json::array({Json::array({2, 1, 0, 2})})}});
    game.tapNear("300", "7.5折");  // not the diamonds of the bar
    game.tap("plus");
    game.tap("确认购买");
    dismissRewards(game);
    const Json buy = game.server().lastSent("XuanYuanSeason.Buy");
    EXPECT_EQ(buy["buyCount"], 2);
    EXPECT_EQ(buy["id"], "a");
    EXPECT_EQ(buy["consumeProType"], 3);
    EXPECT_EQ(buy["seasonIndex"], 1);
    // Two pieces at the discounted 300 make 600; the plus button raised the number from 1 to 2.
    EXPECT_EQ(roleRtUtils::getDiamondNum(), diamonds - 600);
    game.expect("购买次数：2/5");
    std::ranges::sort(heard);
    EXPECT_EQ(heard, (std::vector<std::string>{"diamond", "gold"})) << "each once";

    game.tap("元宝商店");
    // Half of 201 is 100.5 and is rounded up to 101, the same amount that is then taken from the
    // gold.
    game.expect("101");
    const auto gold = roleRtUtils::getGoldNum();
    // Drops what the first purchase announced, so that the list holds only the second one's
    // events.
    heard.clear();
    game.server().replyNext("XuanYuanSeason.Buy", {{"rewards", Json::array({Json::array({2, 1, 0, 1})})}});
    game.tapNear("101", "5折");
    game.tap("确认购买");
    dismissRewards(game);
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold - 101);
    // The order of the two announcements is left open; sorting makes the comparison depend only on
    // how often each came.
    std::ranges::sort(heard);
    EXPECT_EQ(heard, (std::vector<std::string>{"diamond", "gold"})) << "each once, whatever the currency";
    owner.remove();
}

TEST(SeasonHall, ARefusedPurchaseChangesNothing) {
    Client game = Client::inMainCity();
    openHall(game, 1);
    game.tap("第1季");
    game.tap("btn_season_shop");
    game.expect("购买次数：0/5");
    // Read once the shop is open, right before the purchase, so that the comparison covers nothing
    // else.
    const auto diamonds = roleRtUtils::getDiamondNum();
    game.server().refuseNext("XuanYuanSeason.Buy", "已达购买上限");
    game.tap("2000");
    game.tap("确认购买");
    game.expect("已达购买上限");
    game.tap("确  定");
    // Neither the balance nor the count may move before the server agrees; a refusal leaves
    // nothing to take back.
    EXPECT_EQ(roleRtUtils::getDiamondNum(), diamonds);
    EXPECT_TRUE(game.sees("购买次数：0/5"));
}

TEST(SeasonHall, TheFirstLayoutSharesOnePositionBetweenItsPagerAndItsPreview) {
    Client game = Client::inMainCity();
    openHall(game, 0);
    game.expect("2025年帝星奖励");
    EXPECT_FALSE(game.sees(claim)) << "2025 cannot be claimed";
    // Moves the shared position from 2025 to 2024. Closing and reopening the preview therefore
    // finds 2024 again, unlike the newer layout, whose preview starts anew on the hall's year.
    game.tap("arrow24");
    game.wait(400);
    game.expect("2024年帝星奖励");
    game.tap(previewClose);
    game.tap("btn_activity_award");
    game.expect("2024年帝星奖励");
    game.tap(claim);
    dismissRewards(game);
    EXPECT_EQ(game.server().lastSent("Annual.Exchange")["year"], "2024") << "the year goes back as text";
    game.tap(starLink);
    game.wait(400);
    game.tap("永乐大帝");
    // The visit uses the same position and the same text form of the year as the claim.
    EXPECT_EQ(game.server().lastSent("Annual.Visit")["year"], "2024");
    game.expect("第一名 ×5");  // his honours, as his card gives them
}

TEST(SeasonHall, TheFirstLayoutsAwardButtonTakesItsTapAboveAHomeBar) {
    // A tall screen with 60 reserved at the top and 40 at the bottom. The button at the lower edge
    // has to keep clear of that strip to receive its tap.
    Client game = Client::inMainCity({.device = {.pixelHeight = 1624, .insets = {.top = 60, .bottom = 40}}});
    openHall(game, 0);
    game.tap(previewClose);
    game.wait(300);
    EXPECT_FALSE(game.sees("2025年帝星奖励"));
    game.tap("btn_activity_award");
    game.expect("2025年帝星奖励");
}

TEST(SeasonHall, TheFirstLayoutOpensOnItsFirstYearWithoutAPriorityAndSurvivesAnEmptyList) {
    for (const bool isEmpty : {false, true}) {
        Client game = Client::inMainCity();
        Json years = Json::array();
        // The years come in rising order and without a mark for the one to show first, so the hall
        // starts at the head of the list, 2020.
        if (!isEmpty)
            for (const char* year : {"2020", "2021"}) years.push({{"year", year}, {"canAward", false}});
        game.server().replyNext("Annual.Enter", {{"tabList", years}});
        openHall(game, 0);
        game.expect(starLink);
        // With an empty list neither the preview nor the year page has a year to show, but the
        // frame with its link is still there.
        EXPECT_EQ(game.sees("2020年帝星奖励"), !isEmpty);
        game.tap(previewClose);
        EXPECT_EQ(game.sees("虚位以待"), !isEmpty);
    }
}

TEST(SeasonHall, TheNewerLayoutWithoutYearsShowsItsFrameAndAnEmptyPreview) {
    Client game = Client::inMainCity();
    game.server().replyNext("Annual.EnterNew", {{"tabList", Json::array()}});
    openHall(game, 1);
    game.expect(starLink);
    game.tap(previewClose);
    EXPECT_TRUE(game.sees("年度巅峰"));
    EXPECT_EQ(game.count(seasonButton), 0);
    // The way out must work even when the hall has no year to show.
    game.tap("btn_close_left_bottom_default");
    game.wait(300);
    EXPECT_TRUE(game.isIn(Scene::SCENE_MAIN_CITY));
}

TEST(SeasonHall, TheRedPointTreeAnswersEachQueryByItsFirstRule) {
    using annualHall::RedPointQuery;
    Client game = Client::inMainCity();
    // Red points come from two sources in 2025: the year's own award and the star point of season
    // 2. The other years have none, and 2023 gives its year as text and leaves out every other
    // field.
    game.server().replyNext(
        "Annual.EnterNew",
        {{"tabList", Json::array({{{"year", 2025},
                                   {"canAward", true},
                                   {"seasonList", Json::array({season("春", 2), season("夏", 1, 1, 0), season("秋", 0),
                                                               season("冬", 0)})}},
                                  {{"year", 2024}, {"canAward", false}},
                                  {{"year", "2023"}}})}});
    // The model is used without its scene, so the answers come from the data alone and not from
    // what a page has drawn.
    const auto model = std::make_shared<annualHall::Model>();
    bool isLoaded = false;
    model->request_enterNew({.onSuccess = [&isLoaded](const annualHall::EnterData&) { isLoaded = true; }});
    game.wait(300);
    // Without loaded data every query could answer false, and the cases that expect false would
    // prove nothing.
    ASSERT_TRUE(isLoaded);
    // The more a query names, the narrower it is: the year alone takes in both sources, a season
    // only its own points, a key a single one. The year may be text or a number, and a year that
    // is not listed has no point.
    const struct {
        RedPointQuery query;
        bool isRed;
    } cases[] = {
        {{.year = 2025}, true},
        {{.year = 2025, .onlySeason = true}, true},
        {{.year = 2025, .onlyYear = true}, true},
        {{.year = 2025, .seasonIndex = 1}, false},
        {{.year = 2025, .seasonIndex = 2}, true},
        {{.year = 2025, .seasonIndex = 2, .key = "rewardRedPoint"}, false},
        {{.year = 2025, .seasonIndex = 2, .key = "starRedPoint"}, true},
        {{.year = "2025", .seasonIndex = 2}, true},
        {{.year = 2024}, false},
        {{.year = 2024, .onlyYear = true}, false},
        {{.year = 2023}, false},
        {{.year = 1999}, false},
    };
    for (const auto& [query, isRed] : cases)
        EXPECT_EQ(model->getRedPoint(query), isRed)
            << query.year.dump() << " " << query.seasonIndex.value_or(0) << query.key;
    // Clears the only season point, so the query limited to seasons turns false while the year as
    // a whole stays red. Clearing the year's own point then empties the rest.
    model->setRedPoint({.year = 2025, .seasonIndex = 2, .key = "starRedPoint"});
    EXPECT_FALSE(model->getRedPoint({.year = 2025, .onlySeason = true})) << "isRed is false unless given";
    EXPECT_TRUE(model->getRedPoint({.year = 2025})) << "the year's own point";
    model->setRedPoint({.year = 2025}, false);
    EXPECT_FALSE(model->getRedPoint({.year = 2025}));
}

TEST(SeasonHall, ADiscountIsChargedRoundedUp) {
    // 99 * 0.3 is 29.7 and becomes 30. A factor above 1 never raises the price, so 1.2 still
    // charges 100. The last product lies far below what a Count can hold and ends at the lowest
    // value, because converting such a double to an integer is undefined in C++.
    const struct {
        Count price;
        double discount;
        Count charged;
    } cases[] = {{400, 0.75, 300}, {201, 0.5, 101}, {99, 0.3, 30},
                 {100, 1, 100},    {100, 1.2, 100}, {400, -1e301, std::numeric_limits<Count>::min()}};
    for (const auto& [price, discount, charged] : cases) {
        const annualHall::Product product{.cost = {.bigType = 1, .smallType = 125, .num = static_cast<double>(price)},
                                          .discount = discount};
        EXPECT_EQ(annualHall::chargedPrice(product), charged) << price << " " << discount;
    }
}

TEST(SeasonHall, AWildDiscountStillOpensTheShop) {
    Client game = Client::inMainCity();
    // The product also leaves out its items, unlock goal and bought count, so the shop has to draw
    // it from defaults.
    game.server().replyNext(
        "XuanYuanSeason.Shop",
        {{"currentProgress", 0},
         {"rewardList",
          Json::array({{{"title", "钻石商店"},
                        {"products", Json::array({{{"id", "a"},
                                                   {"costInfo", {{"item", Json::array({1, 125, 0, 400})}}},
                                                   {"limit", 5},
                                                   {"discount", -1e301}}})}}})}});
    openHall(game, 1);
    game.tap("btn_season_shop");
    game.expect("400");  // the list price, struck through
}

TEST(SeasonHall, WithEverySeasonOpenTheYearPageFollowsTheFourth) {
    Client game = Client::inMainCity();
    // With showIndex 4 the hall opens on the fourth season. No season is locked, which is the
    // condition for the year page to follow it in the swipes.
    game.server().replyNext(
        "Annual.EnterNew",
        {{"showYear", 2025},
         {"showIndex", 4},
         {"tabList", Json::array({{{"year", 2025},
                                   {"seasonList", Json::array({season("春", 2), season("夏", 2), season("秋", 2),
                                                               season("冬", 1)})}}})}});
    openHall(game, 1);
    game.expect("活动时间：1.1-3.30");
    game.drag(swipeLeft, swipeRight);  // the page after
    game.expect(starLink);
    EXPECT_EQ(game.count("point.png") + game.count("point_4"), 0) << "a single year has no dots";
    EXPECT_EQ(game.count("arrow24"), 1) << "the page's own, under the preview, which has none";
    game.tap(previewClose);
    game.expect("虚位以待");
    EXPECT_TRUE(game.sees("arrow24")) << "the year page joins the seasons";
    // From the year page the way back leads to the fourth season, so the two are neighbours in
    // both directions.
    game.drag(swipeRight, swipeLeft);
    game.expect("活动时间：1.1-3.30");
    // Here the arrow goes back one page, to the third season, whose state 2 brings up its best
    // three.
    game.tap("arrow24");
    game.expect("2025秋三强");
}

TEST(SeasonHall, APurchaseWhoseReplyComesAfterThePlayerHasLeftStillCharges) {
    Client game = Client::inMainCity();
    openHall(game, 1);
    game.tap("第1季");
    game.tap("btn_season_shop");
    game.expect("购买次数：0/5");
    const auto diamonds = roleRtUtils::getDiamondNum();
    // Keeps the reply back until it is answered by hand, so the player can leave the hall while
    // the purchase is still pending.
    const auto purchase = game.server().hold("XuanYuanSeason.Buy");
    game.tap("2000");
    game.tap("确认购买");
    game.wait(300);
    game.open(Scene::SCENE_MAIN_CITY);
    purchase.answer({{"rewards", Json::array()}});
    game.wait(300);
    // The charge must not hang on the shop's page, which is gone by now. The 2000 is taken
    // although the reply carries no rewards.
    EXPECT_EQ(roleRtUtils::getDiamondNum(), diamonds - 2000);
}

TEST(SeasonHall, ASwipeOverThePlayersStillTurnsThePage) {
    Client game = Client::inMainCity();
    game.clock().wallAtStart += daysToSecondSeason * 24 * 3600;
    Json years;
    // Copies the years on their way to the client without altering them; the name to drag from is
    // read out of this copy.
    game.server().editNext("Annual.EnterNew", [&](Json& envelope) { years = envelope["Body"]["tabList"]; });
    openHall(game, 1);
    game.tap("第1季");
    game.expect(endedThisYear);
    // The last year of the list is the one on screen. Its first season has ended on the moved
    // clock and so has a ranking.
    const Json& seasons = years[Count(years.size()) - 1]["seasonList"];
    ASSERT_FALSE(seasons[0]["topList"].empty()) << "the ended season's best";
    // A player's picture takes taps of its own, for a visit. The drag begins right on the first
    // place to show that a movement there still belongs to the page.
    const Point first = game.locate(seasons[0]["topList"][0]["name"].string()).center();
    const Point aside = {first.x - 300, first.y};
    game.drag(first, aside);  // the page after, from the first place
    game.expect(secondSeason);
    game.drag(aside, first);  // the page before, ending on the first place
    game.expect(endedThisYear);
}

TEST(SeasonHall, APosterOfCountlessItemsDrawsTheFirstAwardAndFigureAndTheLastOfTheOthers) {
    Client game = Client::inMainCity();
    // Every year's list is lengthened, so the poster that opens is a long one whichever year comes
    // first.
    game.server().editNext("Annual.Enter", [](Json& reply) {
        for (Json& year : reply.edit("Body").edit("tabList").editItems())
            repeatRows(year.edit("displayList"), hostileRows);
    });
    openHall(game, 0);
    // The preview has to appear at all with such a list before its pictures are worth counting.
    game.expect("2025年帝星奖励");
    // The year's two ministers and its award, again and again: the later ones stand on the right, one over the other.
    EXPECT_EQ(game.count("prop_circle_box_left"), 1);
    EXPECT_EQ(game.count("prop_circle_box_right"), 1);
    EXPECT_EQ(game.count("minister_wholebody"), 2);
}
