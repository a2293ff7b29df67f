/*
 * Covers the lighting board in its local and team variants, from single taps to whole passes,
 * records and rankings. mapOf and lit build the pieces of a body or reply, and openBoard and
 * openTeamBoard hand the scene a ready body, so each test picks its own power, map and strategy. A
 * scripted reply must be queued before the tap that sends its command. Lighting results are played
 * back over time and lock the board meanwhile, which is why many checks come after a wait. A few
 * tests leave the screen out and call BoardModel directly.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/scene/sceneManager.hpp"
#include "lib/common/characters.hpp"
#include "modules/navigation/params/dragonVein.hpp"
#include "net/dataNetMod.hpp"
#include "scenes/dragonVeinLocal/game/model.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"
#include "support/devices.hpp"
#include "support/outcomeCounts.hpp"

namespace {

constexpr auto lightCmd = "DragonGuardian.LightVein";
constexpr auto autoCmd = "DragonGuardian.AutoLightVein";
// One of the answers on the board: tapping it sends a lighting for the next point.
constexpr auto answerRed = "离";

/// A map of `points` points in one line, the first `lit` of them lit.
Json mapOf(int points, int lit = 0, int godAnimal = 1) {
    Json tactic = Json::array(), line = Json::array();
    for (int at = 1; at <= points; ++at) {
        // The second number of a pair is the lit flag, and the line names points by their place
        // counted from 1. So mapOf(3, 1) gives the pairs [16,1], [17,0], [18,0] and the line
        // [1,2,3].
        tactic.push(Json::array({at + 15, at <= lit ? 1 : 0}));
        line.push(at);
    }
    return {{"tactic", tactic},
            {"tacticLine", Json::array({line})},
            {"pointScore", 10},
            {"passScore", 100},
            {"godAnimal", godAnimal}};
}

// The changes are merged over a default body with five dark points and no strategy chosen. It
// returns once the power is on the screen, so the next tap finds the board ready.
void openBoard(Client& game, Count power, const Json& changes = {}) {
    Json body = {{"curMap", mapOf(5)}, {"power", power}, {"maxPower", 300}, {"myScore", 0}, {"curStrategy", 0}};
    game.open(dragonVeinLocalBoardPath, SceneParams{DragonVeinBody{body.merge(changes)}});
    game.expect("真龙之力:");
}

// One step of a playback. An answer equal to the solution is a right guess, and curPower is the
// power after the step: from 30, a wrong guess leaves 20 and a right one 25, as the power bar test
// uses them.
Json lit(int index, int answer, int solution, Count curPower, const Json& rewards = Json::array()) {
    return {{"index", index},     {"answer", answer}, {"solution", solution},
            {"rewards", rewards}, {"curScore", 10},   {"curPower", curPower}};
}

}

TEST(LightingBoard, ALightingNeedsTenPower) {
    // The two sides of the limit: 9 is refused by the client with a tip and nothing is sent, while
    // exactly 10 is enough.
    for (const auto& [power, sends] : std::vector<std::pair<Count, bool>>{{9, false}, {10, true}}) {
        Client game = Client::inMainCity();
        openBoard(game, power);
        game.tap(answerRed);
        EXPECT_EQ(game.server().sent(lightCmd).size(), sends ? 1U : 0U) << power;
        if (!sends) game.expect("真龙之力不足");
    }
}

TEST(LightingBoard, OneKeyNeedsAStrategyAndPowerForEveryPoint) {
    Client game = Client::inMainCity();
    // Five of the twenty points are dark, so 150 would pay for them at 10 each. One-key still asks
    // for 200, the price of all twenty, and this map tells the two rules apart.
    openBoard(game, 150, {{"curMap", mapOf(20, 15)}});
    game.tap("一键点脉");
    // The missing strategy is reported first, though the power is too low as well; the power is
    // looked at only once a strategy is set.
    game.expect("未选择策略");
    game.tap("选择点脉策略");
    game.expect("选择策略");
    game.tapNear("kit/check", "自动点脉-多数优先");
    // Ticking the box sends the choice at once, before the view is closed.
    EXPECT_EQ(game.server().lastSent("DragonGuardian.SelectStrategy")["strategy"], 4);
    game.tap("kit/close");
    game.expect("自动点脉-多数优先");
    game.tap("一键点脉");
    game.expect("真龙之力不足200,不可使用一键点脉");
    EXPECT_TRUE(game.server().sent(autoCmd).empty());
}

// Both cases start from 30 and show 20 as soon as the reply is in, the payment of 10. Only at the
// end of the playback does the right guess get its 5 back and show 25. Showing the reply's power
// at once would skip the 20.
TEST(LightingBoard, ThePowerBarShowsThePaymentBeforeTheRefund) {
    const struct {
        int answer;
        Count atOnce;
        Count atEnd;
    } cases[] = {{2, 20, 20}, {1, 20, 25}};
    for (const auto& [answer, atOnce, atEnd] : cases) {
        Client game = Client::inMainCity();
        openBoard(game, 30);
        game.server().replyNext(lightCmd, {{"curMap", mapOf(5, 1)},
                                           {"lightingResult", Json::array({lit(1, answer, 1, atEnd)})},
                                           {"power", atEnd},
                                           {"myScore", 10}});
        game.tap(answerRed);
        game.expect("真龙之力:" + std::to_string(atOnce));
        game.wait(2000);
        game.expect("真龙之力:" + std::to_string(atEnd));
    }
}

TEST(LightingBoard, APlaybackLocksTheBoardButNotTheWayOut) {
    Client game = Client::inMainCity();
    openBoard(game, 30);
    game.server().replyNext(
        lightCmd, {{"curMap", mapOf(5, 1)}, {"lightingResult", Json::array({lit(1, 1, 1, 25)})}, {"power", 25}});
    game.tap(answerRed);
    game.tap(answerRed);
    // The second tap fell into the playback of the first and was dropped, not kept for later: the
    // count is still one until another tap follows the wait.
    EXPECT_EQ(game.server().sent(lightCmd).size(), 1U);
    game.wait(2000);
    game.tap(answerRed);
    EXPECT_EQ(game.server().sent(lightCmd).size(), 2U);
}

TEST(LightingBoard, AOneKeyReplyThatPassesNothingEndsWithoutThePassSequence) {
    Client game = Client::inMainCity();
    openBoard(game, 300, {{"curStrategy", 4}});
    // This reply has no nextMap and its map is lit only up to the third of five points, so there
    // is no pass to celebrate. The entries carry a curPower of 0, yet the bar must end on the
    // reply's own 270.
    game.server().replyNext(autoCmd,
                            {{"curMap", mapOf(5, 3)},
                             {"lightingResult", Json::array({lit(1, 1, 1, 0), lit(2, 1, 1, 0), lit(3, 2, 1, 0)})},
                             {"power", 270},
                             {"myScore", 30}});
    game.tap("一键点脉");
    game.wait(1500);
    EXPECT_FALSE(game.sees("探宝结果"));
    game.expect("真龙之力:270");
    // A lighting that goes out shows that the playback has ended and unlocked the board.
    game.tap(answerRed);
    EXPECT_EQ(game.server().sent(lightCmd).size(), 1U);
}

TEST(LightingBoard, AOneKeyPassShowsItsResultAndMergesOnlyLikeGoods) {
    Client game = Client::inMainCity();
    openBoard(game, 300, {{"curStrategy", 4}});
    Json entries = Json::array();
    for (int at = 1; at <= 7; ++at) {
        // Odd points pay 4 of one good and even points 4 of another, which differ only in their
        // first number. Seven points give 4 x 4 = 16 and 3 x 4 = 12. The pass reward shares the
        // first number of the second good but not its second number, so it must stay apart;
        // merged, it would turn the 12 into 17.
        entries.push(
            lit(at, 1, 1, 0, Json::array({at % 2 == 1 ? Json::array({1, 4, 0, 4}) : Json::array({2, 4, 0, 4})})));
    }
    game.server().replyNext(autoCmd, {{"curMap", mapOf(7, 7)},
                                      {"nextMap", mapOf(5, 0, 2)},
                                      {"lightingResult", entries},
                                      {"passRewards", Json::array({{2, 84, 0, 5}})},
                                      {"power", 270},
                                      {"myScore", 170}});
    game.tap("一键点脉");
    // The long limit leaves time for seven steps to play before the result.
    game.expect("探宝结果", 10'000);
    EXPECT_TRUE(game.sees("获得积分："));
    // Seven points at 10 and the pass at 100, the scores that mapOf sets.
    EXPECT_TRUE(game.sees("170"));
    EXPECT_TRUE(game.sees("青龙"));
    EXPECT_TRUE(game.sees("16"));
    EXPECT_TRUE(game.sees("12"));
    game.tap("探宝结果");
    game.wait(3000);
    game.expect("真龙之力:270");
    // The next map has five points and the finished one seven, so the count tells which is drawn.
    EXPECT_EQ(game.count("point_base"), 5);
}

// A drag on the awards of a row belongs to that strip at first, and the list takes it over when it
// has gone more than 80 units up or down. The drags of 70 and 300 units lie on either side of that
// limit.
TEST(LightingBoard, ARecordsStripKeepsATouchUntilItHasGoneFarUpOrDown) {
    Client game = Client::inMainCity();
    openBoard(game, 300);
    Json rows = Json::array();
    // Thirty rows make the list longer than the screen, so it has somewhere to scroll when it
    // takes the drag.
    for (int at = 0; at < 30; ++at)
        rows.push({{"time", "第" + std::to_string(at) + "次"}, {"award", Json::array({{1, 4, 0, 1}, {2, 82, 0, 1}})}});
    game.server().replyNext("DragonGuardian.GetRewardRecord", {{"current", 3}, {"rows", rows}, {"total", "70x"}});
    game.tap("记录");
    game.expect("奖励记录");
    game.wait(300);
    const double top = game.locate("第0次").y;
    const Point onStrip{375, top + 100};
    game.drag(onStrip, {onStrip.x, onStrip.y - 70}, 400);
    game.wait(500);
    EXPECT_EQ(game.locate("第0次").y, top) << "70 units up are still the strip's";
    game.drag(onStrip, {onStrip.x, onStrip.y - 300}, 400);
    game.wait(500);
    // After the long drag the row may have left the view altogether, and locating it would then
    // fail, so its absence is accepted first.
    EXPECT_TRUE(!game.sees("第0次") || game.locate("第0次").y < top - 100) << "the list takes over past 80 units";
}

namespace {

/// A full first page of the three that the records have.
Json openRecords(Client& game) {
    openBoard(game, 300);
    Json rows = Json::array();
    for (int at = 0; at < 30; ++at)
        rows.push({{"time", "第" + std::to_string(at) + "次"}, {"award", Json::array({{1, 4, 0, 1}})}});
    game.server().replyNext("DragonGuardian.GetRewardRecord", {{"current", 3}, {"rows", rows}, {"total", "70x"}});
    game.tap("记录");
    game.expect("奖励记录");
    // The rows go back to the caller, who can serve them again as a later page.
    return rows;
}

}

// The first card begins below the title bar, on a phone of either height.
TEST(LightingBoard, TheRecordsFirstCardLiesBelowTheTitleBar) {
    for (const int height : {1334, 1624}) {
        SCOPED_TRACE(height);
        Client game = Client::inMainCity({.device = phoneOfHeight(height)});
        openRecords(game);
        game.wait(300);
        const Rect bar = game.locate("kit/top_bar");
        const std::vector<Rect> cards = game.placesOf("lookfor_task_box");
        // The minimum of an empty range is undefined, so the test stops here if no card is drawn.
        ASSERT_FALSE(cards.empty());
        // Picks the topmost card by its position, so the order in which the places are listed does
        // not matter.
        const auto first = std::ranges::min(cards, {}, [](const Rect& card) { return card.top(); });
        EXPECT_GE(first.top(), bar.bottom());
    }
}

namespace {

// Sixteen quick drags of 750 units each, then a pause for the list to come to rest, so that the
// button at its foot can be tapped.
void toTheEnd(Client& game) {
    for (int fling = 0; fling < 16; ++fling) game.drag({375, 1150}, {375, 400}, 100);
    game.wait(1500);
}

}

// Pages are numbered downwards. The first request names no page and is told that it got page 3;
// the next ones ask for 2 and 1, and return the total just as the server gave it. After page 1
// there is nothing older, so the button goes.
TEST(LightingBoard, RecordsArePagedDownToTheFirst) {
    Client game = Client::inMainCity();
    const Json rows = openRecords(game);
    EXPECT_FALSE(game.server().lastSent("DragonGuardian.GetRewardRecord").has("Page"));
    game.server().replyNext("DragonGuardian.GetRewardRecord", {{"current", 2}, {"rows", rows}, {"total", "70x"}});
    toTheEnd(game);
    game.tap("加载更多");
    const Json second = game.server().lastSent("DragonGuardian.GetRewardRecord");
    EXPECT_EQ(second["Page"], 2);
    EXPECT_EQ(second["total"], "70x");
    game.server().replyNext("DragonGuardian.GetRewardRecord",
                            {{"current", 1}, {"rows", Json::array({rows[0]})}, {"total", "70x"}});
    toTheEnd(game);
    game.tap("加载更多");
    EXPECT_EQ(game.server().lastSent("DragonGuardian.GetRewardRecord")["Page"], 1);
    game.expectGone("加载更多");
}

// The record's pages pile up as the player reads back: of each the model keeps a page's rows, each with its time cut
// where no row's time reaches and nothing that the row does not draw.
TEST(LightingBoard, ARecordPageKeepsItsRowsAndOfEachWhatItDraws) {
    Client game = Client::inMainCity();
    const std::string huge(std::size_t{1} << 20, '9');
    Json rows = Json::array();
    // Only this first row is oversized: its time must be cut, its unknown field dropped and its
    // award kept whole. With the 39 plain rows below the reply has 40, so the page's own limit is
    // tested too.
    rows.push({{"time", huge}, {"award", Json::array({Json::array({1, 1, 1, 5})})}, {"extra", huge}});
    for (int row = 1; row < 40; ++row) rows.push({{"time", "10:24"}, {"award", Json::array()}});
    const auto model = std::make_shared<dragonVeinLocal::BoardModel>();
    game.server().replyNext("DragonGuardian.GetRewardRecord", {{"current", 2}, {"rows", rows}});
    model->request_rewardHistory(std::optional<Count>(2), {});
    game.wait(100);
    const Json& kept = model->recordNowPageList;
    ASSERT_EQ(kept.size(), dragonVeinLocal::BoardModel::recordPageSize);
    // Compared inside EXPECT_TRUE, so that a failure does not print a string of a million
    // characters.
    EXPECT_TRUE(kept[0]["time"].string() == common::clipped(huge, common::longestRowText));
    EXPECT_FALSE(kept[0].has("extra"));
    EXPECT_EQ(kept[0]["award"], rows[0]["award"]);
}

TEST(LightingBoard, APageThatComesAfterTheRecordsAreClosedOpensNothing) {
    Client game = Client::inMainCity();
    const Json rows = openRecords(game);
    toTheEnd(game);
    // Taken after the first page has arrived, so the hold catches the request for the second.
    const auto page = game.server().hold("DragonGuardian.GetRewardRecord");
    game.tap("加载更多");
    // The mask is shared, and the end of another command's loop closes it while this one waits.
    dataNetMod::closeLoadingView();
    game.tap("kit/close");
    page.answer({{"current", 2}, {"rows", rows}, {"total", "70x"}});
    game.wait(500);
    // The late page must not bring back the view that was closed while it was on its way.
    EXPECT_FALSE(game.sees("奖励记录"));
}

namespace {

// The team's body counts passed maps instead of a score. A strategy is already chosen, so one-key
// can be tapped straight away.
void openTeamBoard(Client& game, const Json& changes = {}) {
    Json body = {{"curMap", mapOf(3)}, {"power", 300}, {"myPassed", 2}, {"curStrategy", 4}};
    game.open(dragonVeinTeamBoardPath, SceneParams{DragonVeinBody{body.merge(changes)}});
    game.expect("真龙之力:");
}

}

TEST(TeamLightingBoard, CountsPassedMapsAndSendsItsOwnCommands) {
    Client game = Client::inMainCity();
    openTeamBoard(game);
    game.expect("通关数：2");
    EXPECT_FALSE(game.sees("dragon2"));
    // A fully lit curMap together with a nextMap makes this single lighting a pass, although it
    // lists only one step.
    game.server().replyNext("TeamDragonVein.LightVein", {{"curMap", mapOf(3, 3)},
                                                         {"nextMap", mapOf(4)},
                                                         {"lightingResult", Json::array({lit(1, 1, 1, 295)})},
                                                         {"power", 295},
                                                         {"myPassed", 3}});
    game.tap(answerRed);
    EXPECT_EQ(game.server().sent("TeamDragonVein.LightVein").size(), 1U);
    game.expect("通关数：3");
    game.expect("恭喜圣上通关！", 10'000);
    // Both lines stand clear below the view's heading.
    game.wait(500);
    // The lowest bottom edge of all the plaques is taken, so the line is clear of each of them.
    const double headingBottom = std::ranges::max(game.placesOf("kit/plaque"), {}, &Rect::bottom).bottom();
    EXPECT_GT(game.locate("恭喜圣上通关！").top(), headingBottom);
    game.tap("恭喜圣上通关！");
    game.wait(2500);
    // Four points are those of the next map; the passed one had three.
    EXPECT_EQ(game.count("point_base"), 4);
    // Exactly one, so no second copy of the counter stays behind when the map changes.
    EXPECT_EQ(game.count("通关数：3"), 1);
}

TEST(TeamLightingBoard, AOneKeyResultHasNoSummary) {
    Client game = Client::inMainCity();
    openTeamBoard(game);
    game.server().replyNext("TeamDragonVein.AutoLightVein",
                            {{"curMap", mapOf(3, 3)},
                             {"nextMap", mapOf(3)},
                             {"lightingResult", Json::array({lit(1, 1, 1, 0), lit(2, 1, 1, 0), lit(3, 1, 1, 0)})},
                             {"power", 270}});
    game.tap("一键点脉");
    // The team's pass opens under this heading with its goods alone, without the score summary
    // that the local board shows.
    game.expect("通关奖励", 10'000);
    EXPECT_TRUE(game.sees("获得道具"));
    EXPECT_FALSE(game.sees("探宝结果"));
    EXPECT_FALSE(game.sees("激活脉穴："));
}

TEST(LightingBoard, TheRankShowsTheRankTextByItsLimit) {
    const struct {
        Count myRank;
        Json limitRank;
        const char* shown;
    } cases[] = {{0, 100, "未上榜"}, {-1, 100, "-"}, {101, 100, "100+"}, {100, 100, "100"}, {5, Json(), "0+"}};
    for (const auto& [myRank, limitRank, shown] : cases) {
        Client game = Client::inMainCity();
        openBoard(game, 30);
        Json person = {{"myRank", myRank}, {"myScore", 40}, {"ranks", Json::array()}};
        // The key is left out for the last case, which is not the same as sending it with a null.
        if (limitRank.exists()) person.set("limitRank", limitRank);
        game.server().replyNext("DragonGuardian.RankV86", {{"person", person}});
        game.tap("排行");
        game.expect("积分榜");
        game.expect(shown);
        EXPECT_TRUE(game.sees("尚未有圣上登上排行榜"));
    }
}

// Closing the ranking takes away all of it, its rows and footer too: the board under it answers again.
TEST(LightingBoard, AClosedRankingLeavesTheBoardTakingTaps) {
    Client game = Client::inMainCity();
    // No strategy is set, so one-key answers with its tip at the end. That is enough to show that
    // the button takes taps again.
    openBoard(game, 300, {{"curMap", mapOf(20, 15)}});
    Json ranks = Json::array();
    for (int place = 1; place <= 12; ++place)
        ranks.push({{"name", "榜上" + std::to_string(place)}, {"score", 500 - place}});
    game.server().replyNext("DragonGuardian.RankV86",
                            {{"person", {{"myRank", 0}, {"limitRank", 100}, {"myScore", 0}, {"ranks", ranks}}}});
    game.tap("排行");
    game.expect("榜上12");
    game.tap("kit/close");
    game.expectGone("积分榜");
    EXPECT_FALSE(game.sees("榜上1")) << "no row stays";
    EXPECT_FALSE(game.sees("*进入排行榜前")) << "nor the footer";
    game.tap(answerRed);
    EXPECT_EQ(game.server().sent(lightCmd).size(), 1U);
    // The lighting's playback has to finish first, or the lock would swallow the tap on one-key.
    game.wait(2000);
    game.tap("一键点脉");
    game.expect("未选择策略");
}

TEST(LightingBoard, ALongMapDrawsAPointForEachCellOfTheGridAndEachJoinedPairOnce) {
    Json map = mapOf(5, 2);
    const Json line = map["tacticLine"][0];
    Json& tactic = map.edit("tactic");
    Json& lines = map.edit("tacticLine");
    // The five points are repeated to 5000 and their one line likewise. Drawing must be bounded by
    // the grid for points and by distinct pairs for lines: five points in a row join in 4 pairs,
    // and with two of them lit only the pair 1-2 is lit.
    for (int k = 5; k < 5000; ++k) tactic.push(tactic[k % 5]);
    for (int k = 1; k < 5000; ++k) lines.push(line);
    Client game = Client::inMainCity();
    openBoard(game, 100, {{"curMap", map}});
    EXPECT_EQ(game.count("point_base"), 195) << "the grid's cells";
    EXPECT_EQ(game.count("line_dark"), 4) << "the four pairs that the lines join";
    EXPECT_EQ(game.count("line_lit"), 1) << "the one pair whose ends are both lit";
}

/// Both boards' requests run their success or their failure, and their end, once: after a refusal, a quiet one, a
/// lost reply.
TEST(DragonVeinBoard, EveryWayARequestEndsRunsEachOfItsEndsOnce) {
    for (const dragonVeinLocal::Variant& variant : {dragonVeinLocal::localBoard, dragonVeinLocal::teamBoard}) {
        for (const Answer answer : everyAnswer) {
            SCOPED_TRACE(variant.commands.lightVein + " " + std::to_string(static_cast<int>(answer)));
            Client game = Client::inMainCity();
            const auto board = std::make_shared<dragonVeinLocal::BoardModel>(variant);
            // Only a granted request needs a body here; the other ways to end are chosen by the
            // answer given to countEnds.
            if (answer == Answer::granted) game.server().replyNext(variant.commands.lightVein, {{"power", 10}});
            const EndCounts lit = countEnds<dragonVeinLocal::LightingResult>(
                game, variant.commands.lightVein, answer,
                [&](Outcome<dragonVeinLocal::LightingResult> outcome) { board->request_lighting(1, outcome); });
            EXPECT_EQ(lit, expectedEnds(answer));
        }
    }
}
