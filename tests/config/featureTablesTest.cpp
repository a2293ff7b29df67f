/*
 * Checks the feature tables through their public accessors: counts, sample rows, cross-references
 * between tables and the values computed from them. Every test creates a Sandbox before it touches
 * a table, because tables are built at first use and then kept, together with the switches and the
 * screen height they found. Tests that need another outcome therefore set the switch, patch or
 * device first, or unload the module and read again. ASSERT guards the sizes that later lines
 * index by, and EXPECT lets the remaining rows report too.
 */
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
#include "config/territoryCfg.hpp"
#include "config/threeSovereignsCfg.hpp"
#include "config/tutorialCfg.hpp"
#include "config/unionTowerCfg.hpp"
#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"
#include "launch/screen.hpp"
#include "store/switches.hpp"
#include "support/sandbox.hpp"

namespace {

// Turns a board around, from a grid of step numbers to the column and row of each step. Blank
// cells all land on the one key `noSquare`, which is erased at the end. A step number that occurs
// twice overwrites its first place, so the map comes out too small and the size check of the
// caller notices.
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
                // The loop runs over steps 1 to max. With max 20, step 19 leads to 19 % 20 + 1 =
                // 20 and step 20 to 20 % 20 + 1 = 1, and a step 0 would lead to 1 as well. at()
                // throws when the next step is not on the board, which also fails the test.
                const Point to = squares.at(step % board.max + 1);
                // Column and row distance together are 1 only for squares that share an edge; a
                // diagonal neighbour gives 2 and the same square 0.
                EXPECT_EQ(std::abs(to.x - from.x) + std::abs(to.y - from.y), 1) << step << " of " << board.max;
            }
        }
    }
}

TEST(AchievementRows, ShowAPictureOrAnAwardAndHaveHoles) {
    Sandbox box;
    EXPECT_EQ(chessCfg::tAchieve().get(0).img, "assets/scene/chess/achieve/3.jpg");
    EXPECT_FALSE(chessCfg::tAchieve().get(0).imgAward);
    // Ids may skip numbers, so code that walks the table has to ask contains() or iterate, not
    // count up to the length.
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
    // The set only shows that both speed types occur. The comparisons after it use the whole
    // vector, so they also notice when the same types are spread over the animals differently.
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()), (std::set{1, 2}));
    EXPECT_EQ(speedTypes(), drawn);
    // Drops the kept table, so the next read builds it again and draws new types.
    moduleStates::unload("config.huntingCfg");
    EXPECT_NE(speedTypes(), drawn);
}

TEST(Territory, TheGeneralsFollowTheSwitchAsItStoodAtFirstUse) {
    Sandbox box;
    // This read is part of the setup: it builds the table while the switch is off. Turning the
    // switch on afterwards changes nothing until the module is unloaded, as the next expectations
    // show.
    EXPECT_FALSE(newTerritoryCfg::bossTypeCfg());
    gConfigure::activityKg()["mainGameLevel"] = 1;
    EXPECT_FALSE(newTerritoryCfg::bossTypeCfg());
    moduleStates::unload("config.newTerritoryCfg");
    ASSERT_TRUE(newTerritoryCfg::bossTypeCfg());
    EXPECT_EQ(newTerritoryCfg::bossTypeCfg()->get(10).imgPath, "assets/unpack/avatar/drillground/npc3.png");
}

TEST(FeatureTables, PlacesAreMeasuredOnTheScreen) {
    Sandbox box;
    // The heights are distances taken off the screen height, so on a screen of 1334 the first
    // place is at 1334 - 960 = 374 and the seventh at 1334 - 440 = 894.
    EXPECT_EQ(newTerritoryCfg::crossAttackGovernorPosCfg().get(1), (Point{375, screenH() - 960}));
    EXPECT_EQ(newTerritoryCfg::crossAttackGovernorPosCfg().get(7), (Point{615, screenH() - 440}));
    EXPECT_EQ(foreignOfficeCfg::tSeatCfg().get(3).position, (Point{545, screenH() - 629}));
    EXPECT_EQ(pirateCfg::tBoatWave().get(3).x, 421);
    EXPECT_EQ(haremCfg::themes().get(1).parallax.at(0).image->position, (Point{0, screenH()}));
}

