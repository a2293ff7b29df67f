// The stand-in knows each emperor by one record: wherever a reply speaks of the sender (a row marked as his, a block
// of his own), it gives his name, id and area.
#include <gtest/gtest.h>

#include "server/dispatch.hpp"
#include "server/registry.hpp"
#include "support/sandbox.hpp"
#include "support/testServer.hpp"

using namespace server;

namespace {

struct Emperor {
    const char* mark;
    std::string name;
    Count userId;
};

bool isMarkedMine(const Json& row) {
    for (const char* flag : {"isMe", "isMy", "isMine", "isSelf"}) {
        if (row[flag].boolean() || row[flag].integer() != 0) return true;
    }
    return false;
}

/// Rows that speak of the sender, by their path.
void findMine(const Json& value, const std::string& path, bool isMine,
              std::vector<std::pair<std::string, Json>>& found) {
    if (value.isArray()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            findMine(value[Count(i)], path + "/" + std::to_string(i), false, found);
        return;
    }
    if (!value.isObject()) return;
    if (isMine || isMarkedMine(value)) found.emplace_back(path, value);
    for (const auto& [key, member] : value.members()) {
        const bool isOwnBlock = key == "my" || key == "myRankData" || key == "myInfo" || key == "mine";
        findMine(member, path + "/" + key, isOwnBlock, found);
    }
}

}

TEST(StandInRecord, EveryReplyNamesTheSenderByHisOwnRecord) {
    Sandbox box;
    const std::vector<Emperor> emperors = {{"established", "承天大帝", 10001}, {"newPlayer", "少年天子", 20002}};
    int rowsSeen = 0;
    for (const Emperor& emperor : emperors) {
        World world = TestServer().world();
        for (const auto& [cmd, handler] : registry().handlers) {
            if (cmd == "Old.GetRoleList") continue;  // the account's roles are both emperors
            const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", emperor.mark}})["Session"];
            Json reply;
            try {
                reply = execute(world, {{"cmd", cmd}, {"Session", session}});
            } catch (const std::exception&) {
                continue;
            }
            std::vector<std::pair<std::string, Json>> mine;
            findMine(reply, "", false, mine);
            for (const auto& [path, row] : mine) {
                for (const char* field : {"name", "userName", "memberName", "roleName", "Nick"}) {
                    if (row[field].isString()) {
                        ++rowsSeen;
                        EXPECT_EQ(row[field].string(), emperor.name)
                            << cmd << " " << path << "/" << field << " " << row.dump();
                    }
                }
                for (const char* field : {"userId", "roleId", "UserId", "uid"}) {
                    if (row[field].exists() && !row[field].string().empty()) {
                        EXPECT_EQ(row[field].count(), emperor.userId) << cmd << " " << path << "/" << field;
                    }
                }
                for (const char* field : {"areaId", "AreaId"}) {
                    if (row[field].isNumber()) {
                        EXPECT_EQ(row[field].count(), 1) << cmd << " " << path << "/" << field;
                    }
                }
            }
        }
    }
    EXPECT_GT(rowsSeen, 10);
}

// A claim of no achievement is refused, and leaves the tab's counters readable.
TEST(StandInRecord, AClaimOfNoAchievementIsRefused) {
    Sandbox box;
    World world = TestServer().world();
    const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", "established"}})["Session"];
    for (const Json& index : {Json(""), Json("x"), Json(0), Json(19), Json(1.5)}) {
        const Json claim = {
            {"cmd", "hanlin.GetAchievement"}, {"Session", session}, {"ListIndex", index}, {"Value", "2"}};
        EXPECT_EQ(execute(world, claim)["Stat"], 0) << index.dump();
    }
    EXPECT_EQ(
        execute(world,
                {{"cmd", "hanlin.GetAchievement"}, {"Session", session}, {"ListIndex", 1}, {"Value", "2"}})["Stat"],
        1);
    const Json tab = execute(world, {{"cmd", "4011"}, {"Session", session}});
    EXPECT_EQ(tab["AchieveList"].size(), 1u);
    EXPECT_EQ(tab["Achievement"][18], 5'510'000) << "the strength of his record";
}

// A child offered in chat is the sharer's: his own card names him as the father, and another emperor sees the same.
TEST(StandInRecord, AChildSharedInChatNamesItsSharerAsFather) {
    Sandbox box;
    World world = TestServer().world();
    const auto logIn = [&](const char* mark) {
        return execute(world, {{"cmd", "Old.Login"}, {"Mark", mark}})["Session"];
    };
    const auto card = [&](const Json& session, const char* princeId) {
        return execute(world, {{"cmd", "Marriage.ViewPrinceDetail"}, {"Session", session}, {"id", princeId}})["Body"];
    };
    const Json established = logIn("established");
    const Json extra = Json{{"isRef", true}, {"refCode", "[p,2,2,501]"}}.dump();
    ASSERT_EQ(execute(world, {{"cmd", "chat.Share"},
                              {"Session", established},
                              {"chatId", 1},
                              {"msg", "[p,2,2,501]"},
                              {"extra", extra}})["Stat"],
              1);
    const Json own = card(established, "501");
    EXPECT_EQ(own["fatherUserId"].count(), 10001);
    EXPECT_EQ(own["fatherName"].string(), "承天大帝");
    EXPECT_EQ(own["fatherStrength"].count(), 5'510'000);

    const Json seenByOther = card(logIn("newPlayer"), "501");
    EXPECT_EQ(seenByOther["fatherUserId"].count(), 10001);
    const Json unshared = card(established, "777");
    EXPECT_NE(unshared["fatherUserId"].count(), 10001) << "a child that nobody here shared";
    const Json fathersCard = execute(world, {{"cmd", "Basic.GetUser"},
                                             {"Session", established},
                                             {"UserId", unshared["fatherUserId"]},
                                             {"id", unshared["fatherUserId"]}})["Body"];
    EXPECT_EQ(unshared["fatherStrength"].count(), fathersCard["Strength"].count())
        << "the father's strength is the one that his own card shows";
}
