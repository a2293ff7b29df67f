/*
 * Checks what granting and charging goods does to the store, and how goods are named. An award row
 * holds a kind, an id, a second type and an amount, and the kind decides which part of the store
 * the other numbers address. The tests set up the store's fields, pass rows to the award
 * functions, then read the fields or the count back. Some of them also listen for the events sent
 * on the way. The naming tests change the store and settings first, because a name depends on what
 * the player already has.
 */
#include <gmock/gmock.h>

#include "launch/rt.hpp"
#include "lib/func/events.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/beautyMod.hpp"
#include "store/activities.hpp"
#include "store/contests.hpp"
#include "store/court.hpp"
#include "store/harem.hpp"
#include "store/honors.hpp"
#include "store/items.hpp"
#include "store/looks.hpp"
#include "store/minister.hpp"
#include "store/progress.hpp"
#include "store/role.hpp"
#include "store/settings/minister.hpp"
#include "store/union.hpp"
#include "support/freshStore.hpp"

using namespace goodsAwardMod;
using testing::ElementsAre;

using Applying = FreshStore;
using Naming = FreshStore;

TEST_F(Applying, EveryCounterCodeReachesItsOwnField) {
    using namespace gConfigure;
    // This field is optional and must hold a value before its address is taken in the map below.
    union_().info.contribut = 0;
    const std::map<int, Count*> fields{{4, &cost().gold},
                                       {10, &haremFun().integral},
                                       {11, &*union_().info.contribut},
                                       {27, &chess().dice},
                                       {28, &chess().point},
                                       {37, &hunting().grasslandsTicket},
                                       {38, &hunting().forestTicket},
                                       {39, &hunting().snowTicket},
                                       {40, &hunting().token},
                                       {41, &hunting().score},
                                       {42, &hunting().lowGun},
                                       {43, &hunting().midGun},
                                       {44, &hunting().seniorGun},
                                       {51, &governor().zhuoyue},
                                       {54, &newDrillGround().starNum},
                                       {56, &loulanProp().keyNum},
                                       {57, &loulanProp().jixingfuNum},
                                       {58, &loulanProp().suolonggouNum},
                                       {59, &loulanProp().kunlunPower},
                                       {68, &popularSupport()},
                                       {69, &theWestBusinessMan().greenGem},
                                       {70, &theWestBusinessMan().blueGem},
                                       {71, &kingsTalentPoint()},
                                       {73, &myLeaf()},
                                       {125, &cost().diamond}};
    for (const auto& [code, field] : fields) {
        *field = 0;
        // The amount is the code made negative, so each field ends with a number of its own. It
        // also shows that a counter may fall below zero.
        Award({{1, code, 0, -1.0 * code}});
        EXPECT_EQ(*field, -code) << code;
        // Reading back gives the same field, except for codes 68 and 71, whose count is reported
        // as 0 although the field has changed.
        EXPECT_EQ(GetGoodsNum({1, code}), code == 68 || code == 71 ? 0 : -code) << code;
    }
}

TEST_F(Applying, FestivalsCountTheirOwnAndOnlyUnknownCodesAreAnnounced) {
    // The first festival starts with sums 5 and 6 and two empty papers; the second is there to
    // show that it is left alone.
    gConfigure::festival() = {{.configure = {5, 6, {{1, 0}, {2, 0}}}}, {.configure = {.integral = 5}}};
    std::vector<std::pair<int, Count>> announced;
    const Lifetime listening;
    func::addEventListener(listening, events::roleItemNumChange, [&](const events::ItemCountChange& change) {
        announced.emplace_back(change.id, change.addNum);
    });

    Award({{1, 23, 0, 10}, {1, 25, 0, 2}, {1, 11, 0, 1}, {1, 19, 0, 1}, {1, 34, 0, 1}, {1, 99, 0, 3}});

    const auto& configure = gConfigure::festival()[0].configure;
    // Code 23 adds its 10 to both sums of the first festival: 5 becomes 15 and 6 becomes 16.
    EXPECT_EQ(configure.integral, 15);
    EXPECT_EQ(configure.myIntergral, 16);
    EXPECT_EQ(configure.papers[0].number, 0);
    EXPECT_EQ(configure.papers[1].number, 2);
    EXPECT_EQ(gConfigure::festival()[1].configure.integral, 5);
    EXPECT_TRUE(gConfigure::crusadeWkCfg().isCallActionSyn);
    // Granting code 11 while the contribution is unset leaves it unset and does not start it from
    // zero.
    EXPECT_FALSE(gConfigure::union_().info.contribut);
    // Of the six rows only the code without a field of its own is passed on to listeners, with its
    // amount.
    EXPECT_THAT(announced, ElementsAre(std::pair(99, 3)));
}

