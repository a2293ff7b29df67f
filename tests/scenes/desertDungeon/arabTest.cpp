// The single-player chapters and their game, played on the stand-in server's maps.
#include <gmock/gmock.h>

#include "engine/scene/sceneManager.hpp"
#include "launch/screen.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/desert.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"

namespace {

constexpr auto arabCard = "main/img_arab";
constexpr auto boardFrame = "grid_list_type1";
constexpr auto exploreButton = "开始探索";
constexpr auto wheelTip = "点击启动转盘";

/// The hub, then the chapter map.
void openChapters(Client& game) {
    game.open(Scene::SCENE_DESERT_DUNGEON);
    // The hub shows the last boss result on the first visit.
    dismissRewards(game);
    game.tap(arabCard);
    game.wait(600);
    ASSERT_EQ(sceneManager::currentSceneName(), desertChapterPath);
}

/// The chapter map, the details of the current chapter, and into the game.
void openGame(Client& game) {
    openChapters(game);
    game.tap("第1关");
    game.expect(exploreButton);
    game.tap(exploreButton);
    game.expect(boardFrame);
    ASSERT_EQ(sceneManager::currentSceneName(), desertArabGamePath);
}

/// The centre of cell {x, y} of the 5 by 6 board.
Point cellAt(Client& game, int x, int y) {
    const Rect frame = game.locate(boardFrame);
    return {frame.left() + x * 143 + 91.5, frame.top() + y * 132 + 144};
}

void tapCell(Client& game, int x, int y) {
    game.tap(cellAt(game, x, y));
    game.wait(100);
}

}

TEST(DesertArab, TheHubLeadsToTheChaptersAndTheCurrentChapterIntoTheGame) {
    Client game = Client::inMainCity();
    openGame(game);
    game.shot("/tmp/board.png");
    EXPECT_TRUE(game.sees("第 1-1 关"));
    EXPECT_TRUE(game.sees("3000/3000"));
    EXPECT_EQ(game.server().lastSent("Desert.ExploreArabStage")["cmd"], "Desert.ExploreArabStage");
}

TEST(DesertArab, OpeningAMonsterAndFightingItOpensTheCellSpendsBloodAndClearsIt) {
    Client game = Client::inMainCity();
    openGame(game);
    tapCell(game, 2, 4);
    EXPECT_EQ(game.server().lastSent("Desert.TurnArabSquare")["pos"], Json::array({2, 4}));
    game.wait(500);
    tapCell(game, 2, 4);
    game.wait(1500);
    EXPECT_EQ(game.server().lastSent("Desert.TriggerArabEvent")["pos"], Json::array({2, 4}));
    EXPECT_TRUE(game.sees("2900/3000"));
    game.server().forgetSent();
    tapCell(game, 2, 4);
    EXPECT_TRUE(game.server().sent("Desert.TriggerArabEvent").empty()) << "the monster is gone";
}
