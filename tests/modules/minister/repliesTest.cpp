/*
 * Feeds JSON reply blocks to the mapping functions and checks the records, events and limits that
 * come out. Many tests go through mapped, which sends one entry for minister 1 and hands back his
 * record. His record lives on between calls, so a second entry in the same test shows which absent
 * fields are kept and which are reset.
 */
#include "modules/minister/replies.hpp"

#include "court.hpp"
#include "lib/func/events.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/minister/skills.hpp"
#include "modules/system/timeMod.hpp"
#include "store/court.hpp"
#include "store/items.hpp"
#include "store/ministerRules.hpp"

using namespace ministerMod;
using testing::ElementsAre;

namespace {

/// Maps one entry for minister 1, who is born with 4, 2, 1, 3.
const MinisterRecord& mapped(std::string_view fields) {
    mapMinisterDetalInfo(Json::array({json(fields).set("id", 1)}));
    // Gives the stored record itself, so a reference from an earlier call also shows what later
    // calls change.
    return *getMinisterData(1);
}

}

using MinisterDetails = Court;

TEST_F(MinisterDetails, AQualificationIsTheBornOneWithItsPartsAndTheTreasure) {
    gConfigure::ministerTreasureStrengthInfo() = readTreasureStrengthGroups(json(R"([{"ministerIds": [1], "configs": [
        {"strengthLv": 0, "addMilitaryTalent": 1000}, {"strengthLv": 1, "addMilitaryTalent": 2000},
        {"strengthLv": 2, "addMilitaryTalent": 4000}]}])"));
    const auto entry = R"({"treasureLv": 1, "talent": [[9, 1], [0, 0], [0, 0], [7, 10, 20, 40, 80, 160, 15]],
                           "bt": [[30, 2]]})";

    // Military is the born 3 plus 10 + 20 + 40 + 80 + 160 = 313. The leading 7 is the breakthrough
    // and the trailing 15 a percentage; neither is added. Business likewise gains only the 1 of
    // [9, 1].
    EXPECT_EQ(mapped(entry).talent, (Quadruple{5, 2, 1, 313}));
    turn("ministerTreasure", 1);
    const MinisterRecord& record = mapped(entry);

    EXPECT_FALSE(record.isLock);
    // Treasure levels add up from 0 to the current one: 1000 + 2000 on top of 313 gives 3313.
    // Level 2 is not reached.
    EXPECT_EQ(record.talent, (Quadruple{5, 2, 1, 3313}));
    EXPECT_EQ(record.talentTb.military.breakthrough, 7);
    EXPECT_EQ(record.talentSkin.military, 40);
    EXPECT_EQ(record.rebornTalentPercentAdd.military, 15);
    EXPECT_EQ(record.talentTb.business.points, 30);
    EXPECT_EQ(record.talentTb.business.failures, 2);
}

TEST_F(MinisterDetails, AnAbsentFieldIsKeptOrResetByItsOwnRule) {
    for (const char* key : {"dufuSystem", "spirit", "kingsTalent"}) turn(key, 1);
    gConfigure::drillGround().ministerOffice = {{.businessAdd = 1, .militaryAdd = 4}};
    mapped(R"({"lv": 50, "zyLv": 5, "starLv": 2, "kingName": "肃王", "huaLingLv": 3, "officeLv": 1, "upgrade": [77],
               "banishEnd": 3600, "ownBook": [{"attrType": 2, "infos": [[2, 6]]}, {"attrType": 9, "infos": [[2, 1]]}],
               "spiritAdd": {"attack": 9}, "kingsTalentAdd": [1, 2, 3, 4, 5, 6], "isToChange": 1,
               "dressCollectEffect": {"political": {"extra": 3, "addition": 0.5}}})");
    // The first two numbers are not attributes; the four attributes start at the third.
    EXPECT_EQ(getMinisterData(1)->kingsTalentAdd.attributes, (Quadruple{3, 4, 5, 6}));

    const MinisterRecord& record = mapped(R"({"zyLv": 2, "kingName": null})");

    // The new zyLv of 2 is added to the kept lv of 50.
    EXPECT_EQ(record.totalLv, 52);
    EXPECT_EQ(record.starLv, 2);
    EXPECT_EQ(record.changeMinister, 3);
    EXPECT_EQ(record.experience, 77);
    // Office levels count from one, so officeLv 1 reads the first configured office.
    EXPECT_EQ(record.officeAttr, (Quadruple{1, 0, 0, 4}));
    // The reply gives the seconds left, and the record stores a point in time.
    EXPECT_EQ(record.banishTime - timelib::getServer2010Stamp(), 3600);
    // Attribute type 2 is agriculture, and book 2 is stored at index 1. The entry with type 9
    // matches no attribute and is skipped.
    EXPECT_EQ(record.book.agriculture.at(1), 6);
    EXPECT_EQ(record.spiritAdd.at("attack"), 9);
    EXPECT_EQ(record.dressCollectEffect.politics, (Bonus{0.5, 3}));
    // An explicit null clears the name. The change flag and the king's talent bonus are reset
    // merely by being absent, unlike the fields above.
    EXPECT_EQ(record.kingName, "");
    EXPECT_FALSE(record.isToChange);
    EXPECT_EQ(record.kingsTalentAdd.attack, 0);
}