TEST_F(Applying, ItemsAreCountedAndEvenACostUnlocksAPaidEmoji) {
    gConfigure::superProps().byId[2060].number = 3;
    // The store may already hold some of item 5, so the test compares with this count and not with
    // zero.
    const Count before = GetGoodsNum({2, 5});
    Award({{2, 2060, 0, -1}, {2, 2061, 0, 1}, {2, 5, 0, 4}, {2, 1, 0, 9}}, 0);
    // A reduction ignores the sign of its amount: the row with -1 takes one away as well. 4
    // granted, less 2, less 1, leaves 1 more than before.
    reduceItemNum({{2, 5, 0, 2}, {2, 5, 0, -1}});

    EXPECT_EQ(GetGoodsNum({2, 2060}), 2);
    EXPECT_EQ(GetGoodsNum({2, 5}), before + 1);
    EXPECT_EQ(gConfigure::payEmojiUnlockList()["s_33"].isUnlock, 1);
    EXPECT_EQ(gConfigure::payEmojiUnlockList()["s_34"].isUnlock, 0);
    EXPECT_EQ(gConfigure::achieveJudgeValue().getTreasureValue, 4);
}

TEST_F(Applying, IntimacyWinsABeautyOnceAndMayOpenHerDestinySkill) {
    gConfigure::isEnteredRebornZone() = true;
    gConfigure::beautyDestinySkillIntimacy() = 20;
    gConfigure::Beauty& beauty = gConfigure::beauty().at(7);
    // Unset at first; the 3 granted below must count from zero.
    beauty.riteValue.reset();
    beauty.reBornSkillInfo[1] = {};

    // The second type picks the field, and the amounts differ so that a mix-up shows. The last row
    // names a beauty that does not exist and must be passed over.
    Award({{3, 7, 1, 10}, {3, 7, 2, 2}, {3, 7, 3, 3}, {3, 7, 4, 4}, {3, 7, 5, 5}, {3, 7, 6, 6}, {3, 9999, 1, 1}});
    // 10 of the 20 needed.
    EXPECT_EQ(beautyMod::getBeautyIsCanConfirmDestinySkill(7, 1), gConfigure::DestinyState::notYet);
    // Brings intimacy to exactly 20: reaching the threshold is enough.
    Award({{3, 7, 1, 10}});

    EXPECT_EQ(beautyMod::getBeautyIsCanConfirmDestinySkill(7, 1), gConfigure::DestinyState::confirmable);
    // Only a gain of intimacy opens one.
    beauty.reBornSkillInfo[2] = {};
    gConfigure::beautyDestinySkillIntimacy() = 5;
    // Intimacy falls to 19, still far above the lowered threshold of 5, so it is the loss itself
    // that leaves skill 2 shut.
    Award({{3, 7, 1, -1}});
    EXPECT_EQ(beautyMod::getBeautyIsCanConfirmDestinySkill(7, 2), gConfigure::DestinyState::notYet);
    EXPECT_EQ(beauty.isLock, 0);
    // Intimacy was granted twice, but she is counted as won only at the first grant.
    EXPECT_EQ(beauty.ladiesList.bai, 1);
    EXPECT_THAT(
        (std::array{beauty.intimacy, beauty.charm, *beauty.riteValue, beauty.force, beauty.nSachet, beauty.nCulture}),
        ElementsAre(19, 2, 3, 4, 5, 6));
}

