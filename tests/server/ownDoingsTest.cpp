// The desert boss, the expedition, the Silk Road and the festivals pay a player, and show him, only what he did: a
// fallen boss pays the row of its reward page that his place reaches, a worship pays once a day and stays paid, the
// walking items come only while one may walk, and a poster's dot means something to claim. What two emperors see of
// one thing at one moment is the same.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "server/dispatch.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"
#include "support/sandbox.hpp"
#include "support/testServer.hpp"

using namespace server;

namespace {

class OwnDoings : public testing::Test {
protected:
    OwnDoings() {
        for (const char* mark : marks) logIn(mark);
    }

    void logIn(const char* mark) { sessions[mark] = execute(world, {{"cmd", "Old.Login"}, {"Mark", mark}})["Session"]; }

    Json reply(const char* mark, const char* cmd, Json fields = Json::object(), Json* given = nullptr) {
        return execute(world, fields.set("cmd", cmd).set("Session", sessions[mark]), given);
    }
    Json body(const char* mark, const char* cmd, Json fields = Json::object(), Json* given = nullptr) {
        const Json answer = reply(mark, cmd, std::move(fields), given);
        EXPECT_EQ(answer["Stat"], 1) << mark << " " << cmd << " " << answer["Message"].string();
        return answer["Body"];
    }

    /// How much of an award's kind the player's record holds.
    Count holds(const char* mark, const Json& award) {
        const Json command = Json::object();
        Call call(world, command, world.players[mark]);
        return owned(call, award);
    }

    static constexpr const char* marks[] = {"established", "newPlayer"};
    Sandbox box;
    World world = TestServer().world();
    std::map<std::string, Json> sessions;
};

/// The award of the row of a reward page that holds the rank; empty below its last row.
Json rowFor(const Json& rankReward, Count rank) {
    for (const Json& row : rankReward)
        if (row["firstRank"].count() <= rank && rank <= row["lastRank"].count()) return row["award"];
    return Json::array();
}

/// The length of the queue that a fight screen shows once it has played the resolved attacks that its reply gives.
Count queueAfterReplay(const Json& fight) {
    Count resolved = 0;
    for (const Json& entry : fight["ministerQueue"]) resolved += entry["isExit"].boolean() ? 1 : 0;
    return fight["curQueueMinisterNum"].count() - resolved;
}

}

// The established emperor fells the local boss alone; the new one strikes the cross-server boss, which the others
// then fell. Each result pays what the reward page shows for its place; before either has struck a boss, the hub tells
// neither of any result.
TEST_F(OwnDoings, AFallenDesertBossPaysThePlaceWhatItsRewardPageShows) {
    world.players["established"].edit("role").edit("strength").set("military", Count(1'000'000'000'000));
    std::vector<std::pair<std::string, Json>> results;
    for (const char* mark : marks) {
        Json given = Json::array();
        const Json hub = body(mark, "Desert.Enter", {}, &given)["bossData"];
        if (hub.has("myBossRankData")) results.emplace_back(mark, Json(hub["myBossRankData"]).set("given", given));
    }
    ASSERT_TRUE(results.empty()) << "no boss of this world has been struck by either";

    body("established", "DesertBoss.Enter", {{"isCrossBoss", 0}});
    body("established", "DesertBoss.Send", {{"isCrossBoss", 0}, {"isOneKey", true}});
    world.clockOffset += 5;
    body("newPlayer", "DesertBoss.Enter", {{"isCrossBoss", 1}});
    body("newPlayer", "DesertBoss.Send", {{"isCrossBoss", 1}, {"isOneKey", true}});
    world.clockOffset += 10 * 3600;  // by the evening the others have felled the cross-server boss
    for (const char* mark : marks) {
        for (int ask = 0; ask < 6; ++ask) {
            Json given = Json::array();
            const Json rank = body(mark, "DesertBoss.EnterRank", {}, &given);
            if (rank.has("myBossRankData"))
                results.emplace_back(mark, Json(rank["myBossRankData"]).set("given", given));
        }
    }
    ASSERT_EQ(results.size(), 2u);
    std::set<Count> places;
    for (const auto& [mark, result] : results) {
        SCOPED_TRACE(mark + " " + result.dump());
        const bool isCross = result["isCrossBoss"].boolean();
        const Json page = body(mark.c_str(), "DesertBoss.RewardInfo")[isCross ? "crossReward" : "localReward"];
        ASSERT_GT(result["rank"].count(), 0);
        places.insert(result["rank"].count());
        const Json row = rowFor(page["rankReward"], result["rank"].count());
        EXPECT_FALSE(row.empty());
        EXPECT_EQ(result["rewards"], row);
        EXPECT_EQ(result["given"], row);
    }
    EXPECT_EQ(places.size(), 2u) << "two places, two rows of the page";
}

