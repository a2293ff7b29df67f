// What a development build makes of the simulated replies: pop-ups, the slow-call report and the store.
#include "fixtureTest.hpp"
#include "store/prince.hpp"
#include "support/client.hpp"

namespace {

// The three callbacks share outcome and lastReply, so a test that asks twice must clear outcome in
// between, or it reads the previous answer. A network failure sets outcome alone and leaves
// lastReply as it was.
class SimulatedRoad : public testing::Test {
protected:
    /// Sends the command to the simulated server as a screen would, and notes which callback it reached.
    void ask(const std::string& cmd) {
        dataNetMod::callNewServer({.data = command(cmd),
                                   .isSend = true,
                                   .isDebug = true,
                                   .funcCallBack = [this](const Json& reply) { note("success", reply); },
                                   .errorCallBack = [this](const Json& reply) { note("refused", reply); },
                                   .netErrorCallBack = [this] { outcome = "network"; }});
    }

    void note(std::string_view what, const Json& reply) {
        outcome = what;
        lastReply = reply;
    }

    Client game = Client::inMainCity({.settings = {{"rt", {{"canPrint", 1}}}}});
    std::string outcome;
    Json lastReply;
};

}

// The wait of 900 and the limit of 300 bracket the second: an earlier refusal would set outcome
// too soon, a later one would miss the pop-up.
TEST_F(SimulatedRoad, ACommandWithoutAnEntryIsRefusedInThePopUpAfterASecond) {
    // The friend channel's receive command: its legacy entry is keyed without the prefix.
    for (const std::string cmd : {"YouBang.GetDetailesMsg", "yangxindian.enter", "9999", "Nobody.Enter"}) {
        SCOPED_TRACE(cmd);
        outcome.clear();
        ask(cmd);
        game.wait(900);
        EXPECT_TRUE(outcome.empty());
        game.expect("找不到假数据配置, cmd:", 300);
        game.tap("确");
        EXPECT_EQ(outcome, "refused");
        EXPECT_EQ(lastReply["Message"].string(), "找不到假数据配置, cmd: " + cmd);
        // Nothing may reach the ordinary server, not even for a command that the simulated one
        // cannot answer.
        EXPECT_TRUE(game.server().sent(cmd).empty());
    }
}

TEST_F(SimulatedRoad, ALegacySuccessWithAMessageShowsNoPopUp) {
    const std::pair<const char*, const char*> cases[] = {{"4015", "活动已结束."}, {"4303", "僵尸王已经被击杀！"}};
    for (const auto& [cmd, message] : cases) {
        SCOPED_TRACE(cmd);
        outcome.clear();
        ask(cmd);
        ASSERT_TRUE(game.waitUntil([&] { return !outcome.empty(); }));
        EXPECT_EQ(outcome, "success");
        EXPECT_EQ(lastReply["Message"].string(), message);
        EXPECT_FALSE(game.sees(message));
    }
}

TEST_F(SimulatedRoad, ASimulatedReplyOfTwoSecondsIsReportedAsSlow) {
    ask("4002");
    // Just short of two seconds: a report this early would mean that it does not depend on how
    // long the reply took.
    game.wait(1900);
    EXPECT_TRUE(game.server().sent("Basic.UploadSlowCmd").empty());
    ASSERT_TRUE(game.waitUntil([&] { return outcome == "success"; }));
    // The report is awaited separately, so the test does not rely on it leaving before or together
    // with the success callback.
    ASSERT_TRUE(game.waitUntil([&] { return !game.server().sent("Basic.UploadSlowCmd").empty(); }));
    EXPECT_EQ(game.server().lastSent("Basic.UploadSlowCmd")["slowCmd"].string(), "4002");
}

TEST_F(SimulatedRoad, TheMarriageStatesReachOnlyThePrincesThePlayerHas) {
    // A reference into the store, emptied first so that slots 1 and 2 are the only princes when
    // the reply comes.
    auto& study = gConfigure::prince().study;
    study.clear();
    for (int slot : {1, 2}) study[slot].marriage.status = gConfigure::MarriageState::announced;

    ask("4200");
    ASSERT_TRUE(game.waitUntil([&] { return outcome == "success"; }));

    // Still two: a state sent for a slot that the player lacks must not create an entry, which
    // indexing a map would do.
    ASSERT_EQ(study.size(), 2);
    for (const auto& [slot, prince] : study)
        EXPECT_EQ(prince.marriage.status, gConfigure::MarriageState::single) << slot;
}
