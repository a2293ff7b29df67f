/*
 * Checks the formulas that turn levels, talents, books, halos and other sources into attributes.
 * Two of them are compared throughout: the breakdown for a single minister and the sum for the
 * whole empire, which differ in the sources they take in and in how they round. A table holds one
 * source per row and runs each through both; the remaining cases cover rounding, switches, locked
 * and banished ministers, the harem, the crown prince and books. Helpers write into the store that
 * the fixture resets.
 */
#include "modules/minister/formulas.hpp"

#include "config/haloInfo.hpp"
#include "court.hpp"
#include "lib/func/ministerBooks.hpp"
#include "modules/minister/beastMod.hpp"
#include "modules/minister/princeMod.hpp"
#include "store/beauty.hpp"
#include "store/court.hpp"
#include "store/harem.hpp"
#include "store/honors.hpp"
#include "store/items.hpp"
#include "store/ministerRules.hpp"
#include "store/role.hpp"
#include "store/settings/harem.hpp"
#include "store/settings/treasure.hpp"
#include "store/strength.hpp"
#include "store/union.hpp"

using namespace globalFunction;

namespace {

void setBuildPercent(Attribute attribute, double percent) {
    // The level picks an entry from the configuration, whose first entry is level 0, so the
    // percentage sits in the second. Without the switch or the level it would not count.
    turn("union_optimize8_1", 1);
    gConfigure::kingStrengthData()[numberOf(attribute)].lv = 1;
    gConfigure::kingStrengthCfg() = {{}, {.addPercent = percent}};
}

/// Confirms a destiny skill for the next beauty who has none.
void addDestinySkill(int kind, double value) {
    // Destiny skills count for nothing until this zone is entered, however many have been
    // confirmed.
    gConfigure::isEnteredRebornZone() = true;
    // Taking a beauty without a skill lets several calls add up instead of overwriting each other.
    // The search has no end check, so at least one such beauty must be left.
    auto beauty = gConfigure::beauty().begin();
    while (!beauty->second.reBornSkillInfo.empty()) ++beauty;
    beauty->second.reBornSkillInfo[2] = {
        .confirmState = gConfigure::DestinyState::confirmed, .skillType = kind, .addValue = value};
}

/// Makes the lowest military book worth 20, with 50% from the mental hall and 25% from the king's talent.
int upgradedMilitaryBook() {
    // The two percentages are summed before they apply: 20 * (1 + 0.5 + 0.25) = 35. Every expected
    // value that involves this book is a multiple of 35.
    const int bookId = func::getBookId({.star = 1, .type = military}).value();
    gSetting::treasure().find(bookId)->factor = 20;
    gConfigure::mentalHall().tBooks[0] = 50;
    gConfigure::kingsTalent().treasureAdd.percent = 25;
    return bookId;
}

/// Closes the gap in the ids, so that the empire counts a minister whom the server defines.
void extendRosterTo(int lastId) {
    // Starts after the ids already defined and does nothing if the roster reaches far enough. The
    // fillers are locked again, so that they close the gap without adding to the sum.
    for (int id = gSetting::minister().length() + 1; id <= lastId; ++id) own(id).isLock = true;
}

/// One source of military attribute, for a minister whose base is 1000.
struct Term {
    std::string name;
    int id;
    // Runs after the base has been set, with the record of the minister named by `id`.
    Fn<void(MinisterRecord&)> grant;
    // Says which field of the breakdown must hold the source, so a row also catches an addition
    // filed under the wrong name.
    double HanlinAttr::*part;
    double toMinister;
    // Differs from `toMinister` where the empire leaves a source out or takes it from elsewhere.
    double toEmpire;
};

// With a base of 1000 a share is easy to read: 0.25 appears as 250. Most fractions are chosen to
// show the rounding, as in 7.9 counting as 7.
const Term terms[] = {
    {"office", 1, [](auto& record) { record.officeAttr.military = 7.9; }, &HanlinAttr::officeAttr, 7, 7},
    {"booksRead", 1,
     [](auto& record) {
         // Three books read at 35 each make 105 for the minister. The empire shows 0, because it
         // takes books from the stock, which is empty here.
         upgradedMilitaryBook();
         record.book.military[1] = 3;
     },
     &HanlinAttr::bookAdd, 105, 0},
    {"star", 1,
     [](auto& record) {
         // Star level 2 uses the second entry alone: 60.5 is cut to 60, and the 30 of the first is
         // not added.
         gConfigure::ministerNaturalGiftCfg()[1].starLvTemp = {{.allAttribute = 30}, {.allAttribute = 60.5}};
         record.starLv = 2;
     },
     &HanlinAttr::starAttribute, 60, 60},
    {"qianGu", 1,
     [](auto&) {
         gConfigure::qianGuT() = {1, 2};
     },
     &HanlinAttr::qianguAdd, 250, 250},
    {"xiaGu", 1,
     [](auto&) {
         gConfigure::xiaGuT() = {1, 2};
     },
     &HanlinAttr::xiaguAdd, 250, 250},
    {"zongHeng", 1,
     [](auto&) {
         gConfigure::zongHengT() = {1};
         learn(1, 13, 2);
     },
     &HanlinAttr::zongHengSkillAdd, 200, 200},
    {"qianQiu", 1,
     [](auto&) {
         gConfigure::qianQiuT() = {1};
         learn(1, 18, 5);
     },
     &HanlinAttr::qianQiuAdd, 500, 500},
    {"skins", 1, [](auto&) { gConfigure::skinAttribute() = 0.0125; }, &HanlinAttr::skinAdd, 12, 12},
    {"territory", 1, [](auto&) { gConfigure::territoryOnHookMilitary() = 33; }, &HanlinAttr::territoryOnHookMilitary,
     33, 33},
    {"reiki", 1,
     [](auto& record) {
         // 0.25 of 1000 plus 1.5 is 251.5, cut to 251.
         record.reikiTreasureEffect.attributes.military = {0.25, 1.5};
     },
     &HanlinAttr::ministerTreasureAdd, 251, 251},
    {"beauties", 1,
     [](auto&) {
         turn("beautySkill_1k", 1);
         addDestinySkill(20, 10);
     },
     &HanlinAttr::beautyAdd, 10, 10},
    {"destinyOfTheAttributesNumber", 1, [](auto&) { addDestinySkill(4, 250); }, &HanlinAttr::beautyRebronSkillAdd, 2,
     2},
    {"kingsTalent", 1, [](auto& record) { record.kingsTalentAdd.attributes.military = 4.5; }, &HanlinAttr::kingsTalent,
     4.5, 0},
    {"skinCollection", 1,
     [](auto& record) {
         // 0.0015 of 1000 plus 3 is 4.5, which becomes 5. This source is rounded up where the
         // reiki above is cut, and the empire ignores it.
         record.dressCollectEffect.military = {0.0015, 3};
     },
     &HanlinAttr::skinAchieveAdd, 5, 0},
    {"lowestCombination", 1,
     [](auto&) {
         // Three skills form one combination with a single addition of 80; by the row's name the
         // level 1 in the middle governs, not the 40 or the 3.
         learn(1, 9999, 40);
         learn(1, 10000, 1);
         learn(1, 10001, 3);
     },
     &HanlinAttr::ordinaryMinisterAdd, 80, 80},
    {"giftOfOneAttribute", 115, [](auto&) {}, &HanlinAttr::ordinaryMinisterAdd, 200, 0},
    {"luBan", 92, [](auto&) { learn(92, 11, 11); }, &HanlinAttr::luBanSkillAdd, 500, 500},
    {"yudalong", 47, [](auto&) { turn("pirateCancelPvp", 1); }, &HanlinAttr::yudalongSkillAdd, 100, 100},
    {"yudalongSwitchedOff", 47, [](auto&) {}, &HanlinAttr::yudalongSkillAdd, 0, 0},
    {"liangHongYu", 106, [](auto&) { learn(106, 14, 8); }, &HanlinAttr::liangHongYuAdd, 250, 250},
    {"plainSkillOfAllAttributes", 116, [](auto&) { learn(116, 16, 8); }, &HanlinAttr::almightyRareSkillLvAdd, 250, 0},
    {"mappedSkillOfAllAttributes", 128, [](auto&) { learn(128, 21, 8); }, &HanlinAttr::almightyRareSkillLvAdd, 250, 0},
    {"upgradedGift", 1,
     [](auto& record) {
         // Marked as a ratio, so 0.125 means an eighth of the base.
         record.upgrateNaturalGiftSkill[1].curLvEffects = {{.effectValue = 0.125, .isRatio = true, .effectType = 3}};
     },
     &HanlinAttr::almightyRareSkillLvAdd, 125, 125},
    {"beast", 1,
     [](auto&) {
         turn("beast", 1);
         beastMod::mapBeastAddition(json(R"([{"additionType": 1, "additionEnum": 8, "value": 0.15}])"));
     },
     &HanlinAttr::beastAdd, 150, 150},
    {"conditionHalo", 1,
     [](auto&) {
         // The first condition gives 10% of 1000, the second the flat 50 of its level 2 rather
         // than the 9 of level 1. Together they make 150. The third has another effectType and
         // must not add its 7.
         haloInfo::mapMinisterHaloCfg(json(R"([{"combineList": [1], "details": [
             {"conditionType": 0, "level": 1, "configure": [{"level": 1, "effectType": 2, "addition": 0.1}]},
             {"conditionType": 1, "level": 2, "configure": [{"level": 1, "addition": 9}, {"level": 2, "addition": 50}]},
             {"conditionType": 2, "level": 1, "configure": [{"level": 1, "effectType": 3, "addition": 7}]}]}])"));
     },
     &HanlinAttr::conditionHaloAdd, 150, 150},
};

