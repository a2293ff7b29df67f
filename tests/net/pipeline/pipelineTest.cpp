/*
 * Sends commands through the whole client against a test server and checks what happens around
 * each one: the stamps it carries, the mask over the screen, the callbacks and their order, the
 * boxes, and the ways back to the login or the main city. The fixture's records note each callback
 * by name in one list, so a single comparison covers both order and number. Where a failure opens
 * a box, part of the callbacks waits for its button, and the tests therefore compare the list
 * before or after a tap on purpose.
 */
#include <gmock/gmock.h>

#include "config/gEnum/ministerSkill.hpp"
#include "engine/core/aes.hpp"
#include "engine/core/text.hpp"
#include "framework/managers/errorMgr.hpp"
#include "host/bridge/libobjc.hpp"
#include "host/controllers/playTimeController.hpp"
#include "host/scenes/loginScene.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "launch/rt.hpp"
#include "launch/screen.hpp"
#include "net/dataNetMod.hpp"
#include "server/wireFormat.hpp"
#include "store/guide.hpp"
#include "store/prince.hpp"
#include "store/strength.hpp"
#include "support/client.hpp"
#include "support/longTexts.hpp"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr auto confirmButton = "确";
// Just the opening words of a longer message; looking for a text on the screen also finds a part
// of it.
constexpr auto noConnection = "服务器连接失败";

class Pipeline : public testing::Test {
protected:
    /// A record whose every callback notes its name.
    NetParams record(Json data) {
        // The final callback and errorShown are left unset, so neither appears in the list unless
        // a test adds it.
        return {.data = std::move(data),
                .isSend = true,
                .funcCallBack =
                    [this](const Json& reply) {
                        calls.push_back("success");
                        // Set on success alone, so after a failure this still holds the reply of
                        // an earlier command.
                        lastReply = reply;
                    },
                .errorCallBack = [this](const Json&) { calls.push_back("refused"); },
                .errorAfter = [this] { calls.push_back("after"); },
                .netErrorCallBack = [this] { calls.push_back("noReply"); },
                .uiTypeCallBack = [this](const Json&) { calls.push_back("uiType"); }};
    }

    // The wait is long enough for a reply that comes at once; one that is delayed or held is still
    // outstanding when this returns.
    void send(std::string_view cmd) {
        dataNetMod::callNewServer(record(command(cmd)));
        game.wait(100);
    }

    Client game = Client::inMainCity();
    // Refers into the client, so it must stay declared after it.
    TestServer& server = game.server();
    std::vector<std::string> calls;
    Json lastReply;
};

}

TEST_F(Pipeline, EachKindOfCommandCarriesItsOwnStamps) {
    // Names with a dot and ChatSend carry the session and the counters, the endings _C, _F and _JP
    // carry the session and the area, and the plain numbers here carry none of the three.
    const struct {
        const char* cmd;
        bool hasSession, hasCounters, hasArea;
    } cases[] = {{"Mall.Buy", true, true, false},  {"ChatSend", true, true, false}, {"1001_C", true, false, true},
                 {"5002_F", true, false, true},    {"7_JP", true, false, true},     {"9901", false, false, false},
                 {"Download", true, false, false}, {"1102", false, false, false}};
    for (const auto& [cmd, hasSession, hasCounters, hasArea] : cases) {
        dataNetMod::callFunc(record(command(cmd)));
        game.wait(300);
        const Json sent = server.lastSent(cmd);
        EXPECT_EQ(sent["CVersion"], 101000) << cmd;
        EXPECT_EQ(sent.has("Session"), hasSession) << cmd;
        EXPECT_EQ(sent.has("CTimes") && sent.has("SM"), hasCounters) << cmd;
        EXPECT_EQ(sent.has("AreaType") && sent.has("UserID"), hasArea) << cmd;
        EXPECT_FALSE(sent.has("var")) << cmd;
    }
}

TEST_F(Pipeline, TheServersCounterIsEchoedUntilAReplyLacksIt) {
    server.replyNextEnvelope("A.B", {{"Stat", 1}, {"STimes", 7}});
    server.replyNextEnvelope("A.B", {{"Stat", 1}});
    for (int sending = 0; sending < 3; ++sending) send("A.B");
    // The first reply brings 7, which the second sending echoes. The second reply has no counter,
    // so the third sending falls back to 0 instead of repeating the 7.
    EXPECT_EQ(server.sent("A.B")[1]["CTimes"], 7);
    EXPECT_EQ(server.sent("A.B")[2]["CTimes"], 0);
}

