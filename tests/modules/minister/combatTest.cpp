/*
 * Checks how ministers' talents, combat values, breakthrough odds and treasure texts are put
 * together from their many sources. The fixture resets the store for each case, which then
 * switches features on, writes sources straight into records and configuration tables, and calls
 * the calculation. The suite names are aliases of that one fixture, so they group the reports
 * without differing in setup. Expected values are often written as sums, one term per source, so
 * that a failure can be traced to its term.
 */
#include "modules/minister/combat.hpp"

#include "config/visitWorld1.hpp"
#include "court.hpp"
#include "lib/func/ministerValues.hpp"
#include "modules/minister/beastMod.hpp"
#include "modules/minister/naturalGifts.hpp"
#include "modules/minister/princeMod.hpp"
#include "modules/minister/talents.hpp"
#include "modules/minister/treasures.hpp"
#include "store/beauty.hpp"
#include "store/settings/ministerPK.hpp"
#include "store/strength.hpp"

using namespace ministerMod;
using naturalGiftCfg::GiftType;
using enum gEnum::MinisterTreasureHalo;
using enum gEnum::MinisterTreasureHaloEffectTarget;

namespace {

/// Gives an owned minister a treasure whose level n unlocks the first n steps, and raises it to the top.
void giveTreasure(int id, const std::vector<std::vector<TreasureHaloEffect>>& steps) {
    // Both switches are needed: the first turns treasures on at all, the second selects the form
    // in which a step holds a list of effects.
    turn("ministerTreasure", 1);
    turn("optimize8_5", 1);
    TreasureHalo halo{.ministerId = id};
    // The configurations start with an empty entry for level 0, so that the entry at index n
    // describes level n.
    TreasureStrengthGroup group{.ministerIds = {id}, .configs = {{}}};
    int lv = 0;
    for (const auto& effects : steps) {
        halo.effectList.push_back({.lv = ++lv, .effect = effects});
        // Reads `lv` after the line above has raised it, so both entries speak of the same level.
        // The piece count is the price of reaching that level: with two steps, going from level 1
        // to 2 costs 20.
        group.configs.push_back({.strengthLv = lv, .unlockHaloEffectIdx = lv, .needPieceNum = 10 * lv});
    }
    gConfigure::ministerTreasureHaloInfo().push_back(halo);
    gConfigure::ministerTreasureStrengthInfo().push_back(group);
    own(id).treasureLv = lv;
}

// With a base of 1000 a percentage shows as ten times its number, 25% as 250, while flat additions
// appear unchanged.
double treasureAdd(int id, Attribute attribute) { return getMinisterTreasureAddByTalentIdx({id, 1000, attribute}); }

}

using Talents = Court;

// Talent and breakthrough make 45 + 5 = 50. Rebirth adds 7% of that, 3.5, rounded up by itself to
// 4. The other two shares, 0.5 and 1.02, are summed first and 1.52 becomes 2; rounded one by one
// they would give 3.
TEST_F(Talents, RebirthIsRaisedAloneAndTheTwoSharesTogether) {
    MinisterRecord& record = own(46);
    record.talent.business = 45;
    record.talentTb.business.breakthrough = 5;
    record.rebornTalentPercentAdd.business = 7;
    record.talentGreyWolf.business = 1.02;
    own(42);
    turn("optimize8_5", 1);

    EXPECT_EQ(getWuyiTalentAdd(46).business, 0.5);
    EXPECT_EQ(getMinisterTalent(46, business), 50 + 4 + 2);
    EXPECT_EQ(getMinisterTalent(46).total, 56 + 3 * 6);
}

// The negative id stands for the avatar of minister 42. The minister's 130 includes 120 from the
// spirit and 3 from the beast buff. Neither reaches the avatar, for half of the whole 130 would be
// 65, not 7.5.
TEST_F(Talents, AnAvatarSharesOnlyWhatIsInItsMinistersRecord) {
    giveTreasure(42, {{{SELF, FENSHEN_ADD_PERCENT_VALUE, 50}}});
    turn("spirit", 1);
    own(42).spiritAdd = {{"attributePolitics", 120}};
    beastMod::mapBeastAddition(json(R"([{"additionType": 2, "valueType": 1, "value": 3}])"));

    EXPECT_EQ(getMinisterTalent(42, politics), 5 + 3 + 120 + 2);
    EXPECT_EQ(getMinisterTalent(-42, politics), 7.5);
}

