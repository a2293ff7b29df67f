/*
 * Checks how netTestMod picks the fastest of several addresses, with a server whose latencies and
 * outages the tests set. A test asks for a class of address, moves the phone's time forward and
 * compares the collected answers with the requests that the server saw.
 */
#include <gmock/gmock.h>

#include "engine/core/text.hpp"
#include "net/netTestMod.hpp"
#include "support/phone.hpp"
#include "support/routes.hpp"

namespace {

const std::string first = "http://a.test/game/";
const std::string second = "http://b.test/game/";
const std::string third = "http://c.test/game/";

class SpeedTest : public testing::Test {
protected:
    SpeedTest() {
        // The same three candidates serve a public class and gateway g1, so either kind can be
        // raced.
        const Json candidates = Json::array({first, second, third});
        installRoutes(server, {{"other", {{"multiRoute", 1}}},
                               {"publicUrlList", {{"newServer", candidates}, {"gwUrl", {{"g1", candidates}}}}}});
    }

    void setLatencies(Millis ofFirst, Millis ofSecond, Millis ofThird) {
        server.setLatency(first, ofFirst);
        server.setLatency(second, ofSecond);
        server.setLatency(third, ofThird);
    }

    void ask(const std::string& urlKey) {
        netTestMod::getRequestUrl({.urlKey = urlKey, .funcCallBack = [this](auto& url) { answers.push_back(url); }});
    }

    TestServer server;
    // Declared after the server because it connects to it: members are built in this order and
    // destroyed in reverse.
    Phone phone{server.connect()};
    std::vector<std::string> answers;
};

}

TEST_F(SpeedTest, TheFastestThatWorksWinsAndIsRemembered) {
    setLatencies(100, 800, 400);
    server.goDown(first);
    ask("newServer");
    // At 700 ms the third has answered, at 400, but is not quick enough to end the race while the
    // second, due at 800, is still out. The first failed at 100 and cannot win.
    phone.wait(700);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(phone.sees("..."));

    phone.wait(150);
    // Answered at once from the remembered winner: the requests stay at three, one for each
    // candidate.
    ask("newServer");
    EXPECT_THAT(answers, testing::ElementsAre(third, third));
    EXPECT_FALSE(phone.sees("..."));
    EXPECT_THAT(server.requests(), testing::SizeIs(3));
    EXPECT_EQ(server.requests()[0].body, R"(swit={"cmd":"old.CMD8"})");
}

TEST_F(SpeedTest, AQuickAnswerEndsItOnceAndAGatewayGetsEachServersSuffix) {
    setLatencies(900, 250, 900);
    ask("rankUrl");
    phone.wait(300);
    EXPECT_THAT(answers, testing::ElementsAre(second + "rank/s1"));

    // Long enough for the two slower answers at 900 ms, which must not call back again.
    phone.wait(4000);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(server.requests()[0].url, first + "rank/s1");
    EXPECT_EQ(routeRtUtils::getCurRouteData("rankUrl", 2), second + "rank/s2");
}

TEST_F(SpeedTest, WhenAllFailTheOneThatFailedSoonestIsUsed) {
    setLatencies(9000, 500, 1000);
    server.goDown();
    ask("newServer");
    // The first would fail only at 9000 ms, so the race is closed without it, and the second,
    // failed at 500, beats the third at 1000.
    phone.wait(3100);
    EXPECT_THAT(answers, testing::ElementsAre(second));
}

TEST_F(SpeedTest, NoneRunsForAHandPickedAddressOrAClassWithoutCandidates) {
    // The preset counts from 1, so 2 means the second candidate.
    environment().settings.set("presetUrls", {{"newServer", 2}});
    ask("newServer");
    ask("jpUrl");
    EXPECT_THAT(answers, testing::ElementsAre(second, ""));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(SpeedTest, TheWinnerSkipsOtherGatewaysAndAddressesThatAnEntryBroughtItself) {
    const std::string own = "http://own.test/cross/";
    Json document = {{"url", Json::array({{{"gw", "g1"}, {"rankSuffix", "rank/s1"}},
                                          {{"gw", "g2"}, {"rankSuffix", "rank/s2"}, {"cUrl", own}},
                                          {{"gw", "g1"}, {"rankSuffix", "rank/s3"}}})},
                     {"publicUrlList",
                      {{"cUrl", Json::array({first, second})},
                       {"gwUrl", {{"g1", Json::array({first, second})}, {"g2", Json::array({third})}}}}},
                     {"other", {{"multiRoute", 1}}}};
    routeRtUtils::mapRouteData(document);
    routeRtUtils::setRouteData(document);
    setLatencies(900, 250, 900);
    for (const char* urlKey : {"rankUrl", "cUrl"}) {
        ask(urlKey);
        phone.wait(300);
    }
    EXPECT_THAT(answers, testing::ElementsAre(second + "rank/s1", second));
    const auto addressOf = [](const char* urlKey, int routeId) {
        return routeRtUtils::getCurRouteData(urlKey, routeId).string();
    };
    // Entry 3 shares gateway g1 with the current entry and takes the winner with its own suffix,
    // while entry 2 stays on g2.
    EXPECT_EQ(addressOf("rankUrl", 3), second + "rank/s3");
    EXPECT_EQ(addressOf("rankUrl", 2), third + "rank/s2");
    EXPECT_EQ(addressOf("cUrl", 3), second);
    EXPECT_EQ(addressOf("cUrl", 2), own);
}
