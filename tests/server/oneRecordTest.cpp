// The stand-in knows each emperor by one record: wherever a reply speaks of the sender (a row marked as his, a block
// of his own), it gives his name, id and area.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>

#include "engine/core/dataModules.hpp"
#include "engine/core/text.hpp"
#include "server/dispatch.hpp"
#include "server/everyCommand.hpp"
#include "server/me.hpp"
#include "server/registry.hpp"
#include "support/sandbox.hpp"
#include "support/testServer.hpp"

using namespace server;

namespace {

struct Sender {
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

namespace {

/// Plays every command of the stand-in's features bare, as the emperor of that mark, but the account's role list,
/// which names both emperors.
void playEveryCommand(World& world, const char* mark,
                      const std::function<void(const std::string&, const Json&)>& look) {
    std::set<std::string> commands = standInCommands(false);
    commands.erase("Old.GetRoleList");
    playEach(world, mark, commands, look);
}

}

TEST(StandInRecord, EveryReplyNamesTheSenderByHisOwnRecord) {
    Sandbox box;
    const std::vector<Sender> senders = {{"established", "承天大帝", 10001}, {"newPlayer", "少年天子", 20002}};
    int rowsSeen = 0;
    for (const Sender& emperor : senders) {
        World world = TestServer().world();
        playEveryCommand(world, emperor.mark, [&](const std::string& cmd, const Json& reply) {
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
        });
    }
    EXPECT_GT(rowsSeen, 10);
}

namespace {

constexpr const char* nameFields[] = {"name", "userName", "roleName", "Nick", "uname", "nickName"};
constexpr const char* idFields[] = {"userId", "UserId", "uid", "roleId"};

/// Lists of rows that name players, by their path.
void findNamedLists(const Json& value, const std::string& path, std::vector<std::pair<std::string, Json>>& found) {
    if (value.isArray()) {
        // A chat's messages are no list of players: a player speaks as often as he likes.
        const bool names = std::ranges::any_of(value.items(), [](const Json& row) {
            return !row.has("Msg") &&
                   std::ranges::any_of(nameFields, [&](const char* field) { return row[field].isString(); });
        });
        if (names) found.emplace_back(path, value);
        for (std::size_t i = 0; i < value.size(); ++i)
            findNamedLists(value[Count(i)], path + "/" + std::to_string(i), found);
        return;
    }
    if (!value.isObject()) return;
    for (const auto& [key, member] : value.members()) findNamedLists(member, path + "/" + key, found);
}

std::string nameOf(const Json& row) {
    for (const char* field : nameFields)
        if (row[field].isString()) return row[field].string();
    return {};
}

}

// Whoever reigns here is one player everywhere: a list that names the sender names him once, and a row that gives
// the id of an emperor of the world gives his name.
TEST(StandInRecord, EveryListNamesEachEmperorOnceAndByTheNameOfHisId) {
    Sandbox box;
    for (const char* mark : {"established", "newPlayer"}) {
        World world = TestServer().world();
        execute(world, {{"cmd", "Old.Login"}, {"Mark", mark}});
        const Json none = Json::object();
        Call call(world, none, world.players[mark]);
        const Me self = me(call);
        std::map<std::string, std::string> names;
        for (const Emperor& one : emperors(call)) names[std::to_string(one.me.userId)] = one.me.name;
        playEveryCommand(world, mark, [&](const std::string& cmd, const Json& reply) {
            std::vector<std::pair<std::string, Json>> lists;
            findNamedLists(reply, "", lists);
            for (const auto& [path, list] : lists) {
                EXPECT_LE(std::ranges::count(list.items(), self.name, nameOf), 1) << mark << " " << cmd << " " << path;
                for (const Json& row : list) {
                    for (const char* field : idFields) {
                        const std::string* known = lookUp(names, row[field].string());
                        if (row[field].exists() && known && !nameOf(row).empty()) {
                            EXPECT_EQ(nameOf(row), *known) << mark << " " << cmd << " " << path << " " << row.dump();
                        }
                    }
                }
            }
        });
    }
}

namespace {

/// A part of a reply by its path, "/Body/rank".
Json at(const Json& value, std::string_view path) {
    Json part = value;
    for (const std::string& key : text::split(path.substr(1), "/")) part = Json(part[key]);
    return part;
}

}

// Each emperor stands once in every ranking that his hub scores, under his own name, at the place that the ranking
// gives him and at the score that his hub shows; one whose hub shows nothing is on no ranking.
TEST(StandInRecord, EachEmperorStandsOnceInEveryRankingAtTheScoreOfHisHub) {
    Sandbox box;
    struct Ranking {
        const char* cmd;
        Json fields;
        const char* rows;
        const char* myRank;
        const char* hub;
        const char* hubScore;
        std::vector<std::string> before{};
        /// For a ranking whose score his record keeps: what it holds before, to which the steps add one.
        Count heldBefore = -1;
    };
    const Json season = {{"year", 2025}, {"seasonIndex", 1}};
    const std::vector<Ranking> rankings = {
        {"DragonGuardian.RankV86",
         {},
         "/Body/person/ranks",
         "/Body/person/myRank",
         "DragonGuardian.EnterV86",
         "/Body/score",
         {"DragonGuardian.LightVein"}},
        {"Rally.Ranking", {}, "/Body/thisRanks", "/Body/myRank", "Rally.Ranking", "/Body/myGrowth"},
        {"SilkRoad.Rank",
         {},
         "/Body/rank",
         "/Body/myRank",
         "SilkRoad.Enter",
         "/Body/viewData/myStep",
         {"SilkRoad.Move"}},
        {"XuanYuanSeason.EnterStar", season, "/Body/rankList", "/Body/myInfo/rank", "XuanYuanSeason.Shop",
         "/Body/currentProgress"},
        {"ImperialEdict.EnterRank", {}, "/Body/rankList", nullptr, nullptr, nullptr, {"ImperialEdict.OpenFeast"}, 4},
    };
    for (const Sender& emperor :
         std::vector<Sender>{{"established", "承天大帝", 10001}, {"newPlayer", "少年天子", 20002}}) {
        for (const Ranking& ranking : rankings) {
            SCOPED_TRACE(std::string(emperor.mark) + " " + ranking.cmd);
            World world = TestServer().world();
            const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", emperor.mark}})["Session"];
            const auto play = [&](const std::string& cmd, Json fields) {
                return execute(world, fields.set("cmd", cmd).set("Session", session));
            };
            // Whoever hosts a feast has a feast's prop, once the world's first feast is over.
            world.players[emperor.mark].edit("items").set("104", 1);
            if (ranking.heldBefore >= 0)
                world.players[emperor.mark].edit("tallies").set("feastsHosted", ranking.heldBefore);
            play("ImperialEdict.Enter", {});
            world.clockOffset += 3600;
            for (const std::string& step : ranking.before)
                play(step, {{"answer", 1}, {"BanquetType", 1}, {"PriviteType", 2}, {"TalkContent", "同乐"}});
            const Json reply = play(ranking.cmd, ranking.fields);
            const Json rows = at(reply, ranking.rows);
            std::vector<std::size_t> places;
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (nameOf(rows[Count(i)]) == emperor.name) places.push_back(i);
            // One who has not scored is on no ranking.
            if (ranking.hub && at(play(ranking.hub, ranking.fields), ranking.hubScore).count() == 0) {
                EXPECT_TRUE(places.empty()) << rows.dump();
                EXPECT_EQ(at(reply, ranking.myRank).count(), 0);
                continue;
            }
            ASSERT_EQ(places.size(), 1u) << rows.dump();
            const Json& row = rows[Count(places.front())];
            const Count place = Count(places.front()) + 1;
            if (ranking.myRank) {
                EXPECT_EQ(at(reply, ranking.myRank).count(), place);
            }
            if (row.has("rank")) {
                EXPECT_EQ(row["rank"].count(), place);
            }
            if (ranking.heldBefore >= 0) {
                EXPECT_EQ(row["score"].count(), ranking.heldBefore + 1);
            }
            if (ranking.hub) {
                EXPECT_EQ(row["score"].count(), at(play(ranking.hub, ranking.fields), ranking.hubScore).count());
            }
        }
    }
}

// A year's champions in either annual hall are the world's emperors by their 霸榜值 of that year, highest first, each
// once and in his own area; a visit shows the champion visited with the same 霸榜值, the sum of what each season's
// star ranking gives him, and an ended season's poster shows the same score as its star ranking. Each year is its own.
TEST(StandInRecord, TheYearsChampionsAreTheWorldsEmperorsByTheYearsScoreOneFigureOnEveryScreen) {
    Sandbox box;
    for (const Sender& emperor :
         std::vector<Sender>{{"established", "承天大帝", 10001}, {"newPlayer", "少年天子", 20002}}) {
        World world = TestServer().world();
        // In the autumn, when two seasons of the year have ended.
        world.clockOffset += 240 * 86400;
        const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", emperor.mark}})["Session"];
        const auto ask = [&](const char* cmd, Json fields = Json::object()) {
            return execute(world, fields.set("cmd", cmd).set("Session", session))["Body"];
        };
        const Json none = Json::object();
        Call call(world, none, world.players[emperor.mark]);
        std::map<std::string, Me> reigning;
        for (const Emperor& one : emperors(call)) reigning[std::to_string(one.me.userId)] = one.me;
        std::map<std::string, std::vector<std::string>> championsByYear;
        for (const char* cmd : {"Annual.Enter", "Annual.EnterNew"}) {
            for (const Json& year : ask(cmd)["tabList"]) {
                const Json& champions = year["topList"];
                SCOPED_TRACE(std::string(cmd) + " " + year["year"].dump());
                std::set<std::string> seen;
                Count above = std::numeric_limits<Count>::max();
                for (const Json& champion : champions) {
                    const Me* one = lookUp(reigning, champion["userId"].string());
                    ASSERT_TRUE(one) << champion.dump();
                    EXPECT_EQ(champion["name"].string(), one->name);
                    EXPECT_EQ(champion["areaId"].count(), one->areaId) << one->name;
                    EXPECT_TRUE(seen.insert(champion["userId"].string()).second) << "twice: " << one->name;
                    const Json visit = ask("Annual.Visit", {{"year", year["year"]}, {"userId", champion["userId"]}});
                    EXPECT_EQ(visit["name"].string(), one->name);
                    EXPECT_EQ(visit["areaId"].count(), one->areaId);
                    const Count score = visit["score"].count();
                    EXPECT_GT(score, 0);
                    EXPECT_LE(score, above) << "highest first";
                    above = score;
                    championsByYear[year["year"].dump()].push_back(one->name);
                    if (!year["seasonList"].isArray()) continue;
                    // The year's 霸榜值 is what the seasons' star rankings give him.
                    Count seasons = 0;
                    for (Count index = 1; index <= 4; ++index) {
                        const Json star =
                            ask("XuanYuanSeason.EnterStar", {{"year", year["year"]}, {"seasonIndex", index}});
                        for (const Json& row : star["rankList"])
                            if (row["name"].string() == one->name) seasons += row["score"].count();
                    }
                    EXPECT_EQ(seasons, score) << one->name;
                }
                // An ended season's poster shows its best players by the scores of its star ranking.
                const Json& seasons = year["seasonList"];
                for (Count index = 0; index < Count(seasons.size()); ++index) {
                    const Json star =
                        ask("XuanYuanSeason.EnterStar", {{"year", year["year"]}, {"seasonIndex", index + 1}});
                    for (Count place = 0; place < Count(seasons[index]["topList"].size()); ++place) {
                        const Json& poster = seasons[index]["topList"][place];
                        EXPECT_EQ(poster["name"], star["rankList"][place]["name"]);
                        EXPECT_EQ(poster["score"], star["rankList"][place]["score"]);
                    }
                }
            }
        }
        EXPECT_NE(championsByYear.begin()->second, championsByYear.rbegin()->second) << "each year its own";
        const Json stranger = {{"cmd", "Annual.Visit"}, {"Session", session}, {"year", 2023}, {"userId", "99999"}};
        EXPECT_EQ(execute(world, stranger)["Stat"], Stat::refused) << "nobody of that id topped the year";
    }
}

// The court's news names the player who reads it from his record, and the others from the world: the cross-server
// notice names whoever tops the strength standings, and the gift news has the strongest of the others give him one.
TEST(StandInRecord, TheCourtsNewsNamesThePlayerFromHisRecordAndTheOthersFromTheWorld) {
    Sandbox box;
    for (const Sender& emperor :
         std::vector<Sender>{{"established", "承天大帝", 10001}, {"newPlayer", "少年天子", 20002}}) {
        SCOPED_TRACE(emperor.mark);
        World world = TestServer().world();
        const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", emperor.mark}})["Session"];
        // Whoever is strongest by the cards' standings.
        world.players[emperor.mark].edit("role").edit("strength").set("military", 9'000'000);
        const Json none = Json::object();
        Call call(world, none, world.players[emperor.mark]);
        const std::vector<Emperor> reigning = emperors(call);
        ASSERT_EQ(reigning.front().me.name, emperor.name);

        const Json cross = execute(world, {{"cmd", "Chat.ReceivePub"}, {"Session", session}, {"ChatId", 4}})["Body"];
        int notices = 0;
        for (const Json& message : cross["MsgList"]) {
            const std::string msg = message["Msg"].string();
            if (msg.find("荣登跨服国力榜首") == std::string::npos) continue;
            ++notices;
            EXPECT_EQ(Json::parse(msg).value_or(Json())[0][0].string(), emperor.name) << msg;
        }
        EXPECT_GT(notices, 0) << "the others say it each hour";

        const Json dots =
            execute(world, {{"cmd", "RedDot.NewRedDotEnter"}, {"Session", session}, {"RedDot", {"Auction"}}});
        const Json& news = dots["Body"]["SachetNoticeText"];
        ASSERT_FALSE(news.empty());
        EXPECT_EQ(news[0][0][0].string(), reigning[1].me.name) << "the strongest of the others gives";
        EXPECT_EQ(news[0][2][0].string(), emperor.name);
        std::set<std::string> known;
        for (const Emperor& one : reigning) known.insert(one.me.name);
        for (const Json& line : news) {
            for (const Count at : {0, 2}) EXPECT_TRUE(known.contains(line[at][0].string())) << line.dump();
        }
    }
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

// Every card, of a speaker in chat or of an emperor who plays here, gives its player the place that the world's
// strength standings give him, whoever opens it, and an emperor's card as another sees it is the one he sees himself;
// so does the shield list.
TEST(StandInRecord, EveryCardGivesItsPlayerHisPlaceAmongTheWorldsEmperors) {
    Sandbox box;
    World world = TestServer().world();
    std::vector<Count> ids = {10001, 20002};
    for (const Json& speaker : dataModule("server/chat")["speakers"])
        if (dataModule("server/otherPlayers")["standings"][speaker["UserId"].string()]["Strength"].count() > 0)
            ids.push_back(speaker["UserId"].count());
    std::map<std::string, std::map<Count, Json>> seen;
    for (const char* mark : {"established", "newPlayer"}) {
        const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", mark}})["Session"];
        for (const Count id : ids) {
            seen[mark][id] =
                execute(world, {{"cmd", "Basic.GetUser"}, {"Session", session}, {"UserId", id}, {"id", id}})["Body"];
        }
    }
    for (const auto& [mark, cards] : seen) {
        SCOPED_TRACE(mark);
        for (const auto& [id, card] : cards) {
            const Count stronger = std::ranges::count_if(cards, [&card](const auto& other) {
                return other.second["Strength"].count() > card["Strength"].count();
            });
            EXPECT_EQ(card["Rank"].count(), stronger + 1) << card["Name"].string();
            EXPECT_NE(card["Name"].string(), "远方来客") << id;
            EXPECT_EQ(card["Strength"], seen[id == 10001 ? "established" : "newPlayer"].at(id)["Strength"])
                << "whoever opens the card of " << id;
        }
    }
    // One of the cast, whom the desert's games and the rankings of other servers show, has a card of his own: his name,
    // his area and his strength as the cast gives them, whatever area the card is asked for.
    for (const auto& [name, cast] : dataModule("server/otherPlayers")["elsewhere"].members()) {
        const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", "newPlayer"}})["Session"];
        const Json card = execute(
            world, {{"cmd", "Basic.GetUser"}, {"Session", session}, {"id", cast["userId"]}, {"AreaId", 1}})["Body"];
        EXPECT_EQ(card["Name"], name);
        EXPECT_EQ(card["AreaId"], cast["areaId"]) << name;
        EXPECT_EQ(card["Strength"], cast["power"]) << name;
        EXPECT_EQ(card["LogoIndex"].integer(), cast["headId"].integer()) << name;
    }
    // The card's summary splits the same strength into attributes and power, none of them below nothing.
    const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", "established"}})["Session"];
    for (const Count id : {Count{20002}, Count{30002}}) {
        const Json cells = execute(world, {{"cmd", "4553"}, {"Session", session}, {"sideUserId", id}})["UM"];
        Count sum = cells[9].count();
        for (Count at = 3; at < 7; ++at) {
            EXPECT_GE(cells[at].count(), 0) << id;
            sum += cells[at].count();
        }
        EXPECT_EQ(sum, seen["established"].at(id)["Strength"].count()) << id;
    }
    // Shielded, the other emperor is listed under his own name.
    const Json shield = {{"cmd", "Chat.AddOrRelieveShield"},
                         {"Session", session},
                         {"type", 1},
                         {"userList", Json::array({{{"roleId", 20002}, {"areaId", 1}}})}};
    ASSERT_EQ(execute(world, shield)["Stat"], 1);
    const Json list = execute(world, {{"cmd", "Old.Enter"}, {"Session", session}})["Body"]["userChatShieldList"];
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0][1].string(), "少年天子");
}
