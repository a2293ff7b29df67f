// The push channel of a player who has logged in, over real sockets.
#include <gmock/gmock.h>

#include "engine/core/frames.hpp"
#include "host/account/accountModel.hpp"
#include "support/socketServer.hpp"

using testing::ElementsAre;

namespace {

constexpr auto offlineText = "连接服务失败，请重新登录";
constexpr int authenticate = 30000, heartbeat = 30002;

class PushJourney : public testing::Test {
protected:
    // Both members exist before this body runs. Each test starts once the first push message has
    // reached the server, with a further 500 ms to settle.
    PushJourney() {
        game.waitUntil([this] { return !sentActs().empty(); });
        game.wait(500);
    }

    // Covers everything received since the server started, in order; a dropped connection does not
    // clear it.
    std::vector<int> sentActs() const {
        return Json(server.pushReceived()).list([](const Json& message) { return message["ActId"].integer(); });
    }

    SocketServer server;
    // Declared after the server, whose options it needs, and therefore destroyed before it.
    Client game = Client::inMainCity(server.options());
};

}

TEST_F(PushJourney, ItAuthenticatesBeatsAndComesBackAfterADrop) {
    EXPECT_TRUE(server.world().pushTokens.contains(server.pushReceived().at(0)["Jwt"].string()));
    ASSERT_TRUE(game.waitUntil([this] { return sentActs().size() == 3; }, 30'000));

    server.dropPushConnections();
    // Two more than before the drop: the new connection must authenticate again before it beats.
    ASSERT_TRUE(game.waitUntil([this] { return sentActs().size() == 5; }, 30'000));
    EXPECT_THAT(sentActs(), ElementsAre(authenticate, heartbeat, heartbeat, authenticate, heartbeat));
    EXPECT_FALSE(game.sees(offlineText));
}

TEST_F(PushJourney, AFrameInPiecesCountsOnceItIsWhole) {
    const std::string sessionError = frames::pack(R"({"code": 12004})");
    // Bytes 0 to 1, then 2 to 9, then the rest. The waits between them keep the pieces from
    // arriving as one.
    for (const std::string& piece : {sessionError.substr(0, 2), sessionError.substr(2, 8)}) {
        server.pushBytes(piece);
        game.wait(300);
        EXPECT_FALSE(game.sees(offlineText));
    }
    server.pushBytes(sessionError.substr(10));
    game.expect(offlineText);
}

TEST_F(PushJourney, AfterThreeRetriesAGuestMustLogInAgain) {
    accountModel::account().isTourist = true;
    server.kill(std::string(server.world().config.baseUrl));
    game.expect(offlineText, 30'000);
    // The connection made at login, then the three retries.
    EXPECT_EQ(server.pushConnectAttempts(), 1 + 3);

    game.tap("确");
    EXPECT_TRUE(game.waitUntil([this] { return game.isAtLogin(); }));
}
