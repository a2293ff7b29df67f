#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/text.hpp"
#include "modules/player/propMod.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/pagedCards.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/params.hpp"
#include "support/client.hpp"
#include "support/threadClock.hpp"

namespace {

constexpr auto pursuitPath = "scenes.drillGroundCrossServiceUnionNew.pursuit.scene";
constexpr int pursuitOrder = 241;

// An empty state opens the page for a player who is free to pursue; the refusal test passes 1 for
// one who is already fighting. Waiting for a rival's name makes sure the list is there before a
// test taps in it.
void openPursuit(Client& game, std::optional<int> state = {}) {
    game.open(pursuitPath, SceneParams(drillGround::DrillPursuitParams{.state = state}));
    game.expect("苏听雪");
}

}

TEST(DrillGroundPursuit, TheNextPageCountsDownWhileItLiesBelowTheLast) {
    using drillGround::nextPageOf;
    // No page follows when the current one is 1, unknown or above the total: 6 of 5 gives nothing,
    // while 5 of 5 gives 4.
    const struct {
        std::optional<int> currentPage;
        int totalPage;
        std::optional<int> next;
    } cases[] = {{1, 5, {}}, {{}, 5, {}}, {3, 5, 2}, {2, 5, 1}, {4, 4, 3}, {5, 5, 4}, {6, 5, {}}};
    for (const auto& [current, total, next] : cases)
        EXPECT_EQ(nextPageOf(current, total), next) << current.value_or(-1) << "/" << total;
}

TEST(DrillGroundPursuit, APursuitSpendsAnOrderAndTheHubMatchesAgainWithoutTheTarget) {
    Client game = Client::inMainCity();
    propMod::setPropNumber(pursuitOrder, 1);
    openPursuit(game);
    EXPECT_TRUE(game.sees("(君王等级：40)"));
    game.tapNear("追 击", "(君王等级：40)");
    game.expect("追击令*1");
    game.tap("确  定");
    game.expect("跨服联盟积分榜单");
    game.expect("即刻应战");
    const auto matches = game.server().sent("JiaoChangUnion.MatchCompetitor");
    // The first match names the chosen rival, and the second is the hub's own, without a role. The
    // assertion stops the test before the indexing below could run past the end.
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0]["sceneType"], 1);
    EXPECT_EQ(matches[0]["roleId"], 9100);
    EXPECT_EQ(matches[1]["nType"], 10);
    EXPECT_EQ(matches[1]["sceneType"], 2);
    EXPECT_FALSE(matches[1].has("roleId"));
    // A pursuit appoints no minister of the player's choice.
    game.wait(800);
    game.tap("即刻应战");
    game.wait(300);
    EXPECT_EQ(game.server().lastSent("JiaoChangUnion.AppointMinister")["id"], 0);
    EXPECT_FALSE(game.sees("名臣列表"));
}

TEST(DrillGroundPursuit, AFightingMinisterOrNoOrderRefusesAtOnce) {
    Client game = Client::inMainCity();
    // With no order and a fight under way, both refusals would apply; the fighting message shows
    // that the fight is tested first.
    propMod::setPropNumber(pursuitOrder, 0);
    openPursuit(game, 1);
    game.tapNear("追 击", "(君王等级：40)");
    game.expect("正在出战中，不能追击！");
    game.wait(2000);
    openPursuit(game);
    game.tapNear("追 击", "(君王等级：40)");
    game.expect("追击令不足！");
    EXPECT_TRUE(game.server().sent("JiaoChangUnion.MatchCompetitor").empty());
}

TEST(DrillGroundPursuit, PagesOfManyCardsShareOneDrawerAndNumberOnAcrossThePages) {
    Client game = Client::inMainCity();
    const auto cards = makeView<drillGround::PagedCards>(Group(), Rect{50, 200, 650, 800}, "", [](int) {});
    const auto page = std::make_shared<const std::vector<std::string>>(20'000, "来犯之敌");
    const auto draw = [](const std::string& name, int number) {
        return Object(uiMod::newText(display::newGroup(), {text::cat(name, number), 24}));
    };
    const auto start = ThreadClock::now();
    cards->appendRows<std::string>(page, draw, 3, 5);
    cards->appendRows<std::string>(page, draw, 2, 5);
    EXPECT_LT(ThreadClock::now() - start, std::chrono::seconds(3))
        << "a page is kept once, not once for each of its cards";
    // Two pages of 20,000 names each make 40,000 cards, though both calls pass the same shared
    // vector.
    EXPECT_EQ(cards->cardCount(), 40'000);
    EXPECT_TRUE(game.sees("来犯之敌1"));
}
