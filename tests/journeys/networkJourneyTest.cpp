// Slow, dead, garbled and alternative servers, and a restart after an error, over real sockets.
#include <gmock/gmock.h>

#include "engine/core/gzip.hpp"
#include "host/bridge/fileHandle.hpp"
#include "host/bridge/libobjc.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "launch/launcher.hpp"
#include "launch/rt.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/dataNetMod.hpp"
#include "net/mappings/settingCacheModNew.hpp"
#include "net/routeRtUtils.hpp"
#include "support/socketServer.hpp"

using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

namespace {

constexpr auto noConnection = "服务器连接失败";

// Runs a logged-in client against a socket server whose addresses can be slowed, added or killed.
// Each answered time request raises the answers count, which is how the tests tell a reply from
// silence.
class NetworkJourney : public testing::Test {
protected:
    void askTheTime() {
        dataNetMod::callNewServer(
            {.data = command("Old.GetTime"), .isSend = true, .funcCallBack = [this](const Json&) { ++answers; }});
    }

    /// The address that answered.
    std::string askAndWait() {
        // Earlier answers are counted already, so the wait is for one more than before; the last
        // request the server saw then belongs to this question.
        const int before = answers;
        askTheTime();
        EXPECT_TRUE(game.waitUntil([&] { return answers > before; }));
        return server.requests().back().url;
    }

    SocketServer server;
    const std::string home = server.world().config.baseUrl;
    Client game = Client::inMainCity(server.options());
    int answers = 0;
};

}

TEST_F(NetworkJourney, ASlowReplyIsMaskedReportedAndCounted) {
    server.setLatency(home, 2200);
    askTheTime();
    EXPECT_TRUE(dataNetMod::isLoadingViewShown());
    // The loading view is up from the start of the request but shows its picture only later: not
    // yet after 550 ms, though within the next 600. The latency of 2200 ms leaves room for both
    // checks.
    game.wait(550);
    EXPECT_FALSE(game.sees("loading"));
    game.expect("loading", 600);
    ASSERT_TRUE(game.waitUntil([this] { return answers == 1; }));
    EXPECT_THAT(server.sent("Basic.UploadSlowCmd"), SizeIs(1));

    server.setLatency(home, 0);
    askAndWait();
    const std::vector<Json> questions = server.sent("Old.GetTime");
    // The slow answer is counted in the client and sent with the next question, so the last CTimes
    // is one above that of the question before it.
    EXPECT_EQ(questions.back()["CTimes"].count(), questions[questions.size() - 2]["CTimes"].count() + 1);
}

TEST_F(NetworkJourney, WithTheServerGoneTheTenthPopUpLeadsToTheLoginScene) {
    server.kill(home);
    // Nine pop-ups leave the player in the game; the check at the top of the tenth round still
    // finds him there, and only the tap on that tenth box leads to login.
    for (int errors = 1; errors <= 10; ++errors) {
        ASSERT_FALSE(game.isAtLogin()) << errors;
        askTheTime();
        game.expect(noConnection);
        game.tap("确");
    }
    EXPECT_TRUE(game.waitUntil([this] { return game.isAtLogin(); }));
}

TEST_F(NetworkJourney, TheFasterOfTwoAddressesIsUsedUntilItDies) {
    const std::string faster = server.addAddress();
    // The delay on the home address makes the added one win clearly, whatever the machine's own
    // speed.
    server.setLatency(home, 500);
    rt->routeData.edit("other").set("multiRoute", 1);
    rt->routeData.edit("publicUrlList").set("newServer", Json::array({home + "/game/", faster + "/game/"}));
    EXPECT_THAT(askAndWait(), StartsWith(faster + "/"));

    server.kill(faster);
    // The dead address costs one failed request and its pop-up; the request after that goes to the
    // home address.
    askTheTime();
    game.expect(noConnection);
    game.tap("确");
    EXPECT_THAT(askAndWait(), StartsWith(home + "/"));
    EXPECT_THAT(server.sent("old.CMD8"), SizeIs(4));
}

