#include <gmock/gmock.h>

#include "modules/navigation/convertMod.hpp"
#include "store/progress.hpp"
#include "support/client.hpp"

// The map takes the point under attack from the server: one that names no point of its road, nor the end beyond its
// last, is refused, and the map and its battles go on from the progress that it had.
TEST(Campaign, APointOfAReplyOutsideTheRoadIsRefusedAndTheMapGoesOn) {
    const struct {
        const char* cmd;
        Json point;
    } cases[] = {{"Campaign.Enter", 0}, {"Campaign.Enter", -3},          {"Campaign.Enter", 4},   {"Campaign.Fight", 0},
                 {"Campaign.Fight", 7}, {"Campaign.Fight", -2147483647}, {"Campaign.Fight", 1e21}};
    Client game = Client::inMainCity();
    for (const auto& [cmd, point] : cases) {
        SCOPED_TRACE(testing::Message() << cmd << " " << point);
        game.server().player().set("campaign", {{"fightmap", 1}, {"currentfight", 1}, {"stronghold", 1}});
        gConfigure::map().currentfight = 1;
        game.server().editNext(cmd, [point](Json& reply) { reply.edit("Body").set("currentfight", point); });
        convertMod::gotoScene(Scene::SCENE_CONQUER_OLD, {}, convertMod::alwaysPasses);
        game.expect("边关");
        game.tap("map_1/point_1");
        game.expect("已攻克据点：");
        game.tap("fight");
        game.wait(2000);
        EXPECT_EQ(gConfigure::map().currentfight, 1);
        // The battlefield still fights.
        const std::size_t fights = game.server().sent("Campaign.Fight").size();
        game.tap("fight");
        game.wait(2000);
        EXPECT_EQ(game.server().sent("Campaign.Fight").size(), fights + 1);
        EXPECT_TRUE(game.sees("已攻克据点："));
        convertMod::gotoScene(Scene::SCENE_MAIN_CITY);
        game.wait(1000);
    }
}