// At one moment both emperors count the same queue: the attacks that wait, once each screen has played the resolved
// ones that it was given, however far it had played before.
TEST_F(OwnDoings, BothEmperorsCountOneQueueOfTheDesertBoss) {
    body("established", "DesertBoss.Enter", {{"isCrossBoss", 0}});
    body("established", "DesertBoss.Send", {{"isCrossBoss", 0}, {"isOneKey", true}});
    world.clockOffset += 7;
    const Json fromStart = body("established", "DesertBoss.Refresh", {{"isCrossBoss", 0}, {"clientFoughtQueueId", 0}});
    const Json entering = body("newPlayer", "DesertBoss.Enter", {{"isCrossBoss", 0}});
    Count waiting = 0;
    for (const Json& entry : fromStart["ministerQueue"]) waiting += entry["isExit"].boolean() ? 0 : 1;
    ASSERT_GT(waiting, 3);
    EXPECT_EQ(queueAfterReplay(fromStart), waiting);
    EXPECT_EQ(queueAfterReplay(entering), waiting);
    EXPECT_TRUE(entering["ministerQueue"][0]["isExit"].boolean()) << "the screen that enters has attacks to play";
}

// A boss that has fallen has left the hub, as its own screen says it has, for both emperors.
TEST_F(OwnDoings, TheDesertHubSaysThatAFallenBossHasLeft) {
    world.players["established"].edit("role").edit("strength").set("military", Count(1'000'000'000'000));
    const auto look = [this](bool localFallen, bool crossFallen) {
        for (const char* mark : marks) {
            SCOPED_TRACE(mark);
            const Json hub = body(mark, "Desert.Enter")["bossData"];
            for (const auto& [side, isCross, fallen] :
                 {std::tuple{"localBossData", false, localFallen}, {"crossBossData", true, crossFallen}}) {
                EXPECT_EQ(hub[side]["isKilled"].boolean(), fallen) << side;
                EXPECT_EQ(hub[side]["isDisappear"].boolean(), fallen) << side;
                const Json fight = body(mark, "DesertBoss.Enter", {{"isCrossBoss", isCross ? 1 : 0}});
                EXPECT_EQ(fight["isBossFightEnd"].boolean(), fallen) << side;
            }
        }
    };
    look(false, false);
    body("established", "DesertBoss.Send", {{"isCrossBoss", 0}, {"isOneKey", true}});
    world.clockOffset += 5;
    look(true, false);
    world.clockOffset += 10 * 3600;  // the evening
    look(true, true);
}

// Every watched game has its own chest: one taken from an earlier game leaves the chest of the game that runs now
// open to him, and the chest of another game is not his to take.
TEST_F(OwnDoings, EachWatchedGameOfTheDesertHasItsOwnChest) {
    const auto watch = [this](const std::string& team) {
        return body("newPlayer", "Desert.Watching", {{"matchingTeamId", team}, {"roomId", "r" + team}});
    };
    const auto offered = [this] {
        std::vector<std::string> teams;
        for (const Json& game : body("newPlayer", "Desert.Overview")) teams.push_back(game["matchingTeamId"].string());
        return teams;
    };
    const std::vector<std::string> games = offered();
    ASSERT_EQ(games.size(), 2U);
    EXPECT_EQ(watch(games[0])["treasureChestState"], 1);
    EXPECT_EQ(reply("newPlayer", "Desert.Scramble", {{"matchingTeamId", games[1]}})["Stat"], 0) << "not watched";
    EXPECT_FALSE(body("newPlayer", "Desert.Scramble", {{"matchingTeamId", games[0]}})["rewards"].empty());
    EXPECT_EQ(watch(games[0])["treasureChestState"], 2);
    EXPECT_EQ(reply("newPlayer", "Desert.Scramble", {{"matchingTeamId", games[0]}})["Stat"], 0) << "taken";
    EXPECT_EQ(watch(games[1])["treasureChestState"], 1) << "another game";

    world.clockOffset += 10 * 60;
    const std::vector<std::string> later = offered();
    ASSERT_FALSE(later.empty());
    EXPECT_NE(later.front(), games[0]) << "the next game";
    EXPECT_EQ(watch(later.front())["treasureChestState"], 1) << "the next game";
    Json given = Json::array();
    body("newPlayer", "Desert.Scramble", {{"matchingTeamId", later.front()}}, &given);
    EXPECT_FALSE(given.empty());
}

