/*
 * Feeds configuration blocks as parsed JSON to the mapping functions and compares what they leave
 * in two places, the design data under gSetting and the live store under gConfigure. Both are
 * shared state, so the fixture initialises the store for each test. Some mappings build on what an
 * earlier call or the shipped data left there, which makes the order of calls, and once a repeated
 * call, part of what is checked.
 */
#include "net/mappings/configurations/configurations.hpp"

#include <gtest/gtest.h>

#include "config/ministerSkillCfg.hpp"
#include "launch/rt.hpp"
#include "mappingFixture.hpp"
#include "net/mappings/settingCacheModNew.hpp"
#include "store/chat.hpp"
#include "store/court.hpp"
#include "store/gConfigure.hpp"
#include "store/immortals.hpp"
#include "store/items.hpp"
#include "store/minister.hpp"
#include "store/ministerRules.hpp"
#include "store/prince.hpp"
#include "store/settings/minister.hpp"
#include "store/settings/prince.hpp"
#include "store/settings/union.hpp"
#include "store/strength.hpp"
#include "store/union.hpp"
#include "support/sandbox.hpp"

namespace {

using namespace tFuncMappingCfg;

class Configurations : public testing::Test {
protected:
    // The sandbox is built before this body runs, as members are, so init() already works inside
    // it.
    Configurations() { gConfigure::init(); }
    Sandbox box;
};

TEST_F(Configurations, ServerMinistersGetDesignDataRecordsSkillsAndGroups) {
    // Skill numbers on the wire stand five above the client's: 7 becomes entry 2, 55 becomes 50
    // and 9 becomes 4. Skill 17 takes another way and gives its level 2 to baseSkill.
    almightMinsiterSetting(wire(R"({
        "almightMinsiterList": [
            {"id": 32, "name": "甲", "talent": [5, 6, 7, 8], "speciality": 15,
             "skillList": [{"skillId": 3, "infos": [9, 0, 1]}, {"skillId": 7, "infos": [4, 0, 1]},
                           {"skillId": 17, "infos": [2, 0, 1]}, {"skillId": 8}],
             "reinforceSkill": {"skillNo": 55, "skillName": "新技", "curLv": 0, "lvConfigs": [
                 {"effectDesc": "一", "effects": [{"effectType": 10, "effectValue": 0.1}], "consume": "free"},
                 {"effectDesc": "二", "consume": "paid"}]}},
            {"id": 33, "speciality": 3, "reinforceSkill": {"skillNo": 9, "skillName": "冒名", "curLv": 2, "lvConfigs": []}}],
        "combineMinisterList": {"hanmo": [33], "qingDi": [32, 5]}})"));
    ministerBanishSetting(wire(R"({"canotBanishMinisterList": [1]})"));

    EXPECT_EQ(gSetting::minister().length(), 33);
    EXPECT_EQ(gSetting::minister().get(32).speciality, "平衡");
    EXPECT_EQ(gSetting::minister().get(33).speciality, "");

    const MinisterRecord& record = gConfigure::minister().at(32);
    EXPECT_TRUE(record.isLock);
    EXPECT_EQ(record.talent, (Quadruple{5, 6, 7, 8}));
    EXPECT_EQ(record.baseSkill->lv, 2);
    EXPECT_EQ(record.skillList,
              (std::map<int, MinisterSkill>{{0, {0, 0, true}}, {2, {2, 4, true}}, {50, {50, 0, false}}}));
    EXPECT_TRUE(gConfigure::minister().at(5).skillList.empty()) << "only listed in the group";

    EXPECT_EQ(ministerSkillCfg::tSkillInfo().get(50).getSkillLvInfo(1)->amount(10), 0.1);
    EXPECT_EQ(ministerSkillCfg::tSkillInfo().get(4).name, "百战百胜") << "a shipped skill is never replaced";
    // The cost of a level is filed under the level before it: the second row's consume stands at
    // 1, and the first row's is left out.
    EXPECT_EQ(gConfigure::tRareMinisterCfg().tSkillUpNeed[32], (std::map<int, Json>{{1, "paid"}}));
    // Groups come first, qingDi before hanmo although sent after it, and the banish list is
    // appended; were it to replace the list, the group members would be lost.
    EXPECT_EQ(gConfigure::ministerBanish().canNoBanishT, (std::vector{32, 5, 33, 1}));
}

TEST_F(Configurations, ProductsAreOrderedByUseTypeAndKeepTheirOrderWithinOne) {
    productSetting(wire(R"({
        "productInfos": [{"oldId": 1001, "usageMode": 1}, {"oldId": 1002, "usageMode": 3}, {"oldId": 1003},
                         {"oldId": 1004, "usageMode": 3}, {"oldId": 1005, "usageMode": 2}],
        "recruitProducts": [{"ministerId": 8}, {"ministerId": 9, "costItem": [2, 1005, 0, 10]}]})"));

    // Use types run downwards, 3, 3, 2, 1, and a product without one comes last; 1002 stays before
    // 1004 because it was sent first.
    EXPECT_EQ(gConfigure::superProps().listId, (std::vector{1002, 1004, 1005, 1001, 1003}));
    EXPECT_EQ(gConfigure::recruit().ministerToItem.size(), 1U);
    EXPECT_EQ(gConfigure::recruit().itemToMinister.at(1005).ministerId, 9);
}

TEST_F(Configurations, CrownPrinceLevelsAreInsertedBeforeTheShippedOnes) {
    const IdTable<Count>& shipped = gSetting::eastPalace().crownPrinceExp;
    const Json cfg = wire(R"({"crownPrinceLvExp": [{"lv": 1, "exp": 7}, {"lv": 2, "exp": 8}, {"lv": 900, "exp": 9}]})");
    princeSetting(cfg);
    // The same block twice must give the same table; a second insertion would push the shipped
    // levels further up.
    princeSetting(cfg);

    auto& exp = gConfigure::eastPalace().crownPrinceExp;
    // Levels 1 and 2 go in front, so the shipped level 1 moves to 3, while 900 keeps its own
    // number.
    EXPECT_EQ((std::vector{exp[1], exp[2], exp[3], exp[900]}), (std::vector<Count>{7, 8, shipped.get(1), 9}));
    EXPECT_EQ(std::ssize(exp), shipped.length() + 3);
}

TEST_F(Configurations, UnionRowsGetTheirAdditionsAndTheFirstPositionBonusStands) {
    unionInstanceSettingNew(
        wire(R"({"UnionBossInfo": [["甲"], ["乙"]], "UnionBossAdditionInfoStr": [[2, 5], [9, 1]]})"));
    unionFightSetting(wire(R"({
        "lossPositionAdd": [{"addData": [{"position": 2, "addition": 5}, {"position": 2, "addition": 7}]}],
        "lossMinisterFightValueAdd": [{"lossTime": 3, "addPercent": 15}]})"));

    // [2, 5] adds 5 to the second row, the row without an addition gets 0, and [9, 1] has no row
    // to go to.
    EXPECT_EQ(gConfigure::union_().cfgInstance, wire(R"([["甲", 0], ["乙", 5]])"));
    EXPECT_EQ(gConfigure::unionFight().fightAdd[1][2], 5);
    EXPECT_EQ(gSetting::unionFight().ArmyBuff.get(3), 15);
}

TEST_F(Configurations, CraftLinesPlaceTheirItemsAndSkipUnknownOnes) {
    // An item's lv is its place in generateItems. 99 is unknown but still takes up place 2, so
    // item 3 gets lv 3 and, being last, isMax.
    serritoryCombinationSetting(wire(R"({"itemList": [{"id": 1}, {"id": 3}],
        "craftList": [{"id": 7, "lines": [{"id": 4, "generateItems": [1, 99, 3]}]}]})"));

    const auto& [items, crafts] = gConfigure::serritoryCombinationSetting();
    EXPECT_EQ(items.size(), 2U);
    EXPECT_EQ(items.at(1), wire(R"({"id": 1, "lv": 1, "craftId": 7, "lineId": 4, "isMax": false})"));
    EXPECT_EQ(items.at(3), wire(R"({"id": 3, "lv": 3, "craftId": 7, "lineId": 4, "isMax": true})"));
    EXPECT_EQ(crafts.at(7)["lines"]["4"]["id"], 4);
}

TEST_F(Configurations, EmptyOnesEitherLeaveTheirTargetsOrWriteDefaults) {
    AsgardSetting(wire(R"({"miracleConfig": [{"miracleId": 2}]})"));
    FamilySetting(wire(R"({"limitNum": 20})"));
    ReikiTreasureSetting(wire(R"({"treasure": [{"id": 1}]})"));
    // Sends an empty object through each row of the table, after the calls above gave some targets
    // values: the miracles outlast it, the treasure is wiped.
    for (const auto& row : settingCacheModNew::t_actionKey()) row.apply(Json::object());

    EXPECT_EQ(gConfigure::Asgard().miracleConfig.at(2).MiracleMark, "Ostrevald");
    EXPECT_EQ(gConfigure::family().cfg.qq, std::vector<std::string>{""});
    EXPECT_TRUE(gConfigure::reikiTreasureCfg().treasure.isNull());
    EXPECT_EQ(gConfigure::conditionCfg().trainOneKey, wire(R"([0, 0, "21:00:00", "23:59:59"])"));
    EXPECT_EQ(rt->integralExchange, Json::array());
}

TEST_F(Configurations, AChatPollOfNoIntervalKeepsTheDefault) {
    const struct {
        const char* sent;
        int view, bar;
    } cases[] = {{R"({"chatViewUpdateTime": 30, "chatBarUpdateTime": 5})", 30, 5},
                 {R"({"chatViewUpdateTime": 0, "chatBarUpdateTime": -4})", 15, 15},
                 {R"({})", 15, 15}};
    // Zero, a negative number and an absent one all end at 15, since a poll needs a positive
    // interval.
    for (const auto& [sent, view, bar] : cases) {
        conditionSetting(wire(sent));
        const auto& chat = gConfigure::conditionCfg().newChat;
        EXPECT_EQ(chat.chatViewUpdateTime, view) << sent;
        EXPECT_EQ(chat.chatBarUpdateTime, bar) << sent;
    }
}

}  // namespace
