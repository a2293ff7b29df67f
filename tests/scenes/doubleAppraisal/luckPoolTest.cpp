/*
 * Drives the lucky pool, where teams take turns to pick a box, from scripted bodies. A case opens
 * the scene with one body and lets the polls answer with another, so each test decides what
 * changes between the two. Poll answers are set up before the scene opens, since polling starts by
 * itself about a second apart and goes on until the pool has ended. The cases cover whose turn it
 * is, prizes credited once however often a poll repeats them, the polling itself and the layout of
 * the map.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "modules/navigation/params/doubleAppraisal.hpp"
#include "modules/player/propMod.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"
#include "support/outcomeCounts.hpp"

namespace {

constexpr auto pollCmd = "DoubleAppraisal.EnterLuckPool";
constexpr auto pickCmd = "DoubleAppraisal.SelectLuckBox";
constexpr auto closedBox = "appraisal_box.png";
constexpr int prizeItem = 280;

/// Three boxes in a row; `pool` lays its fields over a pool of three teams in its first round.
Json poolBody(const Json& pool = {}, const Json& boxes = {}) {
    // Boxes get posX 0 to 2 in order, so a box's posX is also its index in the list. The changes
    // in `boxes` rely on that: each must name a posX from 0 to 2.
    Json list = Json::array();
    for (int x = 0; x < 3; ++x) list.push({{"posX", x}, {"posY", 0}});
    for (const Json& box : boxes.items()) list.editItems()[static_cast<std::size_t>(box["posX"].integer())].merge(box);
    // The defaults let team 1 pick: first round, own team 1, round state 1. A boxList given in
    // `pool` takes the place of the three boxes.
    Json data = {{"teamNameList", Json::array({"甲队", "乙队", "丙队"})},
                 {"curRoundIndex", 1},
                 {"myTeamIndex", 1},
                 {"roundState", 1},
                 {"roundCdTime", 9},
                 {"boxList", list}};
    return {
        {"teamId", "90001"}, {"cdTime", 600}, {"finalBigReward", {2, 285, 0, 1}}, {"luckPoolData", data.merge(pool)}};
}

void openPool(Client& game, const Json& body) {
    game.open(doubleAppraisalLuckPoolPath, SceneParams{DoubleAppraisalBody{body}});
    game.expect("奖池结束倒计时：");
}

// An item without a record counts as 0, so the tests can compare before and after without a
// special case.
Count held(int item) { return propMod::getPropNumber(item).value_or(0); }

}

// The expected results fit the team on turn being (round - 1) mod teams + 1: with three teams,
// rounds 4 and 7 give team 1 and round 5 gives team 2, while a lone team is on turn in round 5
// too. No own team, no teams or round state 2 also refuse the pick.
TEST(LuckyPool, ThePickFollowsTheTurnRule) {
    const struct {
        int teams;
        int round;
        int myTeam;
        int roundState;
        bool sends;
    } cases[] = {{3, 4, 1, 1, true},  {3, 5, 1, 1, false}, {3, 7, 1, 1, true}, {1, 5, 1, 1, true},
                 {3, 1, 0, 1, false}, {0, 1, 1, 1, false}, {3, 1, 1, 2, false}};
    for (const auto& [teams, round, myTeam, roundState, sends] : cases) {
        Client game = Client::inMainCity();
        Json names = Json::array();
        for (int team = 1; team <= teams; ++team) names.push("队" + std::to_string(team));
        // The polls repeat the opening body, so that one arriving before the tap cannot change
        // whose turn it is.
        game.server().replyAlways(pollCmd, poolBody({{"teamNameList", names},
                                                     {"curRoundIndex", round},
                                                     {"myTeamIndex", myTeam},
                                                     {"roundState", roundState}}));
        openPool(game, poolBody({{"teamNameList", names},
                                 {"curRoundIndex", round},
                                 {"myTeamIndex", myTeam},
                                 {"roundState", roundState}}));
        game.server().replyNext(pickCmd, {});
        game.tapNth(closedBox, 1);
        EXPECT_EQ(game.server().sent(pickCmd).size(), sends ? 1U : 0U) << teams << " " << round << " " << myTeam;
        if (!sends) game.expect("不在我的回合");
    }
}

TEST(LuckyPool, ASecondPickIsRefusedOnTheClient) {
    Client game = Client::inMainCity();
    game.server().replyAlways(pollCmd, poolBody());
    openPool(game, poolBody());
    // The reply is empty and the polls bring no mySelectPos, so the client must remember its own
    // pick to refuse the second tap.
    game.server().replyNext(pickCmd, {});
    game.tapNth(closedBox, 1);
    EXPECT_EQ(game.server().lastSent(pickCmd)["posX"], 0);
    game.tapNth(closedBox, 2);
    game.expect("已做出决策");
    EXPECT_EQ(game.server().sent(pickCmd).size(), 1U);
}

// A box is credited when it opens at the player's own pick. In the second case the reply is
// already in round 2 and no longer names the pick, so the credit rests on the position from the
// poll before and on openRoundIndex 1. In the third, the player's pick is at 1 while the opened
// box is at 0.
TEST(LuckyPool, TheOwnBoxIsCreditedOnceEvenWhenItsShowWasMissed) {
    const Json opened = Json::array({{{"posX", 0}, {"item", {2, prizeItem, 0, 1}}, {"openRoundIndex", 1}}});
    const Json mine = {{"posX", 0}, {"posY", 0}};
    const struct {
        const char* what;
        Json reply;
        Count credited;
    } cases[] = {
        {"in its show phase", poolBody({{"roundState", 2}, {"mySelectPos", mine}}, opened), 1},
        {"a round later", poolBody({{"curRoundIndex", 2}}, opened), 1},
        {"a teammate's box", poolBody({{"roundState", 2}, {"mySelectPos", {{"posX", 1}, {"posY", 0}}}}, opened), 0},
    };
    for (const auto& [what, reply, credited] : cases) {
        Client game = Client::inMainCity();
        const Count before = held(prizeItem);
        // Answers the first poll alone; the later ones get the case's reply. The text is compared
        // as a std::string because two char pointers would compare addresses.
        game.server().replyNext(pollCmd,
                                poolBody({{"mySelectPos", what == std::string("a teammate's box") ? Json() : mine}}));
        game.server().replyAlways(pollCmd, reply);
        openPool(game, poolBody());
        // Several polls fit into 4 seconds and repeat the same opened box, so a second credit
        // would show in the count.
        game.wait(4000);
        EXPECT_EQ(held(prizeItem), before + credited) << what;
    }
}

TEST(LuckyPool, AnEndedPoolShowsItsResultAndIsNeverPolled) {
    Client game = Client::inMainCity();
    const Count before = held(285);
    // Already ended on opening, so there is nothing to ask. No winning team is given, and the
    // final prize in the body must not be credited.
    openPool(game, poolBody({{"isEnd", true}}));
    game.expect("本组无人获得终极奖励");
    game.wait(3000);
    EXPECT_TRUE(game.server().sent(pollCmd).empty());
    EXPECT_EQ(held(285), before);
    game.tap("本组奖池已结束");
    EXPECT_TRUE(game.isIn(Scene::SCENE_DOUBLEAPPRAISAL));
}

TEST(LuckyPool, TheWinnersPrizeComesOnceBeforeTheResult) {
    Client game = Client::inMainCity();
    const Count before = held(285);
    // The winner's index, 1, equals myTeamIndex, so the prize goes to this player. One member has
    // an empty name, which the result has to cope with.
    const Json winner = {{"teamName", "甲队"}, {"teamList", Json::array({{{"name", "顾清辞"}}, {{"name", ""}}})}};
    game.server().replyAlways(
        pollCmd, poolBody({{"isEnd", true}, {"finalBigRewardTeamIndex", 1}, {"finalBigRewardTeam", winner}}));
    openPool(game, poolBody());
    game.expect("终极大奖");
    EXPECT_EQ(held(285), before + 1);
    // The result waits behind the prize box, so that has to be dismissed before its text can
    // appear.
    dismissRewards(game, "终极大奖");
    game.expect("获得终极奖励");
    game.wait(3000);
    // The poll that reports the end is also the last one.
    EXPECT_EQ(game.server().sent(pollCmd).size(), 1U);
    EXPECT_EQ(held(285), before + 1);
}

TEST(LuckyPool, PollsAboutOnceASecondAndAgainWhateverEndedTheLast) {
    Client game = Client::inMainCity();
    game.server().replyAlways(pollCmd, poolBody());
    openPool(game, poolBody());
    game.server().forgetSent();
    game.wait(5000);
    const std::size_t polls = game.server().sent(pollCmd).size();
    // Five seconds at about one poll a second, with one to spare on either side for timing.
    EXPECT_GE(polls, 4U);
    EXPECT_LE(polls, 6U);
    // Whatever ends a poll, the next follows about a second later.
    for (const Json& envelope : {Json(), Json({{"Stat", 1}}), Json({{"Stat", 870702}, {"uiType", 2}})}) {
        if (envelope.isNull()) {
            game.server().dropNext(pollCmd);
        } else {
            game.server().replyNextEnvelope(pollCmd, envelope);
        }
        game.server().forgetSent();
        game.wait(3000);
        // The first poll counted takes the failing answer; a second within 3 seconds shows that
        // polling went on.
        EXPECT_GE(game.server().sent(pollCmd).size(), 2U) << envelope.dump();
    }
}

// A reply that sends the player to the main city shows its box even to the silent poll: while it waits nothing more
// is asked, and its button leads to the main city, not to the login.
TEST(LuckyPool, APollSentToTheMainCityAsksNothingMoreWhileItsBoxWaits) {
    Client game = Client::inMainCity();
    game.server().replyAlways(pollCmd, poolBody());
    openPool(game, poolBody());
    expectAPollToWaitForTheMainCitysBox(game, pollCmd, 2000, 15'000);
}

TEST(LuckyPool, TheRoundCountdownMovesOnlyWithAPoll) {
    Client game = Client::inMainCity();
    // Holding the poll back leaves the opening body's roundCdTime of 9 in force. Time passing
    // alone must not bring up the "yellow18" picture; the answer with 7 does.
    const auto poll = game.server().hold(pollCmd);
    openPool(game, poolBody());
    game.expect("甲队");
    game.expect("决策阶段");
    EXPECT_FALSE(game.sees("yellow18"));
    game.wait(1200);
    poll.answer(poolBody({{"roundCdTime", 7}}));
    game.expect("yellow18");
}

TEST(LuckyPool, TheTeamPanelSlidesOutAndBack) {
    Client game = Client::inMainCity();
    game.server().replyAlways(pollCmd, poolBody());
    openPool(game, poolBody());
    const double shownAt = game.locate("arrow_left").center().x;
    game.tap("arrow_left");
    game.wait(300);
    // The panel moves 252 to the left with its arrow, which stays on the screen so that the same
    // tap can bring it back.
    EXPECT_NEAR(game.locate("arrow_left").center().x, shownAt - 252, 1);
    EXPECT_FALSE(game.sees("1.甲队"));
    game.tap("arrow_left");
    game.wait(300);
    EXPECT_NEAR(game.locate("arrow_left").center().x, shownAt, 1);
}

TEST(LuckyPool, BothEndColumnsOfTheMapStandClearOfTheCurtainsAndTheListOfTeamsCoversNoBox) {
    // The stand-in's pool of eight columns fits beside the list; a wider one is centred on the map.
    for (const int columns : {8, 10}) {
        SCOPED_TRACE(columns);
        Client game = Client::inMainCity();
        Json grid = Json::array();
        for (int x = 0; x < columns; ++x)
            for (int y = 0; y < 5; ++y) grid.push({{"posX", x}, {"posY", y}});
        const Json body = poolBody({{"boxList", grid}});
        game.server().replyAlways(pollCmd, body);
        openPool(game, body);
        // What shows of the boxes and the curtains, cut to the screen.
        const auto leftmost = [&game](std::string_view name) {
            // The smallest left edge among the places found. At least one place is needed, since
            // std::ranges::min has no result for an empty range.
            return std::ranges::min(game.placesOf(name), {}, &Rect::left);
        };
        const auto rightmost = [&game](std::string_view name) {
            return std::ranges::max(game.placesOf(name), {}, &Rect::right);
        };

        // Before any drag the map shows its first column, which must start where the left curtain
        // ends.
        EXPECT_GE(leftmost(closedBox).left(), leftmost("chuanglian").right());
        if (columns == 8) {
            const Rect teams = game.locate("team_list_bg");
            for (const Rect& box : game.placesOf(closedBox))
                EXPECT_FALSE(box.overlaps(teams)) << "a box under the list";
        }
        // Two drags of 700 to the left bring the last column into view, and the wait lets the map
        // settle before the right edges are compared.
        game.drag({700, 1100}, {0, 1100});
        game.drag({700, 1100}, {0, 1100});
        game.wait(600);
        EXPECT_LE(rightmost(closedBox).right(), rightmost("chuanglian").left());
    }
}
