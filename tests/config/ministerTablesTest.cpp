/*
 * Checks the minister tables: skills, handbook lists, treasures, the two numberings of skins and
 * the rules for upgrading a skin. Each test first builds a Sandbox, then fills the settings its
 * table reads, and then asks the table. The order matters for the handbook, whose lists keep the
 * state of their first use. The skin upgrade tests share a fixture that loads both generations of
 * rules, and the "additionalSkin" switch decides which of them answers the same calls.
 */
#include <gtest/gtest.h>

#include "config/handbookCfg.hpp"
#include "config/ministerSkillCfg.hpp"
#include "config/ministerSkinUpgradeCfg.hpp"
#include "config/ministerTreasureCfg.hpp"
#include "config/skinIdCSmapping.hpp"
#include "engine/core/search.hpp"
#include "store/settings/minister.hpp"
#include "store/switches.hpp"
#include "support/sandbox.hpp"

namespace {

TEST(MinisterSkills, LevelsComeFromATableOrAFormula) {
    Sandbox box;
    const struct {
        int skillId, level;
        double value;
        int effectId;
        std::string line;
    } cases[] = {
        {0, 0, 0, 1, "所有清帝大臣基础属性+0%"},
        {0, 3, 0.15, 1, "所有清帝大臣基础属性+15%"},
        {4, 4, 1, 6, "俞大龙在校场、跨服联盟校场、校场赛季中基础血量+30%"},
        {6, 40, 4, 8, "增加自身基础属性400%"},
        {8, 0, 0, 10, "增加自身基础属性0%"},
        {10, 3, 0.08, 12, "校场中每击杀1名敌方大臣，可自动增加【8%】的校场临时攻击，最高10次，并且获得【1.4倍】积分。"},
        {10000, 1, 0.08, 13, "权倾朝野基础属性+8%"},
    };
    for (const auto& [skillId, level, value, effectId, line] : cases) {
        const auto found = ministerSkillCfg::tSkillInfo().get(skillId).getSkillLvInfo(level);
        ASSERT_TRUE(found) << line;
        // Doubles are compared exactly here, so a value worked out by a formula must come to the
        // very double that the literal gives.
        EXPECT_EQ(found->value, value) << line;
        EXPECT_EQ(found->effectId, effectId) << line;
        EXPECT_EQ(found->lvEffectStr.front(), line);
    }
    // Skill 4 answers for level 4 above but has nothing for level 8; the result is then empty, not
    // the highest level.
    EXPECT_FALSE(ministerSkillCfg::tSkillInfo().get(4).getSkillLvInfo(8));

    const auto byEffect = ministerSkillCfg::tSkillInfo().get(19).getSkillLvInfo(2);
    // A level can be asked for the amount of one effect: 14 is among those of skill 19 and gives
    // 0.02, while 10 is not and gives 0.
    EXPECT_EQ(byEffect->amount(14), 0.02);
    EXPECT_EQ(byEffect->amount(10), 0);
}

TEST(Handbook, ListsAreSettledAgainstTheMinistersKnownAtFirstUse) {
    Sandbox box;
    for (const int id : {32, 128}) gSetting::minister().set(id, {.id = id});
    const auto& classes = handbookCfg::tClassify();
    // Minister 33 arrives after the first call of tClassify(), so the lists below are expected
    // without him.
    gSetting::minister().set(33, {.id = 33});

    EXPECT_EQ(classes.at("emperor"), std::vector{32});
    // 9999 is listed although the test registers no such minister.
    EXPECT_EQ(classes.at("special"), std::vector{9999});
    EXPECT_EQ(classes.at("dunhuangshuangbi"), std::vector{128});
    EXPECT_EQ(classes.at("general").size(), 31U);
}

TEST(Handbook, MinistersOfTheLesserClassesAreGeneralToo) {
    Sandbox box;
    // The ministers must be in the settings before tClassify() is first called, or the lists would
    // be settled without them.
    for (int id = 32; id <= 145; ++id) gSetting::minister().set(id, {.id = id});
    const std::vector<int>& general = handbookCfg::tClassify().at("general");

    EXPECT_TRUE(std::ranges::is_sorted(general));
    EXPECT_TRUE(holds(general, 128));
    EXPECT_FALSE(holds(general, 56));
    EXPECT_FALSE(holds(general, 145)) << "he has no recruit condition";
}

TEST(MinisterTreasures, AnUnknownOneStillHasASource) {
    Sandbox box;
    EXPECT_EQ(ministerTreasureCfg::treasures().get(39).title, "九龙宝剑");
    EXPECT_EQ(ministerTreasureCfg::treasures().get(48).title, "");
    EXPECT_EQ(ministerTreasureCfg::treasures().get(48).from, "活动产出");
}

using namespace ministerSkinUpgradeCfg;

TEST(SkinIds, MapBothWays) {
    Sandbox box;
    EXPECT_EQ(getMinisterIdAndCSkinIdOnSSkinId(1003), (ClientSkin{128, 1}));
    EXPECT_EQ(skinIdCSmapping::C2SMapMinister().get(128).get(2), 132);
    // Zero, a negative number and an id without a mapping all give an empty result.
    for (const int id : {0, -1, 999}) EXPECT_FALSE(getMinisterIdAndCSkinIdOnSSkinId(id));
    EXPECT_EQ(getMinisterSkinType(3), "史诗");
    EXPECT_EQ(getMinisterSkinType(6), "");
}

/// Skin 3, of minister 38, is also of quality 3: the two generations of rules must not meet under that number.
class SkinUpgrades : public testing::Test {
protected:
    static constexpr int skin = 3;

