#include "host/account/login.hpp"

#include <gtest/gtest.h>

#include "host/scenes/loginScene.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/storageMod.hpp"
#include "store/guide.hpp"
#include "store/minister.hpp"
#include "store/settings/minister.hpp"
#include "store/union.hpp"
#include "support/client.hpp"

namespace {

TEST(Login, TheEstablishedPlayerHasMinistersItemsAndAUnion) {
    Client game = Client::inMainCity();

    EXPECT_EQ(roleRtUtils::getRoleName(), "承天大帝");
    EXPECT_EQ(gConfigure::union_().info.name, "紫禁之巅");
    EXPECT_EQ(propMod::getPropNumber(82), 10);
    EXPECT_EQ(propMod::getPropNumber(1005), 3) << "an item that the server defines";
    EXPECT_EQ(gSetting::minister().length(), 144);
    EXPECT_FALSE(gConfigure::minister().at(56).isLock) << "a minister whom the server defines";
    EXPECT_TRUE(gConfigure::crownPrince());
    EXPECT_TRUE(game.waitUntil([&] { return game.server().isPushConnected(); }));
}

TEST(Login, ANewPlayerInheritsNothingAndGetsTheTutorial) {
    Client game = Client::inMainCity();
    convertMod::gotoLoginScene();
    game.logIn(login::PlayerKind::newPlayer);

    EXPECT_EQ(roleRtUtils::getRoleName(), "少年天子");
    EXPECT_EQ(gConfigure::union_().info.id, 0);
    EXPECT_TRUE(gConfigure::minister().at(56).isLock);
    EXPECT_EQ(gConfigure::tGuide()["guideIndex"], 1);
}

TEST(Login, CanBeTriedAgainAfterAnyStepHasFailed) {
    Client game = Client::atLogin();
    game.server().goDown();
    game.tap(LoginScene::establishedLabel);
    game.expect("获取服务器列表失败", 20'000);
    game.server().comeBack();

    for (const char* cmd : {"Old.Login", "SendOut.GetConfigs", "SendOut.Enter"}) {
        game.server().refuseNext(cmd, "服务器繁忙");
        game.tap(LoginScene::establishedLabel);
        game.expect("服务器繁忙");
        game.tap("确");
        EXPECT_TRUE(game.isAtLogin()) << cmd;
    }
    // A quiet refusal tells of itself by its toast alone, and leaves the buttons free too.
    game.server().replyNextEnvelope("Old.Login", {{"Stat", 870702}, {"uiType", 1}, {"Message", "请稍后登录"}});
    game.tap(LoginScene::establishedLabel);
    game.expect("请稍后登录");
    game.wait(3000);
    EXPECT_TRUE(game.isAtLogin());
    game.logIn();
    EXPECT_TRUE(game.isIn(Scene::SCENE_MAIN_CITY));
}

}  // namespace