struct EachTerm : Court, testing::WithParamInterface<Term> {};

}

TEST_P(EachTerm, CountsInTheFormulasThatHaveIt) {
    const Term& term = GetParam();
    // The roster has to be filled before the minister is made his own, for otherwise the gap in
    // the ids would remain and the empire would miss him.
    extendRosterTo(term.id);
    term.grant(ownWithBase(term.id, 1000));

    const HanlinAttr parts = getHanlinAttr(term.id, military);
    EXPECT_EQ(parts.*term.part, term.toMinister);
    // Comparing the total as well shows that the source is counted once and brings nothing else
    // along.
    EXPECT_EQ(parts.total, 1000 + term.toMinister);
    EXPECT_EQ(getMinister(military), 1000 + term.toEmpire);
}
// The row's name becomes part of the test's name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Formulas, EachTerm, testing::ValuesIn(terms),
                         [](const auto& info) { return info.param.name; });

// The rows all fit 10 + talent * (lv * lv + lv + 18) / 10, cut to a whole number: level 2 with
// talent 3 is 17.2, hence 17. Level 0 is used as it stands, giving 19 where level 1 would give 20.
// The last result is too large for 32 bits.
TEST(MinisterAttribute, GrowsWithLevelAndTalent) {
    const std::array<double, 3> cases[] = {{1, 4, 18},     {2, 3, 17}, {10, 5, 74},
                                           {100, 4, 4057}, {0, 5, 19}, {1001, 50000, 5015100010}};
    for (const auto& [lv, talent, attribute] : cases) EXPECT_EQ(getMinisterAttribute(lv, talent), attribute) << lv;
}

