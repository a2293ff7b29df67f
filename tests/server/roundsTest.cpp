// The activities that come round on the world's calendar: what a player holds of one round stays with him to its end,
// and the next round begins him afresh; their stages and offers follow the same calendar.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/core/dataModules.hpp"
#include "server/bothReign.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"

using namespace server;

namespace {

class Rounds : public BothReign {};

struct Play {
    const char* cmd;
    Json fields = Json::object();
};

struct RoundCase {
    const char* activity;
    const char* mark;
    calendar::Timed timed;
    /// What he does on the round's first visited day, which changes the figure.
    std::vector<Play> plays;
    /// Where the figure is read, and the figure itself.
    Play look;
    std::function<Json(const Json& body)> figure;
    /// What blocks of his record hold once he has come, before he plays: the words that a prize needs, a score.
    Json record = Json::object();
    /// The figure of the next round, where it is not that of his first visit: his record began with more of this one.
    Json afresh = Json();
};

}

// On a later day of the same round he holds what he did in it; on the next round's first day he holds what a first
// visit holds.
TEST_F(Rounds, EachRoundOfTheCalendarBeginsThePlayerAfresh) {
    const std::vector<RoundCase> cases = {
        {"dragon boat's score",
         "newPlayer",
         calendar::dragonBoat,
         {{"DragonBoat.Enter"},
          {"DragonBoat.Calculate", {{"Version", 1}, {"encouraging", Json::array({{{"type", 7}, {"num", 60}}})}}}},
         {"DragonBoat.RewardResponse"},
         [](const Json& body) { return body["personalAchievement"]["currentProgress"]; }},
        {"battle pass's level",
         "established",
         calendar::battlePass,
         {{"Boisterous.Buy", {{"num", 1}}}},
         {"Boisterous.Enter"},
         [](const Json& body) { return body["myLevel"]["level"]; }},
        {"team hunt board's score",
         "newPlayer",
         calendar::dragonVeinTeam,
         {{"TeamDragonVein.CreateTeam", {{"teamName", "新队"}, {"isFreeJoin", true}}},
          {"TeamDragonVein.LightVein", {{"answer", 1}}}},
         {"TeamDragonVein.EnterVeinMap"},
         [](const Json& body) { return body["myScore"]; }},
        {"catastrophe's score",
         "newPlayer",
         calendar::catastrophe,
         {{"Havoc.Fight", {{"id", 1}, {"ministerId", 1}}}},
         {"Havoc.GetHavocRank"},
         [](const Json& body) { return body["personRank"]["myScore"]; }},
        {"catastrophe's kills",
         "newPlayer",
         calendar::catastrophe,
         {{"Havoc.Fight", {{"id", 1}, {"ministerId", 1}}}},
         {"Havoc.Enter"},
         [](const Json& body) { return body["killMonsterCount"]; }},
        {"avatar bought",
         "established",
         calendar::ordinaryWeek,
         {{"Incarnate.Buy"}},
         {"sprint.EnterRank"},
         [](const Json& body) { return body["avatarChallenge"]["state"]; }},
        {"word prizes that he may still take",
         "newPlayer",
         calendar::wordCollecting,
         {{"SyntheticActivity.Synthesize", {{"id", "realm"}, {"count", 1}}}},
         {"SyntheticActivity.Enter"},
         [](const Json& body) { return body["formula"][2]["personalLimit"]; },
         {{"items", {{"1017", 1}, {"1018", 1}, {"1019", 1}, {"1020", 1}}}}},
        {"word prizes left on the server",
         "newPlayer",
         calendar::wordCollecting,
         {{"SyntheticActivity.Synthesize", {{"id", "peace"}, {"count", 1}}},
          {"SyntheticActivity.Synthesize", {{"id", "peace"}, {"count", 1}}}},
         {"SyntheticActivity.Enter"},
         [](const Json& body) { return body["formula"][0]["curAreaLimitNum"]; },
         {{"items", {{"1017", 1}, {"1018", 1}}}}},
        {"fairyland's draws",
         "newPlayer",
         calendar::fairyland,
         {{"Fairyland.Lottery", {{"isTen", 0}}}},
         {"Fairyland.AwardRecord"},
         [](const Json& body) { return body["lotteryTimes"]; },
         {{"items", {{"2212", 1}}}}},
        // His place moves as the others appraise through the round; that he stands on the ranking does not.
        {"treasure appraisal's score and place",
         "newPlayer",
         calendar::appraisal,
         {},
         {"DoubleAppraisal.EnterRank"},
         [](const Json& body) {
             return Json::array({body["myScore"], body["myRank"].count() > 0});
         },
         {{"doubleAppraisal", {{"score", 180}}}}},
        {"drill ground's score",
         "established",
         calendar::ordinaryWeek,
         {},
         {"JiaoChangUnion.crossServiceReward"},
         [](const Json& body) { return body["person"]["myScore"]; },
         {{"drillGroundHub", {{"score", 450}}}},
         0},
        {"drill ground's season claims",
         "established",
         calendar::ordinaryWeek,
         {{"JiaoChangUnion.getAchievementReward", {{"isOneKey", true}}}},
         {"JiaoChangUnion.crossServiceReward"},
         [](const Json& body) { return body["achievementReward"][0]["currentProgress"]; },
         {{"drillGround", {{"progress", {{"82", 30}}}}}},
         0},
        {"like collecting's likes and claims",
         "newPlayer",
         calendar::ordinaryWeek,
         {{"AnnivLike.Refresh"}, {"AnnivLike.Award", {{"aimLaud", 5000}}}},
         {"AnnivLike.Enter"},
         // The likes grow with the world's hours, so the claim is the figure.
         [](const Json& body) { return body["itemList"][0]["state"]; },
         {},
         // A new week: the tier unclaimed, below its aim again in the others' first hour of likes.
         -1},
        {"dragon vein hunt's board",
         "newPlayer",
         calendar::ordinaryWeek,
         {{"DragonGuardian.EnterGame"}, {"DragonGuardian.LightVein", {{"answer", 1}}}},
         {"DragonGuardian.RankV86"},
         [](const Json& body) {
             return Json::array({body["person"]["myScore"], body["person"]["myRank"]});
         }},
        {"festival's score, goods, purchases and chests",
         "established",
         calendar::festival,
         {{"CommonActivity.ShopBuy", {{"activityId", 1}, {"index", 2}, {"num", 3}}},
          {"CommonActivity.UseItem", {{"activityId", 1}, {"ListIndex", 10102}, {"Num", 2}}},
          {"CommonActivity.GetPersonScoreReward", {{"activityId", 1}, {"score", 100}}}},
         {"CommonActivity.Enter", {{"activityId", 1}}},
         [](const Json& body) {
             const Json& goods = body["shop"][1];
             return Json::array({body["personAwardList"]["currentPersonScore"],
                                 body["personAwardList"]["scoreList"][0]["isGet"], goods["hasBuy"], goods["num"]});
         }},
        {"festival's points and exchanges",
         "established",
         calendar::festival,
         {{"CommonActivity.ShopBuy", {{"activityId", 2}, {"index", 2}, {"num", 2}}},
          {"CommonActivity.UseItem", {{"activityId", 2}, {"ListIndex", 10202}, {"Num", 2}}},
          {"CommonActivity.Exchange", {{"activityId", 2}, {"index", 1}}}},
         {"CommonActivity.ExchangeEnter", {{"activityId", 2}}},
         [](const Json& body) {
             return Json::array({body["myScore"], body["list"][0]["hasBuy"]});
         }},
    };
    const Count start = world.now();
    for (const RoundCase& each : cases) {
        SCOPED_TRACE(each.activity);
        world = TestServer().world();
        logInBoth();
        setClock(start);
        const Period round = calendar::roundOf(each.timed, start);
        const Json fresh = each.figure(body(each.mark, each.look.cmd, each.look.fields));
        for (const auto& [block, fields] : each.record.members()) world.players[each.mark].edit(block).merge(fields);
        for (const Play& play : each.plays) body(each.mark, play.cmd, play.fields);
        const Json played = each.figure(body(each.mark, each.look.cmd, each.look.fields));
        ASSERT_NE(played, fresh) << "the play changed nothing";

        setClock(round.end - calendar::hour);
        EXPECT_EQ(each.figure(body(each.mark, each.look.cmd, each.look.fields)), played) << "the round's last hour";
        setClock(round.begin + each.timed.every + calendar::hour);
        EXPECT_EQ(each.figure(body(each.mark, each.look.cmd, each.look.fields)),
                  each.afresh.exists() ? each.afresh : fresh)
            << "the next round";
    }
}