TEST_F(MinisterDetails, BoughtTalentOverridesFreeTalent) {
    EXPECT_TRUE(mapped(R"({"freeTalent": 400})").setPoint);
    EXPECT_TRUE(mapped("{}").setPoint);
    // When isBuyTalent is present it decides alone: 0 gives false, although 400 free points gave
    // true before.
    EXPECT_FALSE(mapped(R"({"freeTalent": 400, "isBuyTalent": 0})").setPoint);
    EXPECT_FALSE(mapped(R"({"freeTalent": 1})").setPoint);
}

TEST_F(MinisterDetails, OnlyAMarkCanBringTheDefaultSkin) {
    gSetting::defaultOwnSpineSkinMinisterCfg().set(1, 5);
    // Both the mark "0" and a mark of the default skin 5 end as the plain default mark. For
    // another skin the id comes from the mark's first part, so 61 wins over skinId 8. Without a
    // mark the skin is cleared, even after 61, and no default is applied.
    const std::tuple<std::string_view, int, std::string_view> cases[] = {
        {R"({"skinMark": "0"})", 5, "5_0_0_0_0"},
        {R"({"skinMark": "5_1_0_0_0"})", 5, "5_0_0_0_0"},
        {R"({"skinMark": "61_1_0_0_0", "skinId": 8})", 61, "61_1_0_0_0"},
        {"{}", 0, "0"},
    };
    for (const auto& [entry, skinId, mark] : cases) {
        const MinisterRecord& record = mapped(entry);
        EXPECT_EQ(record.skinId, skinId) << entry;
        EXPECT_EQ(record.skinMark, mark) << entry;
    }
}

TEST_F(MinisterDetails, SkillsGoToTheirThreePlaces) {
    turn("optimize8_5", 1);
    const MinisterRecord& record = mapped(R"({
        "skillList": [{"skillId": 3, "infos": [8, 2, 1, 50]}, {"skillId": 12, "infos": [4, 0, 0, 0]},
                      {"skillId": 17, "infos": [3, 0, 1, 0]}],
        "reinforceSkill": {"skillNo": 24, "curLv": 0},
        "upgrateNaturalGiftSkill": [{"skillId": 1, "curLvEffects": [
            {"effectStr": "攻击+", "valueType": 1, "effectValue": 0.07}, {"effectStr": "血量+", "effectValue": 123456}]}]})");

    // Skill 3 becomes the politics skill at level 8 with 2 stars, and 17 becomes the base skill.
    // The rest go into skillList under the sent number less 5: 12 is stored as 7, and the
    // reinforcing skill 24 as 19.
    EXPECT_EQ(getMinisterSkillLv(1, politics), 8);
    EXPECT_EQ(getMinisterSkillStarLv(1, politics), 2);
    EXPECT_EQ(record.baseSkill->lv, 3);
    EXPECT_EQ(record.skillList, (std::map<int, MinisterSkill>{{7, {7, 4, false}}, {19, {19, 0, false}}}));
    // An empty list keeps the earlier effects. In their text valueType 1 turns 0.07 into 7%, and
    // 123456 is cut, not rounded, to 12.34万.
    mapped(R"({"upgrateNaturalGiftSkill": []})");
    EXPECT_EQ(record.upgrateNaturalGiftSkill.at(1).curLvDetail, "攻击+7%，血量+12.34万");
}