TEST_F(Applying, MinistersAndTheCrownPrinceAreTrained) {
    MinisterRecord& minister = gConfigure::minister().at(7);
    minister.totalLv = 1;
    const double born = minister.talent.agriculture;
    // There is no crown prince yet, so this row has nobody to train and must do no harm.
    Award({{4, 1001, 2, 5}});
    const CrownPrince& prince = gConfigure::crownPrince().emplace();
    gConfigure::worldMinister()[2] = {};

    // Type 1 raises the level, 3 a talent, 9 a talent's points, 12 the exploit, 14 and 16 the two
    // kinds of fragments.
    Award({{4, 7, 1, 2}, {4, 7, 3, 4}, {4, 7, 9, 30}, {4, 7, 12, 8}, {4, 7, 14, 3}, {4, 7, 16, 6}});
    // The crown prince is reached in two ways, as minister 1001 and as kind 6; both write to the
    // same record. Kind 5 goes to the world ministers.
    Award({{4, 1001, 2, 5}, {6, 0, 7, 9}, {6, 0, 12, 2}, {4, 1001, 1, 1}, {5, 2, 1, 3}, {5, 2, 5, 7}});

    EXPECT_EQ(minister.lv, 3);
    // Two levels were gained, yet the total level is not touched by an award.
    EXPECT_EQ(minister.totalLv, 1);
    EXPECT_EQ(minister.talent.agriculture, born + 4);
    EXPECT_THAT((std::array{minister.talentTb.military.points, minister.exploit, minister.debris.num,
                            minister.treasureDebrisNum, prince.talentTb.agriculture.points, prince.exploit}),
                ElementsAre(30, 8, 3, 6, 9, 2));
    EXPECT_EQ(prince.talent.business, 5);
    EXPECT_EQ(prince.lv, 1);
    EXPECT_EQ(gConfigure::worldMinister()[2].lv, 3);
    EXPECT_EQ(gConfigure::worldMinister()[2].talent.military, 7);
}

TEST_F(Applying, HonoursAndGearAreRecorded) {
    // Fixes the clock, since a title is stored with the moment it was won.
    rt->netTotalSeconds = 5000;
    gConfigure::ahkMedal() = {{.id = 2, .num = 1}};
    Award({{7, 3, 0, 1}, {8, 2, 1, 4}, {8, 3, 1, 4}, {12, 4, 0, 1}, {12, 4, 0, 1}});
    Award({{15, 1, 2, 3}, {15, 1, 2, 1}, {16, 1, 0, 2}, {17, 1, 3, 5}});

    // The title's id is the key and the time is the value.
    EXPECT_EQ(gConfigure::haveTitleS()[3], Stamp2010(5000));
    // One was held and four came, added to the existing row.
    EXPECT_EQ(gConfigure::ahkMedal()[0].num, 5);
    // A skin granted twice is listed twice, after the 0 that the list starts with.
    EXPECT_THAT(gConfigure::unlockRedBoxSkinList(), ElementsAre(0, 4, 4));
    // For kinds 15 and 17 the second type is part of what is counted: 3 + 1 of type 2 makes 4, and
    // type 3 stays at 0.
    EXPECT_THAT(
        (std::array{GetGoodsNum({15, 1, 2}), GetGoodsNum({15, 1, 3}), GetGoodsNum({16, 1}), GetGoodsNum({17, 1, 3})}),
        ElementsAre(4, 0, 2, 5));
}

TEST(Merging, OnlyTheSameGoodsAreSummed) {
    // Rows merge only when kind, id and second type agree, and the sum stands where the first of
    // them stood: 1 + 2 gives 3. The row with second type 1 stays apart.
    EXPECT_EQ(filterAward({{2, 5, 0, 1}, {1, 1, 0, 100}, {2, 5, 1, 1}, {2, 5, 0, 2}}),
              (Awards{{2, 5, 0, 3}, {1, 1, 0, 100}, {2, 5, 1, 1}}));
}