// The race counts his rows by the day; a team of one week is gone the next, with its claims.
TEST_F(Rounds, TheDragonBoatRowsByTheDayAndItsTeamsByTheWeek) {
    const Json first = body("newPlayer", "DragonBoat.Enter");
    const Count rows = first["rowingNum"].count();
    ASSERT_GT(rows, 1);
    body("newPlayer", "DragonBoat.Calculate",
         {{"Version", 1}, {"encouraging", Json::array({{{"type", 7}, {"num", 60}}})}});
    EXPECT_EQ(body("newPlayer", "DragonBoat.Enter")["myTimes"], rows - 1);
    setClock(calendar::dayStart(world.now()) + calendar::day + calendar::hour);
    EXPECT_EQ(body("newPlayer", "DragonBoat.Enter")["myTimes"], rows) << "a new day's rows";

    body("newPlayer", "DragonBoat.CreateTeam", {{"TeamName", "新龙舟"}});
    const Json led = body("newPlayer", "DragonBoat.Enter");
    ASSERT_TRUE(led["teamMessage"].exists());
    const Count teams = led["teamCount"].count();
    setClock(calendar::roundOf(calendar::dragonBoat, world.now()).end + calendar::hour);
    const Json next = body("newPlayer", "DragonBoat.Enter");
    EXPECT_FALSE(next["teamMessage"].exists()) << "his team was of last week";
    EXPECT_EQ(next["isCaptain"], 0);
    EXPECT_EQ(next["teamCount"], teams - 1);
}