// The stars of his own area, where the whole battle's list marks the other side's players, and a worship of them that
// pays once a day, kept in his record over a new login.
TEST_F(OwnDoings, AWorshipOfTheAreasStarsPaysOnceADayAndIsKept) {
    for (const char* mark : marks) {
        SCOPED_TRACE(mark);
        const Json hub = body(mark, "Anabasis.Enter");
        const std::string enemy = areaName(hub["enemyAreaId"].integer());
        std::set<std::string> ofTheEnemy;
        for (const Json& row : body(mark, "Anabasis.AreaLeaderBorad")["rankList"]) {
            if (row["areaStr"] == enemy) ofTheEnemy.insert(row["name"].string());
            EXPECT_EQ(row["isMyArea"], row["areaStr"] == enemy ? 0 : 1) << "the other side is marked";
        }
        ASSERT_FALSE(ofTheEnemy.empty());
        const Json stars = body(mark, "Anabasis.AreaStar");
        ASSERT_FALSE(stars["rankList"].empty());
        for (const Json& row : stars["rankList"])
            EXPECT_FALSE(ofTheEnemy.contains(row["name"].string())) << row["name"].string() << " is the enemy's";
        EXPECT_EQ(stars["mobFlag"], 0);

        const Count gold = holds(mark, server::gold(0));
        Json given = Json::array();
        const Json worship = body(mark, "Anabasis.Worship", {}, &given);
        EXPECT_EQ(worship["name"], stars["rankList"][0]["name"]);
        EXPECT_EQ(given, Json::array({worship["award"]}));
        logIn(mark);
        EXPECT_EQ(holds(mark, server::gold(0)), gold + worship["award"][3].count());
        EXPECT_EQ(body(mark, "Anabasis.AreaStar")["mobFlag"], 1);
        given = Json::array();
        EXPECT_EQ(reply(mark, "Anabasis.Worship", {}, &given)["Stat"], 0) << "once a day";
        EXPECT_TRUE(given.empty());
    }
    world.clockOffset += calendar::day;
    EXPECT_EQ(body("newPlayer", "Anabasis.AreaStar")["mobFlag"], 0) << "a new day";
    Json given = Json::array();
    body("newPlayer", "Anabasis.Worship", {}, &given);
    EXPECT_FALSE(given.empty());
}

// A streak that a notice says was ended was ended by a general of the other side of the battle.
TEST_F(OwnDoings, AnEndedStreakOfTheExpeditionIsTheOtherSidesOwn) {
    const Json hub = body("newPlayer", "Anabasis.Enter");
    const std::set<std::string> battle = {areaName(hub["myAreaId"].integer()), areaName(hub["enemyAreaId"].integer())};
    Json notices = hub["notices"];
    for (const Json& row : body("newPlayer", "Anabasis.GetNotices")["notices"]) notices.push(row);
    Count ended = 0;
    for (const Json& row : notices) {
        if (row["noteType"] != 2) continue;
        ++ended;
        EXPECT_NE(row["strArea"], row["strArea2"]) << row.dump();
        EXPECT_TRUE(battle.contains(row["strArea2"].string())) << row.dump();
    }
    EXPECT_GT(ended, 1);
}

