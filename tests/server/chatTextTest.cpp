// The stand-in takes from a player only the text that his own client would send: no more than its bubbles show.
#include <gtest/gtest.h>

#include "modules/chat/chatMod.hpp"
#include "server/dispatch.hpp"
#include "support/sandbox.hpp"
#include "support/testServer.hpp"

using namespace server;

namespace {

std::string repeated(std::string_view piece, int times) {
    std::string whole;
    for (int count = 0; count < times; ++count) whole += piece;
    return whole;
}

/// A player logged in to the stand-in, who says things in the general channel.
struct Speaker {
    World world = TestServer().world();
    Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", "established"}})["Session"];

    Json run(Json command) { return execute(world, command.set("Session", session)); }
    Json say(const std::string& msg) { return run({{"cmd", "Chat.SendPub"}, {"ChatId", 1}, {"Id", 1}, {"Msg", msg}}); }
    bool roomHolds(const std::string& words) {
        const Json reply = run({{"cmd", "Chat.ReceivePub"}, {"ChatId", 1}, {"Id", 1}});
        for (const Json& message : reply["Body"]["MsgList"]) {
            if (message["Msg"].string() == words) return true;
        }
        return false;
    }
};

TEST(StandInChat, RefusesTheTextsThatTheClientRefusesToSend) {
    Sandbox box;
    Speaker player;
    const struct {
        std::string msg;
        std::optional<std::string> fault;
    } cases[] = {
        {"", "输入内容不能为空!"},
        {" \t\r\n", "输入内容不能为空!"},
        {"  众卿平身  ", std::nullopt},
        {repeated("<s_1>", 5) + repeated("言", 30), std::nullopt},
        {repeated("<s_1>", 5) + repeated("言", 31), "输入内容超过40个字符!"},
        {"[p,2,2,501]" + repeated("a", 38), std::nullopt},
        {"[zz,1]" + repeated("a", 35), "输入内容超过40个字符!"},
        {"<nokey>" + repeated("a", 34), "输入内容超过40个字符!"},
        {"<<s_1>>[[f,1]]" + repeated("a", 32), std::nullopt},
        // Bytes that start no character are not counted.
        {repeated("a", 40) + "\xC0\xC1\xF5\xFF", std::nullopt},
        {repeated("言", 10'000), "输入内容超过40个字符!"},
        // A reference counts 2 only as long as a reference runs: a longer one is words, each of them counted.
        {"[p,2,2," + repeated("1", 240) + "]" + repeated("a", 38), std::nullopt},
        {"[p,2,2," + repeated("1", 250) + "]", "输入内容超过40个字符!"},
        {"a@b", "输入内容包含特殊字符@"},
        {"a/b", "输入内容包含特殊字符/"},
        {"a\\b", "输入内容包含特殊字符\\"},
        {"a\"b", "输入内容包含特殊字符\""},
        {"a'b", "输入内容包含特殊字符'"},
        {"a\u3000b", "输入内容包含特殊字符\u3000"},
        {"a\nb", std::nullopt},
    };
    for (const auto& [msg, fault] : cases) {
        SCOPED_TRACE(msg.substr(0, 60));
        EXPECT_EQ(chatMod::findTextFault(msg), fault) << "the client";
        const Json reply = player.say(msg);
        if (fault) {
            EXPECT_NE(reply["Stat"], 1);
            EXPECT_EQ(reply["Message"].string(), *fault) << "the stand-in";
        } else {
            EXPECT_EQ(reply["Stat"], 1) << reply["Message"].string();
        }
        EXPECT_EQ(player.roomHolds(msg), !fault);
    }
}

TEST(StandInChat, AShareOfARefusedTextPostsNothing) {
    Sandbox box;
    Speaker player;

    const Json refused = player.run({{"cmd", "chat.Share"}, {"chatId", 1}, {"msg", "a@b"}});
    EXPECT_NE(refused["Stat"], 1);
    EXPECT_EQ(refused["Message"].string(), "输入内容包含特殊字符@");
    EXPECT_FALSE(player.roomHolds("a@b"));

    EXPECT_EQ(player.run({{"cmd", "chat.Share"}, {"chatId", 1}, {"msg", "众卿平身"}})["Stat"], 1);
    EXPECT_TRUE(player.roomHolds("众卿平身"));
}

}

// A team's name is counted in characters, as a message is: six of them, however many bytes each takes.
TEST(StandInTexts, ATeamNameHoldsSixCharacters) {
    Sandbox box;
    const struct {
        std::string name;
        bool isTaken;
    } cases[] = {
        {"abcdef", true},
        {"abcdefg", false},
        {"龙腾四海八方", true},
        {"龙腾四海八方来", false},
        {"龙腾四海八\U0001F409", true},
        // Bytes that start no character are not counted.
        {"龙腾四海八方\xC0\xF5\xFF", true},
    };
    for (const auto& [name, isTaken] : cases) {
        SCOPED_TRACE(name);
        World world = TestServer().world();
        const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", "newPlayer"}})["Session"];
        const Json reply = execute(
            world,
            {{"cmd", "TeamDragonVein.CreateTeam"}, {"teamName", name}, {"isFreeJoin", false}, {"Session", session}});
        EXPECT_EQ(reply["Stat"], isTaken ? 1 : 0) << reply["Message"].string();
        if (!isTaken) {
            EXPECT_EQ(reply["Message"].string(), "队名最长六个字");
        }
    }
}