// The catastrophe fights for six days of its week and publishes on the seventh, as its countdown tells.
TEST_F(Rounds, TheCatastrophesStagesFollowTheCalendar) {
    const Period week = calendar::roundOf(calendar::catastrophe, world.now());
    const Json fighting = body("newPlayer", "Havoc.Enter");
    EXPECT_EQ(fighting["activityState"], 3);
    EXPECT_EQ(world.now() + fighting["activityNextStageTime"].count(), week.end);
    EXPECT_EQ(reply("newPlayer", "Havoc.EnterHavoc")["Stat"], 1);

    setClock(week.end + calendar::hour);
    const Json publicity = body("newPlayer", "Havoc.Enter");
    EXPECT_EQ(publicity["activityState"], 4);
    EXPECT_EQ(world.now() + publicity["activityNextStageTime"].count(), week.end + calendar::catastrophe.claims);
    EXPECT_EQ(reply("newPlayer", "Havoc.EnterHavoc")["Message"], "未处于活动期");
    EXPECT_EQ(body("newPlayer", "Havoc.GetCandidates")["isCanVote"], 0) << "the vote ends with the fighting";

    setClock(week.end + calendar::catastrophe.claims + calendar::hour);
    EXPECT_EQ(body("newPlayer", "Havoc.Enter")["activityState"], 3);
}

// An advert gives the board's die only while its throws run.
TEST_F(Rounds, TheBoardGamesAdvertGivesADieOnlyWhileThrowsRun) {
    const Json advert = {{"activityId", 1}, {"nType", 1}};
    const Count dice = body("newPlayer", "Checkerboard.Enter")["diceCount"].count();
    body("newPlayer", "Advertising.Award", advert);
    EXPECT_EQ(body("newPlayer", "Checkerboard.Enter")["diceCount"], dice + 1);

    setClock(calendar::roundOf(calendar::boardGame, world.now()).end + calendar::hour);
    const Count held = body("newPlayer", "Checkerboard.Enter")["diceCount"].count();
    EXPECT_EQ(reply("newPlayer", "Advertising.Enter", advert)["Message"], "活动已结束");
    EXPECT_EQ(reply("newPlayer", "Advertising.Award", advert)["Message"], "活动已结束");
    EXPECT_EQ(body("newPlayer", "Checkerboard.Enter")["diceCount"], held);
}

// The drill ground's free send comes back each day of the season, which keeps his score.
TEST_F(Rounds, TheDrillGroundsFreeSendComesBackEachDay) {
    world.players["established"].edit("drillGroundHub").merge({{"score", 450}});
    const auto sends = [&] { return body("established", "JiaoChangUnion.Enter")["fightMinister"]; };
    ASSERT_EQ(sends()["freeNum"], 1);
    body("established", "JiaoChangUnion.MatchRival", {{"nType", 1}});
    EXPECT_EQ(sends()["freeNum"], 0);
    setClock(calendar::dayStart(world.now()) + calendar::day + calendar::hour);
    ASSERT_EQ(calendar::roundOf(calendar::ordinaryWeek, world.now()).begin,
              calendar::roundOf(calendar::ordinaryWeek, world.now() - calendar::day).begin);
    EXPECT_EQ(sends()["freeNum"], 1) << "the next day's free send";
    EXPECT_EQ(body("established", "JiaoChangUnion.Enter")["myScore"], 450) << "the season's score stays";
}