TEST_F(Talents, TheGreyWolfRaisesThePeerlessOnceHeIsOwned) {
    own(20).talentTb.business.breakthrough = 96;
    own(1);
    // The share is stored in the record, so owning another minister changes nothing until it is
    // worked out again. Here the wolf is still missing and the stored value stays 0.
    updateGreyWolfTalent(std::nullopt);
    EXPECT_EQ(own(20).talentGreyWolf.business, 0);

    own(95);
    updateGreyWolfTalent(std::nullopt);
    // The share is 3% of talent and breakthrough together, so 3 stands for a sum of 100. Minister
    // 1 gets none, as he is not of the peerless speciality.
    EXPECT_EQ(own(20).talentGreyWolf.business, 3);
    EXPECT_EQ(own(1).talentGreyWolf.business, 0);

    // Past a gap in the ids, as far as the number of records reaches.
    gConfigure::minister().erase(21);
    own(30).talentTb.business.breakthrough = 195;
    // The speciality is set by hand, since it decides who is raised; it has to be in place before
    // the update that follows.
    gSetting::minister().find(30)->speciality = "无双";
    updateGreyWolfTalent(std::nullopt);
    EXPECT_EQ(own(30).talentGreyWolf.business, 0.03 * (own(30).talent.business + 195));
}

// The king's 4.5 is cut to 4 before it enters the total. For the prince each attribute is cut
// first and then summed: 100 + 200 + 50 + 10 is 360, whereas the raw values add up to 361.8. The
// buff is absent for a minister but a real 0 for the prince, so callers can tell the two apart.
TEST_F(Talents, TheBreakdownIsInWholeNumbersAndOnlyThePrinceHasTheBuff) {
    ownWithBase(1, 1000).kingsTalentAdd.attributes.military = 4.5;
    const AttrBreakdown minister = getMinisterAttr(1, military);
    EXPECT_EQ(std::tie(minister.kingsTalentAdd, minister.totalValue), std::tuple(4, 1004));
    EXPECT_EQ(minister.buffAdd, std::nullopt);

    func::mapCrownPrinceInfo(json(R"({"attribute": [100.7, 200.2, 50.9, 10.0]})"));
    const AttrBreakdown prince = getMinisterAttr(1000, business);
    EXPECT_EQ(std::tie(prince.totalValue, prince.buffAdd, prince.beautyAdd), std::tuple(100, 0, 0));
    EXPECT_EQ(princeMod::getPrinceAttributes().values, (Quadruple{100, 200, 50, 10}));
    EXPECT_EQ(princeMod::getPrinceAttributes().total, 360);
}

using Beasts = Court;

TEST_F(Beasts, ABuffReachesTheSpecialtiesAndAttributesThatItNames) {
    struct Case {
        int specialtyType, additionEnum, ministerSpecialty;
        bool applies;
    };
    // The question is always about politics. In these rows an additionEnum of 0 or 4 reaches it,
    // while 2 and 3 do not. The other pair sets the buff's specialtyType against the minister's
    // specialty: 1 accepts 19 and 47 but not 22.
    const Case cases[] = {{0, 0, 8, true},   {0, 4, 8, true},   {0, 3, 8, false},   {1, 0, 19, true}, {1, 0, 47, true},
                          {1, 0, 22, false}, {19, 4, 19, true}, {19, 0, 15, false}, {1, 2, 1, false}};
    for (const Case& each : cases) {
        own(1).specialty = each.ministerSpecialty;
        beastMod::mapBeastAddition(Json::array({{{"additionType", 1},
                                                 {"specialtyType", each.specialtyType},
                                                 {"additionEnum", each.additionEnum},
                                                 {"value", 0.15}}}));
        // 15% of 1005 is 150.75, cut to 150. The pointer difference prints the row's index on
        // failure, which works because `each` is a reference into the array.
        EXPECT_EQ(beastMod::getBeastAddAttrValue({1, politics, 1005}), each.applies ? 150 : 0) << &each - cases;
    }
}

