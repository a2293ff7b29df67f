/*
 * Plays the like-collecting scene through a test client and checks what the screen shows, which
 * requests the server received and how much gold the player holds. Each test starts its own client
 * in the main city. Prepared replies, refusals and holds have to be in place before the tap or
 * opening that sends the request they are meant for. Gold is noted before a claim and compared
 * after it, so the starting amount does not matter.
 */
#include <gmock/gmock.h>

#include "engine/platform/native.hpp"
#include "framework/managers/errorMgr.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"

namespace {

constexpr auto claimButton = "领  取";
constexpr auto claimedStamp = "stamp/geted.png";

Json oneTier(Count curLaud, int state) {
    return {{"curLaud", curLaud}, {"itemList", Json::array({{{"aimLaud", 100}, {"state", state}}})}};
}

}

// The count is the world's: the others' likes of the week so far (84 hours of 600 at the test clock's Thursday noon).
// A refresh reads it and makes none; the hours that pass bring the top tier within reach.
TEST(LikeCollecting, ATierReachedByARefreshIsClaimedOnceAndStaysStamped) {
    Client game = Client::inMainCity();
    const auto goldBefore = roleRtUtils::getGoldNum();
    game.open(Scene::SCENE_COLLECT_LAUD);
    game.expect("50400");
    game.drag({375, 1200}, {375, 500});
    const auto claimTheTopTier = [&game] { game.tapNear(claimButton, "点赞人数：100000"); };
    claimTheTopTier();
    EXPECT_TRUE(game.server().sent("AnnivLike.Award").empty());

    for (int refresh = 0; refresh < 3; ++refresh) game.tap("btn_refresh");
    EXPECT_EQ(game.server().sent("AnnivLike.Refresh").size(), 3u);
    EXPECT_TRUE(game.sees("50400")) << "a refresh reads the count and makes none";
    claimTheTopTier();
    EXPECT_TRUE(game.server().sent("AnnivLike.Award").empty());

    // Another 83 hours at 600 likes add 49800 to the 50400, which makes 100200; 82 hours would
    // stop at 99600, still short of the tier. The screen learns of the new count through the
    // refresh that follows.
    game.server().world().clockOffset += 83 * 3600;
    game.tap("btn_refresh");
    game.expect("100200");
    claimTheTopTier();

    EXPECT_EQ(game.server().lastSent("AnnivLike.Award")["aimLaud"], 100'000);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 1000);
    dismissRewards(game);
    EXPECT_EQ(game.count(claimedStamp), 1);

    game.tap("btn_close7");
    EXPECT_TRUE(game.isIn(Scene::SCENE_THRONE));
    // With the reply held back, the reopened scene must show no tiers, not even those of the last
    // visit; the stamp is back once the reply is released.
    const auto reply = game.server().hold("AnnivLike.Enter");
    game.open(Scene::SCENE_COLLECT_LAUD);
    EXPECT_FALSE(game.sees("点赞人数"));
    reply.release();
    game.drag({375, 1200}, {375, 500});
    EXPECT_EQ(game.count(claimedStamp), 1);
}

TEST(LikeCollecting, TheCountDecidesWhetherATierCanBeClaimedNotTheSentState) {
    // The count settles both rows: 99 of 100 sends no claim, and 100 of 100 sends one, so reaching
    // the threshold exactly is enough.
    const struct {
        Count curLaud;
        int state;
        std::size_t claimsSent;
    } cases[] = {{99, 0, 0}, {100, -1, 1}};
    for (const auto& [curLaud, state, claimsSent] : cases) {
        Client game = Client::inMainCity();
        game.server().replyNext("AnnivLike.Enter", oneTier(curLaud, state));
        game.open(Scene::SCENE_COLLECT_LAUD);
        game.tap(claimButton);
        EXPECT_EQ(game.server().sent("AnnivLike.Award").size(), claimsSent) << curLaud;
    }
}

TEST(LikeCollecting, AClaimPaysEvenWhenThePlayerHasLeft) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_COLLECT_LAUD);
    const auto reply = game.server().hold("AnnivLike.Award");
    const auto goldBefore = roleRtUtils::getGoldNum();

    game.tapNth(claimButton, 1);
    game.open(Scene::SCENE_THRONE);
    // {1, 4, 0, 50} is 50 gold, paid although the scene that asked is gone; the reward box must
    // not open over the throne scene.
    reply.answer({{"awards", {{1, 4, 0, 50}}}});

    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 50);
    EXPECT_FALSE(game.sees("恭喜"));
}

TEST(LikeCollecting, ARefusedEntryLeavesOnceThePopUpIsDismissed) {
    Client game = Client::inMainCity();
    game.server().refuseNext("AnnivLike.Enter", "活动已结束");
    game.open(Scene::SCENE_COLLECT_LAUD);
    game.expect("活动已结束");
    EXPECT_TRUE(game.isIn(Scene::SCENE_COLLECT_LAUD));

    game.tap("确");
    EXPECT_TRUE(game.isIn(Scene::SCENE_THRONE));
}

TEST(LikeCollecting, TheJumpButtonOpensTheAddressAsItCame) {
    Client game = Client::inMainCity();
    game.server().replyNext("AnnivLike.Enter", {{"activityUrl", "http://127.0.0.1/like?a=1&b=$(x)"}});
    game.open(Scene::SCENE_COLLECT_LAUD);
    game.tap("btn_go");
    EXPECT_THAT(native::openedURLs(), testing::ElementsAre("http://127.0.0.1/like?a=1&b=$(x)"));
    EXPECT_FALSE(game.sees("没有可以打开的网址"));
}

TEST(LikeCollecting, AJumpWithoutAnAddressTellsThePlayer) {
    Client game = Client::inMainCity();
    game.server().replyNext("AnnivLike.Enter", {{"activityUrl", ""}});
    game.open(Scene::SCENE_COLLECT_LAUD);
    game.tap("btn_go");
    game.expect("没有可以打开的网址。");
    game.tap("确定");
    EXPECT_FALSE(game.sees("没有可以打开的网址"));
}

// The address names him by a key that likes for him: the screen opens it as it came, and no log line or kept exchange
// of the reply that brought it holds the key.
TEST(LikeCollecting, TheKeyOfTheAddressStaysOutOfTheLogsAndReports) {
    Client game = Client::inMainCity({.settings = {{"rt", {{"canPrint", 1}}}}});
    game.open(Scene::SCENE_COLLECT_LAUD);
    game.tap("btn_go");
    ASSERT_EQ(native::openedURLs().size(), 1u);
    const std::string& address = native::openedURLs()[0];
    const std::size_t key = address.find("?key=");
    ASSERT_NE(key, std::string::npos) << address;
    // Skips the five characters of `?key=` and takes the rest of the address as the key. It must
    // not be empty: every text contains the empty string, so the checks below would fail whatever
    // was logged.
    const std::string secret = address.substr(key + 5);
    ASSERT_FALSE(secret.empty());

    // The kept exchange holds the address inside nested JSON text, hence the escaped quote: the
    // address must be there up to `?key=` and end right after it.
    EXPECT_THAT(errorMgr::lastRequests().dump(),
                testing::AllOf(testing::HasSubstr(R"(?key=\")"), testing::Not(testing::HasSubstr(secret))));
    // Shows that the entry was logged at all; without this the loop below would pass on an empty
    // log.
    EXPECT_THAT(game.log(), testing::Contains(testing::HasSubstr("AnnivLike.Enter")));
    for (const std::string& line : game.log()) EXPECT_THAT(line, testing::Not(testing::HasSubstr(secret)));
}
