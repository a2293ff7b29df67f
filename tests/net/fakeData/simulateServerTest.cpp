#include "net/simulateServer.hpp"

#include "engine/core/clocks.hpp"
#include "engine/core/dataModules.hpp"
#include "engine/core/storedReplies.hpp"
#include "fixtureTest.hpp"
#include "modules/player/propMod.hpp"
#include "modules/system/timeMod.hpp"
#include "net/fakeData/vocabulary.hpp"
#include "store/union.hpp"
#include "support/client.hpp"

namespace {

using fakeData::Reply;

// The request chooses its own reply and delay; without a text it gets a plain success.
Reply echo(const Json& request) { return {request["text"].string(R"({"Stat":1})"), request["delay"].number()}; }

// Both modules have an entry for Probe.Both with a different text, so the reply shows which one
// was asked. Command names are matched by case: Probe.Echo, with a capital, is among the refused
// names below.
const fakeData::Module probe("Probe", {{"probe.Echo", echo}, {"Probe.Both", [] { return fakeData::ok("prefix"); }}});
const fakeData::Module legacyProbe("OldServer", {{"Probe.Both", [] { return fakeData::ok("legacy"); }}});

class SimulatedServer : public testing::Test {
protected:
    struct Delivery {
        HttpResponse event;
        Millis waited = 0;
    };

    // Sends a request and lets the sandbox run until the answer is there, measuring the time
    // between. The answer must not come inside the call, as callers rely on getting it later. The
    // limit of 60 seconds lies above the longest time-out, and value() throws if nothing came.
    Delivery ask(const Json& data, bool longWaitTime = false) {
        const Millis start = clocks::uptime();
        std::optional<HttpResponse> event;
        simulateServer::fakeRequest({data, [&](const HttpResponse& answer) { event = answer; }, longWaitTime});
        EXPECT_FALSE(event) << "answered inside the call";
        box.waitUntil([&] { return event.has_value(); }, 60'000);
        return {event.value(), clocks::uptime() - start};
    }

    static constexpr Millis twoFrames = 34;
    Sandbox box;
};

}

TEST_F(SimulatedServer, WaitsTheResponseTimeUpToTheTimeOut) {
    // An ordinary request is given up after 10 seconds and a long one after 30. A delay of exactly
    // 10,000 is still in time, while 12,000 ends as an error at 10,000 unless the request is a
    // long one.
    const struct {
        Millis delay;
        bool isLongWait;
        Millis waited;
        bool isError;
    } cases[] = {{0, false, 0, false},
                 {10'000, false, 10'000, false},
                 {12'000, false, 10'000, true},
                 {12'000, true, 12'000, false},
                 {31'000, true, 30'000, true}};
    for (const auto& [delay, isLongWait, waited, isError] : cases) {
        const Delivery delivery = ask(command("probe.Echo", {{"delay", delay}}), isLongWait);
        EXPECT_NEAR(delivery.waited, waited, twoFrames) << delay;
        EXPECT_EQ(delivery.event.isError, isError) << delay;
    }
}

TEST_F(SimulatedServer, RefusesACommandWithoutAnEntryAfterASecond) {
    // Covers an unknown module, a known module without the entry, a wrong capital, a name without
    // a dot, a name with the # that marks shared parts of data files, and no name at all.
    for (const std::string cmd : {"Nobody.Enter", "Probe.Missing", "Probe.Echo", "9999", "#session", ""}) {
        const Delivery delivery = ask(command(cmd));
        const Json reply = Json::parse(delivery.event.response).value();
        EXPECT_EQ(reply["Stat"], Json(0));
        EXPECT_EQ(reply["Message"].string(), "找不到假数据配置, cmd: " + cmd);
        EXPECT_NEAR(delivery.waited, 1000, twoFrames);
    }
}

// OldServer wins although it is defined after Probe, so the order of definition does not decide.
TEST_F(SimulatedServer, AsksTheLegacyModuleFirst) { EXPECT_EQ(bodyOf("Probe.Both").string(), "legacy"); }

TEST_F(SimulatedServer, RemovesLineBreaksAndTabsEvenInsideTexts) {
    // JSON allows no raw line break inside a text, so the reply can be parsed only once they are
    // gone. The price is that the value itself changes, here from two lines to "bc".
    EXPECT_EQ(ask(command("probe.Echo", {{"text", "{\n\t\"a\":\"b\nc\"}"}})).event.response, R"({"a":"bc"})");
}

TEST_F(SimulatedServer, WritesOutTheShorthandsOfADataFile) {
    // Only the Mail file is replaced. In it $i counts the repeats from 1, or from the number in
    // "from": the ids are 1*10-5 = 5 and 2*10-5 = 15, and the last two entries are 8+1 = 9 and 9+1
    // = 10.
    dataModules::setPatchSource([](std::string_view name) {
        return name != "fakeData/Mail" ? std::nullopt : Json::parse(R"({
            "#row": {"id": "$i*10-5", "name": "no {i}", "mark": {"$each": [7, null]}},
            "Mail.A": {"$same": "#empty", "responseTime": 400, "Body": {
                "list": [0, {"$repeat": 2, "row": {"$same": "#row"}}, {"$repeat": 2, "from": 8, "row": "$i+1"}],
                "first": {"$same": "Mail.A/Body/list/1", "$without": ["name"], "id": null}}}})");
    });

