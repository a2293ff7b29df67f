// The nine-tripod contest pays and shows a player only what he did: the new emperor, who has done nothing in it, is
// given nothing and shown no past, and its screens tell one calendar, one set of servers and one final.
#include <gtest/gtest.h>

#include "server/dispatch.hpp"
#include "server/everyCommand.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "support/sandbox.hpp"
#include "support/testServer.hpp"
#include "support/tripodFinal.hpp"

using namespace server;

namespace {

struct Contest {
    Contest() {
        for (const char* mark : {"established", "newPlayer"})
            sessions[mark] = execute(world, {{"cmd", "Old.Login"}, {"Mark", mark}})["Session"];
    }
    Json play(const std::string& mark, Json request, Json* given = nullptr) {
        return execute(world, request.set("Session", sessions.at(mark)), given);
    }
    Json body(const std::string& mark, const char* cmd, Json fields = Json::object()) {
        const Json reply = play(mark, fields.set("cmd", cmd));
        EXPECT_EQ(reply["Stat"], Stat::success) << mark << " " << cmd << " " << reply["Message"].string();
        return reply["Body"];
    }
    /// When a count-down of that many seconds, given now, ends.
    Count endOf(const Json& seconds) { return world.now() + seconds.count(); }

    World world = TestServer().world();
    std::map<std::string, Json> sessions;
};

/// The ids that the contest's lists offer, each a set of fields to play every command with.
std::vector<Json> offeredFields(Contest& run) {
    std::vector<Json> fields = {Json::object(), {{"getType", 2}}};
    for (int tripodId = 1; tripodId <= 9; ++tripodId) {
        fields.push_back({{"tripodId", tripodId}});
        fields.push_back({{"tripodId", tripodId}, {"getType", 1}});
        for (int areaType = 1; areaType <= 3; ++areaType)
            fields.push_back({{"tripodId", tripodId}, {"areaType", areaType}});
    }
    const Json goals = run.body("newPlayer", "Throne.AchieveResponse");
    for (const Json& day : goals["damageAchievement"]["dayList"])
        for (const Json& goal : day["list"]) fields.push_back({{"id", goal["id"]}});
    for (const Json& goal : goals["costAchievement"]) fields.push_back({{"id", goal["id"]}});
    for (const Json& pack : run.body("newPlayer", "Throne.EnterShop")["giftList"]) {
        fields.push_back({{"id", pack["id"]}, {"buyCount", 1}});
        fields.push_back({{"productId", pack["id"]}});
    }
    for (int index = 1; index <= 3; ++index) fields.push_back({{"index", index}});
    return fields;
}

}

// Played bare and with every id that the contest's lists offer, no command of the contest gives the new emperor
// anything but what exploring gives whoever explores: a chest, or a guard's purse once he is beaten, for the explore
// points with which every player begins. Its hub reissues him nothing, its achievements count nothing of his, its
// rewards wait for none of his, and no red dot calls him to either.
// A command of the occupation that names no tripod of the contest is refused before any occupation is made of it.
TEST(Throne, AnOccupationCommandForNoTripodIsRefusedAndMakesNothing) {
    Sandbox box;
    Contest run;
    for (const char* cmd : {"Throne.Dispatch", "Throne.OneKeyDispatch", "Throne.Revive", "Throne.Shield"}) {
        for (const Json& tripodId : {Json(0), Json(10), Json(-3), Json()}) {
            const std::string before = run.world.shared.dump();
            const Json reply = run.play("newPlayer", {{"cmd", cmd}, {"tripodId", tripodId}, {"ministerId", 1}});
            EXPECT_EQ(reply["Message"], "州鼎不存在") << cmd << " " << tripodId.dump();
            EXPECT_EQ(run.world.shared.dump(), before) << cmd << " " << tripodId.dump();
        }
    }
}

// A one-key dispatch sends the strongest first (1) or the weakest first (2), and no other order.
TEST(Throne, AOneKeyDispatchInNoOrderIsRefusedAndMakesNothing) {
    Sandbox box;
    Contest run;
    for (const Json& order : {Json(0), Json(3), Json(1.5), Json(-1), Json(1e21), Json("强")}) {
        const std::string before = run.world.shared.dump() + run.world.players["newPlayer"].dump();
        const Json reply =
            run.play("newPlayer", {{"cmd", "Throne.OneKeyDispatch"}, {"tripodId", 5}, {"dispatchType", order}});
        EXPECT_EQ(reply["Message"], "参数错误") << order.dump();
        EXPECT_EQ(run.world.shared.dump() + run.world.players["newPlayer"].dump(), before) << order.dump();
    }
    for (const Json& order : {Json(1), Json(2), Json("2")}) {
        const Json reply =
            run.play("newPlayer", {{"cmd", "Throne.OneKeyDispatch"}, {"tripodId", 5}, {"dispatchType", order}});
        EXPECT_NE(reply["Message"], "参数错误") << order.dump();
    }
}

TEST(Throne, TheNewEmperorIsGivenOnlyWhatHisExploringFinds) {
    Sandbox box;
    Contest run;
    const Json hub = run.body("newPlayer", "Throne.Enter");
    EXPECT_TRUE(hub["reissueGift"].empty()) << hub["reissueGift"].dump();
    EXPECT_EQ(hub["isShowPoint"], 0);
    EXPECT_EQ(hub["achievementPoint"], Json({{"damageAchievement", 0}, {"costAchievement", 0}}));

    const Json goals = run.body("newPlayer", "Throne.AchieveResponse");
    std::vector<Json> entries(goals["costAchievement"].items().begin(), goals["costAchievement"].items().end());
    for (const Json& day : goals["damageAchievement"]["dayList"])
        entries.insert(entries.end(), day["list"].items().begin(), day["list"].items().end());
    ASSERT_FALSE(entries.empty());
    for (const Json& goal : entries) {
        EXPECT_EQ(goal["curValue"], 0) << goal.dump();
        EXPECT_EQ(goal["state"], -1) << goal.dump();
    }
    const Json rewards = run.body("newPlayer", "Throne.EnterReward");
    EXPECT_EQ(rewards["totalReward"]["state"], -1);
    for (const Json& reward : rewards["damageReward"]) EXPECT_EQ(reward["state"], -1) << reward.dump();

    const std::vector<Json> fields = offeredFields(run);
    for (const std::string& cmd : standInCommands(false)) {
        if (cmd.rfind("Throne.", 0) != 0) continue;
        for (const Json& asked : fields) {
            Json given = Json::array();
            run.play("newPlayer", Json(asked).set("cmd", cmd), &given);
            if (cmd == "Throne.Explore") continue;
            EXPECT_TRUE(given.empty()) << cmd << " " << asked.dump() << " gave " << given.dump();
        }
    }
}