TEST_F(Naming, PeopleAreNamedWithWhatTheyGain) {
    gSetting::Minister& entry = *gSetting::minister().find(7);
    entry.name = "张三";
    entry.title = "太傅";
    gConfigure::minister().at(7).strongTimes = 1;
    // With no intimacy, a gain of it is named as the beauty herself; with some, as intimacy. The
    // two beauties below stand for these cases.
    gConfigure::beauty().at(1).intimacy = 0;
    gConfigure::beauty().at(2).intimacy = 1;
    // Asked before a crown prince exists: only the gain is named, with nobody in front.
    EXPECT_EQ(GetGoodsName({6, 1, 12}), "功勋");
    gConfigure::crownPrince().emplace().name = "承乾";

    // Most gains of a minister carry title and name, but fragments carry the bare name. An unknown
    // minister, or id 0 for the prince, leaves just the gain. Medals have no name at all.
    const std::vector<std::pair<AwardTuple, std::string>> cases{{{4, 7, 3}, "太傅·张三农业资质"},
                                                                {{4, 7, 14}, "张三碎片"},
                                                                {{4, 7, 13}, "太傅·张三"},
                                                                {{4, 999, 12}, "功勋"},
                                                                {{3, 1, 1}, "沈婉清"},
                                                                {{3, 1, 2}, "沈婉清魅力值"},
                                                                {{3, 2, 1}, "苏静姝亲密度"},
                                                                {{6, 1, 12}, "承乾功勋"},
                                                                {{6, 1, 3}, "承乾"},
                                                                {{6, 0, 12}, "功勋"},
                                                                {{8, 2, 1}, ""},
                                                                {{14, 99}, ""}};
    for (const auto& [award, name] : cases) EXPECT_EQ(GetGoodsName(award), name) << toJson(award);
}

TEST_F(Naming, AnAwardsNameLosesItsLastNote) {
    // A note is text in full-width brackets with something before it. Only the last one goes,
    // along with whatever follows it; empty or plain brackets are left alone.
    const std::map<std::string, std::string> cases{{"甲（乙）", "甲"},   {"甲（乙）（丙）", "甲（乙）"},
                                                   {"（甲）", "（甲）"}, {"甲（）", "甲（）"},
                                                   {"甲（乙）丙", "甲"}, {"甲(乙)", "甲(乙)"}};
    for (const auto& [title, name] : cases) {
        gConfigure::superProps().byId[2000].title = title;
        EXPECT_EQ(getAwardName({2, 2000}), name);
    }
    gConfigure::commonActivityItemConfigList()[10005].name = "月饼（五仁）";
    // Kind 7 keeps its bracketed words.
    EXPECT_EQ(getAwardName({7, 10005}), "月饼（五仁）");
}

// Whatever grants or charges gold or diamonds tells the purse's displays at once, once for each currency it moves.
TEST_F(Applying, GoldAndDiamondsTellThePurseOnceAndNothingElseDoes) {
    // In the third case gold moves in two rows with a diamond between them, and is still announced
    // once, ahead of the diamonds. The last case moves other goods and must stay silent.
    const struct {
        Awards awards;
        std::vector<std::string> heard;
    } cases[] = {
        {{{1, 4, 0, 50}}, {"gold"}},
        {{{1, 125, 0, -20}}, {"diamond"}},
        {{{1, 4, 0, 5}, {1, 125, 0, 1}, {1, 4, 0, 5}}, {"gold", "diamond"}},
        {{{2, 1, 0, 3}, {1, 1, 0, 100}}, {}},
    };
    for (const auto& [awards, expected] : cases) {
        std::vector<std::string> heard;
        // The listeners write to the list above, so it is declared first and outlives this.
        const Lifetime listening;
        func::addEventListener(listening, events::goldNumChange, [&heard] { heard.push_back("gold"); });
        func::addEventListener(listening, events::diamondNumChange, [&heard] { heard.push_back("diamond"); });
        Award(awards);
        EXPECT_EQ(heard, expected) << awards.size();
    }
}
