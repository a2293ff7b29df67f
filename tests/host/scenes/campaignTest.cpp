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

// A fight reply that lacks a figure of the progress, or its whole body, tells nothing of it: the map keeps what it
// held, and the point conquered before still shows so.
TEST(Campaign, AFightReplyWithoutItsProgressKeepsTheMapsProgress) {
    const struct {
        const char* name;
        Fn<void(Json& envelope)> edit;
    } cases[] = {{"no body", [](Json& reply) { reply.erase("Body"); }},
                 {"an empty body", [](Json& reply) { reply.set("Body", Json::object()); }},
                 {"no point", [](Json& reply) { reply.edit("Body").erase("currentfight"); }}};
    Client game = Client::inMainCity();
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        game.server().player().set("campaign", {{"fightmap", 1}, {"currentfight", 2}, {"stronghold", 1}});
        convertMod::gotoScene(Scene::SCENE_CONQUER_OLD, {}, convertMod::alwaysPasses);
        game.expect("边关（已平定）");
        game.tap("map_1/point_2");
        game.expect("已攻克据点：0/1");
        game.server().editNext("Campaign.Fight", edit);
        game.tap("fight");
        game.wait(2000);
        EXPECT_EQ(gConfigure::map().currentfight, 2);
        EXPECT_EQ(gConfigure::map().fightmap, 1);
        EXPECT_TRUE(game.sees("边关（已平定）"));
        convertMod::gotoScene(Scene::SCENE_MAIN_CITY);
        game.wait(1000);
    }
}
