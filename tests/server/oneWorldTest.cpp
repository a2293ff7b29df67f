// Both emperors reign in one world: whatever it says of one of them, it says to either, and what it gives a player
// in no union holds nothing of a union.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/dataModules.hpp"
#include "engine/core/search.hpp"
#include "server/dispatch.hpp"
#include "server/everyCommand.hpp"
#include "server/me.hpp"
#include "support/sandbox.hpp"
#include "support/testServer.hpp"

using namespace server;

namespace {

constexpr const char* nameFields[] = {"name", "userName", "roleName", "Nick", "uname", "nickName", "memberName"};
constexpr const char* scoreFields[] = {"score", "value", "point", "growth", "myScore", "num", "star", "damage"};

std::string nameOf(const Json& row) {
    if (row.isArray() && !row.empty() && row[0].isString()) return row[0].string();
    for (const char* field : nameFields)
        if (row[field].isString()) return row[field].string();
    return {};
}

std::string scoreOf(const Json& row) {
    if (row.isArray()) return row.size() > 1 ? row[1].dump() : "";
    for (const char* field : scoreFields)
        if (row[field].isNumber()) return row[field].dump();
    return {};
}

/// Where one emperor stands in one list: his place and his score, as the list gives them.
struct Standing {
    Count place = 0;
    std::string score;
    bool operator==(const Standing&) const = default;
};

/// The lists of a reply that rank players by a score, by their path: each emperor of the world that they name, with
/// his standing.
void findRankings(const Json& value, const std::string& path, const std::map<std::string, bool>& emperors,
                  std::map<std::string, std::map<std::string, Standing>>& found) {
    if (value.isArray()) {
        std::map<std::string, Standing> named;
        bool ranks = false;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const Json& row = value[Count(i)];
            const std::string name = nameOf(row);
            if (name.empty() || scoreOf(row).empty() || row.has("Msg")) continue;
            ranks = true;
            if (!emperors.contains(name)) continue;
            const Count place = row.isObject() && row["rank"].isNumber() ? row["rank"].count() : Count(i) + 1;
            named[name] = {place, scoreOf(row)};
        }
        // A team or a union lists its own members, which differ by who asks; a ranking lists the same players.
        std::string lower = path;
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ranks && (lower.find("rank") != std::string::npos || lower.find("top") != std::string::npos))
            found[path] = named;
        for (std::size_t i = 0; i < value.size(); ++i)
            findRankings(value[Count(i)], path + "/" + std::to_string(i), emperors, found);
        return;
    }
    if (!value.isObject()) return;
    for (const auto& [key, member] : value.members()) findRankings(member, path + "/" + key, emperors, found);
}

}