    const auto stored = storedReplies::findIn("MAIL", "Mail.A").value();

    // The second row has no mark, because a null in $each leaves the key out, while the null
    // written for id in "first" stays. The path list/1 counts from 0 in the list as written out,
    // so it means the first repeated row. Stat comes in with #empty.
    EXPECT_EQ(stored.responseTime, 400);
    EXPECT_EQ(stored.envelope.dump(), R"({"Body":{"first":{"id":null,"mark":7},"list":[0,)"
                                      R"({"id":5,"mark":7,"name":"no 1"},{"id":15,"name":"no 2"},9,10]},"Stat":1})");
}

TEST_F(SimulatedServer, NamesTheReferenceThatLeadsNowhereOrBackToItself) {
    dataModules::setPatchSource([](std::string_view name) {
        return name != "fakeData/Mail" ? std::nullopt : Json::parse(R"({
            "#ping": {"$same": "#pong"},
            "#pong": [{"$repeat": 2, "row": {"$same": "#ping"}}],
            "Mail.Missing": {"$same": "#nothing"},
            "Mail.Itself": {"$same": "Mail.Itself"},
            "Mail.Outer": {"Body": {"copy": {"$same": "Mail.Outer/Body"}}},
            "Mail.Round": {"Body": {"$same": "#ping"}}})");
    });
    // A reference to something that contains the reference could never be written out to an end.
    // Mail.Outer copies the body it stands in, and #ping returns to itself through #pong.
    const std::pair<const char*, const char*> cases[] = {{"Mail.Missing", "nothing at #nothing"},
                                                         {"Mail.Itself", "leads back to Mail.Itself"},
                                                         {"Mail.Outer", "leads back to Mail.Outer/Body"},
                                                         {"Mail.Round", "leads back to #ping"}};
    for (const auto& [cmd, message] : cases) {
        EXPECT_THAT([cmd = cmd] { storedReplies::find(cmd); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
}

TEST_F(SimulatedServer, DatesStoredRepliesByTheServersClockButKeepsTheMomentsThatTheyFix) {
    constexpr Count day = 86'400;
    // The server's clock is set over 100 days ahead of the device's, so a reply dated by the wrong
    // clock falls outside the one day allowed below.
    const Count serverNow = clocks::now() + 100 * day + 5 * 3600;
    timeMod::updateTime(UnixStamp(serverNow));

    const Count written = storedReplies::writtenAt(bodyOf("Boisterous.GetWagerLog")).value();
    EXPECT_LE(written, serverNow);
    EXPECT_GT(written, serverNow - day);

    EXPECT_EQ(bodyOf("UnionDungeon.Enter")["endStamp"].count(), 1'676'615'930);
    const Json transfers = bodyOf("Family.TransferList")["transferList"];
    ASSERT_EQ(transfers.items().size(), 2U);
    for (const Json& row : transfers.items()) {
        EXPECT_EQ(row["loginTimeStamp"].count(), 1'665'463'038);
    }
    EXPECT_EQ(bodyOf("MinisterStory.SelectMinister")["cdTime"].count(), 1'524'737'280);
    EXPECT_EQ(bodyOf("CrossAnabasis.Enter")["stateEndStamp"].count(), 1'729'836'170);

    // The allied army's times are numbers that its replies give as they are, on any day.
    const Json army = bodyOf("BaGuoLianJun.Enter");
    EXPECT_EQ(army["activityDate"]["startDate"].count(), 1'513'758'264);
    EXPECT_EQ(army["activityDate"]["finalDate"].count(), 1'513'844'664);
    EXPECT_EQ(army["waves"][0]["endTime"].count(), 1'513'841'064);
    EXPECT_EQ(bodyOf("BaGuoLianJun.Main")["startTime"].count(), 1'513'758'264);

    // The voyage's records keep their texts, two days before its countdown.
    EXPECT_EQ(bodyOf("Travel.Consult")["noticeList"][0]["time"].string(), "2023-01-28 16:09:19");
    EXPECT_EQ(bodyOf("Travel.Bulletin")["notice"][0][3].string(), "2023-01-29 14:16:40");
    EXPECT_EQ(bodyOf("Travel.Journal")["enemy"][0]["timeStr"].string(), "2023-1-1");
    EXPECT_EQ(bodyOf("Travel.Enter")["my"]["countdownTime"].count(), 412'877'622);
}

TEST(SimulatedPlay, ReachesTheMainCityAndKeepsFixtureCommandsOffTheNetwork) {
    // With simulate on, a request needs no isDebug to be answered from its fixture.
    Client game = Client::inMainCity({.settings = {{"simulate", true}, {"rt", {{"canPrint", 1}}}}});
    bool isAnswered = false;

    dataNetMod::callNewServer({.data = command("Mail.PersonalMails"), .isSend = true, .funcCallBack = [&](const Json&) {
                                   isAnswered = true;
                               }});
    game.wait(100);

    EXPECT_TRUE(game.isIn(Scene::SCENE_MAIN_CITY));
    EXPECT_TRUE(isAnswered);
    EXPECT_TRUE(game.server().sent("Mail.PersonalMails").empty());
}

TEST(SimulatedPlay, TheStandInServerFallsBackOnTheStoredReplies) {
    Client game = Client::inMainCity();
    Json body;

    dataNetMod::callNewServer({.data = command("Mail.PersonalMails"),
                               .isSend = true,
                               .funcCallBack = [&](const Json& reply) { body = reply["Body"]; }});
    game.wait(100);

    EXPECT_EQ(game.server().sent("Mail.PersonalMails").size(), 1);
    EXPECT_EQ(body, bodyOf("Mail.PersonalMails"));
}

TEST(SimulatedPlay, TheFamilyOpensFromItsFixtureAndKeepsItsConfiguration) {
    Client game = Client::inMainCity({.settings = {{"simulate", true}, {"rt", {{"canPrint", 1}}}}});
    // Emptied first, so that the 500 checked below must have been set while the family was opened.
    gConfigure::family().cfg.renameCost = Json();

    game.open(Scene::SCENE_FAMILY);

    EXPECT_TRUE(game.waitUntil([&] { return game.isIn(Scene::SCENE_FAMILY_NEW); }));
    EXPECT_TRUE(game.server().sent("Family.Enter").empty());
    EXPECT_EQ(gConfigure::family().cfg.renameCost, Json(500));
    EXPECT_EQ(gConfigure::family().cfg.taskTopicNum, Json(10));
}

TEST(SimulatedPlay, ALongWaitRequestKeepsItsLongerTimeOutOnTheSimulatedRoad) {
    Client game = Client::inMainCity({.settings = {{"rt", {{"canPrint", 1}}}}});

    // The delay of 12 seconds lies between the two time-outs of 10 and 30 seconds. The ordinary
    // request is therefore lost and the long one answered, both before the wait of 12.5 seconds
    // ends.
    for (const bool isLongWait : {false, true}) {
        bool isAnswered = false, isLost = false;
        dataNetMod::callNewServer({.data = command("probe.Echo", {{"delay", 12'000}}),
                                   .isSend = true,
                                   .isDebug = true,
                                   .noShowErr = true,
                                   .longWaitTime = isLongWait,
                                   .funcCallBack = [&](const Json&) { isAnswered = true; },
                                   .netErrorCallBack = [&] { isLost = true; }});
        game.wait(12'500);

        EXPECT_EQ(isAnswered, isLongWait) << isLongWait;
        EXPECT_EQ(isLost, !isLongWait) << isLongWait;
        EXPECT_TRUE(game.server().sent("probe.Echo").empty());
    }
}

TEST(SimulatedPlay, NumbersBeyondThirtyTwoBitsReachTheCallerUnchanged) {
    Client game = Client::inMainCity({.settings = {{"rt", {{"canPrint", 1}}}}});
    Json body;

    dataNetMod::callNewServer(
        {.data = command("sprint.replay"), .isSend = true, .isDebug = true, .funcCallBack = [&](const Json& reply) {
             body = reply["Body"];
         }});
    game.wait(100);

    const Json& changes = body["changeInfoList"];
    ASSERT_EQ(changes.size(), 23u);
    // Far above 2^32, about 4.3 * 10^9, but below 2^53, so even a double would hold it exactly.
    // The row is the last, as nth counts from 1.
    EXPECT_EQ(changes.nth(23)["growth"].count(), 200'000'000'000'000);
}

TEST(SimulatedPlay, TheLikeAndWordScreensReadTheirFixtures) {
    Client game = Client::inMainCity({.settings = {{"simulate", true}, {"rt", {{"canPrint", 1}}}}});

    game.open(Scene::SCENE_COLLECT_LAUD);
    game.expect("2026.1.1-2026.2.1");  // the stored month, begun on the day of the run
    game.tap("btn_refresh");
    game.expect("310000");
    // The award is checked as a difference, so it does not matter how many the player starts with.
    const Count notesBefore = propMod::getPropNumber(101).value_or(0);
    game.tapNth("领  取", 1);
    game.expect("恭喜");
    EXPECT_EQ(propMod::getPropNumber(101).value_or(0), notesBefore + 2);
    game.wait(1000);
    game.tap(Point{375, 1200});
    game.expectGone("恭喜");
    EXPECT_EQ(game.count("stamp/geted.png"), 1);
    EXPECT_TRUE(game.server().sent("AnnivLike.Award").empty());

    game.open(Scene::SCENE_COLLECTWORD);
    game.tap("99");
    game.expect("60%");
}

TEST(SimulatedPlay, TheDiceBoardListsTheOpenTiersOfItsFixture) {
    Client game = Client::inMainCity({.settings = {{"simulate", true}, {"rt", {{"canPrint", 1}}}}});
    // Changes only the next reply to this command, and only these two fields of its body.
    game.server().editNext("Checkerboard.Enter", [](Json& reply) {
        reply.edit("Body").merge({{"isFirst", 0}, {"isGet", 0}});
    });
    game.open(Scene::SCENE_CHESS);

    game.tap("chess_award");
    game.tap("累计投掷骰子次数");
    // The tiers for 5 and 16 throws are listed, but the one for 20 is not.
    game.expect("(0/16)");
    EXPECT_TRUE(game.sees("(0/5)"));
    EXPECT_FALSE(game.sees("(0/20)"));
    EXPECT_TRUE(game.server().sent("Checkerboard.FindAchievementReward").empty());

    game.tap("排名奖励");
    game.expect("第1名");
    EXPECT_FALSE(game.sees("领取奖励"));
}