// The last battle's report tells a battle of this world that has ended, and that result stays: while the world's first
// battle runs it tells none; once this battle is over it is this battle's, as the hub says, with the same best
// general, and so through the next.
TEST_F(OwnDoings, TheExpeditionsLastBattleStaysAsItEnded) {
    const Json hub = body("newPlayer", "Anabasis.Enter");
    const std::string mine = areaName(hub["myAreaId"].integer()), enemy = areaName(hub["enemyAreaId"].integer());
    const auto report = [this] { return body("newPlayer", "Anabasis.LastBattleReport")["rankList"][0]; };
    // The best general of the battle is a player of the winning area, on the personal ranking and wherever he is named.
    const auto expectBestOf = [this](const std::string& area, const Json& name) {
        SCOPED_TRACE(area + " " + name.string());
        Count ranked = 0;
        for (const Json& row : body("newPlayer", "Anabasis.AreaLeaderBorad")["rankList"])
            if (row["name"] == name) ranked += row["areaStr"] == area ? 1 : 100;
        EXPECT_EQ(ranked, 1);
        for (const Json& notice : body("newPlayer", "Anabasis.GetNotices")["notices"])
            if (notice["name"] == name) {
                EXPECT_EQ(notice["strArea"], area);
            }
    };
    ASSERT_GT(hub["endCd"].count(), 0) << "the world's first battle runs";
    for (int look = 0; look < 20; ++look) body("newPlayer", "Anabasis.Enter");
    const Json later = body("newPlayer", "Anabasis.Enter");
    EXPECT_FALSE(report().exists()) << "the battle that runs is not the last, and none was fought here before it";

    world.clockOffset += later["endCd"].count() + calendar::hour;
    const Json over = body("newPlayer", "Anabasis.Enter");
    const bool hasWon = over["myScore"].count() >= over["enemyScore"].count();
    const std::string winner = hasWon ? mine : enemy;
    EXPECT_EQ(over["isWin"], hasWon ? 1 : 4);
    EXPECT_EQ(over["mvpInfo"]["strArea"], winner);
    EXPECT_EQ(report()["firstAreaStr"], winner);
    EXPECT_EQ(report()["mvpName"], over["mvpInfo"]["name"]);
    expectBestOf(winner, over["mvpInfo"]["name"]);
    world.clockOffset += calendar::expedition.every - 2 * calendar::day;
    ASSERT_GT(body("newPlayer", "Anabasis.Enter")["endCd"].count(), 0) << "the next round's battle runs";
    EXPECT_EQ(report()["firstAreaStr"], winner) << "its report tells the round before";
    EXPECT_EQ(report()["mvpName"], over["mvpInfo"]["name"]) << "with the best general that it ended with";
}

// Only a line-up on the battlefield has been attacked: one who never took part has no defence records.
TEST_F(OwnDoings, OnlyALineUpOnTheBattlefieldHasDefenceRecords) {
    for (const auto& [mark, isOnTheField] : {std::pair{"established", true}, {"newPlayer", false}}) {
        const Json records = body(mark, "Anabasis.GetDefendList");
        EXPECT_EQ(records["defendList"].empty(), !isOnTheField) << mark;
        EXPECT_EQ(records["totalPage"].count() > 0, isOnTheField) << mark;
    }
    body("newPlayer", "Anabasis.SetLineUps", {{"postType", 1}});
    EXPECT_TRUE(body("newPlayer", "Anabasis.GetDefendList")["defendList"].empty()) << "none before he signed up";
    EXPECT_EQ(body("newPlayer", "Anabasis.Enter")["defendFlag"], 0) << "no attack, no badge";
    world.clockOffset += 2 * calendar::hour + 1;
    EXPECT_EQ(body("newPlayer", "Anabasis.Enter")["defendFlag"], 1) << "attacks that he has not seen";
    const Json records = body("newPlayer", "Anabasis.GetDefendList")["defendList"];
    EXPECT_EQ(records.size(), 2u) << "one an hour since";
    EXPECT_EQ(body("newPlayer", "Anabasis.Enter")["defendFlag"], 0) << "seen";
    // An hour on, a third attack comes first; the two before keep their moments.
    world.clockOffset += calendar::hour;
    const Json later = body("newPlayer", "Anabasis.GetDefendList")["defendList"];
    ASSERT_EQ(later.size(), 3u);
    EXPECT_EQ(later[1], records[0]);
    EXPECT_EQ(later[2], records[1]);
}

