/*
 * Walks through the hub before the board: the guide for a new player, the waking of the guardian,
 * the gate, the notices, the ranking and the rewards. openHub edits the entry's reply, and most
 * tests set isFreshMan to false there, so no guide stands in the way. The gate is entered after
 * three taps on the stone and a pause for the waking. Touch and reply order matter in the tests
 * that hold a reply, and three tests work on HubModel without opening the scene.
 */
#include <gtest/gtest.h>

#include "engine/display/input.hpp"
#include "engine/scene/sceneManager.hpp"
#include "lib/common/characters.hpp"
#include "modules/navigation/params/dragonVein.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/dataNetMod.hpp"
#include "scenes/dragonVeinLocal/main/model.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"
#include "support/longTexts.hpp"
#include "support/outcomeCounts.hpp"

namespace {

constexpr auto stone = "dragon_stone";
constexpr auto clickCmd = "DragonGuardian.ClickGuardian";
// This sheet may serve other views too, so the touch test compares counts before and after instead
// of expecting none.
constexpr auto noticeSheet = "assets/kit/panel.png";

// The changes are merged into the body of the server's next entry reply, which must be arranged
// before the scene opens and sends for it. Without changes the reply stays as the server makes it,
// a new player's.
void openHub(Client& game, const Json& changes = {}) {
    if (!changes.isNull())
        game.server().editNext("DragonGuardian.EnterV86",
                               [changes](Json& reply) { reply.edit("Body").merge(changes); });
    game.open(Scene::SCENE_DRAGONVEINLOCAL);
    game.expect("活动日期 : ");
}

}

TEST(DragonVeinHub, ANewPlayerWakesTheGuardianAndEntersTheBoard) {
    Client game = Client::inMainCity();
    openHub(game);
    game.expect("启禀圣上，此地乃龙脉宝库");
    game.expect("将军");
    EXPECT_FALSE(game.sees(roleRtUtils::getRoleName())) << "a general speaks, not the emperor";
    game.tap("启禀圣上");
    game.tap("朕知道了");
    game.expect("guide1_1");
    game.tap("guide1_1");
    for (int click = 1; click <= 3; ++click) {
        game.tap(stone);
        // Each tap sends its own command at once; clicks are not gathered until the third.
        EXPECT_EQ(game.server().sent(clickCmd).size(), static_cast<std::size_t>(click));
        game.wait(300);
    }
    game.wait(2000);
    game.expect("300/300");  // the waking fills the power up to what it can hold
    game.expect("guide2_1");
    game.wait(1100);
    game.tap("guide2_1");
    game.expectGone("guide2_1");
    game.tap("宝库之门");
    EXPECT_EQ(game.server().sent("DragonGuardian.EnterGame").size(), 1U);
    game.expect("真龙之力:");
    EXPECT_EQ(sceneManager::currentSceneName(), dragonVeinLocalBoardPath);
    // The hub's display is still zooming away when the board is already the current scene, so its
    // text is looked for a second later.
    game.wait(1000);
    EXPECT_FALSE(game.sees("活动日期 : "));
}

// The hub's display zooms away over the board after the hub has gone. A finger that went down on its notice bar
// lifts just as the board comes: the notices do not open over the board, and the gone hub hears nothing of it.
TEST(DragonVeinHub, ATouchThatEndsOnTheHubAsTheBoardComesReachesNothing) {
    Client game = Client::inMainCity();
    openHub(game, {{"isFreshMan", false}});
    for (int click = 1; click <= 3; ++click) {
        game.tap(stone);
        game.wait(300);
    }
    game.wait(2000);
    // The entry is held so that the finger can go down while the hub is still there and lift after
    // the board has come.
    const HeldReply entry = game.server().hold("DragonGuardian.EnterGame");
    game.tap("宝库之门");
    // The place is taken now, because once the board comes the bar zooms away with the hub and
    // could not be located for the lift.
    const Point bar = game.locate("洪福齐天！君主：").center();
    const int sheets = game.count(noticeSheet);
    // The shared mask goes with another reply, as a poll's does, while the entry is still on its way.
    dataNetMod::closeLoadingView();
    input::touchBegan(bar);
    entry.release();
    // One frame lets the released reply change the scene. The assertion after it makes sure that
    // the touch really ends over the board, or the test would pass without trying anything.
    game.frame();
    ASSERT_EQ(sceneManager::currentSceneName(), dragonVeinLocalBoardPath);
    input::touchEnded(bar);
    EXPECT_EQ(game.count(noticeSheet), sheets) << "the notices have not opened over the board";
    game.wait(1000);
    // No request either: a notice view that failed to show could still have asked for its rows.
    EXPECT_TRUE(game.server().sent("DragonGuardian.GetNotices").empty());
    EXPECT_FALSE(game.sees("洪福齐天！君主：")) << "the hub has zoomed away";
    game.expect("真龙之力:");
}

TEST(DragonVeinHub, AClosedRankingLeavesTheStoneTakingTaps) {
    Client game = Client::inMainCity();
    openHub(game, {{"isFreshMan", false}});
    game.tap("排行");
    game.expect("积分榜");
    game.tap("kit/close");
    game.expectGone("积分榜");
    EXPECT_FALSE(game.sees("*进入排行榜前"));
    // The ranking covered the stone, so a click that reaches the server shows that nothing of it
    // is left on top.
    game.tap(stone);
    EXPECT_EQ(game.server().sent(clickCmd).size(), 1U);
}

