// Logging in again and again over real sockets, with the real cipher and compression.
#include <gmock/gmock.h>

#include "engine/platform/folders.hpp"
#include "net/routeRtUtils.hpp"
#include "store/chat.hpp"
#include "store/court.hpp"
#include "support/socketServer.hpp"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

constexpr auto getConfigs = "SendOut.GetConfigs";

class LoginJourney : public testing::Test {
protected:
    void logInAfresh() {
        game.relaunch();
        game.logIn();
        game.expect("承天大帝");
    }

    // Declared before the client, which is built from its options and is destroyed first, so the
    // server outlives every connection of the game.
    SocketServer server;
    Client game = Client::inMainCity(server.options());
};

}

TEST_F(LoginJourney, AConfigurationIsFetchedAgainOnlyWhenItsVersionChanges) {
    game.expect("承天大帝");
    game.expect("5万");
    EXPECT_EQ(server.sent(getConfigs).at(0)["Keys"].size(), 23u);

    // The relaunch drops what was in memory; the request count stays at 1 because the values now
    // come from the local files.
    logInAfresh();
    EXPECT_THAT(server.sent(getConfigs), SizeIs(1));
    EXPECT_EQ(gConfigure::ministerBanish().banishDays, 30);

    Json& published = server.world().shared.edit("configurations");
    // Only this entry gets a new version, so the next request names one key instead of 23, and the
    // other values still come from the stored copy.
    published.edit("MinisterBanish").set("content", {{"banishDay", 5}}).set("ver", 2);
    logInAfresh();
    EXPECT_THAT(server.sent(getConfigs).back()["Keys"].strings(), ElementsAre("MinisterBanish"));
    EXPECT_EQ(gConfigure::ministerBanish().banishDays, 5);
    EXPECT_EQ(gConfigure::conditionCfg().oneKeyPaperVIP, 7);
}

TEST_F(LoginJourney, CorruptLocalFilesOnlyCostAFetch) {
    const files::Path documents = folders::root(Directory::documents);
    // Both files are cut off in the middle of a key, so neither parses. The third is whole and
    // belongs to another server: it must survive the repair.
    files::write(documents / "ExtraData.json", "{\"route");
    files::write(documents / "sIdCfgDatas" / (routeRtUtils::getCurServersId() + ".json"), "{\"configNew");
    files::write(documents / "sIdCfgDatas/other.json", R"({"timeOut":4})");

    logInAfresh();
    // One fetch from the fixture's login and one that replaces the damaged copy.
    EXPECT_THAT(server.sent(getConfigs), SizeIs(2));
    EXPECT_EQ(gConfigure::ministerBanish().banishDays, 30);
    EXPECT_EQ(Json::parse(files::read(documents / "sIdCfgDatas/other.json").value()).value()["timeOut"], 4);
}