// The walking items come on the first visit of each day of the walk, and on the day of claims, when nobody may walk,
// not at all.
TEST_F(OwnDoings, TheSilkRoadGivesItsWalkingItemsOnlyOnTheDaysOfTheWalk) {
    const Period round = calendar::roundOf(calendar::silkRoad, world.now());
    for (const char* mark : marks) {
        SCOPED_TRACE(mark);
        for (const auto& [moment, isWalking] : {std::pair{round.begin + calendar::day, true},
                                                {round.end - calendar::hour, true},
                                                {round.end + calendar::hour, false}}) {
            world.clockOffset += moment - world.now();
            Json given = Json::array();
            const Json walk = body(mark, "SilkRoad.Enter", {}, &given);
            EXPECT_EQ(walk["state"], isWalking ? 2 : 3);
            EXPECT_EQ(walk["dailyGain"].empty(), !isWalking) << moment;
            EXPECT_EQ(given, walk["dailyGain"]);
            given = Json::array();
            body(mark, "SilkRoad.Enter", {}, &given);
            EXPECT_TRUE(given.empty()) << "once a day";
        }
        world.clockOffset -= calendar::silkRoad.every;
    }
}

// The welfare hall lights a festival's poster only while it holds something for him to claim.
TEST_F(OwnDoings, AFestivalsPosterIsLitOnlyWithSomethingToClaim) {
    const auto dots = [this](const char* mark) {
        std::map<Count, int> lit;
        const Json result = body(mark, "RedDot.NewRedDotEnter", {{"RedDot", {"CommonActivity"}}})["RedDotResult"];
        for (const Json& row : result["CommonActivity"]) lit[row["id"].count()] = row["redDot"].integer();
        return lit;
    };
    for (const char* mark : marks) {
        SCOPED_TRACE(mark);
        const Json command = Json::object();
        Call call(world, command, world.players[mark]);
        grant(call, gold(40));
        EXPECT_EQ(dots(mark), (std::map<Count, int>{{1, 0}, {2, 0}})) << "nothing to claim";
        body(mark, "CommonActivity.Enter", {{"activityId", 1}});
        EXPECT_EQ(dots(mark)[1], 0) << "a visit claims nothing";
        // Two lamps of the shop give the points of the first chest.
        body(mark, "CommonActivity.ShopBuy", {{"activityId", 1}, {"index", 2}, {"num", 2}});
        body(mark, "CommonActivity.UseItem", {{"activityId", 1}, {"ListIndex", 10102}, {"Num", 2}});
        EXPECT_EQ(dots(mark), (std::map<Count, int>{{1, 1}, {2, 0}}));
        body(mark, "CommonActivity.GetPersonScoreReward", {{"activityId", 1}, {"score", 100}});
        EXPECT_EQ(dots(mark)[1], 0) << "claimed";
    }
}