// What he did is what counts: the gold that he spends in the contest fills its cost goals, and the blood that he takes
// off the guards he fights the damage goals of the day; a goal that he reached pays once, one that he did not pays
// nothing.
TEST(Throne, ItsAchievementsCountTheGoldSpentAndTheDamageDealtInIt) {
    Sandbox box;
    Contest run;
    const auto goalsOf = [&](const char* mark) {
        std::map<Count, Json> goals;
        const Json body = run.body(mark, "Throne.AchieveResponse");
        for (const Json& day : body["damageAchievement"]["dayList"])
            for (const Json& goal : day["list"]) goals[goal["id"].count()] = goal;
        for (const Json& goal : body["costAchievement"]) goals[goal["id"].count()] = goal;
        return std::pair(goals, body);
    };
    const auto claim = [&](Count id) {
        Json given = Json::array();
        const Json reply = run.play("established", {{"cmd", "Throne.AchieveExchange"}, {"id", id}}, &given);
        return std::pair(reply["Stat"].integer(), given);
    };
    EXPECT_EQ(claim(901).first, Stat::refused) << "he has spent nothing yet";

    const Json bought = run.body("established", "Throne.Relax", {{"tripodId", 5}, {"buyNums", 20}});
    const Count spent = bought["cost"][3].count();
    ASSERT_GT(spent, 500);
    ASSERT_LT(spent, 2000);
    Count dealt = 0;
    for (int turn = 0; turn < 6; ++turn) {
        const Json event = run.body("established", "Throne.Explore", {{"tripodId", 5}, {"areaType", 1}});
        const Json& start = event["infoEventStart"];
        if (start.has("bloodEnemyMax"))
            dealt += start["bloodEnemy"].count() - event["infoEventEnd"]["bloodEnemyEnd"].count();
    }
    ASSERT_GT(dealt, 0);

    const auto [goals, body] = goalsOf("established");
    EXPECT_EQ(goals.at(901)["curValue"], spent);
    EXPECT_EQ(goals.at(901)["state"], 0);
    EXPECT_EQ(goals.at(902)["state"], -1) << "2000 are not spent";
    // The test's day is the Thursday of the contest's week, its fourth day.
    EXPECT_EQ(body["damageAchievement"]["curDay"], 4);
    for (const Json& day : body["damageAchievement"]["dayList"])
        for (const Json& goal : day["list"]) EXPECT_EQ(goal["curValue"], 0) << "dealt on another day: " << goal.dump();
    EXPECT_EQ(body["achievementPoint"]["costAchievement"], 1);
    EXPECT_EQ(run.body("established", "Throne.Enter")["achievementPoint"], body["achievementPoint"]) << "one red dot";

    const auto [paid, given] = claim(901);
    EXPECT_EQ(paid, Stat::success);
    EXPECT_EQ(given, goals.at(901)["rewards"]);
    EXPECT_EQ(claim(901).first, Stat::refused) << "claimed once";
    EXPECT_EQ(claim(902).first, Stat::refused) << "not reached";
    EXPECT_EQ(goalsOf("established").first.at(901)["state"], 1);

    // On the Monday of the next week he has dealt and spent nothing in its contest yet; what he deals that day counts
    // for its first day.
    run.world.clockOffset += 4 * calendar::day;
    const auto [monday, mondayBody] = goalsOf("established");
    EXPECT_EQ(mondayBody["damageAchievement"]["curDay"], 1);
    EXPECT_EQ(monday.at(901)["curValue"], 0);
    EXPECT_EQ(monday.at(901)["state"], -1);
    Count mondayDealt = 0;
    for (int turn = 0; turn < 2; ++turn) {
        const Json event = run.body("established", "Throne.Explore", {{"tripodId", 4}, {"areaType", 2}});
        if (event["infoEventStart"].has("bloodEnemyMax"))
            mondayDealt +=
                event["infoEventStart"]["bloodEnemy"].count() - event["infoEventEnd"]["bloodEnemyEnd"].count();
    }
    EXPECT_EQ(goalsOf("established").first.at(101)["curValue"], mondayDealt);
}

