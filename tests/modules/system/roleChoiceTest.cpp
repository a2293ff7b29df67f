/*
 * Checks the box in which a player picks one of his roles, from the login scene, from data given
 * directly and from a server reply. selectRoleBox draws the roles and areas it is handed, while
 * the names of the areas come from rt->routeData, so a test that changes those must do so before
 * opening the box. Results are read from the screen, by text and position.
 */
#include <gtest/gtest.h>

#include "launch/rt.hpp"
#include "lib/func/areas.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/combServiceMod.hpp"
#include "net/routeRtUtils.hpp"
#include "support/client.hpp"

TEST(RoleChoice, TheLoginSceneEntersWithTheChosenRole) {
    Client game = Client::atLogin();
    game.tap("选择角色");
    // The server is named as every screen names its area.
    const std::string area = func::createAreaTxt(routeRtUtils::getCurAreaId());
    EXPECT_EQ(area, "APP1区");
    EXPECT_EQ(game.count("区服: " + area), 2);
    // Each role has its own button with this text, so the tap is aimed by the name beside it.
    game.tapNear("进  入", "昵称: 承天大帝");
    ASSERT_TRUE(game.waitUntil([&] { return game.isIn(Scene::SCENE_MAIN_CITY); }));
    EXPECT_EQ(roleRtUtils::getRoleName(), "承天大帝");
    EXPECT_FALSE(game.sees("角色选择"));
}

TEST(RoleChoice, RolesAreSortedByEitherKeyAndAreasWithoutAnEntryAreLeftOut) {
    Client game = Client::inMainCity();
    // Area 12 gets no entry here, though a role and the area list below both use it.
    for (const int area : {11, 13, 14, 15}) {
        rt->routeData.edit("url").push({{"old_areaType", area}, {"old_name", "旧" + std::to_string(area) + "区"}});
    }
    combServiceMod::selectRoleBox(
        {.tRoleListData = {{"甲", 1, 900, 11, 10}, {"乙", 2, 500, 12, 30}, {"丙", 3, 700, 13, 20}},
         .tAreaListData = {11, 12, 13, 14, 15}});
    // Positions grow downwards, so a smaller top means higher in the list.
    const auto top = [&](const char* text) { return game.locate(text).top(); };

    // The box opens sorted by the last field, largest first: 30 for 乙 comes before 20 for 丙. The
    // button then sorts by the third field: 900, 700, 500.
    EXPECT_LT(top("昵称: 乙"), top("昵称: 丙"));
    EXPECT_TRUE(game.sees("区服: 旧11区") && game.sees("区服: " + func::createAreaTxt(1)));
    game.tap("国力排序");
    EXPECT_LT(top("昵称: 甲"), top("昵称: 丙"));
    EXPECT_LT(top("昵称: 丙"), top("昵称: 乙"));

    game.tap("合服详情");
    // With 12 left out, 11, 13 and 14 fill the first row of three and 15 starts the next, 35
    // lower. Had 12 kept a place, 14 would have moved to the second row.
    EXPECT_EQ(top("【旧11区】"), top("【旧14区】"));
    EXPECT_NEAR(top("【旧15区】") - top("【旧11区】"), 35, 0.01);
}

TEST(RoleChoice, ARebornZoneNamesNoServers) {
    Client game = Client::inMainCity();
    for (Json& server : rt->routeData.edit("url").editItems()) server.set("areaType", 900'001);
    combServiceMod::selectRoleBox({.tRoleListData = {{"甲", 1, 900, 11, 10}}});

    game.expect("圣上在该区服已有注册角色");
    EXPECT_FALSE(game.sees("合服详情") || game.sees("区服: "));
}

TEST(RoleChoice, ARoleShowsItsStrengthAsSentAndDefaultsForWhatIsMissing) {
    Client game = Client::inMainCity();
    // The number is above 2^53: passed through a double it would end in 680 instead of 678. The
    // second role is an empty object, and its fields must show as 0 or as empty text.
    game.server().replyNext("Old.GetRoleList",
                            {{"RoleList", Json::array({Json{{"strength", 123'456'789'012'345'678}}, Json::object()})}});
    combServiceMod::request_GetRoleList({.funcCallBack = [](const combServiceMod::RoleListBody& body) {
        combServiceMod::selectRoleBox({.tRoleListData = body.RoleList, .tAreaListData = body.AreaList});
    }});

    game.expect("国力: 123456789012345678");
    EXPECT_EQ(game.count("国力: 0"), 1);
    EXPECT_EQ(game.count("编号: 0"), 2);
    EXPECT_EQ(game.count("昵称: "), 2);
}