// A festival's reward of the day is won by the lights that the server lit that day, and paid once: a day whose lights
// fall short of the most pays nothing, however many the round has lit, and a poster is not lit for it.
TEST_F(OwnDoings, AFestivalsDayRewardIsWonByThatDaysLights) {
    const Json festival = {{"activityId", 1}};
    const Json command = Json::object();
    Call call(world, command, world.players["established"]);
    grant(call, gold(2000));
    // Twenty jade lamps light 6,000: with what the others lit this morning, the day's most.
    body("established", "CommonActivity.ShopBuy", Json(festival).merge({{"index", 3}, {"num", 20}}));
    body("established", "CommonActivity.UseItem", Json(festival).merge({{"ListIndex", 10103}, {"Num", 20}}));
    const Json lit = body("established", "CommonActivity.Enter", festival);
    ASSERT_GE(lit["accumulate"].count(), lit["max_accumulate"].count());
    EXPECT_EQ(lit["accumulate"], body("newPlayer", "CommonActivity.Enter", festival)["accumulate"]) << "the server's";
    const Json gift = body("established", "CommonActivity.GetDayScoreReward", festival)["reward"];
    EXPECT_EQ(gift, lit["accumulate_reward"]);
    EXPECT_EQ(reply("established", "CommonActivity.GetDayScoreReward", festival)["Stat"], 0) << "paid once";
    EXPECT_EQ(body("newPlayer", "CommonActivity.GetDayScoreReward", festival)["reward"], gift) << "for all";

    world.clockOffset += calendar::dayStart(world.now()) + calendar::day + calendar::hour - world.now();
    const Json next = body("established", "CommonActivity.Enter", festival);
    EXPECT_LT(next["accumulate"].count(), next["max_accumulate"].count()) << "the next day's lights begin again";
    EXPECT_EQ(next["accumulate_reward_state"], 0);
    for (const char* mark : marks)
        EXPECT_EQ(reply(mark, "CommonActivity.GetDayScoreReward", festival)["Stat"], 0) << mark;
    const Json dots = body("newPlayer", "RedDot.NewRedDotEnter", {{"RedDot", {"CommonActivity"}}})["RedDotResult"];
    EXPECT_EQ(dots["CommonActivity"][0]["redDot"], 0) << "nothing for the day";
}

// Word collecting's poster is lit while he holds the words of a prize that he may make, not for a mere visit.
TEST_F(OwnDoings, WordCollectingsPosterIsLitWhileAPrizeCanBeMade) {
    const auto dot = [this] {
        return body("newPlayer", "RedDot.NewRedDotEnter", {{"RedDot", {"CollectWord"}}})["RedDotResult"]["CollectWord"];
    };
    EXPECT_EQ(dot(), 0);
    body("newPlayer", "SyntheticActivity.Enter");
    EXPECT_EQ(dot(), 0) << "a visit makes nothing";
    const Json command = Json::object();
    Call call(world, command, world.players["newPlayer"]);
    grant(call, Json::array({item(1017, 1), item(1018, 1)}));
    EXPECT_EQ(dot(), 1);
    body("newPlayer", "SyntheticActivity.Synthesize", {{"id", "peace"}, {"count", 1}});
    body("newPlayer", "SyntheticActivity.Synthesize", {{"id", "peace"}, {"count", 1}});
    EXPECT_EQ(dot(), 0) << "made";
}

// The board game's poster is lit while its board holds something for him to do: the day's die of a day of throws, or
// on its day of claims what its own screens offer him to claim; a round that is over lights nothing.
TEST_F(OwnDoings, TheBoardGamesPosterIsLitOnlyWithSomethingToDo) {
    const auto dot = [this](const char* mark) {
        return body(mark, "RedDot.NewRedDotEnter", {{"RedDot", {"Chess"}}})["RedDotResult"]["Chess"];
    };
    const Period round = calendar::roundOf(calendar::boardGame, world.now());
    for (const char* mark : marks) {
        SCOPED_TRACE(mark);
        world.clockOffset += round.begin + calendar::hour - world.now();
        EXPECT_EQ(dot(mark), 1) << "the day's die waits";
        const auto claimAchievements = [&] {
            for (const int kind : {1, 2}) body(mark, "Checkerboard.OneKeyAchievementReward", {{"getType", kind}});
        };
        body(mark, "Checkerboard.Enter");
        claimAchievements();
        EXPECT_EQ(dot(mark), 0) << "taken, and nothing reached to claim";
        world.clockOffset += round.end + calendar::hour - world.now();
        const Json canGet = body(mark, "Checkerboard.Enter")["isCanGet"];
        const bool isRankAward = body(mark, "Checkerboard.PersonalRank")["isGet"] == 0;
        EXPECT_EQ(dot(mark), canGet[0] == 1 || canGet[1] == 1 || isRankAward ? 1 : 0) << "the day of claims";
        claimAchievements();
        if (isRankAward) body(mark, "Checkerboard.ReceiveRankRewards");
        EXPECT_EQ(dot(mark), 0) << "all claimed, no throws";
        world.clockOffset += round.end + calendar::boardGame.claims + calendar::hour - world.now();
        EXPECT_EQ(dot(mark), 1) << "the next round's first die";
    }
}
