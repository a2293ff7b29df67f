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
#include "support/tripodFinal.hpp"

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
    /// An emperor whom one ranking lists twice, with the ranking's path.
    std::vector<std::string> twice;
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
        std::vector<std::string> twice;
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
            if (emperors.contains(name) && named.contains(name)) twice.push_back(path + " " + name);
            places[placeOf(row, i)] = name;
            if (emperors.contains(name)) named[name] = {placeOf(row, i), scoreOf(row)};
        }
        // A team or a union lists its own members, which differ by who asks; a ranking lists the same players.
        std::string lower = path;
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        const bool isRanking = lower.find("rank") != std::string::npos || lower.find("top") != std::string::npos;
        if (ranks && isRanking) {
            view.twice.insert(view.twice.end(), twice.begin(), twice.end());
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
    {{"cmd", "Throne.Explore"}, {"tripodId", 5}, {"areaType", 1}},
};

/// The world in which both emperors reign, each logged in by his mark.
struct Reign {
    Reign() {
        for (const char* mark : marks)
            sessions[mark] = execute(world, {{"cmd", "Old.Login"}, {"Mark", mark}})["Session"];
    }
    /// The reply to `request` as the emperor of `mark` sends it; `given`, when there is one, receives what it gives.
    Json play(const std::string& mark, Json request, Json* given = nullptr) {
        return execute(world, request.set("Session", sessions.at(mark)), given);
    }
    Json body(const std::string& mark, Json request, Json* given = nullptr) {
        return play(mark, std::move(request), given)["Body"];
    }
    Json body(const std::string& mark, const char* cmd) { return body(mark, {{"cmd", cmd}}); }
    /// The request with what the races need to name, as a bare request; nothing when the stand-in cannot play it.
    Json tryPlay(const std::string& mark, const Json& request, Json* given = nullptr) {
        try {
            return play(mark, Json(raceFields).merge(request), given);
        } catch (const std::exception&) {
            return Json();
        }
    }
    Me me(const std::string& mark) { return meOf(world.players[mark]); }

    static constexpr const char* marks[] = {"established", "newPlayer"};
    World world = TestServer().world();
    std::map<std::string, Json> sessions;
};

}

