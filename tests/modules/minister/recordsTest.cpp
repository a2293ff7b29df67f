/*
 * Checks what ministerMod, haloInfo and princeMod derive from stored records and configuration
 * tables. The tests fill the gConfigure tables by hand or through the mapping functions, turn
 * feature switches on or off, and then read the results back. Since those tables are shared by the
 * code under test, the steps within a test build on each other and often show a value before and
 * after a single change.
 */
#include "config/haloInfo.hpp"
#include "court.hpp"
#include "modules/minister/groups.hpp"
#include "modules/minister/naturalGifts.hpp"
#include "modules/minister/princeMod.hpp"
#include "modules/minister/replies.hpp"
#include "modules/minister/skills.hpp"
#include "modules/minister/specialties.hpp"
#include "store/court.hpp"
#include "store/ministerRules.hpp"
#include "store/union.hpp"

using namespace ministerMod;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Optional;

using MinisterRecords = Court;

TEST_F(MinisterRecords, ASecondInitResetsOnlyBooksAndStartingSkills) {
    MinisterRecord& record = own(42);
    EXPECT_EQ(record.totalLv, std::nullopt);
    record.lv = 30;
    record.talent.business = 99;
    record.book.politics[2] = 4;
    setRareSkillLV(42, 1, 5);

    // The switch has to be on before the second init: it is what turns the absent totalLv into 0.
    // The kept level of 30 does not flow into that total.
    turn("dufuSystem", 1);
    func::initMinisterConfig(42);

    // The reference was taken before the second init, so init has to keep the stored record in
    // place for these reads to hold.
    EXPECT_EQ(record.lv, 30);
    EXPECT_EQ(record.talent.business, 99);
    EXPECT_EQ(record.totalLv, 0);
    EXPECT_EQ(record.book.politics[2], 0);
    EXPECT_EQ(getRareSkillLv(42, 1), 1);
}

TEST_F(MinisterRecords, TheTotalLevelFollowsBothLevelsOnlyUnderItsSwitch) {
    setMinisterData(5, &MinisterRecord::lv, 10);
    EXPECT_EQ(getMinisterData(5)->totalLv, std::nullopt);
    turn("dufuSystem", 1);
    // Writing either level under the switch recomputes the sum from both, 10 + 3 = 13, including
    // the level that was stored while the switch was off.
    setMinisterData(5, &MinisterRecord::zyLv, 3);
    EXPECT_EQ(getMinisterData(5)->totalLv, 13);

    // Writing nullopt to the total or to the specialty must not leave the total empty; it still
    // reads 13.
    setMinisterData(5, &MinisterRecord::totalLv, std::nullopt);
    setMinisterData(5, &MinisterRecord::specialty, std::nullopt);
    EXPECT_EQ(getMinisterData(5)->totalLv, 13);
    setMinisterData(5, &MinisterRecord::specialty, 8);
    EXPECT_EQ(getMinisterData(5, &MinisterRecord::specialty), 8);
}

TEST_F(MinisterRecords, TheCrownPrinceAnswersForHisWholeRange) {
    EXPECT_EQ(getMinisterData(1500), nullptr);
    func::mapCrownPrinceInfo(json(R"({"name": "弘历", "lv": 30, "talentType": 3, "specialty": 4})"));

    // The prince's range is 1000 to 9999 with both ends included. Ids just outside it, and a
    // negative id inside it by magnitude, find nothing.
    for (const int id : {1000, 1500, 9999}) EXPECT_EQ(getMinisterData(id, &MinisterRecord::totalLv), 30);
    EXPECT_EQ(getMinisterData(1, &MinisterRecord::totalLv), std::nullopt);
    for (const int id : {999, 10000, -1000}) EXPECT_EQ(getMinisterData(id), nullptr);
    EXPECT_EQ(getMinisterInfo(2000)->speciality, "政治");
    // The block named no base skill, so he gets a default one: skill 17 at level 1, unused and
    // without experience.
    const auto baseSkill = getMinisterData(2000, &MinisterRecord::baseSkill);
    ASSERT_TRUE(baseSkill);
    EXPECT_EQ(std::tie(baseSkill->skillId, baseSkill->lv, baseSkill->starLv, baseSkill->inUse, baseSkill->experience),
              std::tuple(17, 1, 0, false, 0));
    EXPECT_EQ(getMinisterData(1, &MinisterRecord::baseSkill), std::nullopt);
    EXPECT_THAT(getPrinceSpecialtyCombination(), ElementsAre(politics));
    // Records in his range can be read, yet he does not count as an owned minister.
    EXPECT_FALSE(chkMinisterIsOwn(1000));

    // Growth points reach the prince even for id 12000, which lies beyond the range that
    // getMinisterData answers for.
    setMinisterGrowPoint(12000, military, 7);
    EXPECT_EQ(gConfigure::crownPrince()->talentTb.military.points, 7);

    // His own block names his base skill; a minister's detail entry in his range does not replace it.
    func::mapCrownPrinceInfo(json(R"({"lv": 30, "baseSkillId": 20, "baseSkillLv": 4})"));
    ministerMod::mapMinisterDetalInfo(json(R"([{"id": 1000, "skillList": [{"skillId": 17, "infos": [9, 0, 1, 0]}]}])"));
    EXPECT_EQ(getMinisterData(1500, &MinisterRecord::baseSkill)->skillId, 20);
    EXPECT_EQ(getMinisterData(1500, &MinisterRecord::baseSkill)->lv, 4);
}