using Formulas = Court;

TEST_F(Formulas, TheTwoFormulasRoundTheUnionsAdditionDifferently) {
    ownWithBase(1, 100);
    setBuildPercent(business, 29);
    // As a double, 100 * 0.29 is slightly below 29 and is cut to 28. The empire's formula arrives
    // at the full 29, and both results are kept as they are.
    EXPECT_EQ(getHanlinAttr(1, business).buildAdd, 28);
    EXPECT_EQ(getMinister(business), 129);
}

TEST_F(Formulas, TheEmpireRoundsEachTermOrEachMinister) {
    gConfigure::qingDiT() = {1, 2, 3};
    for (const int id : {1, 2, 3}) ownWithBase(id, 12);
    setBuildPercent(business, 5);

    EXPECT_EQ(getMinister(business, Rounding::eachTerm), 36);
    EXPECT_EQ(getMinister(business, Rounding::eachMinister), 39);
    turn("qingDiOpen", 0);
    EXPECT_EQ(getMinister(business, Rounding::eachMinister), 36);
}

TEST_F(Formulas, GroupSkills) {
    ownWithBase(1, 1000);
    ownWithBase(2, 1000);
    gConfigure::qianGuT() = {1};
    gConfigure::xiaGuT() = {2};
    learn(1, 6, 50);
    learn(2, 8, 50);
    EXPECT_EQ(getHanlinAttr(1, politics).qianguSkillAdd, 4000);
    EXPECT_EQ(getHanlinAttr(2, politics).xiaguSkillAdd, 5000);

    // The skills stay learned, but without membership in the groups they give nothing. The new
    // group is worth nothing in the single breakdown, while the empire gets 500 on top of its
    // 2000.
    gConfigure::qianGuT() = gConfigure::xiaGuT() = {};
    gConfigure::mingYuT() = {1, 2};
    EXPECT_EQ(getHanlinAttr(1, politics).total, 1000);
    EXPECT_EQ(getMinister(politics), 2500);
}

