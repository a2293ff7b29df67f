/*
 * Plays the artifact scene through a Client: the tests tap labels or asset names, let time pass,
 * then read the screen and the server's log of commands. Replies are queued, refused or held
 * before the step that asks for them, because they apply to the next request of that name. Each
 * test builds its own client, so draws and logs do not carry over.
 */
#include <gmock/gmock.h>

#include "server/feature.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"
#include "support/devices.hpp"
#include "support/outcomeCounts.hpp"

namespace {

constexpr auto drawButton = "抽 取";

}

// The draw command leaves between about 3000 and 3700 ms after the first tap: the log is still
// empty after 1000 + 2000 ms, and 700 ms more bring one Artifact.Wager.
TEST(ArtifactDraw, ADrawWaitsForItsOpeningThenShowsTheResultAndOneDrawLess) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_ARTIFACTS);
    game.expect("剩余次数：1");
    EXPECT_TRUE(game.sees("*还差"));
    game.tap(drawButton);
    game.wait(1000);
    game.tap(drawButton);  // the opening runs: a second draw is not started
    game.wait(2000);
    EXPECT_TRUE(game.server().sent("Artifact.Wager").empty());
    game.wait(700);
    ASSERT_EQ(game.server().sent("Artifact.Wager").size(), 1u);
    EXPECT_EQ(game.server().lastSent("Artifact.Wager")["year"], 0);
    game.expect("获得神器");
    EXPECT_TRUE(game.sees("新获得"));
    game.expect("剩余次数：0");
}

// The ticker's poll is silent, but a reply that sends the player to the main city shows its box all the same: while it
// waits, however long, nothing more is asked, so that its button leads to the main city and not, by the tenth box in a
// row, to the login.
TEST(ArtifactDraw, TheTickersPollSentToTheMainCityAsksNothingMoreWhileItsBoxWaits) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_ARTIFACTS);
    game.expect("剩余次数：1");
    expectAPollToWaitForTheMainCitysBox(game, "Artifact.NewNotice", 6000, 60'000);
}

TEST(ArtifactDraw, ADrawAnsweredAfterThePlayerHasLeftIsKeptAndShowsOnTheNextVisit) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_ARTIFACTS);
    game.expect("剩余次数：1");
    // The hold must stand before the tap. After 3600 ms isWaiting shows that the command has gone
    // out unanswered, so the player really leaves between request and reply.
    const auto draw = game.server().hold("Artifact.Wager");
    game.tap(drawButton);
    game.wait(3600);
    ASSERT_TRUE(draw.isWaiting());
    game.open(Scene::SCENE_MAIN_CITY);
    draw.release();
    const std::string drawnAt = server::inServersZone(game.server().world().now(), "%Y-%m-%d %H:%M");
    game.wait(1000);
    EXPECT_FALSE(game.sees("获得神器"));
    game.open(Scene::SCENE_ARTIFACTS);
    game.expect("剩余次数：0");
    game.tap("btn_award_history");
    game.expect("奖励记录");
    EXPECT_TRUE(game.sees(drawnAt)) << "the record holds the moment of the draw";
}

TEST(ArtifactDraw, AFailedDrawEndsTheDrawAndTheNoticesGoOn) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_ARTIFACTS);
    game.expect("剩余次数：1");
    game.server().refuseNext("Artifact.Wager", "抽取失败");
    game.tap(drawButton);
    game.expect("抽取失败", 6000);
    game.tap("确  定");
    game.expect("剩余次数：1");
    // Clearing the log drops the refused Wager and the earlier polls, so the counts below cover
    // what follows the failure: a poll within 5100 ms and exactly one new draw.
    game.server().forgetSent();
    game.wait(5100);
    EXPECT_FALSE(game.server().sent("Artifact.NewNotice").empty());  // the poll was resumed
    game.tap(drawButton);
    game.wait(3700);
    EXPECT_EQ(game.server().sent("Artifact.Wager").size(), 1u);
}

// The number of draws is checked before the full collection: with 0 draws and isFull set, the
// toast speaks of the draws, and with 1 draw it speaks of the collection. The score list has a
// single entry here, and the scene then prints 0 for both scores.
TEST(ArtifactDraw, WithoutDrawsLeftNothingIsSentWhateverElseHolds) {
    const struct {
        Json times;
        bool isFull;
        const char* toast;
    } cases[] = {{0, true, "剩余次数不足"}, {1, true, "所有神器已抽取"}};
    for (const auto& [times, isFull, toast] : cases) {
        Client game = Client::inMainCity();
        game.server().replyNext("Artifact.Enter",
                                {{"times", times}, {"isFull", isFull}, {"scoreList", Json::array({5})}});
        game.open(Scene::SCENE_ARTIFACTS);
        game.expect("霸榜值0和0可各抽取1次");
        EXPECT_FALSE(game.sees("*还差"));
        game.tap(drawButton);
        game.expect(toast);
        game.wait(3700);
        EXPECT_TRUE(game.server().sent("Artifact.Wager").empty());
    }
}

TEST(ArtifactDraw, ARepeatedArtifactShowsItsNextGrade) {
    Client game = Client::inMainCity();
    // starLv counts from zero, so 2 is shown as the third grade, 三阶.
    game.server().replyNext("Artifact.Wager", {{"id", 3}, {"name", "盘古斧"}, {"starLv", 2}});
    game.open(Scene::SCENE_ARTIFACTS);
    game.tap(drawButton);
    game.expect("三阶", 6000);
}

TEST(ArtifactDraw, TheTickerOpensTheListOfNoticesWhichLoadsEarlierPages) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_ARTIFACTS);
    game.expect("获得年度神器");
    Count newest = 0;
    // The edit changes nothing and notes the reply's current page. If that page is 3, loading more
    // has to ask for page 2.
    game.server().editNext("Artifact.Notice", [&](Json& reply) { newest = reply["Body"]["current"].count(); });
    game.tap("notice_bg");
    game.expect("加载更多");
    ASSERT_GT(newest, 1) << "the list opens on the newest of several pages";
    game.tap("加载更多");
    game.wait(300);
    EXPECT_EQ(game.server().lastSent("Artifact.Notice")["page"], newest - 1);
}

TEST(ArtifactDraw, ThePoolAndTheRecordOpenAndTheCloseButtonLeadsToTheObservatory) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_ARTIFACTS);
    game.tap("btn_prereward_1");
    game.expect("重复获得可自动升阶");
    EXPECT_TRUE(game.sees("概率:16.67%")) << "six artifacts share the pool";
    game.tap("kit/close");
    game.tap("btn_award_history");
    game.expect("奖励记录");
    game.tap("kit/close");
    game.tap("btn_close7");
    EXPECT_TRUE(game.isIn(Scene::SCENE_OBSERVATORY));
}

TEST(ArtifactDraw, EveryArtifactOfTheYearFloatsWholeOnItsOwnPlace) {
    // A short and a tall screen are tried, since places that fit one may run off the other or
    // slide under the rule button.
    for (const int height : {1334, 1624}) {
        SCOPED_TRACE(height);
        Client game = Client::inMainCity({.device = phoneOfHeight(height)});
        game.open(Scene::SCENE_ARTIFACTS);
        const std::vector<Rect> frames = game.placesOf("prop_circle_box_2");
        EXPECT_EQ(frames.size(), 6u);
        const Rect rule = game.locate("btn_rule_new_default");
        for (const Rect& frame : frames) {
            EXPECT_GE(frame.left(), 0);
            EXPECT_GE(frame.top(), 0);
            EXPECT_FALSE(frame.overlaps(rule)) << "an artifact under the rule book";
        }
    }
}