TEST_F(Beasts, AnUpgradeChangesOnlyTheValueAndTheNextLoginStartsWithoutBuffs) {
    own(1);
    beastMod::mapBeastAddition(json(R"([{"skillId": 1, "additionType": 2, "valueType": 1, "value": 1}])"));
    // The upgrade names an additionType of 1 for skill 1, which must not replace the stored 2, and
    // a skill 2 that was never given, which must not be added.
    beastMod::upgradeBeastBuff(json(R"([{"skillId": 1, "additionType": 1, "value": 2.5},
                                        {"skillId": 2, "additionType": 2, "valueType": 1, "value": 2.5}])"));
    EXPECT_EQ(beastMod::getBeastAddQualification({1, business, 4}), 5);
    EXPECT_EQ(beastMod::getBeastAddQualification({2, business, 4}), 0);

    // The buffs are kept by beastMod, yet this reset has to clear them too, or the next player to
    // log in would inherit them.
    gConfigure::init();
    EXPECT_TRUE(beastMod::beastBuff().empty());
}

using Treasures = Court;

// At level 3 attributes read the third step alone, so the 50% on business from the first step is
// gone and politics gets the flat 7. Minister 2 is in the named group and receives 25% of 1000.
TEST_F(Treasures, AttributesSeeTheLastStepAndCombatSeesAll) {
    giveTreasure(1, {{{ALL_MINISTER, ATTACK_ADD_PERCENT_VALUE, 10}, {SELF, BUSINESS_ADD_PERCENT_VALUE, 50}},
                     {{SELF, ATTACK_ADD_PERCENT_VALUE, 25}},
                     {{SELF, POLITICS_ADD_VALUE, 7}, {ALL_QINGDI, ALL_TALENT_ADD_PERCENT_VALUE, 25}}});
    gConfigure::qingDiT() = {2};

    EXPECT_EQ(treasureAdd(1, business), 0);
    EXPECT_EQ(treasureAdd(1, politics), 7);
    EXPECT_EQ(treasureAdd(2, politics), 250);
    EXPECT_EQ(getAllMinisterTreasureAdd({3, ATTACK_ADD_PERCENT_VALUE, true}), 0.25);

    // Back at level 1 the first step is the last one unlocked, and its 50% gives 500.
    own(1).treasureLv = 1;
    EXPECT_EQ(treasureAdd(1, business), 500);
    // Of the states tried, 1 alone makes treasures count; 2 silences them just as 0 does.
    turn("ministerTreasure", 2);
    EXPECT_EQ(treasureAdd(1, business), 0);
    turn("ministerTreasure", 0);
    EXPECT_EQ(treasureAdd(1, business), 0);
    EXPECT_EQ(getAllMinisterTreasureAdd({1, ATTACK_ADD_PERCENT_VALUE}), 0);
}

TEST_F(Treasures, InTheOlderFormAStepIsItselfTheEffect) {
    giveTreasure(1, {{}});
    // Replaces the halos with the older layout, where target, type and value stand in the step
    // itself. With the newer form switched on they are not understood and add 0; with it off they
    // give 9, until the treasure's owner is locked.
    gConfigure::ministerTreasureHaloInfo() = readTreasureHalos(Json::array(
        {{{"ministerId", 1},
          {"effectList", Json::array({{{"target", ALL_MINISTER}, {"haloType", MILITARY_ADD_VALUE}, {"value", 9}}})}}}));
    EXPECT_EQ(treasureAdd(2, military), 0);
    turn("optimize8_5", 0);
    EXPECT_EQ(treasureAdd(2, military), 9);
    own(1).isLock = true;
    EXPECT_EQ(treasureAdd(2, military), 0);
}

TEST_F(Treasures, LevelsAndTexts) {
    giveTreasure(1, {{{SELF, ATTACK_ADD_VALUE, 100}, {ALL_MINISTER, ATTACK_ADD_VALUE, 50}},
                     {{ALL_MINISTER, ATTACK_ADD_PERCENT_VALUE, 5}}});
    // A step names a target once, taken from its first effect: the second part, meant for all
    // ministers, goes without a name of its own. Where the effect for all stands first, it is
    // named.
    EXPECT_EQ(getEffectStrNew({.effectIdx = 1, .treasureId = 1}), "该大臣攻击+100，攻击+50");
    EXPECT_EQ(getEffectStrNew({.effectIdx = 2, .treasureId = 1}), "全体大臣攻击+5%");
    EXPECT_EQ(getTreasureEffect({gEnum::MinisterTreasureHaloEffectTarget{4}, ATTACK_ADD_VALUE, 3}),
              "所有千古一帝攻击+3");

    // The top level is 2 for the two steps given, and -1 marks a minister without a treasure. At
    // the top no pieces are needed; from level 1 the price is that of level 2.
    EXPECT_EQ(getTreasureMaxStrengthLv(1), 2);
    EXPECT_EQ(getTreasureMaxStrengthLv(2), -1);
    EXPECT_EQ(getNeedMinisterTreasureDebrisNum({.ministerId = 1}), 0);
    own(1).treasureLv = 1;
    EXPECT_EQ(getNeedMinisterTreasureDebrisNum({.ministerId = 1}), 20);
    // At level 1 this is the 100 that the first step grants its owner, without the 50 it grants to
    // everyone.
    EXPECT_EQ(getTreasureHaleEffectAdd(1), 100);
}

