/*
 * Checks the layer that puts a command on the wire: the address and body it chooses, how long it
 * waits, and what it blanks in its log. The fixture's send function returns the request as the
 * server received it, while the response arrives later, once the sandbox has run on. The remaining
 * tests cover the blanking of secrets in records and in broken text, and the budget that limits
 * how much one reply may make the client parse.
 */
#include "net/netModule.hpp"

#include <gmock/gmock.h>

#include "engine/core/text.hpp"
#include "host/bridge/libobjc.hpp"
#include "launch/rt.hpp"
#include "net/secrets.hpp"
#include "support/longLists.hpp"
#include "support/routes.hpp"
#include "support/sandbox.hpp"

using namespace testing;

namespace {

class Transport : public Test {
protected:
    // The members exist before this body runs, so the routes go into a server that the sandbox is
    // already connected to.
    Transport() { installRoutes(server); }

    // Replaces whatever listener the caller set, and returns before the response is there: a test
    // must let the box run before it reads the response.
    HttpRequest send(netModule::Request request) {
        request.listener = [this](const HttpResponse& arrived, const HttpRequest&) { response = arrived; };
        netModule::request(request);
        return server.requests().back();
    }

    // The sandbox is built from this server's connection, so the server must be declared first,
    // which also makes it the last to be destroyed.
    TestServer server;
    Sandbox box{server.connect()};
    std::optional<HttpResponse> response;
};

}

TEST_F(Transport, TheNameOfACommandPicksItsServerAndItsServerId) {
    rt->agentId = 3;
    // The tail has three forms: a server id, an empty id, or no id at all. The command 3001_C
    // stands here twice to show that isNewServer outranks the ending of the name.
    const struct {
        const char* cmd;
        bool isNewServer;
        const char* path;
        const char* tail;
    } cases[] = {
        {"3001_C", true, "newServer", ""},
        {"Old.Enter", true, "newServer", "&sid=s1"},
        {"Old.GetTime", false, "rank/s1", "&sid=s1"},
        {"ModifyPlatformState", false, "centerUrl", "&sid="},
        {"ChatGetLast", false, "chatUrl", "&sid="},
        {"1102", false, "chatUrl", ""},
        {"3001_C", false, "cUrl", ""},
        {"5003_F", false, "fUrl", ""},
        {"Any_JP", false, "jpUrl", ""},
    };
    for (const auto& [cmd, isNewServer, path, tail] : cases) {
        const Json data = {{"cmd", cmd}};
        const HttpRequest request = send({.data = data, .isNewServer = isNewServer});
        EXPECT_EQ(request.url, server.world().url("/game/") + path) << cmd;
        // The id follows the enciphered data in plain text and is not part of what is enciphered.
        EXPECT_EQ(request.body, "data=" + libobjc::aesSecurity(data.dump()) + tail) << cmd;
    }

    // Under agent 3 the same command carried its id; under agent 1 it carries none.
    rt->agentId = 1;
    EXPECT_THAT(send({.data = {{"cmd", "Old.GetTime"}}}).body, Not(HasSubstr("&sid=")));
}

TEST_F(Transport, ACompressedReplyComesBackThroughTheBridge) {
    server.replyNext("Visit.Enter", {{"guests", 3}});
    const HttpRequest request = send({.data = {{"cmd", "Visit.Enter"}}});
    EXPECT_THAT(request.headers, ElementsAre(Key("App-Key"), Key("Logical-Region-Id"), Key("Retail-Id")));

    box.frame();
    // The reply has two layers, and the order matters: deciphering comes first and gives packed
    // bytes that are not yet JSON, and unpacking those gives the text.
    const std::string packed = libobjc::aesDecrypt(response.value().response).value();
    EXPECT_FALSE(Json::parse(packed));
    EXPECT_EQ(Json::parse(libobjc::gzipDecompress(packed).value()).value()["Body"]["guests"], 3);
}

