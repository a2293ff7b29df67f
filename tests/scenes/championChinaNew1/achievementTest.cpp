/*
 * Opens the achievement scene on replies built by hand and checks which day it starts on, which
 * goals can be claimed and how a claim shows; the last test maps a very long reply without a
 * client. The reply is arranged before the scene opens, because the scene asks for it on opening.
 * In these rows the state decides, not the values: 0 can be claimed, -1 cannot and 1 has been
 * claimed.
 */
#include <gmock/gmock.h>

#include "modules/player/roleRtUtils.hpp"
#include "scenes/championChinaNew1/achievement/model.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"

namespace {

constexpr auto achievementPath = "scenes.championChinaNew1.achievement.scene";
constexpr auto claimButton = "领  取";
constexpr auto claimedStamp = "stamp/geted.png";

// The values are equal by default, so a goal looks reached whatever its state says. A state that
// does not exist leaves the key out of the row, which is how a test builds a goal without one.
Json entry(int id, const char* title, Json state, double cur = 10, double max = 10) {
    Json row = {{"id", id}, {"title", title}, {"curValue", cur}, {"maxValue", max}, {"rewards", {{1, 4, 0, 25}}}};
    if (state.exists()) row.set("state", state);
    return row;
}

Json day(int number, Json list) { return {{"day", number}, {"list", list}}; }

void openAchievements(Client& game, Json body) {
    game.server().replyNext("Throne.AchieveResponse", body);
    game.open(achievementPath);
    game.wait(300);
}

}

TEST(TripodAchievements, OpensOnTheDayOfTheFirstClaimableGoalAndClaimsItOnce) {
    Client game = Client::inMainCity();
    const auto gold = roleRtUtils::getGoldNum();
    // Day 1 is the current day but has nothing to claim. Day 2 has its only claimable goal in
    // fifth place, with the id 200 + 5 = 205, so the scene has to open there.
    Json dayTwo = Json::array();
    for (int i = 1; i <= 5; ++i)
        dayTwo.push(entry(200 + i, i == 5 ? "第五个目标" : "目标", i == 5 ? Json(0) : Json(-1)));
    openAchievements(game,
                     {{"damageAchievement",
                       {{"curDay", 1},
                        {"dayList", Json::array({day(1, Json::array({entry(101, "首日目标", -1)})), day(2, dayTwo)})}}},
                      {"costAchievement", Json::array({entry(901, "消耗目标", 0)})},
                      {"achievementPoint", {{"damageAchievement", 1}, {"costAchievement", 1}}}});
    game.expect("第二天");
    game.expect("第五个目标");
    EXPECT_FALSE(game.sees("首日目标")) << "day 2 is shown, not the current day";

    game.server().replyNext("Throne.AchieveExchange", {{"rewards", {{1, 4, 0, 25}}}});
    game.tapNear(claimButton, "第五个目标");
    dismissRewards(game);
    EXPECT_EQ(game.server().lastSent("Throne.AchieveExchange")["id"], 205);
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold + 25);
    EXPECT_EQ(game.count(claimedStamp), 1);
    // The stamp stands where the button was, and a tap on it must not claim again.
    game.tapNear(claimedStamp, "第五个目标");
    EXPECT_EQ(game.server().sent("Throne.AchieveExchange").size(), 1u);
}

TEST(TripodAchievements, AGoalWithoutAStateOrNotMetCannotBeClaimedEvenWhenReached) {
    Client game = Client::inMainCity();
    openAchievements(game, {{"damageAchievement",
                             {{"dayList", Json::array({day(1, Json::array({entry(1, "已达成", Json(), 20, 10),
                                                                           entry(2, "未达成", -1, 5, 10)}))})}}}});
    // Progress is shown as it came, even above its maximum, and still does not make the goal
    // claimable without a state.
    game.expect("(20/10)");
    game.tapNear(claimButton, "已达成");
    game.tapNear(claimButton, "未达成");
    game.wait(300);
    EXPECT_TRUE(game.server().sent("Throne.AchieveExchange").empty());
}

TEST(TripodAchievements, WithoutDaysTheCostListIsTheFirstBuiltAndTheTipStands) {
    Client game = Client::inMainCity();
    // With no damage achievements in the reply there are no day tabs to build, and the cost list
    // has to work without them.
    openAchievements(game, {{"costAchievement", Json::array({entry(901, "消耗一", 1), entry(902, "消耗二", 0)})},
                            {"achievementPoint", {{"costAchievement", 1}}}});
    EXPECT_TRUE(game.sees("*伤害成就仅限三天夺鼎期"));
    EXPECT_FALSE(game.sees("第一天"));
    game.tap("消耗成就");
    game.expect("消耗二");
    game.server().replyNext("Throne.AchieveExchange", {{"rewards", {{1, 4, 0, 25}}}});
    game.tapNear(claimButton, "消耗二");
    dismissRewards(game);
    // The first goal came already claimed and the second has just been claimed, which makes two
    // stamps.
    EXPECT_EQ(game.count(claimedStamp), 2);
}

TEST(TripodAchievements, ALongReplyKeepsTheLastOfEachDayAndTheFirstGoals) {
    Json days = Json::array(), costs = Json::array(), goals = Json::array();
    std::map<int, int> lastRowOf;
    for (int row = 0; row < 20'000; ++row) {
        // Days 1 to 3 come again and again, and a later row replaces the earlier one of its day.
        // The last rows are 19998 for day 1, 19999 for day 2 and 19997 for day 3.
        days.push(day(row % 3 + 1, Json::array({entry(row, "目标", 0)})));
        lastRowOf[row % 3 + 1] = row;
        costs.push(entry(row, "消耗目标", -1));
        goals.push(entry(row, "目标", -1));
    }
    // One day with 20,000 goals, so that the limit is tried inside a day as well as on the cost
    // list.
    days.push(day(4, goals));
    const championChinaNew1::achievement::EnterData data = championChinaNew1::achievement::mapEnterData(
        {{"damageAchievement", {{"dayList", days}}}, {"costAchievement", costs}});
    const auto& kept = data.damageAchievement.dayList;
    // The checks below look days up by number, so all four have to be there before they run.
    ASSERT_EQ(kept.size(), 4u);
    for (int number = 1; number <= 3; ++number) {
        ASSERT_EQ(kept.at(number).size(), 1u);
        EXPECT_EQ(kept.at(number).front().id, lastRowOf[number]) << "the last row of day " << number;
    }
    EXPECT_EQ(kept.at(4).size(), championChinaNew1::achievement::mostEntriesKept);
    ASSERT_EQ(data.costAchievement.size(), championChinaNew1::achievement::mostEntriesKept);
    // The limit keeps the front of the list: ids count from 0, so the last of the first thousand
    // is 999.
    EXPECT_EQ(data.costAchievement.back().id, 999);
}
