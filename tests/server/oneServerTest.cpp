// One server has one name: every reply that gives a player of the world an area gives him the area that the roster
// gives him, by the one name that the route document and the area texts both give it.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <set>

#include "engine/core/dataModules.hpp"
#include "server/dispatch.hpp"
#include "server/everyCommand.hpp"
#include "server/me.hpp"
#include "support/sandbox.hpp"
#include "support/testServer.hpp"

using namespace server;

namespace {

constexpr const char* nameFields[] = {"name",     "userName",   "roleName",   "Nick",      "uname",
                                      "nickName", "memberName", "playerName", "masterName"};
/// Fields that give an area by its id, and those that give it by its name.
constexpr const char* areaIdFields[] = {"areaId", "AreaId", "areaType", "AreaType", "serverId", "area"};
constexpr const char* areaNameFields[] = {"area", "areaStr", "strArea", "areaName", "AreaName", "serverName"};

/// Every area that a reply gives a named player, by name: the area's name, where the path that gave it.
void findAreas(const Json& value, const std::string& path,
               std::map<std::string, std::map<std::string, std::string>>& seen) {
    if (value.isArray()) {
        for (std::size_t i = 0; i < value.size(); ++i) findAreas(value[Count(i)], path + "/" + std::to_string(i), seen);
        return;
    }
    if (!value.isObject()) return;
    std::string name;
    for (const char* field : nameFields)
        if (name.empty() && value[field].isString()) name = value[field].string();
    if (!name.empty()) {
        for (const char* field : areaIdFields)
            if (value[field].isNumber()) seen[name].try_emplace(areaName(value[field].integer()), path + "/" + field);
        for (const char* field : areaNameFields)
            if (value[field].isString() && !value[field].string().empty())
                seen[name].try_emplace(value[field].string(), path + "/" + field);
    }
    for (const auto& [key, member] : value.members()) findAreas(member, path + "/" + key, seen);
}

/// What the commands need to name so that a request reaches its list, beside the bare request.
const std::vector<Json> askedWith = {
    Json::object(),
    {{"activityId", 1}, {"id", 1}, {"type", 1}, {"rankType", 1}, {"tripodId", 1}, {"areaType", 1}, {"isCross", 0}},
    {{"type", 2}, {"rankType", 2}, {"isCross", 1}, {"isCrossBoss", 1}, {"page", 1}},
};

}

TEST(OneServer, EveryReplyGivesEachPlayerOfTheWorldTheOneAreaThatTheRosterGivesHim) {
    Sandbox box;
    World world = TestServer().world();
    std::map<std::string, Json> sessions;
    for (const char* mark : {"established", "newPlayer"})
        sessions[mark] = execute(world, {{"cmd", "Old.Login"}, {"Mark", mark}})["Session"];
    const Json none = Json::object();
    Call call(world, none, world.players["established"]);
    std::map<std::string, std::string> roster;
    for (const Emperor& one : emperors(call)) roster[one.me.name] = areaName(one.me.areaId);
    for (const auto& [name, cast] : dataModule("server/otherPlayers")["elsewhere"].members())
        roster.try_emplace(name, areaName(cast["areaId"].integer(1)));

    std::map<std::string, std::map<std::string, std::string>> seen;
    std::set<std::string> commands = standInCommands(true);
    // Twice over: once as the world begins, and once its others have played a while (the bosses have been struck).
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [mark, session] : sessions) {
            for (const std::string& cmd : commands) {
                for (const Json& fields : askedWith) {
                    try {
                        findAreas(execute(world, Json(fields).set("cmd", cmd).set("Session", session)),
                                  mark + " " + cmd, seen);
                    } catch (const std::exception&) {
                    }
                }
            }
        }
        world.clockOffset += 20 * 60;
    }
    int named = 0;
    for (const auto& [name, areas] : seen) {
        const std::string* own = lookUp(roster, name);
        if (!own) continue;
        ++named;
        for (const auto& [area, where] : areas) EXPECT_EQ(area, *own) << name << " at " << where;
    }
    EXPECT_GT(named, 10);
}

