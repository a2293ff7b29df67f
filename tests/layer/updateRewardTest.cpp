/*
 * Checks the update reward's two outcomes: a client with the newest version claims gold from the
 * server, an older one is led to the download instead and sends no claim.
 */
#include "engine/platform/native.hpp"
#include "engine/scene/sceneManager.hpp"
#include "modules/navigation/params/updateVersion.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "store/recharge.hpp"
#include "support/accountPlay.hpp"

TEST(UpdateReward, AnUpToDateClientClaimsItOnlyWhenTheServerAgrees) {
    Client game = Client::inMainCity();
    const auto goldBefore = roleRtUtils::getGoldNum();
    enterDoor(game, "更新有礼");
    // A result of 0 is a refusal: no gold is added, and the button stays usable for the second
    // tap.
    game.server().replyNext("Old.DrawVersionsUpdateReward", {{"result", 0}});
    game.tap("领  取");
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore);

    game.tap("领  取");
    game.expect("stamp/geted");
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 200);
    EXPECT_EQ(gConfigure::updateVersionAward().receivesVersion, 10.1);
}

TEST(UpdateReward, AnOlderClientIsSentToTheUpdate) {
    Client game = Client::inMainCity();
    // Newer than the client's 10.1, so claiming must not reach the server.
    gConfigure::updateVersionAward().newVersion = 10.2;
    int closings = 0;
    sceneManager::showOverlay(updateVersionPath, {.params = UpdateVersionParams{[&] { ++closings; }}});
    game.expect("最新版本 : 10.2");
    game.tap("领  取");
    EXPECT_TRUE(game.server().sent("Old.DrawVersionsUpdateReward").empty());
    game.tap("前往更新");
    EXPECT_EQ(native::openedURLs().size(), 1);
    // The address may be empty on this platform, and then a notice covers the pop-up and has to be
    // closed first.
    if (native::openedURLs().back().empty()) {
        game.expect("没有可以打开的网址。");
        game.tap("确定");
    }
    game.tap("close");
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(game.sees("更新奖励"));
}
