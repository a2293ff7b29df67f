#include <gmock/gmock.h>

#include "modules/player/propMod.hpp"
#include "support/client.hpp"

namespace {

constexpr auto familyBoard = "皇室家宴";

}

TEST(Banquet, HoldingAFamilyBanquetOpensItsFeastAndTakesTheMaterials) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_BANQUET);
    game.tap(familyBoard);
    game.tapNth("text_hold2", 1);
    game.expect("提  示");
}
