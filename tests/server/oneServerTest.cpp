// One server has one name: every reply that gives a player of the world an area gives him the area that the roster
// gives him, by the one name that the route document and the area texts both give it.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <set>

#include "engine/core/dataModules.hpp"
#include "engine/core/text.hpp"
#include "server/dispatch.hpp"
#include "server/everyCommand.hpp"
#include "server/me.hpp"
#include "server/named.hpp"
#include "support/sandbox.hpp"
#include "support/testServer.hpp"

using namespace server;

namespace {

/// Fields that give an area by its id, and those that give it by its name.
constexpr const char* areaIdFields[] = {"areaId", "AreaId", "areaType", "AreaType", "serverId", "area"};
constexpr const char* areaNameFields[] = {"area", "areaStr", "strArea", "areaName", "AreaName", "serverName"};

/// Every area that a reply gives a named player, by name: the area's name, where the path that gave it.
void findAreas(const Json& reply, const std::string& path,
               std::map<std::string, std::map<std::string, std::string>>& seen) {
    forEachNamed(reply, path, [&](const std::string& name, const Json& value, const std::string& at) {
        if (name.empty()) return;
        for (const char* field : areaIdFields) {
            const Json& area = value[field];
            const std::optional<double> written = area.isString() ? text::toNumber(area.string()) : std::nullopt;
            if (area.isNumber() || written)
                seen[name].try_emplace(areaName(area.isNumber() ? area.integer() : static_cast<int>(*written)),
                                       at + "/" + field);
        }
        for (const char* field : areaNameFields)
            if (value[field].isString() && !value[field].string().empty())
                seen[name].try_emplace(value[field].string(), at + "/" + field);
    });
}

/// What the commands need to name so that a request reaches its list, beside the bare request.
const std::vector<Json> askedWith = {
    Json::object(),
    {{"activityId", 1}, {"id", 1}, {"type", 1}, {"rankType", 1}, {"tripodId", 1}, {"areaType", 1}, {"isCross", 0}},
    {{"type", 2}, {"rankType", 2}, {"isCross", 1}, {"isCrossBoss", 1}, {"page", 1}},
};

}

// Both emperors of one server, and of two: whoever asks, each of the others is of one server.
class OneServerOfEach : public testing::TestWithParam<int> {};

