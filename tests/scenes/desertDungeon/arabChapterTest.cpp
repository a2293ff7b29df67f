// The chapter map of the single-player theme: pages, chapter taps, friends, resets, the rank and the achievements.
#include <gmock/gmock.h>

#include "engine/scene/sceneManager.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/desert.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/desertDungeon/arabTheme/chapter/model.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"

namespace {

constexpr auto pageUp = "btn_pageup";
constexpr auto pageDown = "btn_pagedown";
constexpr auto resetButton = "desert_arab_reset_chpater";

// Chapters whose id is needFrom or higher ask for level 99, the others for level 1. The default of
// 999 lies above the ids used here, so it locks none, while chapters(14, 6, 14) gives ids 14 to
// 19, all locked.
Json chapters(int first, int count, int needFrom = 999) {
    Json list = Json::array();
    for (int id = first; id < first + count; ++id) list.push({{"id", id}, {"needKinglv", id >= needFrom ? 99 : 1}});
    return list;
}

// The daily window from 0 to 24 * 60 minutes covers the whole day, so the tests do not depend on
// the hour they run at. What is passed in more is merged last and therefore wins over the
// defaults, which is how a test closes the window.
Json enterBody(int curChapterId, int curPage, Json list, Json more = Json::object()) {
    Json body = {{"dailyBeginOn", 0},  {"dailyEndOn", 24 * 60}, {"curChapterId", curChapterId},
                 {"curPage", curPage}, {"maxPage", 3},          {"chapterListData", list}};
    return body.merge(more);
}

/// The chapter map opened with that reply, as the hub opens it.
void openChapters(Client& game, const Json& body) {
    game.open(desertChapterPath, HostParams{body});
    game.wait(200);
}

}

TEST(DesertChapters, PagesTurnWithinTheirBoundsAndATurnDuringTheSlideSendsNothing) {
    Client game = Client::inMainCity();
    openChapters(game, enterBody(0, 1, chapters(0, 14)));
    EXPECT_EQ(game.count(pageDown), 0) << "no page below the first";
    EXPECT_EQ(game.count(pageUp), 0) << "only near the top of the page";
    // Dragging the finger down brings the top of the page into view. The wait after it lets the
    // scrolling come to rest, as the turn button depends on the position.
    for (int drag = 0; drag < 4; ++drag) game.drag({375, 300}, {375, 1300}, 200);
    game.wait(1500);
    ASSERT_EQ(game.count(pageUp), 1);

    game.server().forgetSent();
    game.server().replyNext("Desert.EnterArab", enterBody(0, 2, chapters(14, 6, 14)));
    game.tap(pageUp);
    // After 100 ms the page is still sliding, so the second tap falls into the slide. Only one
    // reply is queued, and only one request may go out.
    game.wait(100);
    game.tap(pageUp);
    game.wait(700);
    EXPECT_EQ(game.server().sent("Desert.EnterArab").size(), 1U);
    EXPECT_EQ(game.server().lastSent("Desert.EnterArab")["page"], 2);
    // Ids 14 to 19 all ask for level 99 here, so every flag of the second page is a locked one.
    EXPECT_TRUE(game.sees("lv.99解锁"));
    EXPECT_FALSE(game.sees("第1关"));
    EXPECT_EQ(game.count(pageUp), 0) << "the page shows from its bottom";
    EXPECT_EQ(game.count(pageDown), 1);

    game.server().replyNext("Desert.EnterArab", enterBody(0, 1, chapters(0, 14)));
    game.tap(pageDown);
    game.wait(700);
    EXPECT_EQ(game.server().lastSent("Desert.EnterArab")["page"], 1);
    // Ids count from 0 and the flags from 1: the page's last chapter, id 13, is shown as number
    // 14.
    EXPECT_TRUE(game.sees("第14关")) << "the page below shows from its top";
}