using Combat = Court;

TEST_F(Combat, OnlyAMinisterWithStarGiftsSharesInThoseOfOthers) {
    constexpr int attackForAll = 10001, critForAll = 10003, critForSelf = 10005;
    auto& gifts = gConfigure::ministerNaturalGiftCfg();
    gifts[1] = {.starLvTemp = {{attackForAll}, {attackForAll}}, .specialNaturalGift = {{critForAll, critForSelf}}};
    gifts[2] = {.starLvTemp = {{attackForAll}}};
    // An empty entry is not the same as none. Minister 3 gets no attack from the others' star
    // gifts but does share the critical chance, 0.1 against the 0.05 of minister 4, for whom no
    // entry is written.
    gifts[3] = {};
    own(1).starLv = 1;

    EXPECT_EQ(getNaturalGiftAdd(1, GiftType::attack).ratio, 0.1);
    EXPECT_EQ(getNaturalGiftAdd(2, GiftType::attack).ratio, 0.1);
    EXPECT_EQ(getNaturalGiftAdd(3, GiftType::attack).ratio, 0);
    // Built from 0.05 to start with, 0.05 from the gift for all and 0.15 from the gift for
    // himself.
    EXPECT_DOUBLE_EQ(getCritPercent(1), 0.25);
    EXPECT_DOUBLE_EQ(getCritPercent(3), 0.1);
    EXPECT_DOUBLE_EQ(getCritPercent(4), 0.05);
}

TEST_F(Combat, EverySourceAddsToAttackAndHealthButNotToTheCrownPrinces) {
    giveTreasure(1, {{{ALL_MINISTER, ATTACK_ADD_PERCENT_VALUE, 50}, {ALL_MINISTER, BLOOD_ADD_VALUE, 70}}});
    // These sources count only when their features are on; the remaining ones below are read
    // without a switch set here.
    for (const char* key : {"spirit", "trammelsManual"}) turn(key, 1);
    gConfigure::trammelsManual() = {.actBuff = 0.25, .bloodBuff = 0.5};
    gConfigure::ministerNaturalGiftCfg()[1].specialNaturalGift = {10001, 10002};
    MinisterRecord& record = own(1);
    record.reikiTreasureEffect = {.attack = {0, 1}, .blood = {0.25, 0}};
    record.kingsTalentAdd = {.attack = 2, .blood = 20};
    record.spiritAdd = {{"attack", 4}, {"blood", 40}};
    record.swordsmanEffect = {.attack = 8, .blood = 80};
    func::mapCrownPrinceInfo(json(R"({"lv": 100, "talent": [10, 10, 10, 10]})"));

    // The terms are the base, 10% from the natural gift, treasure with reiki, the king's talent,
    // the manual, the spirit and the swordsman. Half of 2010 is 1005 and the reiki adds a flat 1.
    // The manual's 25% is 502.5, cut to 502.
    EXPECT_EQ(getMinisterAttack(1).total, 2010 + 201 + (1005 + 1) + 2 + 502 + 4 + 8);
    // In the bracket the treasure gives the flat 70, and the reiki its 0.25 of 2060, which is 515.
    EXPECT_EQ(getMinisterHp(1).total, 2060 + 206 + (70 + 515) + 20 + 1030 + 40 + 80);
    // The prince fights with his own level and talents, though one treasure names all ministers
    // and the manual is on.
    EXPECT_EQ(getMinisterAttack(1000).total, 12000);
    EXPECT_EQ(getCritDamage(1000), 0);
}

