// Who asks is the session's player. A command without a live session is refused, but for the few that a client sends
// before it holds one, which run for nobody; one that names the other emperor's ids changes nothing of his; the doors
// beside the commands (the photo upload, the account service, the push channel) ask the same; and no secret can be
// worked out from the key that every client holds and the clock.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/encoding.hpp"
#include "engine/core/frames.hpp"
#include "engine/core/text.hpp"
#include "server/bothReign.hpp"
#include "server/everyCommand.hpp"
#include "server/pushPeer.hpp"

using namespace server;

namespace {

/// What a client sends before it has a session: the login and the roles that its scene offers, the patch's version
/// query, the address speed test, and the activities' configurations and the older chat server's card, which it always
/// sends without one.
const std::set<std::string> beforeSession = {
    "Old.Login", "Old.GetRoleList", "MobileUpgrade.GetVersion", "CMD8", "old.CMD8", "4576", "1304"};

class WhoAsks : public BothReign {
protected:
    std::string records() {
        std::string all;
        for (const auto& [mark, record] : world.players) all += mark + record.dump();
        return all;
    }

    static const char* otherThan(const char* mark) { return mark == std::string(marks[0]) ? marks[1] : marks[0]; }

    /// Every field by which a command may name a player, naming that one.
    Json hisIds(const char* mark) {
        const Json& role = world.players[mark]["role"];
        Json fields = {{"UserGuid", role["gUid"]}, {"Mark", mark}, {"accountUid", mark}};
        for (const char* field : {"UserID", "UserId", "userId", "RoleId", "roleId", "sideUserId", "friendId"})
            fields.set(field, role["userId"]);
        return fields;
    }

    /// An account service's request in plain text, and its answer.
    Json account(const std::string& operation, const Json& fields) {
        return *Json::parse(respond(world, {.path = "/account/" + operation, .body = "swit=" + fields.dump()}).body);
    }

    Response upload(const std::string& postStr, const std::string& session) {
        const std::string sealed = url::escape(*aes::encrypt(postStr, world.config.key));
        return respond(
            world,
            {.path = "/photo/upload", .headers = {{"poststr", sealed}, {"session", session}}, .body = "\xFF\xD8photo"});
    }
};

}

TEST_F(WhoAsks, NoCommandButThoseSentBeforeASessionRunsWithoutALiveOne) {
    const std::string before = records();
    std::vector<std::string> ran;
    for (const std::string& cmd : standInCommands(true)) {
        // The dispatch test's own login.
        if (cmd.starts_with("Counting.")) continue;
        for (const Json& session : {Json(), Json(""), Json("0123456789ABCDEF0123456789ABCDEF")}) {
            Json command = Json{{"cmd", cmd}}.merge(hisIds("established"));
            if (session.exists()) command.set("Session", session);
            Json reply;
            try {
                reply = execute(world, command);
            } catch (const std::exception&) {
                continue;
            }
            const bool mayRun = beforeSession.contains(cmd) && session.string().empty();
            if (!mayRun && reply["Stat"] != Stat::sessionLost) ran.push_back(cmd + " " + session.dump());
        }
    }
    EXPECT_TRUE(ran.empty()) << text::join(ran, ", ");
    EXPECT_TRUE(records() == before) << "nobody's record is anyone's";
}

TEST_F(WhoAsks, ACommandThatNamesTheOthersIdsChangesNothingOfHis) {
    std::vector<std::string> changed;
    for (const char* mark : marks) {
        const char* other = otherThan(mark);
        for (const std::string& cmd : standInCommands(true)) {
            // The login is where a player says who he is.
            if (cmd == "Old.Login") continue;
            logInBoth();
            const std::string his = world.players[other].dump();
            try {
                execute(world, hisIds(other).set("cmd", cmd).set("Session", sessions[mark]));
            } catch (const std::exception&) {
                continue;
            }
            if (world.players[other].dump() != his) changed.push_back(std::string(mark) + " " + cmd);
        }
    }
    EXPECT_TRUE(changed.empty()) << text::join(changed, ", ");
}

TEST_F(WhoAsks, APhotoIsUploadedOnlyByTheSessionOfItsOwner) {
    const std::string own = "10001;5;1;1;2", his = "20002;5;1;1;2";
    const struct {
        std::string postStr, session;
        int stat;
    } cases[] = {{own, "", Stat::sessionLost},
                 {own, "0123456789ABCDEF0123456789ABCDEF", Stat::sessionLost},
                 {his, sessions["established"].string(), Stat::refused},
                 {his, sessions["newPlayer"].string(), Stat::success},
                 {own, sessions["established"].string(), Stat::success}};
    for (const auto& [postStr, session, stat] : cases) {
        world.files.clear();
        EXPECT_EQ((*Json::parse(upload(postStr, session).body))["Stat"], stat) << postStr << " " << session;
        EXPECT_EQ(world.files.size(), stat == Stat::success ? 1u : 0u) << postStr << " " << session;
    }
}

