/*
 * Suspends and wakes the client and checks what the length of its absence leads to. On waking, the
 * client asks the server for the time, and the gap to its own clock decides whether the scene
 * merely resumes, the push channel reconnects too, or the player lands at login. A probe scene
 * counts the resumes, and beAway dictates the gap.
 */
#include <gtest/gtest.h>

#include "host/kit/popupMod.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "launch/rt.hpp"
#include "lib/func/itemDetails.hpp"
#include "modules/system/storageMod.hpp"
#include "modules/system/timeMod.hpp"
#include "support/client.hpp"

namespace {

constexpr Millis second = 1000;

class Background : public testing::Test {
protected:
    struct Probe : SceneBase {
        explicit Probe(int& resumes) : resumes(resumes) {}
        void resumeScene() override { ++resumes; }
        int& resumes;
    };

    Background() {
        sceneManager::add("probe", [this] { return std::make_unique<Probe>(resumes); });
        game.open("probe");
        // The tests compare connection attempts with a starting count, so the channel must be up
        // before they read it.
        game.waitUntil([this] { return game.server().isPushConnected(); });
    }

    /// The server reports exactly that absence, whatever fraction of a second the two clocks are apart.
    void beAway(Count seconds) {
        // The held reply lets the test choose NowTime: the client's clock base plus its uptime,
        // which is no absence at all, and the wanted seconds on top.
        const auto reply = game.server().hold("Old.GetTime");
        game.suspendFor(0);
        const Count uptime = toCount(clocks::uptime() / second);
        reply.answer({{"NowTime", rt->netTotalSeconds + uptime + seconds}, {"Time", 1}});
        game.wait(second);
    }

    int resumes = 0;
    Client game = Client::inMainCity();
};

}

TEST_F(Background, AMinuteAwaySetsTheClockRestartsThePushChannelAndResumesTheScene) {
    const int connects = game.server().pushConnectAttempts();
    game.suspendFor(60 * second);
    game.wait(second);

    EXPECT_NEAR(timeMod::getTime().seconds, game.server().world().now(), 1);
    EXPECT_NEAR(sdkFunc::telemetryLog("applicationResume").at(0).extProcedureData["suspendTime"].count(), 60, 1);
    EXPECT_EQ(game.server().pushConnectAttempts(), connects + 1);
    EXPECT_TRUE(game.server().isPushConnected());
    EXPECT_EQ(resumes, 1);
}

TEST_F(Background, TheLimitsAreTenSecondsAndHalfAnHour) {
    const int connects = game.server().pushConnectAttempts();
    // Restarts add up over the loop: -5 and 10 seconds cause none, 11 the first, 1799 the second.
    // All four resume the scene.
    for (const auto& [seconds, restarts] : {std::pair{-5, 0}, {10, 0}, {11, 1}, {1799, 2}}) {
        beAway(seconds);
        EXPECT_EQ(game.server().pushConnectAttempts(), connects + restarts) << seconds;
    }
    EXPECT_EQ(resumes, 4);

    func::baseAttributeView({1, 4});
    popupMod::alertView({.lines = {"国库空虚"}});
    beAway(1800);
    EXPECT_TRUE(game.isAtLogin());
    EXPECT_FALSE(game.sees("简介: "));
    EXPECT_FALSE(game.sees("国库空虚"));
    EXPECT_EQ(resumes, 4);
    EXPECT_GE(storageMod::readExtraSidFile()["timeOut"].count(), 4);

    game.server().forgetSent();
    game.suspendFor(second);
    EXPECT_TRUE(game.server().sent("Old.GetTime").empty());
}

TEST_F(Background, OneResyncRunsAtATimeAndAnIncompleteReplyLeavesTheClockAlone) {
    const Count clockBase = rt->netTotalSeconds;
    const auto reply = game.server().hold("Old.GetTime");
    game.suspendFor(second);
    game.suspendFor(second);
    reply.answer({{"Time", 1}});

    EXPECT_EQ(game.server().sent("Old.GetTime").size(), 1);
    EXPECT_EQ(sdkFunc::telemetryLog("applicationResumeTimeErr").size(), 1);
    EXPECT_EQ(rt->netTotalSeconds, clockBase);
    EXPECT_EQ(resumes, 0);

    // The reply without NowTime resumed nothing, but it ended that resync, so this suspension can
    // start a new one.
    game.suspendFor(second);
    EXPECT_EQ(resumes, 1);
}
