#include <gmock/gmock.h>

#include "engine/core/aes.hpp"
#include "engine/core/gzip.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "net/dataNetMod.hpp"
#include "net/netModule.hpp"
#include "support/client.hpp"
#include "support/memory.hpp"

using testing::ElementsAre;

namespace {

constexpr std::size_t megabyte = 1 << 20;

/// A successful reply whose body is a list of that many one-digit values.
std::string manyValues(std::size_t count) {
    std::string text = R"({"Stat":1,"Body":{"list":[0)";
    text.reserve(text.size() + 2 * count + 3);
    for (std::size_t value = 1; value < count; ++value) text += ",0";
    return text + "]}}";
}

}

TEST(ReplyBudget, AReplyThatWouldCostTooMuchMemoryIsUndecodableAndStaysWithinTheBudget) {
    Client game = Client::inMainCity();
    const aes::Key key = game.server().world().config.key;
    const struct {
        const char* name;
        const char* cmd;  ///< "GetUser" comes gzipped under its cipher
        std::size_t values;
    } cases[] = {{"a gzip bomb", "GetUser", 30'000'000}, {"a plain reply", "A.B", 8'000'000}};
    for (const auto& [name, cmd, values] : cases) {
        std::string body = manyValues(values);
        body = *aes::encrypt(std::string(cmd) == "GetUser" ? gzip::compress(body) : body, key);
        game.server().replyNextRaw(cmd, {.body = std::move(body)});
        std::vector<std::string> calls;
        const auto reportsBefore = sdkFunc::telemetryLog("NetError").size();

        memory::resetPeak();
        const std::size_t before = memory::resident();
        dataNetMod::callNewServer({.data = command(cmd),
                                   .isSend = true,
                                   .funcCallBack = [&calls](const Json&) { calls.push_back("success"); },
                                   .errorCallBack = [&calls](const Json&) { calls.push_back("refused"); }});
        game.wait(100);
        const std::size_t rise = memory::peak() - before;

        EXPECT_THAT(calls, ElementsAre("refused")) << name;
        EXPECT_TRUE(game.sees("数据异常,请稍后重试!")) << name;
        EXPECT_EQ(sdkFunc::telemetryLog("NetError").size(), reportsBefore + 1) << name;
        RecordProperty(std::string(name) == "a gzip bomb" ? "bombPeakRiseMb" : "plainPeakRiseMb", rise / megabyte);
        EXPECT_LT(rise, netModule::replyBudget + 32 * megabyte) << name << ": " << rise / megabyte << " MB";
        game.tap("确");
    }
}

TEST(ReplyBudget, TheLargestRepliesOfTheGameStillPass) {
    Client game = Client::inMainCity();
    for (const char* cmd : {"GetUser", "A.B"}) {
        game.server().replyNext(cmd, {{"list", Json(std::vector<int>(1'000'000, 7))}});
        std::size_t received = 0;
        dataNetMod::callNewServer(
            {.data = command(cmd), .isSend = true, .funcCallBack = [&received](const Json& reply) {
                 received = reply["Body"]["list"].size();
             }});
        game.wait(100);
        EXPECT_EQ(received, 1'000'000u) << cmd;
    }
}
