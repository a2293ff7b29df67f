/*
 * Checks the figures and lists worked out for the beauties against fixed numbers. The tests put
 * rows into the store through setBeautyAtt, addBeautyAtt or gConfigure, and beautyMod reads that
 * same store, so the writes must come before the question. Charm left out of an attack query is
 * taken from her stored row.
 */
#include "modules/player/beautyMod.hpp"

#include <gmock/gmock.h>

#include "launch/rt.hpp"
#include "support/freshStore.hpp"

using namespace beautyMod;

using Beauties = FreshStore;

TEST_F(Beauties, AttackCountsIntimacyUpToItsCapAndCharmByGrade) {
    EXPECT_EQ(getAttPower(1, {1999, 0, 9}), 199);
    // Intimacy counts a tenth, up to 200, and charm is scaled by the grade asked about: 2500 gives
    // 200, while 100 charm gives 20 at grade 9 and 100 at grade 1.
    EXPECT_EQ(getAttPower(1, {2500, 100, 9}), 220);
    EXPECT_EQ(getAttPower(1, {0, 100, 1}), 100);

    // Her own grade adds its charm, whichever grade is asked about.
    setBeautyAtt(1, &gConfigure::Beauty::lv, 6);
    addBeautyAtt(1, &gConfigure::Beauty::charm, 30);
    EXPECT_EQ(getAttPower(1, {.lv = 1}), 10 + 30 + 60);
}

TEST_F(Beauties, DefenceAddsForceCultureAndSachets) {
    // The factor for force changes at 100000: 100400 gives 100000 * 0.5 + 400 * 0.25 = 50100.
    gConfigure::visitWorld().cfg = {.defFactorSmall = 0.5, .defFactorBig = 0.25, .defVisitTimesFactor = 3};
    EXPECT_EQ(getDefPower({.id = 1}), 500);
    EXPECT_EQ(getDefPower({.id = 1, .force = 100400}), 500 + 50000 + 100);
    EXPECT_EQ(getDefPower({.id = 1, .nCulture = 10300, .nVisitTimes = 2}), 500 + 3 + 6);
    EXPECT_EQ(getDefPower({.id = 1, .nSachet = 8}), 500 + 72);
}

TEST_F(Beauties, OnlyCrossingTheThresholdOfAStrengthSkillSwitchesIt) {
    EXPECT_EQ(beautySkillWork(1, 99, 100), 1);
    EXPECT_EQ(beautySkillWork(1, 100, 99), -1);
    EXPECT_EQ(beautySkillWork(1, 100, 1000), 0);
    switchOn("beautySkill_1k");
    EXPECT_EQ(beautySkillWork(1, 100, 1000), 1);
}

TEST_F(Beauties, AForceMilestoneIsListedOnceAndAJourneyEnds) {
    for (const int id : {1, 2, 3}) setBeautyAtt(id, &gConfigure::Beauty::force, 1000);
    // An id must be flagged here and must have reached the milestone since login: 1 is not
    // flagged, and 3 already had its 1000 at login.
    for (const int id : {2, 3}) setBeautyCustomCheck(id);
    setBeautyAtt(3, &gConfigure::Beauty::loginForce, 1000);
    EXPECT_THAT(getBeautyCustomCheck(true), testing::ElementsAre(2));
    EXPECT_TRUE(getBeautyCustomCheck().empty());

    gConfigure::visitWorld().tInVisit = {Stamp2010(50), {2}};
    // The end is inclusive: second 50 still belongs to the journey.
    rt->netTotalSeconds = 50;
    EXPECT_TRUE(judegeBeautyInVisit(2));
    EXPECT_FALSE(judegeBeautyInVisit(1));
    rt->netTotalSeconds = 51;
    EXPECT_FALSE(judegeBeautyInVisit(2));
}
