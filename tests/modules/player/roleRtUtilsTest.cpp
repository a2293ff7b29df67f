/*
 * Checks the player's resources, ids and star levels. A stock is kept as two numbers, a plain one
 * and an exact one read with isBigNum, and they can drift apart through fractions or at the cap.
 * The expected values build on food and silver starting at 2000 in a fresh store.
 */
#include "modules/player/roleRtUtils.hpp"

#include "store/immortals.hpp"
#include "store/strength.hpp"
#include "support/freshStore.hpp"

using namespace roleRtUtils;

using Role = FreshStore;

// This lies just below 2^53 = 9007199254740992, so a double still holds every whole number up to
// it exactly.
constexpr Count plainCap = 9'000'000'000'000'000;

TEST_F(Role, FractionsAreKeptButNotRead) {
    addFoodNum(0.7);
    EXPECT_EQ(getFoodNum(), 2000);
    // The plain stock is now 2000 + 0.7 + 0.5 = 2001.2 and reads as 2001; the exact one drops each
    // fraction as it is added and stays at 2000.
    addFoodNum(0.5);
    EXPECT_EQ(getFoodNum(), 2001);
    EXPECT_EQ(getFoodNum(isBigNum).toString(), "2000");
    EXPECT_EQ(getSilverNum(), 2000);
}

TEST_F(Role, AnAdditionThatReachesTheCapOnlyRaisesTheExactStock) {
    setSilverNum(plainCap - 10);

    // The sum would reach plainCap, so the plain stock is left as it was instead of being clamped.
    // From here on the two differ by 10, and the next change moves both.
    addSilverNum(10);
    EXPECT_EQ(getSilverNum(), plainCap - 10);
    EXPECT_EQ(getSilverNum(isBigNum).toInt64(), plainCap);

    addSilverNum(-5);
    EXPECT_EQ(getSilverNum(), plainCap - 15);
    EXPECT_EQ(getSilverNum(isBigNum).toInt64(), plainCap - 5);

    setSilverNum(0);
    // The delta is measured from the starting 2000, however large the stock was in between.
    EXPECT_EQ(gConfigure::strength().money.delta, -2000);
    EXPECT_EQ(getSilverNum(isBigNum).toInt64(), 0);
}

TEST_F(Role, AStockKeepsItsDigitsUpToTheServersLimit) {
    const struct {
        Json sent;
        Count plain;
        const char* exact;
    } cases[] = {
        {"123456789012345678", plainCap, "123456789012345678"},
        {123456789012345679, plainCap, "123456789012345679"},
        {"1234567890123456789012345", plainCap, "9000000000000000000"},
        {12.9, 12, "12"},
        {Json(), 0, "0"},
    };
    // Above plainCap the plain number is cut while the exact one keeps its digits, up to
    // 9000000000000000000, which still fits a signed 64-bit integer.
    for (const auto& [sent, plain, exact] : cases) {
        setSoldierNum(sent);
        EXPECT_EQ(getSoldierNum(), plain) << sent;
        EXPECT_EQ(getSoldierNum(isBigNum).toString(), exact) << sent;
    }
}

TEST_F(Role, OnlyTheResourcesNamedAreSet) {
    // A zero that is sent is a value, not a missing one: food drops to 0 while the unnamed silver
    // stays.
    setRoleRes({{"Gold", 7}, {"Food", 0}});
    EXPECT_EQ(getGoldNum(), 7);
    EXPECT_EQ(getFoodNum(), 0);
    EXPECT_EQ(getSilverNum(), 2000);
}

TEST_F(Role, TheSoleIdFallsBackToTheRoleId) {
    setRoleId(42);
    EXPECT_EQ(getSoleRoleId(), "42");
    setSoleRoleId("3_42");
    EXPECT_EQ(getSoleRoleId(), "3_42");
}

TEST_F(Role, TheStarsAreSetAndReadUnderOppositeNumbers) {
    using gConfigure::FuXingLevel;
    using gConfigure::LuXingLevel;
    gConfigure::Asgard() = {.luXing = {{.lv = 5, .breakChance = 1}, {.lv = 5, .breakChance = 2}},
                            .fuXing = {{.lv = 3, .talent = 1}, {.lv = 3, .talent = 2}}};
    EXPECT_EQ(getluXingEffect(&LuXingLevel::breakChance), 0);

    setAsgard(1, 5);
    setAsgard(2, 3);

    EXPECT_EQ(getAsgardLv(2), 5);
    EXPECT_EQ(getAsgardLv(1), 3);
    EXPECT_EQ(getAsgardLv(3), -1);
    // Each table has two rows for the level reached: the luXing lookup takes the first of them,
    // the fuXing lookup the last.
    EXPECT_EQ(getluXingEffect(&LuXingLevel::breakChance), 1);
    EXPECT_EQ(getfuXingEffect(&FuXingLevel::talent), 2);
}