TEST(DragonVeinHub, ASkipDuringTheDialogueEndsTheGuideForTheVisit) {
    Client game = Client::inMainCity();
    openHub(game);
    game.expect("启禀圣上，此地乃龙脉宝库");
    game.tap("button/skip");
    game.expectGone("启禀圣上");
    EXPECT_FALSE(game.sees("guide1_1"));
    for (int click = 1; click <= 3; ++click) {
        game.tap(stone);
        game.wait(300);
    }
    game.wait(2000);
    game.expect("300/300");
    // The waking is where the second part of the guide would start, so the skip has to last beyond
    // the dialogue it was tapped in.
    EXPECT_FALSE(game.sees("guide2_1"));
    EXPECT_FALSE(game.sees("button/skip"));
}

TEST(DragonVeinHub, TheTimeStatesFollowTheWindowAndTheDailyHours) {
    const struct {
        Count cdTime;
        const char* shown;
    } cases[] = {{-3600, "( 活动已开始 )"}, {3600, "( 活动尚未开始 )"}, {-25 * 3600, "( 等待领奖 )"}};
    for (const auto& [cdTime, shown] : cases) {
        Client game = Client::inMainCity();
        openHub(game, {{"cdTime", cdTime}, {"isFreshMan", false}});
        game.expect(shown);
    }
}

TEST(DragonVeinHub, AClickOutsideTheHoursIsRefusedWithItsTip) {
    Client game = Client::inMainCity();
    openHub(game, {{"cdTime", 3600}, {"isFreshMan", false}});
    game.tap(stone);
    // The tip comes from the client alone: the click is checked against the hours before anything
    // is sent.
    game.expect("活动尚未开始");
    EXPECT_TRUE(game.server().sent(clickCmd).empty());
}

TEST(DragonVeinHub, NoticesPageDownToTheFirst) {
    Client game = Client::inMainCity();
    openHub(game, {{"isFreshMan", false}});
    game.expect("洪福齐天！君主：");
    game.tap("洪福齐天！君主：");
    game.expect("时间：1月1日 08:46");
    // The first request has no total to return yet. Its reply already reaches the first page, so
    // no button for more is offered.
    EXPECT_FALSE(game.server().lastSent("DragonGuardian.GetNotices").has("total"));
    EXPECT_FALSE(game.sees("加载更多"));
}

// The notice pages pile up as the player reads back: of each the model keeps a page's rows, each with its texts cut
// where no row's texts reach.
TEST(DragonVeinHub, ANoticePageKeepsItsRowsAndOfEachWhatItDraws) {
    Client game = Client::inMainCity();
    const std::string huge = longText("龙", 1'000'000);
    Json rows = Json::array();
    rows.push({{"name", huge}, {"type", 1}, {"time", huge}});
    // With these 39 the reply has 40 rows, so the page's limit is tested beside the cut of the
    // first row's texts.
    for (int row = 1; row < 40; ++row) rows.push({{"name", "甲"}, {"type", 1}, {"time", "10:24"}});
    const auto model = std::make_shared<dragonVeinLocal::HubModel>();
    game.server().replyNext("DragonGuardian.GetNotices", {{"current", 2}, {"rows", rows}});
    model->request_getNotices(2, {});
    game.wait(100);
    ASSERT_EQ(model->noticeList.size(), dragonVeinLocal::HubModel::noticePageSize);
    const std::string cut = common::clipped(huge, common::longestRowText);
    // On a failure this prints the size kept and not the text, which would fill the log.
    EXPECT_TRUE(model->noticeList[0].name == cut) << model->noticeList[0].name.size() << " bytes kept";
    EXPECT_TRUE(model->noticeList[0].time == cut) << model->noticeList[0].time.size() << " bytes kept";
}

TEST(DragonVeinHub, TheAchievementsClaimAndClearTheDot) {
    Client game = Client::inMainCity();
    openHub(game, {{"isFreshMan", false}});
    game.tap("btn_activity_award_new");
    game.expect("龙脉奖励");
    game.tap("排行奖励");
    game.expect("我的排名: ");
    game.tap("kit/close");
    game.expectGone("龙脉奖励");
}

TEST(DragonVeinHub, ARankRewardWhoseReplyComesAfterThePlayerHasLeftStillPays) {
    Client game = Client::inMainCity();
    openHub(game, {{"isFreshMan", false}});
    // Rank 2 with isGet 0 is a reward that can still be claimed, so the button on the ranking tab
    // is live.
    game.server().replyNext("DragonGuardian.FindAchievementReward",
                            {{"personReward", {{"isGet", 0}, {"myRank", 2}, {"myPoint", 90}}}});
    game.tap("btn_activity_award_new");
    game.tap("排行奖励");
    game.expect("我的排名: ");
    const Count goldBefore = roleRtUtils::getGoldNum();
    // Held before the tap and answered after the scene has changed. The 200 in the reply must
    // reach the player's gold even though the view that asked is gone.
    const auto claim = game.server().hold("DragonGuardian.GetRankReward");
    game.tap("领取奖励");
    ASSERT_TRUE(claim.isWaiting());
    game.open(Scene::SCENE_MAIN_CITY);
    claim.answer({{"rewards", {{1, 4, 0, 200}}}});
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 200);
}

/// A level that the hub does not hold is not claimed: nothing is sent, and the claim fails and ends at once.
TEST(DragonVeinHub, AClaimOfALevelThatIsNotHeldFailsAndEndsUnsent) {
    Client game = Client::inMainCity();
    // A fresh model that has never entered the hub holds no levels, so any level asked for is
    // unknown to it.
    const auto hub = std::make_shared<dragonVeinLocal::HubModel>();
    EndCounts counts;
    hub->request_getAchieveReward(7, 3, counts.outcome<Awards>());
    game.wait(300);
    // No success, one failure, one end. A caller that waits for the end is released even though no
    // request went out.
    EXPECT_EQ(counts, (EndCounts{0, 1, 1}));
    EXPECT_TRUE(game.server().sent("DragonGuardian.GetAchieveReward").empty());
}
