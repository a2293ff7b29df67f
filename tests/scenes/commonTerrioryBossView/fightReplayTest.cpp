/*
 * Tests the replay of a stronghold fight, on screen from a scripted campaign reply and directly
 * through the functions that hold the sequence. A report lists both sides and the rounds;
 * initFightSequence stores it, and getFightSequence returns either all rounds or one by its
 * number, counted from 1.
 */
#include <gtest/gtest.h>

#include "scenes/commonTerrioryBossView/model.hpp"
#include "support/client.hpp"

using namespace commonTerrioryBossView;

namespace {

/// Three of the player's ministers against a garrison of two, who fall in three rounds.
const Json report = *Json::parse(R"({
  "attackers": [
    {"ministerId": 1, "skinId": 0, "maxBlood": 9000},
    {"ministerId": 2, "skinId": 0, "maxBlood": 12000},
    {"ministerId": 3, "skinId": 0, "maxBlood": 8000}
  ],
  "defenders": [{"ministerId": 4, "skinId": 0, "maxBlood": 7000}, {"ministerId": 5, "skinId": 0, "maxBlood": 11000}],
  "roundList": [
    {"attacker": {"ministerId": 1, "beforeBlood": 9000, "afterBlood": 3200},
     "defender": {"ministerId": 4, "beforeBlood": 7000, "afterBlood": 0}},
    {"attacker": {"ministerId": 1, "beforeBlood": 3200, "afterBlood": 0},
     "defender": {"ministerId": 5, "beforeBlood": 11000, "afterBlood": 8400}},
    {"attacker": {"ministerId": 2, "beforeBlood": 12000, "afterBlood": 4100},
     "defender": {"ministerId": 5, "beforeBlood": 8400, "afterBlood": 0}}
  ],
  "isWin": true
})");

}

TEST(FightReplay, APlayerWhoFoughtForNoStrongholdHasNoReport) {
    Client game = Client::inMainCity();
    game.tap("据点战报");
    game.expect("暂无战报");
    EXPECT_FALSE(game.sees("回合"));
}

TEST(FightReplay, AReportPlaysRoundByRoundAndThenShowsItsResult) {
    Client game = Client::inMainCity();
    // The latest of his reports is replayed.
    game.server().replyNext("Campaign.Enter", {{"reports", Json::array({Json::object(), report})}});
    game.tap("据点战报");
    game.expect("第1回合");
    const Rect versus = game.locate("boss_vs");
    for (const char* party : {"我方", "敌方"}) EXPECT_FALSE(game.locate(party).overlaps(versus)) << party;
    // The steps are awaited in playing order. The first blow takes 7000 to 0 and shows -7000,
    // leaving one defender for round 2; the attacker who falls there leaves two for round 3.
    for (const char* step :
         {"第1回合", "我方  3人", "-7000", "第2回合", "敌方  1人", "第3回合", "我方  2人", "战斗胜利"})
        game.expect(step);
    game.wait(600);
    game.tap(Point{375, 1200});
    game.expectGone("回合");
    // Closing the replay does not discard the stored sequence.
    EXPECT_EQ(getFightSequence().value().size(), 3);
}

// A garrison of the enemy's men is named as the cast names them, not after the player's ministers of those numbers.
TEST(FightReplay, TheEnemysMenAreNamedAsTheCastNamesThem) {
    Client game = Client::inMainCity();
    // Edits a copy, as the report is shared by the tests. The number changes both in the garrison
    // and in the round, because a round refers to its fighters by number.
    Json enemy = report;
    enemy.edit("defenders").editItems()[0].set("ministerId", 9101);
    enemy.edit("roundList").editItems()[0].edit("defender").set("ministerId", 9101);
    game.server().replyNext("Campaign.Enter", {{"reports", Json::array({enemy})}});
    game.tap("据点战报");
    game.expect("第1回合");
    // The name is written vertically, with a line break between its characters.
    game.expect("宫\n本\n大\n佐");
}

TEST(FightReplay, AMinisterListedTwiceOrNotAtAllStillGetsARound) {
    Sandbox box;
    // Before a report is stored, both forms of the call return nothing.
    EXPECT_FALSE(getFightSequence() || getFightSequence(1));
    const auto member = [](int id, int skin) {
        return Json{{"ministerId", id}, {"skinId", skin}, {"maxBlood", skin * 10}};
    };
    const Json round = {{"attacker", {{"ministerId", 1}}}, {"defender", {{"ministerId", 9}}}};
    initFightSequence({{"attackers", {member(1, 5), member(2, 6), member(1, 7)}},
                       {"defenders", {member(3, 5), member(4, 6)}},
                       {"roundList", Json::array({round})}});

    const bossView::Round first = getFightSequence(1).value();
    // Minister 1 is listed twice and the later entry wins: skin 7 gives 70 blood, not 50. The
    // number of attackers still counts both entries.
    EXPECT_EQ(first.fightContent.attacker.maxBlood, 70);
    EXPECT_EQ(first.attackNum, 3);
    // Number 9 is not in the garrison, so the round gets a defender with zero blood and skin 0
    // instead of being dropped.
    EXPECT_EQ(first.fightContent.defender.maxBlood, 0);
    EXPECT_EQ(first.fightContent.defender.skinId, 0);
    EXPECT_EQ(first.defendNum, 1);
    // One past the last round gives an empty result.
    EXPECT_FALSE(getFightSequence(2));
}