TEST_F(WhoAsks, TheAccountServiceActsForTheSessionsOwnAccountWithTheCodeItSentHim) {
    const Json established = sessions["established"], newPlayer = sessions["newPlayer"];
    const std::string his = world.players["newPlayer"].dump();
    const Json forgery[] = {
        {{"accountUid", "newPlayer"}, {"realName", "李"}, {"IDCard", "1"}},
        {{"accountUid", "newPlayer"}, {"realName", "李"}, {"IDCard", "1"}, {"Session", ""}},
        {{"accountUid", "newPlayer"}, {"realName", "李"}, {"IDCard", "1"}, {"Session", established}},
    };
    for (const Json& fields : forgery) EXPECT_EQ(account("identity", fields)["result"], 1) << fields.dump();
    EXPECT_EQ(world.players["newPlayer"].dump(), his);

    // Each code is his own, fresh, and good once.
    const std::string sent = account("sms", {{"Session", established}, {"phone", "13812345678"}})["message"].string();
    ASSERT_TRUE(sent.starts_with("验证码为"));
    const std::string code = sent.substr(std::string_view("验证码为").size());
    EXPECT_EQ(code.size(), 6u);
    const Json bindWith = {{"code", code}, {"phone", "13812345678"}};
    EXPECT_EQ(account("bind", Json(bindWith).set("Session", newPlayer))["result"], 1);
    EXPECT_EQ(account("bind", Json(bindWith).set("Session", established))["result"], 0);
    EXPECT_EQ(account("bind", Json(bindWith).set("Session", established))["result"], 1) << "a code is spent";
    EXPECT_TRUE(world.players["established"]["account"]["isBound"].boolean());
    EXPECT_FALSE(world.players["newPlayer"]["account"].has("isBound"));
}

TEST_F(WhoAsks, APushTokenOpensTheChannelWhileItsSessionLives) {
    const auto opens = [this](const Json& token) {
        const std::shared_ptr<PushPeer> peer = PushPeer::accept(world);
        peer->receive(frames::pack(Json{{"ActId", 30000}, {"Jwt", token}}.dump()));
        return peer->listensTo("");
    };
    EXPECT_FALSE(opens(""));
    const Json token = body("established", "AntiAddiction.GetToken")["token"];
    EXPECT_TRUE(opens(token));
    const Json later = body("established", "AntiAddiction.GetToken")["token"];
    EXPECT_FALSE(opens(token)) << "a session holds the token that it asked for last";
    EXPECT_TRUE(opens(later));
    const std::shared_ptr<PushPeer> signedIn = PushPeer::accept(world);
    signedIn->receive(frames::pack(Json{{"ActId", 30000}, {"Jwt", later}}.dump()));
    logInBoth();
    EXPECT_FALSE(opens(later)) << "its session ended with the new login";
    EXPECT_FALSE(signedIn->listensTo("")) << "a channel that its token opened closes with the session";
}

// Everyone holds the wire's key, and the clock is no secret: a session, a page's key or a code made of them would be
// worked out by anyone who knows when it was made.
TEST(Secrets, TwoWorldsOfOneKeyAndClockGiveDifferentSessions) {
    Sandbox box;
    World first = TestServer().world(), second = TestServer().world();
    ASSERT_EQ(first.config.key.secret, second.config.key.secret);
    second.clockOffset += first.now() - second.now();
    const auto secrets = [](World& world) {
        const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", "established"}})["Session"];
        const auto asked = [&](const char* cmd) {
            return execute(world, {{"cmd", cmd}, {"Session", session}})["Body"];
        };
        return std::vector<Json>{session, asked("AnnivLike.Enter")["activityUrl"],
                                 asked("AntiAddiction.GetToken")["token"]};
    };
    const std::vector<Json> ofFirst = secrets(first), ofSecond = secrets(second);
    for (std::size_t i = 0; i < ofFirst.size(); ++i) {
        EXPECT_TRUE(ofFirst[i].isString() && !ofFirst[i].string().empty()) << i;
        EXPECT_NE(ofFirst[i], ofSecond[i]) << i;
    }
}
