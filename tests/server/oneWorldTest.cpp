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
constexpr const char* scoreFields[] = {"score", "value",  "point",     "growth",     "myScore", "num",
                                       "star",  "damage", "chapterId", "occupyTime", "Score"};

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

/// What one reply says of the rankings that it holds, by their paths.
struct View {
    std::string asker;
    /// Each emperor of the world whom a ranking names, with his standing.
    std::map<std::string, std::map<std::string, Standing>> named;
    /// Who stands at each place of a ranking, whoever he is.
    std::map<std::string, std::map<Count, std::string>> places;
    /// The place that the asker is told is his, by the path of the block that tells it.
    std::map<std::string, Count> myRanks;
    /// The score at each place of a ranking, whoever stands there.
    std::map<std::string, std::map<Count, std::string>> scores;
    /// A place that the reply tells as the asker's, his team's or his union's, with the score that it tells, by the
    /// path of the block that tells it and the field's name.
    std::map<std::string, Standing> told;
    /// The lists that rank areas or unions, which the emperors of one share, with the standing of each.
    std::map<std::string, std::map<std::string, Standing>> groupRankings;
};

/// The list at `listPath` is a member of the block at `path`.
bool isBeside(const std::string& listPath, const std::string& path) {
    return listPath.rfind(path + "/", 0) == 0 && listPath.find('/', path.size() + 1) == std::string::npos;
}

Count placeOf(const Json& row, std::size_t index) {
    for (const char* field : {"rank", "rankIndex"})
        if (row.isObject() && row[field].isNumber()) return row[field].count();
    return Count(index) + 1;
}

/// The lists of a reply that rank players by a score, and the places that it tells the asker are his.
void findRankings(const Json& value, const std::string& path, const std::map<std::string, bool>& emperors, View& view) {
    if (value.isArray()) {
        std::map<std::string, Standing> named;
        std::map<Count, std::string> places;
        std::map<Count, std::string> scores;
        bool ranks = false;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const Json& row = value[Count(i)];
            const std::string name = nameOf(row);
            if (name.empty() && row.isObject() && !scoreOf(row).empty()) {
                const std::string group = row["unionName"].isString()   ? row["unionName"].string()
                                          : row["UnionName"].isString() ? row["UnionName"].string()
                                          : row["areaStr"].isString()   ? row["areaStr"].string()
                                          : row.has("areaId")           ? row["areaId"].dump()
                                                                        : std::string();
                if (!group.empty()) view.groupRankings[path][group] = {placeOf(row, i), scoreOf(row)};
            }
            if (!scoreOf(row).empty()) scores[placeOf(row, i)] = scoreOf(row);
            if (name.empty() || scoreOf(row).empty() || row.has("Msg")) continue;
            ranks = true;
            places[placeOf(row, i)] = name;
            if (emperors.contains(name)) named[name] = {placeOf(row, i), scoreOf(row)};
        }
        // A team or a union lists its own members, which differ by who asks; a ranking lists the same players.
        std::string lower = path;
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        const bool isRanking = lower.find("rank") != std::string::npos || lower.find("top") != std::string::npos;
        if (ranks && isRanking) {
            view.named[path] = named;
            view.places[path] = places;
        }
        if (isRanking && !scores.empty()) view.scores[path] = scores;
        for (std::size_t i = 0; i < value.size(); ++i)
            findRankings(value[Count(i)], path + "/" + std::to_string(i), emperors, view);
        return;
    }
    if (!value.isObject()) return;
    if (value["myRank"].isNumber() && value["myRank"].count() > 0) view.myRanks[path] = value["myRank"].count();
    // A place told with its score: his own, his team's or his union's.
    for (const auto& [rank, score] :
         {std::pair{"myRank", "myScore"}, {"myTeamRank", "myTeamScore"}, {"myUnionRank", "myUnionScore"}}) {
        if (value[rank].isNumber() && value[rank].count() > 0 && value[score].isNumber())
            view.told[path + "/" + rank] = {value[rank].count(), value[score].dump()};
    }
    for (const auto& [key, member] : value.members()) findRankings(member, path + "/" + key, emperors, view);
}