TEST(DesertChapters, OnlyTheCurrentChapterOpensItsDetails) {
    Client game = Client::inMainCity();
    // With chapter 2 current and needFrom at 3, ids 0 and 1 are passed, 2 can be played and 3 to
    // 13 are locked.
    openChapters(game, enterBody(2, 1, chapters(0, 14, 3)));
    const struct {
        const char* flag;
        const char* toast;
    } cases[] = {{"已通关", "已通关"}, {"lv.99解锁", "君王等级99级解锁"}};
    for (const auto& [flag, toast] : cases) {
        game.tap(flag);
        game.expect(toast);
        game.wait(2000);
    }
    EXPECT_TRUE(game.server().sent("Desert.GetArabStage").empty());

    // The power comes as a string and is shown in units of ten thousand: 3500000 becomes 350万. The
    // reply has no isInit, and the button then offers to continue the exploration instead of
    // starting it.
    game.server().replyNext("Desert.GetArabStage",
                            {{"progress", 2}, {"bossName", "毒蝎王"}, {"recommendPower", "3500000"}});
    game.tap("第3关");
    game.expect("继续探索");
    EXPECT_EQ(game.server().lastSent("Desert.GetArabStage")["id"], 2);
    EXPECT_TRUE(game.sees("推荐战力：350万"));
    EXPECT_TRUE(game.sees("关卡进度"));

    // A stage that claims more maps than a stage has is still drawn, at once.
    game.tap("btn_close7");
    // One drawn piece for each claimed map would mean two thousand million of them, so the dialog
    // must bound the number before it builds anything.
    game.server().replyNext("Desert.GetArabStage", {{"progress", 2}, {"maxProgress", 2'000'000'000}});
    game.tap("第3关");
    game.expect("继续探索");
}

TEST(DesertChapters, FriendsOfAFlagOpenTheirCardOrTheBubble) {
    Client game = Client::inMainCity();
    Json list = chapters(0, 14);
    // Chapter 0 gets one friend and chapter 1 gets two, because the number decides what a tap
    // does: a single friend's card opens directly, several are listed in a bubble first.
    list.editItems()[0].set("curChapterFriends", Json::array({{{"name", "沈怀远"}, {"lv", 32}, {"roleId", 20001}}}));
    list.editItems()[1].set("curChapterFriends",
                            Json::array({{{"name", "苏听雪"}, {"lv", 41}, {"roleId", 20002}, {"resetTimes", 2}},
                                         {{"name", "陆明轩"}, {"lv", 28}, {"roleId", 20003}}}));
    openChapters(game, enterBody(0, 1, list));
    EXPECT_TRUE(game.sees("重置2次"));
    game.tap("reset_player_bg");
    game.expect("LV.41");
    EXPECT_TRUE(game.sees("陆明轩"));
    // A tap away from the bubble closes it; it has to be gone before the next flag is tapped.
    game.tap(Point{100, 1200});
    game.expectGone("LV.41");

    game.tap("head_bg_enemy");
    game.expect("编号:");
    EXPECT_FALSE(game.sees("LV.32")) << "one friend opens his card at once";
}

TEST(DesertChapters, AResetIsOfferedAtTheNodeAndSendsThePlayerBackToTheFirstPage) {
    const struct {
        int curResetTimes;
        int curChapterId;
        const char* toast;  ///< none: the confirm box
    } cases[] = {{0, 19, "未达可重置关卡"}, {2, 20, "重置次数已达上限"}, {0, 20, nullptr}};
    for (const auto& [curResetTimes, curChapterId, toast] : cases) {
        Client game = Client::inMainCity();
        const Json more = {{"resetLevelNode", 20}, {"maxResetTimes", 2}, {"curResetTimes", curResetTimes}};
        openChapters(game, enterBody(curChapterId, 2, chapters(14, 6), more));
        ASSERT_TRUE(game.sees("关卡重置"));
        game.server().forgetSent();
        game.tap(resetButton);
        if (toast) {
            game.expect(toast);
            EXPECT_TRUE(game.server().sent("Desert.ResetArab").empty());
            continue;
        }
        game.expect("是否确认重置关卡？");
        // Both replies are queued before the confirmation, because a granted reset is followed at
        // once by a new request for the chapters.
        game.server().replyNext("Desert.ResetArab", Json::object());
        game.server().replyNext("Desert.EnterArab", enterBody(0, 1, chapters(0, 14), more));
        game.tap("确  定");
        game.wait(800);
        EXPECT_EQ(game.server().sent("Desert.ResetArab").size(), 1U);
        // The request after a reset names no page, so the server chooses it; the map must take the
        // page from the reply.
        EXPECT_FALSE(game.server().lastSent("Desert.EnterArab").has("page"));
        EXPECT_TRUE(game.sees("第1关"));
    }
}

TEST(DesertChapters, AfterAResetTheTurnButtonsFollowTheModelsPageOnceTheTurnHasEnded) {
    Client game = Client::inMainCity();
    // The page ends at the reset node with one chapter, so the button stands low, in view at the page's bottom.
    const Json more = {{"resetLevelNode", 29}, {"maxResetTimes", 2}, {"curResetTimes", 0}};
    openChapters(game, enterBody(29, 3, chapters(28, 1), more));
    // The finger moves up here, which brings the bottom of the page into view, where the button
    // down stands.
    for (int drag = 0; drag < 4; ++drag) game.drag({375, 1300}, {375, 300}, 200);
    game.wait(1500);
    ASSERT_EQ(game.count(pageDown), 1) << "page 3, at its bottom";
    game.tap(resetButton);
    game.expect("是否确认重置关卡？");
    game.server().replyNext("Desert.ResetArab", Json::object());
    game.server().replyNext("Desert.EnterArab", enterBody(0, 1, chapters(0, 14), more));
    game.tap("确  定");
    // While the page slides, the map counts one page down from the third; the first holds once it has ended.
    game.wait(100);
    // Counted as page 2 there is still a page below, hence the button; counted as page 1 there is
    // none, hence its absence after the slide.
    EXPECT_EQ(game.count(pageDown), 1);
    game.wait(800);
    EXPECT_EQ(game.count(pageDown), 0);
    EXPECT_EQ(game.count(pageUp), 0);
    EXPECT_TRUE(game.sees("第1关"));
}

TEST(DesertChapters, TheRankShowsThePlayersProgressAndAnEmptyListSaysSo) {
    Client game = Client::inMainCity();
    openChapters(game, enterBody(3, 1, chapters(0, 14)));
    // Rank 0 stands for a player who is not on the list. The chapter id 3 is shown as the fourth
    // chapter, as ids count from 0.
    game.server().replyNext("Desert.GetArabRank", {{"myRank", 0}, {"curChapterId", 3}, {"rankList", Json::array()}});
    game.tap("btn_group_rank");
    game.expect("排行榜");
    EXPECT_TRUE(game.sees("未上榜"));
    EXPECT_TRUE(game.sees("第4关"));
    EXPECT_TRUE(game.sees("暂无排行榜数据"));
}

TEST(DesertChapters, AClaimedAchievementStampsItsLevelsAndPutsOutTheRedPoint) {
    Client game = Client::inMainCity();
    // The switch has to be on before the map opens, because the map is built with or without the
    // achievement button.
    game.setSwitch("desert_arab_achievement", 1);
    openChapters(game, enterBody(3, 1, chapters(0, 14), {{"achievementRedPoint", 1}}));
    // Two levels share progress 3, and a claim names only the achievement's id and the progress.
    // One claim therefore settles both of them, while the level at 5 stays open with 3 of 5.
    game.server().replyNext(
        "Desert.FindAchievementReward",
        Json::array({{{"id", 5},
                      {"currentProgress", 3},
                      {"levels",
                       {{{"detail", "通关第3关"}, {"progress", 3}, {"rewards", {{1, 4, 0, 50}}}},
                        {{"detail", "再通第3关"}, {"progress", 3}, {"rewards", {{1, 4, 0, 20}}}},
                        {{"detail", "通关第5关"}, {"progress", 5}, {"rewards", {{1, 4, 0, 80}}}}}}}}));
    EXPECT_EQ(game.count("red_dot"), 1);
    game.tap("btn_achievement");
    game.expect("成就奖励");
    EXPECT_TRUE(game.sees("(3/3)"));
    EXPECT_TRUE(game.sees("(3/5)"));
    const Count gold = roleRtUtils::getGoldNum();
    game.server().replyNext("Desert.GetAchievementReward", Json::object());
    game.tapNth("领  取", 1);
    game.wait(500);
    EXPECT_EQ(game.server().lastSent("Desert.GetAchievementReward")["progress"], 3);
    EXPECT_EQ(game.server().lastSent("Desert.GetAchievementReward")["id"], 5);
    // Only the 50 of the tapped level are added, not the 20 of the other level with the same
    // progress.
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold + 50);
    EXPECT_EQ(game.count("领  取"), 2);
    EXPECT_EQ(game.count("red_dot"), 0) << "both levels of progress 3 are claimed, and 5 is not reached";

    game.server().forgetSent();
    dismissRewards(game);
    // The client sends the claim without judging the progress itself, so the refusal and its text
    // have to come from the server.
    game.server().refuseNext("Desert.GetAchievementReward", "未达成条件");
    game.tapNth("领  取", 2);
    game.expect("未达成条件");
    EXPECT_EQ(game.server().sent("Desert.GetAchievementReward").size(), 1U) << "a grey button still sends";
}

TEST(DesertChapters, StartingOutsideTheWindowIsRefused) {
    Client game = Client::inMainCity();
    // Begin and end are both 0 now, which leaves an empty window at any hour.
    openChapters(game, enterBody(0, 1, chapters(0, 14), {{"dailyEndOn", 0}}));
    // With isInit set the dialog offers to start the exploration. The start is then refused by the
    // client, before a request goes out.
    game.server().replyNext("Desert.GetArabStage", {{"isInit", true}});
    game.tap("第1关");
    game.expect("开始探索");
    game.tap("开始探索");
    game.expect("副本未开启");
    EXPECT_TRUE(game.server().sent("Desert.ExploreArabStage").empty());
}

TEST(DesertChapters, ALongChapterListIsReadNoFurtherThanThePageItFills) {
    Client game = Client::inMainCity();
    Json list = Json::array();
    // The ids arrive in falling order and the second id 3 comes last, so neither the first rows
    // nor the input's order would give the right page. A page has 14 places: the repeated id takes
    // one of them, which leaves 0 to 12 and pushes 13 out.
    for (int id = 19'999; id >= 0; --id) list.push({{"id", id}, {"needKinglv", 1}});
    list.push({{"id", 3}, {"needKinglv", 7}});
    desertDungeon::arabChapter::Model model;
    model.init(enterBody(0, 1, list));
    std::vector<std::pair<int, int>> page;
    // The level is kept beside the id, since it alone tells the two chapters with id 3 apart: 1
    // came first, 7 second.
    for (const auto& chapter : model.chapterDataList) page.emplace_back(chapter.id, chapter.needKinglv);
    EXPECT_THAT(
        page, testing::ElementsAre(testing::Pair(0, 1), testing::Pair(1, 1), testing::Pair(2, 1), testing::Pair(3, 1),
                                   testing::Pair(3, 7), testing::Pair(4, 1), testing::Pair(5, 1), testing::Pair(6, 1),
                                   testing::Pair(7, 1), testing::Pair(8, 1), testing::Pair(9, 1), testing::Pair(10, 1),
                                   testing::Pair(11, 1), testing::Pair(12, 1)))
        << "the lowest ids in rising order, equal ids in the order received";
}