// The lights that all lit in a festival and their notices belong to its round: the next round's are those of a world in
// which he lit none, and no notice names him.
TEST_F(Rounds, AFestivalsSharedLightsAndNoticesBelongToTheirRound) {
    const Json festival = {{"activityId", 1}};
    const Json name = world.players["established"]["role"]["name"];
    body("established", "CommonActivity.ShopBuy", Json(festival).merge({{"index", 3}, {"num", 5}}));
    body("established", "CommonActivity.UseItem", Json(festival).merge({{"ListIndex", 10103}, {"Num", 5}}));
    const auto namesHim = [&](const Json& notices) {
        return std::ranges::any_of(notices.items(), [&](const Json& row) { return row["name"] == name; });
    };
    ASSERT_TRUE(namesHim(body("established", "CommonActivity.Enter", festival)["noticeList"]));

    setClock(calendar::roundOf(calendar::festival, world.now()).begin + calendar::festival.every + calendar::hour);
    server::World untouched = TestServer().world();
    untouched.clockOffset += world.now() - untouched.now();
    const Json session = server::execute(untouched, {{"cmd", "Old.Login"}, {"Mark", "established"}})["Session"];
    const auto askUntouched = [&](const char* cmd, Json fields) {
        return server::execute(untouched, fields.merge({{"cmd", cmd}, {"Session", session}}))["Body"];
    };
    const Json next = body("established", "CommonActivity.Enter", festival);
    EXPECT_EQ(next["accumulate"], askUntouched("CommonActivity.Enter", festival)["accumulate"]);
    EXPECT_FALSE(namesHim(next["noticeList"]));
    EXPECT_EQ(body("established", "CommonActivity.Notice", festival)["total"],
              askUntouched("CommonActivity.Notice", festival)["total"]);
}

// The board game's notices are its round's: each dated within its days of throws at a moment that has come, and the
// same whenever it is asked, on its days of throws and on its day of claims. Each win is a prize of its grade's chest.
TEST_F(Rounds, TheBoardGamesNoticesAreDatedWithinItsThrows) {
    const Period round = calendar::roundOf(calendar::boardGame, world.now());
    const Json& chests = dataModule("server/chess")["chests"];
    const auto told = [&] {
        std::map<Count, Count> stamps;
        Json page = body("newPlayer", "Checkerboard.GetAllNotices");
        while (page["notices"].isArray() && !page["notices"].empty()) {
            for (const Json& row : page["notices"]) {
                stamps[row["id"].count()] = row["time"].count();
                for (const Json& prize : row["award"])
                    EXPECT_TRUE(std::ranges::count(chests.nth(row["awardLv"].count()).items(), prize) > 0)
                        << row.dump();
            }
            page = body("newPlayer", "Checkerboard.GetAllNotices", {{"Id", page["notices"].items().back()["id"]}});
        }
        const Json newest = body("newPlayer", "Checkerboard.Enter")["notice"];
        if (newest.isObject()) {
            EXPECT_EQ(stamps.at(newest["id"].count()), newest["time"].count());
        }
        return stamps;
    };
    for (const Count moment : {world.now(), round.end + 8 * calendar::hour}) {
        setClock(moment);
        const std::map<Count, Count> stamps = told();
        ASSERT_FALSE(stamps.empty());
        for (const auto& [id, time] : stamps) {
            EXPECT_GE(time, round.begin) << id;
            EXPECT_LT(time, std::min(round.end, world.now() + 1)) << id;
        }
        setClock(moment + calendar::hour);
        for (const auto& [id, time] : told()) {
            if (stamps.contains(id)) {
                EXPECT_EQ(time, stamps.at(id)) << "notice " << id << " an hour later";
            }
        }
    }
}

