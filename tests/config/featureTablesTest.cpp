#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "config/almanacCfg.hpp"
#include "config/chatCfg.hpp"
#include "config/chessCfg.hpp"
#include "config/dragonVeinCfg.hpp"
#include "config/festivalCfg.hpp"
#include "config/foreignOfficeCfg.hpp"
#include "config/haremCfg.hpp"
#include "config/huntingCfg.hpp"
#include "config/kingsTalentCfg.hpp"
#include "config/loadTextCfg.hpp"
#include "config/mapBtnPosCfg.hpp"
#include "config/mentalHallCfg.hpp"
#include "config/newMap.hpp"
#include "config/newTerritoryCfg.hpp"
#include "config/pirateCfg.hpp"
#include "config/pvpCfg.hpp"
#include "config/sensitive.hpp"
#include "config/templeOfHeavenCfg.hpp"
#include "config/threeSovereignsCfg.hpp"
#include "config/unionTowerCfg.hpp"
#include "engine/core/moduleState.hpp"
#include "launch/screen.hpp"
#include "store/switches.hpp"
#include "support/sandbox.hpp"

namespace {

std::map<int, Point> squaresOf(const chessCfg::Board& board) {
    std::map<int, Point> squares;
    for (double y = 0; const auto& row : board.map) {
        for (double x = 0; const int step : row) squares[step] = {x++, y};
        ++y;
    }
    squares.erase(chessCfg::noSquare);
    return squares;
}

TEST(DiceBoards, EveryStepLeadsToANeighbourAndTheLastOneBackToTheFirst) {
    Sandbox box;
    ASSERT_EQ(chessCfg::tMapCfg().size(), 3u);
    for (const auto& [name, theme] : chessCfg::tMapCfg()) {
        ASSERT_EQ(theme.maps.size(), 3u) << name;
        for (const chessCfg::Board& board : theme.maps) {
            const auto squares = squaresOf(board);
            ASSERT_EQ(std::ssize(squares), board.max + 1);
            for (const auto& [step, from] : squares) {
                const Point to = squares.at(step % board.max + 1);
                EXPECT_EQ(std::abs(to.x - from.x) + std::abs(to.y - from.y), 1) << step << " of " << board.max;
            }
        }
    }
}

TEST(AchievementRows, ShowAPictureOrAnAwardAndHaveHoles) {
    Sandbox box;
    EXPECT_EQ(chessCfg::tAchieve().get(0).img, "assets/scene/chess/achieve/3.jpg");
    EXPECT_FALSE(chessCfg::tAchieve().get(0).imgAward);
    EXPECT_FALSE(chessCfg::tAchieve().contains(8));
    EXPECT_EQ(dragonVeinCfg::personsAchievement().get(61).imgAward, (AwardTuple{1, 41, 0, 1}));
    EXPECT_EQ(huntingCfg::tAchieve().get(134).img, "assets/scene/hunting/icon_rect/7.jpg");
    EXPECT_EQ(huntingCfg::tAchieve().get(134).title, "");
}

TEST(Hunting, SpeedTypesHoldUntilARestart) {
    Sandbox box;
    const auto speedTypes = [] {
        std::vector<int> types;
        for (const auto& [id, animal] : huntingCfg::tAnimalCfg()) types.push_back(animal.speedType);
        return types;
    };
    const auto drawn = speedTypes();
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()), (std::set{1, 2}));
    EXPECT_EQ(speedTypes(), drawn);
    moduleStates::unload("config.huntingCfg");
    EXPECT_NE(speedTypes(), drawn);
}

TEST(Territory, TheGeneralsFollowTheSwitchAsItStoodAtFirstUse) {
    Sandbox box;
    EXPECT_FALSE(newTerritoryCfg::bossTypeCfg());
    gConfigure::activityKg()["mainGameLevel"] = 1;
    EXPECT_FALSE(newTerritoryCfg::bossTypeCfg());
    moduleStates::unload("config.newTerritoryCfg");
    ASSERT_TRUE(newTerritoryCfg::bossTypeCfg());
    EXPECT_EQ(newTerritoryCfg::bossTypeCfg()->get(10).imgPath, "assets/unpack/avatar/drillground/npc3.png");
}