// Every command played by each emperor in turn and twice over, in one world, after each has played every command
// twice and scored where a few more commands let him: each emperor whom a ranking names stands in it at one place
// with one score, whoever asks.
TEST(OneWorld, EveryRankingPlacesEachEmperorAlikeWhoeverAsks) {
    Sandbox box;
    Reign run;
    World& world = run.world;
    const Json none = Json::object();
    Call call(world, none, world.players["established"]);
    std::map<std::string, bool> names;
    for (const Emperor& one : emperors(call)) names[one.me.name] = one.playsHere;
    std::set<std::string> commands = standInCommands(false);
    commands.erase("Old.GetRoleList");
    const auto play = [&](const char* mark, const Json& request) { return run.tryPlay(mark, request); };
    for (const char* mark : Reign::marks) {
        for (const Json& request : scoring) play(mark, request);
        for (int round = 0; round < 2; ++round)
            for (const std::string& cmd : commands) play(mark, {{"cmd", cmd}});
    }
    int compared = 0;
    // Every command, those that only a stored reply answers too, and the races, each by its kind.
    std::vector<std::pair<std::string, Json>> asks;
    for (const std::string& cmd : standInCommands(true))
        if (cmd != "Old.GetRoleList") asks.emplace_back(cmd, Json::object());
    for (const int kind : {1, 3, 5, 7}) asks.emplace_back("4800", Json{{"RankType", kind}});
    for (const auto& [cmd, asked] : asks) {
        std::vector<View> views;
        for (int round = 0; round < 2; ++round) {
            for (const char* mark : Reign::marks) {
                const Json reply = play(mark, Json(asked).set("cmd", cmd));
                if (reply.isNull()) continue;
                views.push_back({meOf(world.players[mark]).name});
                findRankings(reply, "", names, views.back());
            }
        }
        for (std::size_t later = 0; later < views.size(); ++later) {
            const View& view = views[later];
            for (const std::string& listed : view.twice) ADD_FAILURE() << cmd << " " << listed << " stands twice on it";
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
            // A place told with its score is a place of a ranking beside it that holds that score.
            for (const auto& [field, standing] : view.told) {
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
            // No two emperors stand at one place, unless it is their area's or their union's.
            for (const auto& [path, myRank] : view.myRanks) {
                const Count* theirs = lookUp(earlier.myRanks, path);
                if (!theirs || earlier.asker == view.asker) continue;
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

/// A union's feature is named for it; the drill ground of the unions is the stand-in's own, beside the personal drill
/// ground's commands.
bool isUnionCommand(std::string cmd) {
    const bool isOwn = standInCommands(false).contains(cmd) && !storedReplies::findIn("jiaoChang", cmd);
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

// A world begun today holds no boss fight of yesterday: neither the emperor of long standing nor the new one is told a
// place on a boss he never struck, or given anything for it.
TEST(OneWorld, NoEmperorHasAResultOfABossHeNeverStruck) {
    Sandbox box;
    World world = TestServer().world();
    for (const char* mark : {"established", "newPlayer"}) {
        SCOPED_TRACE(mark);
        const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", mark}})["Session"];
        Json given = Json::array();
        const Json first = execute(world, {{"cmd", "Desert.Enter"}, {"Session", session}}, &given);
        EXPECT_FALSE(first["Body"]["bossData"]["myBossRankData"].exists());
        EXPECT_TRUE(given.empty()) << given.dump();
    }
}

namespace {

/// A stored ranking as one command's reply holds it, and where the established emperor stands on it.
struct StoredCase {
    const char* cmd;
    /// The block that holds the list and tells him his place.
    std::string block;
    const char* list;
    const char* score;
    /// The field that numbers the rows, where they carry one.
    const char* place;
    const char* myScore;
    /// The tally of his record that ranks him.
    std::vector<std::string> tally;
};

const Json& at(const Json& value, const std::string& path) {
    const Json* part = &value;
    for (std::size_t from = 0; from < path.size();) {
        const std::size_t to = std::min(path.find('/', from), path.size());
        const std::string key = path.substr(from, to - from);
        part =
            key.find_first_not_of("0123456789") == std::string::npos ? &(*part)[Count(std::stoll(key))] : &(*part)[key];
        from = to + 1;
    }
    return *part;
}

}

// A ranking that keeps the form of its stored reply lists its rows highest first, numbered by their places, as many as
// it was stored with; the emperor stands where his record's score puts him and is told that place and score, beyond
// the list too, and a higher score in his record lifts him.
TEST(OneWorld, AStoredRankingPlacesTheSenderByHisRecordInItsOwnForm) {
    const StoredCase cases[] = {
        {"Fortune.GetRank", "Body/daysList/0", "rankList", "luckyValue", "", "myLuckyValue", {"fortuneLuck", "0"}},
        {"Bandit.GetStageReport", "Body/boss", "rankList", "value", "rank", "value", {"bandits", "bossDamage"}},
        {"PlatLuBan.EnterRank", "Body", "rankList", "score", "rankIndex", "myScore", {"luBanScore"}},
        {"LotusLampGift.Rank", "Body", "rank", "score", "rank", "myScore", {"lotusLamps"}},
        {"CrossAnabasis.GetRank", "Body/personalRank", "rankList", "score", "", "myScore", {"crossAnabasisScore"}},
    };
    for (const StoredCase& one : cases) {
        SCOPED_TRACE(one.cmd);
        Sandbox box;
        World world = TestServer().world();
        const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", "established"}})["Session"];
        const auto ask = [&] { return at(execute(world, {{"cmd", one.cmd}, {"Session", session}}), one.block); };
        const Json block = ask();
        const Json& rows = block[one.list];
        ASSERT_FALSE(rows.empty());
        ASSERT_LE(rows.size(), at(storedReplies::find(one.cmd)->envelope, one.block)[one.list].size());
        for (Count place = 1; place <= Count(rows.size()); ++place) {
            const Json& row = rows[place - 1];
            if (*one.place) {
                EXPECT_EQ(row[one.place].count(), place);
            }
            if (place > 1) {
                EXPECT_LE(row[one.score].count(), rows[place - 2][one.score].count()) << place;
            }
        }
        Json tallied = world.players["established"]["tallies"];
        for (const std::string& key : one.tally) tallied = Json(at(tallied, key));
        const Count myRank = block["myRank"].count();
        EXPECT_EQ(block[one.myScore].count(), tallied.count());
        ASSERT_GT(myRank, 0);
        if (myRank <= Count(rows.size())) {
            EXPECT_EQ(rows[myRank - 1][one.score].count(), tallied.count());
        } else {
            EXPECT_GE(rows[rows.size() - 1][one.score].count(), tallied.count());
        }
        // Above everyone, he heads the list.
        Json* kept = &world.players["established"].edit("tallies");
        for (std::size_t i = 0; i + 1 < one.tally.size(); ++i) kept = &kept->edit(one.tally[i]);
        if (one.tally.back() == "0")
            kept->editItems()[0] = Json(Count(1'000'000'000'000));
        else
            kept->set(one.tally.back(), Count(1'000'000'000'000));
        EXPECT_EQ(ask()["myRank"].count(), 1);
    }
}

// A race's hub and the pages of its rewards tell the sender the place and the score that its ranking gives him.
TEST(OneWorld, ARankingsHubAndRewardsTellThePlaceThatItGives) {
    struct Told {
        const char* cmd;
        std::string place, score;
        const char* ranking;
        std::string myRank, myScore;
    };
    const Told cases[] = {
        {"sprint.EnterReward", "Body/person/rank", "Body/person/growth", "sprint.EnterRank", "Body/myRank",
         "Body/myGrowth"},
        {"sprint.EnterCrossUnion", "Body/myData/rank", "Body/myData/growth", "sprint.EnterCrossUnionRank",
         "Body/personalRank/myRank", "Body/personalRank/myGrowth"},
        {"sprint.EnterCrossUnionReward", "Body/person/rank", "Body/person/growth", "sprint.EnterCrossUnionRank",
         "Body/personalRank/myRank", "Body/personalRank/myGrowth"},
        {"sprint.EnterCrossUnionReward", "Body/union/rank", "Body/union/growth", "sprint.EnterCrossUnionRank",
         "Body/unionRank/unionRank", "Body/unionRank/unionGrowth"},
        {"CrossAnabasis.RankReward", "Body/myRank", "Body/myScore", "CrossAnabasis.GetRank", "Body/personalRank/myRank",
         "Body/personalRank/myScore"},
        {"CrossAnabasis.RankReward", "Body/myUnionRank", "Body/myUnionRank", "CrossAnabasis.GetRank",
         "Body/unionRank/myRank", "Body/unionRank/myRank"},
        {"PlatLuBan.GetRankReward", "Body/myRank", "Body/myScore", "PlatLuBan.EnterRank", "Body/myRank",
         "Body/myScore"},
        {"LotusLampGift.Award", "Body/rankReward/myRank", "Body/rankReward/myRank", "LotusLampGift.Rank", "Body/myRank",
         "Body/myRank"},
    };
    Sandbox box;
    World world = TestServer().world();
    const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", "established"}})["Session"];
    for (const Told& one : cases) {
        SCOPED_TRACE(one.cmd + (" " + one.place));
        const Json told = execute(world, {{"cmd", one.cmd}, {"Session", session}});
        const Json ranked = execute(world, {{"cmd", one.ranking}, {"Session", session}});
        EXPECT_GT(at(ranked, one.myRank).count(), 0);
        EXPECT_EQ(at(told, one.place).count(), at(ranked, one.myRank).count());
        EXPECT_EQ(at(told, one.score).count(), at(ranked, one.myScore).count());
    }
}

// A team of the hunt is one record of the world: the emperors who join it, freely or by the leader's leave, see the
// same members and the same score, each marked as himself, and the team's row on the ranking is that score. The next
// round of the calendar forms its teams afresh.
TEST(OneWorld, TheEmperorsOfOneHuntingTeamShareItsMembersAndScore) {
    for (const bool isLed : {false, true}) {
        SCOPED_TRACE(isLed ? "a team that one of them leads" : "a stand-in team that anyone may join");
        Sandbox box;
        Reign run;
        World& world = run.world;
        const auto play = [&](int who, const char* cmd, Json fields = Json::object()) {
            return run.play(Reign::marks[who], fields.set("cmd", cmd));
        };
        // The world's others who hunt in the stand-in team.
        Count standIns = 0;
        for (const Json& row : play(1, "TeamDragonVein.GetOptionalTeams")["Body"]["teamList"])
            if (row["id"] == 101) standIns = row["curMate"].count();
        ASSERT_GT(standIns, 0) << "the world's others hunt in it";
        if (isLed) {
            ASSERT_EQ(play(0, "TeamDragonVein.CreateTeam", {{"teamName", "同心"}, {"isFreeJoin", false}})["Stat"], 1);
            Json offered;
            for (const Json& row : play(1, "TeamDragonVein.GetOptionalTeams")["Body"]["teamList"])
                if (row["teamName"] == "同心") offered = row;
            ASSERT_TRUE(offered.exists()) << "the other may ask to join it";
            EXPECT_EQ(play(1, "TeamDragonVein.ApplyTeam", {{"id", offered["id"]}})["Body"]["isJoinSuccess"], false);
            Json asked;
            for (const Json& row : play(0, "TeamDragonVein.GetApplyList")["Body"]["applyList"])
                if (row["name"] != "蒙挚" && row["name"] != "夏冬") asked = row;
            ASSERT_TRUE(asked.exists()) << "his request reaches the leader";
            EXPECT_EQ(play(0, "TeamDragonVein.HandleApply", {{"id", asked["id"]}, {"type", 1}})["Stat"], 1);
        } else {
            for (int who : {0, 1}) {
                EXPECT_EQ(play(who, "TeamDragonVein.ApplyTeam", {{"id", 101}})["Body"]["isJoinSuccess"], true);
            }
        }
        for (int who : {0, 1, 1}) play(who, "TeamDragonVein.OpenDragonVeinBox");
        std::vector<std::vector<std::string>> names(2);
        std::vector<std::string> selves;
        std::vector<Count> scores, ranks;
        for (int who : {0, 1}) {
            Count total = 0, marked = 0;
            for (const Json& mate : play(who, "TeamDragonVein.GetTeamInfo")["Body"]["teammateList"]) {
                names[who].push_back(mate["name"].string());
                total += mate["score"].count();
                if (mate["isMe"].boolean()) ++marked, selves.push_back(mate["name"].string());
            }
            EXPECT_EQ(marked, 1) << who;
            const Json teams = play(who, "TeamDragonVein.Rank")["Body"]["teamRank"];
            EXPECT_EQ(teams["myTeamScore"].count(), total) << who;
            ASSERT_GT(teams["myTeamRank"].count(), 0) << who;
            EXPECT_EQ(teams["list"][teams["myTeamRank"].count() - 1]["score"].count(), total) << who;
            scores.push_back(total);
            ranks.push_back(teams["myTeamRank"].count());
        }
        EXPECT_EQ(names[0], names[1]);
        EXPECT_EQ(names[0].size(), std::size_t(isLed ? 2 : 2 + standIns));
        ASSERT_EQ(selves.size(), 2u);
        EXPECT_NE(selves[0], selves[1]);
        EXPECT_EQ(scores[0], scores[1]);
        EXPECT_EQ(ranks[0], ranks[1]);

        // The next round of the hunt forms its teams afresh.
        world.clockOffset += 9 * 86'400;
        for (int who : {0, 1}) {
            EXPECT_EQ(play(who, "TeamDragonVein.GetTeamInfo")["Stat"], 0) << who;
            EXPECT_EQ(play(who, "TeamDragonVein.Rank")["Body"]["teamRank"]["myTeamRank"], 0) << who;
        }
        EXPECT_EQ(play(1, "TeamDragonVein.ApplyTeam", {{"id", 101}})["Body"]["isJoinSuccess"], true);
        EXPECT_EQ(play(1, "TeamDragonVein.GetTeamInfo")["Body"]["teammateList"].size(), std::size_t(1 + standIns));
    }
}

namespace {

/// An activity, as one who takes part and one who does not meet it.
struct Activity {
    const char* name;
    /// The commands by which one takes part: signs up, fights, occupies, sends his ministers.
    std::set<std::string> joins;
    /// Its rankings, reward pages and occupation lists, each asked for twice.
    std::vector<Json> pages;
    /// What it pays to those who earned it.
    std::vector<Json> claims;
};

std::vector<Json> regionRanks() {
    std::vector<Json> pages;
    for (int tripodId = 1; tripodId <= 9; ++tripodId)
        pages.push_back({{"cmd", "Throne.EnterRegionRank"}, {"tripodId", tripodId}});
    return pages;
}

const std::vector<Activity>& activities() {
    static const std::vector<Activity> all = {
        {"the cross-server expedition",
         {"Anabasis.SetLineUps"},
         {{{"cmd", "Anabasis.AreaLeaderBorad"}},
          {{"cmd", "Anabasis.AreaStar"}},
          {{"cmd", "Anabasis.RankRewards"}},
          {{"cmd", "Anabasis.ServerRewards"}},
          {{"cmd", "Anabasis.PersonalAchievement"}},
          {{"cmd", "Anabasis.Enter"}, {"enterType", 1}}},
         {{{"cmd", "Anabasis.GetServerRewards"}},
          {{"cmd", "Anabasis.GetRankRewards"}},
          {{"cmd", "Anabasis.GetPersonalRewards"}, {"id", 71}, {"progress", 1}},
          {{"cmd", "Anabasis.OneKeyAchievementReward"}}}},
        {"the tripods",
         {"Throne.Signup", "Throne.Occupy", "Throne.Dispatch", "Throne.OneKeyDispatch", "Throne.Revive",
          "Throne.Shield"},
         [] {
             std::vector<Json> pages = regionRanks();
             pages.push_back({{"cmd", "Throne.EnterReward"}});
             pages.push_back({{"cmd", "Throne.EnterMap"}});
             pages.push_back({{"cmd", "Throne.EnterFinal"}});
             pages.push_back({{"cmd", "Throne.EnterRank"}});
             return pages;
         }(),
         {{{"cmd", "Throne.RegionAward"}, {"tripodId", 1}},
          {{"cmd", "Throne.RegionExchange"}, {"getType", 1}, {"tripodId", 1}},
          {{"cmd", "Throne.RegionExchange"}, {"getType", 2}}}},
        {"the desert boss",
         {"DesertBoss.Send", "DesertBoss.Revive", "DesertBoss.SubmitScore", "DesertBoss.ChooseTreasureBox"},
         {{{"cmd", "DesertBoss.EnterRank"}},
          {{"cmd", "DesertBoss.DamageRank"}},
          {{"cmd", "DesertBoss.RewardInfo"}},
          {{"cmd", "DesertBoss.RewardResponse"}},
          {{"cmd", "DesertBoss.Mall"}},
          {{"cmd", "Desert.ZombieEnter"}},
          {{"cmd", "Desert.Enter"}}},
         {{{"cmd", "DesertBoss.SubmitScore"}, {"score", 1000}},
          {{"cmd", "DesertBoss.ChooseTreasureBox"}, {"score", 10}}}},
    };
    return all;
}

/// Where a reply places the asker, gives him a score or offers him a claim: a place of his own above nothing, a score
/// of his own above nothing, a claim state that may be claimed, a result of his, a seat of his in a fight. A score told
/// beside the enemy's is his side's, not his.
void findOwnStanding(const Json& value, const std::string& path, std::vector<std::string>& found) {
    if (value.isArray()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            findOwnStanding(value[Count(i)], path + "/" + std::to_string(i), found);
        return;
    }
    if (!value.isObject()) return;
    const auto above = [](const Json& field) { return field.isNumber() && field.count() > 0; };
    const bool isSides = value.has("enemyScore");
    for (const auto& [key, member] : value.members()) {
        const std::string at = path + "/" + key;
        const bool isPlace = key == "myRank" || key == "currentRank" || key == "myTeamRank";
        const bool isScore = (key == "myScore" && !isSides) || key == "currentScore" || key == "myOccupyTime" ||
                             key == "CurlZombieIntegral";
        const bool isClaim = (key == "getAwardState" && member == Json(0)) ||
                             ((key == "rankAwardFlag" || key == "achieveFlag" || key == "activityAwardFlag" ||
                               key == "totalRankRedPoint") &&
                              member == Json(1)) ||
                             (key == "awardState" && member == Json(2)) ||
                             (key == "damageRedPoint" && std::ranges::count(member.items(), Json(1)) > 0) ||
                             (key == "state" && member == Json(0) && path.find("Reward") != std::string::npos) ||
                             (key == "fightRounds" && above(member) && path.find("rankList") == std::string::npos) ||
                             key == "myBossRankData" || (key == "isMyBoss" && member.isTruthy()) ||
                             (key == "isMe" && member == Json(1)) || (key == "isAudience" && member == Json(0));
        const bool isOwnRow = key == "myRankData" && (above(member["rank"]) || above(member["score"]));
        if (((isPlace || isScore) && above(member)) || isClaim || isOwnRow) found.push_back(at + " " + member.dump());
        if (!isOwnRow) findOwnStanding(member, at, found);
    }
}

}

// The new emperor plays every command but those by which one takes part in these activities, while the established
// one takes part in them: no ranking, reward page or occupation list of an activity that he took no part in names him,
// gives him a place or a score, or offers him a claim, and claiming there gives him nothing.
TEST(OneWorld, OneWhoTookNoPartIsPlacedNowhereAndHasNothingToClaim) {
    Sandbox box;
    Reign run;
    World& world = run.world;
    const auto play = [&](const char* mark, const Json& request, Json* given = nullptr) {
        return run.tryPlay(mark, request, given);
    };
    std::set<std::string> joins;
    for (const Activity& activity : activities()) joins.insert(activity.joins.begin(), activity.joins.end());
    std::set<std::string> commands = standInCommands(false);
    commands.erase("Old.GetRoleList");
    // The established emperor signs up, occupies and fights; the new one reads and plays everything else.
    for (const std::string& cmd : joins) play("established", {{"cmd", cmd}, {"isOneKey", true}});
    world.clockOffset += 60;
    for (int round = 0; round < 2; ++round) {
        for (const std::string& cmd : commands) {
            if (!joins.contains(cmd)) play("newPlayer", {{"cmd", cmd}});
        }
    }
    const std::string newcomer = meOf(world.players["newPlayer"]).name;
    const std::map<std::string, bool> names = {{newcomer, true}};
    int read = 0;
    for (const Activity& activity : activities()) {
        SCOPED_TRACE(activity.name);
        for (int round = 0; round < 2; ++round) {
            for (const Json& page : activity.pages) {
                const Json reply = play("newPlayer", page);
                if (reply["Stat"] != Stat::success) continue;
                ++read;
                View view{newcomer};
                findRankings(reply, "", names, view);
                for (const auto& [path, named] : view.named)
                    EXPECT_FALSE(named.contains(newcomer)) << page.dump() << " ranks him at " << path;
                std::vector<std::string> found;
                findOwnStanding(reply["Body"], "", found);
                for (const std::string& standing : found) ADD_FAILURE() << page.dump() << " " << standing;
            }
        }
        for (const Json& claim : activity.claims) {
            Json given = Json::array();
            play("newPlayer", claim, &given);
            EXPECT_TRUE(given.empty()) << claim.dump() << " gives him " << given.dump();
        }
    }
    EXPECT_GT(read, 30);
}

// The expedition's area award is the round's, given on its day of rewards: the new emperor, who took no part, is
// offered and given nothing; the established one, who counts as signed up, is offered nothing while the battle runs,
// and then what his record earned: the participation award, with the winners' award on top only when his area won.
// The reward page offers what the claim pays, and the claim pays it once.
TEST(OneWorld, TheExpeditionsAreaAwardPaysEachEmperorWhatHeEarned) {
    Sandbox box;
    for (const bool isWon : {true, false}) {
        SCOPED_TRACE(isWon ? "his area won" : "his area lost");
        Reign run;
        const auto offered = [&](const char* mark) { return run.body(mark, "Anabasis.ServerRewards"); };
        const auto claim = [&](const char* mark, Json& given) {
            given = Json::array();
            return run.play(mark, {{"cmd", "Anabasis.GetServerRewards"}}, &given);
        };
        Json given;
        for (const char* mark : Reign::marks) {
            SCOPED_TRACE(mark);
            EXPECT_EQ(offered(mark)["getAwardState"], -1) << "the battle runs";
            EXPECT_EQ(claim(mark, given)["Stat"], Stat::refused);
            EXPECT_TRUE(given.empty()) << given.dump();
        }
        // The world's battles decide: the first round of the calendar whose battle his area ended so.
        const auto toItsDayOfRewards = [&] {
            run.world.clockOffset += run.body("established", "Anabasis.Enter")["endCd"].count() + 3600;
        };
        toItsDayOfRewards();
        for (int round = 0; round < 12 && (run.body("established", "Anabasis.Enter")["isWin"] == 1) != isWon; ++round) {
            run.world.clockOffset += run.body("established", "Anabasis.Enter")["awardEndCd"].count() + 2 * 86'400;
            toItsDayOfRewards();
        }
        const Json settled = run.body("established", "Anabasis.Enter");
        ASSERT_EQ(settled["isWin"], isWon ? 1 : 4);
        for (int look = 0; look < 12; ++look) run.body("established", "Anabasis.Enter");
        const Json later = run.body("established", "Anabasis.Enter");
        EXPECT_EQ(later["enemyScore"], settled["enemyScore"]) << "the battle's result stands";
        EXPECT_EQ(later["isWin"], settled["isWin"]);

        EXPECT_EQ(offered("newPlayer")["getAwardState"], -1);
        EXPECT_EQ(claim("newPlayer", given)["Stat"], Stat::refused);
        EXPECT_TRUE(given.empty()) << "he took no part: " << given.dump();

        const Json page = offered("established");
        EXPECT_EQ(page["getAwardState"], 0);
        ASSERT_EQ(page["awardList"].size(), 2u);
        Json earned = isWon ? page["awardList"][0]["awards"] : Json::array();
        for (const Json& award : page["awardList"][1]["awards"]) earned.push(award);
        const Json reply = claim("established", given);
        ASSERT_EQ(reply["Stat"], Stat::success);
        EXPECT_EQ(reply["Body"]["awards"], earned);
        EXPECT_EQ(given, earned);
        EXPECT_EQ(reply["Body"]["awardTitle"], page["awardList"][isWon ? 0 : 1]["awardTitle"]);
        EXPECT_EQ(offered("established")["getAwardState"], 1);
        EXPECT_EQ(claim("established", given)["Stat"], Stat::refused) << "once";
        EXPECT_TRUE(given.empty());
    }
}

namespace {

struct BossSide {
    const char* name;
    bool isCross;
    Count blood;
};

/// The blood that a fight screen shows once it has played the resolved attacks that the reply gives it.
Count bloodAfterReplay(const Json& fight) {
    Count blood = std::stoll(fight["bossCurBlood"].string());
    for (const Json& entry : fight["ministerQueue"])
        if (entry["isExit"].boolean()) blood = std::max<Count>(0, blood - entry["fightValue"].count());
    return blood;
}

Count sumOf(const Json& rows) {
    Count sum = 0;
    for (const Json& row : rows) sum += row["score"].count();
    return sum;
}

}

// The desert boss is one of the world's. The established emperor, strong enough to fell the local boss with one
// minister, fells it: it is dead for the new emperor too, who is told who killed it, and its damage list holds its
// blood and no more. The cross-server boss then takes the field at its full blood, falls to the others in time, and
// is dead for both alike. The new emperor's ministers fight with his own strength.
TEST(OneWorld, ABossKilledByOneEmperorIsDeadForTheOtherAndItsDamageListHoldsItsBlood) {
    Sandbox box;
    Reign run;
    World& world = run.world;
    const auto play = [&](const char* mark, Json request) { return run.body(mark, std::move(request)); };
    const auto ranked = [&](const char* mark) {
        play(mark, {{"cmd", "DesertBoss.EnterRank"}});
        return play(mark, {{"cmd", "DesertBoss.EnterRank"}});
    };
    world.players["established"].edit("role").edit("strength").set("military", Count(1'000'000'000'000));
    const Me killer = meOf(world.players["established"]);

    const Json newcomers = play("newPlayer", {{"cmd", "DesertBoss.Enter"}, {"isCrossBoss", false}});
    Count strength = 0;
    for (const Json& minister : newcomers["ministerList"]) strength += minister["fightValue"].count();
    EXPECT_LE(strength, meOf(world.players["newPlayer"]).power) << "his ministers are his own";
    EXPECT_GT(strength, 0);

    play("established", {{"cmd", "DesertBoss.Enter"}, {"isCrossBoss", false}});
    play("established", {{"cmd", "DesertBoss.Send"}, {"isCrossBoss", false}, {"isOneKey", true}});
    world.clockOffset += 5;

    for (const BossSide& side : {BossSide{"local", false, 400'000'000}, BossSide{"cross", true, 600'000'000}}) {
        SCOPED_TRACE(side.name);
        if (side.isCross) {
            const Json fresh = play("newPlayer", {{"cmd", "DesertBoss.Enter"}, {"isCrossBoss", true}});
            EXPECT_EQ(bloodAfterReplay(fresh), side.blood) << "it takes the field at its full blood";
            EXPECT_EQ(fresh["isBossFightEnd"], false);
            // Some minutes of the others' attacks later, the screen that enters plays them down to the blood that
            // the damage list leaves it.
            world.clockOffset += 10 * 60;
            const Json during = play("newPlayer", {{"cmd", "DesertBoss.Enter"}, {"isCrossBoss", true}});
            const Count dealt = sumOf(ranked("newPlayer")["crossBossData"]["rankList"]);
            EXPECT_GT(dealt, 0);
            EXPECT_EQ(bloodAfterReplay(during), side.blood - dealt);
            world.clockOffset += 10 * 3600;  // the evening
        }
        const char* block = side.isCross ? "crossBossData" : "localBossData";
        std::vector<Json> seen;
        for (const char* mark : {"newPlayer", "established"}) {
            SCOPED_TRACE(mark);
            const Json fight = play(mark, {{"cmd", "DesertBoss.Enter"}, {"isCrossBoss", side.isCross}});
            EXPECT_EQ(fight["isBossFightEnd"], true);
            EXPECT_EQ(bloodAfterReplay(fight), 0);
            EXPECT_EQ(fight["bossTotalBlood"].count(), side.blood);
            const Json hub = play(mark, {{"cmd", "Desert.Enter"}})["bossData"];
            EXPECT_EQ(hub[block]["isKilled"], true);
            const Json rank = ranked(mark)[block];
            EXPECT_EQ(sumOf(rank["rankList"]), side.blood) << rank["rankList"].dump();
            seen.push_back(rank["killData"]);
        }
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0], seen[1]) << "one killer, whoever asks";
        EXPECT_EQ(seen[0]["userName"] == killer.name, !side.isCross);
    }
    // The new emperor did nothing to either boss: no place, no score and no result of his.
    const Json rank = ranked("newPlayer");
    for (const char* block : {"localBossData", "crossBossData"}) {
        EXPECT_EQ(rank[block]["myRankData"]["rank"], 0) << block;
        EXPECT_EQ(rank[block]["myRankData"]["score"], 0) << block;
    }
    EXPECT_FALSE(rank.has("myBossRankData"));
    EXPECT_FALSE(rank["crossBossData"]["isMyBoss"].isTruthy());
}

// A tripod's fight is one of the world's: the tripod that the new emperor occupies is occupied for the established one
// too, who may only attack it, and its occupation list ranks the occupier by the time that he has held it, whoever
// asks; the established emperor, who held nothing there, is on no list. He masters the master's tripod, and takes no
// other.
TEST(OneWorld, ATripodOccupiedByOneEmperorIsHisForTheOther) {
    Sandbox box;
    Reign run;
    World& world = run.world;
    const auto play = [&](const char* mark, Json request) { return run.play(mark, request.set("tripodId", 5)); };
    const Me occupier = meOf(world.players["newPlayer"]);
    ASSERT_EQ(play("established", {{"cmd", "Throne.GetRegionState"}})["Body"]["state"], 1) << "it lies open today";
    world.clockOffset += 30;
    ASSERT_EQ(play("newPlayer", {{"cmd", "Throne.Occupy"}})["Stat"], Stat::success);
    for (const char* cmd : {"Throne.Occupy", "Throne.OneKeyDispatch"})
        EXPECT_EQ(play("established", {{"cmd", cmd}})["Message"], "已成为鼎主，无法夺鼎") << cmd;
    world.clockOffset += 10;

    const Json seen = play("established", {{"cmd", "Throne.EnterPVP"}})["Body"];
    EXPECT_EQ(seen["occupyState"], 2);
    EXPECT_EQ(seen["occupyInfo"]["name"], occupier.name);
    EXPECT_EQ(seen["myState"], 1) << "he attacks it";
    EXPECT_EQ(play("established", {{"cmd", "Throne.GetRegionState"}})["Body"]["state"], 2);
    EXPECT_EQ(play("newPlayer", {{"cmd", "Throne.EnterPVP"}})["Body"]["myState"], 2) << "he defends it";
    for (const Json& row : play("established", {{"cmd", "Throne.EnterMap"}})["Body"]["tripodList"]) {
        if (row["tripodId"] == 5) {
            EXPECT_EQ(row["occupyInfo"]["name"], occupier.name) << "the map names who holds it";
        }
    }

    std::vector<Json> lists;
    for (const char* mark : {"established", "newPlayer"}) {
        const Json rank = play(mark, {{"cmd", "Throne.EnterRegionRank"}})["Body"];
        Count held = 0;
        for (const Json& row : rank["rankList"]) {
            EXPECT_NE(row["name"], meOf(world.players["established"]).name) << mark;
            if (row["name"] == occupier.name) held = row["occupyTime"].count();
        }
        EXPECT_EQ(held, 10) << mark;
        lists.push_back(rank["rankList"]);
    }
    EXPECT_EQ(lists[0], lists[1]);

    // The next day the tripod's day is over: whoever opens it then, what the new emperor held there stays
    // his, to be ranked and rewarded for. Tripod 3, fought that day, lies open all the same though it was looked at
    // the day before.
    const auto atThree = [&](const char* cmd) { return run.body("established", {{"cmd", cmd}, {"tripodId", 3}}); };
    atThree("Throne.EnterPVP");
    world.clockOffset += 86'400;
    EXPECT_EQ(atThree("Throne.GetRegionState")["state"], 1);
    play("established", {{"cmd", "Throne.EnterPVP"}});
    const Json rank = play("newPlayer", {{"cmd", "Throne.EnterRegionRank"}})["Body"];
    EXPECT_GT(rank["myOccupyTime"].count(), 10);
    EXPECT_GT(rank["myRank"].count(), 0);
    for (const Json& row : play("newPlayer", {{"cmd", "Throne.EnterReward"}})["Body"]["damageReward"]) {
        if (row["tripodId"] == 5) {
            EXPECT_EQ(row["state"], 0) << "its reward waits for him";
            EXPECT_EQ(row["myOccupyTime"], rank["myOccupyTime"]);
        }
    }
    // Whoever held it when its fight was settled is its master, whom the map names.
    const Json master = play("established", {{"cmd", "Throne.EnterPVP"}})["Body"]["occupyInfo"]["name"];
    for (const Json& row : play("established", {{"cmd", "Throne.EnterMap"}})["Body"]["tripodList"]) {
        if (row["tripodId"] == 5) {
            EXPECT_EQ(row["name"], master);
        }
    }
    // One who masters a tripod of the map is told so when he would sign up.
    for (const char* mark : {"established", "newPlayer"}) {
        bool isMaster = false;
        for (const Json& row : play(mark, {{"cmd", "Throne.EnterMap"}})["Body"]["tripodList"])
            isMaster = isMaster || row["name"] == meOf(world.players[mark]).name;
        EXPECT_EQ(play(mark, {{"cmd", "Throne.EnterSignup"}})["Body"]["isWinTheThrone"], isMaster ? 1 : 0) << mark;
    }
}

// The week's final is one of the world's. The established emperor, who mastered a tripod this week, holds its seat in
// it for both, while the new one, who held none, watches it; both see it on one clock and to one end, and its ranking
// and the contest's total reward tell of that one final.
TEST(OneWorld, BothEmperorsSeeOneFinalAndItsRankingHoldsWhoFoughtIt) {
    Sandbox box;
    Reign run;
    World& world = run.world;
    const auto play = [&](const char* mark, const char* cmd) { return run.body(mark, cmd); };
    const std::string fighter = meOf(world.players["established"]).name;
    const std::string newcomer = meOf(world.players["newPlayer"]).name;
    EXPECT_EQ(play("established", "Throne.EnterReward")["totalReward"]["state"], -1)
        << "he held a tripod, and the final that places him is still to be fought";
    EXPECT_EQ(play("newPlayer", "Throne.EnterMap")["finalState"], 1) << "the first tripods have their masters";

    const Json watched = play("newPlayer", "Throne.EnterFinal");
    world.clockOffset += 5;
    const Json fought = play("established", "Throne.EnterFinal");
    EXPECT_EQ(watched["isAudience"], 1);
    EXPECT_EQ(fought["isAudience"], 0);
    EXPECT_EQ(watched["cdTime"].count() - fought["cdTime"].count(), 5) << "one count-down";
    const auto seatOf = [](const Json& body, const std::string& name) {
        Count seat = 0;
        for (const Json& row : body["mapInfo"])
            if (row["roleInfo"]["name"] == name) seat = row["tripodId"].count();
        return seat;
    };
    const Count seat = seatOf(fought, fighter);
    ASSERT_GT(seat, 0);
    EXPECT_EQ(seatOf(watched, fighter), seat);
    EXPECT_EQ(seatOf(watched, newcomer), 0);
    EXPECT_EQ(seatOf(fought, newcomer), 0);
    for (const Json& row : fought["mapInfo"])
        EXPECT_EQ(row["roleInfo"]["isMe"].count(), row["tripodId"] == seat ? 1 : 0) << row.dump();
    for (const Json& row : watched["mapInfo"]) EXPECT_NE(row["roleInfo"]["isMe"], 1) << row.dump();

    toTheFinal(world, 600);
    const Json endOfWatched = play("newPlayer", "Throne.Refresh"), endOfFought = play("established", "Throne.Refresh");
    EXPECT_EQ(endOfWatched["readyState"], 4);
    EXPECT_EQ(endOfFought["readyState"], 4);
    EXPECT_EQ(endOfWatched["winRoleInfo"]["name"], endOfFought["winRoleInfo"]["name"]);
    EXPECT_EQ(endOfWatched["curRoundResult"], endOfFought["curRoundResult"]);

    std::vector<Json> rankings;
    for (const char* mark : {"newPlayer", "established"}) {
        SCOPED_TRACE(mark);
        const Json list = play(mark, "Throne.EnterRank")["rankList"];
        Count seats = 0;
        for (const Json& row : endOfFought["mapInfo"]) seats += row["roleInfo"].has("name") ? 1 : 0;
        EXPECT_EQ(Count(list.size()), seats) << "one row for each holder of the final";
        rankings.push_back(list);
    }
    EXPECT_EQ(rankings[0], rankings[1]);
    Json fighterRow;
    for (const Json& row : rankings[0]) {
        EXPECT_NE(row["name"], newcomer);
        if (row["name"] == fighter) fighterRow = row;
    }
    ASSERT_TRUE(fighterRow.exists()) << "the emperor who fought it stands on it";
    const Json total = play("established", "Throne.EnterReward")["totalReward"];
    EXPECT_EQ(total["state"], 0) << "the final that placed him is over";
    EXPECT_EQ(total["myRank"], fighterRow["rankIndex"]);
    EXPECT_EQ(total["fightRounds"], fighterRow["fightRounds"]);
    const Json untouched = play("newPlayer", "Throne.EnterReward")["totalReward"];
    EXPECT_EQ(untouched["myRank"], 0);
    EXPECT_EQ(untouched["fightRounds"], 0);

    // The next day the new week's first tripod has its master, and the new week's final counts down with a seat for
    // him who held it; its ranking and war report are still to be fought for.
    world.clockOffset += 86'400;
    for (const char* mark : {"newPlayer", "established"}) {
        SCOPED_TRACE(mark);
        EXPECT_EQ(play(mark, "Throne.EnterMap")["finalState"], 1);
        EXPECT_TRUE(play(mark, "Throne.EnterRank")["rankList"].empty()) << "a new week's final is still to come";
        EXPECT_EQ(play(mark, "Throne.EnterFinal")["readyState"], 1);
        EXPECT_TRUE(play(mark, "Throne.Notices")["rows"].empty());
    }
    EXPECT_EQ(play("established", "Throne.EnterFinal")["isAudience"], 0);
}

// A boss result that a player earned stays his to see until he has seen it: the established emperor fells the local
// boss and looks at nothing more that day; after midnight, when the new day's bosses have taken
// the field, the boss's ranking still hands him his result of it, with its rewards, once.
TEST(OneWorld, ABossResultNotSeenByMidnightIsStillHisTheNextDay) {
    Sandbox box;
    Reign run;
    World& world = run.world;
    const auto play = [&](const char* mark, Json request, Json* given = nullptr) {
        return run.body(mark, std::move(request), given);
    };
    const auto ranked = [&](const char* mark, Json* given = nullptr) {
        play(mark, {{"cmd", "DesertBoss.EnterRank"}});
        return play(mark, {{"cmd", "DesertBoss.EnterRank"}}, given);
    };
    world.players["established"].edit("role").edit("strength").set("military", Count(1'000'000'000'000));
    // At the field's opening the next day, before any other has struck.
    world.clockOffset += calendar::dayStart(world.now()) + calendar::day + 5 * 60 + 1 - world.now();
    play("established", {{"cmd", "DesertBoss.Enter"}, {"isCrossBoss", false}});
    play("established", {{"cmd", "DesertBoss.Send"}, {"isCrossBoss", false}, {"isOneKey", true}});
    world.clockOffset += 5;
    ASSERT_EQ(play("newPlayer", {{"cmd", "DesertBoss.Enter"}, {"isCrossBoss", false}})["isBossFightEnd"], true);

    world.clockOffset += calendar::day;
    const Json fresh = play("newPlayer", {{"cmd", "DesertBoss.Enter"}, {"isCrossBoss", false}});
    EXPECT_EQ(fresh["isBossFightEnd"], false) << "a new day's boss";
    Json given = Json::array();
    const Json unseen = ranked("established", &given)["myBossRankData"];
    ASSERT_TRUE(unseen.exists());
    EXPECT_EQ(unseen["isCrossBoss"], false);
    EXPECT_EQ(unseen["isMyBoss"], true);
    EXPECT_EQ(unseen["score"].count(), 400'000'000);
    EXPECT_EQ(unseen["rewards"], given);
    EXPECT_FALSE(given.empty());
    EXPECT_FALSE(ranked("established").has("myBossRankData")) << "once";
    EXPECT_FALSE(ranked("newPlayer").has("myBossRankData")) << "he struck it not";
}