// The local boss is fought by the players of his own area alone, the cross-server one by those of the areas that it
// gathers; every player on either stands in his own area.
TEST(OneServer, TheLocalBossIsFoughtByThePlayersOfHisOwnArea) {
    Sandbox box;
    World world = TestServer().world();
    const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", "established"}})["Session"];
    const auto ask = [&](const char* cmd) { return execute(world, {{"cmd", cmd}, {"Session", session}})["Body"]; };
    ask("DesertBoss.Enter");
    Json ranks;
    // Long enough for the local boss to fall to them, and the cross-server one to be struck.
    // From noon, into the afternoon.
    for (int minutes = 0; minutes < 8 * 60 && ranks["crossBossData"]["rankList"].empty(); minutes += 10) {
        world.clockOffset += 10 * 60;
        ask("DesertBoss.Enter");
        ask("DesertBoss.EnterRank");
        ranks = ask("DesertBoss.EnterRank");
    }
    std::set<Count> crossAreas;
    for (const char* side : {"localBossData", "crossBossData"}) {
        ASSERT_FALSE(ranks[side]["rankList"].empty()) << side;
        for (const Json& row : ranks[side]["rankList"]) {
            const Json& cast = dataModule("server/otherPlayers")["elsewhere"][row["name"].string()];
            if (cast.exists()) {
                EXPECT_EQ(row["areaId"], cast["areaId"]) << row.dump();
            }
            if (side == std::string_view("localBossData")) {
                EXPECT_EQ(row["areaId"], 1) << row.dump();
            } else {
                crossAreas.insert(row["areaId"].count());
            }
        }
    }
    EXPECT_GT(crossAreas.size(), 1u) << "the cross-server boss gathers several areas";
}

// A player of another server comes from one that the world has: no area is numbered 0.
TEST(OneServer, NoReplyOfTheStandInNamesAnAreaNumberedNothing) {
    Sandbox box;
    World world = TestServer().world();
    std::map<std::string, std::map<std::string, std::string>> seen;
    for (const char* mark : {"established", "newPlayer"}) {
        playEach(world, mark, standInCommands(false), [&](const std::string& cmd, const Json& reply) {
            findAreas(reply, std::string(mark) + " " + cmd, seen);
        });
    }
    const auto numberedNothing = [](const std::string& area) {
        const std::size_t at = area.rfind("0区");
        return at != std::string::npos && at + std::string_view("0区").size() == area.size() &&
               (at == 0 || !std::isdigit(static_cast<unsigned char>(area[at - 1])));
    };
    for (const auto& [name, areas] : seen)
        for (const auto& [area, where] : areas)
            EXPECT_FALSE(numberedNothing(area)) << name << " " << area << " at " << where;
}

// A royal family banquet belongs to its holder's server: those of his area alone are seated at it and see it, in the
// list, by its id and in its notices; one of another area can neither find it nor take a seat. The other kinds are
// seen across the servers.
TEST(OneServer, ARoyalFamilyBanquetIsOnlyItsOwnServers) {
    Sandbox box;
    World world = TestServer().world();
    const auto logIn = [&](const char* mark) {
        return execute(world, {{"cmd", "Old.Login"}, {"Mark", mark}})["Session"];
    };
    const Json mine = logIn("established");
    const auto ask = [&](const Json& session, const char* cmd, Json fields = Json::object()) {
        return execute(world, fields.set("cmd", cmd).set("Session", session));
    };
    std::vector<Json> royal;
    bool seesCross = false;
    for (int update = 0; update < 12; ++update) {
        for (const Json& row : ask(mine, "Banquet.JoinList")["Body"]["banquetList"]) {
            ask(mine, "Banquet.Update", {{"banquetId", row["id"]}});
            if (row["type"] != 1) {
                seesCross = true;
                continue;
            }
            if (update == 0) royal.push_back(row["id"]);
            EXPECT_EQ(row["holder"]["areaId"], 1) << row.dump();
            for (const Json& guest : row["guestList"]) EXPECT_EQ(guest["areaId"], 1) << guest.dump();
        }
    }
    ASSERT_FALSE(royal.empty());
    EXPECT_TRUE(seesCross);

    const Json elsewhere = logIn("newPlayer");
    world.players["newPlayer"].edit("role").set("createAreaType", 2);
    for (const Json& row : ask(elsewhere, "Banquet.JoinList")["Body"]["banquetList"]) EXPECT_NE(row["type"], 1);
    for (const Json& id : royal) {
        for (const char* cmd : {"Banquet.EnterBanquet", "Banquet.Join", "Banquet.Update"})
            EXPECT_NE(ask(elsewhere, cmd, {{"banquetId", id}, {"giftId", 1}})["Stat"], 1) << cmd;
        EXPECT_TRUE(ask(elsewhere, "Banquet.NewNotice", {{"banquetId", id}})["Body"]["messageList"].empty());
    }
    Json shown = ask(elsewhere, "Banquet.EnterBanquet", {{"isNext", true}, {"banquetId", 0}});
    for (int next = 0; next < 8; ++next) {
        EXPECT_NE(shown["Body"]["banquet"]["type"], 1) << shown.dump();
        shown =
            ask(elsewhere, "Banquet.EnterBanquet", {{"isNext", true}, {"banquetId", shown["Body"]["banquet"]["id"]}});
    }
}