TEST_F(Transport, WaitsTenSecondsOrThirty) {
    for (const bool longWaitTime : {false, true}) {
        response.reset();
        // Twenty seconds lie between the two limits, so the same delay ends in an error at 10,000
        // with the short one and in a reply at 20,000 with the long one.
        server.delayNext("CMD8", 20'000);
        send({.data = {{"cmd", "CMD8"}}, .longWaitTime = longWaitTime});
        ASSERT_TRUE(box.waitUntil([&] { return response.has_value(); }, 21'000));
        EXPECT_EQ(response->isError, !longWaitTime);
        EXPECT_NEAR(response->resptime, longWaitTime ? 20'000 : 10'000, 20);
    }
}

TEST_F(Transport, NoReplyArrivesAfterARestart) {
    send({.data = {{"cmd", "CMD8"}}});
    // Unloads while the reply is still on its way; the wait that follows gives it the time to
    // arrive if anything still listened.
    moduleStates::unload(Until::restart);
    box.wait(100);
    EXPECT_FALSE(response);
}

TEST_F(Transport, APlainBodyCarriesTheSessionButItsLogLineDoesNot) {
    environment().settings.set("isPlaintext", true);
    EXPECT_EQ(send({.data = {{"cmd", "CMD8"}, {"Session", "S3CRET"}}}).body,
              R"(swit={"Session":"S3CRET","cmd":"CMD8"})");
    // The log line keeps the name of the secret and empties its value, whereas the body above was
    // sent with it.
    EXPECT_THAT(box.log(), Contains(R"(swit={"Session":"","cmd":"CMD8"})"));
    EXPECT_THAT(box.log(), Each(Not(HasSubstr("S3CRET"))));
}

TEST(Secrets, AreBlankedAtAnyDepthAndInCutText) {
    // One secret sits inside a string that is itself JSON, and its number 12 turns into an empty
    // string; the gold beside a token stays.
    const Json record =
        *Json::parse(R"({"log":[{"Body":{"token":"t","gold":5},"text":"{\"pwd\":12}"}],"Password":"p"})");
    EXPECT_EQ(secrets::blanked(record).dump(),
              R"({"Password":"","log":[{"Body":{"gold":5,"token":""},"text":"{\"pwd\":\"\"}"}]})");
    // Cut text cannot be parsed, so names are found in the characters: token as a value is left
    // alone, an escaped quote does not end a secret, and an unfinished one gets its closing quote.
    EXPECT_EQ(secrets::blankedText(R"({"kind":"token","Session" : "a\"b","Jwt":"cut)"),
              R"({"kind":"token","Session" : "","Jwt":"")");

    // An address that names its bearer keeps its other parameters.
    EXPECT_EQ(secrets::blanked(Json("http://h/like?key=K1&a=1&Token=T#top")).string(),
              "http://h/like?key=&a=1&Token=#top");
    // The name must match as a whole, so monkey=1 stays although it ends in key, and a value ends
    // at a space or a quote.
    EXPECT_EQ(secrets::blankedText(R"({"activityUrl":"http://h/like?monkey=1&key=K1","b":"x&pwd=P y"} ?key=K2)"),
              R"({"activityUrl":"http://h/like?monkey=1&key=","b":"x&pwd= y"} ?key=)");
}

// The texts that one reply carries share its budget, one after another and in a reply handled inside another: what
// one of them fits within alone, two cannot take between them.
TEST(SentTexts, ShareTheBudgetOfTheReplyThatCarriedThem) {
    const std::string zeros = "[" + text::join(std::vector<std::string>(1'000, "0"), ",") + "]";
    const std::string block = "[" + text::join(std::vector<std::string>(2'000, zeros), ",") + "]";
    std::size_t cost = 0;
    // Parsed without a limit on the cost, to measure what these two million zeros take.
    ASSERT_TRUE(json::parseWithin(block, SIZE_MAX, netModule::longestReplyList, &cost));
    ASSERT_GT(cost, 16'000'000u);

    netModule::ReplyBudget reply;
    // Leaves one and a half times the cost of the block: the first parse takes one, and the half
    // that remains is too little for the second.
    reply.spend(netModule::replyBudget - 3 * cost / 2);
    {
        const netModule::ReplyBudget inner;
        EXPECT_TRUE(netModule::parseSent(block)) << "alone, it fits";
    }
    EXPECT_FALSE(netModule::parseSent(block)) << "after the first, it does not";
    // A text that was turned down has not used up what was left.
    EXPECT_TRUE(netModule::parseSent(zeros)) << "a small one still fits";
    EXPECT_FALSE(netModule::parseReply(zeros, cost / 4)) << "a reply read inside it, whose body would take the rest";
}

TEST(SentTexts, AreReadWithinOneReplysBudgetOutsideAny) {
    // With a budget still open, the texts below would draw on that one instead of getting a whole
    // one.
    ASSERT_EQ(netModule::ReplyBudget::current(), nullptr);
    EXPECT_EQ(netModule::parseSent(R"({"a":[1,2]})"), Json({{"a", {1, 2}}}));
    EXPECT_FALSE(netModule::parseSent(keptZeros(20'000'000))) << "twenty million values take more than the budget";
}