// The expedition's notices are its battle's: none while sign-up runs, when the board, the challenge list and the
// ranking's others are empty too; then each dated within the battle at a moment that has come, the hub's the newest,
// each keeping its moment as more are told; on the day of rewards every one of them, all before the battle's end.
TEST_F(Rounds, TheExpeditionsNoticesAreDatedWithinItsBattle) {
    const Period round = calendar::roundOf(calendar::expedition, world.now() + calendar::expedition.every);
    const Period battle = {round.begin + calendar::day, round.end};
    const auto told = [&](const char* mark) {
        Json notices = Json::array();
        const Json first = body(mark, "Anabasis.GetNotices");
        for (Count page = 1; page <= first["totalPage"].count(); ++page)
            for (const Json& row : body(mark, "Anabasis.GetNotices", {{"pageIndex", page}})["notices"])
                notices.push(row);
        const Json hub = body(mark, "Anabasis.Enter")["notices"];
        EXPECT_EQ(hub, notices.empty() ? Json::array() : Json::array({notices[0]})) << "the hub's is the newest";
        return notices;
    };
    const Json none;
    Call asked(world, none, world.players["newPlayer"]);
    std::set<std::string> playHere;
    for (const Emperor& one : emperors(asked))
        if (one.record) playHere.insert(one.me.name);

    setClock(round.begin + 12 * calendar::hour);
    for (const char* mark : marks) {
        SCOPED_TRACE(mark);
        EXPECT_TRUE(told(mark).empty()) << "nobody has fought yet";
        EXPECT_EQ(body(mark, "Anabasis.GetNotices")["totalPage"], 0);
        EXPECT_TRUE(body(mark, "Anabasis.GetChallenges")["fightList"].empty());
        for (const Json& row : body(mark, "Anabasis.AreaLeaderBorad")["rankList"])
            EXPECT_TRUE(playHere.contains(row["name"].string())) << row["name"].string() << " has not fought yet";
    }
    for (const Count moment : {battle.begin + 2 * calendar::day + 5 * calendar::hour, round.end + calendar::hour}) {
        setClock(moment);
        Json seen;
        for (const char* mark : marks) {
            SCOPED_TRACE(mark);
            const Json notices = told(mark);
            ASSERT_FALSE(notices.empty());
            Count newer = moment + 1;
            for (const Json& row : notices) {
                EXPECT_GE(row["noteTime"].count(), battle.begin) << row.dump();
                EXPECT_LT(row["noteTime"].count(), std::min(battle.end, moment + 1)) << row.dump();
                EXPECT_LT(row["noteTime"].count(), newer) << "the newest first";
                newer = row["noteTime"].count();
            }
            if (moment > battle.end) {
                EXPECT_EQ(notices.size(), 23u) << "all of the battle's";
            }
            if (seen.exists()) {
                EXPECT_EQ(notices, seen) << "the same for both";
            }
            seen = notices;
        }
        setClock(moment + 3 * calendar::hour);
        const Json later = told("newPlayer");
        for (const Json& row : seen) {
            EXPECT_NE(std::ranges::find(later.items(), row), later.items().end()) << "kept: " << row.dump();
        }
    }
}

// A list of notices is of its activity's time and of the world's clock, not of whoever looked first: the fairyland's
// draws, the battle pass's spins and the festival's lamps are those of their round, dated within it and never after
// now; the duel's streaks
// and the drill ground's wanted posts are the same in a world first looked at hours later.
TEST_F(Rounds, NoticesAreDatedWithinTheirActivitysTimeWhoeverLooksFirst) {
    world.players["newPlayer"].edit("items").merge({{"2212", 1}});
    body("newPlayer", "Fairyland.Lottery", {{"isTen", 0}});
    EXPECT_EQ(body("newPlayer", "Fairyland.Notice")["total"][0], 1);
    const Period pass = calendar::roundOf(calendar::battlePass, world.now());
    for (const Json& row : body("newPlayer", "Boisterous.Notice")["rows"]) {
        EXPECT_GE(row["time"].string(), server::inServersZone(pass.begin, "%Y-%m-%d %H:%M")) << row.dump();
        EXPECT_LE(row["time"].string(), server::inServersZone(world.now(), "%Y-%m-%d %H:%M")) << row.dump();
    }

    const Period feast = calendar::roundOf(calendar::festival, world.now());
    const Json told = body("newPlayer", "CommonActivity.Notice", {{"activityId", 1}})["rows"];
    ASSERT_FALSE(told.empty());
    for (const Json& row : told) {
        EXPECT_GE(row["time"].string(), server::inServersZone(feast.begin, "%Y-%m-%d %H:%M:%S")) << row.dump();
        EXPECT_LE(row["time"].string(), server::inServersZone(world.now(), "%Y-%m-%d %H:%M:%S")) << row.dump();
    }

    const auto looks = [](server::World& at, const char* mark) {
        const Json session = server::execute(at, {{"cmd", "Old.Login"}, {"Mark", mark}})["Session"];
        const auto ask = [&](Json request) { return server::execute(at, request.set("Session", session))["Body"]; };
        return Json::array({ask({{"cmd", "RoyalWar.FindNewestNoticeResponses"}})["All"],
                            ask({{"cmd", "JiaoChangUnion.arrestdetails"}, {"nType", 2}})["list"]});
    };
    const Json early = looks(world, "established");
    setClock(world.now() + 3 * calendar::hour);
    server::World later = TestServer().world();
    later.clockOffset += world.now() - later.now();
    EXPECT_EQ(looks(world, "established"), early) << "the same three hours on";
    EXPECT_EQ(looks(later, "established"), early) << "in a world first looked at three hours later";

    setClock(calendar::roundOf(calendar::fairyland, world.now()).begin + calendar::fairyland.every + calendar::hour);
    EXPECT_EQ(body("newPlayer", "Fairyland.Notice")["total"][0], 0) << "the next round's draws";
    setClock(pass.begin + calendar::battlePass.every + calendar::hour);
    const Period next = calendar::roundOf(calendar::battlePass, world.now());
    for (const Json& row : body("newPlayer", "Boisterous.Notice")["rows"])
        EXPECT_GE(row["time"].string(), server::inServersZone(next.begin, "%Y-%m-%d %H:%M")) << row.dump();
}

