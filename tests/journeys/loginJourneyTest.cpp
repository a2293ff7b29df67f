// Logging in three times over real sockets, with the real cipher and compression.
#include <gtest/gtest.h>

#include "engine/net/httpTransport.hpp"
#include "engine/net/tcp.hpp"
#include "host/scenes/loginScene.hpp"
#include "launch/launcher.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "server/dispatch.hpp"
#include "server/loopbackServer.hpp"
#include "store/chat.hpp"
#include "store/court.hpp"
#include "support/phone.hpp"

namespace {

class ConnectedPhone : public Phone {
public:
    explicit ConnectedPhone(server::LoopbackServer& server)
        : Phone({.http = makeCurlTransport(),
                 .tcp = makeSocketTransport(),
                 .settings = server::clientSettings(server.world)}),
          server(server) {}

    /// Starts the client afresh on the files that it has, and plays until the main city is there.
    void launchAndLogIn() {
        restartEngine();
        launcher::launch();
        serveUntil([this] { return sees(LoginScene::establishedLabel); });
        tap(LoginScene::establishedLabel);
        serveUntil([] { return convertMod::getCurrentSceneId() == Scene::SCENE_MAIN_CITY; });
    }

    void serveUntil(const Fn<bool()>& condition) {
        const auto serveAndCheck = [&] {
            server.serve(2);
            return condition();
        };
        if (!waitUntil(serveAndCheck, 120'000)) fail("the client did not get there");
    }

private:
    server::LoopbackServer& server;
};

TEST(LoginJourney, AConfigurationIsFetchedAgainOnlyWhenItsVersionChanges) {
    server::LoopbackServer server(aes::generateKey());
    ConnectedPhone phone(server);

    phone.launchAndLogIn();
    EXPECT_EQ(roleRtUtils::getRoleName(), "承天大帝");
    EXPECT_EQ(roleRtUtils::getGoldNum(), 50000);
    EXPECT_EQ(gConfigure::ministerBanish().banishDays, 30);
    EXPECT_EQ(gConfigure::conditionCfg().oneKeyPaperVIP, 7);

    // New contents under the old versions show whether the client asks.
    Json& published = server.world.shared.edit("configurations");
    published.edit("MinisterBanish").set("content", {{"banishDay", 5}});
    published.edit("Condition").set("content", {{"oneKeyPaperVIP", 2}});
    phone.launchAndLogIn();
    EXPECT_EQ(gConfigure::ministerBanish().banishDays, 30);
    EXPECT_EQ(gConfigure::conditionCfg().oneKeyPaperVIP, 7);

    published.edit("MinisterBanish").set("ver", 2);
    phone.launchAndLogIn();
    EXPECT_EQ(gConfigure::ministerBanish().banishDays, 5);
    EXPECT_EQ(gConfigure::conditionCfg().oneKeyPaperVIP, 7);
}

}  // namespace