/// What the commands of the races need to name, so that a bare request scores where a player's would.
const Json raceFields = {{"activityId", 1}, {"unionId", 1},  {"id", 1},       {"answer", 1},   {"ministerId", 1},
                         {"fightType", 1},  {"tripodId", 1}, {"areaType", 1}, {"rankType", 1}, {"type", 1}};

/// The commands that score only when asked for something more, played as each emperor before the rest.
const std::vector<Json> scoring = {
    {{"cmd", "CommonActivity.ShopBuy"}, {"index", 2}, {"num", 1}},
    {{"cmd", "CommonActivity.UseItem"}, {"ListIndex", 10102}, {"Num", 1}},
    {{"cmd", "UnionDungeon.Fight"}},
    {{"cmd", "JiaoChangUnion.Fight"}, {"fightType", 1}},
    {{"cmd", "Havoc.Fight"}, {"id", 1}, {"ministerId", 1}},
    {{"cmd", "DragonGuardian.LightVein"}, {"answer", 1}},
    {{"cmd", "TeamDragonVein.LightVein"}, {"answer", 1}},
    {{"cmd", "DoubleAppraisal.CreateTeam"}, {"teamName", "鉴宝"}},
    {{"cmd", "DoubleAppraisal.Reveal"}, {"chapterId", 1}, {"posX", 0}, {"posY", 0}},
    {{"cmd", "DoubleAppraisal.Reveal"}, {"chapterId", 1}, {"posX", 0}, {"posY", 1}},
    {{"cmd", "Desert.ExploreArabStage"}},
    {{"cmd", "Desert.TurnArabSquare"}, {"pos", {3, 5}}},
    {{"cmd", "Desert.TurnArabSquare"}, {"pos", {3, 4}}},
    {{"cmd", "Throne.Explore"}, {"areaType", 1}},
};

}