TEST_F(Pipeline, ASlowReplyIsMaskedAtOnceAndReported) {
    server.replyAlways("A.B", Json::object());
    server.delayNext("A.B", 2500);
    send("A.B");
    // The mask counts as shown from the moment of sending, but its picture comes later: not yet
    // after 100 ms, and by 1200 ms it is there.
    EXPECT_TRUE(dataNetMod::isLoadingViewShown());
    EXPECT_FALSE(game.sees("loading"));
    game.wait(1100);
    EXPECT_TRUE(game.sees("loading"));

    // This brings the time to 2700 ms, past the reply at 2500, so the mask must be gone and the
    // report sent.
    game.wait(1500);
    EXPECT_FALSE(dataNetMod::isLoadingViewShown());
    ASSERT_EQ(server.sent("Basic.UploadSlowCmd").size(), 1u);
    EXPECT_NEAR(server.lastSent("Basic.UploadSlowCmd")["responseTime"].number(), 2500, 50);
}

TEST_F(Pipeline, TheMaskStaysUntilEveryCommandHasReplied) {
    const auto first = server.hold("A.First"), second = server.hold("A.Second");
    send("A.First");
    send("A.Second");
    // An answer is handled before this call returns, so the mask can be checked without letting
    // time pass.
    first.answer({});
    EXPECT_TRUE(dataNetMod::isLoadingViewShown());
    second.answer({});
    EXPECT_FALSE(dataNetMod::isLoadingViewShown());
}

TEST_F(Pipeline, EachStatusReachesItsOwnCallback) {
    // Status 200 and -200 end in success like 1 does. Status 870702 opens a box, unless a uiType
    // comes with it, which hands the reply to its own callback and shows nothing.
    const struct {
        Json envelope;
        std::vector<std::string> atOnce;
        bool showsBox;
    } cases[] = {{{{"Stat", 200}, {"Body", {{"skinAttribute", 9}}}}, {"success"}, false},
                 {{{"Stat", -200}}, {"success"}, false},
                 {{{"Stat", 870702}, {"uiType", 2}}, {"uiType"}, false},
                 {{{"Stat", 870702}}, {"refused"}, true},
                 {{{"Stat", 5}}, {"refused"}, true}};
    // Taken as a copy, because the message is added to the envelope below.
    for (auto [envelope, atOnce, showsBox] : cases) {
        calls.clear();
        server.replyNextEnvelope("A.B", envelope.set("Message", "第一行&第二行"));
        send("A.B");
        // Compared before the tap: the box holds back the last callback until its button is
        // pressed.
        EXPECT_EQ(calls, atOnce) << envelope;
        ASSERT_EQ(game.sees("第二行"), showsBox) << envelope;
        if (!showsBox) continue;
        game.tap(confirmButton);
        EXPECT_EQ(calls.back(), "after");
    }
    // The body that came with status 200 reached the callback but not the store.
    EXPECT_NE(gConfigure::skinAttribute(), 9);
}

TEST_F(Pipeline, TheFinalCallbackRunsOnceAfterEveryOutcome) {
    // Status 202 stands out: neither success nor refusal is called for it, and the final callback
    // is the only one to run.
    const struct {
        std::function<void()> reply;
        std::vector<std::string> calls;
    } cases[] = {
        {[&] {
             server.replyNext("A.B", {{"n", 1}});
         },
         {"success", "end"}},
        {[&] {
             server.replyNextEnvelope("A.B", {{"Stat", 1}});
         },
         {"success", "end"}},
        {[&] { server.refuseNext("A.B", "不行"); }, {"refused", "end"}},
        {[&] {
             server.replyNextEnvelope("A.B", {{"Stat", 870702}, {"uiType", 2}});
         },
         {"uiType", "end"}},
        {[&] { server.dropNext("A.B"); }, {"noReply", "end"}},
        {[&] { server.refuseNext("A.B", "回主城", 202); }, {"end"}},
    };
    for (const auto& [reply, expected] : cases) {
        calls.clear();
        reply();
        NetParams silent = record(command("A.B"));
        // Keeps the other failures from opening a box, but not status 202, which is why a button
        // may still have to be tapped at the end of the round.
        silent.noShowErr = true;
        silent.finallyCallBack = [this] { calls.push_back("end"); };
        dataNetMod::callNewServer(silent);
        // Leaves ample time for a second run of the final callback to reach the list, if there
        // were one.
        game.wait(40000);
        EXPECT_EQ(calls, expected) << expected.front();
        if (game.sees(confirmButton)) game.tap(confirmButton);
    }
}