// The choice between record and prince is made per field. The record at 1200 has lv 7 but no
// totalLv, so the total falls through to the prince's 30; once the record holds 9, it wins. Id
// 1201 has no record and keeps giving 30.
TEST_F(MinisterRecords, AMinisterRecordInThePrincesRangeAnswersFirst) {
    func::mapCrownPrinceInfo(json(R"({"lv": 30})"));
    gConfigure::minister()[1200] = {.ministerIndex = 1200, .lv = 7};
    EXPECT_EQ(getMinisterData(1200, &MinisterRecord::totalLv), 30);
    gConfigure::minister()[1200].totalLv = 9;
    EXPECT_EQ(getMinisterData(1200, &MinisterRecord::totalLv), 9);
    EXPECT_EQ(getMinisterData(1201, &MinisterRecord::totalLv), 30);
}

TEST_F(MinisterRecords, Names) {
    own(42).strongTimes = 2;
    own(43);
    for (const int id : {42, 43}) gSetting::minister().find(id)->title = "武毅";
    func::mapCrownPrinceInfo({{"name", "弘历"}});

    // For one's own ministers the stored strongTimes must reach minStrongTimes, so 43 fails at 1.
    // With isMe false the passed number decides instead: 42 has 2 stored but passes none and gets
    // no title, while 43 passes 1 and gets it. A negative id names the same minister with a
    // suffix. In the prince's range isNPC replaces his mapped name, with different results for
    // 1001 and 9004, and an unknown id gives an empty string.
    const std::pair<NameOptions, std::string_view> cases[] = {
        {{.id = 42}, "某臣"},
        {{.id = 42, .needTitle = true}, "武毅·某臣"},
        {{.id = -42, .needTitle = true}, "武毅·某臣(化身)"},
        {{.id = 43, .needTitle = true, .minStrongTimes = 1}, "某臣"},
        {{.id = 42, .needTitle = true, .isMe = false}, "某臣"},
        {{.id = 43, .needTitle = true, .minStrongTimes = 1, .isMe = false}, "武毅·某臣"},
        {{.id = 1001}, "弘历"},
        {{.id = 9004}, "弘历"},
        {{.id = 1001, .isMe = false, .isNPC = true}, "皇太子"},
        {{.id = 9004, .isMe = false, .isNPC = true}, "小太监"},
        {{.id = 777}, ""},
    };
    for (const auto& [options, name] : cases) EXPECT_EQ(getMinisterName(options), name) << options.id;
}

TEST_F(MinisterRecords, OnlyTheListCountReachesPastAGapInTheIds) {
    for (const int id : {1, 2, 112}) own(id);
    func::mapCrownPrinceInfo({});

    // The list count includes 112 beyond the gap. The own count stops after 1 and 2, and without
    // the argument the crown prince is added, which makes 3 again.
    EXPECT_EQ(getMinisterListNum(), 3);
    EXPECT_EQ(getMinisterOwnNum(true), 2);
    EXPECT_EQ(getMinisterOwnNum(), 3);
    EXPECT_EQ(getAllMinisterNum(), 32);
}

