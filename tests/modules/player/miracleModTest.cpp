/*
 * Checks which configured miracle is won and how its banner plays. judgeMiracle walks the ids
 * upwards and returns the first row that fits the effect, the day and the chance, so
 * rt->netTotalDay and miracleConfig must be set before it is called. showAnimation takes an id
 * directly and needs no draw.
 */
#include "modules/player/miracleMod.hpp"

#include "launch/rt.hpp"
#include "store/immortals.hpp"
#include "store/minister.hpp"
#include "support/client.hpp"
#include "support/freshStore.hpp"

namespace {

// Both days are inclusive, so the default row lasts for day 10 alone; a chance of 0 or 100 leaves
// nothing to luck.
gConfigure::MiracleConfig miracle(int effect, double value, double chance, Count lastDay = 10) {
    return {.EffectID = effect, .EffectValue = value, .StartTime = 10, .EndTime = lastDay, .LowerProbability = chance};
}

}

using MiracleRoll = FreshStore;

TEST_F(MiracleRoll, TheFirstWinnerOfTodayGivesItsEffect) {
    rt->netTotalDay = 10;
    // For effect 5, row 1 has no chance and row 2 ended on day 9, so row 3 wins and its 30 comes
    // back as 0.3. The walk stops at the missing id 5 and never reaches row 6.
    gConfigure::Asgard().miracleConfig = {{1, miracle(5, 10, 0)},
                                          {2, miracle(5, 20, 100, 9)},
                                          {3, miracle(5, 30, 100)},
                                          {4, miracle(3, 3, 100)},
                                          {6, miracle(1, 50, 100)}};
    const auto soldiers = miracleMod::judgeMiracle(5).value();
    EXPECT_EQ(soldiers.miracleIndex, 3);
    EXPECT_EQ(soldiers.effect, 0.3);
    EXPECT_FALSE(miracleMod::judgeMiracle(1)) << "it lies behind a gap in the ids";

    // The minister's level limits the gain: at 98 the configured 3 shrinks to 2, and at 99 nothing
    // is won.
    gConfigure::minister().at(7).lv = 98;
    EXPECT_EQ(miracleMod::judgeMiracle(3, 7).value().effect, 2);
    gConfigure::minister().at(7).lv = 99;
    EXPECT_FALSE(miracleMod::judgeMiracle(3, 7));
}

TEST(MiracleBanner, ItGoesByItselfButItsGoldWaitsForATap) {
    Client game = Client::inMainCity();
    gConfigure::Asgard().miracleConfig[1] = {"财神驾到", "钦天监认证", miracleMod::Effect::gold, 88};
    miracleMod::showAnimation(1);
    game.wait(1100);
    game.expect("财神驾到");
    game.wait(400);
    EXPECT_FALSE(game.sees("财神驾到"));

    game.wait(2000);
    game.tap("+ 88");
    EXPECT_FALSE(game.sees("+ 88"));
}