// A request hears, before its end, of a failure that a box holds back until the player has read it; of none where
// no box waits: a toast, a quiet refusal, a request that shows no error.
TEST_F(Pipeline, ARequestHearsBeforeItsEndOfAFailureThatItsBoxHoldsBack) {
    // With a box the order is shown, then the callback of the failure, then the end, and "after"
    // once the button is tapped. Login fails with a toast, so its "after" waits for nobody and
    // comes first.
    const struct {
        const char* cmd;
        std::function<void()> reply;
        bool noShowErr;
        std::vector<std::string> calls;
    } cases[] = {
        {"A.B", [&] { server.refuseNext("A.B", "不行"); }, false, {"shown", "refused", "end", "after"}},
        {"A.B", [&] { server.dropNext("A.B"); }, false, {"shown", "noReply", "end", "after"}},
        {"A.B", [&] { server.refuseNext("A.B", "回主城", 202); }, false, {"shown", "end"}},
        {"A.B", [&] { server.refuseNext("A.B", "不行"); }, true, {"refused", "end"}},
        {"A.B",
         [&] {
             server.replyNextEnvelope("A.B", {{"Stat", 870702}, {"uiType", 2}});
         },
         false,
         {"uiType", "end"}},
        {"Login", [&] { server.refuseNext("Login", "密码有误"); }, false, {"after", "refused", "end"}},
    };
    for (const auto& [cmd, reply, noShowErr, expected] : cases) {
        calls.clear();
        reply();
        NetParams params = record(command(cmd));
        params.noShowErr = noShowErr;
        params.errorShown = [this] { calls.push_back("shown"); };
        params.finallyCallBack = [this] { calls.push_back("end"); };
        dataNetMod::callNewServer(params);
        game.wait(40000);
        // The tap comes before the comparison, so that the callback behind the button is in the
        // list.
        if (game.sees(confirmButton)) game.tap(confirmButton);
        EXPECT_EQ(calls, expected) << cmd << " " << expected.back();
        // Brings each case back to the same scene, wherever the last box has led.
        game.open(Scene::SCENE_MAIN_CITY);
    }
}

TEST_F(Pipeline, ALoopEndsWithItsFinalCallbackOnce) {
    int ends = 0;
    int rounds = 0;
    server.replyAlways("A.B", Json::object());
    dataNetMod::callLoopServer({.data = command("A.B"),
                                .isSend = true,
                                .finallyCallBack = [&] { ++ends; },
                                .interval = 500,
                                .onRepeat = [&](const Json&) { return ++rounds < 3; }});
    game.wait(3000);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(ends, 1);

    // A refusal ends the loop even though onRepeat would go on for ever, and adds one more end to
    // the one counted above.
    server.refuseNext("A.B", "不行");
    dataNetMod::callLoopServer({.data = command("A.B"),
                                .isSend = true,
                                .noShowErr = true,
                                .finallyCallBack = [&] { ++ends; },
                                .onRepeat = [](const Json&) { return true; }});
    game.wait(1000);
    EXPECT_EQ(ends, 2);
}

TEST_F(Pipeline, Status202LeadsToTheMainCityEvenForASilentRequest) {
    // Starts in another scene, so that being in the main city afterwards proves that the status
    // led there.
    game.open(Scene::SCENE_THRONE);
    server.refuseNext("A.B", "活动已结束", 202);
    NetParams silent = record(command("A.B"));
    silent.noShowErr = true;
    dataNetMod::callNewServer(silent);
    game.expect("活动已结束");
    game.tap(confirmButton);
    EXPECT_TRUE(game.isIn(Scene::SCENE_MAIN_CITY));
    // Not even "after" runs, although the button has been tapped.
    EXPECT_THAT(calls, IsEmpty());
}

TEST(PipelineAtLogin, Status202BeforeASessionIsAnOrdinaryRefusal) {
    Client game = Client::atLogin();
    game.server().refuseNext("SendOut.Enter", "活动已结束", 202);
    game.tap(LoginScene::establishedLabel);
    game.expect("活动已结束");
    game.tap(confirmButton);
    game.wait(100);
    // Without a session there is no main city to go to, so the tap just closes the box and the
    // player can try again.
    ASSERT_TRUE(game.isAtLogin());
    game.logIn(login::PlayerKind::established);
    EXPECT_TRUE(game.isIn(Scene::SCENE_MAIN_CITY));
}