TEST_F(MinisterRecords, HaloLevelsGrowWithTheMembersOwned) {
    // All three halos get the same thresholds, so any difference in the steps comes from where
    // each one starts counting. With three owned, qingDi is at level 1, mingYu at 2 and xiaGu at
    // 3, and each needs 4 for its next level.
    gConfigure::qingDiT() = gConfigure::mingYuT() = gConfigure::xiaGuT() = {1, 2, 3, 4, 500};
    struct Step {
        int qingDiLv, qingDiNeed, mingYuLv, mingYuNeed, xiaGuLv, xiaGuNeed;
        bool operator==(const Step&) const = default;
    };
    const Step steps[] = {{0, 3, 0, 2, 0, 1}, {0, 3, 0, 2, 1, 2}, {0, 3, 1, 3, 2, 3}, {1, 4, 2, 4, 3, 4}};
    for (int owned = 0; const Step& expected : steps) {
        // The first row is checked with nobody owned; after that one minister is added per row.
        if (owned > 0) own(owned);
        EXPECT_EQ((Step{getQingdiHaloLv(), getUpgradeNeedNum(), getMingYuHaloLv(), getMingYuHaloNeedNum(),
                        getXiaGuHaloLv(), getXiaGuHaloNeedNum()}),
                  expected)
            << owned;
        ++owned;
    }
    EXPECT_EQ(getHaloLv(1), 3);

    // Without a minister id the reset gives skill 7 to minister 4, whom this test never owned, at
    // level 3, the same number getHaloLv(1) just returned.
    resetRareSkill(7);
    EXPECT_EQ(getMinisterData(4)->skillList.at(7), (MinisterSkill{7, 3, true}));
    own(1).strongTimes = 12;
    // With an id only that minister is touched, and skill 8 takes its level from his strongTimes,
    // 12.
    resetRareSkill(8, 1);
    EXPECT_EQ(getRareSkillLv(1, 8), 12);
    EXPECT_EQ(getRareSkillLv(2, 8), std::nullopt);
}

TEST_F(MinisterRecords, Categories) {
    for (const int id : {56, 52, 77, 130, 131, 132, 133, 134}) own(id);
    getMinisterData(77)->isLock = true;

    EXPECT_EQ(getClassifyName(56), "千古一帝");
    // An id without a class of its own falls into the same default class as minister 1.
    EXPECT_EQ(getClassifyName(777), getClassifyName(1));
    // The two private lists split by isLock: 52 is open and 77 was locked above. The other owned
    // ids belong in neither list.
    EXPECT_THAT(getUnlockPrivateMinisterList(), ElementsAre(52));
    EXPECT_THAT(getLockPrivateMinisterList(), ElementsAre(77));
    for (const int special : {56, 130}) EXPECT_EQ(getBecomeKingNeedStrongthTime(special), 1);
    for (const int ordinary : {1, 131}) EXPECT_EQ(getBecomeKingNeedStrongthTime(ordinary), 30);
}

TEST_F(MinisterRecords, RareSkills) {
    for (const int skillId : {4, 2, 0}) learn(1, skillId, 4);
    setRareSkillUseSwitch(1, 4, false);
    EXPECT_FALSE(isRareSkillInUse(1, 4));
    // The list comes back sorted by skill id, and skill 4 stays in it although its use is switched
    // off.
    EXPECT_THAT(getMinisterRareSkillList(1), Optional(ElementsAre(0, 2, 4)));
    // Skills 0 and 2 drop out of the list once these switches are off, although the minister still
    // has them.
    turn("qingDiOpen", 0);
    turn("fenshenOpen", 0);
    EXPECT_THAT(getMinisterRareSkillList(1), Optional(ElementsAre(4)));

    // At level 4 the effect depends on the kind asked for, and a kind the skill lacks gives 0.
    // Being switched off does not remove the effect.
    EXPECT_EQ(getRareSkillNowEffecetAdd(1, 4, 5), 0.3);
    EXPECT_EQ(getRareSkillNowEffecetAdd(1, 4, 6), 1);
    EXPECT_EQ(getRareSkillNowEffecetAdd(1, 4, 9), 0);
    // An extreme level must not overflow or read past the effect values: skill 4 stops at 0.5.
    for (const int skillId : {4, 10}) learn(2, skillId, std::numeric_limits<int>::max());
    EXPECT_EQ(getRareSkillNowEffecetAdd(2, 4, 5), 0.5);
    EXPECT_EQ(getRareSkillNowEffecetAdd(2, 10, 5), 0);

    gConfigure::tRareMinisterCfg().tSkillUpNeed[1] = {{4, Json(25)}};
    EXPECT_EQ(getRareSkillUpdateNeed(1, 4), Json(25));
    EXPECT_TRUE(getRareSkillUpdateNeed(1, 0).isNull());
    // The only cost entry fits level 4, so after one more level nothing is found and the result is
    // null.
    addRareSkillLv(1, 4);
    EXPECT_TRUE(getRareSkillUpdateNeed(1, 4).isNull());

    getMinisterData(1)->isLock = true;
    // A locked minister gives no value at all, which differs from the 0 of a missing effect.
    EXPECT_EQ(getRareSkillNowEffecetAdd(1, 4, 5), std::nullopt);
}