namespace {

/// What the figure's screen asks, as one emperor.
using Asking = std::function<Json(const char* mark, const char* cmd, Json fields)>;

struct MomentCase {
    const char* what;
    /// When it is read, from the test clock's start, and what each emperor does there before anyone reads it.
    Count readAt;
    std::function<void(const Asking& ask)> played;
    std::function<Json(const Asking& ask, const char* mark)> figure;
    /// When the readings may begin, from the test clock's start; where it is later, the world has run the activity
    /// since the start, where somebody read it once.
    Count opens = 0;
};

}

// A moment, a date or a figure of the world is the world's: two emperors who read it in either order, at different
// hours, or one who reads it every few minutes against one who reads it once, see the same.
TEST(Moments, AreTheWorldsWhoeverReadsThemFirstAndHowOften) {
    const Count start = TestServer().world().now();
    const Count nextFeast = calendar::roundOf(calendar::festival, start).begin + calendar::festival.every - start;
    const std::vector<MomentCase> cases = {
        {"the orders that his record begins with",
         3 * calendar::hour,
         {},
         [](const Asking& ask, const char* mark) { return ask(mark, "4012", {})["orderInfo"]; }},
        {"the festival's notices, told as the others hang their lamps from its next round's first hour",
         nextFeast + 6 * calendar::hour,
         {},
         [](const Asking& ask, const char* mark) {
             const Json page = ask(mark, "CommonActivity.Notice", {{"activityId", 1}});
             return Json::array({page["total"], page["rows"]});
         },
         nextFeast + calendar::hour / 2},
        {"the court's midday feast",
         4 * 60,
         {},
         [](const Asking& ask, const char* mark) {
             const Json info = ask(mark, "ImperialEdict.Enter", {})["partyInfo"];
             return Json::array({info["createTime"], info["uname"]});
         }},
        {"the strength race's rise, where he rose before anyone looked",
         calendar::strengthRace.every + 2 * calendar::hour,
         [](const Asking& ask) {
             ask("newPlayer", "MinisterHall.Promote", {{"ministerId", 1}});
         },
         [](const Asking& ask, const char* mark) {
             const Json race = ask(mark, "4800", {{"RankType", 1}});
             return Json::array({race["MyGrowth"], race["RankList"]});
         },
         // In the next round, which runs while both reign.
         calendar::strengthRace.every + 2 * calendar::hour - 22 * calendar::hour},
        {"the desert bosses, the local one fallen to the others by the evening and the cross-server one fought",
         6 * calendar::hour,
         {},
         [](const Asking& ask, const char* mark) {
             ask(mark, "DesertBoss.EnterRank", {});
             const Json rank = ask(mark, "DesertBoss.EnterRank", {});
             Json seen = Json::array();
             for (const char* side : {"localBossData", "crossBossData"})
                 seen.push(Json::array({rank[side]["rankList"], rank[side]["killData"]}));
             return seen;
         }},
        {"the world's chat, its newest page and the one before",
         5 * calendar::hour,
         {},
         [](const Asking& ask, const char*) {
             Json said = Json::array();
             for (const Json& older : {Json(0), Json(1)}) {
                 Json page = ask("newPlayer", "Chat.Receive", {{"ChatId", 1}});
                 if (older == 1) {
                     const Json first = page["MsgList"][0];
                     page = ask("newPlayer", "Chat.Receive", {{"ChatId", 1}, {"Type", 3}, {"LastTime", first["Time"]}});
                 }
                 for (const Json& message : page["MsgList"])
                     said.push(Json::array({message["Time"], message["Msg"], message["Nick"]}));
             }
             return said;
         }},
        {"the expedition's battle scores and the areas' scores and wins",
         6 * calendar::hour,
         {},
         [](const Asking& ask, const char* mark) {
             const Json hub = ask(mark, "Anabasis.Enter", {});
             return Json::array({hub["myScore"], hub["enemyScore"],
                                 ask(mark, "Anabasis.IntergralLeaderBoard", {})["rankList"],
                                 ask(mark, "Anabasis.RecordLeaderBoard", {})["rankList"]});
         }},
        {"the battle pass's notices, after two days away as after none",
         2 * calendar::day,
         {},
         [](const Asking& ask, const char* mark) {
             return Json::array({ask(mark, "Boisterous.Notice", {{"page", 1}}), ask(mark, "Boisterous.Notice", {})});
         }},
        {"the expedition's notices, last battles, challengers and ranking",
         2 * calendar::day,
         {},
         [](const Asking& ask, const char* mark) {
             return Json::array({ask(mark, "Anabasis.GetNotices", {})["notices"],
                                 ask(mark, "Anabasis.LastBattleReport", {})["rankList"],
                                 ask(mark, "Anabasis.GetChallenges", {})["fightList"],
                                 ask(mark, "Anabasis.AreaLeaderBorad", {})["rankList"]});
         }},
    };
    for (const MomentCase& each : cases) {
        SCOPED_TRACE(each.what);
        // Read first by one or the other, at the start or only at the end, every ten minutes or once.
        struct Reading {
            const char* first;
            Count from;
            Count every;
        };
        std::vector<Json> seen;
        for (const Reading reading : {Reading{"established", each.opens, 10 * 60}, Reading{"newPlayer", each.readAt, 0},
                                      Reading{"newPlayer", each.opens, 0}}) {
            Sandbox box;
            server::World world = TestServer().world();
            std::map<std::string, Json> sessions;
            for (const char* mark : {"established", "newPlayer"})
                sessions[mark] = server::execute(world, {{"cmd", "Old.Login"}, {"Mark", mark}})["Session"];
            const Asking ask = [&](const char* mark, const char* cmd, Json fields) {
                const Json answer = server::execute(world, fields.set("cmd", cmd).set("Session", sessions[mark]));
                const Json body = answer["Body"].exists() ? answer["Body"] : answer;
                return body;
            };
            const auto at = [&](Count moment) { world.clockOffset += start + moment - world.now(); };
            if (each.opens > 0) each.figure(ask, "established");
            // What he does an hour before it is read, or at once where it is read within the hour.
            const Count played = std::max(each.opens, each.readAt - calendar::hour);
            bool hasPlayed = !each.played;
            const auto play = [&] {
                at(played);
                each.played(ask);
                hasPlayed = true;
            };
            for (Count moment = reading.from; moment < each.readAt; moment += reading.every) {
                if (!hasPlayed && played < moment) play();
                at(moment);
                each.figure(ask, reading.first);
                if (reading.every == 0) break;
            }
            if (!hasPlayed) play();
            at(each.readAt);
            const char* second = reading.first == std::string_view("newPlayer") ? "established" : "newPlayer";
            Json both = Json::object();
            both.set(reading.first, each.figure(ask, reading.first));
            both.set(second, each.figure(ask, second));
            seen.push_back(both);
        }
        EXPECT_EQ(seen[1], seen[0]) << "read first at the end by the other";
        EXPECT_EQ(seen[2], seen[0]) << "read once at the start by the other";
    }
}