// Every command played by each emperor in turn and twice over, in one world, after each has played every command
// twice and scored where a few more commands let him: each emperor whom a ranking names stands in it at one place
// with one score, whoever asks.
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
    std::set<std::string> commands = standInCommands(false);
    commands.erase("Old.GetRoleList");
    const auto play = [&](const char* mark, Json request) {
        try {
            return execute(world, Json(raceFields).merge(request).set("Session", sessions[mark]));
        } catch (const std::exception&) {
            return Json();
        }
    };
    for (const char* mark : marks) {
        for (const Json& request : scoring) play(mark, request);
        for (int round = 0; round < 2; ++round)
            for (const std::string& cmd : commands) play(mark, {{"cmd", cmd}});
    }
    int compared = 0;
    const std::set<std::string> ownCommands = standInCommands(false);
    // Every command, those that only a stored reply answers too, and the races, each by its kind.
    std::vector<std::pair<std::string, Json>> asks;
    for (const std::string& cmd : standInCommands(true))
        if (cmd != "Old.GetRoleList") asks.emplace_back(cmd, Json::object());
    for (const int kind : {1, 3, 5, 7}) asks.emplace_back("4800", Json{{"RankType", kind}});
    for (const auto& [cmd, asked] : asks) {
        std::vector<View> views;
        for (int round = 0; round < 2; ++round) {
            for (const char* mark : marks) {
                const Json reply = play(mark, Json(asked).set("cmd", cmd));
                if (reply.isNull()) continue;
                views.push_back({meOf(world.players[mark]).name});
                findRankings(reply, "", names, views.back());
            }
        }
        for (std::size_t later = 0; later < views.size(); ++later) {
            const View& view = views[later];
            // The place that he is told is his is the place where a ranking beside it lists him.
            for (const auto& [path, myRank] : view.myRanks) {
                for (const auto& [listPath, places] : view.places) {
                    if (!isBeside(listPath, path)) continue;
                    const auto his = std::ranges::find(places, view.asker, [](const auto& at) { return at.second; });
                    if (his == places.end()) continue;
                    ++compared;
                    EXPECT_EQ(his->first, myRank)
                        << cmd << " " << path << " tells " << view.asker << " that he stands at " << myRank
                        << ", where " << listPath << " lists him at " << his->first;
                }
            }
            // A place told with its score is a place of a ranking beside it that holds that score. A stored reply
            // tells the place and the score that it was stored with.
            for (const auto& [field, standing] : view.told) {
                if (!ownCommands.contains(cmd)) break;
                const std::string path = field.substr(0, field.rfind('/'));
                bool isListed = false, agrees = false;
                for (const auto& [listPath, scores] : view.scores) {
                    const std::string* there = isBeside(listPath, path) ? lookUp(scores, standing.place) : nullptr;
                    isListed = isListed || there;
                    agrees = agrees || (there && *there == standing.score);
                }
                ++compared;
                EXPECT_TRUE(!isListed || agrees)
                    << cmd << " " << field << " tells " << view.asker << " place " << standing.place << " with "
                    << standing.score << ", which the ranking beside it gives another score";
            }
            if (later == 0) continue;
            const View& earlier = views[later - 1];
            // No two emperors stand at one place, unless it is their area's or their union's. A stored reply tells
            // whoever asks the place that it was stored with.
            for (const auto& [path, myRank] : view.myRanks) {
                const Count* theirs = lookUp(earlier.myRanks, path);
                if (!theirs || earlier.asker == view.asker || !ownCommands.contains(cmd)) continue;
                if (std::ranges::any_of(view.groupRankings,
                                        [&](const auto& list) { return isBeside(list.first, path); }))
                    continue;
                EXPECT_NE(*theirs, myRank) << cmd << " " << path << " tells both " << earlier.asker << " and "
                                           << view.asker << " that he stands at " << myRank;
            }
            // Each area or union of their ranking stands at one place with one score, whoever asks.
            for (const auto& [path, areas] : view.groupRankings) {
                const auto* was = lookUp(earlier.groupRankings, path);
                if (!was) continue;
                ++compared;
                EXPECT_EQ(*was, areas) << cmd << " " << path << " ranks them otherwise when " << view.asker
                                       << " asks than when " << earlier.asker << " asks";
            }
            for (const auto& [path, named] : view.named) {
                const auto* was = lookUp(earlier.named, path);
                if (!was) continue;
                for (const auto& [name, standing] : named) {
                    const Standing* seen = lookUp(*was, name);
                    ++compared;
                    EXPECT_TRUE(seen) << cmd << " " << path << ": " << name << " is missing when " << earlier.asker
                                      << " asks, but not when " << view.asker << " asks";
                    if (!seen) continue;
                    EXPECT_EQ(seen->score, standing.score) << cmd << " " << path << " " << name;
                    EXPECT_EQ(seen->place, standing.place) << cmd << " " << path << " " << name;
                }
                for (const auto& [name, standing] : *was) {
                    EXPECT_TRUE(named.contains(name))
                        << cmd << " " << path << ": " << name << " is missing when " << view.asker
                        << " asks, but not when " << earlier.asker << " asks";
                }
            }
        }
    }
    EXPECT_GT(compared, 50);
}
namespace {

/// A union's feature is named for it; the drill ground of the unions is the stand-in's own.
bool isUnionCommand(std::string cmd) {
    const bool isOwn = standInCommands(false).contains(cmd);
    std::ranges::transform(cmd, cmd.begin(), [](unsigned char c) { return std::tolower(c); });
    return cmd.find("union") != std::string::npos || (isOwn && cmd.find("jiaochang") != std::string::npos);
}

/// The union's parts of features that are not the union's own: the union's race and its claim, and the union's
/// channel of chat.
const std::vector<std::pair<std::string, Json>> unionParts = {
    {"4800", {{"RankType", 5}}},
    {"4801", {{"RankType", 5}}},
    {"4802", {{"RankType", 5}}},
    {"Rally.ReciveRewards", {{"rankType", 5}}},
    {"Chat.Receive", {{"ChatId", 2}}},
    {"Chat.ReceivePub", {{"ChatId", 2}}},
    {"Chat.Send", {{"ChatId", 2}, {"Msg", "众爱卿安好"}}},
    {"Chat.SendPub", {{"ChatId", 2}, {"Msg", "众爱卿安好"}}},
    {"chat.Share", {{"chatId", 2}, {"msg", "众爱卿安好"}}},
};

/// The union's commands that answer one outside any union as such, instead of refusing him: the drill ground's
/// ranking of the unions, and the search for a union and the application to join it. The parts above may answer him
/// so too.
bool answersOutsiders(const std::string& cmd) {
    return cmd == "JiaoChangUnion.rank" || cmd == "Union.Search" || cmd == "Union.Apply";
}

/// What a reply holds that only a member's would: his union, his standing or his score in it, or what its members
/// said; of a feature that is not a union's, only his union and its standing.
void findMemberContent(const Json& value, const std::string& path, bool isUnions, std::vector<std::string>& found) {
    if (value.isArray()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            findMemberContent(value[Count(i)], path + "/" + std::to_string(i), isUnions, found);
        return;
    }
    if (!value.isObject()) return;
    static const std::set<std::string> union_ = {"myUnion", "hasUnion", "myUnionRank", "myUnionScore"};
    static const std::set<std::string> own = {"myScore", "myRank", "isSignUp", "MyRank", "MyGrowth", "MsgList"};
    for (const auto& [key, member] : value.members()) {
        const bool isOwn = union_.contains(key) || (isUnions && own.contains(key));
        if (isOwn && member.isTruthy() && member != Json(0) && member != Json("") && member != Json::array())
            found.push_back(path + "/" + key);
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
    std::vector<std::tuple<std::string, Json, bool>> requests;
    for (const auto& [cmd, asked] : unionParts) requests.emplace_back(cmd, asked, true);
    for (const std::string& cmd : standInCommands(true)) requests.emplace_back(cmd, Json::object(), false);
    const Json fields = {{"activityId", 1}, {"awardType", 1}, {"progress", 1}, {"unionId", 1}, {"id", 1}};
    int played = 0;
    for (const auto& [cmd, asked, isUnionPart] : requests) {
        const bool isUnions = isUnionPart || isUnionCommand(cmd);
        for (int round = 0; round < 2; ++round) {
            Json given = Json::array();
            Json reply;
            try {
                reply = execute(world, Json(fields).merge(asked).set("cmd", cmd).set("Session", session), &given);
            } catch (const std::exception&) {
                continue;
            }
            std::vector<std::string> found;
            if (!isUnions) {
                if (reply["Stat"] == Stat::success) findMemberContent(reply, "", false, found);
                EXPECT_TRUE(found.empty()) << cmd << " " << found.front() << " " << reply.dump();
                continue;
            }
            ++played;
            EXPECT_TRUE(given.empty()) << cmd << " gives " << given.dump();
            const bool mayAnswer = isUnionPart || answersOutsiders(cmd);
            if (reply["Stat"] != Stat::success && !mayAnswer) {
                EXPECT_FALSE(reply["Message"].string().empty()) << cmd;
                continue;
            }
            EXPECT_TRUE(mayAnswer) << cmd << " answers one in no union as a member: " << reply.dump();
            findMemberContent(reply, "", true, found);
            EXPECT_TRUE(found.empty()) << cmd << " " << found.front() << " " << reply.dump();
        }
    }
    EXPECT_GT(played, 40);
}

// Yesterday's desert boss was fought by the emperor who reigned yesterday, who is told his place on it once; the new
// emperor, who was not there, is told none and given nothing for it.
TEST(OneWorld, OnlyAnEmperorWhoReignedYesterdayHasAResultOfYesterdaysBoss) {
    Sandbox box;
    World world = TestServer().world();
    for (const auto& [mark, wasThere] : {std::pair{"established", true}, {"newPlayer", false}}) {
        SCOPED_TRACE(mark);
        const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", mark}})["Session"];
        Json given = Json::array();
        const Json first = execute(world, {{"cmd", "Desert.Enter"}, {"Session", session}}, &given);
        EXPECT_EQ(first["Body"]["bossData"]["myBossRankData"].exists(), wasThere);
        EXPECT_EQ(!given.empty(), wasThere) << given.dump();
        const Json again = execute(world, {{"cmd", "Desert.Enter"}, {"Session", session}});
        EXPECT_FALSE(again["Body"]["bossData"]["myBossRankData"].exists());
    }
}