// Late in the evening the contest's screens tell one day: the hub contends today's tripods, the reward page lets him
// claim until the day after the week is over, the map counts down to the end of the day in the stage that its tripods
// are in, and the exploration panel counts to that same end. The server list and the area ranking name one set of
// servers, and the final's winner, whom the hub names once it is fought, heads its ranking.
TEST(Throne, ItsScreensTellOneDayOneSetOfServersAndOneFinal) {
    Sandbox box;
    Contest run;
    run.world.clockOffset += 10 * calendar::hour + 30 * 60;  // 22:30 on the Thursday
    const Count dayEnd = calendar::dayStart(run.world.now()) + calendar::day;
    const Count weekEnd = run.body("newPlayer", "Old.Enter")["championChina"]["endTime"].count();

    const Json hub = run.body("newPlayer", "Throne.Enter");
    ASSERT_FALSE(hub["curFightTripodIdList"].empty());
    EXPECT_EQ(hub["activityState"], 1) << "正在争夺";
    const Json rewards = run.body("newPlayer", "Throne.EnterReward");
    EXPECT_EQ(rewards["activityState"], 2);
    EXPECT_EQ(run.endOf(rewards["cdTime"]), weekEnd + calendar::day)
        << "claims stay open until the first day of the next week is over";

    const Json map = run.body("newPlayer", "Throne.EnterMap");
    // Only the master's tripod has a reward, which the new emperor never held.
    for (const Json& tripod : map["tripodList"])
        EXPECT_EQ(tripod["awardState"], tripod["tripodId"] == 1 ? Json(-1) : Json()) << tripod.dump();
    EXPECT_EQ(map["stageState"], 3) << "tripods 2 and 6 are fought over today";
    EXPECT_EQ(run.endOf(map["cdTime"]), dayEnd);
    const Json pve = run.body("newPlayer", "Throne.EnterPVE", {{"tripodId", 5}});
    EXPECT_EQ(run.endOf(pve["countDown"]), dayEnd) << "exploring tripod 5 goes on as long as the map says";
    const Me newcomer = meOf(run.world.players["newPlayer"]);
    EXPECT_EQ(pve["myInfo"]["headMark"], newcomer.headMark) << "his own panel is his";
    EXPECT_EQ(pve["myInfo"]["fightValue"], newcomer.power);
    EXPECT_EQ(pve["myInfo"]["unionName"], newcomer.unionName);
    EXPECT_EQ(run.body("newPlayer", "Throne.PVERefresh", {{"tripodId", 5}})["tripodState"], 1);
    EXPECT_EQ(run.endOf(run.body("newPlayer", "Throne.EnterPVP", {{"tripodId", 5}})["countDown"]), dayEnd);
    EXPECT_EQ(run.endOf(run.body("newPlayer", "Throne.EnterShop")["cdTime"]), dayEnd);

    // Once tripod 5 is taken, its explorers are told so.
    run.world.clockOffset += 30;
    ASSERT_EQ(run.play("newPlayer", {{"cmd", "Throne.Occupy"}, {"tripodId", 5}})["Stat"], Stat::success);
    const Json taken = run.body("newPlayer", "Throne.PVERefresh", {{"tripodId", 5}});
    EXPECT_EQ(taken["tripodState"], 2);

    // The servers of the list are those that its area ranking ranks, the player's own among them.
    std::set<Count> listed;
    for (const Json& area : hub["groupingArea"]) listed.insert(area.count());
    const Json areaRank =
        run.body("newPlayer", "RankScore.AreaRank",
                 {{"activityType", 3}, {"id", 79}, {"areaId", meOf(run.world.players["newPlayer"]).areaId}});
    std::set<Count> ranked;
    for (const Json& row : areaRank["rankList"]) ranked.insert(row["areaId"].count());
    EXPECT_EQ(ranked, listed);
    EXPECT_GE(areaRank["myRank"].count(), 1);
    EXPECT_LE(areaRank["myRank"].count(), Count(listed.size()));

    // No final has been fought this week: nobody has won, and its ranking is empty. It counts down to the moment of
    // the world's calendar, once every tripod of the week has its master.
    EXPECT_FALSE(hub.has("resultInfo"));
    EXPECT_TRUE(run.body("newPlayer", "Throne.EnterRank")["rankList"].empty());
    const Json counting = run.body("established", "Throne.EnterFinal");
    EXPECT_EQ(counting["readyState"], 1);
    EXPECT_EQ(run.endOf(counting["cdTime"]), weekEnd + 20 * calendar::hour) << "20:00 of the next week's first day";
    toTheFinal(run.world, 600);
    const Json end = run.body("newPlayer", "Throne.Refresh");
    ASSERT_EQ(end["readyState"], 4);
    const Json ranking = run.body("newPlayer", "Throne.EnterRank")["rankList"];
    ASSERT_FALSE(ranking.empty());
    for (const char* mark : {"newPlayer", "established"}) {
        const Json winner = run.body(mark, "Throne.Enter")["resultInfo"];
        EXPECT_EQ(winner["name"], ranking[0]["name"]) << mark;
        EXPECT_EQ(winner["name"], end["winRoleInfo"]["name"]) << mark;
        EXPECT_EQ(winner["areaId"], ranking[0]["areaId"]) << mark;
        // He is shown with a minister of his own.
        Count own = ministersOf(winner["name"].string(), 1).front();
        for (const char* one : {"newPlayer", "established"})
            if (meOf(run.world.players[one]).name == winner["name"].string())
                own = run.world.players[one]["ministers"][0]["id"].count();
        EXPECT_EQ(winner["ministerId"].count(), own) << mark;
    }
}

// The damage that he deals in the week's final counts for the day on which it was fought, the next week's first, as its
// war report tells it.
TEST(Throne, TheFinalsDamageCountsForTheDayOnWhichItWasFought) {
    Sandbox box;
    Contest run;
    toTheFinal(run.world);  // the Monday evening
    ASSERT_EQ(run.body("established", "Throne.EnterFinal")["isAudience"], 0) << "he masters the master's tripod";
    run.world.clockOffset += 12;
    const Json skill = {{"skillStyle", 1}, {"roundIndex", 1}, {"multiples", 1}};
    ASSERT_EQ(run.play("established", Json(skill).set("cmd", "Throne.UseSkill"))["Stat"], Stat::success);
    run.world.clockOffset += 600;
    ASSERT_EQ(run.body("established", "Throne.Refresh")["readyState"], 4);

    Count dealt = 0;
    const Count pages = run.body("established", "Throne.Notices")["current"].count();
    for (Count page = 1; page <= pages; ++page)
        for (const Json& row : run.body("established", "Throne.Notices", {{"page", page}})["rows"])
            for (const Json& notice : row["noticeList"])
                if (notice["isMe"] == 1)
                    for (const Json& hit : notice["requence"]) dealt += hit["damage"].count();
    ASSERT_GT(dealt, 0);

    std::map<Count, Count> reached;
    const Json goals = run.body("established", "Throne.AchieveResponse")["damageAchievement"];
    EXPECT_EQ(goals["curDay"], 1);
    for (const Json& day : goals["dayList"])
        for (const Json& goal : day["list"]) reached[goal["id"].count()] = goal["curValue"].count();
    EXPECT_EQ(reached.at(101), dealt);
    EXPECT_EQ(reached.at(201), 0);
    EXPECT_EQ(reached.at(301), 0);
    const Json watcher = run.body("newPlayer", "Throne.AchieveResponse")["damageAchievement"];
    for (const Json& day : watcher["dayList"])
        for (const Json& goal : day["list"]) EXPECT_EQ(goal["curValue"], 0) << "he only watched";

    // The next day the new week's final counts down, its ranking still to be fought for; what he dealt on the Monday
    // stays that day's.
    ASSERT_FALSE(run.body("newPlayer", "Throne.EnterRank")["rankList"].empty());
    run.world.clockOffset += calendar::day;
    ASSERT_EQ(run.body("established", "Throne.Refresh")["readyState"], 1) << "the new week's final";
    EXPECT_TRUE(run.body("newPlayer", "Throne.EnterRank")["rankList"].empty());
    reached.clear();
    for (const Json& day : run.body("established", "Throne.AchieveResponse")["damageAchievement"]["dayList"])
        for (const Json& goal : day["list"]) reached[goal["id"].count()] = goal["curValue"].count();
    EXPECT_EQ(reached.at(101), dealt);
}

