/*
 * Checks tables of words, thresholds and numbers, from the conditions that open a scene to the
 * parts of random names. The scene tests run on FreshStore: server conditions rewrite the friends
 * row, and logicMod::isOpenScene then judges rows against the player's values in gConfigure. The
 * other tests build a Sandbox and read their tables as they stand. Many of them pin sizes, gaps
 * and repeated entries, so a change to the data has to be matched here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "config/dialogCfg.hpp"
#include "config/dragonVeinCfg.hpp"
#include "config/huntingCfg.hpp"
#include "config/loadTextCfg.hpp"
#include "config/openConditionCfg.hpp"
#include "config/pirateCfg.hpp"
#include "config/vipCfg.hpp"
#include "config/visitWorld1.hpp"
#include "engine/core/dataModules.hpp"
#include "engine/core/text.hpp"
#include "lib/common/characters.hpp"
#include "modules/navigation/gates.hpp"
#include "store/minister.hpp"
#include "store/progress.hpp"
#include "store/strength.hpp"
#include "support/freshStore.hpp"

namespace {

using openConditionCfg::Type;
using OpenConditions = FreshStore;

TEST_F(OpenConditions, EveryRowShowsAPictureOfOneOfTheThreeAtlases) {
    const auto& rows = openConditionCfg::conditionCfg();
    EXPECT_EQ(rows.size(), 20u);
    for (const auto& [id, row] : rows) {
        // The scene's id is printed as a number with a failure, since the loop would not otherwise
        // tell which row is wrong.
        EXPECT_TRUE(row.sheetIndex >= 1 && row.sheetIndex <= 3) << static_cast<int>(id);
        EXPECT_TRUE(row.imgName.starts_with("popu_")) << static_cast<int>(id);
    }
    // The marriage picture lies in the second atlas only, and the world's ministers borrow it.
    const auto& ministers = rows.at(Scene::SCENE_WORLDMINISTER);
    EXPECT_EQ(ministers.imgName, "popu_marriage");
    EXPECT_EQ(ministers.sheetIndex, 2);
    EXPECT_EQ(ministers.sheetIndex, rows.at(Scene::SCENE_MARRIAGE).sheetIndex);
    EXPECT_EQ(ministers.value.at(Type::campaignStage), 20);
}

TEST_F(OpenConditions, TheChatBlockSetsTheFriendsThresholdsAndTheFriendBlockHasTheLastWord) {
    // The lambda returns a copy of the row as it is at that moment, so each call after
    // applyServerConditions sees the new values.
    const auto friends = [] { return openConditionCfg::conditionCfg().at(Scene::SCENE_FRIEND); };
    EXPECT_TRUE(logicMod::isOpenScene(Scene::SCENE_FRIEND).isOpen) << "nothing has come from the server yet";

    openConditionCfg::applyServerConditions({{"NewChat", {{"MapForLocalChat", 12}}}});
    // The chat block names a stage but no strength, and the missing threshold is written as 0
    // instead of being left out of the map.
    EXPECT_EQ(friends().value, (std::map<Type, Count>{{Type::campaignStage, 12}, {Type::strength, 0}}));
    // A campaign stage of 12 and a strength of 0 give the player no words to read.
    EXPECT_EQ(friends().condition, "");

    openConditionCfg::applyServerConditions({{"NewChat", {{"MapForLocalChat", 3}, {"StrengthForLocalChat", 5000}}},
                                             {"friend", {{"MapConditionCfg", 4}, {"StrengthConditionCfg", 20000}}}});
    // Both blocks name both thresholds here, and the friend block wins each time: 4 over 3 and
    // 20000 over 5000.
    EXPECT_EQ(friends().value, (std::map<Type, Count>{{Type::campaignStage, 4}, {Type::strength, 20000}}));
    // One below the threshold of 20000, so the scene must be closed.
    gConfigure::serverStrength() = 19999;
    EXPECT_EQ(logicMod::isOpenScene(Scene::SCENE_FRIEND).isOpen, false);
    // The words are made from the strength in units of ten thousand: 20000 becomes 2万.
    EXPECT_EQ(friends().condition, "国力达到2万");

    openConditionCfg::applyServerConditions({{"qqQun", "1"}});
    EXPECT_EQ(friends().condition, "国力达到2万") << "a configuration without either block leaves the row alone";
}

TEST_F(OpenConditions, TheRegencyWantsBothACrownPrinceAndTheDaysAndKeepsItsOwnWords) {
    // The days are fulfilled but there is no crown prince yet, so the scene stays closed for the
    // want of him alone.
    gConfigure::achieveJudgeValue().totalLogin = 100;
    const auto regency = logicMod::isOpenScene(Scene::SCENE_PRINCEREGENT);
    EXPECT_FALSE(regency.isOpen);
    EXPECT_EQ(regency.condition, "累计游戏一百日，册封一名太子");

    gConfigure::crownPrince() = CrownPrince{};
    EXPECT_TRUE(logicMod::isOpenScene(Scene::SCENE_PRINCEREGENT).isOpen);
    // With the prince in place, 99 days fail where 100 were enough: the limit itself counts as
    // reached.
    gConfigure::achieveJudgeValue().totalLogin = 99;
    EXPECT_FALSE(logicMod::isOpenScene(Scene::SCENE_PRINCEREGENT).isOpen);

    // A campaign stage is never compared, however far it lies.
    EXPECT_TRUE(logicMod::isOpenScene(Scene::SCENE_VISITWORLD).isOpen);
    EXPECT_TRUE(logicMod::isOpenScene(Scene::SCENE_FOREIGN).isOpen);
}

TEST(VipRules, EachPrivilegeStandsAtOneLevelAndEachMedalAtTheLevelOfItsPrivilege) {
    Sandbox box;
    // A multiset keeps repeats, so a privilege entered at two levels would make it larger than the
    // set built from it below.
    std::multiset<gEnum::VipPrivilege> seen;
    for (const auto& [level, privileges] : vipCfg::tVIP_S()) seen.insert(privileges.begin(), privileges.end());
    EXPECT_EQ(vipCfg::tVIP_S().length(), 21);
    // With 18 privileges spread over 21 rows, each of them once, at least three rows are empty.
    // Code that walks the levels must cope with an empty list.
    EXPECT_EQ(seen.size(), 18u);
    EXPECT_EQ(std::set(seen.begin(), seen.end()).size(), seen.size());

    using enum gEnum::VipPrivilege;
    const gEnum::VipPrivilege medals[] = {CUSTOM_MEDAL, CUSTOM_SENIOR_MEDAL, CUSTOM_SPECIAL_MEDAL};
    ASSERT_EQ(vipCfg::tMetal().length(), 3);
    // The medals above stand in the order of the rows of tMetal, whose positions count from 1; the
    // counter is set once, before the loop, and moves on with each medal.
    for (int position = 1; const gEnum::VipPrivilege medal : medals) {
        const int level = vipCfg::tMetal().get(position++).vip;
        const auto& atLevel = vipCfg::tVIP_S().get(level);
        // The medal's row names a level, and the privilege of the same medal must be found among
        // those of that level; moving one without the other fails here.
        EXPECT_NE(std::ranges::find(atLevel, medal), atLevel.end()) << level;
    }
    EXPECT_EQ(vipCfg::tVIP_M().length(), 12);
    EXPECT_EQ(vipCfg::tVIP_M().get(12), "至尊月卡每日额外获得");
    EXPECT_EQ(vipCfg::envoyLimit(), 14);
}

TEST(VisitWorld, ShipNeedsOutgrowThirtyTwoBits) {
    Sandbox box;
    const visitWorld1::Settings& settings = visitWorld1::settings();
    ASSERT_EQ(settings.tUpShipNeed.size(), 200u);
    // Level 20 still fits in 32 bits, whose signed maximum is 2,147,483,647, but level 100 needs
    // 1,138,457,085,452. The expected values are therefore of type Count, not int.
    const std::pair<int, Count> levels[] = {{1, 200},
                                            {2, 250},
                                            {3, 1800},
                                            {10, 2'952'650},
                                            {20, 123'805'150},
                                            {100, 1'138'457'085'452},
                                            {200, 99'502'493'263'740}};
    // Levels count from 1 and the vector from 0, so level 200 is read at index 199.
    for (const auto& [level, need] : levels) EXPECT_EQ(settings.tUpShipNeed[level - 1], need) << level;
    // Equal neighbours would pass as well: the needs may not fall from one level to the next.
    EXPECT_TRUE(std::ranges::is_sorted(settings.tUpShipNeed));
    EXPECT_EQ(settings.tLadyTitle, (std::vector<std::string>{"百里挑一", "千里挑一", "万里挑一"}));
    EXPECT_EQ(settings.nMaxPlayTimes, 3);
    EXPECT_EQ(settings.settlementTime, 300);
}

TEST(NameParts, AreCutByTheRulesOfTheNameService) {
    Sandbox box;
    const Json& person = dataModule("config/randomName");
    const std::vector<std::string> surnames = text::split(person["surname"].string(), ",");
    EXPECT_EQ(surnames.size(), 392u);
    EXPECT_EQ(std::ranges::count_if(surnames, [](const auto& surname) { return common::ulen(surname) == 2; }), 30);
    // Of the 392 entries 390 are distinct, so the list holds two repeats; the cutting must keep
    // them.
    EXPECT_EQ(std::set(surnames.begin(), surnames.end()).size(), 390u);

    // The given names come as one unbroken string and are cut into characters, unlike the
    // surnames, which are cut at commas.
    const std::vector<std::string> characters = common::ustring(person["charname"].string());
    EXPECT_EQ(std::set(characters.begin(), characters.end()).size(), 2351u);
    // These characters take three bytes each in UTF-8, so a stray comma or space, one byte long,
    // would be caught here.
    EXPECT_TRUE(std::ranges::all_of(characters, [](const std::string& one) { return one.size() == 3; }));

    // The shortest and longest lengths are counted in characters by common::ulen, not in bytes: a
    // word of two Chinese characters has length 2 but six bytes.
    const struct {
        const char* module;
        const char* list;
        std::size_t size;
        int shortest, longest;
    } lists[] = {{"config/randomPlayerName", "adjectiveList", 150, 2, 2},
                 {"config/randomPlayerName", "nounList", 150, 2, 4},
                 {"config/randomUnionName", "adjectiveList", 185, 1, 2},
                 {"config/randomUnionName", "nounList", 40, 1, 2},
                 {"config/randomKingName", "adjectiveList", 60, 1, 2}};
    for (const auto& [module, list, size, shortest, longest] : lists) {
        const std::vector<std::string> words = dataModule(module)[list].strings();
        EXPECT_EQ(words.size(), size) << module << " " << list;
        for (const std::string& word : words) {
            EXPECT_TRUE(common::ulen(word) >= shortest && common::ulen(word) <= longest) << word;
        }
    }
    EXPECT_EQ(dataModule("config/randomPlayerName")["middleList"].strings(), std::vector<std::string>{"的"});
}

TEST(LoadingTips, AreCoupletsOfTwoSevensExceptTheSettlingOne) {
    Sandbox box;
    using enum loadTextCfg::Context;
    for (const loadTextCfg::Context context : {empire, envoyDuel}) {
        for (const std::string& tip : loadTextCfg::getStr(context)) {
            // The separator is the full-width comma; a tip written with an ASCII comma would stay
            // in one piece and fail the next check.
            const std::vector<std::string> halves = text::split(tip, "，");
            // Both halves are indexed below, so the test must stop if there are not exactly two.
            ASSERT_EQ(halves.size(), 2u) << tip;
            EXPECT_TRUE(common::ulen(halves[0]) == 7 && common::ulen(halves[1]) == 7) << tip;
        }
    }
    EXPECT_EQ(loadTextCfg::getStr(envoyDuel).size(), 7u);
    EXPECT_EQ(loadTextCfg::getStr(settling), std::vector<std::string>{"结算中..."});
    // Context number 4 has no tips and gives an empty list, so a caller that picks one must check
    // for that first.
    EXPECT_TRUE(loadTextCfg::getStr(loadTextCfg::Context{4}).empty());
}

TEST(DialogueCast, HasHolesSharedPortraitsAndRowsWithoutNames) {
    Sandbox box;
    const auto& npcs = dialogCfg::npcs();
    EXPECT_FALSE(npcs.contains(9005));
    // A row may exist and still be blank: 9003 is contained but has neither name nor picture,
    // while 9005 has no row at all. Finding a row is thus no promise of a portrait.
    EXPECT_TRUE(npcs.contains(9003) && npcs.get(9003).name.empty() && npcs.get(9003).path.empty());
    EXPECT_EQ(npcs.get(9004).name, "小太监");
    EXPECT_EQ(npcs.get(9011).path, npcs.get(9012).path);
    // A portrait may also be shared across tables, here between a character and a nation.
    EXPECT_EQ(npcs.get(9008).path, dialogCfg::nation().get(10020).path);
    EXPECT_EQ(npcs.get(9009).path, "assets/scene/pirate/pirate_1/guide.png");
    // The path cannot be worked out from the id: 9006 shows the picture numbered 9039, and 9009
    // one from another folder.
    EXPECT_EQ(npcs.get(9006).path, "assets/unpack/avatar/npcs/9039.png");

    EXPECT_EQ(dialogCfg::prisoners().get(2).name, "女刺客");
    EXPECT_EQ(dialogCfg::prisoners().get(2).paths.size(), 2u);
    EXPECT_EQ(dialogCfg::foreigners().get(6).name, "美国总统");
    EXPECT_EQ(dialogCfg::foreigners().get(1).anchorY, 1);
    EXPECT_EQ(dialogCfg::desertNpcCfg().get(3).path, "assets/scene/desert_dungeon/game/event/arab_shangren.png");
    for (const int beauty : {1, 8, 87}) {
        ASSERT_TRUE(dialogCfg::beautyCfg().contains(beauty)) << beauty;
        // These beauties have rows whose name and path are both empty, so the table alone gives
        // nothing to show for them.
        EXPECT_TRUE(dialogCfg::beautyCfg().get(beauty).name.empty() && dialogCfg::beautyCfg().get(beauty).path.empty());
    }
}

TEST(HuntingAndSeaWar, AchievementsAreSparseAndTheRunesGrowAfterTheWrittenOnes) {
    Sandbox box;
    std::vector<int> ids;
    for (const auto& [id, row] : huntingCfg::tAchieve()) ids.push_back(static_cast<int>(id));
    std::vector<int> expected;
    for (int id = 35; id <= 54; ++id) expected.push_back(id);
    for (int id = 129; id <= 135; ++id) expected.push_back(id);
    // The ids run from 35 to 54 and from 129 to 135, 27 in all. Comparing vectors also fixes the
    // order in which the table is walked.
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(huntingCfg::tAchieve().get(48).imgAward, (AwardTuple{1, 37, 0, 1}));
    // The speed is a range whose two ends may coincide, which leaves a single possible speed.
    EXPECT_EQ(huntingCfg::tAnimalCfg().get(2).tSpeed.lower, huntingCfg::tAnimalCfg().get(2).tSpeed.upper);
    // The position in the table is not the gun's id: position 1 holds id 42.
    EXPECT_EQ(huntingCfg::tGunsCfg().get(1).id, 42);
    EXPECT_EQ(huntingCfg::tMapCfg().get(3).playTime, 45);

    const auto& runes = pirateCfg::tRuneAdd();
    const auto firstComputed = std::ranges::find(runes, 5, &pirateCfg::RuneAddition::price);
    // If no rune costs 5, the search returns the end and the difference is 0, so the test stops
    // here. Otherwise twenty rows must follow, at prices 5 to 24.
    ASSERT_EQ(runes.end() - firstComputed, 20);
    for (int price = 5; const auto& rune : std::ranges::subrange(firstComputed, runes.end())) {
        EXPECT_EQ(rune.price, price);
        // Each step in price adds 5: price 5 gives 5 and price 24 gives 100. The counter moves on
        // inside this expression, so the price must be compared before it.
        EXPECT_EQ(rune.add, 5 * (price++ - 4));
    }
    EXPECT_EQ(pirateCfg::tMap().get(6).name, "黄金岛");
    EXPECT_EQ(pirateCfg::UNIONBOSS_NAME().get(3).name, "麒麟神像");
    EXPECT_EQ(pirateCfg::UNIONBOSS_NAME().get(3).scale, 1);
    EXPECT_EQ(pirateCfg::tBulletPath().get(2).path, pirateCfg::tBulletPath().get(3).path);
    // Bullets 2 and 3 share one picture, and the horizontal scale is what tells them apart.
    EXPECT_GT(pirateCfg::tBulletPath().get(3).xScale, pirateCfg::tBulletPath().get(2).xScale);
}

TEST(DragonVein, ServerRowsRepeatThePersonalDetailsUnderTheirOwnTitles) {
    Sandbox box;
    for (int id = 62; id <= 67; ++id) {
        const AchievementRow& server = dragonVeinCfg::serversAchievement().get(id);
        // Server rows 62 to 67 are paired with personal rows 55 to 60, seven lower. Detail and
        // picture must be changed in both tables together.
        const AchievementRow& personal = dragonVeinCfg::personsAchievement().get(id - 7);
        EXPECT_EQ(server.detail, personal.detail) << id;
        EXPECT_EQ(server.img, personal.img) << id;
        EXPECT_NE(server.title, personal.title) << id;
    }
    EXPECT_FALSE(dragonVeinCfg::serversAchievement().contains(61));
    std::vector<int> order;
    for (const auto& strategy : dragonVeinCfg::strategyListCfg()) order.push_back(strategy.index);
    // The strategies are listed in the order of their index, without gaps; a row inserted out of
    // place fails here.
    EXPECT_EQ(order, (std::vector{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(dragonVeinCfg::skills().get(4).needPower, 10);
    EXPECT_EQ(dragonVeinCfg::recoverPower().get(3).needItem, 1);
    EXPECT_EQ(dragonVeinCfg::maxClick(), 3);
}

}
