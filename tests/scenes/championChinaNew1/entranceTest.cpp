#include <gmock/gmock.h>

#include "engine/scene/sceneManager.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "store/contests.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"

namespace {

constexpr auto mapPath = "scenes.championChinaNew1.map.scene";

}

TEST(TripodHub, EntersShowsTheContendedTripodsAndLeadsToTheMap) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_NEW_CHAMPION_CHINA);
    EXPECT_EQ(game.server().sent("Throne.Enter").size(), 1u);
    game.expect("正在争夺：");
    EXPECT_EQ(gConfigure::championChinaNew().chatId, "throne_public");
    game.tap("btn_enter_new");
    EXPECT_EQ(sceneManager::currentSceneName(), mapPath);
}