TEST_F(NetworkJourney, AfterARestartTheSecondLoginFetchesNoConfiguration) {
    const auto firstSession = rt->Session;
    launcher::restart();
    game.logIn();

    EXPECT_TRUE(game.isIn(Scene::SCENE_MAIN_CITY));
    EXPECT_NE(rt->Session, firstSession);
    EXPECT_EQ(roleRtUtils::getGoldNum(), 50'000);
    // Both counts include the first login, so a 1 means that the restart and the second login
    // asked for neither.
    EXPECT_THAT(server.sent("SendOut.GetConfigs"), SizeIs(1));
    EXPECT_THAT(server.sent("MobileUpgrade.GetVersion"), SizeIs(1));
}

TEST_F(NetworkJourney, ACallbackThatThrowsIsLoggedAndUploadedAtTheNextStart) {
    game.allowErrors();
    game.setSwitch("errorLog", 0);
    game.wait(5000);
    dataNetMod::callNewServer({.data = command("Old.GetTime"), .isSend = true, .funcCallBack = [](const Json&) {
                                   throw std::runtime_error("the seal is missing");
                               }});
    game.tap("继续游玩");
    game.expect("是否确认继续游玩");
    // The loading view must go even though the callback threw, or it would stay over the game.
    EXPECT_FALSE(dataNetMod::isLoadingViewShown());
    const std::string log = fileHandle::readFile("lastErrorLog.txt").value();
    EXPECT_THAT(log, HasSubstr("the seal is missing"));
    EXPECT_THAT(log, HasSubstr("Old.GetTime"));

    // The log file outlasts the process, so the new start finds it and uploads it, once.
    game.relaunch();
    EXPECT_THAT(sdkFunc::telemetryLog("uploadLastTraceback"), SizeIs(1));
    game.logIn();
    game.expect("承天大帝");

    game.tap("内务");
    game.tap("重启游戏");
    EXPECT_TRUE(game.waitUntil([&] { return game.isAtLogin(); }));
    game.logIn();
    game.expect("承天大帝");
    EXPECT_THAT(sdkFunc::telemetryLog("uploadLastTraceback"), SizeIs(1)) << "a restart uploads nothing again";
}

TEST_F(NetworkJourney, GarbledConfigurationsGetTheirOwnErrorAndCostNoFile) {
    const std::string packed = gzip::compress(R"({"Stat": 1, "Body": {"Prince": {}}})");
    const std::string whole = libobjc::aesSecurity(packed);
    // Three ways to fail: a reply that is not encrypted at all, a ciphertext that lacks its last 7
    // bytes, and a sound ciphertext around half of the compressed data, which fails only after
    // decryption.
    const std::pair<std::string, const char*> cases[] = {
        {"<html>502 Bad Gateway</html>", "服务器繁忙，请稍后再试!"},
        {whole.substr(0, whole.size() - 7), "数据异常,请稍后重试!"},
        {libobjc::aesSecurity(packed.substr(0, packed.size() / 2)), "数据异常,请稍后重试!"}};
    const std::string file = "sIdCfgDatas/" + routeRtUtils::getCurServersId() + ".json";
    const std::string stored = fileHandle::readFile(file).value();

    // Redirected only after the login, which needs real answers; from here on each configuration
    // request gets the garbled file.
    routeRtUtils::mapUrlToEveryServer("newServer", server.world().url("/files/garbled"));
    for (const auto& [response, message] : cases) {
        server.world().files["garbled"] = response;
        settingCacheModNew::start(Json::array({{{"configKey", "Prince"}, {"ver", 99}}}), [this] { ++answers; });
        game.expect(message);
        game.tap("确");
    }
    // The callback stands for success, so it must not run for a refused reply, and the stored file
    // must keep its former bytes.
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(fileHandle::readFile(file), stored);
}