// Without the flag the four attributes of 1000 are simply added. With it each also gets 2% from
// the drill ground, 20, and 500 from the skill.
TEST_F(Formulas, DrillGroundAdditionsCountOnlyWhenAskedFor) {
    ownWithBase(1, 1000);
    learn(1, 4, 7);
    turn("schoolBuffOpen", 1);
    gConfigure::drillGround().MinisterBuffInfo = {.ActivationNumber = 1, .BloodAddition = 2};
    EXPECT_EQ(getHanlinTotalAttr(1), 4000);
    EXPECT_EQ(getHanlinTotalAttr(1, true), 4 * (1000 + 20 + 500));
}

TEST_F(Formulas, LevelsAndBanishment) {
    const int cap = gSetting::upgrade().length() + 1;
    MinisterRecord& record = own(1);
    // Past the last level that has an upgrade price. The single breakdown follows the level as
    // stored, while the empire stops at `cap`.
    record.lv = cap + 10;
    EXPECT_EQ(getHanlinAttr(1, business).total, getMinisterAttribute(cap + 10, 4));
    EXPECT_EQ(getMinister(business), getMinisterAttribute(cap, 4));
    // A totalLv that is set wins over `lv`, even when it is 0: talent 4 then gives 17.2, cut to
    // 17.
    record.totalLv = 0;
    EXPECT_EQ(getHanlinAttr(1, business).total, 17);

    record.isBanish = true;
    EXPECT_EQ(getMinister(business), 17);
    // This version switch decides whether the empire drops the banished. At 0 his 17 disappears
    // from the full sum but stays in the sum of ministers alone.
    gConfigure::versionKg()["strengthAdjust"] = 0;
    EXPECT_EQ(getMinister(business), 0);
    EXPECT_EQ(getMinisterOnly(business), 17);
}

TEST_F(Formulas, LockedAndWorldMinisters) {
    // Nobody is owned yet. The breakdown gives 0 for a locked minister, but the total over the
    // four attributes does not ask about the lock.
    EXPECT_EQ(getHanlinAttr(1, business).total, 0);
    EXPECT_EQ(getHanlinTotalAttr(1), 60);

    gConfigure::worldMinister()[1].lv = 150;
    // Level 150 with talent 4 gives 9077 in the breakdown. The empire's 4057 is the value of level
    // 100.
    EXPECT_EQ(getHanlinAttr(32, politics).total, 9077);
    EXPECT_EQ(getMinister(politics), 4057);
}

TEST_F(Formulas, TheEmpireAddsBooksFamilyAndMedals) {
    gConfigure::treasure()[upgradedMilitaryBook()].number = 3;
    gConfigure::prince().princeAndPartnerAttributeInfo = {1, 2, 3, 4};
    // Each medal is cut by itself: 0.5 gives 0 and 3 * 100.5 gives 301. Summed first they would
    // make 302. The 10 is the family's 1 + 2 + 3 + 4, added to every attribute.
    gConfigure::ahkMedal() = {{.num = 1, .addition = 0.5}, {.num = 3, .addition = 100.5}};
    EXPECT_EQ(getMinister(business), 10 + 301);
    // The three books in stock add their 105 to military alone.
    EXPECT_EQ(getMinister(military), 105 + 10 + 301);
}

TEST_F(Formulas, HaremFactors) {
    const gSetting::BeautySkill skill = gSetting::harem().get(4).skill.front();
    // The rest relies on this beauty's first skill feeding factor 7, so a change in the shipped
    // settings should stop the case here.
    ASSERT_EQ(skill.index, 7);
    // One short of the intimacy required, so nothing counts. The increment below reaches it
    // exactly, and that is enough.
    gConfigure::beauty()[4].intimacy = toCount(skill.factor.intimacy) - 1;
    EXPECT_EQ(getFactor(7), 0);
    ++gConfigure::beauty()[4].intimacy;
    gConfigure::haremUpgrade()[13].lv = 2;
    // Skill value and harem upgrades are summed as percentages and divided by 100 once.
    EXPECT_EQ(getFactor(7), (skill.factor.value + 2 * gSetting::haremUpgrade().get(13).factor) / 100);

    turn("kingsTalent", 1);
    gConfigure::kingsTalent().strengthAdd.percent.military = 50;
    // Once the king's talent is switched on, the factor is his 50% alone; the harem's part is no
    // longer in it.
    EXPECT_EQ(getFactor(7), 0.5);
}

