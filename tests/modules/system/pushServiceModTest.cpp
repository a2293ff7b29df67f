/*
 * Drives the push connection against a test server, first the module alone and then inside a whole
 * client. init asks for a token, connects with it, authenticates and then beats; incoming bytes
 * are cut into frames, parsed, filtered by server and app, and handed to the listeners. A lost
 * connection is tried again, whereas a session error ends it for good. Time passes only through
 * wait and frame, so whatever the server is told to do beforehand meets the client at its next
 * poll.
 */
#include "modules/system/pushServiceMod.hpp"

#include <gmock/gmock.h>

#include "engine/core/frames.hpp"
#include "engine/core/loop.hpp"
#include "host/account/accountModel.hpp"
#include "launch/rt.hpp"
#include "net/netModule.hpp"
#include "server/dispatch.hpp"
#include "store/role.hpp"
#include "support/client.hpp"
#include "support/memory.hpp"
#include "support/routes.hpp"

using namespace testing;

namespace {

constexpr const char* getToken = "AntiAddiction.GetToken";
// Giving up after a loss and a session error both end in this same notice.
constexpr const char* offlineText = "连接服务失败，请重新登录";

class PushChannel : public Test {
protected:
    PushChannel() {
        installRoutes(server);
        // A token is asked for by a live session, as the client asks for it after its login.
        rt->Session =
            server::execute(server.world(), {{"cmd", "Old.Login"}, {"Mark", "established"}})["Session"].string();
    }

    // The listeners only record, so the tests can compare counts and order. The wait gives the
    // token request, the connection and the authentication time to finish.
    void open() {
        pushServiceMod::init({
            .appId = 1,
            .serverId = 7,
            .rid = "10001",
            .connectParams = {"push.court.test", 8889},
            .sesErrListener = [this] { ++sessionErrors; },
            .msgDisListener =
                [this](const Json&, const Json& body) {
                    heard.push_back(body["n"].integer());
                    listLengths.push_back(body["list"].size());
                },
            .recErrListener = [this] { ++timesGivenUp; },
        });
        box.wait(100);
    }

    std::vector<int> sentActs() const {
        return Json(server.pushReceived()).list([](const Json& message) { return message["ActId"].integer(); });
    }

    // The payload is JSON inside JSON text inside JSON: MsgData is dumped into info, and info is
    // dumped again. The defaults match the serverId and appId that open passes, so a bare
    // message(1) is one the client accepts.
    static Json message(int number, int serverId = 7, const Json& appId = "1", const Json& list = Json()) {
        const Json body = {{"n", number}, {"list", list}};
        const Json info = {{"MsgType", 5}, {"ServerId", serverId}, {"AppId", appId}, {"MsgData", body.dump()}};
        return {{"code", 0}, {"info", info.dump()}};
    }

    TestServer server;
    // Built from server, so it must be declared after it; members are also destroyed in reverse
    // order, which keeps the server alive as long as the box.
    Sandbox box{server.connect()};
    std::vector<int> heard;
    std::vector<std::size_t> listLengths;
    int sessionErrors = 0;
    int timesGivenUp = 0;
};

}