TEST_P(OneServerOfEach, EveryReplyGivesEachPlayerOfTheWorldTheOneAreaThatTheRosterGivesHim) {
    Sandbox box;
    World world = TestServer().world();
    std::map<std::string, Json> sessions;
    for (const auto& [mark, area] : {std::pair{"established", 1}, std::pair{"newPlayer", GetParam()}})
        sessions[mark] = execute(world, {{"cmd", "Old.Login"}, {"Mark", mark}, {"AreaType", area}})["Session"];
    const Json none = Json::object();
    std::map<std::string, std::string> roster;
    for (const char* mark : {"established", "newPlayer"}) {
        Call call(world, none, world.players[mark]);
        for (const Emperor& one : emperors(call)) {
            const auto [known, isNew] = roster.try_emplace(one.me.name, areaName(one.me.areaId));
            EXPECT_EQ(known->second, areaName(one.me.areaId)) << one.me.name << " as " << mark << " asks";
        }
    }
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
        // The replies that need what another gave: the games that the desert offers to watch, his matching, and his
        // treasure map's lobby.
        for (const auto& [mark, session] : sessions) {
            const auto ask = [&](const char* cmd, Json fields) {
                const Json answer = execute(world, fields.set("cmd", cmd).set("Session", session));
                findAreas(answer, mark + " " + cmd, seen);
                return answer["Body"];
            };
            for (const Json& game : ask("Desert.Overview", Json::object()))
                ask("Desert.Watching", {{"matchingTeamId", game["matchingTeamId"]}, {"roomId", game["roomId"]}});
            ask("Desert.JoinTeam", {{"diffId", 1}});
            for (int poll = 0; poll < 6; ++poll) ask("Desert.RefreshGobi", {{"matchingTeamId", "g1"}});
            const Json made = ask("Desert.GenMultiMapTeam", {{"id", 1}});
            ask("Desert.RefreshMapTeam", {{"teamId", made["teamData"]["teamId"]}});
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

INSTANTIATE_TEST_SUITE_P(, OneServerOfEach, testing::Values(1, 2));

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

// A server's own channels hold what is said on that server: the emperor of the second reads in his general channel
// neither the first's words nor a line of one from the first's server, and the first none of his.
TEST(OneServer, AServersOwnChannelHoldsOnlyWhatIsSaidThere) {
    Sandbox box;
    World world = TestServer().world();
    std::map<int, Json> sessions;
    for (const auto& [mark, area] : {std::pair{"established", 1}, std::pair{"newPlayer", 2}})
        sessions[area] = execute(world, {{"cmd", "Old.Login"}, {"Mark", mark}, {"AreaType", area}})["Session"];
    const auto ask = [&](int area, Json fields) { return execute(world, fields.set("Session", sessions[area])); };
    ask(1, {{"cmd", "Chat.SendPub"}, {"ChatId", 1}, {"Msg", "朕之京城"}, {"Extra", "{}"}});
    ask(2, {{"cmd", "Chat.SendPub"}, {"ChatId", 1}, {"Msg", "远方之城"}, {"Extra", "{}"}});
    world.clockOffset += 10 * 60;
    for (const int area : {1, 2}) {
        const Json list = ask(area, {{"cmd", "Chat.ReceivePub"}, {"ChatId", 1}})["Body"]["MsgList"];
        ASSERT_FALSE(list.empty()) << area;
        for (const Json& message : list) {
            if (message["UserId"] != 0) {
                EXPECT_EQ(message["AreaId"], area) << message.dump();
            }
            EXPECT_NE(message["Msg"].string(), area == 1 ? "远方之城" : "朕之京城");
        }
    }
}

// The road's walkers are of one server, whichever emperor looks at the road.
TEST(OneServer, TheSilkRoadsWalkersAreOfOneServerWhoeverLooks) {
    Sandbox box;
    World world = TestServer().world();
    std::map<std::string, std::map<std::string, Json>> areasBy;
    for (const auto& [mark, area] : {std::pair{"established", 1}, std::pair{"newPlayer", 2}}) {
        const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", mark}, {"AreaType", area}})["Session"];
        const auto ask = [&](const char* cmd) { return execute(world, {{"cmd", cmd}, {"Session", session}})["Body"]; };
        ask("SilkRoad.Enter");
        const Json ranks = ask("SilkRoad.Rank");
        for (const char* list : {"rank", "rankLazy"})
            for (const Json& row : ranks[list]) areasBy[row["name"].string()][mark] = row["areaId"];
        for (const Json& head : ask("SilkRoad.Enter")["headInfos"]) areasBy[head["name"].string()][mark] = head["area"];
    }
    int both = 0;
    for (const auto& [name, byMark] : areasBy) {
        if (byMark.size() < 2) continue;
        ++both;
        EXPECT_EQ(byMark.at("established"), byMark.at("newPlayer")) << name;
    }
    EXPECT_GT(both, 5);
}

// A player's card names his own server, whichever the request asked it for.
TEST(OneServer, APlayersCardNamesHisOwnServer) {
    Sandbox box;
    World world = TestServer().world();
    const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", "established"}, {"AreaType", 1}})["Session"];
    execute(world, {{"cmd", "Old.Login"}, {"Mark", "newPlayer"}, {"AreaType", 2}});
    for (const auto& [id, area] : {std::pair{30101, 2}, std::pair{30001, 1}, std::pair{20002, 2}}) {
        const Json card =
            execute(world, {{"cmd", "Basic.GetUser"}, {"Session", session}, {"UserId", id}, {"AreaId", 1}})["Body"];
        EXPECT_EQ(card["AreaId"], area) << id;
    }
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

// Every guest of the banquets, whoever has come to which after a while of updates, is of one server on every banquet
// reply to each asker: the one that the roster gives his name, and for one whom it does not know the one that the
// banquets' own list gives him, or where it gives him none the asker's, as the world's others stand.
TEST(OneServer, EveryBanquetGuestIsOfTheServerThatTheRosterGivesHim) {
    Sandbox box;
    World world = TestServer().world();
    const Json none = Json::object();
    std::set<std::string> named;
    for (const char* mark : {"established", "newPlayer"}) {
        const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", mark}})["Session"];
        if (mark == std::string_view("newPlayer")) world.players[mark].edit("role").set("createAreaType", 2);
        Call call(world, none, world.players[mark]);
        std::map<std::string, std::string> roster, nameOf;
        for (const Emperor& one : emperors(call)) {
            roster[one.me.name] = areaName(one.me.areaId);
            nameOf[std::to_string(one.me.userId)] = one.me.name;
        }
        for (const auto& [name, cast] : dataModule("server/otherPlayers")["elsewhere"].members()) {
            roster.try_emplace(name, areaName(cast["areaId"].integer(1)));
            nameOf.try_emplace(cast["userId"].string(), name);
        }
        std::map<std::string, std::map<std::string, std::string>> seen;
        const auto ask = [&](const char* cmd, Json fields = Json::object()) {
            const Json reply = execute(world, fields.set("cmd", cmd).set("Session", session));
            findAreas(reply, std::string(mark) + " " + cmd, seen);
            return reply;
        };
        ask("Banquet.Enter");
        for (int update = 0; update < 12; ++update)
            for (const Json& row : ask("Banquet.JoinList")["Body"]["banquetList"])
                ask("Banquet.Update", {{"banquetId", row["id"]}});
        ask("Banquet.AcceptList");
        ask("Banquet.Record");
        for (const Json& guest : dataModule("server/banquet")["guests"]) {
            const std::string* name = lookUp(nameOf, guest.string());
            ASSERT_TRUE(name) << guest.string() << " is nobody of the roster";
            if (seen.contains(*name)) named.insert(*name);
            for (const auto& [shown, where] : seen[*name]) EXPECT_EQ(shown, roster[*name]) << *name << " at " << where;
        }
    }
    EXPECT_EQ(named.size(), dataModule("server/banquet")["guests"].size()) << "every guest comes to some banquet";
}

// The vein hunt is of one server: whichever emperor looks, and on either server, its ranking lists the people of his
// own server alone.
TEST(OneServer, TheVeinHuntRanksThePeopleOfHisServerAlone) {
    Sandbox box;
    World world = TestServer().world();
    world.clockOffset += calendar::day;
    const Json none = Json::object();
    for (const auto& [mark, area] : {std::pair{"established", 1}, std::pair{"newPlayer", 2}}) {
        const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", mark}, {"AreaType", area}})["Session"];
        Call call(world, none, world.players[mark]);
        std::map<std::string, int> areaOf;
        for (const Emperor& one : emperors(call)) areaOf[one.me.name] = one.me.areaId;
        const Json ranks =
            execute(world, {{"cmd", "DragonGuardian.RankV86"}, {"Session", session}})["Body"]["person"]["ranks"];
        ASSERT_FALSE(ranks.empty()) << mark;
        for (const Json& row : ranks) {
            const std::string name = row["name"].string();
            ASSERT_TRUE(areaOf.contains(name)) << name;
            EXPECT_EQ(areaOf[name], area) << name << " on the hunt of " << mark;
        }
    }
}