// Every command played by each emperor in turn and twice over, in one world, after each has scored where a few
// commands let him: each emperor whom a ranking names stands in it at one place with one score, whoever asks.
TEST(OneWorld, EveryRankingPlacesEachEmperorAlikeWhoeverAsks) {
    Sandbox box;
    World world = TestServer().world();
    const char* marks[] = {"established", "newPlayer"};
    std::map<std::string, Json> sessions;
    for (const char* mark : marks) sessions[mark] = execute(world, {{"cmd", "Old.Login"}, {"Mark", mark}})["Session"];
    const Json none = Json::object();
    Call call(world, none, world.players["established"]);
    std::map<std::string, bool> names;
    for (const Emperor& one : emperors(call)) names[one.me.name] = one.playsHere;
    // What a festival's and a union's commands need to name, and what scores in them: a festival's goods used, a day's
    // fight in the union's dungeon.
    const Json fields = {{"activityId", 1}, {"unionId", 1}};
    const Json scoring = Json::array({{{"cmd", "CommonActivity.ShopBuy"}, {"index", 2}, {"num", 1}},
                                      {{"cmd", "CommonActivity.UseItem"}, {"ListIndex", 10102}, {"Num", 1}},
                                      {{"cmd", "UnionDungeon.Fight"}}});
    for (const char* mark : marks)
        for (Json request : scoring) execute(world, request.merge(fields).set("Session", sessions[mark]));
    std::set<std::string> commands = standInCommands(false);
    commands.erase("Old.GetRoleList");
    int compared = 0;
    for (const std::string& cmd : commands) {
        std::vector<std::pair<std::string, std::map<std::string, std::map<std::string, Standing>>>> views;
        for (int round = 0; round < 2; ++round) {
            for (const char* mark : marks) {
                Json reply;
                try {
                    reply = execute(world, Json{{"cmd", cmd}, {"Session", sessions[mark]}}.merge(fields));
                } catch (const std::exception&) {
                    continue;
                }
                views.emplace_back(mark, std::map<std::string, std::map<std::string, Standing>>{});
                findRankings(reply, "", names, views.back().second);
            }
        }
        for (std::size_t later = 1; later < views.size(); ++later) {
            const auto& [asker, view] = views[later];
            const auto& [before, earlier] = views[later - 1];
            for (const auto& [path, named] : view) {
                const auto* was = lookUp(earlier, path);
                if (!was) continue;
                for (const auto& [name, standing] : named) {
                    const Standing* seen = lookUp(*was, name);
                    ++compared;
                    EXPECT_TRUE(seen) << cmd << " " << path << ": " << name << " is missing when " << before
                                      << " asks, but not when " << asker << " asks";
                    if (!seen) continue;
                    EXPECT_EQ(seen->score, standing.score) << cmd << " " << path << " " << name;
                    EXPECT_EQ(seen->place, standing.place) << cmd << " " << path << " " << name;
                }
                for (const auto& [name, standing] : *was) {
                    EXPECT_TRUE(named.contains(name)) << cmd << " " << path << ": " << name << " is missing when "
                                                      << asker << " asks, but not when " << before << " asks";
                }
            }
        }
    }
    EXPECT_GT(compared, 50);
}
namespace {

/// A union's feature is named for it.
bool isUnionCommand(std::string cmd) {
    std::ranges::transform(cmd, cmd.begin(), [](unsigned char c) { return std::tolower(c); });
    return cmd.find("union") != std::string::npos || cmd.find("jiaochang") != std::string::npos;
}

/// What a reply holds that only a member's would: his union, his standing or his score in it; of a feature that is
/// not a union's, only his union and its standing.
void findMemberContent(const Json& value, const std::string& path, bool isUnions, std::vector<std::string>& found) {
    if (value.isArray()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            findMemberContent(value[Count(i)], path + "/" + std::to_string(i), isUnions, found);
        return;
    }
    if (!value.isObject()) return;
    for (const auto& [key, member] : value.members()) {
        const bool isUnion = key == "myUnion" || key == "hasUnion" || key == "myUnionRank" || key == "myUnionScore";
        const bool isOwn = isUnion || (isUnions && (key == "myScore" || key == "myRank" || key == "isSignUp"));
        if (isOwn && member.isTruthy() && member != Json(0) && member != Json("")) found.push_back(path + "/" + key);
        findMemberContent(member, path + "/" + key, isUnions, found);
    }
}

}

// The new player is in no union: a union's feature refuses him with a word, or answers him as one outside it, and
// gives him nothing; any other feature names no union of his.
TEST(OneWorld, AUnionsFeaturesHoldNothingOfAUnionForOneInNone) {
    Sandbox box;
    World world = TestServer().world();
    const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", "newPlayer"}})["Session"];
    int played = 0;
    for (const std::string& cmd : standInCommands(false)) {
        const bool isUnions = isUnionCommand(cmd);
        for (int round = 0; round < 2; ++round) {
            Json given = Json::array();
            Json reply;
            try {
                reply = execute(
                    world, {{"cmd", cmd}, {"Session", session}, {"activityId", 1}, {"awardType", 1}, {"progress", 1}},
                    &given);
            } catch (const std::exception&) {
                continue;
            }
            if (!isUnions) {
                std::vector<std::string> found;
                if (reply["Stat"] == Stat::success) findMemberContent(reply, "", false, found);
                EXPECT_TRUE(found.empty()) << cmd << " " << found.front() << " " << reply.dump();
                continue;
            }
            ++played;
            EXPECT_TRUE(given.empty()) << cmd << " gives " << given.dump();
            if (reply["Stat"] != Stat::success) {
                EXPECT_FALSE(reply["Message"].string().empty()) << cmd;
                continue;
            }
            std::vector<std::string> found;
            findMemberContent(reply, "", true, found);
            EXPECT_TRUE(found.empty()) << cmd << " " << found.front() << " " << reply.dump();
        }
    }
    EXPECT_GT(played, 20);
}