TEST_F(MinisterDetails, ACombinationSkillSpreadsToTheOwnedMembersWhoHaveIt) {
    learn(7, 9999, 1);
    learn(8, 9999, 1);
    getMinisterData(8)->isLock = true;
    own(9);

    // Skill 10004 is stored as 9999. Its level 2 spreads to minister 7, but not to 8, who is
    // locked, nor to 9, who never learned it.
    mapMinisterDetalInfo(json(R"([{"id": 6, "skillList": [{"skillId": 10004, "infos": [2, 0, 1, 0]}]}])"));

    EXPECT_EQ(getRareSkillLv(7, 9999), 2);
    EXPECT_EQ(getMinisterData(8)->skillList.at(9999).lv, 1);
    EXPECT_EQ(getRareSkillLv(9, 9999), std::nullopt);
}

TEST_F(MinisterDetails, ListenersHearOfEachEntryAfterAllAreStored) {
    Lifetime listening;
    std::vector<std::pair<int, int>> heard;
    func::addEventListener(listening, events::onMinisterTalentChange,
                           [&](const auto& change) { heard.emplace_back(*change.ministerId, getMinisterListNum()); });

    mapMinisterDetalInfo(json(R"([{"id": 2}, {"id": 777}, {"id": 1}])"));

    // The count is already 2 at the first event, so nothing fires until the whole reply is stored.
    // Events keep the reply's order, and 777 is announced although it adds no record to the count.
    EXPECT_THAT(heard, ElementsAre(std::pair{2, 2}, std::pair{777, 2}, std::pair{1, 2}));
}

TEST_F(MinisterDetails, TheCrownPrincesTalentDoesNotGrowWithEveryReply) {
    func::mapCrownPrinceInfo(json(R"({"talent": [5, 5, 5, 5]})"));
    for (int reply = 0; reply < 2; ++reply)
        mapMinisterDetalInfo(json(R"([{"id": 1000, "lv": 9, "talent": [[2, 1]]}])"));

    EXPECT_EQ(gConfigure::crownPrince()->lv, 9);
    // The block's 5 plus the entry's 2 gives 7. The 2 must replace its former value, since adding
    // it per reply would give 9.
    EXPECT_EQ(gConfigure::crownPrince()->trainedTalent(business), 7);
}

using ReplyBlocks = Court;

TEST_F(ReplyBlocks, AWardrobeReplacesAllOthers) {
    func::mapMinisterDressInfo(json(R"([{"id": 1, "skinList": [{"skinId": 61, "lv": 2}]}])"));
    EXPECT_EQ(func::getSettingDressInfo(1, 61).lv, 2);
    // The skins may come as an array or as an object keyed by id. This reply leaves out minister
    // 1, so his skin 61 falls back to the default look.
    func::mapMinisterDressInfo(json(R"([{"id": 2, "skinList": {"22": {"skinId": 22, "quality": 3}}}])"));
    EXPECT_EQ(func::getSettingDressInfo(1, 61).skinName, "默认形象");
    EXPECT_EQ(func::getSettingDressInfo(2, 22).quality, 3);
}

TEST_F(ReplyBlocks, AnItemLimitNeedsBothEnds) {
    func::mappingTreasureLimit(
        json(R"([{"id": 1, "startCd": 0, "endCd": 9}, {"id": 2, "startCd": -60, "endCd": 3600}])"));

    // A startCd of 0 counts as missing, so item 1 gets no limit. A negative one is valid and means
    // that the period has already begun.
    ASSERT_EQ(gConfigure::treasureLimit().size(), 1);
    const auto& limit = gConfigure::treasureLimit().at(2);
    EXPECT_EQ(limit.startTime, timeMod::getTime() - 60);
    EXPECT_EQ(limit.endTime, timeMod::getTime() + 3600);
    // The entry names no maximum, so it defaults to 1.
    EXPECT_EQ(limit.limitMax, 1);
}