// The total reward is for the place that the week's final gives him: while no final is over it waits, claimable by
// nobody, and once it is over it pays the band of the place on which its ranking names him.
TEST(Throne, ItsTotalRewardWaitsForTheFinalsPlace) {
    Sandbox box;
    Contest run;
    const auto claimTotal = [&] {
        Json given = Json::array();
        const Json reply = run.play("established", {{"cmd", "Throne.RegionExchange"}, {"getType", 2}}, &given);
        return std::pair(reply["Stat"].integer(), given);
    };
    EXPECT_EQ(run.body("established", "Throne.EnterReward")["totalReward"]["state"], -1) << "no final is fought yet";
    EXPECT_EQ(claimTotal().first, Stat::refused);

    const Json counting = run.body("established", "Throne.EnterFinal");
    ASSERT_EQ(counting["isAudience"], 0);
    EXPECT_EQ(counting["readyState"], 1);
    // The page gives him the place that the final's ranking gives him, and none before it is fought.
    const std::string name = meOf(run.world.players["established"]).name;
    const auto placed = [&](const char* when) {
        Count place = 0;
        for (const Json& row : run.body("established", "Throne.EnterRank")["rankList"])
            if (row["name"].string() == name) place = row["rankIndex"].count();
        const Json total = run.body("established", "Throne.EnterReward")["totalReward"];
        EXPECT_EQ(total["myRank"], place) << when;
        return place;
    };
    EXPECT_EQ(placed("the final counts down"), 0);
    EXPECT_EQ(run.body("established", "Throne.EnterReward")["totalReward"]["state"], -1) << "the final counts down";
    toTheFinal(run.world, 60);  // its first rounds are settled, and it goes on
    ASSERT_NE(run.body("established", "Throne.Refresh")["readyState"], 4);
    placed("the final is not over");
    EXPECT_EQ(run.body("established", "Throne.EnterReward")["totalReward"]["state"], -1) << "the final is not over";
    EXPECT_EQ(claimTotal().first, Stat::refused);

    run.world.clockOffset += 600;
    ASSERT_EQ(run.body("established", "Throne.Refresh")["readyState"], 4);
    const Count place = placed("the final is over");
    ASSERT_GT(place, 0);
    const Json total = run.body("established", "Throne.EnterReward")["totalReward"];
    EXPECT_EQ(total["state"], 0);
    Json band;
    for (const Json& row : total["list"])
        if (row["firstRank"].count() <= place && place <= row["lastRank"].count()) band = row["award"];
    const auto [paid, given] = claimTotal();
    EXPECT_EQ(paid, Stat::success);
    EXPECT_EQ(given, band);
    EXPECT_EQ(claimTotal().first, Stat::refused) << "claimed once";
    EXPECT_EQ(run.body("newPlayer", "Throne.EnterReward")["totalReward"]["state"], -1) << "he held no seat in it";
}

// The shop's limits are the day's: a pack bought up stays sold out until the next day begins, and then sells again.
TEST(Throne, ItsShopsLimitsStartAgainEachDay) {
    Sandbox box;
    Contest run;
    const auto bought = [&](int id) {
        for (const Json& pack : run.body("established", "Throne.EnterShop")["giftList"])
            if (pack["id"] == id) return pack["buysCur"].count();
        return Count(-1);
    };
    const auto buy = [&](int id) {
        return run.play("established", {{"cmd", "Throne.BuyPackage"}, {"id", id}, {"buyCount", 1}})["Stat"].integer();
    };
    run.world.players["established"].edit("role").set("diamond", 1000);
    ASSERT_EQ(buy(3), Stat::success);
    EXPECT_EQ(bought(3), 1);
    EXPECT_EQ(buy(3), Stat::refused) << "bought up today";
    EXPECT_EQ(run.play("established", {{"cmd", "Throne.CheckBuyState"}, {"productId", 3}})["Stat"], Stat::refused);

    run.world.clockOffset += 12 * calendar::hour;  // the first moment of the Friday
    EXPECT_EQ(bought(3), 0);
    EXPECT_EQ(run.play("established", {{"cmd", "Throne.CheckBuyState"}, {"productId", 3}})["Stat"], Stat::success);
    EXPECT_EQ(buy(3), Stat::success);
    EXPECT_EQ(bought(3), 1);
}

