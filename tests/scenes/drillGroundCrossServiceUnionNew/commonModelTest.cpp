/*
 * Covers the drill ground's match request, the settling of its cost, and the merge of server
 * updates into the local ministers. The request tests script the server's replies, let time pass
 * with wait, and then compare the requests sent, the callbacks run and the gold left. The switch
 * that selects the command has to be set before the request is made. The merge tests work on plain
 * vectors and need no client.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "modules/player/roleRtUtils.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/commonModel.hpp"
#include "support/client.hpp"
#include "support/threadClock.hpp"

namespace {

using namespace drillGround::commonModel;

constexpr auto match = "JiaoChangUnion.MatchRival";

/// The older drill ground, whose match is "JiaoChangUnion.MatchRival".
void useOlderDrillGround(Client& game) { game.setSwitch("newDrillGroundUnion", 0); }

}

TEST(DrillGroundMatch, ACatchAsksAgainWhileTheServerSaysRegainAndThenTimesOut) {
    Client game = Client::inMainCity();
    useOlderDrillGround(game);
    // The reply has both the wish for another try and a cost. The unchanged purse below shows that
    // the cost is not taken while regain is set.
    game.server().replyAlways(match, {{"regain", true}, {"consume", {1, 4, 0, 5}}});
    int successes = 0, failures = 0;
    const auto goldBefore = roleRtUtils::getGoldNum();
    request_matchEnemy({.roleId = 7, .nFightType = FIGHTYPE_CATCH},
                       {[&](const Json&) { ++successes; }, [&] { ++failures; }});
    // Long enough for the repeated requests to run into the time limit; more than ten must have
    // gone out by then.
    game.wait(12'000);
    game.expect("请求超时,请稍后重试！");
    EXPECT_GT(game.server().sent(match).size(), 10u);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore);
    game.tap("确  定");
    // One failure is reported for the whole series, not one for each attempt.
    EXPECT_EQ(failures, 1);
}

TEST(DrillGroundMatch, ACatchEndsWithTheFirstReplyThatNeedsNoMoreAndPaysOnce) {
    Client game = Client::inMainCity();
    useOlderDrillGround(game);
    // The replies are used in the order they are queued: the first asks for another try, the
    // second ends the series and carries the cost.
    game.server().replyNext(match, {{"regain", true}});
    game.server().replyNext(match, {{"consume", {1, 4, 0, 5}}});
    int successes = 0;
    const auto goldBefore = roleRtUtils::getGoldNum();
    request_matchEnemy({.roleId = 7, .nFightType = FIGHTYPE_CATCH}, {[&](const Json&) { ++successes; }});
    // Three seconds leave room for a third request, so a count of two shows that the asking has
    // really stopped.
    game.wait(3000);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(game.server().sent(match).size(), 2u);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 5);
}

TEST(DrillGroundMatch, ACatchOfAnNpcAsksOnceAndOtherFightsSendTheirType) {
    Client game = Client::inMainCity();
    useOlderDrillGround(game);
    // The server keeps asking for another try, but a catch aimed at an npc ignores that: one
    // request, and its reply counts as success.
    game.server().replyAlways(match, {{"regain", true}});
    int successes = 0;
    request_matchEnemy({.npcId = 3, .nFightType = FIGHTYPE_CATCH, .isNpc = true}, {[&](const Json&) { ++successes; }});
    game.wait(2000);
    EXPECT_EQ(game.server().sent(match).size(), 1u);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(game.server().lastSent(match)["nType"], 4);
    EXPECT_EQ(game.server().lastSent(match)["sceneType"], 2);
    EXPECT_FALSE(game.server().lastSent(match).has("roleId"));
}

TEST(DrillGroundMatch, CostsAreTakenWhateverTheSignOfATupleAndByTheSignOfAList) {
    // A flat tuple costs the size of its amount, so 5 and -5 both take 5. In a list the signed
    // amounts are added: 3 and 2 take 5, while -3 alone raises the purse by 3.
    const struct {
        Json consume;
        Count taken;
    } cases[] = {{{1, 4, 0, 5}, 5},
                 {{1, 4, 0, -5}, 5},
                 {Json::array({{1, 4, 0, 3}, {1, 4, 0, 2}}), 5},
                 {Json::array({{1, 4, 0, -3}}), -3}};
    for (const auto& [consume, taken] : cases) {
        Json body = {{"consume", consume}};
        // A new client for each case, so no cost carries over into the next.
        Client game = Client::inMainCity();
        const auto goldBefore = roleRtUtils::getGoldNum();
        applyConsume(body);
        EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - taken) << consume.dump();
    }
}

TEST(DrillGroundMatch, TheNewSwitchSendsTheOtherCommand) {
    Client game = Client::inMainCity();
    game.setSwitch("newDrillGroundUnion", 1);
    request_matchEnemy({}, {});
    game.wait(500);
    EXPECT_FALSE(game.server().sent("JiaoChangUnion.MatchCompetitor").empty());
}

TEST(DrillGroundMatch, TheMergeTouchesOnlyTheFieldsALocalRecordHas) {
    // Fields are optional: the first record has no strong, the second no currentBlood. A strong of
    // 0 is present and can be updated, which is different from a missing one.
    std::vector<LocalMinister> local = {{.id = 1, .combat = 10, .currentBlood = 20},
                                        {.id = 2, .combat = 1, .strong = 0}};
    const std::vector<MinisterUpdate> updates = {{.id = 1, .atk = 11, .curBlood = 21, .pvp = 31}, {.id = 2, .pvp = 5}};
    updateLocalMinisterList(&local, &updates);
    EXPECT_EQ(local[0].combat, 11);
    EXPECT_EQ(local[0].currentBlood, 21);
    // The update did carry pvp 31, but the record has no strong to receive it.
    EXPECT_FALSE(local[0].strong);
    // The second update has no atk, so the old value stays.
    EXPECT_EQ(local[1].combat, 1);
    EXPECT_EQ(local[1].strong, 5);
    // A null list must be accepted and leave nothing to do.
    updateLocalMinisterList(nullptr, &updates);
}

TEST(DrillGroundMatch, AMergeLooksEachMinisterUpOnceAndTheLastUpdateOfAFieldHolds) {
    // A server's list as long as this took some seconds when every minister walked every update.
    constexpr int ministers = 20000;
    std::vector<LocalMinister> local;
    std::vector<MinisterUpdate> updates;
    for (int id = 1; id <= ministers; ++id) {
        local.push_back({.id = id, .combat = 1, .strong = 1});
        // The updates run in the opposite order to the records, so matching by position would
        // fail. Each atk is twice the id: minister 2 gets 4 and the last one 40000.
        updates.push_back({.id = ministers + 1 - id, .atk = 2.0 * (ministers + 1 - id)});
    }
    updates.push_back({.id = 1, .atk = 7});
    updates.push_back({.id = 1, .pvp = 9});
    // An update without an id must not land on anyone.
    updates.push_back({.atk = 5});
    const auto start = ThreadClock::now();
    updateLocalMinisterList(&local, &updates);
    // Comparing every record with every update would take about 400 million steps. The limit is
    // far above what one lookup for each record needs.
    EXPECT_LT(ThreadClock::now() - start, std::chrono::milliseconds(500));
    EXPECT_EQ(local[0].combat, 7) << "the later of two updates of one field";
    EXPECT_EQ(local[0].strong, 9) << "a later update without the field keeps the earlier one's";
    EXPECT_EQ(local[1].combat, 4);
    EXPECT_EQ(local.back().combat, 2.0 * ministers);
    EXPECT_FALSE(local.back().currentBlood);
}
