/*
 * Sends the game replies that are far too large, or just small enough, and checks what its
 * callbacks hear, what its logs keep and how far its memory rises. A test hands a body to the
 * client's server, issues the request, lets the exchange run through game.wait and then reads what
 * the callbacks wrote into locals captured by reference. Where memory is measured, the peak is
 * reset and the resident size taken after the bodies are built, so that building them does not
 * count as the game's rise. The telemetry log outlives one exchange, so the tests compare it with
 * its earlier size or read its newest entry.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "engine/core/aes.hpp"
#include "engine/core/gzip.hpp"
#include "engine/core/text.hpp"
#include "framework/managers/errorMgr.hpp"
#include "host/bridge/libobjc.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "host/sdk/sdkNetModule.hpp"
#include "launch/rt.hpp"
#include "net/dataNetMod.hpp"
#include "net/netModule.hpp"
#include "net/secrets.hpp"
#include "support/client.hpp"
#include "support/longLists.hpp"
#include "support/memory.hpp"
#include "support/rankings.hpp"

using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::HasSubstr;
using testing::Lt;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

namespace {

constexpr std::size_t megabyte = 1 << 20;

/// A successful reply whose body holds that many one-digit values, in lists as long as a reply keeps.
std::string manyValues(std::size_t count) { return text::cat(R"({"Stat":1,"Body":{"list":)", keptZeros(count), "}}"); }

/// A successful reply whose body holds that many members, each a one-digit value, in objects of as many members as a
/// list of a reply keeps entries.
std::string manyMembers(std::size_t count) {
    std::string text = R"({"Stat":1,"Body":{"objects":[{)";
    text.reserve(text.size() + 12 * count + 3);
    for (std::size_t member = 0; member < count; ++member) {
        // With 2000 entries to a list, member 2000 closes the first object and opens the second,
        // as in },{"m2000":0. The 3,000,000 members of the test below thus make 1500 objects,
        // fewer than a list keeps, so the cutting of long lists cannot make this reply cheap.
        if (member > 0) text += member % netModule::longestReplyList == 0 ? "},{" : ",";
        text += text::cat("\"m", member, "\":0");
    }
    return text + "}]}}";
}

}

TEST(ReplyBudget, AReplyThatWouldCostTooMuchMemoryIsUndecodableAndStaysWithinTheBudget) {
    Client game = Client::inMainCity();
    const aes::Key key = game.server().world().config.key;
    const struct {
        const char* name;
        const char* cmd;  ///< "GetUser" comes gzipped under its cipher
        // A function rather than a finished text, so that the texts, of tens of megabytes each,
        // are built one at a time within the loop.
        std::string (*text)(std::size_t);
        std::size_t values;
    } cases[] = {{"a gzip bomb", "GetUser", manyValues, 30'000'000},
                 {"a plain reply", "A.B", manyValues, 20'000'000},
                 {"a plain object", "A.B", manyMembers, 3'000'000}};
    for (const auto& [name, cmd, text, values] : cases) {
        std::string body = text(values);
        // Compression comes before the cipher, since the reader has to undo the cipher first and
        // then unpack. The plain text is replaced here and does not live on beside the enciphered
        // body.
        body = *aes::encrypt(std::string(cmd) == "GetUser" ? gzip::compress(body) : body, key);
        game.server().replyNextRaw(cmd, {.body = std::move(body)});
        std::vector<std::string> calls;
        // Reports of earlier cases stay in the log, so the check below counts from here.
        const auto reportsBefore = sdkFunc::telemetryLog("NetError").size();

        // The order matters: the peak still stands at the height reached while the body was built,
        // and without the reset that height would pass for the game's own. The queued body is
        // already part of the resident size taken next.
        memory::resetPeak();
        const std::size_t before = memory::resident();
        dataNetMod::callNewServer({.data = command(cmd),
                                   .isSend = true,
                                   .funcCallBack = [&calls](const Json&) { calls.push_back("success"); },
                                   .errorCallBack = [&calls](const Json&) { calls.push_back("refused"); }});
        // The callbacks refer to calls, which dies with this round of the loop, so the answer has
        // to arrive before the round ends.
        game.wait(100);
        const std::size_t rise = memory::peak() - before;

        // Exactly one entry: a reply that was both delivered and refused, refused twice, or never
        // answered would fail here.
        EXPECT_THAT(calls, ElementsAre("refused")) << name;
        EXPECT_TRUE(game.sees("数据异常,请稍后重试!")) << name;
        EXPECT_EQ(sdkFunc::telemetryLog("NetError").size(), reportsBefore + 1) << name;
        // The report, which is kept, tells of the reply by its start.
        EXPECT_LT(sdkFunc::telemetryLog("NetError").back().extProcedureData.dump().size(), megabyte) << name;
        // The record of the last requests is a second place where a huge reply could stay in
        // memory, so it is bounded apart from the report.
        EXPECT_LT(errorMgr::lastRequests().dump().size(), megabyte) << name;
        RecordProperty(std::string(name) == "a gzip bomb"     ? "bombPeakRiseMb"
                       : std::string(name) == "a plain reply" ? "plainPeakRiseMb"
                                                              : "objectPeakRiseMb",
                       rise / megabyte);
        // The 32 MB are leeway for what the process takes besides the reply's own cost.
        EXPECT_LT(rise, netModule::replyBudget + 32 * megabyte) << name << ": " << rise / megabyte << " MB";
        game.tap("确");
    }
}

TEST(ReplyBudget, TheLargestRepliesOfTheGameStillPass) {
    Client game = Client::inMainCity();
    for (const char* cmd : {"GetUser", "A.B"}) {
        const Json longest(std::vector<int>(netModule::longestReplyList, 7));
        // 500 lists of 2000 entries make the 1,000,000 values expected below. Each list is exactly
        // as long as a reply keeps, so neither the cut nor the budget may take anything away.
        game.server().replyNext(cmd, {{"lists", Json(std::vector<Json>(500, longest))}});
        std::size_t received = 0;
        dataNetMod::callNewServer(
            {.data = command(cmd), .isSend = true, .funcCallBack = [&received](const Json& reply) {
                 // Summing the lists shows a cut in any one of them: a single lost entry would
                 // give 999,999. A refused reply would leave the count at 0.
                 for (const Json& list : reply["Body"]["lists"]) received += list.size();
             }});
        game.wait(100);
        EXPECT_EQ(received, 1'000'000u) << cmd;
    }
}

TEST(ReplyBudget, TheRankingOfTenMegabytesOnTheWireStillPasses) {
    Client game = Client::inMainCity();
    // The largest reply that the game measures itself by, in the shape of its rankings.
    std::string packed = rankings::packedReply(10 * megabyte);
    game.server().replyNextRaw("GetUser", {.body = std::move(packed)});
    std::size_t rows = 0;
    memory::resetPeak();
    const std::size_t before = memory::resident();
    dataNetMod::callNewServer({.data = command("GetUser"), .isSend = true, .funcCallBack = [&rows](const Json& reply) {
                                   rows = reply["Body"]["rows"].size();
                               }});
    game.wait(100);
    const std::size_t rise = memory::peak() - before;

    // The surplus rows are cut and the reply is still delivered. Were it refused, the callback
    // would not run and rows would stay 0.
    EXPECT_EQ(rows, netModule::longestReplyList) << "its first rows, of over a hundred thousand";
    EXPECT_FALSE(game.sees("数据异常,请稍后重试!"));
    RecordProperty("rankingPeakRiseMb", rise / megabyte);
#ifndef __SANITIZE_ADDRESS__
    // The address checker pads every block that it hands out, so there a tree of many small values weighs far more
    // than in the game, and only the passing is shown.
    EXPECT_LT(rise, netModule::replyBudget + 32 * megabyte) << rise / megabyte << " MB";
#endif
}

TEST(ReplyBudget, TheTransportTakesNoBodyThatTheBudgetCouldNotDecipher) {
    Client game = Client::inMainCity();
    // The answer is of no interest and so has no callbacks. The request is made for the size limit
    // that the server records with it.
    dataNetMod::callNewServer({.data = command("A.B"), .isSend = true});
    game.wait(100);
    // The most bytes that the game lets the transport accept for this request. It is empty if no
    // limit was given, hence the assertion before it is dereferenced.
    const std::optional<std::size_t> largest = game.server().requests().back().largestResponse;
    ASSERT_TRUE(largest.has_value());
    // The body, beside the decoded bytes and the text that deciphering holds.
    EXPECT_LE(3 * *largest, netModule::replyBudget);
}

TEST(ReplyBudget, TheAccountAndRouteServersAreReadWithinTheSameBudget) {
    Client game = Client::inMainCity();
    TestServer& server = game.server();
    const aes::Key key = server.world().config.key;
    // As many values as in the plain reply that the first test sees refused, so the text is known
    // to cost more than the budget.
    const std::string values = manyValues(20'000'000);

    server.serve("/account/Big", {.body = *aes::encrypt(values, key)});
    // The optional tells a callback that never ran, which leaves it empty, from one that ran with
    // a null reply, which is what an account reply over the budget must give.
    std::optional<Json> account;
    sdkNetModule::post("Big", {}, [&account](const Json& reply) { account = reply; });
    game.wait(100);
    ASSERT_TRUE(account.has_value());
    EXPECT_TRUE(account->isNull()) << "an account reply over the budget reads as no reply";
    EXPECT_EQ(server.requests().back().largestResponse, netModule::largestBody);

    // A list longer than a reply keeps, read to its first rows.
    server.serve("/account/Long", {.body = *aes::encrypt(Json({{"list", std::vector<int>(100'000, 7)}}).dump(), key)});
    sdkNetModule::post("Long", {}, [&account](const Json& reply) { account = reply; });
    game.wait(100);
    // Of the 100,000 entries sent, 2000 are left: a long list is shortened here too, where the
    // costly reply above was dropped whole.
    EXPECT_EQ((*account)["list"].size(), netModule::longestReplyList);

    // A route document with its address list, so that only its cost keeps it out.
    server.serve("/route", {.body = R"({"url":["a"],"other":)" + values + "}"});
    // The callback must come even when the document is refused, or whoever waits for the route
    // would wait for ever.
    bool called = false;
    sdkFunc::getServerData([&called] { called = true; });
    game.wait(100);
    EXPECT_TRUE(called);
    EXPECT_TRUE(sdkFunc::routeDocument().isNull());
    EXPECT_EQ(server.requests().back().largestResponse, netModule::largestBody);
}

namespace {

/// What the telemetry log holds, by the length of its events as JSON text.
std::size_t telemetryHeld() {
    std::size_t held = 0;
    for (const sdkFunc::TelemetryEvent& event : sdkFunc::telemetryLog()) {
        held += event.eventId.size() + event.extProcedureData.dump().size();
    }
    return held;
}

}

TEST(ReplyBudget, AnErrorReplyIsReportedByItsStartAlone) {
    Client game = Client::inMainCity();
    const aes::Key key = game.server().world().config.key;
    // The session goes to the very front of the reply, inside the part that a report quotes, so a
    // report that failed to blank it would show it.
    const std::string session = *rt->Session;
    const std::string reply =
        text::cat(R"({"Session":")", session, R"(","Stat":1,"Body":{"pad":")", std::string(20 * megabyte, 'x'), "\"}}");
    const std::string page = "<html>" + std::string(20 * megabyte, 'x');
    const struct {
        // The name also steers the checks: those ending in "reply" are deciphered and compared
        // below, so renaming a case can silently drop that check.
        const char* name;
        const char* cmd;
        int status;
        std::string body;
    } cases[] = {{"a page", "A.B", 503, page},
                 {"an enciphered reply", "A.B", 503, *aes::encrypt(reply, key)},
                 {"a packed reply", "GetUser", 503, *aes::encrypt(gzip::compress(reply), key)},
                 {"a bomb", "GetUser", 502, *aes::encrypt(gzip::compress(manyValues(32'000'000)), key)},
                 {"a page that passed", "A.B", 200, page}};
    const std::size_t before = telemetryHeld();
    memory::resetPeak();
    const std::size_t residentBefore = memory::resident();
    double slowestMs = 0;
    for (const auto& [name, cmd, status, body] : cases) {
        game.server().replyNextRaw(cmd, {.status = status, .body = body});
        const auto start = std::chrono::steady_clock::now();
        dataNetMod::callNewServer({.data = command(cmd), .isSend = true, .noShowErr = true});
        game.wait(100);
        slowestMs = std::max(
            slowestMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());

        const Json report = sdkFunc::telemetryLog("NetError").back().extProcedureData;
        // The status is reported as it came, also for the page sent with 200, which is reported
        // because its body cannot be read.
        EXPECT_EQ(report["cbEvent"]["status"], status) << name;
        const std::string shown = report["cbEvent"]["response"].string();
        EXPECT_LE(shown.size(), 2 * secrets::reportedLength) << name;
        // This search finds a session in plain text alone. In an enciphered report it would miss
        // one, which is why such a report is deciphered below and its Session field compared with
        // the empty text.
        EXPECT_THAT(shown, Not(HasSubstr(session))) << name;
        if (std::string_view(name).ends_with("reply")) {
            // The start still reads as the reply's start, as the wire carried it and without its secrets.
            std::optional<std::string> plain = libobjc::aesDecrypt(shown);
            // Unpacking is tried only if deciphering gave something. After a failure of either
            // step value_or yields an empty text, and the comparison fails instead of an empty
            // optional being read.
            if (plain && std::string_view(cmd) == "GetUser") plain = libobjc::gzipDecompress(*plain);
            EXPECT_THAT(plain.value_or(""), StartsWith(R"({"Session":"","Stat":1,"Body":{"pad":"xxx)")) << name;
        }
    }
    const std::size_t held = telemetryHeld() - before;
    RecordProperty("telemetryRiseKb", held >> 10);
    RecordProperty("peakRiseMb", (memory::peak() - residentBefore) / megabyte);
    // Time and peak are recorded for comparison between runs and have no limit here; what the log
    // holds is the figure that is checked.
    RecordProperty("slowestReplyMs", static_cast<int>(slowestMs));
    // The limit covers the five reports together, although four of the bodies stand for texts of
    // 20 MB or more.
    EXPECT_LT(held, megabyte) << held / 1024 << " kB";
}

TEST(ReplyBudget, TheTelemetryLogKeepsTheNewestEventsWithinItsBound) {
    Client game = Client::inMainCity();
    const std::string longText(2 * megabyte, 'x');
    // Kept whole, these events would hold 200 MB, so staying below 5 MB takes both cutting the
    // texts and dropping old events.
    for (int event = 0; event < 100; ++event) {
        sdkFunc::adextension({.eventId = "client_prompt", .extProcedureData = {{"tip", longText}, {"number", event}}});
    }
    // 64 texts of 2 MB make 128 MB in one event. It comes last on purpose: it must be left out
    // itself and not push out the prompts logged before it.
    sdkFunc::adextension({.eventId = "huge", .extProcedureData = Json(std::vector<std::string>(64, longText))});

    EXPECT_LT(telemetryHeld(), 5 * megabyte);
    const std::vector<sdkFunc::TelemetryEvent> prompts = sdkFunc::telemetryLog("client_prompt");
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ(prompts.back().extProcedureData["number"], 99);
    // The long text is shortened but not emptied: more than 1000 characters of it remain.
    EXPECT_THAT(prompts.back().extProcedureData["tip"].string(), SizeIs(AllOf(Gt(1000u), Lt(longText.size()))));
    EXPECT_TRUE(sdkFunc::telemetryLog("huge").empty());
}
