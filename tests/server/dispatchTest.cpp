/*
 * Drives the dispatcher end to end with a small feature of its own. A login command hands out a
 * session, and a counting command then works on the state of the player whom that session names.
 * The fixture's helpers send both through execute, while respond is tested with raw request
 * bodies. The last test calls the purse directly, on a player record that belongs to no session.
 */
#include "server/dispatch.hpp"

#include <gtest/gtest.h>

#include "server/feature.hpp"
#include "server/purse.hpp"
#include "support/sandbox.hpp"
#include "support/testServer.hpp"

using namespace server;

namespace {

const Feature counting([] {
    onBeforeSession("Counting.LogIn", [](Call& call) { return ok({{"Session", call.logIn(call["name"].string())}}); });
    on("Counting.Next", [](Call& call) {
        // A reference into the player's state, 0 at first, so the assignment below is what the
        // next call reads.
        Json& count = call.state("count", 0);
        if (count == 2) return refuse("enough");
        count = count.integer() + 1;
        return ok({{"count", count}});
    });
    extend("Counting.Next", [](Call&, Json& body) { body.set("extra", true); });
});

class StandInServer : public testing::Test {
protected:
    Json logIn(const char* name) {
        return execute(world, {{"cmd", "Counting.LogIn"}, {"name", name}})["Body"]["Session"];
    }
    Json next(const Json& session) {
        return execute(world, {{"cmd", "Counting.Next"}, {"Session", session}, {"CTimes", 4}});
    }

    // Declared before the world, so it is built first and destroyed last.
    Sandbox box;
    World world = TestServer().world();
};

}

TEST_F(StandInServer, KeepsEachPlayersStateAndExtendsOnlySuccesses) {
    const Json li = logIn("li");
    const Json wang = logIn("wang");
    next(li);

    EXPECT_EQ(next(li)["Body"], (Json{{"count", 2}, {"extra", true}}));
    EXPECT_EQ(next(wang)["Body"]["count"], 1);
    // The third call finds count at 2 and is refused: no Body, hence no "extra", and STimes is the
    // CTimes of 4 plus one.
    EXPECT_EQ(next(li), (Json{{"Stat", 0}, {"Message", "enough"}, {"STimes", 5}}));
}

// Two clients of one player would play one record against each other; the later login signs the earlier one out.
TEST_F(StandInServer, ALoginElsewhereEndsThePlayersEarlierSessionOnly) {
    const Json first = logIn("li");
    const Json wang = logIn("wang");
    const Json second = logIn("li");
    EXPECT_EQ(next(first)["Stat"], -2);
    // Still 1, because the signed-out session's call never reached the counter.
    EXPECT_EQ(next(second)["Body"]["count"], 1);
    EXPECT_EQ(next(wang)["Body"]["count"], 1);
}

TEST_F(StandInServer, RefusesWhatItCannotTrustOrRead) {
    EXPECT_EQ(next("forged")["Stat"], -2);
    EXPECT_EQ(execute(world, {{"cmd", "No.Such"}, {"Session", logIn("li")}})["Stat"], 0);
    EXPECT_EQ(execute(world, {{"cmd", "Counting.Next"}})["Stat"], -2) << "only the login runs without a session";
    for (const char* body : {"", "data=AAAA", "swit=[1]", R"(data={"cmd":"CMD8"})"}) {
        EXPECT_EQ(respond(world, {.path = "/game/rank", .body = body}).status, 400) << body;
    }
    // The "&sid=" inside the JSON string must not end the swit field.
    EXPECT_EQ(respond(world, {.path = "/game/rank", .body = R"(swit={"cmd":"CMD8","say":"&sid="}&sid=s1)"}).status,
              200);
    EXPECT_EQ(respond(world, {.path = "/routes"}).status, 404);
}

// A cost comes as one award or as a list of them; a list is paid whole or not at all.
TEST_F(StandInServer, APurseIsPaidWholeOrNotAtAll) {
    Json player = Json::object();
    const Json command = Json::object();
    Call call(world, command, player);
    call.state("role").set("gold", 300);
    call.state("items").set("82", 1);

    EXPECT_TRUE(pay(call, gold(100)));
    EXPECT_TRUE(pay(call, Json::array({gold(50), item(82, 1)})));
    EXPECT_FALSE(pay(call, Json::array({gold(100), item(82, 1)})));
    // Either 100 alone fits the 150 left, but together they need 200.
    EXPECT_FALSE(pay(call, Json::array({gold(100), gold(100)})));
    EXPECT_EQ(owned(call, gold(0)), 150);
    EXPECT_EQ(owned(call, item(82, 0)), 0);
    EXPECT_FALSE(pay(call, gold(-5)));
}
