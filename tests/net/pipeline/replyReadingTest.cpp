#include <gmock/gmock.h>

#include "engine/core/aes.hpp"
#include "engine/core/text.hpp"
#include "net/dataNetMod.hpp"
#include "net/netModule.hpp"
#include "support/client.hpp"
#include "support/threadClock.hpp"

namespace {

/// The processor time of this thread, in seconds.
double threadSeconds() { return std::chrono::duration<double>(ThreadClock::now().time_since_epoch()).count(); }

/// A ranking as a hostile server may send it: rows of the usual fields, far more of them than any screen shows.
std::string rankingOf(int rows) {
    std::string text = R"({"Stat":1,"Session":"","Body":{"rankList":[)";
    for (int row = 1; row <= rows; ++row) {
        if (row > 1) text += ',';
        text += text::cat(R"({"rank":)", row, R"(,"uid":)", 100000 + row, R"(,"name":"宫中的第)", row,
                          R"(位大臣","score":)", 9000000 - row, R"(,"awards":[[1,4,0,50]]})");
    }
    return text + "]}}";
}

}

// Every screen's reply passes through the same reader, which keeps of a list the rows that a screen could ever show,
// so that a far longer list costs little more than the reading of its text: in the sanitizers' build too, a small
// part of the two seconds that a screen may take to open with such a list.
TEST(ReplyReading, AReplyOfAHundredThousandRowsIsReadInWellUnderTheTimeThatAScreenMayTakeToOpen) {
    Client game = Client::inMainCity();
    const std::string body = *aes::encrypt(rankingOf(100'000), game.server().world().config.key);
    game.server().replyNextRaw("Rank.Long", {.body = body});
    Count rows = 0;

    const double start = threadSeconds();
    dataNetMod::callNewServer(
        {.data = command("Rank.Long"), .isSend = true, .funcCallBack = [&rows](const Json& reply) {
             rows = reply["Body"]["rankList"].size();
         }});
    game.wait(100);
    const double took = threadSeconds() - start;

    EXPECT_EQ(rows, netModule::longestReplyList);
    RecordProperty("readingMs", static_cast<int>(took * 1000));
    EXPECT_LT(took, 0.6) << "seconds of the thread's time";
}

// The reader passes over the rest of a long list without building it, but never over what makes a reply JSON or gives
// it its status: a reply that is no JSON is refused however long it is, and a status after many members still counts.
TEST(ReplyReading, TheListsThatAReplyCutsNeitherHideTextThatIsNoJsonNorItsStatus) {
    Client game = Client::inMainCity();
    std::string zeros = "0";
    for (std::size_t entry = 1; entry < netModule::longestReplyList; ++entry) zeros += ",0";
    std::string members;
    for (std::size_t member = 0; member < netModule::longestReplyList; ++member)
        members += text::cat(R"("m)", member, R"(":0,)");
    const struct {
        const char* name;
        std::string reply;
        const char* heard;
    } cases[] = {
        {"text that is no JSON past the kept entries",
         text::cat(R"({"Stat":1,"Session":"","Body":{"list":[)", zeros, ",@@@ not json @@@]}}"), "refused"},
        {"a list just as long as a reply keeps", text::cat(R"({"Stat":1,"Session":"","Body":{"list":[)", zeros, "]}}"),
         "success"},
        {"the status past as many members", text::cat("{", members, R"("Stat":1,"Session":"","Body":{}})"), "success"},
    };
    for (const auto& [name, reply, heard] : cases) {
        game.server().replyNextRaw("A.B", {.body = *aes::encrypt(reply, game.server().world().config.key)});
        std::vector<std::string> calls;
        dataNetMod::callNewServer({.data = command("A.B"),
                                   .isSend = true,
                                   .noShowErr = true,
                                   .funcCallBack = [&calls](const Json&) { calls.push_back("success"); },
                                   .errorCallBack = [&calls](const Json&) { calls.push_back("refused"); }});
        game.wait(100);
        EXPECT_THAT(calls, testing::ElementsAre(heard)) << name;
    }
}

// A text of a reply keeps what a screen could ever show of it, cut at a character, so that a list of messages each of
// megabytes is read, each of them cut, where their whole texts would have cost more than the reply may.
TEST(ReplyReading, TextsOfMegabytesAreReadCutAtACharacterRatherThanCostingTheWholeReply) {
    constexpr int messages = 30;
    constexpr std::size_t bodySize = std::size_t{40} << 20;
    std::string reply = R"({"Stat":1,"Body":{"MsgList":[)";
    const std::string words =
        text::cat("a", std::string(5 << 20, 'x').replace(netModule::longestReplyText - 2, 3, "言"));
    for (int message = 0; message < messages; ++message)
        reply += text::cat(message > 0 ? "," : "", R"({"Id":)", message, R"(,"Msg":")", words, R"("})");
    reply += "]}}";

    const std::optional<Json> read = netModule::parseReply(reply, bodySize);
    ASSERT_TRUE(read.has_value());
    const Json& list = (*read)["Body"]["MsgList"];
    ASSERT_EQ(list.size(), std::size_t{messages});
    for (const Json& message : list) {
        EXPECT_EQ(message["Msg"].string().size(), netModule::longestReplyText - 1)
            << "the character that the bound cuts";
        EXPECT_EQ(message["Msg"].string().substr(0, 3), "axx");
    }
}