    SkinUpgrades() {
        gSetting::ministerDressInfo().set(38, {}).set(skin, {.skinId = skin, .quality = 3});
        initCfg(*Json::parse(R"({"upgradeCostCfg": [{"skinType": 3, "cfg": [
            {"level": 1, "cost": [[1, 4, 0, 50], [2, 208, 0, 9]], "additionType": 7, "additionValue": 5}]}]})"));
        // These entries carry no level of their own: their position counts, so the first leads to
        // level 1 and the second to level 2.
        initUpgradeCfg(*Json::parse(R"({"skinId": 3, "upgradeCfg": [
            {"additionValue": 2, "cost": [2, 208, 0, 1]}, {"additionValue": 4, "cost": [2, 208, 0, 3]}]})"));
    }

    Sandbox box;
};

TEST_F(SkinUpgrades, GoBySkinWhileTheSwitchIsOn) {
    gConfigure::activityKg()["additionalSkin"] = 1;
    setSkinLv(skin, 1);
    EXPECT_TRUE(judgeIsCanUpgradeSkinNew(skin));
    EXPECT_FALSE(judgeIsMaxLvNew(skin));
    // At level 1 the next step is the second entry, hence 3 pieces and not 1.
    EXPECT_EQ(getUpgradeCostNew(skin), (AwardTuple{2, 208, 0, 3}));
    EXPECT_EQ(getAdditionNew(skin, 2), (Addition{0, 4, "四项资质"}));
    // Level 0 stands before the first entry and adds nothing.
    EXPECT_EQ(getAdditionNew(skin, 0), Addition{});

    setSkinLv(skin, 2);
    EXPECT_TRUE(judgeIsMaxLvNew(skin));
    EXPECT_FALSE(getUpgradeCostNew(skin));
}

TEST_F(SkinUpgrades, GoByQualityOtherwise) {
    // No level has been set, so this is the cost of the first step; of the two costs in that row
    // the first is returned.
    EXPECT_EQ(getUpgradeCostNew(skin), (AwardTuple{1, 4, 0, 50}));
    EXPECT_EQ(getAdditionNew(skin, 1), (Addition{7, 5, ""}));

    setSkinLv(skin, 1);
    EXPECT_TRUE(judgeIsMaxLvNew(skin));
    EXPECT_FALSE(judgeIsCanUpgradeSkinNew(skin));
    // The list alone changes the answer: the skin still stands at level 1, which was its last
    // level above.
    initCfg({{"canUpgradeSkinIdList", {9, skin}}});
    EXPECT_TRUE(judgeIsCanUpgradeSkinNew(skin));
}

}  // namespace