// The artifact draw's notices are of the world's clock: a world first looked at hours later tells the same, each dated
// within the run's year and never after now, and in the year's first minutes none of the year before.
TEST_F(Rounds, TheArtifactDrawsNoticesAreDatedWithinTheYearWhoeverLooksFirst) {
    const auto told = [](server::World& at) {
        const Json session = server::execute(at, {{"cmd", "Old.Login"}, {"Mark", "newPlayer"}})["Session"];
        return server::execute(
            at, {{"cmd", "Artifact.NewNotice"}, {"noticeId", 0}, {"Session", session}})["Body"]["messageList"];
    };
    ASSERT_FALSE(told(world).empty());
    setClock(world.now() + 3 * calendar::hour);
    server::World later = TestServer().world();
    later.clockOffset += world.now() - later.now();
    const Json notices = told(world);
    EXPECT_EQ(told(later), notices) << "in a world first looked at three hours later";
    for (const Json& notice : notices) {
        EXPECT_GE(notice["time"].string(), "2026-01-01 00:00") << notice.dump();
        EXPECT_LE(notice["time"].string(), server::inServersZone(world.now(), "%Y-%m-%d %H:%M")) << notice.dump();
    }

    constexpr Count newYear = 1'798'761'600 - calendar::zone;
    setClock(newYear + 25 * 60);
    const Json first = told(world);
    EXPECT_EQ(first.size(), 2u) << "the draws of the year's first twenty minutes";
    for (const Json& notice : first) EXPECT_GE(notice["time"].string(), "2027-01-01 00:10") << notice.dump();
}