// What a tripod's exploration spends of him is the day's: explore points, health and what he bought start again when
// the next day begins, while the stones that he found there are the week's, found afresh when the tripod comes round.
TEST(Throne, ItsExplorationStartsAgainByDayAndByWeek) {
    Sandbox box;
    Contest run;
    const Json tripod5 = {{"tripodId", 5}};
    const auto enter = [&] { return run.body("established", "Throne.EnterPVE", tripod5); };
    run.world.players["established"].edit("role").set("gold", 10'000);
    const Json first = enter();
    for (int areaType : {1, 1}) run.body("established", "Throne.Explore", Json(tripod5).set("areaType", areaType));
    run.body("established", "Throne.Relax", Json(tripod5).set("buyNums", 2));
    run.body("established", "Throne.Cure", tripod5);
    const Json spent = enter();
    ASSERT_EQ(spent["stonesCur"], 1) << "the elite guard carried a stone";
    ASSERT_EQ(spent["myInfo"]["buyExplore"], 2);
    ASSERT_EQ(spent["myInfo"]["buyTreatment"], 1);
    ASSERT_NE(spent["myInfo"]["bloodCur"], first["myInfo"]["bloodCur"]);

    run.world.clockOffset += 12 * calendar::hour;  // the first moment of the Friday
    const Json friday = enter();
    EXPECT_EQ(friday["myInfo"], first["myInfo"]) << "the day's points, health and purchases start again";
    EXPECT_EQ(friday["stonesCur"], 1) << "the week's stones stay";
    EXPECT_EQ(friday["areaInfo"], spent["areaInfo"]);

    run.world.clockOffset += 6 * calendar::day;  // the Thursday of the next week, tripod 5's day again
    const Json next = enter();
    EXPECT_EQ(next["stonesCur"], 0);
    EXPECT_EQ(next["areaInfo"], first["areaInfo"]) << "its areas hold all their stones again";
    EXPECT_EQ(next["myInfo"], first["myInfo"]);
}

// Explore points come back on the world's clock from the moment that he spent one, a batch for each period that has
// passed, whether he asks after one period or after many, and the countdown names the next batch's moment.
TEST(Throne, ExplorePointsComeBackByTheClockFromTheSpending) {
    Sandbox box;
    const Json tripod5 = {{"tripodId", 5}};
    // Two who spend at one moment, one asking every few seconds and one once at the end.
    Contest often, once;
    Count spentAt = 0, cdAfterSpending = 0;
    for (Contest* run : {&often, &once}) {
        const Count before = run->body("established", "Throne.EnterPVE", tripod5)["myInfo"]["explorePoints"].count();
        for (int areaType : {1, 2, 3})
            run->body("established", "Throne.Explore", Json(tripod5).set("areaType", areaType));
        const Json checked = run->body("established", "Throne.CheckRecover", tripod5);
        EXPECT_EQ(checked["explorePoints"].count(), before - 3);
        spentAt = run->world.now();
        cdAfterSpending = checked["nextRecoverCd"].count();
    }
    ASSERT_GT(cdAfterSpending, 0) << "the points he spent begin to come back";
    const Count period = cdAfterSpending;
    Json seen;
    for (Count waited = 1; waited <= 4 * period + 1; ++waited) {
        often.world.clockOffset += 1;
        seen = often.body("established", "Throne.CheckRecover", tripod5);
        const Count untilNext = period - waited % period;
        EXPECT_EQ(seen["nextRecoverCd"].count(), untilNext) << waited << " seconds after";
    }
    once.world.clockOffset += 4 * period + 1;
    const Json late = once.body("established", "Throne.CheckRecover", tripod5);
    EXPECT_EQ(late, seen) << "four batches, asked once or every second";
    EXPECT_GT(late["explorePoints"].count(), 3);
    EXPECT_EQ(once.world.now(), spentAt + 4 * period + 1);
}

// What he earned on the week's Sunday, the reward of its last tripod and that of a final fought late in the day, waits
// for him through the next day, on which the reward page still offers that week and counts down to its end, and the
// hub calls him to it. Then the page offers the new week, in which he has earned nothing yet.
TEST(Throne, ItsSundaysRewardsCanBeClaimedTheNextDay) {
    Sandbox box;
    Contest run;
    run.world.clockOffset += 3 * calendar::day;  // noon of the Sunday
    run.body("newPlayer", "Throne.EnterMap");
    run.world.clockOffset += 30;
    ASSERT_EQ(run.play("newPlayer", {{"cmd", "Throne.Occupy"}, {"tripodId", 9}})["Stat"], Stat::success);
    run.world.clockOffset += 11 * calendar::hour + 50 * 60;  // 23:50, the tripod long settled
    ASSERT_EQ(run.body("established", "Throne.EnterFinal")["isAudience"], 0) << "he masters the master's tripod";

    run.world.clockOffset += 40 * 60;  // half past midnight on the Monday
    const Count mondayEnd = calendar::dayStart(run.world.now()) + calendar::day;
    EXPECT_EQ(run.body("newPlayer", "Throne.EnterReward")["totalReward"]["state"], -1) << "the final is still to come";
    run.world.clockOffset += 19 * calendar::hour + 40 * 60;       // 20:10, the final fought out
    run.body("newPlayer", "Throne.EnterPVP", {{"tripodId", 9}});  // a look at the tripod of the coming Sunday
    EXPECT_EQ(run.body("newPlayer", "Throne.Enter")["isShowPoint"], 1);
    const Json page = run.body("newPlayer", "Throne.EnterReward");
    EXPECT_EQ(run.endOf(page["cdTime"]), mondayEnd);
    const Json tripod9 = page["damageReward"][8];
    ASSERT_EQ(tripod9["tripodId"], 9);
    EXPECT_EQ(tripod9["state"], 0);
    EXPECT_GT(tripod9["myOccupyTime"].count(), 0);
    EXPECT_GE(tripod9["myRank"].count(), 1);
    EXPECT_EQ(page["damageRedPoint"][8], 1);
    EXPECT_EQ(page["totalReward"]["state"], 0) << "the final fought on the Monday";
    EXPECT_GE(page["totalReward"]["myRank"].count(), 1);
    const auto claim = [&](Json fields) {
        Json given = Json::array();
        const Json reply = run.play("newPlayer", fields.set("cmd", "Throne.RegionExchange"), &given);
        return std::pair(reply["Stat"].integer(), given);
    };
    for (const Json& fields : {Json{{"tripodId", 9}, {"getType", 1}}, Json{{"getType", 2}}}) {
        const auto [paid, given] = claim(fields);
        EXPECT_EQ(paid, Stat::success) << fields.dump();
        EXPECT_FALSE(given.empty()) << fields.dump();
        EXPECT_EQ(claim(fields).first, Stat::refused) << "claimed once: " << fields.dump();
    }
    const Json claimedPage = run.body("newPlayer", "Throne.EnterReward");
    EXPECT_EQ(claimedPage["damageReward"][8]["state"], 1);
    EXPECT_EQ(claimedPage["totalReward"]["state"], 1);
    EXPECT_EQ(run.body("established", "Throne.EnterReward")["damageReward"][8]["state"], -1) << "he held it not";

    run.world.clockOffset += calendar::day;  // the Tuesday: the new week's rewards
    const Json tuesday = run.body("newPlayer", "Throne.EnterReward");
    EXPECT_EQ(tuesday["damageReward"][8]["state"], -1);
    EXPECT_EQ(tuesday["damageReward"][8]["myOccupyTime"], 0);
    EXPECT_EQ(tuesday["totalReward"]["state"], -1);
    EXPECT_EQ(claim({{"tripodId", 9}, {"getType", 1}}).first, Stat::refused);
}

// On the week's last day each seat of the final holds the master whom the map names at its tripod, a tripod still
// fought stands empty, and one who masters none watches. Each tripod's occupation ranking has its master first, and a
// name is one emperor of one server: every screen gives it the same server, and it masters one tripod at most.
TEST(Throne, OnTheWeeksLastDayTheFinalSeatsTheMapsMasters) {
    Sandbox box;
    Contest run;
    // The new emperor takes tripod 5 on the Thursday, and the fight for it goes on to its end.
    run.body("newPlayer", "Throne.GetRegionState", {{"tripodId", 5}});
    run.world.clockOffset += 30;
    ASSERT_EQ(run.play("newPlayer", {{"cmd", "Throne.Occupy"}, {"tripodId", 5}})["Stat"], Stat::success);
    run.world.clockOffset += 3 * calendar::day;  // the Sunday
    std::map<std::string, Count> servers;
    std::map<std::string, int> mastered;
    const auto sameServer = [&](const Json& name, const Json& areaId) {
        const auto [known, isNew] = servers.emplace(name.string(), areaId.count());
        EXPECT_EQ(known->second, areaId.count()) << name.string() << " on two servers";
    };
    std::map<Count, std::string> masters;
    for (const Json& tripod : run.body("established", "Throne.EnterMap")["tripodList"]) {
        const Count id = tripod["tripodId"].count();
        if (tripod["state"] != 3) {
            EXPECT_FALSE(tripod.has("name")) << "tripod " << id << " is still to be won";
            continue;
        }
        ASSERT_TRUE(tripod.has("name")) << "tripod " << id;
        masters[id] = tripod["name"].string();
        sameServer(tripod["name"], tripod["areaId"]);
        EXPECT_EQ(++mastered[tripod["name"].string()], 1) << tripod["name"].string() << " masters two tripods";
        const Json occupiers = run.body("newPlayer", "Throne.EnterRegionRank", {{"tripodId", id}})["rankList"];
        ASSERT_FALSE(occupiers.empty()) << "tripod " << id;
        EXPECT_EQ(occupiers[0]["name"], tripod["name"]) << "tripod " << id << "'s occupiers";
        for (const Json& row : occupiers) sameServer(row["name"], row["areaId"]);
    }
    EXPECT_EQ(masters.size(), 8u) << "every tripod but Sunday's has its master";
    EXPECT_EQ(masters.at(1), meOf(run.world.players["established"]).name) << "he reigned on its day";

    const Json final = run.body("newPlayer", "Throne.EnterFinal");
    for (const Json& seat : final["mapInfo"]) {
        const Count id = seat["tripodId"].count();
        if (masters.contains(id)) {
            EXPECT_EQ(seat["roleInfo"]["name"], masters.at(id)) << "seat " << id;
        } else {
            EXPECT_TRUE(seat["roleInfo"].empty()) << "seat " << id << " waits for its master";
        }
    }
    const bool mastersAny = std::ranges::find(masters, meOf(run.world.players["newPlayer"]).name,
                                              &std::pair<const Count, std::string>::second) != masters.end();
    EXPECT_EQ(final["isAudience"], mastersAny ? 0 : 1);
    run.world.clockOffset += 600;
    for (const Json& row : run.body("newPlayer", "Throne.EnterRank")["rankList"])
        sameServer(row["name"], row["areaId"]);
}

// A tripod's fight goes on while nobody looks at it: its occupation ranking, asked once its day is over before any
// other screen, heads with the master whom the map then names, and stays as it was.
TEST(Throne, ARankingAskedBeforeTheMapHeadsWithTheMapsMaster) {
    Sandbox box;
    Contest run;
    run.body("newPlayer", "Throne.GetRegionState", {{"tripodId", 5}});
    run.world.clockOffset += 30;
    ASSERT_EQ(run.play("newPlayer", {{"cmd", "Throne.Occupy"}, {"tripodId", 5}})["Stat"], Stat::success);
    run.world.clockOffset += calendar::day;  // the Friday, its fight long settled
    const Json first = run.body("newPlayer", "Throne.EnterRegionRank", {{"tripodId", 5}});
    Json master;
    for (const Json& tripod : run.body("established", "Throne.EnterMap")["tripodList"])
        if (tripod["tripodId"] == 5) master = tripod["name"];
    ASSERT_FALSE(first["rankList"].empty());
    EXPECT_EQ(first["rankList"][0]["name"], master);
    EXPECT_EQ(run.body("newPlayer", "Throne.EnterRegionRank", {{"tripodId", 5}}), first);
}

// On every day of the contest's week, for both emperors, every screen names the master whom the map names at an ended
// tripod: its occupation ranking first, its settlement, its seat in the final, which follows the masters as they come;
// and the sign-up tells him that he masters one only where the map names him. On the next week's first day, when no
// tripod of it has a master yet, the final is still the week's, seated by all nine of its masters.
TEST(Throne, OnEveryDayOfTheWeekEveryScreenNamesTheMapsMasters) {
    Sandbox box;
    Contest run;
    run.world.clockOffset += 5 * calendar::day;  // noon of the Tuesday of the next week
    std::map<std::string, std::map<Count, Json>> sundays;
    for (int day = 2; day <= 8; ++day, run.world.clockOffset += calendar::day) {
        for (const char* mark : {"established", "newPlayer"}) {
            SCOPED_TRACE(std::string(mark) + " on day " + std::to_string(day));
            std::map<Count, Json> masters;
            bool isMaster = false;
            for (const Json& tripod : run.body(mark, "Throne.EnterMap")["tripodList"]) {
                if (tripod["state"] != 3) continue;
                const Count id = tripod["tripodId"].count();
                masters[id] = tripod["name"];
                isMaster = isMaster || tripod["name"] == meOf(run.world.players[mark]).name;
                const Json occupiers = run.body(mark, "Throne.EnterRegionRank", {{"tripodId", id}})["rankList"];
                ASSERT_FALSE(occupiers.empty()) << "tripod " << id;
                EXPECT_EQ(occupiers[0]["name"], tripod["name"]) << "tripod " << id << "'s occupiers";
                const Json settled = run.body(mark, "Throne.EnterPVP", {{"tripodId", id}});
                EXPECT_EQ(settled["occupyState"], 3) << "tripod " << id;
                EXPECT_EQ(settled["resultInfo"]["name"], tripod["name"]) << "tripod " << id << "'s settlement";
            }
            EXPECT_EQ(masters.size(), std::size_t(std::vector{1, 2, 3, 6, 7, 8, 0}[day - 2]));
            const Json final = run.body(mark, "Throne.EnterFinal");
            EXPECT_EQ(final["readyState"], 1) << "it counts down";
            for (const Json& seat : final["mapInfo"]) {
                const Count id = seat["tripodId"].count();
                if (day < 8) {
                    EXPECT_EQ(seat["roleInfo"]["name"], masters.contains(id) ? masters.at(id) : Json())
                        << "seat " << id;
                } else if (id < 9) {
                    EXPECT_EQ(seat["roleInfo"]["name"], sundays[mark].at(id)) << "seat " << id;
                } else {
                    EXPECT_TRUE(seat["roleInfo"].has("name")) << "the Sunday's tripod has its master";
                }
            }
            if (day == 7) sundays[mark] = masters;
            EXPECT_EQ(run.body(mark, "Throne.EnterSignup", {{"tripodId", 1}})["isWinTheThrone"], isMaster ? 1 : 0);
        }
    }
}

// The final's moments are the world's, the same whoever opens it first and whenever: in a world where it is opened on
// the Tuesday and in one where nobody opens it before its moment, it counts down to one moment, is fought to one end
// and names one winner; the hub names none while a tripod of its week is still fought.
TEST(Throne, TheFinalsMomentsAreTheSameWhoeverOpensItFirst) {
    Sandbox box;
    Contest early, late;
    for (Contest* run : {&early, &late}) run->world.clockOffset += 5 * calendar::day;  // noon of the next Tuesday
    const Json counting = early.body("newPlayer", "Throne.EnterFinal");
    ASSERT_EQ(counting["readyState"], 1);
    const Count prepares = early.endOf(counting["cdTime"]);
    for (int day = 0; day < 6; ++day, early.world.clockOffset += calendar::day) {
        SCOPED_TRACE(day);
        early.world.clockOffset += 7 * calendar::hour;  // in the evening, when another looks
        const Json refreshed = early.body("established", "Throne.Refresh");
        EXPECT_EQ(refreshed["readyState"], 1);
        EXPECT_EQ(early.endOf(refreshed["cdTime"]), prepares);
        EXPECT_FALSE(refreshed.has("winRoleInfo"));
        EXPECT_FALSE(early.body("established", "Throne.Enter").has("resultInfo")) << "its tripods are still fought";
        early.world.clockOffset -= 7 * calendar::hour;
    }
    for (Contest* run : {&early, &late}) run->world.clockOffset += prepares + 600 - run->world.now();
    const Json ended = early.body("newPlayer", "Throne.Refresh"), seen = late.body("newPlayer", "Throne.EnterFinal");
    EXPECT_EQ(ended["readyState"], 4);
    EXPECT_EQ(seen["readyState"], 4);
    EXPECT_EQ(ended["winRoleInfo"], seen["winRoleInfo"]);
    EXPECT_EQ(ended["mapInfo"], seen["mapInfo"]);
    EXPECT_EQ(early.body("newPlayer", "Throne.EnterRank"), late.body("newPlayer", "Throne.EnterRank"));
    EXPECT_EQ(early.body("newPlayer", "Throne.Enter")["resultInfo"]["name"], ended["winRoleInfo"]["name"]);
}

// A week's final is the calendar's: the day after it, it is over in a world where nobody opened it as in one where its
// master did.
TEST(Throne, AWeeksFinalIsFoughtWhetherAnybodyOpenedIt) {
    Sandbox box;
    Contest opened, unopened;
    for (Contest* run : {&opened, &unopened}) toTheFinal(run->world);
    const Count week = calendar::roundOf(calendar::ordinaryWeek, opened.world.now() - calendar::day).begin;
    opened.body("established", "Throne.EnterFinal");
    for (Contest* run : {&opened, &unopened}) {
        run->world.clockOffset += calendar::day;
        const Json none = Json::object();
        Call call(run->world, none, run->world.players["established"]);
        EXPECT_TRUE(throne::isFinalOver(call, week)) << (run == &opened ? "opened" : "unopened");
    }
}

// An ended tripod's charge ranking lists only those who charged in its fight, the same whoever asks: the new emperor
// where he held the tripod, and nobody who only looks.
TEST(Throne, AnEndedTripodsChargeRankingListsOnlyWhoChargedIt) {
    Sandbox box;
    Contest run;
    run.body("newPlayer", "Throne.GetRegionState", {{"tripodId", 5}});
    run.world.clockOffset += 30;
    ASSERT_EQ(run.play("newPlayer", {{"cmd", "Throne.Occupy"}, {"tripodId", 5}})["Stat"], Stat::success);
    run.world.clockOffset += calendar::day;  // the Friday
    const Json newcomer = meOf(run.world.players["newPlayer"]).name;
    int ended = 0;
    for (const Json& tripod : run.body("established", "Throne.EnterMap")["tripodList"]) {
        if (tripod["state"] != 3) continue;
        ++ended;
        const Json id = tripod["tripodId"];
        SCOPED_TRACE(id.dump());
        const Json fight = run.body("established", "Throne.EnterPVP", {{"tripodId", id}});
        const Json listed = fight["roleProgress"]["progressList"];
        EXPECT_EQ(run.body("newPlayer", "Throne.EnterPVP", {{"tripodId", id}})["roleProgress"]["progressList"], listed);
        // Who held it charged it while he held it: the panel names those whom its occupation ranking names.
        const Json held = run.body("established", "Throne.EnterRegionRank", {{"tripodId", id}})["rankList"];
        ASSERT_EQ(listed.size(), held.size());
        bool hasNewcomer = false;
        for (std::size_t i = 0; i < listed.size(); ++i) {
            const Json &row = listed[i], &holder = held[i];
            EXPECT_GT(row["replenishEnergyTime"].count(), 0) << row["name"].string() << " charged nothing";
            EXPECT_EQ(row["name"], holder["name"]);
            EXPECT_EQ(row["replenishEnergyTime"], std::min<Count>(holder["occupyTime"].count(), 700));
            hasNewcomer = hasNewcomer || row["name"] == newcomer;
        }
        EXPECT_EQ(hasNewcomer, id == 5);
        ASSERT_FALSE(listed.empty());
        EXPECT_EQ(fight["occupyInfo"]["replenishEnergyTime"], listed[0]["replenishEnergyTime"]) << "its master's";
    }
    EXPECT_GE(ended, 5);
}

// The holds of one tripod's fight add up to no more than the fight's length, and its master holds the most, on a day
// that the world did not see as on one that it saw: each hold is one figure on the occupation ranking, the charge
// panel, the own rows and the reward page, for both emperors, whichever of them looks first. Both reigned on the
// master's tripod's day, which only one of them can have mastered.
TEST(Throne, EachEndedTripodsHoldsFitOneFightAndReadAlikeOnEveryScreen) {
    Sandbox box;
    constexpr Count fightLength = 600;
    const std::vector<std::string> marks = {"established", "newPlayer"};
    std::vector<std::map<Count, Json>> worlds;
    for (const bool newcomerFirst : {false, true}) {
        SCOPED_TRACE(newcomerFirst ? "the newcomer looks first" : "the veteran looks first");
        Contest run;
        run.world.players["newPlayer"].set("daysPlayed", 120);
        run.world.clockOffset += 3 * calendar::day;  // the Sunday
        std::vector<std::string> lookers = marks;
        if (newcomerFirst) std::ranges::reverse(lookers);
        std::map<Count, Json> seen;
        for (const Json& tripod : run.body(lookers[0], "Throne.EnterMap")["tripodList"]) {
            if (tripod["state"] != 3) continue;
            const Count id = tripod["tripodId"].count();
            SCOPED_TRACE(id);
            const Json reward = run.body(lookers[0], "Throne.EnterReward")["damageReward"][id - 1];
            const Json panel = run.body(lookers[0], "Throne.EnterPVP", {{"tripodId", id}})["roleProgress"];
            const Json ranking = run.body(lookers[1], "Throne.EnterRegionRank", {{"tripodId", id}});
            const Json held = ranking["rankList"];
            ASSERT_GE(held.size(), 2u);
            EXPECT_EQ(held[0]["name"], tripod["name"]) << "its master heads its occupiers";
            EXPECT_GT(held[0]["occupyTime"].count(), held[1]["occupyTime"].count()) << "its master holds the most";
            Count total = 0;
            for (const Json& row : held) total += row["occupyTime"].count();
            EXPECT_LE(total, fightLength);
            const Json listed = panel["progressList"];
            ASSERT_EQ(listed.size(), held.size());
            for (std::size_t i = 0; i < listed.size(); ++i) {
                EXPECT_EQ(listed[i]["name"], held[i]["name"]);
                EXPECT_EQ(listed[i]["replenishEnergyTime"], held[i]["occupyTime"]) << held[i]["name"].string();
            }
            for (const std::string& mark : marks) {
                const Json own = run.body(mark, "Throne.EnterRegionRank", {{"tripodId", id}});
                Count onList = 0;
                for (const Json& row : held)
                    if (row["name"] == meOf(run.world.players[mark]).name) onList = row["occupyTime"].count();
                EXPECT_EQ(own["myOccupyTime"], onList) << mark;
                EXPECT_EQ(own["rankList"], held) << mark;
                const Json ownReward = run.body(mark, "Throne.EnterReward")["damageReward"][id - 1];
                EXPECT_EQ(ownReward["myOccupyTime"], onList) << mark << "'s reward page";
            }
            EXPECT_EQ(reward["myOccupyTime"],
                      run.body(lookers[0], "Throne.EnterRegionRank", {{"tripodId", id}})["myOccupyTime"]);
            seen[id] = held;
        }
        EXPECT_GE(seen.size(), 7u);
        worlds.push_back(seen);
    }
    EXPECT_EQ(worlds[1], worlds[0]) << "the same, whichever of them looks first";
}

// A tripod's fight of its day is the world's from the day's beginning, whoever looks first and when: in a world first
// looked at by dawn and in one first looked at by noon, the rivals' fight and the free tripod's opening are the same.
TEST(Throne, ATripodsFightIsTheSameWhoeverLooksFirst) {
    Sandbox box;
    Contest dawn, noon;
    const Count day = calendar::dayStart(noon.world.now());
    dawn.world.clockOffset += day + calendar::hour - dawn.world.now();
    for (const int tripodId : {2, 5, 6}) dawn.body("newPlayer", "Throne.EnterPVP", {{"tripodId", tripodId}});
    dawn.world.clockOffset += noon.world.now() - dawn.world.now();
    for (const int tripodId : {2, 5, 6}) {
        SCOPED_TRACE(tripodId);
        const Json seen = noon.body("newPlayer", "Throne.EnterPVP", {{"tripodId", tripodId}});
        EXPECT_EQ(dawn.body("newPlayer", "Throne.EnterPVP", {{"tripodId", tripodId}}), seen);
        if (tripodId == 5) {
            EXPECT_EQ(seen["startPvpCd"], 0) << "it lies open since the day began";
        }
    }
}

// The map opens the final while one is to be fought or is being fought: on the next week's first day the final of the
// week before, until it is over; from then until that day's tripod has its master there is none, and the map says so.
TEST(Throne, TheMapOpensTheFinalOnlyWhileAFinalIsToCome) {
    Sandbox box;
    Contest run;
    const auto finalState = [&run] { return run.body("newPlayer", "Throne.EnterMap")["finalState"]; };
    EXPECT_EQ(finalState(), 1) << "Thursday: the week's first tripods have their masters";
    run.world.clockOffset += 4 * calendar::day;  // noon of the next Monday
    EXPECT_EQ(finalState(), 1) << "the week before's final is fought this evening";
    toTheFinal(run.world, 3600);
    ASSERT_EQ(run.body("newPlayer", "Throne.EnterFinal")["readyState"], 4);
    EXPECT_EQ(finalState(), 0) << "fought; this week's first tripod is still fought";
    run.world.clockOffset += calendar::day;
    EXPECT_EQ(finalState(), 1);
}

// The tripods that rivals hold from their day's beginning are fought on it whether anybody looks: the day after, the
// map, the final and their own screens name the same masters in a world that watched their fights and in one that
// did not.
TEST(Throne, ARivalsTripodIsFoughtOnItsDayWhetherAnybodyLooks) {
    Sandbox box;
    Contest watched, unwatched;
    for (const int id : {2, 6}) watched.body("established", "Throne.EnterPVP", {{"tripodId", id}});
    std::vector<Json> seen;
    for (Contest* run : {&watched, &unwatched}) {
        run->world.clockOffset += calendar::day;
        Json masters = Json::array();
        for (const int id : {2, 6})
            masters.push(run->body("newPlayer", "Throne.EnterPVP", {{"tripodId", id}})["resultInfo"]["name"]);
        for (const Json& row : run->body("newPlayer", "Throne.EnterMap")["tripodList"]) masters.push(row["name"]);
        seen.push_back(masters);
    }
    EXPECT_EQ(seen[1], seen[0]);
}
