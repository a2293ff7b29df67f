/*
 * Drives a simulated client through suspension and resume and checks what an absence does to the
 * saved session time, the clock, the scenes and the push channel. The length of an absence comes
 * from the server's answer to Old.GetTime, not from the suspension itself, so beAway suspends for
 * no time and picks that answer. The tests then read the outcome from telemetry, from the shared
 * rt state and from the requests the server received.
 */
#include "modules/system/suspendResume.hpp"

#include <gtest/gtest.h>

#include "engine/platform/native.hpp"
#include "host/kit/popupMod.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "launch/rt.hpp"
#include "modules/navigation/sceneTables.hpp"
#include "modules/system/storageMod.hpp"
#include "server/dispatch.hpp"
#include "support/client.hpp"

namespace {

constexpr Millis second = 1000;

Count savedTimeOut() { return storageMod::readExtraSidFile()["timeOut"].count(-1); }

/// The server reports exactly that absence.
void beAway(Client& game, Count seconds) {
    // The hold has to be in place before the suspension, because the resume itself sends the
    // request. The base in netTotalSeconds plus whole seconds of uptime is the present server
    // time, so adding 4000 reads as 4000 seconds away and moves the base up by 4000.
    const auto reply = game.server().hold("Old.GetTime");
    game.suspendFor(0);
    const Count uptime = toCount(clocks::uptime() / second);
    reply.answer({{"NowTime", rt->netTotalSeconds + uptime + seconds}, {"Time", 7}});
    game.wait(second);
}

}

TEST(SuspendResume, ANewInstallationEndsTheOldOneAndCountsFromItsOwnStart) {
    Client game = Client::inMainCity();
    game.wait(5 * second);
    popupMod::alertView({.lines = {"国库空虚"}});

    globalFunction::createTimeOut();
    EXPECT_FALSE(game.sees("国库空虚"));
    EXPECT_EQ(savedTimeOut(), 0) << "the old one saved its time, and the new one starts from nothing";

    native::sendAppEvent(AppEvent::exit);
    EXPECT_EQ(savedTimeOut(), 0);
    // Three more seconds save 3, not 8: the five seconds before createTimeOut belong to the ended
    // count.
    game.wait(3 * second);
    native::sendAppEvent(AppEvent::exit);
    EXPECT_EQ(savedTimeOut(), 3);
}

TEST(SuspendResume, AQuietlyRefusedResyncLetsTheNextResumeAskAgain) {
    Client game = Client::inMainCity();
    game.server().forgetSent();
    game.server().replyNextEnvelope("Old.GetTime", {{"Stat", 870702}, {"uiType", 2}});
    game.suspendFor(0);
    game.wait(second);
    EXPECT_EQ(sdkFunc::telemetryLog("applicationResumeTimeErr").size(), 1U);

    beAway(game, 5);
    // Two requests since forgetSent, the refused one and this one, but a single applicationResume
    // entry, since the refusal was logged only as an error.
    EXPECT_EQ(game.server().sent("Old.GetTime").size(), 2U);
    EXPECT_EQ(sdkFunc::telemetryLog("applicationResume").size(), 1U);
}

TEST(SuspendResume, ALongAbsenceOnTheLoginSceneOnlySetsTheClock) {
    Client game = Client::inMainCity();
    game.open(convertMod::loginScenePath);
    const Count clockBase = rt->netTotalSeconds;

    beAway(game, 4000);
    const Json resumed = sdkFunc::telemetryLog("applicationResume").at(0).extProcedureData;
    EXPECT_EQ(resumed["suspendTime"].count(), 4000);
    // The 7 is the Time field that beAway puts in its answer.
    EXPECT_EQ(resumed["curTime"].count(), 7);
    EXPECT_EQ(rt->netTotalSeconds, clockBase + 4000);
    EXPECT_TRUE(rt->countTimeOut) << "nothing sent the player to the login scene, so the session goes on";
}

TEST(SuspendResume, ALongAbsenceWhileTheServersAreClosedOnlyRestartsThePushChannel) {
    Client game = Client::inMainCity();
    int resumes = 0;
    struct Probe : SceneBase {
        explicit Probe(int& resumes) : resumes(resumes) {}
        void resumeScene() override { ++resumes; }
        int& resumes;
    };
    sceneManager::add("probe", [&resumes] { return std::make_unique<Probe>(resumes); });
    game.open("probe");
    Json routes = Json::parse(respond(game.server().world(), {.path = "/route"}).body).value();
    // Only the server state is merged into the route the test world already gives, so the other
    // routing data stays valid.
    game.server().serve("/route", server::Response::json(routes.merge({{"other", {{"serverState", 2}}}})));
    bool isFetched = false;
    sdkFunc::getServerData([&isFetched] { isFetched = true; });
    ASSERT_TRUE(game.waitUntil([&isFetched] { return isFetched; }));
    // Waiting for the first connection settles the attempt count; otherwise a late first connect
    // could pass for the restart.
    ASSERT_TRUE(game.waitUntil([&game] { return game.server().isPushConnected(); }));
    const int connects = game.server().pushConnectAttempts();

    beAway(game, 1800);
    EXPECT_FALSE(game.isAtLogin());
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(game.server().pushConnectAttempts(), connects + 1);
}