TEST_F(MinisterRecords, SpecialGiftsAreListedWithTheirIdsOnlyWhenTheServerNamesThem) {
    gConfigure::ministerNaturalGiftCfg() = {{1, {.specialNaturalGift = {{10006, 10001}}}}, {2, {}}};
    const auto gifts = getSpecialNaturalGifts(1).value();
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(std::tie(gifts[0].naturalSkillId, gifts[0].temp.name), std::tuple(10006, "剑法天成"));
    // Minister 2 has an entry without special gifts and 3 has no entry; both give an empty
    // optional, not an empty list.
    for (const int id : {2, 3}) EXPECT_FALSE(getSpecialNaturalGifts(id)) << id;
}

TEST_F(MinisterRecords, TheEmpireTakesTheBetterOfTheUnionsAndTheKingsPercent) {
    gConfigure::unionMiraclesContributeCfg() = {{.addPercent = 1}, {}, {}, {.addPercent = 12}};
    gConfigure::kingStrengthCfg() = {{}, {.addPercent = 15}};
    // Levels index the tables from zero. Kinds 2 and 5 at level 3 read 12, kind 3 at level 4 is
    // past the end and gives 0, and kinds 1 and 4, left unset, read the first entry, 1.
    for (const int kind : {2, 5}) gConfigure::miracleBuildData()[kind].lv = 3;
    gConfigure::miracleBuildData()[3].lv = 4;
    gConfigure::kingStrengthData()[2].lv = 1;

    // For the second attribute the king's 15 beats the union's 12. Power has no such rival here
    // and stays at 12.
    EXPECT_EQ(getUnionScienceAddPercent().attributes, (Quadruple{1, 15, 0, 1}));
    EXPECT_EQ(getUnionScienceAddPercent().power, 12);
    EXPECT_EQ(getKingStrengthAddPercent().attributes, (Quadruple{0, 15, 0, 0}));
}

TEST_F(MinisterRecords, TheCrownPrinceCountsTowardsTheSchoolBuff) {
    for (int id = 1; id <= 20; ++id) own(id);
    gConfigure::qingDiT() = {1};
    gConfigure::drillGround().MinisterBuffInfo.AttackAddition = 2;
    turn("schoolBuffOpen", 1);
    turn("schoolAddTimesKg", 1);
    EXPECT_EQ(getSchoolCriticalBuff(1), 0);

    func::mapCrownPrinceInfo({});
    // The prince is the 21st head, so the buff is 21 * 2 = 42. With 20 ministers it was 0 and not
    // 40, so there is a minimum head count.
    EXPECT_EQ(getSchoolCriticalBuff(1), 42);
    EXPECT_EQ(getSchoolCriticalBuff(2), 0);
    EXPECT_EQ(getSchoolAddTimes(), 5);
}

/// The store as the minister service hands it out, filled the way a reply fills it.
struct HaloStore : Court {
    HaloStore() {
        ministerMod::mapMinisterHaloCfg(json(R"([
            {"combineId": 3, "combineList": [1, 2], "details": [{"conditionType": 1, "level": 1}]},
            {"combineId": 7, "combineList": [2], "details": [
                {"conditionType": 1, "level": 2, "configure": [{"level": 3}, {"level": 1}]}]}])"));
    }
    // A reference to the live store, so later mapping and init show through it. The update methods
    // can be called on it too, so const does not mean that the contents stay fixed.
    const haloInfo::Store& halos = ministerMod::getHaloInfo();
};