TEST_F(Formulas, DestinySkillsAreFractionsExceptForCountsAndFlatAdditions) {
    // Kinds 14 and 17 return the stored number, the others a hundredth of it. Each kind goes to a
    // new beauty, so earlier ones remain and must not affect later ones.
    const std::pair<int, double> cases[] = {{7, 0.5}, {11, 0.5}, {14, 50}, {16, 0.5}, {17, 50}};
    for (const auto& [kind, result] : cases) {
        addDestinySkill(kind, 50);
        EXPECT_EQ(getBeautyRebornSkillAdd(kind), result) << kind;
    }
    gConfigure::isEnteredRebornZone() = false;
    EXPECT_EQ(getBeautyRebornSkillAdd(17), 0);
}

TEST_F(Formulas, TheMilitaryStrengthIsStoredUnrounded) {
    ownWithBase(1, 1000);
    upgradedMilitaryBook();
    // His base is 40 + 54 * 5 * 0.2 + 2 * 5; the empire leaves out his book and what he brought from his studies.
    func::mapCrownPrinceInfo(json(R"({"lv": 10, "attribute": [0, 0, 0, 40], "talent": [0, 0, 0, 3],
        "talentTb": [[0], [0], [0], [2]], "officeAttr": [0, 0, 0, 6], "book": [[], [], [], [1]]})"));
    // 104 is the base worked out above, 6 comes from the office, and 35 is one upgraded book.
    EXPECT_EQ(princeMod::getPrinceAttributes().values.military, 104 + 6 + 35);

    turn("kingsTalent", 1);
    gConfigure::kingsTalent().strengthAdd = {.constant = {0, 0, 0, 1}, .percent = {0, 0, 0, 25}};
    gConfigure::strength().military.delta = 240;
    gConfigure::territory().provinceStrength.military = 20;
    gConfigure::reikiTreasureCfg().reikiTreasureUserEffect = json(R"({"military": [0.5, 300]})");

    // The prince counts as 104 + 6, and the 40 from his studies is taken off the stored 240. The
    // reiki gives the flat 300 and half of the 1.5 that exceeds the king's 25%: 1 + 0.25 + 0.5 =
    // 1.75. The sum of 1731 becomes 3029.25, and the fraction must survive.
    const double expected = (1 + 100 + (240 - 40) + 1000 + 110 + 20 + 300) * 1.75;
    EXPECT_EQ(getMilitaryValue(), expected);
    // The call above has stored its result as a side effect, so this check depends on coming after
    // it. The other three attributes stay 0.
    EXPECT_EQ(gConfigure::subStrength(), (Quadruple{0, 0, 0, expected}));
}

TEST_F(Formulas, ASpecialityReadsItsOwnBooks) {
    // Types come back in the fixed order of attributes, not in that of the text. An unknown
    // speciality has no types but still gets a range of stars.
    const std::tuple<std::string_view, std::vector<Attribute>, int, int> cases[] = {
        {"政治", {politics}, 1, 5},
        {"军、商", {business, military}, 2, 5},
        {"平衡", {business, agriculture, politics, military}, 3, 4},
        {"无双", {business, agriculture, politics, military}, 4, 5},
        {"书法", {}, 1, 5},
    };
    // The newer composition adds one star to the top of each range and leaves the bottom alone.
    for (const int composite : {0, 1}) {
        turn("newTreasureComposite", composite);
        for (const auto& [speciality, types, lowest, highest] : cases) {
            const func::SpecialityBooks books = func::getSpecialityId(speciality);
            EXPECT_EQ(std::tie(books.types, books.lowestStar, books.highestStar),
                      std::tuple(types, lowest, highest + composite))
                << speciality;
        }
    }
}

TEST_F(Formulas, BooksReadAreTakenFromTheStock) {
    const int bookId = upgradedMilitaryBook();
    gConfigure::treasure()[bookId].number = 10;
    // Minister 4 is never unlocked here, yet the books in his record still count as used: 10 - 3 -
    // 2 leaves 5.
    gConfigure::minister()[4].book.military[1] = 3;
    func::mapCrownPrinceInfo(json(R"({"book": [[], [], [], [2]]})"));

    EXPECT_EQ(func::getBookLastNum().at(bookId), 5);
    // Two books at 35 make 70. The id that belongs to no book is skipped, whatever its count.
    EXPECT_EQ(func::getAttrByBooks({{bookId, 2}, {-1, 9}}), (Quadruple{0, 0, 0, 70}));
    const func::BookRow first = func::getMinisterBookInfo(4).front();
    // The row's addition is the mental hall's half of 20, that is 10, without the 5 that the
    // king's talent brings.
    EXPECT_EQ(std::tie(first.bookId, first.count, first.attributeName, first.upgradeAdd),
              std::tuple(bookId, 3, "军事", 10));
}