TEST_F(PushChannel, AuthenticatesAndThenBeatsOnlyWhileItIsAnswered) {
    open();
    EXPECT_TRUE(server.world().pushTokens.contains(server.pushReceived().at(0)["Jwt"].string()));
    box.wait(10'100);
    EXPECT_THAT(sentActs(), ElementsAre(30000, 30002, 30002));

    server.mutePush();
    box.wait(20'000);
    // One more beat goes out after the server falls silent; as it gets no answer, no other
    // follows, though the wait has room for several.
    EXPECT_THAT(sentActs(), ElementsAre(30000, 30002, 30002, 30002));
}

TEST_F(PushChannel, AsksForATokenUntilItGetsOneAndConnectsNeitherBeforeInitNorAfterClean) {
    // These answers are used up in order: an empty token, a refusal and a lost request each cause
    // another request, and the fourth is held open. That makes the 4 requests counted below.
    server.replyNext(getToken, {{"token", ""}});
    server.refuseNext(getToken, "busy");
    server.dropNext(getToken);
    const HeldReply late = server.hold(getToken);
    pushServiceMod::addPushLabel("before");
    pushServiceMod::removePushLabel("before");
    open();

    pushServiceMod::clean();
    // The token arrives only after clean, and must not open a connection any more.
    late.release();
    pushServiceMod::addPushLabel("union");
    box.wait(100);
    EXPECT_EQ(server.sent(getToken).size(), 4u);
    EXPECT_EQ(server.pushConnectAttempts(), 0);
}

TEST_F(PushChannel, DeliversWholeFramesForThisServerOneAFrame) {
    open();
    const std::string frame = frames::pack(message(1).dump());
    // The first cut, after 2 bytes, falls inside the four-byte length, and the second inside the
    // body. Parts must be kept from poll to poll until the frame is whole.
    for (const std::string& piece : {frame.substr(0, 2), frame.substr(2, 20)}) {
        server.pushBytes(piece);
        box.wait(2000);
    }
    server.pushBytes(frame.substr(22));
    // Server -1 is accepted as well as the client's own 7; server 8, app 2 and a message without
    // info are dropped without a session error.
    server.push(message(2, -1));
    server.push(message(3, 8));
    server.push(message(4, 7, 2));
    server.push({{"code", 0}});

    // A single frame hands on a single message, so 2 has to wait although its bytes are already
    // there.
    box.frame();
    EXPECT_THAT(heard, ElementsAre(1));
    box.wait(100);
    EXPECT_THAT(heard, ElementsAre(1, 2));
    EXPECT_EQ(sessionErrors, 0);
}

TEST_F(PushChannel, AMessageKeepsOfAListTheRowsThatAReplyWould) {
    open();
    server.push(message(1, 7, "1", std::vector<int>(100'000, 7)));
    box.wait(100);
    EXPECT_THAT(listLengths, ElementsAre(netModule::longestReplyList));
}

TEST_F(PushChannel, ComesBackAfterALossWithItsLabels) {
    open();
    for (const char* label : {"union", "feast", "union"}) pushServiceMod::addPushLabel(label);
    pushServiceMod::removePushLabel("feast");
    server.dropPushConnection();
    server.forgetSent();

    box.wait(5200);
    // The new connection authenticates first and then sends its labels in one message. Union was
    // added twice but is sent once, and the removed feast does not return, so only the second push
    // is heard.
    EXPECT_THAT(sentActs(), ElementsAre(30000, 30003));
    server.world().push(5, {{"n", 1}}, "feast");
    server.world().push(5, {{"n", 2}}, "union");
    box.wait(100);
    EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(PushChannel, GivesUpOnceAfterThreeTries) {
    open();
    server.goDown();
    // The three tries take roughly 15000, so this stops just short of the end.
    box.wait(14'900);
    EXPECT_EQ(timesGivenUp, 0);

    box.wait(30'000);
    // A new label must not wake a service that has given up: the attempts stay at the first
    // connection plus three tries.
    pushServiceMod::addPushLabel("union");
    EXPECT_EQ(server.pushConnectAttempts(), 1 + 3);
    EXPECT_EQ(timesGivenUp, 1);
}

TEST_F(PushChannel, AFrameThatIsNotJsonEndsTheSession) {
    open();
    server.pushBytes(frames::pack("<html>"));
    // The connection is lost right after the bad frame, yet this must not count as an ordinary
    // loss, which would be tried again.
    server.dropPushConnection();
    box.wait(20'000);
    EXPECT_EQ(sessionErrors, 1);
    EXPECT_EQ(server.pushConnectAttempts(), 1);
}

TEST_F(PushChannel, AFrameThatAnnouncesFourGigabytesIsClosedAtOnceAndReadNoFurther) {
    open();
    const std::size_t before = memory::resident();
    server.pushBytes("\xFF\xFF\xFF\xF0");
    // Sends up to a megabyte a frame for one second. A client that went on reading towards the
    // announced length would grow with it and break the 16 MiB bound checked below.
    for (int frame = 0; frame < loop::framesPerSecond && server.isPushConnected(); ++frame) {
        server.pushBytes(std::string(1 << 20, '{'));
        box.frame();
    }
    EXPECT_FALSE(server.isPushConnected());
    EXPECT_LT(memory::resident(), before + (16 << 20));
    EXPECT_EQ(sessionErrors, 1);
    box.wait(20'000);
    EXPECT_EQ(server.pushConnectAttempts(), 1);
}

TEST_F(PushChannel, FramesSplitAtEveryByteAndManySmallOnesStillArrive) {
    open();
    const std::string frame = frames::pack(message(1).dump());
    for (const char byte : frame) {
        server.pushBytes(std::string(1, byte));
        box.frame();
    }
    for (int number = 2; number <= 200; ++number) server.push(message(number));
    // Messages are handed on one a frame, so this wait has to cover at least 199 frames.
    box.wait(4000);
    EXPECT_EQ(heard.size(), 200u);
    EXPECT_EQ(heard.back(), 200);
    EXPECT_EQ(sessionErrors, 0);
}

TEST_F(PushChannel, AFloodOfSmallFramesWaitsInTheSocketWhileTheBufferHoldsTheLongestFrame) {
    open();
    std::string flood;
    // The flood is at least as long as the longest message allowed, and its messages are numbered
    // from 1.
    for (int number = 1; flood.size() < frames::longestMessage; ++number) flood += frames::pack(message(number).dump());
    const int polls = loop::framesPerSecond;
    for (int frame = 0; frame < polls; ++frame) {
        server.pushBytes(flood);
        box.frame();
    }
    // Two floods fill the buffer: the rest waits unread, and a frame is still handed on at each poll.
    EXPECT_GE(server.pushBytesUnread(), (polls - 2) * flood.size());
    EXPECT_GE(heard.size(), static_cast<std::size_t>(polls - 1));
    // Each flood starts again at 1, so this equality holds only while the messages heard still
    // come from the first one.
    EXPECT_EQ(heard.back(), static_cast<int>(heard.size())) << "in order, and none lost";
    EXPECT_EQ(sessionErrors, 0);
    EXPECT_TRUE(server.isPushConnected());
}

TEST(PushService, NeedsBothSwitches) {
    Client game = Client::inMainCity();
    EXPECT_TRUE(game.server().isPushConnected());

    // The client has connected by itself on entering the city; without clean that connection would
    // still be there after the switch is turned off.
    pushServiceMod::clean();
    game.setSwitch("realnameNotadultLimt", 0);
    pushServiceMod::initService();
    game.wait(100);
    EXPECT_FALSE(game.server().isPushConnected());
}

TEST(PushService, OnlyAVerifiedAdultWhoIsNoGuestPlaysOnWithoutIt) {
    // Only the first pair plays on without a notice. Each round builds its own client, so the
    // broken server and changed account do not reach the next.
    for (const auto& [isGuest, isVerified] : {std::pair{false, true}, {true, true}, {false, false}}) {
        Client game = Client::inMainCity();
        accountModel::account().isTourist = isGuest;
        if (!isVerified) gConfigure::mainAuthentic() = {};
        game.server().goDown();
        // Longer than the three tries take, so the client has already given up when the screen is
        // checked.
        game.wait(16'000);
        EXPECT_EQ(game.sees(offlineText), isGuest || !isVerified);
    }
}

TEST(PushService, ASessionErrorLeadsToTheLoginScene) {
    Client game = Client::inMainCity();
    game.server().push({{"code", 12004}});
    game.expect(offlineText);
    EXPECT_FALSE(game.server().isPushConnected());

    game.tap("确");
    EXPECT_TRUE(game.waitUntil([&] { return game.isAtLogin(); }));
}