TEST_F(HaloStore, TheLastCombinationThatListsAMinisterIsHis) {
    EXPECT_EQ(halos.getHaloCfg(2)->combineId, 7);
    // Condition type 0 stands for the combination as a whole and gives 10000 + 7. Type 1 gives the
    // plain combination id, and type 2, absent from the details, gives 0.
    EXPECT_EQ(halos.getHaloId(2, 0), 10007);
    EXPECT_EQ(halos.getHaloId(2, 1), 7);
    EXPECT_EQ(halos.getHaloId(2, 2), 0);
    // For type 0 the icon is named after the minister, 10000 + 2, not after the combination. Other
    // types use combination and type, and a minister without a combination gets 1_1.
    EXPECT_THAT(halos.getHaloIconPath(2, 0), EndsWith("/halo_or_special_skill/spec_10002.png"));
    EXPECT_THAT(halos.getHaloIconPath(2, 2), EndsWith("/condition_halo/7_2.png"));
    EXPECT_THAT(halos.getHaloIconPath(9), EndsWith("/condition_halo/1_1.png"));
    // Combination 3 has no configured levels, which must not count as having reached the top.
    // Combination 7 is at 2 while its highest is 3.
    EXPECT_FALSE(halos.judgeHaloIsMaxLevel(1, 1));
    EXPECT_FALSE(halos.judgeHaloIsMaxLevel(2, 1));
    // The level is matched by value, not by position: level 1 is the second element.
    EXPECT_EQ(halos.getHaloConfigureDetail({.ministerId = 2, .conditionType = 1, .level = 1}),
              &halos.getHaloDetail(2, 1)->configure[1]);
}

TEST_F(HaloStore, GivenBothIdsALevelGoesToBothAndProgressToTheCombination) {
    // Minister 1 belongs to combination 3, so the two ids point to different combinations, and
    // both get level 3.
    halos.updateHaloLevel({.ministerId = 1, .combineId = 7, .conditionType = 1, .level = 3});
    halos.updateHaloCurValue({.ministerId = 1, .combineId = 7, .conditionType = 1, .curValue = 40});

    EXPECT_EQ(halos.getHaloDetail(1, 1)->level, 3);
    EXPECT_TRUE(halos.judgeHaloIsMaxLevel(2, 1));
    EXPECT_EQ(halos.getHaloDetail(1, 1)->curValue, 0);
    EXPECT_EQ(halos.getHaloDetail(2, 1)->curValue, 40);
}

TEST_F(HaloStore, SurvivesAnEmptyBlockButNotTheNextLogin) {
    ministerMod::mapMinisterHaloCfg(Json::array());
    EXPECT_THAT(halos.getCombineList(1), ElementsAre(1, 2));
    gConfigure::init();
    // Init empties the store but does not replace the object, so the reference taken earlier still
    // reads it.
    EXPECT_THAT(halos.getCombineList(1), IsEmpty());
}

using Princes = Court;

TEST_F(Princes, ATotalEarnsTheHighestRankThatItReaches) {
    // The four parts sum to 3000, and the highest threshold not above that is 2000. A total of 499
    // still earns the lowest rank, at 0, while a negative one earns none.
    EXPECT_EQ(princeMod::getNobilityByAttr(Quadruple{1000, 1000, 500, 500})->rank.strength, 2000);
    EXPECT_EQ(princeMod::getNobilityByAttr(499)->rank.strength, 0);
    EXPECT_FALSE(princeMod::getNobilityByAttr(-1));
    EXPECT_EQ(princeMod::getNobilityName(99, 1), std::nullopt);
}

TEST_F(Princes, AreListedOnlyThroughAFilter) {
    gConfigure::prince().study = {{1, {.name = "c"}}, {2, {.name = "b"}}, {3, {.name = "a"}}};
    EXPECT_THAT(princeMod::getPrinceList(), IsEmpty());

    // The first function filters by index and drops "b"; the second sorts the rest, so "a" comes
    // before "c" despite its higher index.
    const auto princes =
        princeMod::getPrinceList([](int index, const auto&) { return index != 2; },
                                 [](const auto& one, const auto& other) { return one.name < other.name; });
    ASSERT_EQ(princes.size(), 2);
    EXPECT_EQ(princes.front().name, "a");
}
