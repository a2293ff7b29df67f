/*
 * Sends each command that the fixtures list, without fields, through dataNetMod::callNewServer
 * from a client in the main city. A reply must arrive for each, and its Stat must be 1 or the
 * number listed in refusals.
 */
#include "fixtureTest.hpp"
#include "support/client.hpp"

namespace {

/// What a request without fields is answered with, where that is not success.
const std::map<std::string, int> refusals = {
    {"GirlFriend.DialogSelect", 870702},
    {"SendOut.GetActivityData", 0},
    {"Union.Search", -1},
    {"hanlin.UpgradeMinisterTreasure", 0},
};

const ClientOptions developmentBuild{.settings = {{"rt", {{"canPrint", 1}}}}};

}

TEST(Fixtures, EveryCommandIsAnsweredThroughThePipeline) {
    Client game = Client::inMainCity(developmentBuild);

    for (const std::string& cmd : fakeData::commands()) {
        SCOPED_TRACE(cmd);
        std::optional<Json> reply;
        const auto keep = [&](const Json& envelope) { reply = envelope; };
        // Both callbacks keep the envelope, so a refusal counts as an answer too, whichever of
        // them it comes back through.
        dataNetMod::callNewServer({.data = command(cmd),
                                   .isDebug = true,
                                   .noLoading = true,
                                   .noShowErr = true,
                                   .isNotPrint = true,
                                   .funcCallBack = keep,
                                   .errorCallBack = keep});

        ASSERT_TRUE(game.waitUntil([&] { return reply.has_value(); }));
        EXPECT_EQ((*reply)["Stat"], Json(valueOr(refusals, cmd, 1))) << (*reply)["Message"];
    }
}