// The world's first round of a race is the one that ran when the world began, whenever it was first asked: in a world
// first looked at a round later, the record's tallied gains are of a round gone by, and the new one ranks only the rise
// in it.
TEST(Moments, ARacesFirstRoundIsTheOneThatRanWhenTheWorldBegan) {
    Sandbox box;
    std::vector<Json> seen;
    for (const Count firstLook : {Count{0}, calendar::day}) {
        server::World world = TestServer().world();
        world.clockOffset += firstLook;
        const Json session = server::execute(world, {{"cmd", "Old.Login"}, {"Mark", "established"}})["Session"];
        if (firstLook == 0) world.clockOffset += calendar::day;
        const Json race = server::execute(world, {{"cmd", "4800"}, {"RankType", 1}, {"Session", session}});
        seen.push_back(Json::array({race["MyGrowth"], race["RankList"]}));
    }
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_EQ(seen[1][0], 0) << "no rise in the round";
}

namespace {

/// A list of other players that a reply holds, and the round of the calendar that it is of.
struct RivalsCase {
    const char* what;
    const char* mark;
    const char* cmd;
    Json fields;
    std::vector<const char*> path;
    calendar::Timed round;
    /// Its rows are notices, each dated in `time`, in place of a name and a score.
    bool isNotices = false;
};

const Json& listOf(const Json& body, const std::vector<const char*>& path) {
    const Json* at = &body;
    for (const char* key : path) at = &(*at)[key];
    return *at;
}

}

// The others whom a ranking or a notice board shows are the world's own players, what they did differs from round to
// round, and a notice is dated within its round, up to the moment it is read.
TEST_F(Rounds, TheRivalsOfARoundAreTheWorldsAndPlayItAfresh) {
    std::set<std::string> roster;
    for (const Json& speaker : dataModule("server/chat")["speakers"]) roster.insert(speaker["Nick"].string());
    for (const auto& [name, cast] : dataModule("server/otherPlayers")["elsewhere"].members()) roster.insert(name);
    for (const char* mark : marks) roster.insert(meOf(world.players[mark]).name);
    const std::vector<RivalsCase> cases = {
        {"the Silk Road's ranking", "newPlayer", "SilkRoad.Rank", Json::object(), {"rank"}, calendar::silkRoad},
        {"the other servers' road", "newPlayer", "SilkRoad.Rank", Json::object(), {"rankLazy"}, calendar::silkRoad},
        {"the road's notices", "newPlayer", "SilkRoad.Bulletin", {{"noticeTime", 0}}, {}, calendar::silkRoad, true},
        {"the hunt's hunters", "newPlayer", "TeamDragonVein.Rank", Json::object(), {"list"}, calendar::dragonVeinTeam},
        {"the catastrophe's fighters",
         "newPlayer",
         "Havoc.GetHavocRank",
         Json::object(),
         {"personRank", "list"},
         calendar::catastrophe},
        {"the drill ground's notices",
         "established",
         "JiaoChangUnion.notice",
         {{"page", 1}},
         {"list"},
         calendar::ordinaryWeek,
         true},
    };
    for (const RivalsCase& one : cases) {
        SCOPED_TRACE(one.what);
        std::vector<Json> rounds;
        for (int round = 0; round < 2; ++round) {
            const Period period = calendar::roundOf(one.round, world.now());
            setClock(period.begin + one.round.runs / 2 + (round ? one.round.every : 0));
            const Period now = calendar::roundOf(one.round, world.now());
            const Json rows = listOf(body(one.mark, one.cmd, one.fields), one.path);
            EXPECT_FALSE(rows.empty()) << "half way through its round";
            Json seen = Json::array();
            for (const Json& row : rows) {
                if (one.isNotices) {
                    EXPECT_GE(row["time"].count(), now.begin) << row.dump();
                    EXPECT_LE(row["time"].count(), world.now()) << row.dump();
                    seen.push(row["text"].exists() ? row["text"] : row["name"]);
                } else {
                    EXPECT_TRUE(roster.contains(row["name"].string())) << row.dump();
                    seen.push(Json::array({row["name"], row["score"]}));
                }
            }
            rounds.push_back(seen);
        }
        EXPECT_NE(rounds[0], rounds[1]) << "the next round is played afresh";
    }
}