TEST_F(Pipeline, ALostSessionOrConnectionLeadsToTheLoginScene) {
    // The three statuses all lead to the login, but 999 alone asks the player to reconnect, and -3
    // alone opens a particular account view.
    for (const int stat : {-2, -3, 999}) {
        server.refuseNext("A.B", "", stat);
        send("A.B");
        EXPECT_EQ(game.sees("请重新连接！"), stat == 999);
        game.tap(confirmButton);
        ASSERT_TRUE(game.waitUntil([&] { return game.isAtLogin(); })) << stat;
        EXPECT_EQ(sceneManager::currentScene()->params<LoginParams>().accountView, stat == -3 ? "generalLogin" : "");
        // The next status needs a session again.
        game.logIn();
    }
}

TEST_F(Pipeline, TheTenthErrorInARowLeadsToTheLoginScene) {
    server.goDown();
    for (int errors = 1; errors <= 10; ++errors) {
        // Checked at the start of each round, so it proves that none of the first nine errors led
        // back to the login.
        ASSERT_FALSE(game.isAtLogin()) << errors;
        send("A.B");
        // Allows more than the ten seconds after which the transport gives up on an ordinary
        // request.
        game.expect(noConnection, 15'000);
        game.tap(confirmButton);
    }
    EXPECT_TRUE(game.isAtLogin());
    // The count starts afresh, or the first error after the next login would end that session too.
    EXPECT_EQ(rt->timeOutCount, 0);
}

TEST_F(Pipeline, FailuresWithTheSameWordsShareOneBoxWhoseButtonAnswersEachOfThem) {
    server.dropNext("A.B");
    server.dropNext("C.D");
    server.refuseNext("E.F", "稍后再来");
    // Sent together, so that the failures meet while no box has been closed yet.
    for (const char* cmd : {"A.B", "C.D", "E.F"}) dataNetMod::callNewServer(record(command(cmd)));
    game.wait(100);
    EXPECT_EQ(game.count(noConnection), 1);
    EXPECT_TRUE(game.sees("稍后再来"));
    // The count goes by failures and not by boxes, of which there are two here.
    EXPECT_EQ(rt->timeOutCount, 3);

    // The box with the other words lies on top and belongs to a single request, so one "after"
    // runs; the tap after it closes the shared box and runs the remaining two.
    game.tap(confirmButton);
    EXPECT_FALSE(game.sees("稍后再来"));
    EXPECT_EQ(std::ranges::count(calls, "after"), 1);
    game.tap(confirmButton);
    EXPECT_FALSE(game.sees(noConnection) || game.sees(confirmButton));
    EXPECT_EQ(std::ranges::count(calls, "after"), 3);
}

// Failures that share a box count one by one, so the tenth ends the session even while the first box still stands.
TEST_F(Pipeline, TheTenthOfFailuresThatShareOneBoxLeadsToTheLoginScene) {
    // Different names, so that each command has its own dropped reply.
    for (int n = 0; n < 10; ++n) server.dropNext(text::cat("A.B", n));
    for (int n = 0; n < 10; ++n) dataNetMod::callNewServer(record(command(text::cat("A.B", n))));
    game.wait(100);
    // Already reset by the tenth failure, although the box has not been answered yet.
    EXPECT_EQ(rt->timeOutCount, 0);
    game.tap(confirmButton);
    ASSERT_TRUE(game.waitUntil([&] { return game.isAtLogin(); }));
    EXPECT_FALSE(game.sees(noConnection));
}

TEST_F(Pipeline, ErrorsOfACommandWithoutLimitStillCountForTheOthers) {
    for (int errors = 1; errors <= 10; ++errors) {
        server.refuseNext("ThreeSovereigns.EnterBattle", "战场已满");
        send("ThreeSovereigns.EnterBattle");
        game.tap(confirmButton);
        // Ten errors in a row would end the session for another command, but not for this one.
        ASSERT_FALSE(game.isAtLogin()) << errors;
    }
    server.refuseNext("A.B", "稍后再来");
    send("A.B");
    game.tap(confirmButton);
    // The ten errors before it were counted all the same, so the first failure of an ordinary
    // command is enough.
    EXPECT_TRUE(game.waitUntil([this] { return game.isAtLogin(); }));
}

TEST_F(Pipeline, WhatIsNoReplyGetsItsOwnMessage) {
    // An empty body counts as no reply at all. Whatever has content but cannot be read is a
    // refusal, and that includes a valid list, since an object is expected.
    const struct {
        const char* cmd;
        std::string response;
        const char* message;
        const char* callback;
    } cases[] = {{"A.B", "", "服务器连接失败 请稍后再试。", "noReply"},
                 {"A.B", "<html>502</html>", "服务器繁忙，请稍后再试!", "refused"},
                 {"A.B", "[1]", "数据异常,请稍后重试!", "refused"},
                 {"A.B", "q83vEjRWeJA", "数据异常,请稍后重试!", "refused"},
                 {"GetUser", "\x1f\x8b\x08 broken", "数据异常,请稍后重试!", "refused"}};
    for (const auto& [cmd, response, message, callback] : cases) {
        calls.clear();
        // Each round must add exactly one report, so the number is taken anew before the sending.
        const auto reportsBefore = sdkFunc::telemetryLog("NetError").size();
        server.replyNextRaw(cmd, {.body = response});
        send(cmd);
        EXPECT_TRUE(game.sees(message)) << response;
        EXPECT_THAT(calls, ElementsAre(callback)) << response;
        EXPECT_EQ(sdkFunc::telemetryLog("NetError").size(), reportsBefore + 1) << response;
        game.tap(confirmButton);
    }
}

TEST_F(Pipeline, TheLastFourExchangesAreKeptWithoutTheirSecrets) {
    for (int number = 1; number <= 6; ++number) {
        server.replyNext("A.B", {{"number", number}, {"token", "hush"}});
        send("A.B");
    }
    const Json kept = errorMgr::lastRequests();
    ASSERT_EQ(kept.size(), 4u);
    // Of six exchanges the last four remain, oldest first, so the first one kept is number 3.
    EXPECT_THAT(kept[0]["callBack"].string(), HasSubstr("\"number\":3"));
    EXPECT_THAT(kept.dump(), Not(HasSubstr("hush")));
    EXPECT_THAT(kept.dump(), Not(HasSubstr(*rt->Session)));
    // The secrets are blanked in the kept copy; the callback still gets the reply with its token.
    EXPECT_EQ(lastReply["Body"]["token"], "hush");
}

TEST(PipelineReports, GiveNoSecretAwayToTheSharedKeyButTheWireStillCarriesIt) {
    Client game = Client::inMainCity({.settings = {{"rt", {{"canPrint", 1}}}}});
    const aes::Key key = game.server().world().config.key;
    const std::string session = *rt->Session;
    // Breaks off after a name, so it can be deciphered but not parsed, and the session in it has
    // to be found in the bare text.
    const std::string cutReply = R"({"Session":")" + session + R"(","Stat":)";
    game.server().replyNextRaw("A.B", {.body = *aes::encrypt(cutReply, key)});
    dataNetMod::callNewServer({.data = command("A.B", {{"pwd", "hush"}}), .isSend = true, .noShowErr = true});
    game.wait(100);

    // Gives null for a body that cannot be read, so that the searches below can pass over
    // unrelated requests and log lines without failing.
    const auto fieldsOf = [&key](std::string_view body) {
        const auto posted = server::readPosted(body, key);
        return posted ? posted->fields : Json();
    };
    const auto isAB = [&](const auto& body) { return fieldsOf(body)["cmd"] == "A.B"; };
    const auto& sent = game.server().requests();
    const auto wire = std::ranges::find_if(sent, isAB, &HttpRequest::body);
    ASSERT_NE(wire, sent.end());
    // Blanking must not touch the request itself, which the server could not accept without its
    // session.
    EXPECT_EQ(fieldsOf(wire->body)["Session"], session);
    EXPECT_EQ(fieldsOf(wire->body)["pwd"], "hush");

    const auto logged = std::ranges::find_if(game.log(), isAB);
    ASSERT_NE(logged, game.log().end());
    const Json undecodable = sdkFunc::telemetryLog("NetError").back().extProcedureData;
    // If the text cannot be deciphered, the session stands in for it, which makes the check fail
    // instead of passing on an empty text.
    EXPECT_THAT(libobjc::aesDecrypt(undecodable["cbEvent"]["response"].string()).value_or(session),
                AllOf(HasSubstr(R"("Session":"")"), Not(HasSubstr(session))));

    // A status other than 200 is reported by the transport's watcher, from the request as it left.
    game.server().replyNextRaw("A.B", {.status = 500, .body = *aes::encrypt(cutReply, key)});
    dataNetMod::callNewServer({.data = command("A.B", {{"pwd", "hush"}}), .isSend = true, .noShowErr = true});
    game.wait(100);
    const Json refused = sdkFunc::telemetryLog("NetError").back().extProcedureData;
    EXPECT_EQ(refused["errorType"], "statusError");
    EXPECT_THAT(libobjc::aesDecrypt(refused["cbEvent"]["response"].string()).value_or(session),
                AllOf(HasSubstr(R"("Session":"")"), Not(HasSubstr(session))));

    // The three places where the request is written down: the log, the report of the unreadable
    // reply, and the report of the bad status.
    for (const Json& shown : {fieldsOf(*logged), fieldsOf(undecodable["requestParams"]["body"].string()),
                              fieldsOf(refused["requestParams"]["body"].string())}) {
        EXPECT_EQ(shown["cmd"], "A.B");
        EXPECT_EQ(shown["Session"], "");
        EXPECT_EQ(shown["pwd"], "");
    }
    for (const std::string& line : game.log()) EXPECT_THAT(line, Not(HasSubstr(session)));
}

TEST_F(Pipeline, ALoopRepeatsUnderOneMaskUntilItsTimeIsUp) {
    server.replyAlways("A.B", Json::object());
    dataNetMod::callLoopServer({.data = command("A.B"),
                                .isSend = true,
                                .interval = 1000,
                                .limitTime = 5000,
                                .onRepeat = [](const Json&) { return true; },
                                .onOvertime = [this] { calls.push_back("overtime"); }});
    ASSERT_TRUE(game.waitUntil([] { return !dataNetMod::isLoadingViewShown(); }, 8000));
    // One sending at the start and one after each of the five seconds, the last of them just as
    // the time is up.
    EXPECT_EQ(server.sent("A.B").size(), 6u);
    EXPECT_THAT(calls, ElementsAre("overtime"));
}

TEST_F(Pipeline, EveryEndOfALoopClosesItsMask) {
    for (const Json& envelope : {Json{{"Stat", 0}}, Json{{"Stat", 202}}, Json{{"Stat", 870702}, {"uiType", 2}}}) {
        server.replyNextEnvelope("A.B", envelope);
        dataNetMod::callLoopServer(record(command("A.B")));
        game.wait(100);
        // No button has been tapped, so a box may still stand here; the mask must not wait for it.
        EXPECT_FALSE(dataNetMod::isLoadingViewShown()) << envelope;
    }
}

TEST_F(Pipeline, APrefetchIsDeliveredAtItsSecondCallOrOnArrival) {
    // The reply comes before the second call in the first round and after it in the second.
    for (const bool arrivesFirst : {true, false}) {
        calls.clear();
        const auto reply = server.hold("A.B");
        NetParams prefetch = record(command("A.B"));
        // With both flags set, the call fetches in advance: it shows no mask, and its reply is
        // kept without running a callback.
        prefetch.noLoading = prefetch.hideLoading = true;
        dataNetMod::callNewServer(prefetch);
        game.wait(100);
        if (arrivesFirst) reply.answer({});
        EXPECT_THAT(calls, IsEmpty());

        // This flag turns the same record into the call that collects the reply. It sends nothing
        // itself.
        prefetch.hideLoadingBack = true;
        dataNetMod::callNewServer(prefetch);
        // A reply that is already there is delivered within the call, so there is nothing to mask;
        // otherwise the mask stands until the reply arrives.
        EXPECT_EQ(dataNetMod::isLoadingViewShown(), !arrivesFirst);
        if (!arrivesFirst) reply.answer({});
        EXPECT_THAT(calls, ElementsAre("success"));
        EXPECT_FALSE(dataNetMod::isLoadingViewShown());
    }
    // One request for each of the two rounds, although there were four calls.
    EXPECT_EQ(server.sent("A.B").size(), 2u);
}

TEST_F(Pipeline, TheFollowUpCommandComesBeforeTheCallbackEvenWhenItFails) {
    server.replyNext("A.B", {{"first", true}});
    const auto followUp = server.hold("A.Sync");
    // The command named under syncDataCmd is sent once the first reply is in.
    dataNetMod::callNewServer(record(command("A.B", {{"syncDataCmd", "A.Sync"}})));
    game.wait(200);
    // The first reply has arrived by now, but its callback is held back until the follow-up has
    // ended.
    EXPECT_THAT(calls, IsEmpty());
    followUp.drop();
    EXPECT_THAT(calls, ElementsAre("success"));
    // The callback gets the reply of the command itself and not that of the follow-up.
    EXPECT_EQ(lastReply["Body"]["first"], true);
}

TEST_F(Pipeline, AnUnsentRecordSucceedsWithoutAReplyEvenWhenItAsksForTheSimulation) {
    NetParams unsent = record(command("A.B"));
    unsent.isSend = false;
    unsent.isDebug = true;
    dataNetMod::callNewServer(unsent);
    // Even without a request the callback does not run within the call: the mask stands until the
    // next frame, which ends both.
    EXPECT_TRUE(dataNetMod::isLoadingViewShown());
    game.frame();
    EXPECT_THAT(calls, ElementsAre("success"));
    EXPECT_TRUE(lastReply.isNull());
    EXPECT_THAT(server.sent("A.B"), IsEmpty());
}

TEST_F(Pipeline, ALegacyConfigurationIsHandedOverStillEnciphered) {
    server.replyNext("9901", {{"plain", 1}});
    send("9901");
    // The callback receives the text itself here, not a parsed reply, so whoever asked for it has
    // to decipher it.
    ASSERT_TRUE(lastReply.isString());
    EXPECT_THAT(lastReply.string(), Not(HasSubstr("plain")));
}

TEST_F(Pipeline, AnAccountCommandFailsWithAToastAndADownloadWithoutAnyCallback) {
    server.refuseNext("Login", "密码有误");
    send("Login");
    EXPECT_TRUE(game.sees("密码有误"));
    // A toast has no button to wait for, so "after" runs at once and even before the refusal.
    EXPECT_THAT(calls, ElementsAre("after", "refused"));

    calls.clear();
    server.refuseNext("Download", "没有存档");
    send("Download");
    EXPECT_TRUE(game.sees("没有存档"));
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_FALSE(game.sees(confirmButton));
}

TEST_F(Pipeline, ASilentRequestShowsBeingSignedOutOnlyWhenItAsksTo) {
    // The order of the rounds matters: the second one signs the player out, so the one that goes
    // unnoticed has to come first.
    for (const bool isForcedOffline : {false, true}) {
        server.refuseNext("4015", "您的账号已在别处登录，如非本人操作请尽快修改密码并联系客服处理", -2);
        NetParams silent = record(command("4015"));
        silent.isForcedOffline = isForcedOffline;
        dataNetMod::callNewServer(silent);
        EXPECT_FALSE(dataNetMod::isLoadingViewShown());
        game.wait(100);
        EXPECT_EQ(game.sees("别处登录"), isForcedOffline);
        // The push connection is closed together with the notice; a request that did not ask for
        // it leaves the connection open.
        EXPECT_EQ(server.isPushConnected(), !isForcedOffline);
    }
    game.tap(confirmButton);
    EXPECT_TRUE(game.isAtLogin());
}

TEST_F(Pipeline, ALoginReplyMayBeHeldByTheAccountOrThePlayTimeLimit) {
    server.replyNext("Old.AfterLogin", {{"BindState", 0}});
    send("Old.AfterLogin");
    // An account that is not bound gets the bare body, without its envelope; below, the bound one
    // gets the whole reply.
    EXPECT_EQ(lastReply, (Json{{"BindState", 0}}));

    server.replyNext("Old.AfterLogin", {{"BindState", 1}});
    send("Old.AfterLogin");
    EXPECT_TRUE(lastReply.has("Body"));

    calls.clear();
    server.replyNext("Old.AfterLogin", {{"tipType", playTimeController::OpenTypeEunm::MINOR_NOTICE}});
    send("Old.AfterLogin");
    // The notice holds the login back, and success is reported only when the player has confirmed
    // it.
    EXPECT_THAT(calls, IsEmpty());
    game.tap(confirmButton);
    EXPECT_THAT(calls, ElementsAre("success"));
    EXPECT_TRUE(lastReply.has("tipType"));
}

TEST_F(Pipeline, SharedBlocksAndPushedEffectsReachTheStoreFromAnyReply) {
    const Json effects = {{"business", {{"value", 5}}}};
    const Json pushed = {{"sourceType", gEnum::TriggerEffectType::REIKITREASURE}, {"effects", effects}};
    const Json body = {{"skinAttribute", 0}, {"prince", {{"princeAndPartnerAttributeInfo", {1, 2, 3, 4}}}}};
    // The body below carries a 0 for this field, and the 3 must survive it: a zero does not
    // overwrite the stored value.
    gConfigure::skinAttribute() = 3;
    server.replyNextEnvelope("A.B",
                             {{"Stat", 1},
                              {"Body", body},
                              {"PushNotificaions", {{"triggerEffects", {{"userEffect", Json::array({pushed})}}}}}});
    send("A.B");

    EXPECT_EQ(gConfigure::skinAttribute(), 3);
    EXPECT_EQ(gConfigure::prince().princeAndPartnerAttributeInfo, (Quadruple{1, 2, 3, 4}));
    // The source type decides where pushed effects go, and they are stored as they came.
    EXPECT_EQ(gConfigure::reikiTreasureCfg().reikiTreasureUserEffect, effects);
}

TEST_F(Pipeline, GiftsThatComeWithAReplyWaitUntilTheTutorialIsOver) {
    const Json badges = Json::array({{{"year", 2026}, {"seasonIndex", 3}, {"awards", Json::array()}}});
    const Json offers = Json::array({{{"reuseId", 1}, {"awardList", Json::array()}}});
    for (const bool isPlayingGuide : {true, false}) {
        // The two gifts travel by different ways, one in the body and one among the notifications,
        // and the tutorial must hold back both.
        gConfigure::isPlayingGuide() = isPlayingGuide;
        server.replyNextEnvelope(
            "A.B",
            {{"Stat", 1}, {"Body", {{"g_KingBadgeGiftInfos", badges}}}, {"PushNotificaions", {{"pushGift", offers}}}});
        send("A.B");
        game.wait(500);
        EXPECT_EQ(game.sees("2026年第3赛季徽章礼包"), !isPlayingGuide);
        EXPECT_EQ(game.sees("限时礼包"), !isPlayingGuide);
    }
}

TEST_F(Pipeline, ANewerMaskReplacesTheOlderOne) {
    dataNetMod::createLoadingTipView({.strTip = "正在匹配对手"});
    game.wait(500);
    game.expect("正在匹配对手");
    // Each mask is created while the one before still stands. Its words are not there after 550 ms
    // but are after 1050, so a replacement starts its delay from the beginning.
    for (const auto& [kind, words] : {std::pair{1, "加载中"}, {2, "政务处理中"}}) {
        dataNetMod::createLoadingView(kind);
        game.wait(550);
        EXPECT_FALSE(game.sees(words));
        game.wait(500);
        game.expect(words);
    }
    EXPECT_FALSE(game.sees("正在匹配对手") || game.sees("加载中"));
}

TEST_F(Pipeline, ALongMessageKeepsItsLineHeightAndClearOfTheButton) {
    server.refuseNext("A.B", "第一行&第二行&第三行&第四行&第五行&第六行&第七行&第八行");
    send("A.B");
    game.wait(500);
    const Rect last = game.locate("第八行");
    // Eight lines have seven steps between them, so at 35 each the first and the last lie 245
    // apart; a message squeezed to fit would fall short of that.
    EXPECT_NEAR(last.top() - game.locate("第一行").top(), 7 * 35, 1);
    game.expect(confirmButton);
    EXPECT_LT(last.bottom(), game.locate(confirmButton).top());
}

// However long a refusal, or however many lines it parts into, its button stays on the screen and answers.
TEST_F(Pipeline, ARefusalTallerThanTheScreenKeepsItsButtonOnIt) {
    const Rect screen{0, 0, screenW(), screenH()};
    // Two messages are long by their characters, the third by its line breaks alone.
    for (const std::string& message : {longText("征", 600), longText("征", 2000), longText("&", 40)}) {
        calls.clear();
        server.refuseNext("A.B", message);
        send("A.B");
        const Rect button = game.locate(confirmButton);
        // The part of the button that lies on the screen equals the whole button, so no edge is
        // cut off.
        EXPECT_EQ(screen.intersected(button), button) << message.size();
        game.tap(confirmButton);
        EXPECT_FALSE(game.sees(confirmButton)) << message.size();
        // "after" shows that the tap really reached the button, besides closing the box.
        EXPECT_THAT(calls, ElementsAre("refused", "after"));
    }
}

TEST_F(Pipeline, TheWordsOfATallRefusalScrollAboveItsButton) {
    server.refuseNext("A.B", longText("征", 590) + "末尾");
    send("A.B");
    // Located before the drags, since the words have to end above the place where the button
    // stands.
    const Rect button = game.locate(confirmButton);
    for (int drag = 0; drag < 3; ++drag) game.drag({screenMW(), screenMH()}, {screenMW(), 100});
    // Lets the scrolling come to rest before the last words are located.
    game.wait(2000);
    const Rect end = game.locate("末尾");
    EXPECT_LT(end.bottom(), button.top());
    // The end must not have been dragged out over the top edge either.
    EXPECT_GT(end.top(), 0);
}