TEST_F(Combat, PowerInBothForms) {
    // Attack 40 * 210, health 4 * 138 + 2000, skill attack 480 * 10 + 10 * 60.
    MinisterRecord& record = own(1);
    record.lv = 10;
    record.talent = {10, 10, 10, 10};
    record.specialty = 19;
    // Level 10 and talent 10 give 138 for each attribute, hence the four times 138 in the health
    // above.
    EXPECT_EQ(getMinisterPVPPower(1), 215);

    turn("newPvpPower", 1);
    EXPECT_EQ(getMinisterPVPPower(1), 231);
    // An empty skill stands in for one that has been learned, and its mere presence lifts the
    // power from 231 to 379.
    record.baseSkill = BaseSkill{};
    EXPECT_EQ(getMinisterPVPPower(1), 379);
    constexpr int dodge = 10010;
    gConfigure::ministerNaturalGiftCfg()[1].starLvTemp = {{dodge}, {dodge}, {dodge}};
    // The star level decides how far into the three dodge steps he has come; the third is there to
    // show that listing a step is not enough.
    record.starLv = 2;
    EXPECT_EQ(getMinisterPVPPower(1), 493);
}

TEST_F(Combat, BreakthroughOdds) {
    const auto& costs = gSetting::ministerPK().ministerDetail;
    own(1).talentTb.business = {.breakthrough = 1, .failures = 2};
    own(1).talentTb.politics.breakthrough = 1000;
    EXPECT_EQ(getTbInfo(1, business).specialAdditionalRate, 0);
    turn("optimize6_1", 1);
    learn(1, 1, 1);

    const BreakthroughInfo odds = getTbInfo(1, business);
    EXPECT_EQ(std::tie(odds.baseRate, odds.skillAddRate, odds.specialAdditionalRate), std::tuple(60, 20, 40));
    EXPECT_EQ(odds.needExp, 2 * costs.BreakThroughConsume);
    // The price grows with the breakthroughs already made, but at 1000 of them it has reached its
    // ceiling.
    EXPECT_EQ(getTbInfo(1, politics).needExp, costs.MaxBreakThroughConsume);

    // The bonus is for politics. A speciality in politics alone earns 40 and a shared one 20. The
    // text is matched as a whole, so the short form and the reversed pair at the end earn nothing.
    const std::pair<std::string, int> cases[] = {{"政治", 40}, {"商、政", 20}, {"商、农", 0}, {"平衡", 20},
                                                 {"无双", 20}, {"政", 0},      {"政、商", 0}};
    for (const auto& [speciality, bonus] : cases) {
        gSetting::minister().find(1)->speciality = speciality;
        EXPECT_EQ(getMiniterBreakThroughAdd(1, politics), bonus) << speciality;
    }
}

TEST_F(Combat, TheCrownPrinceFightsWithoutTheAdditionsOfMinisterOne) {
    // Minister and prince are both asked for under id 1, and the kind of role alone keeps them
    // apart. The minister's 103 includes these 100; if they leaked, the prince's 3 would become
    // 103 as well.
    own(1).spiritAdd = {{"attributeMilitary", 100}};
    own(1).totalLv = 2;
    // The prince's military talent is 2 plus 1 from breakthrough, the 3 in the expected product.
    func::mapCrownPrinceInfo(json(R"({"talent": [0, 0, 0, 2], "talentTb": [[0], [0], [0], [1]]})"));

    EXPECT_EQ(func::getRoleFightValue({.id = 1}).fightValue, 10000 * 103 + 17);
    EXPECT_EQ(func::getRoleFightValue({func::Role::Kind::crownPrince, 1}).fightValue, 5000 * 3 + 6);
}

TEST_F(Combat, TravelSkillsCountForTheAttributesOfTheSpeciality) {
    // Skills 1 and 3 go with the attributes that the ministers below care about. Skill 2 has level
    // 50, so that counting it by mistake would show plainly.
    gConfigure::visitWorld().tSkill[1] = {{1, {.level = 2}}, {2, {.level = 50}}, {3, {.level = 1}}};
    const std::vector<double> perLevel = visitWorld1::skillAdditions(1);
    const auto& factors = visitWorld1::settings().tFightFactor;

    // A skill of level 2 adds the first two entries of the table, not the second alone.
    EXPECT_EQ(func::getQiqiaoFightAdd({.id = 1}, 1), std::floor((perLevel[0] + perLevel[1]) * factors.nNormalAdd));
    // Minister 7 has two attributes in his speciality: skill 1 brings two levels and skill 3 one,
    // both at the factor for two. An id that the roster lacks gives 0.
    EXPECT_EQ(func::getQiqiaoFightAdd({.id = 7}, 1),
              std::floor((perLevel[0] + perLevel[1]) * factors.ntwoSpeAdd + perLevel[0] * factors.ntwoSpeAdd));
    EXPECT_EQ(func::getQiqiaoFightAdd({.id = 777}, 1), 0);
}