TEST(FeatureTables, ComputedRows) {
    Sandbox box;
    const struct {
        // The probes take the first level, one in between, level 100 and the one after it, which
        // must read as zero in all three columns.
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

TEST(MentalHall, NoAutomaticTrainingWhenNoVipLevelGrantsIt) {
    Sandbox box;
    // The patch has to be in place before nAutoVIP() is first called. It covers a level with an
    // empty list and two whose entries do not grant the training, so the result is 0 where the
    // ordinary data gives 5. For any other module the function returns nullopt and so offers no
    // patch.
    dataModules::setPatchSource([](std::string_view name) {
        return name == "config/vipCfg" ? Json::parse(R"({"tVIP_S": {"1": [1], "5": [], "6": [4]}})") : std::nullopt;
    });
    EXPECT_EQ(mentalHallCfg::nAutoVIP(), 0);
}

TEST(Campaign, EveryBattleHasAFlagAndTheSettingsAreNoChapters) {
    Sandbox box;
    EXPECT_EQ(newMap::mapData().chapters.length(), 15);
    for (const auto& [number, chapter] : newMap::mapData().chapters) {
        // Chapter 10 has one battle more than the others. The flags are compared with the
        // chapter's own count, so a battle added to the data needs a flag position as well.
        EXPECT_EQ(chapter.battle.size(), number == 10 ? 7u : 6u);
        EXPECT_EQ(newMap::t_newFlagPos().get(number).size(), chapter.battle.size());
    }
    // Compares addresses: newMap must pass on the very table of newMapFlagPos, and an equal copy
    // would not do.
    EXPECT_EQ(&newMap::t_newFlagPos(), &newMapFlagPos::flagPos());
    EXPECT_EQ(newMap::mapData().reward, (std::vector{10, 100, 20, 10}));
    EXPECT_EQ(newMap::mapData().unlockMinister.size(), 15u);
    EXPECT_EQ(newMap::mapData().ministerDividingNum, 5);
}

TEST(Almanac, TheTermsOfJanuaryAndFebruaryCountTheLeapYearsBefore) {
    Sandbox box;
    const struct {
        // Terms 1 to 4 fall before the leap day, so in 2020 they count the four leap years 2004 to
        // 2016, whereas term 5 counts 2020 too and has five. The year 2000 covers a year whose
        // last two digits are 0. Terms 0 and 25 lie outside the 24 and must give day 0 instead of
        // failing.
        int year, term, day;
    } cases[] = {{2020, 1, 6}, {2020, 2, 20},  {2020, 3, 4},  {2020, 4, 19}, {2020, 5, 5},
                 {2024, 1, 6}, {2024, 2, 20},  {2024, 3, 4},  {2024, 4, 19}, {2026, 3, 4},
                 {2000, 1, 6}, {2021, 24, 22}, {2016, 13, 6}, {2024, 25, 0}, {2024, 0, 0}};
    for (const auto& row : cases)
        EXPECT_EQ(almanacCfg::termDay(row.year, row.term), row.day) << row.year << " " << row.term;
}

TEST(Almanac, TwoTermsAMonthAndTheSeasonsBeginAtTheirFirstTerms) {
    Sandbox box;
    const auto& terms = almanacCfg::ST_INFO();
    ASSERT_EQ(terms.length(), 24);
    // Winter stands here twice because the year begins and ends in it. Each key is the first term
    // of a season that lasts until the next key.
    EXPECT_FALSE(terms.contains(25));
    const std::map<int, std::string> seasonFrom = {
        {1, "winter"}, {3, "spring"}, {9, "summer"}, {15, "autumn"}, {21, "winter"}};
    for (const auto& [id, term] : terms) {
        EXPECT_EQ(term.id, id);
        // upper_bound finds the first season that begins after the term, and the one before it is
        // the term's own: for id 10 it finds 15, and prev gives 9, summer. Since the map starts at
        // 1, prev has an entry to step back to for every id from 1.
        EXPECT_EQ(term.season, std::prev(seasonFrom.upper_bound(id))->second) << term.name;
        // Terms pair up as 1 and 2, 3 and 4, up to 23 and 24. Comparing only from the even one
        // keeps id - 1 inside its pair and never asks for row 0.
        if (id % 2 == 0) {
            EXPECT_GT(term.C, terms.get(id - 1).C) << term.name;
        }
        EXPECT_TRUE(almanacCfg::solarTermsDetails().contains(id));
    }
}

TEST(FestivalStyles, OnlyTheirOwnStylesHaveRopesDropsAndParticles) {
    Sandbox box;
    const auto& styles = festivalCfg::tStyles();
    ASSERT_EQ(styles.length(), 5);
    // Indexed by style number less one, so the numbers have to lie between 1 and 5.
    const int animations[] = {1, 2, 1, 1, 3};
    for (const auto& [number, style] : styles) {
        const auto& boxes = style.personBoxes;
        ASSERT_EQ(boxes.positions.size(), 10u) << number;
        const auto onFirstPage =
            std::ranges::count_if(boxes.positions, [](const auto& place) { return place.pageIndex == 1; });
        EXPECT_EQ(onFirstPage, number == 3 ? 6 : 5) << number;
        EXPECT_EQ(boxes.textPositions.size(), number == 2 ? 10u : 0u) << number;
        EXPECT_EQ(boxes.ropeHeights.size(), number == 2 ? 10u : 0u) << number;
        EXPECT_EQ(boxes.ropePath.empty(), number != 2) << number;
        EXPECT_EQ(style.particle, number == 2 ? "particle_texture" : "") << number;
        EXPECT_EQ(style.drop.empty(), number != 1) << number;
        // Style 1 leaves the value unset, which is not the same as false; the other four must say
        // false outright.
        EXPECT_EQ(boxes.showLight, number == 1 ? std::nullopt : std::optional(false)) << number;
        EXPECT_EQ(boxes.animationType, animations[number - 1]) << number;
        EXPECT_EQ(style.enter, "assets/scene/welfare/festival_" + std::to_string(number) + ".jpg");
        // The "%d" is still in the path here, to be replaced by whoever loads a picture.
        EXPECT_EQ(boxes.pathFormat, "assets/scene/festival/" + std::to_string(number) + "/%d.png");
    }
    EXPECT_EQ(styles.get(1).bell, "assets/scene/festival/1/btn_shell.png");
    EXPECT_EQ(styles.get(4).personBoxes.pages.at(1).path, "assets/unpack/bg/taihe_bg1.jpg");
    EXPECT_EQ(styles.get(4).personBoxes.pages.at(1).decorations.at(0).path, "assets/scene/festival/4/image_2.png");

    const auto& modes = pvpCfg::sceneCfg();
    EXPECT_TRUE(modes.at("ministerBiographies").bgPath.empty());
    EXPECT_TRUE(modes.at("weekArena").bgPath.empty());
    for (const auto& [mode, sceneId] :
         {std::pair{"drillGround", 5}, {"drillGroundSeason", 9}, {"drillGroundWeek", 11}}) {
        EXPECT_EQ(modes.at(mode).sceneId, sceneId);
        EXPECT_EQ(modes.at(mode).bgPath, std::vector<std::string>{"assets/unpack/bg/crossfight_bg.jpg"});
    }
}

// Each table keeps the content height that it found at its first use.
TEST(FeatureTables, RowsMeasuredUpFromTheBottomMoveDownOnATallerScreen) {
    for (const double height : {1334.0, 1624.0}) {
        // Created anew for each height, because tables first read at 1334 would otherwise answer
        // for 1624 as well.
        Sandbox box({.device = {.pixelHeight = static_cast<int>(height)}});
        ASSERT_EQ(screenH(), height);
        // 0 on the lower screen and 290 on the taller one, so the first governor is expected at
        // 374 and then at 664. The expected places below are written for 1334.
        const double drop = height - 1334;
        const auto& governors = newTerritoryCfg::crossAttackGovernorPosCfg();
        const Point expected[] = {{375, 374}, {135, 374}, {615, 374}, {135, 634},
                                  {615, 634}, {135, 894}, {615, 894}, {375, 894}};
        for (int id = 1; const Point place : expected) EXPECT_EQ(governors.get(id++), (Point{place.x, place.y + drop}));
        EXPECT_FALSE(governors.contains(9));

        const auto& seats = foreignOfficeCfg::tSeatCfg();
        const auto& ministers = foreignOfficeCfg::tMinisterCfg();
        for (const auto& [seat, y] :
             {std::pair{1, 920.0}, {2, 920.0}, {3, 705.0}, {4, 705.0}, {5, 580.0}, {6, 580.0}}) {
            EXPECT_EQ(seats.get(seat).position.y, y + drop) << seat;
            // The ministers of seats 3 and 4 stand 15 further along y than their seats; the others
            // share the y of theirs.
            EXPECT_EQ(ministers.get(seat).position.y, y + drop + (seat == 3 || seat == 4 ? 15 : 0)) << seat;
            // Odd seats open their dialog towards positive x, even seats do not.
            EXPECT_EQ(ministers.get(seat).dialogOffset.x > 0, seat % 2 == 1) << seat;
        }

        EXPECT_EQ(festivalCfg::tStyles().get(1).personBoxes.positions.at(0).position, (Point{150, height - 800}));
        const auto& background = *haremCfg::themes().get(1).parallax.at(0).image;
        EXPECT_EQ(background.position, (Point{0, height}));
        // The size is fixed: unlike the position, it does not follow the screen height.
        EXPECT_EQ(background.size, (Size{1056, 1624}));
    }
}

TEST(Territory, ProvincesHaveCellsOfTheirOwnAndTheGeneralsTheirPortraits) {
    Sandbox box;
    // Has to come before the first read of newTerritoryCfg, or bossTypeCfg() stays empty and the
    // assertion further down stops the test.
    gConfigure::activityKg()["mainGameLevel"] = 1;
    const auto& provinces = newTerritoryCfg::provincePosCfg();
    ASSERT_EQ(provinces.length(), 26);
    std::set<std::pair<int, int>> cells;
    for (const auto& [place, province] : provinces) {
        EXPECT_EQ(province.id, place);
        EXPECT_EQ(province.imgType, 1);
        // insert() reports false when the cell is already taken, so two provinces on one cell fail
        // here under the name of the second.
        EXPECT_TRUE(cells.insert({province.ceilX, province.ceilY}).second) << province.name;
    }
    // Pairs sort by their first number, so the ends of the set give the lowest and the highest
    // ceilX, whatever their ceilY.
    EXPECT_EQ(cells.begin()->first, -7);
    EXPECT_EQ(cells.rbegin()->first, 6);
    EXPECT_EQ(provinces.get(17).name, "九溪");
    EXPECT_EQ(provinces.get(17).ceilY, -2);
    EXPECT_EQ(newTerritoryCfg::provinceImgCfg().length(), 12);
    EXPECT_EQ(newTerritoryCfg::provinceImgCfg().get(12).imgPath, "assets/scene/newTerritory/newTerritory_1/12.png");
    EXPECT_EQ(newTerritoryCfg::provinceImgCfg().get(12).offset, (Point{0, -24}));
    EXPECT_EQ(newTerritoryCfg::debuffNameCfg().get(3), "高级减益");
    EXPECT_EQ(newTerritoryCfg::crossAttackNeedPropId(), 231);
    EXPECT_EQ(territoryCfg::themeCfg().get(1).bgPath, newTerritoryCfg::themeCfg().get(1).bgPath);

    ASSERT_TRUE(newTerritoryCfg::bossTypeCfg());
    const auto& bosses = *newTerritoryCfg::bossTypeCfg();
    ASSERT_EQ(bosses.length(), 10);
    for (const auto& [type, boss] : bosses) {
        EXPECT_EQ(boss.name, "敌方守将");
        // Type 10 is left out because its portrait comes from another folder and does not follow
        // its npcId.
        if (type < 10) {
            EXPECT_EQ(boss.imgPath, "assets/unpack/avatar/npcs/" + boss.npcId + ".png");
        }
    }
    EXPECT_EQ(bosses.get(6).offset, (Point{30, 0}));
    EXPECT_EQ(bosses.get(6).scale, 0.75);
}

TEST(FeatureTables, IdsWithoutARowGiveNothing) {
    Sandbox box;
    using namespace threeSovereignsCfg;
    EXPECT_EQ(ImgCfg().get(trial), "trial");
    EXPECT_FALSE(DetailCfg().contains(trial));
    EXPECT_FALSE(IconPosCfg().contains(trial));
    EXPECT_EQ(IconPosCfg().get(1), (Point{840, 500}));
    EXPECT_EQ(DetailCfg().length(), 3);
    for (const auto& [stage, name] :
         {std::pair{16, "16强赛"}, {8, "八强赛"}, {4, "四强赛"}, {2, "半决赛"}, {1, "总决赛"}})
        EXPECT_EQ(rankStrConfig().get(stage), name);
    // The stages halve from 16 down to 1, so 3 lies between two of them and has no name.
    EXPECT_FALSE(rankStrConfig().contains(3));

    const auto& talents = kingsTalentCfg::Talent();
    EXPECT_EQ(talents.length(), 94);
    EXPECT_FALSE(talents.contains(0));
    EXPECT_FALSE(talents.contains(95));
    // Two talents may share a column and row, so a place does not identify a talent. Nor does the
    // number in the icon's name: talent 9 shows the picture of talent1.
    for (const int talent : {4, 9}) {
        EXPECT_EQ(talents.get(talent).column, 2);
        EXPECT_EQ(talents.get(talent).row, 0);
    }
    EXPECT_EQ(talents.get(4).iconPath, "assets/scene/kings_talent/talent4.png");
    EXPECT_EQ(talents.get(9).iconPath, "assets/scene/kings_talent/talent1.png");

    const auto& tutorials = tutorialCfg::tutorial();
    EXPECT_FALSE(tutorials.contains("noSuchFeature"));
    const auto& dragonVein = tutorials.at("dragonVein");
    EXPECT_EQ(dragonVein.tabCfg, (std::vector<std::string>{"技能介绍", "点脉", "真龙之力", "龙脉宝藏"}));
    // Pictures and texts per tab. The third tab has two pictures for three texts, so neither count
    // can stand in for the other.
    const std::pair<std::size_t, std::size_t> counts[] = {{3, 3}, {3, 3}, {2, 3}, {3, 3}};
    for (std::size_t tab = 0; tab < 4; ++tab) {
        const auto& pages = dragonVein.path.at(tab);
        EXPECT_EQ(std::pair(pages.tImg.size(), pages.tText.size()), counts[tab]) << tab;
        // Only the first tab opens with words. The later ones begin with a piece that has no
        // content but still carries the size 26.
        EXPECT_EQ(pages.tText.at(0).at(0).content.empty(), tab > 0) << tab;
        EXPECT_EQ(pages.tText.at(0).at(0).size, 26);
    }
    EXPECT_EQ(dragonVein.path.at(3).tImg.back(), "assets/unpack/bg/guide/dragonVein/rule11.jpg");
    const auto& unionDrill = tutorials.at("unionDrill");
    EXPECT_EQ(unionDrill.sTitle, "联盟演武教程");
    EXPECT_EQ(unionDrill.path.at(2).tImg.back(), "assets/unpack/bg/guide/union_drill/guide6.jpg");
}

TEST(FeatureTables, TextsKeepTheirFormAndCounts) {
    Sandbox box;
    const auto& titles = mentalHallCfg::tPosition();
    ASSERT_EQ(titles.size(), 4u);
    for (const auto& row : titles) EXPECT_EQ(row.size(), 4u);
    EXPECT_EQ(titles.at(0).at(0), "河 道");
    EXPECT_EQ(titles.at(3).at(3), "守 御");
    EXPECT_EQ(mentalHallCfg::tTipStr().length(), 7);
    EXPECT_EQ(mentalHallCfg::tTipStr().get(1).width, 250);
    EXPECT_EQ(mentalHallCfg::tTipStr().get(5).pieces.at(1).offset, 30);

    EXPECT_EQ(templeOfHeavenCfg::tTipStr().size(), 9u);
    const auto& events = templeOfHeavenCfg::tEvents();
    // At least four, because the loop after this one reads events 0 to 3 by index.
    ASSERT_GE(events.size(), 4u);
    for (const auto& event : events) {
        EXPECT_EQ(event.tAsks.size(), 3u) << event.title;
        EXPECT_EQ(event.tAnswers.size(), 2u) << event.title;
        // Must be an ASSERT, since front() on an empty list is undefined.
        ASSERT_EQ(event.tConfirm.size(), 1u) << event.title;
        EXPECT_TRUE(event.tConfirm.front().ends_with("！")) << event.title;
    }
    for (std::size_t event = 0; event < 4; ++event) EXPECT_EQ(events.at(event).npcType, 2);

    const auto& buildings = haremCfg::commonButton();
    ASSERT_EQ(buildings.size(), 7u);
    // Buildings 1 and 6 have no key, so readers must check `netKey` before using it.
    for (std::size_t building = 0; building < buildings.size(); ++building)
        EXPECT_EQ(buildings.at(building).netKey.has_value(), building != 1 && building != 6) << building;
    EXPECT_EQ(buildings.at(0).netKey, "ChuXiu");
    EXPECT_EQ(buildings.at(6).sceneId, Scene::SCENE_UPGRADE);
    const auto& walkers = haremCfg::passerbyCfg();
    ASSERT_EQ(walkers.size(), 10u);
    EXPECT_EQ(walkers.at(9).routeList.size(), 10u);
    EXPECT_TRUE(walkers.at(5).isLoopRoute);
    EXPECT_EQ(walkers.at(5).routeList.size(), 1u);
    EXPECT_EQ(walkers.at(0).routeList.at(1).time, 80000);
}

// A misspelt key reads as empty rather than failing, so every table is opened once.
TEST(FeatureTables, EveryReaderFindsItsData) {
    Sandbox box;
    // The samples are mostly rows and counts that an empty table could not produce, such as row -3
    // of talent 94 or the 24 solar terms.
    EXPECT_EQ(almanacCfg::ST_INFO().get(24).name, "冬至");
    EXPECT_EQ(almanacCfg::solarTermsDetails().length(), 24);
    EXPECT_EQ(chatCfg::refDefaultTexts().at(gEnum::Chat::REFERENCE_FEAST).size(), 5u);
    // Index 5 is the sixth box. Style 3 alone still has it on the first page, as the other styles
    // place five there.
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