TEST(FeatureTables, PlacesAreMeasuredOnTheScreen) {
    Sandbox box;
    EXPECT_EQ(newTerritoryCfg::crossAttackGovernorPosCfg().get(1), (Point{375, screenH() - 960}));
    EXPECT_EQ(newTerritoryCfg::crossAttackGovernorPosCfg().get(7), (Point{615, screenH() - 440}));
    EXPECT_EQ(foreignOfficeCfg::tSeatCfg().get(3).position, (Point{545, screenH() - 629}));
    EXPECT_EQ(pirateCfg::tBoatWave().get(3).x, 421);
    EXPECT_EQ(haremCfg::themes().get(1).parallax.at(0).image->position, (Point{0, screenH()}));
}

TEST(FeatureTables, ComputedRows) {
    Sandbox box;
    const struct {
        int level;
        Count seconds, greater, lesser;
    } training[] = {{1, 600, 2250, 218}, {10, 15180, 27000, 2000}, {100, 1764780, 2502000, 180200}, {101, 0, 0, 0}};
    for (const auto& row : training) {
        EXPECT_EQ(mentalHallCfg::tTrainTime().get(row.level), row.seconds);
        EXPECT_EQ(mentalHallCfg::tTrainAdd()[0].get(row.level), row.greater);
        EXPECT_EQ(mentalHallCfg::tTrainAdd()[1].get(row.level), row.lesser);
    }
    EXPECT_EQ(mentalHallCfg::nAutoVIP(), 5);
    EXPECT_EQ(pirateCfg::tRuneAdd().front().price, 1);
    EXPECT_EQ(pirateCfg::tRuneAdd().back().add, 100);
    EXPECT_EQ(pirateCfg::tTalentAdd().back().talentLv, 400);
}

TEST(Campaign, EveryBattleHasAFlagAndTheSettingsAreNoChapters) {
    Sandbox box;
    EXPECT_EQ(newMap::mapData().chapters.length(), 15);
    for (const auto& [number, chapter] : newMap::mapData().chapters) {
        EXPECT_EQ(chapter.battle.size(), number == 10 ? 7u : 6u);
        EXPECT_EQ(newMap::t_newFlagPos().get(number).size(), chapter.battle.size());
    }
}

// A misspelt key reads as empty rather than failing, so every table is opened once.
TEST(FeatureTables, EveryReaderFindsItsData) {
    Sandbox box;
    EXPECT_EQ(almanacCfg::ST_INFO().get(24).name, "冬至");
    EXPECT_EQ(almanacCfg::solarTermsDetails().length(), 24);
    EXPECT_EQ(chatCfg::refDefaultTexts().at(gEnum::Chat::REFERENCE_FEAST).size(), 5u);
    EXPECT_EQ(festivalCfg::tStyles().get(3).personBoxes.positions.at(5).pageIndex, 1);
    EXPECT_EQ(haremCfg::commonButton().at(2).sceneId, Scene::SCENE_TAIHE);
    EXPECT_EQ(haremCfg::virtual3DBuildingCfg().size(), 12u);
    EXPECT_EQ(kingsTalentCfg::Talent().get(94).row, -3);
    EXPECT_EQ(loadTextCfg::getStr(loadTextCfg::Context::empire).size(), 17u);
    EXPECT_EQ(mapBtnPosCfg::buildingPosCfg(mapBtnPosCfg::outskirt).get(32).position, (Point{554, 646}));
    EXPECT_EQ(mentalHallCfg::tTipStr().get(1).pieces.at(2).content, "点击召见前往");
    EXPECT_EQ(pvpCfg::sceneCfg().at("drillGroundWeek").sceneId, 11);
    EXPECT_FALSE(sensitive::wordSensitive().empty());
    EXPECT_EQ(templeOfHeavenCfg::tEvents().at(0).tAsks.size(), 3u);
    EXPECT_EQ(territoryCfg::scrollWidth(), 2500);
    EXPECT_EQ(threeSovereignsCfg::ImgCfg().get(threeSovereignsCfg::trial), "trial");
    EXPECT_EQ(unionTowerCfg::dialog().size(), 52u);
}

}