// Every area that a reply names by its text reads as the client's area texts name that area: the appraisal's teams and
// applicants and every ranking say "APP1区" of his own server, as the role choice does.
TEST(OneServer, EveryAreaTextOfAReplyIsTheNameOfOneAreaOfTheWorld) {
    Sandbox box;
    World world = TestServer().world();
    const Json none = Json::object();
    Call call(world, none, world.players["established"]);
    std::set<std::string> names;
    for (int areaId = 1; areaId <= 1000; ++areaId) names.insert(areaName(areaId));
    for (const Emperor& one : emperors(call)) names.insert(areaName(one.me.areaId));
    for (const auto& [name, cast] : dataModule("server/otherPlayers")["elsewhere"].members())
        names.insert(areaName(cast["areaId"].integer(1)));
    // The replies whose stored rows of the others keep the placeholders that their design gives them.
    const auto isStored = [](const std::string& text, const std::string& where) {
        return text == "1区 开发1" || where.find(" UnionAcmeWar.") != std::string::npos ||
               where.find(" CrossAnabasis.BattleRank/") != std::string::npos ||
               where.find(" LotusLampGift.") != std::string::npos;
    };
    std::map<std::string, std::string> texts;
    const std::function<void(const Json&, const std::string&)> walk = [&](const Json& value, const std::string& path) {
        if (value.isArray()) {
            for (std::size_t i = 0; i < value.size(); ++i) walk(value[Count(i)], path + "/" + std::to_string(i));
            return;
        }
        if (!value.isObject()) return;
        for (const char* field : areaNameFields)
            if (value[field].isString() && !value[field].string().empty())
                texts.try_emplace(value[field].string(), path + "/" + field);
        for (const auto& [key, member] : value.members()) walk(member, path + "/" + key);
    };
    for (const char* mark : {"established", "newPlayer"}) {
        const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", mark}})["Session"];
        // The appraisal's captain hears his applicants once his team has stood a while.
        execute(world, {{"cmd", "DoubleAppraisal.CreateTeam"}, {"Session", session}, {"teamName", "同心"}});
        world.clockOffset += 40 * 60;
        for (const char* cmd : {"DoubleAppraisal.FormTeamInfo", "DoubleAppraisal.GetTeamList"})
            walk(execute(world, {{"cmd", cmd}, {"Session", session}}), mark + (" " + std::string(cmd)));
        for (const std::string& cmd : standInCommands(true))
            for (const Json& fields : askedWith) {
                try {
                    walk(execute(world, Json(fields).set("cmd", cmd).set("Session", session)), mark + (" " + cmd));
                } catch (const std::exception&) {
                }
            }
    }
    EXPECT_TRUE(texts.contains(areaName(1))) << "his own area is named";
    for (const auto& [text, where] : texts)
        EXPECT_TRUE(names.contains(text) || isStored(text, where)) << text << " at " << where;
}
