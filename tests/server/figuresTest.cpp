// A figure that two screens show is one figure: the year's season score of the hall and of the artifact draw, the
// strength race's gain and the strength of the city, a lantern's points in the shop and when it is hung. The Silk
// Road's round and the almanac's lunar date lie on the run's calendar. A figure that tells of the player is his own,
// and one that tells of the world agrees with the ranking that lists it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/dataModules.hpp"
#include "engine/core/text.hpp"
#include "server/bothReign.hpp"
#include "server/dispatch.hpp"
#include "server/features/expedition/expedition.hpp"
#include "server/lunarDate.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"
#include "support/sandbox.hpp"
#include "support/testServer.hpp"

using namespace server;

namespace {

/// Unix seconds of a moment written in the servers' zone.
Count inZone(int year, int month, int day, int hour = 12) {
    const std::chrono::sys_days date{std::chrono::year(year) / month / day};
    return std::chrono::sys_seconds(date).time_since_epoch().count() + (hour - 8) * calendar::hour;
}

class Figures : public BothReign {
protected:
    /// Raises his military by `rise`, as whatever raises strength does: first keeping what he began the races' rounds
    /// with, from which they count his rise.
    void raiseMilitary(const char* mark, Count rise) {
        const Json none;
        Call asked(world, none, world.players[mark]);
        keepStrengthOfRound(asked);
        Json& strength = world.players[mark].edit("role").edit("strength");
        strength.set("military", strength["military"].count() + rise);
    }
};

/// The area of everyone whom the world knows: the emperors and the others who reign here, and the cast.
std::map<std::string, int> areasOfEveryone(World& world) {
    const Json none;
    Call asked(world, none, world.players["established"]);
    std::map<std::string, int> areaOf;
    for (const Emperor& one : emperors(asked)) areaOf[one.me.name] = one.me.areaId;
    for (const auto& [name, cast] : dataModule("server/otherPlayers")["elsewhere"].members())
        areaOf.try_emplace(name, cast["areaId"].integer(1));
    return areaOf;
}

}

// The draw counts the score that the hall's seasons of this year give him, on any day of the year.
TEST_F(Figures, TheArtifactDrawsScoreIsTheYearsSeasonScoreOfTheHall) {
    for (const int month : {1, 5, 12}) {
        setClock(inZone(2026, month, 10));
        for (const char* mark : marks) {
            Count seasons = 0;
            for (Count index = 1; index <= 4; ++index) {
                const Json asked = {{"year", 2026}, {"seasonIndex", index}};
                const Count progress =
                    body(mark, "XuanYuanSeason.EnterAchievement", asked)["achievement"]["currentProgress"].count();
                EXPECT_EQ(body(mark, "XuanYuanSeason.EnterStar", asked)["myInfo"]["score"].count(), progress);
                seasons += progress;
            }
            const Json draw = body(mark, "Artifact.Enter");
            EXPECT_EQ(draw["score"].count(), seasons) << mark << " in month " << month;
            Count passed = 0;
            for (const Json& threshold : draw["scoreList"]) passed += seasons >= threshold.count() ? 1 : 0;
            EXPECT_LE(draw["times"].count(), passed) << mark;
        }
    }
    // In January the established emperor has the running season's 2500, the newcomer nothing.
    setClock(inZone(2026, 1, 1));
    EXPECT_EQ(body("established", "Artifact.Enter")["score"], 2500);
    EXPECT_EQ(body("newPlayer", "Artifact.Enter")["score"], 0);
}

TEST_F(Figures, AnArtifactDrawIsOneOfThoseThatTheScoreEarned) {
    setClock(inZone(2026, 1, 1));
    EXPECT_EQ(body("established", "Artifact.Enter")["times"], 1);
    const auto pool = [this] {
        std::map<Count, Count> left;
        for (const Json& row : body("established", "Artifact.Preview")) left[row["id"].count()] = row["remain"].count();
        return left;
    };
    const std::map<Count, Count> before = pool();
    const Count drawn = body("established", "Artifact.Wager", {{"year", 0}})["id"].count();
    std::map<Count, Count> expected = before;
    --expected[drawn];
    EXPECT_EQ(pool(), expected) << "the draw took one of the artifact that it gave";
    EXPECT_EQ(body("established", "Artifact.Enter")["times"], 0);
    EXPECT_EQ(reply("established", "Artifact.Wager", {{"year", 0}})["Message"], "剩余次数不足");
    EXPECT_EQ(reply("newPlayer", "Artifact.Wager", {{"year", 0}})["Message"], "剩余次数不足");
    // Once the spring has ended and the summer runs, the score has passed the second threshold too.
    setClock(inZone(2026, 5, 10));
    EXPECT_EQ(body("established", "Artifact.Enter")["times"], 1);
}

// The artifacts' pool is the world's: what the others draw as the world's clock goes, and what another emperor draws,
// leave less of it for him, artifact by artifact as the notices name them.
TEST_F(Figures, TheArtifactsPoolHoldsLessOfWhatTheOthersDrew) {
    setClock(inZone(2026, 1, 7, 10));
    const auto pool = [this] {
        std::map<std::string, Count> left;
        for (const Json& row : body("newPlayer", "Artifact.Preview"))
            left[row["name"].string()] = row["remain"].count();
        return left;
    };
    std::map<std::string, Count> expected = pool();
    const Json told = body("newPlayer", "Artifact.NewNotice")["messageList"];
    ASSERT_FALSE(told.empty());
    setClock(world.now() + 3600);
    const Json fresh = body("newPlayer", "Artifact.NewNotice", {{"noticeId", told[0]["noticeId"]}})["messageList"];
    EXPECT_EQ(fresh.size(), 6u) << "an hour of the others' draws";
    for (const Json& notice : fresh) --expected[notice["artifactName"].string()];
    EXPECT_EQ(pool(), expected);
    const std::string drawn = body("established", "Artifact.Wager", {{"year", 0}})["name"].string();
    --expected[drawn];
    EXPECT_EQ(pool(), expected) << "the other emperor's draw of " << drawn;
}

// A newcomer's roulette holds no ticket; the pool shows what each slot still holds, and a spin takes what it gave.
TEST_F(Figures, TheRoulettesPoolHoldsLessOfWhatASpinGave) {
    const auto pool = [this](const char* mark) {
        std::map<Count, Count> left;  // by the slot's index in the spin's reply
        const Json& slots = body(mark, "Boisterous.Overview")[0]["awardList"];
        for (Count at = 1; at < Count(slots.size()); ++at) left[at + 1] = slots[at]["remain"].count();
        return left;
    };
    const auto tickets = [this](const char* mark) {
        return body(mark, "Boisterous.EnterRoulette")["list"]["mainList"]["spin"]["curPropNum"].count();
    };
    // A newcomer's roulette holds no ticket of his: they come from what the pass pays.
    const std::map<Count, Count> untouched = pool("newPlayer");
    EXPECT_EQ(tickets("newPlayer"), 0);
    EXPECT_EQ(reply("newPlayer", "Boisterous.Wager", {{"spinType", 1}})["Stat"], 0);
    EXPECT_EQ(pool("newPlayer"), untouched) << "a spin refused takes nothing";

    // The pass's fourth level pays two tickets.
    std::map<Count, Count> expected = pool("established");
    for (const auto& [index, left] : expected) EXPECT_GT(left, 0) << index;
    const Count before = tickets("established");
    body("established", "Boisterous.Buy", {{"num", 4}});
    body("established", "Boisterous.Exchange", {{"level", 4}});
    EXPECT_EQ(tickets("established"), before + 2);
    for (int spin = 0; spin < 2; ++spin)
        for (const Json& award : body("established", "Boisterous.Wager", {{"spinType", 1}})["awardList"])
            if (award["isDeluxe"] == 0) --expected[award["index"].count()];
    EXPECT_EQ(pool("established"), expected);
    EXPECT_EQ(tickets("established"), before);
}

// The strength race lists a player by what his strength grew, and the newcomer's grew from nothing: the list, his
// own growth and his city's strength are one figure, before and after his strength rises.
TEST_F(Figures, TheStrengthRaceGrowsWithTheStrengthThatTheCityShows) {
    // In a world that began in a round that runs while both reign: its first.
    setClock(calendar::roundOf(calendar::strengthRace, world.now()).begin + calendar::strengthRace.every +
             calendar::hour);
    world.began = world.now();
    const auto growthOf = [this](const char* mark) {
        return reply(mark, "4800", {{"RankType", 1}})["MyGrowth"].count();
    };
    const auto strengthOf = [this](const char* mark) { return body(mark, "Old.GetUserPower")["power"].count(); };
    const Count establishedBefore = growthOf("established");
    std::map<std::string, Count> strengthBefore;
    for (const char* mark : marks) strengthBefore[mark] = strengthOf(mark);
    for (const Count rise : {Count{0}, Count{16}}) {
        for (const char* mark : marks) raiseMilitary(mark, rise);
        // A newcomer's strength when he came is none of his growth: the week's race of his avatar counts the same.
        const Count risen = strengthOf("newPlayer") - strengthBefore["newPlayer"];
        EXPECT_EQ(growthOf("newPlayer"), risen) << "after a rise of " << rise;
        EXPECT_EQ(body("newPlayer", "sprint.EnterRank")["myGrowth"].count(), risen);
        EXPECT_EQ(growthOf("established") - establishedBefore,
                  strengthOf("established") - strengthBefore["established"]);
        for (const char* asker : marks) {
            Count listed = 0;
            for (const Json& row : reply(asker, "4800", {{"RankType", 1}})["RankList"])
                if (row[0] == "少年天子") listed = row[1].count();
            EXPECT_EQ(listed, risen) << "as " << asker << " sees it";
        }
    }
}

// What the shop says a festival's goods are worth is what hanging one adds, to the player and to the whole server.
TEST_F(Figures, AFestivalsGoodsAreWorthInTheShopWhatHangingOneGives) {
    for (const int festival : {1, 2}) {
        const Json activity = {{"activityId", festival}};
        for (const Json& goods : body("established", "CommonActivity.ShopEnter", activity)["shop"]) {
            if (goods["limit"].count() == 0) continue;
            const Json before = body("established", "CommonActivity.Enter", activity);
            body("established", "CommonActivity.ShopBuy",
                 Json(activity).merge({{"index", goods["index"]}, {"num", 1}}));
            const Json used = body("established", "CommonActivity.UseItem",
                                   Json(activity).merge({{"ListIndex", goods["item"][1]}, {"Num", 1}}));
            const Count gained = used["personScore"].count() - before["personAwardList"]["currentPersonScore"].count();
            EXPECT_EQ(gained, goods["accumulate"].count()) << goods["name"].string();
            EXPECT_EQ(used["accumulate"].count() - before["accumulate"].count(), goods["accumulate"].count());
            EXPECT_EQ(gained, goods["score"].count());
        }
    }
}

// Whenever a player first comes, and whoever he is, the walk ends at the end of the calendar's round.
TEST_F(Figures, TheSilkRoadsRoundLiesOnTheCalendar) {
    for (const Count firstVisit : {inZone(2026, 1, 1), inZone(2026, 1, 3, 20), inZone(2026, 2, 10, 9)}) {
        world = TestServer().world();
        logInBoth();
        setClock(firstVisit);
        const Period round = calendar::roundOf(calendar::silkRoad, firstVisit);
        for (const Count later : {Count{0}, calendar::day + 3 * calendar::hour}) {
            setClock(firstVisit + later);
            for (const char* mark : marks) {
                const Json walk = body(mark, "SilkRoad.Enter");
                ASSERT_EQ(walk["state"], 2) << mark;
                EXPECT_EQ(world.now() + walk["countDown"].count(), round.end) << mark << " on " << firstVisit;
            }
        }
        EXPECT_EQ((round.end - calendar::origin) % calendar::day, 0) << "a round ends at midnight";
    }
    // After the walk, the day of claims; then the next round begins.
    world = TestServer().world();
    logInBoth();
    const Period round = calendar::roundOf(calendar::silkRoad, inZone(2026, 1, 1));
    setClock(round.end + calendar::hour);
    const Json claims = body("newPlayer", "SilkRoad.Enter");
    EXPECT_EQ(claims["state"], 3);
    EXPECT_EQ(world.now() + claims["countDown"].count(), round.end + calendar::silkRoad.claims);
    setClock(round.end + calendar::silkRoad.claims + calendar::hour);
    EXPECT_EQ(body("established", "SilkRoad.Enter")["state"], 2);
}

// The board game's week is the calendar's, whoever asks and whenever: at login and on its own screen.
TEST_F(Figures, TheBoardGamesRoundLiesOnTheCalendar) {
    const Period round = calendar::roundOf(calendar::boardGame, inZone(2026, 1, 1));
    for (const Count moment : {inZone(2026, 1, 1), inZone(2026, 1, 4, 22)}) {
        setClock(moment);
        for (const char* mark : marks) {
            const Json atLogin = body(mark, "Old.Enter")["chess"];
            const Json board = body(mark, "Checkerboard.Enter");
            for (const Json& shown : {atLogin, board}) {
                EXPECT_EQ(shown["beginTime"], round.begin) << mark << " at " << moment;
                EXPECT_EQ(shown["endTime"], round.end - 1) << mark << " at " << moment << ": its last second of throws";
                EXPECT_EQ(shown["picHideTime"], round.end + calendar::boardGame.claims);
            }
        }
    }
    EXPECT_EQ((round.begin - calendar::origin) % calendar::day, 0) << "a round begins at midnight";
}

// The board opens its throws while its round runs and closes them on its day of claims, when its rank awards are
// claimed; the daily die comes only on a day of throws, and one new to the board holds no die but that one.
TEST_F(Figures, TheBoardGameThrowsWhileItsRoundRunsAndPaysItsRanksOnItsDayOfClaims) {
    const Period round = calendar::roundOf(calendar::boardGame, inZone(2026, 1, 1));
    const Json newcomer = body("newPlayer", "Checkerboard.Enter");
    EXPECT_EQ(newcomer["isOpen"], 1);
    EXPECT_EQ(newcomer["diceCount"], 1) << "the day's die alone";
    EXPECT_EQ(newcomer["isGet"], 1);
    EXPECT_EQ(body("newPlayer", "Checkerboard.PersonalRank")["isGet"], -1) << "nothing to claim while it runs";
    EXPECT_EQ(reply("newPlayer", "Checkerboard.ReceiveRankRewards")["Message"], "尚未开始领奖");
    body("newPlayer", "Checkerboard.ThrowDice");
    const Count place = body("newPlayer", "Checkerboard.PersonalRank")["myRank"].count();
    ASSERT_GT(place, 0) << "his throw put him on the board";

    setClock(round.end + calendar::hour);
    for (const char* mark : marks) {
        const Json claims = body(mark, "Checkerboard.Enter");
        EXPECT_EQ(claims["isOpen"], -1) << mark;
        EXPECT_EQ(claims["isGet"], 0) << mark << ": no die on the day of claims";
        EXPECT_FALSE(claims.has("advertisingGift")) << mark << ": nor an advert's";
        EXPECT_EQ(reply(mark, "Checkerboard.ThrowDice")["Message"], "活动已结束") << mark;
    }
    EXPECT_EQ(body("newPlayer", "Checkerboard.PersonalRank")["myRank"], place);
    EXPECT_EQ(body("newPlayer", "Checkerboard.PersonalRank")["isGet"], 0);
    EXPECT_EQ(body("established", "Checkerboard.PersonalRank")["isGet"], -1) << "he never threw this round";
    EXPECT_EQ(reply("established", "Checkerboard.ReceiveRankRewards")["Message"], "未获得排名奖励");
    const Json rows = body("newPlayer", "Checkerboard.PersonalRank")["rewards"];
    EXPECT_EQ(body("newPlayer", "Checkerboard.ReceiveRankRewards"), bandOf(rows, place)["award"]);
    EXPECT_EQ(body("newPlayer", "Checkerboard.PersonalRank")["isGet"], 1);
    EXPECT_EQ(reply("newPlayer", "Checkerboard.ReceiveRankRewards")["Message"], "奖励已领取");

    // The next round begins him afresh, with the day's die.
    setClock(round.end + calendar::boardGame.claims + calendar::hour);
    const Json next = body("newPlayer", "Checkerboard.Enter");
    EXPECT_EQ(next["isOpen"], 1);
    EXPECT_EQ(next["diceCount"], 1);
    EXPECT_EQ(next["point"], 0);
    EXPECT_EQ(body("newPlayer", "Checkerboard.PersonalRank")["myRank"], 0);
}

// The board's server-wide achievements count the world's round, the same for whoever asks: its points are the sum of
// its ranking, and what one emperor throws counts for the other too.
TEST_F(Figures, TheBoardGamesServerWideCountsAreTheWorldsOwn) {
    const auto serverWide = [&](const char* mark) {
        std::map<Count, Count> reached;
        for (const Json& achievement : body(mark, "Checkerboard.FindAchievementReward")["servers"])
            reached[achievement["id"].count()] = achievement["currentProgress"].count();
        return reached;
    };
    const auto rankedPoints = [&] {
        Count points = 0;
        for (const Json& row : body("established", "Checkerboard.PersonalRank")["rank"]) points += row["score"].count();
        return points;
    };
    constexpr Count pointsOfAll = 13, sixes = 19;
    body("newPlayer", "Checkerboard.Enter");
    const std::map<Count, Count> before = serverWide("established");
    EXPECT_EQ(before, serverWide("newPlayer"));
    EXPECT_EQ(before.at(pointsOfAll), rankedPoints());

    world.players["newPlayer"].edit("chess").set("loadedDice", Json::array({6}));
    body("newPlayer", "Checkerboard.ThrowDice");
    const std::map<Count, Count> after = serverWide("established");
    EXPECT_EQ(after, serverWide("newPlayer"));
    EXPECT_EQ(after.at(pointsOfAll), rankedPoints());
    EXPECT_GT(after.at(pointsOfAll), before.at(pointsOfAll)) << "his throw's points";
    EXPECT_EQ(after.at(sixes), before.at(sixes) + 1) << "his six";

    // The others' sixes are a sixth of the throws that made their points, about ten points a throw: in the next round
    // none before anybody has thrown, and as many as their points tell of later in it.
    const Period now = calendar::roundOf(calendar::boardGame, world.now());
    const Period round = calendar::roundOf(calendar::boardGame, now.end + calendar::boardGame.claims);
    for (const Count moment : {round.begin, round.begin + 4 * calendar::day}) {
        setClock(moment);
        Count fewest = 0, most = 0;
        for (const Json& row : body("established", "Checkerboard.PersonalRank")["rank"]) {
            const Count throws = row["score"].count() / 10;
            fewest += throws / 6;
            most += (throws + 5) / 6;
        }
        const Count thrown = serverWide("established").at(sixes);
        EXPECT_GE(thrown, fewest) << moment;
        EXPECT_LE(thrown, most) << moment;
        if (moment == round.begin) {
            EXPECT_EQ(thrown, 0) << "nobody has thrown yet";
        } else {
            EXPECT_GT(thrown, 0) << "the others have thrown sixes";
        }
    }
}

// A big win on the board's notices is one of the round's players, who stands on its ranking: on a day of throws and
// on its day of claims, on the board and at the notice bar.
TEST_F(Figures, TheBoardGamesNoticesNameThoseWhoPlayedItsRound) {
    const Period round = calendar::roundOf(calendar::boardGame, inZone(2026, 1, 1));
    for (const Count moment : {round.begin + 3 * calendar::day, round.end + calendar::hour}) {
        setClock(moment);
        std::set<std::string> ranked;
        for (const Json& row : body("established", "Checkerboard.PersonalRank")["rank"])
            ranked.insert(row["name"].string());
        Json notices = body("established", "Checkerboard.GetAllNotices", {{"Id", 0}})["notices"];
        notices.push(body("established", "Checkerboard.Enter")["notice"]);
        ASSERT_GT(notices.size(), 1u) << moment;
        for (const Json& notice : notices) {
            EXPECT_TRUE(ranked.contains(notice["name"].string())) << notice["name"].string() << " at " << moment;
            EXPECT_GE(notice["time"].count(), round.begin);
            EXPECT_LT(notice["time"].count(), std::min(round.end, moment));
        }
    }
}

// The merge vote's votes are cast by those whom it counts as voting, each with a vote at least and no more than his
// three pillars give; they grow as its round runs, from none at its beginning, the same for both emperors.
TEST_F(Figures, TheMergeVotesVotesAreCastByThoseWhoVoted) {
    const Period round = calendar::roundOf(calendar::catastrophe, inZone(2026, 1, 1));
    Count earlier = -1;
    for (const Count moment : {round.begin, round.begin + calendar::day, round.end - calendar::hour, round.end}) {
        setClock(moment);
        const Json vote = body("established", "Havoc.GetCandidates");
        EXPECT_EQ(vote, body("newPlayer", "Havoc.GetCandidates")) << moment;
        Count votes = 0;
        for (const Json& area : vote["voteInfo"]) votes += area["voteNums"].count();
        const Count voters = vote["joinPerson"].count();
        EXPECT_LE(voters, votes) << "each voter cast a vote at " << moment;
        EXPECT_LE(votes, 3 * voters) << "none cast more than his pillars give at " << moment;
        EXPECT_GE(votes, earlier) << moment;
        if (moment == round.begin) {
            EXPECT_EQ(votes, 0) << "none has voted yet";
        }
        earlier = votes;
    }
    EXPECT_GT(earlier, 0) << "the others have voted by the end";
}

TEST(LunarDate, KnownDaysOfTheLunarCalendar) {
    struct Case {
        Count moment;
        LunarDate date;
    } cases[] = {
        {inZone(2026, 1, 1), {2025, 11, false, 13}},
        {inZone(2026, 2, 16, 23), {2025, 12, false, 29}},  // new year's eve, to its last hour
        {inZone(2026, 2, 17, 0), {2026, 1, false, 1}},     // the new year from midnight of the servers' zone
        {inZone(2026, 6, 19), {2026, 5, false, 5}},        // the dragon boat festival
        {inZone(2026, 9, 25), {2026, 8, false, 15}},       // mid-autumn
        {inZone(2025, 7, 25), {2025, 6, true, 1}},         // a leap sixth month
        {inZone(2025, 8, 22), {2025, 6, true, 29}},
        {inZone(2025, 8, 23), {2025, 7, false, 1}},
        {inZone(2020, 1, 25), {2020, 1, false, 1}},  // the first day of the table
        {inZone(2033, 12, 22), {2033, 11, true, 1}},
        {inZone(2049, 12, 31), {2049, 12, false, 7}},
    };
    for (const Case& one : cases) {
        const auto date = lunarDateOf(one.moment);
        ASSERT_TRUE(date) << one.moment;
        EXPECT_EQ(*date, one.date) << one.moment << ": " << date->year << "-" << date->month << "-" << date->day;
    }
    EXPECT_FALSE(lunarDateOf(inZone(2020, 1, 24)));
    EXPECT_FALSE(lunarDateOf(inZone(2050, 1, 23)));
}

// The almanac tells either emperor the lunar date of the run's day.
TEST_F(Figures, TheAlmanacsLunarDateIsTheRunsDay) {
    for (const auto& [moment, month, day] :
         {std::tuple{inZone(2026, 1, 1), 11, 13}, {inZone(2026, 1, 8), 11, 20}, {inZone(2026, 3, 3), 1, 15}}) {
        setClock(moment);
        for (const char* mark : marks) {
            const Json almanac = body(mark, "HuangLi.Enter");
            EXPECT_EQ(almanac["almanacMonth"], month) << mark;
            EXPECT_EQ(almanac["almanacDay"], day) << mark;
            EXPECT_EQ(almanac["isLeapMonth"], 0);
            EXPECT_FALSE(almanac["fit"].string().empty()) << "the day's texts stay";
        }
    }
    setClock(inZone(2026, 3, 3));
    EXPECT_EQ(body("newPlayer", "HuangLi.Enter")["almanacYear"], 2026);
    setClock(inZone(2026, 1, 1));
    EXPECT_EQ(body("newPlayer", "HuangLi.Enter")["almanacYear"], 2025);
}

// The avatar's challenge is decided by the race score that the player's own ranking shows him, against the first
// two of the server challenged: the veteran's passes them, the newcomer's does not, and only a success pays.
TEST_F(Figures, TheAvatarChallengesWithThePlayersOwnRaceScore) {
    for (const char* mark : marks) {
        world.players[mark].edit("role").set("diamond", 1000);
        body(mark, "Incarnate.Buy", {{"productId", "incarnate_gift"}});
        body(mark, "Incarnate.Match");
    }
    for (const auto& [mark, succeeds] : {std::pair{"established", true}, {"newPlayer", false}}) {
        const Count raceScore = body(mark, "sprint.EnterRank")["myGrowth"].count();
        const Json challenge = body(mark, "Incarnate.GetChallengeRank");
        EXPECT_EQ(challenge["currentScore"].count(), raceScore) << mark;
        EXPECT_EQ(challenge["aimValue"].count(),
                  challenge["rankList"][0]["score"].count() + challenge["rankList"][1]["score"].count());
        EXPECT_EQ(raceScore > challenge["aimValue"].count(), succeeds) << mark;
        EXPECT_EQ(challenge["state"], succeeds ? 2 : 1) << mark;
        EXPECT_EQ(body(mark, "sprint.EnterRank")["avatarChallenge"]["redPoint"], succeeds ? 1 : 0) << mark;
        const Json claimed = reply(mark, "Incarnate.ReceiveChallengeReward");
        EXPECT_EQ(claimed["Stat"], succeeds ? 1 : 0) << mark;
        // A success pays what the gift box and the board show as its reward.
        if (succeeds) {
            EXPECT_EQ(claimed["Body"]["rewards"], challenge["rewards"]) << mark;
            EXPECT_EQ(claimed["Body"]["rewards"],
                      body(mark, "sprint.EnterRank")["avatarChallenge"]["buyCfg"]["rewards"])
                << mark;
        }
    }
    EXPECT_EQ(body("established", "Incarnate.GetChallengeRank")["state"], 3);
}

// Each rank race of the avatar challenge is one ranking of his server, the same for both emperors: only its players,
// each of the area that the world gives him, the emperor where he took part by the gain that his record tallies and
// the newcomer nowhere, and at each moment of the week one figure a person. The avatars that came are judged by the
// very board that lists them: one broke through exactly when his gain passes its first two together.
TEST_F(Figures, TheAvatarsRacesAreHisServersOwnRankings) {
    std::map<std::string, int> areaOf = areasOfEveryone(world);
    const Period week = calendar::roundOf(calendar::ordinaryWeek, world.now());
    for (const Count moment : {week.begin + calendar::day, world.now(), week.end - calendar::hour}) {
        setClock(moment);
        for (const auto& [cmd, tally] :
             {std::pair{"sprint.EnterRank", "personal"}, {"sprint.EnterBeautyRank", "beauty"}}) {
            SCOPED_TRACE(text::cat(cmd, " at ", moment));
            const Json board = body("established", cmd);
            const Json& rows = board["rankList"];
            ASSERT_GE(rows.size(), 2u);
            EXPECT_EQ(body("newPlayer", cmd)["rankList"], rows);
            EXPECT_EQ(body("newPlayer", cmd)["myRank"], 0) << "the newcomer has not raced";
            std::set<std::string> named;
            for (const Json& row : rows) {
                const std::string name = row["name"].string();
                EXPECT_TRUE(named.insert(name).second) << name << " stands twice";
                ASSERT_TRUE(areaOf.contains(name)) << name << " reigns nowhere";
                EXPECT_EQ(areaOf[name], 1) << name << " is not of his server";
                EXPECT_EQ(row["areaId"], 1) << name;
                EXPECT_NE(name, "少年天子");
            }
            const Count mine = world.players["established"]["tallies"]["sprintGains"][tally].count();
            const Count place = board["myRank"].count();
            ASSERT_GT(place, 0);
            EXPECT_EQ(rows[place - 1]["name"], "承天大帝");
            EXPECT_EQ(rows[place - 1]["score"].count(), mine);
            EXPECT_EQ(board["myGrowth"].count(), mine);
        }
        const Json beauty = body("established", "sprint.EnterBeautyRank")["rankList"];
        const Count defence = beauty[0]["score"].count() + beauty[1]["score"].count();
        for (const char* mark : marks) {
            for (const Json& row : body(mark, "Incarnate.GetIncarnateList")["challengeList"]) {
                EXPECT_EQ(row["resultState"] == 3, row["score"].count() > defence)
                    << row.dump() << " against " << defence;
                EXPECT_FALSE(areaOf.contains(row["name"].string()) && areaOf[row["name"].string()] == 1) << row.dump();
            }
        }
    }
    for (const char* mark : marks) {
        const Json block = body(mark, "sprint.EnterBeautyRank")["avatarChallenge"];
        EXPECT_EQ(block["activityType"], 14) << "the beauty race's own kind";
        EXPECT_EQ(block["iconId"], 3) << "its score is 亲密";
    }
}

// Intimacy is one gain of each person over any span: the intimacy race, whose round lies within the week, ranks the
// people of the week's beauty race, none of them above what he gained in the whole week, and the two agree at the
// moment that closes the race.
TEST_F(Figures, TheIntimacyRaceAndTheWeeksBeautyRaceCountOneGain) {
    setClock(inZone(2026, 1, 11, 10));
    const Period round = calendar::roundOf(calendar::intimacyRace, world.now());
    const Period week = calendar::roundOf(calendar::ordinaryWeek, world.now());
    ASSERT_TRUE(round.begin >= week.begin && round.end <= week.end);
    std::map<std::string, Count> weeks;
    for (const Json& row : body("established", "sprint.EnterBeautyRank")["rankList"])
        weeks[row["name"].string()] = row["score"].count();
    const Json race = reply("established", "4800", {{"RankType", 3}})["RankList"];
    std::size_t inBoth = 0;
    for (const Json& row : race) {
        const std::string name = row[0].string();
        if (!weeks.contains(name)) continue;
        ++inBoth;
        EXPECT_LE(row[1].count(), weeks[name]) << name << ": a week's gain below the gain of part of it";
    }
    EXPECT_GE(inBoth, std::min<std::size_t>(weeks.size(), race.size()) / 2) << "the two rank the same people";
    ASSERT_FALSE(race.empty());
    EXPECT_TRUE(weeks.contains(race[0][0].string())) << "the race's first is among the week's best";
}

// What his record tallies of intimacy he gained before the world began: in its first week and race round he stands by
// it, in every later one he begins afresh with nothing gained.
TEST_F(Figures, AnEmperorsPastIntimacyCountsOnlyInTheRoundsInWhichTheWorldBegan) {
    const auto growths = [this] {
        return std::pair{body("established", "sprint.EnterBeautyRank")["myGrowth"].count(),
                         reply("established", "4800", {{"RankType", 3}})["MyGrowth"].count()};
    };
    const auto first = growths();
    EXPECT_GT(first.first, 0) << "the week in which the world began";
    setClock(inZone(2026, 1, 11, 10));
    EXPECT_EQ(growths(), std::pair(Count{0}, Count{0})) << "a later week and round";
}

// Strength is one gain of each person over any span: the strength race, whose round lies within the week, ranks the
// people of the week's personal race, none above what he gained in the whole week; an emperor stands on both by what
// his strength rose as his city shows it, and his avatar challenges with the figure that his board shows.
TEST_F(Figures, TheStrengthRaceAndTheWeeksPersonalRaceCountOneGain) {
    Count moment = inZone(2026, 1, 12, 12);
    const auto withinItsWeek = [](Count at) {
        const Period round = calendar::roundOf(calendar::strengthRace, at);
        const Period week = calendar::roundOf(calendar::ordinaryWeek, at);
        return round.begin >= week.begin && round.end <= week.end && at < round.end;
    };
    while (!withinItsWeek(moment)) moment += calendar::hour;
    setClock(moment);
    const auto strengthRace = [this](const char* mark) { return reply(mark, "4800", {{"RankType", 1}}); };
    const auto growths = [&](const char* mark) {
        return std::pair{strengthRace(mark)["MyGrowth"].count(), body(mark, "sprint.EnterRank")["myGrowth"].count()};
    };
    const auto before = growths("established");
    raiseMilitary("established", 16);
    EXPECT_EQ(growths("established"), std::pair(before.first + 16, before.second + 16));
    world.players["established"].edit("role").set("diamond", 1000);
    body("established", "Incarnate.Buy", {{"productId", "incarnate_gift"}});
    body("established", "Incarnate.Match");
    EXPECT_EQ(body("established", "Incarnate.GetChallengeRank")["currentScore"].count(), before.second + 16);
    std::map<std::string, Count> weeks;
    for (const Json& row : body("established", "sprint.EnterRank")["rankList"])
        weeks[row["name"].string()] = row["score"].count();
    const Json race = strengthRace("established")["RankList"];
    std::size_t inBoth = 0;
    for (const Json& row : race) {
        const std::string name = row[0].string();
        if (!weeks.contains(name) || name == "承天大帝") continue;
        ++inBoth;
        EXPECT_LE(row[1].count(), weeks[name]) << name << ": a week's gain below the gain of part of it";
    }
    EXPECT_GE(inBoth, std::min<std::size_t>(weeks.size(), race.size()) / 2) << "the two rank the same people";
    EXPECT_EQ(strengthRace("newPlayer")["RankList"], race) << "one race whoever asks";
}

// The red envelopes' daily purchases are counted by the day of the servers' zone, which begins at 16:00 UTC.
TEST_F(Figures, TheRedEnvelopesDayIsTheServersDay) {
    const auto leftToday = [this] {
        for (const Json& offer : body("established", "RedEnvelope.Entity")["vipRedBoxlnfo"])
            if (offer["prop"][1] == 227) return offer["todayLeftBuyNum"].count();
        return Count{-1};
    };
    setClock(inZone(2026, 1, 2, 23));
    for (int bought = 0; bought < 2; ++bought) body("established", "RedEnvelope.Buy", {{"propId", 227}});
    EXPECT_EQ(leftToday(), 0);
    EXPECT_EQ(reply("established", "RedEnvelope.Buy", {{"propId", 227}})["Message"], "今日购买次数已达上限");
    setClock(inZone(2026, 1, 3, 1));  // the same day in UTC, the next on the servers' clock
    EXPECT_EQ(leftToday(), 2);
    body("established", "RedEnvelope.Buy", {{"propId", 227}});
    setClock(inZone(2026, 1, 3, 7));
    EXPECT_EQ(leftToday(), 1) << "the servers' day goes on past midnight UTC";
}

// Each round of the Silk Road starts every walker afresh at the start flag: his steps, his place and his claims are
// the round's, one who has not walked in it stands nowhere on it, and its rank reward waits for the walk to end.
TEST_F(Figures, EachRoundOfTheSilkRoadStartsTheWalkAfresh) {
    const Period first = calendar::roundOf(calendar::silkRoad, inZone(2026, 1, 1));
    const auto stepOnRanking = [this](const char* asker, const char* name) {
        for (const Json& row : body(asker, "SilkRoad.Rank")["rank"])
            if (row["name"] == name) return row["score"].count();
        return Count{-1};
    };
    setClock(first.begin + calendar::day);
    const Count start = body("established", "SilkRoad.Enter")["viewData"]["myStep"].count();
    body("newPlayer", "SilkRoad.Enter");
    EXPECT_EQ(start, 0) << "a walk begins at the start flag";
    for (const char* asker : marks) EXPECT_EQ(stepOnRanking(asker, "少年天子"), -1) << "he has not walked";
    const Json moved = body("established", "SilkRoad.Move", {{"moveType", 2}, {"step", 3}, {"gridIndex", start}});
    EXPECT_EQ(moved["viewData"]["myStep"].count(), start + 3);
    for (const char* asker : marks) EXPECT_EQ(stepOnRanking(asker, "承天大帝"), start + 3) << asker;
    for (const Json& milestone : body("established", "SilkRoad.Enter")["personalAchieve"])
        if (milestone["step"].count() <= start + 3) body("established", "SilkRoad.GetAchieveAward", milestone);
    EXPECT_EQ(body("established", "SilkRoad.Reward")["rankReward"]["getState"], 0) << "while the walk runs";
    EXPECT_EQ(reply("established", "SilkRoad.GetRankAward")["Stat"], 0);

    setClock(first.end + calendar::hour);
    EXPECT_EQ(body("established", "SilkRoad.Reward")["rankReward"]["getState"], 1) << "his walk placed him";
    EXPECT_EQ(body("newPlayer", "SilkRoad.Reward")["rankReward"]["getState"], 0) << "he walked nowhere";
    body("established", "SilkRoad.GetRankAward");

    setClock(first.begin + calendar::silkRoad.every + calendar::hour);
    const Json again = body("established", "SilkRoad.Enter");
    EXPECT_EQ(again["state"], 2);
    EXPECT_EQ(again["viewData"]["myStep"].count(), start) << "back at the start";
    EXPECT_EQ(again["roleInfo"]["gridIndex"].count(), start);
    for (const Json& milestone : again["personalAchieve"])
        EXPECT_EQ(milestone["isGet"], 0) << milestone["step"].count();
    EXPECT_EQ(body("established", "SilkRoad.LookBack")["pathNums"], 0);
    EXPECT_EQ(body("established", "SilkRoad.Reward")["rankReward"]["getState"], 0);
    EXPECT_EQ(again["viewData"]["myRank"], 0);
    for (const char* asker : marks)
        EXPECT_EQ(stepOnRanking(asker, "承天大帝"), -1) << "last round's walk places him nowhere now, as " << asker;
}

// The road's notices come from the walkers whom its first ranking names, as it names them; its second ranking is the
// road of the servers on which none of the first one plays, each walker there by his own name.
TEST_F(Figures, TheSilkRoadsNoticesAndRankingsNameTheSameWalkers) {
    const Period round = calendar::roundOf(calendar::silkRoad, inZone(2026, 1, 7));
    int notices = 0, elsewhere = 0;
    for (Count moment = round.begin + calendar::hour; moment < round.end; moment += 9 * calendar::hour) {
        setClock(moment);
        const Json ranks = body("newPlayer", "SilkRoad.Rank");
        std::map<std::string, Json> named;
        std::set<Count> ourAreas;
        for (const Json& row : ranks["rank"]) {
            ourAreas.insert(row["areaId"].count());
            if (row["isLazy"] == 0) named[row["name"].string()] = row["areaId"];
        }
        for (const Json& notice : body("newPlayer", "SilkRoad.Bulletin", {{"noticeTime", moment - 60}})) {
            ++notices;
            const auto shown = named.find(notice["name"].string());
            EXPECT_NE(shown, named.end()) << notice["name"].string() << " is not named on the ranking";
            if (shown != named.end()) {
                EXPECT_EQ(shown->second, notice["areaId"]) << notice["name"].string();
            }
        }
        for (const Json& row : ranks["rankLazy"]) {
            ++elsewhere;
            EXPECT_EQ(row["isLazy"], 0) << row["name"].string();
            EXPECT_FALSE(ourAreas.contains(row["areaId"].count()))
                << row["name"].string() << " " << row["areaId"].count();
        }
    }
    EXPECT_GT(notices, 20);
    EXPECT_GT(elsewhere, 20);
}

// The records tally the strength race's gains of the world's first round; each later round starts everyone from
// nothing and counts the rise of his strength in it, the same whoever asks, and pays out by that alone.
TEST_F(Figures, EachRoundOfTheStrengthRaceCountsTheRiseInIt) {
    const auto race = [this](const char* mark) { return reply(mark, "4800", {{"RankType", 1}}); };
    const auto listed = [&](const char* asker, const char* name) {
        for (const Json& row : race(asker)["RankList"])
            if (row[0] == name) return row[1].count();
        return Count{-1};
    };
    EXPECT_GT(race("established")["MyGrowth"].count(), 0) << "the first round's tallied gain";
    const Period first = calendar::roundOf(calendar::strengthRace, world.now());
    setClock(first.begin + calendar::strengthRace.every + calendar::hour);
    for (const char* mark : marks) {
        EXPECT_EQ(race(mark)["MyGrowth"], 0) << mark;
        EXPECT_EQ(race(mark)["MyRank"], 0) << mark;
    }
    raiseMilitary("newPlayer", 16);
    EXPECT_EQ(race("newPlayer")["MyGrowth"], 16);
    for (const char* asker : marks) {
        EXPECT_EQ(listed(asker, "少年天子"), 16) << asker;
        EXPECT_EQ(listed(asker, "承天大帝"), -1) << asker;
    }
    setClock(first.begin + calendar::strengthRace.every + calendar::strengthRace.runs + calendar::hour);
    EXPECT_EQ(reply("established", "4801", {{"RankType", 1}})["ResultType"], 0) << "he gained nothing in it";
}

// The windows that the login announces for the week are those that the activities' own screens show: the drill
// ground's, the timed recipe's and the countdown of the avatar's race, whenever they are asked.
TEST_F(Figures, AnActivitysOwnScreenShowsTheWeekThatTheLoginAnnounces) {
    world.players["established"].edit("role").set("diamond", 1000);
    body("established", "Incarnate.Buy", {{"productId", "incarnate_gift"}});
    body("established", "Incarnate.Match");
    for (const Count moment : {inZone(2026, 1, 1), inZone(2026, 1, 4, 23)}) {
        setClock(moment);
        const Json login = body("established", "Old.Enter");
        const Json announced = login["drillGroundCrossServiceUnion"];
        ASSERT_GT(announced["beginTime"].count(), 0);
        ASSERT_GT(login["Sprint"]["endTime"].count(), moment);
        const Json drills = body("established", "JiaoChangUnion.Enter")["drillGroundCrossServiceUnion"];
        for (const char* field : {"picShowTime", "beginTime", "endTime", "picHideTime"})
            EXPECT_EQ(drills[field], announced[field]) << field << " at " << moment;
        const Json recipe = body("established", "Treasure.getCombine")["synthesisList"][0]["list"][0]["synthesis"][0];
        EXPECT_EQ(recipe["startTime"], std::to_string(login["Sprint"]["beginTime"].count()));
        EXPECT_EQ(recipe["endTime"], std::to_string(login["Sprint"]["endTime"].count()));
        EXPECT_EQ(world.now() + body("established", "Incarnate.GetChallengeRank")["countdown"].count(),
                  login["Sprint"]["endTime"].count());
    }
}

// The desert chapters show his own strength, and on each chapter only his friends: a newcomer, who has made none,
// finds nobody there.
TEST_F(Figures, TheDesertChaptersShowHisStrengthAndOnlyHisFriends) {
    const auto chapterFriends = [this](const char* mark) {
        std::map<Count, std::set<std::string>> byChapter;
        const Count pages = body(mark, "Desert.EnterArab")["maxPage"].count();
        for (Count page = 1; page <= pages; ++page)
            for (const Json& chapter : body(mark, "Desert.EnterArab", {{"page", page}})["chapterListData"])
                for (const Json& friendRow : chapter["curChapterFriends"])
                    byChapter[chapter["id"].count()].insert(friendRow["name"].string());
        return byChapter;
    };
    for (const Count rise : {Count{0}, Count{25}}) {
        for (const char* mark : marks) {
            Json& strength = world.players[mark].edit("role").edit("strength");
            strength.set("politics", strength["politics"].count() + rise);
            EXPECT_EQ(body(mark, "Desert.EnterArab")["myPower"].count(),
                      body(mark, "Old.GetUserPower")["power"].count())
                << mark;
        }
    }
    EXPECT_TRUE(chapterFriends("newPlayer").empty()) << "the newcomer has made no friend";
    // The established emperor's friends among the others stand where the chapter ranking puts them.
    std::map<Count, std::set<std::string>> ranked;
    for (const Json& row : body("established", "Desert.GetArabRank")["rankList"])
        if (row["name"] == "凤仪女皇" || row["name"] == "开元圣主")
            ranked[row["chapterId"].count()].insert(row["name"].string());
    EXPECT_EQ(chapterFriends("established"), ranked);
    // Once the established emperor has reached the third chapter, a friend of his finds him there, and only him.
    world.players["established"].edit("desertArab").set("chapter", 3);
    EXPECT_TRUE(chapterFriends("newPlayer").empty()) << "no friend of his";
    world.players["newPlayer"].edit("friends").set("10001", 10);
    const std::map<Count, std::set<std::string>> befriended = {{3, {"承天大帝"}}};
    EXPECT_EQ(chapterFriends("newPlayer"), befriended);
    // One who has cleared every chapter stands on the last, as the ranking shows him; one who has cleared none is
    // neither on the ranking nor on a chapter.
    const auto rankedOn = [this](const char* name) {
        for (const Json& row : body("newPlayer", "Desert.GetArabRank")["rankList"])
            if (row["name"] == name) return row["chapterId"].count();
        return Count{-1};
    };
    const Count chapters = dataModule("server/desertArab")["chapterCount"].count(20);
    world.players["established"].edit("desertArab").set("chapter", chapters);
    EXPECT_EQ(rankedOn("承天大帝"), chapters - 1);
    const std::map<Count, std::set<std::string>> cleared = {{chapters - 1, {"承天大帝"}}};
    EXPECT_EQ(chapterFriends("newPlayer"), cleared);
    world.players["established"].edit("desertArab").set("chapter", 0);
    EXPECT_EQ(rankedOn("承天大帝"), -1);
    EXPECT_TRUE(chapterFriends("newPlayer").empty());

    // On the chapter's map he goes with his own head.
    world.players["newPlayer"].edit("role").set("headMark", "1003_0_0_0_0");
    EXPECT_EQ(body("newPlayer", "Desert.ExploreArabStage")["roleData"]["headId"], 1003);
}

// The team matching shows each member by his power, his own as his header does, and the game's blood is that power.
TEST_F(Figures, TheDesertsTeamMatchingShowsEachMembersPower) {
    for (const char* mark : marks) {
        const Count power = body(mark, "Old.GetUserPower")["power"].count();
        body(mark, "Desert.JoinTeam", {{"diffId", 1}});
        Json matched;
        for (int poll = 0; poll < 8 && matched.size() < 3; ++poll)
            matched = body(mark, "Desert.RefreshGobi", {{"matchingTeamId", "g1"}})["matchingData"]["matchingTeamData"];
        ASSERT_EQ(matched.size(), 3U) << mark;
        std::set<std::string> mates;
        for (const Json& member : matched) {
            if (member["isMy"].boolean()) {
                EXPECT_EQ(member["headMark"], meOf(world.players[mark]).headMark) << mark;
                EXPECT_EQ(member["maxBlood"].count(), power) << mark;
                EXPECT_EQ(member["blood"].count(), power) << mark;
            } else {
                const Json& cast = castMember(member["name"].string());
                const Json& standing = dataModule("server/otherPlayers")["standings"][member["roleId"].string()];
                EXPECT_EQ(member["maxBlood"].count(),
                          cast.exists() ? cast["power"].count() : standing["Strength"].count());
                EXPECT_EQ(member["headMark"].string(), text::cat(member["headId"].integer(), "_0_0_0_0"));
                mates.insert(member["name"].string());
            }
        }
        // Nobody of his team stands at that moment in his treasure map's lobby or in a game that he may watch.
        const Json made = reply(mark, "Desert.GenMultiMapTeam", {{"id", 1}});
        EXPECT_TRUE(made["Stat"] == 1 || std::string_view(mark) == "newPlayer") << "he holds the map";
        for (const Json& member : made["Body"]["teamData"]["teamList"])
            EXPECT_FALSE(mates.contains(member["name"].string()));
        for (const Json& game : body(mark, "Desert.Overview"))
            for (const Json& member : game["teamList"]) EXPECT_FALSE(mates.contains(member["name"].string()));
    }
}

// With both emperors in the desert at once, each in a treasure map's team (one his own, one a chat link's) and in a
// match of the daily theme, none of the others stands in two of those places, nor in a game that is offered to watch.
TEST_F(Figures, EachOfTheOthersStandsInOneDesertTeamAtAMoment) {
    body("established", "Desert.GenMultiMapTeam", {{"id", 1}});
    body("newPlayer", "Desert.JoinMultiMapTeam", {{"teamId", "7001"}});
    for (int poll = 0; poll < 4; ++poll) body("newPlayer", "Desert.RefreshJoinState", {{"teamId", "7001"}});
    std::map<std::string, int> places;
    for (const char* mark : marks) {
        const std::string self = meOf(world.players[mark]).name;
        for (const Json& member : body(mark, "Desert.RefreshMapTeam")["teamList"])
            if (member["name"] != self) ++places[member["name"].string()];
        body(mark, "Desert.JoinTeam", {{"diffId", 1}});
        Json matched;
        for (int poll = 0; poll < 8 && matched.size() < 3; ++poll)
            matched = body(mark, "Desert.RefreshGobi", {{"matchingTeamId", "g1"}})["matchingData"]["matchingTeamData"];
        ASSERT_EQ(matched.size(), 3U) << mark;
        for (const Json& member : matched)
            if (!member["isMy"].boolean()) ++places[member["name"].string()];
    }
    for (const Json& game : body("newPlayer", "Desert.Overview"))
        for (const Json& member : game["teamList"]) ++places[member["name"].string()];
    EXPECT_GE(places.size(), 8U) << "two lobbies and two matches seat two others each";
    for (const auto& [name, seen] : places) EXPECT_EQ(seen, 1) << name << " stands in " << seen << " places at once";
}

// The Arabian desert's ranking places no one past the map's last chapter, however far the season has gone, nor him
// when he has cleared them all, there or in the hub.
TEST_F(Figures, TheArabianRankingEndsOnTheMapsLastChapter) {
    const Count chapters = dataModule("server/desertArab")["chapterCount"].count();
    world.players["established"].edit("desertArab").set("chapter", chapters);
    for (const int month : {1, 3, 6}) {
        setClock(inZone(2026, month, 1));
        const Json ranking = body("established", "Desert.GetArabRank");
        EXPECT_EQ(ranking["curChapterId"].count(), chapters - 1) << month;
        EXPECT_EQ(body("established", "Desert.Enter")["arabData"]["curChapterId"].count(), chapters - 1)
            << "the hub's progress names the same chapter";
        ASSERT_FALSE(ranking["rankList"].empty());
        Count top = 0;
        for (const Json& row : ranking["rankList"]) top = std::max(top, row["chapterId"].count());
        EXPECT_EQ(top, chapters - 1) << "the best stand on the last chapter, in month " << month;
    }
}

// The games that the desert offers to watch run when he taps them, a minute later too, and their teams change as
// games end and begin.
TEST_F(Figures, TheDesertOffersOnlyGamesThatRun) {
    std::set<std::string> captains;
    for (Count minute = 0; minute < 40; ++minute) {
        const Json offered = body("newPlayer", "Desert.Overview");
        EXPECT_FALSE(offered.empty()) << minute;
        std::set<std::string> namesNow;
        world.clockOffset += 59;
        for (const Json& game : offered) {
            const std::string team = game["matchingTeamId"].string();
            EXPECT_EQ(reply("newPlayer", "Desert.Watching", {{"matchingTeamId", team}})["Stat"], 1)
                << team << " at minute " << minute << ", begun " << game["gameTime"].count() << " s before";
            captains.insert(game["teamList"][0]["name"].string());
            for (const Json& member : game["teamList"])
                EXPECT_TRUE(namesNow.insert(member["name"].string()).second) << "in two games at once";
        }
        world.clockOffset += 1;
    }
    EXPECT_EQ(captains.size(), 3U);
}

// The others of the festival's, the board game's and the expedition's rankings are the world's, and play each round
// afresh: a union's festival score is what its members scored, and the board game's points of all the sum of its
// ranking; in a new round the rankings begin again and others come first.
TEST_F(Figures, TheOthersOfARankingAreTheWorldsAndEachTotalIsTheSumOfItsRows) {
    const Json none;
    Call asked(world, none, world.players["newPlayer"]);
    std::map<std::string, std::string> unionOf;
    for (const Emperor& one : emperors(asked)) unionOf[one.me.name] = one.me.unionName;
    const auto festivalRanks = [&] {
        // Each in the union that he is in now: one joins his while the world runs.
        for (const Emperor& one : emperors(asked)) unionOf[one.me.name] = one.me.unionName;
        const Json rank = body("established", "CommonActivity.Rank", {{"activityId", 1}});
        std::map<std::string, Count> byUnion, unions;
        std::vector<std::pair<std::string, Count>> people;
        for (const Json& row : rank["personRank"]) {
            const std::string name = row["name"].string();
            EXPECT_TRUE(unionOf.contains(name)) << name << " reigns nowhere";
            if (!unionOf[name].empty()) byUnion[unionOf[name]] += row["score"].count();
            people.emplace_back(name, row["score"].count());
        }
        for (const Json& row : rank["unionRank"]) unions[row["UnionName"].string()] = row["Score"].count();
        EXPECT_EQ(unions, byUnion);
        EXPECT_EQ(rank["myUnionScore"].count(), byUnion["紫禁之巅"]);
        // The server's lights of the day are what the ranking's players lit since it began: each of its goods lights as
        // many as it scores. Those who play here began to today.
        Count scored = 0;
        for (const auto& [name, score] : people) scored += score;
        const Count now = world.now();
        setClock(calendar::dayStart(now));
        for (const Json& row : body("established", "CommonActivity.Rank", {{"activityId", 1}})["personRank"])
            if (!std::ranges::any_of(
                    marks, [&](const char* mark) { return world.players[mark]["role"]["name"] == row["name"]; }))
                scored -= row["score"].count();
        setClock(now);
        for (const char* asker : marks)
            EXPECT_EQ(body(asker, "CommonActivity.Enter", {{"activityId", 1}})["accumulate"].count(), scored) << asker;
        return people;
    };
    const auto firstDay = festivalRanks();
    ASSERT_FALSE(firstDay.empty());
    setClock(world.now() + 2 * calendar::day);
    const auto later = festivalRanks();
    ASSERT_GE(later.size(), firstDay.size());
    EXPECT_GT(later.front().second, firstDay.front().second) << "the others play on";
    setClock(world.now() + calendar::festival.every);
    EXPECT_NE(festivalRanks(), later) << "the next round";
    const Json festival = {{"activityId", 1}};
    body("established", "CommonActivity.ShopBuy", Json(festival).merge({{"index", 2}, {"num", 2}}));
    body("established", "CommonActivity.UseItem", Json(festival).merge({{"ListIndex", 10102}, {"Num", 2}}));
    festivalRanks();

    for (const Json& row : body("newPlayer", "Anabasis.AreaLeaderBorad")["rankList"])
        EXPECT_TRUE(unionOf.contains(row["name"].string()) || castMember(row["name"].string()).exists())
            << row["name"].string();
    for (const Json& row : body("newPlayer", "Checkerboard.PersonalRank")["rank"])
        EXPECT_TRUE(unionOf.contains(row["name"].string())) << row["name"].string();
}

// The drill ground's fighters are the world's others and the other servers' players of the cast, each of his own area;
// each union stands by what its members scored in the season, and the rankings are the same whoever asks. The next
// season is fought afresh.
TEST_F(Figures, TheDrillGroundsUnionsScoreWhatTheirMembersScored) {
    std::map<std::string, int> areaOf = areasOfEveryone(world);
    const auto fromTheWorld = [&](const Json& row, const std::string& where) {
        const int* area = lookUp(areaOf, row["name"].string());
        ASSERT_TRUE(area) << row["name"].string() << " reigns nowhere, at " << where;
        if (row.has("areaId")) {
            EXPECT_EQ(row["areaId"].integer(), *area) << row["name"].string() << " at " << where;
        }
    };
    const Period season = calendar::roundOf(calendar::ordinaryWeek, world.now());
    std::map<std::string, Count> firstSeason;
    for (const Count moment :
         {season.begin + calendar::day, season.begin + 3 * calendar::day, season.end + 3 * calendar::day}) {
        setClock(moment);
        const Json rank = body("established", "JiaoChangUnion.rank");
        EXPECT_EQ(rank["person"]["rankList"], body("newPlayer", "JiaoChangUnion.rank")["person"]["rankList"]);
        EXPECT_EQ(rank["union"]["rankList"], body("newPlayer", "JiaoChangUnion.rank")["union"]["rankList"]);
        for (const Json& row : rank["person"]["rankList"]) fromTheWorld(row, "the personal ranking");
        for (const Json& row : body("established", "JiaoChangUnion.arrestdetails", {{"page", 1}})["list"])
            fromTheWorld(row, "the rivals' page");
        for (const Json& row : reply("established", "JiaoChangUnion.Challenge")["Body"]["roleList"])
            fromTheWorld(row, "the challenge");
        std::map<std::string, Count> unions;
        for (const Json& row : rank["union"]["rankList"]) {
            Count members = 0;
            for (const Json& member : body("established", "JiaoChangUnion.rankSearch",
                                           {{"unionId", row["unionId"]}, {"areaId", row["areaId"]}})) {
                fromTheWorld(member, row["unionName"].string());
                members += member["score"].count();
            }
            EXPECT_EQ(row["score"].count(), members) << row["unionName"].string() << " at " << moment;
            unions[row["unionName"].string()] = row["score"].count();
        }
        ASSERT_GT(unions.size(), 2u) << moment;
        EXPECT_EQ(rank["union"]["myScore"].count(), unions[rank["union"]["myUnion"].string()]);
        if (moment == season.begin + 3 * calendar::day) firstSeason = unions;
        if (moment > season.end) {
            EXPECT_NE(unions, firstSeason) << "the next season";
        }
    }
}

// Every other whom the expedition names is one of the world's, of the one area that the world gives him: on its
// rankings, its notices, its last battles, its challenge board, its defence records and its battlefield; a challenger
// is offered at the score that the ranking gives him, and the best of a battle is of its winning area.
TEST_F(Figures, TheExpeditionsOthersAreTheWorldsEachOfHisOneArea) {
    const Json none;
    Call asked(world, none, world.players["newPlayer"]);
    std::map<std::string, std::string> areaOf;
    for (const Emperor& one : emperors(asked)) areaOf[one.me.name] = areaName(one.me.areaId);
    const std::string enemy = areaName(body("newPlayer", "Anabasis.Enter")["enemyAreaId"].integer());
    body("newPlayer", "Anabasis.SetLineUps", {{"postType", 1}});
    setClock(world.now() + calendar::day);
    for (const char* mark : marks) {
        SCOPED_TRACE(mark);
        const std::string mine = areaName(body(mark, "Anabasis.Enter")["myAreaId"].integer());
        std::vector<std::tuple<std::string, std::string, std::string>> named;
        const auto name = [&](const char* where, const Json& who, const Json& area) {
            named.emplace_back(where, who.string(), area.string());
        };
        std::map<std::string, Count> scoreOf;
        for (const Json& row : body(mark, "Anabasis.AreaLeaderBorad")["rankList"]) {
            name("ranking", row["name"], row["areaStr"]);
            scoreOf[row["name"].string()] = row["score"].count();
        }
        for (const Json& row : body(mark, "Anabasis.AreaStar")["rankList"]) name("stars", row["name"], Json(mine));
        for (Count page = 1; page <= 3; ++page)
            for (const Json& row : body(mark, "Anabasis.GetNotices", {{"pageIndex", page}})["notices"]) {
                name("notice", row["name"], row["strArea"]);
                if (row["noteType"] == 2) name("ended streak", row["name2"], row["strArea2"]);
            }
        for (const Json& row : body(mark, "Anabasis.LastBattleReport")["rankList"]) {
            ASSERT_TRUE(row.has("mvpName")) << row.dump();
            EXPECT_EQ(row["mvpAreaStr"], row["firstAreaStr"]) << "the best of the winners";
            name("last battle", row["mvpName"], row["mvpAreaStr"]);
        }
        const Json challengers = body(mark, "Anabasis.GetChallenges")["fightList"];
        ASSERT_FALSE(challengers.empty());
        for (const Json& row : challengers) {
            name("challenge", row["name"], Json(enemy));
            if (scoreOf.contains(row["name"].string())) {
                EXPECT_EQ(row["score"].count(), scoreOf[row["name"].string()]) << row["name"].string();
            }
        }
        const Json defended = body(mark, "Anabasis.GetDefendList")["defendList"];
        ASSERT_FALSE(defended.empty());
        for (const Json& row : defended) name("defence", row["name"], row["strArea"]);
        const Json field = body(mark, "Anabasis.GoToFight");
        name("battlefield", field["enemy"]["name"], field["enemy"]["areaStr"]);

        ASSERT_GT(named.size(), 30u);
        for (const auto& [where, who, area] : named) {
            const Json& cast = castMember(who);
            const std::string own = cast.exists() ? areaName(cast["areaId"].integer(1)) : areaOf[who];
            EXPECT_FALSE(own.empty()) << where << ": " << who << " is nobody of the world";
            EXPECT_EQ(area, own) << where << ": " << who;
        }
    }
}

// On the expedition's day of sign-up nobody has fought: every area, his own among them, and he himself stand at 0 on
// the hub, the area ranking and his rank reward, whether or not he was on an earlier round's battlefield.
TEST_F(Figures, NobodyHasScoredOnTheExpeditionsDayOfSignUp) {
    setClock(inZone(2026, 1, 7, 10));
    for (const char* mark : {"established", "newPlayer"}) {
        const Json hub = body(mark, "Anabasis.Enter");
        ASSERT_GT(hub["joinEndCd"].count(), 0) << "the sign-up runs";
        ASSERT_LE(hub["joinStartCd"].count(), 0);
        EXPECT_EQ(hub["myScore"], 0) << mark;
        EXPECT_EQ(hub["enemyScore"], 0) << mark;
        const Json areas = body(mark, "Anabasis.IntergralLeaderBoard")["rankList"];
        ASSERT_FALSE(areas.empty());
        for (const Json& row : areas) EXPECT_EQ(row["score"], 0) << mark << " " << row["areaStr"].string();
        EXPECT_EQ(body(mark, "Anabasis.RankRewards")["currentScore"].count(), 0) << mark;
    }
}

// The expedition tells each of himself: while its sign-up runs, the login sends everyone to the sign-up, signed or
// not; once the battle runs, the signed to the battlefield. There each side stands at its own score, he at what he
// has scored and the general whom he fights at what the ranking gives him, not at the areas' sums of the hub; and
// what he scores in a sortie is his score and place on the battlefield, the rank reward and the sign-up screen alike.
TEST_F(Figures, TheExpeditionsBattlefieldShowsEachSideAtItsOwnScore) {
    const auto isEnter = [&](const char* mark) { return body(mark, "Old.Enter")["crossBattle"]["isEnter"]; };
    setClock(inZone(2026, 1, 7, 10));
    for (const char* mark : marks) EXPECT_EQ(isEnter(mark), 0) << mark << " on the day of sign-up";
    body("newPlayer", "Anabasis.SetLineUps", {{"postType", 1}});
    setClock(inZone(2026, 1, 8, 10));
    for (const char* mark : marks) EXPECT_EQ(isEnter(mark), 1) << mark << " in the battle";

    const Json hub = body("newPlayer", "Anabasis.Enter");
    ASSERT_GT(hub["myScore"].count(), 0) << "his area's others have fought";
    const auto scoreListed = [&](const Json& name) {
        for (const Json& row : body("newPlayer", "Anabasis.AreaLeaderBorad")["rankList"])
            if (row["name"] == name) return row["score"].count();
        return Count{0};
    };
    const Json field = body("newPlayer", "Anabasis.GoToFight");
    EXPECT_EQ(field["my"]["score"], 0) << "he has not fought";
    EXPECT_EQ(field["enemy"]["score"].count(), scoreListed(field["enemy"]["name"])) << field["enemy"].dump();
    EXPECT_NE(field["enemy"]["score"], hub["enemyScore"]) << "not the enemy area's sum";

    body("newPlayer", "Anabasis.ChooseLineUp", {{"id", field["my"]["ministers"][0]["masterId"]}});
    const Json sortie = body("newPlayer", "Anabasis.OneKeyFight")["oneKeySettlement"];
    const Count scored = sortie["killScore"].count() + sortie["allKillScore"].count();
    ASSERT_GT(scored, 0);
    const Json reward = body("newPlayer", "Anabasis.RankRewards");
    EXPECT_EQ(body("newPlayer", "Anabasis.GoToFight")["my"]["score"].count(), scored);
    EXPECT_EQ(reward["currentScore"].count(), scored);
    EXPECT_EQ(scoreListed(Json(std::string("少年天子"))), reward["currentRank"].count() <= 10 ? scored : 0);
    EXPECT_GT(reward["currentRank"].count(), 0);
    EXPECT_EQ(body("newPlayer", "Anabasis.Enter")["currentRank"], reward["currentRank"]) << "the sign-up screen's";
}

// An area's expedition score is the sum of what its people scored, on the hub, the battlefield and the score list
// alike: early in the battle, when all who have fought are listed, the sum of its rows; a sortie's points are his
// area's too. Its wins are the battles that it won: none before the world's first battle is over, then one for each
// winner of the report.
TEST_F(Figures, TheExpeditionsAreasScoreWhatTheirPeopleDidAndWinWhatTheyWon) {
    const Count battleBegins = body("established", "Anabasis.Enter")["startCd"].count() + world.now();
    setClock(battleBegins + 20 * 60);
    const auto scores = [&](const char* mark) {
        std::map<std::string, Count> areas;
        for (const Json& row : body(mark, "Anabasis.IntergralLeaderBoard")["rankList"])
            areas[row["areaStr"].string()] = row["score"].count();
        return areas;
    };
    const Json hub = body("established", "Anabasis.Enter");
    const std::string mine = areaName(hub["myAreaId"].integer()), enemy = areaName(hub["enemyAreaId"].integer());
    std::map<std::string, Count> rows;
    const Json people = body("established", "Anabasis.AreaLeaderBorad")["rankList"];
    ASSERT_LT(people.size(), 10u) << "all who have fought are listed";
    for (const Json& row : people) rows[row["areaStr"].string()] += row["score"].count();
    const auto areas = scores("established");
    EXPECT_EQ(areas.at(mine), rows[mine]);
    EXPECT_EQ(areas.at(enemy), rows[enemy]);
    EXPECT_EQ(hub["myScore"].count(), areas.at(mine));
    EXPECT_EQ(hub["enemyScore"].count(), areas.at(enemy));
    EXPECT_EQ(scores("newPlayer"), areas) << "the same whoever asks";
    for (int look = 0; look < 5; ++look) {
        const Json again = body(look % 2 == 0 ? "newPlayer" : "established", "Anabasis.Enter");
        EXPECT_EQ(again["enemyScore"], hub["enemyScore"]) << "however often he looks";
    }

    const Json minister = body("established", "Anabasis.GetLineUps")["lineUpInfo"][0];
    body("established", "Anabasis.ChooseLineUp", {{"id", minister["masterId"]}});
    const Json sortie = body("established", "Anabasis.OneKeyFight")["oneKeySettlement"];
    const Count scored = sortie["killScore"].count() + sortie["allKillScore"].count();
    ASSERT_GT(scored, 0);
    EXPECT_EQ(body("established", "Anabasis.Enter")["myScore"].count(), areas.at(mine) + scored);

    for (const Json& row : body("established", "Anabasis.RecordLeaderBoard")["rankList"])
        EXPECT_EQ(row["winTimes"], 0) << "no battle of this world is over yet: " << row.dump();
    setClock(world.now() + body("established", "Anabasis.Enter")["endCd"].count() + calendar::hour);
    std::map<std::string, Count> won;
    for (const Json& battle : body("established", "Anabasis.LastBattleReport")["rankList"])
        ++won[battle["firstAreaStr"].string()];
    const Json wins = body("established", "Anabasis.RecordLeaderBoard")["rankList"];
    ASSERT_EQ(wins.size(), scores("established").size());
    for (const Json& row : wins) EXPECT_EQ(row["winTimes"].count(), won[row["areaStr"].string()]) << row.dump();
    EXPECT_EQ(body("newPlayer", "Anabasis.RecordLeaderBoard")["rankList"], wins);
}

// The last battle's report names only battles of this world, and every winner that it names counts that battle among
// his wins: none while the world's first battle runs, then that battle on its day of rewards and through the round
// after.
TEST_F(Figures, TheExpeditionsReportNamesOnlyBattlesThatItsWinsCount) {
    const Count firstEnds = world.now() + body("established", "Anabasis.Enter")["endCd"].count();
    const Count nextSignUp = firstEnds + calendar::expedition.claims + calendar::hour;
    Json onTheNextSignUp;
    for (const Count moment : {world.now(), firstEnds + calendar::hour, nextSignUp,
                               firstEnds + calendar::expedition.every - calendar::day}) {
        setClock(moment);
        std::map<std::string, Count> wins;
        for (const Json& row : body("newPlayer", "Anabasis.RecordLeaderBoard")["rankList"])
            wins[row["areaStr"].string()] = row["winTimes"].count();
        const Json report = body("newPlayer", "Anabasis.LastBattleReport")["rankList"];
        EXPECT_EQ(report.empty(), moment < firstEnds) << "at " << moment;
        for (const Json& battle : report) EXPECT_GE(wins[battle["firstAreaStr"].string()], 1) << battle.dump();
        if (moment == nextSignUp) onTheNextSignUp = report;
    }
    {
        // On the next day of sign-up the report is of the battle that ended before it, looked at or not.
        World unwatched = TestServer().world();
        unwatched.clockOffset += nextSignUp - unwatched.now();
        const Json session = execute(unwatched, {{"cmd", "Old.Login"}, {"Mark", "newPlayer"}})["Session"];
        const Json report =
            execute(unwatched, {{"cmd", "Anabasis.LastBattleReport"}, {"Session", session}})["Body"]["rankList"];
        EXPECT_FALSE(report.empty());
        EXPECT_EQ(report, onTheNextSignUp) << "whoever looked before";
    }
}

// A round's battle stands as it ended, whoever looked when: a world in which nobody looked at a round tells its result
// as one that was looked at on its day of rewards, on the report and the wins alike; and a sortie begun before the
// end fights no more after it.
TEST_F(Figures, TheExpeditionsRoundStandsAsItsBattleEnded) {
    World unwatched = TestServer().world();
    std::map<std::string, Json> unwatchedSessions;
    for (const char* mark : marks)
        unwatchedSessions[mark] = execute(unwatched, {{"cmd", "Old.Login"}, {"Mark", mark}})["Session"];
    const auto lookUnwatched = [&](const char* cmd) {
        return execute(unwatched, {{"cmd", cmd}, {"Session", unwatchedSessions["established"]}})["Body"];
    };
    const Period first = calendar::roundOf(calendar::expedition, world.now());
    const Json minister = body("established", "Anabasis.GetLineUps")["lineUpInfo"][0];
    body("established", "Anabasis.ChooseLineUp", {{"id", minister["masterId"]}});
    setClock(first.end + calendar::hour);
    const Json over = body("established", "Anabasis.Enter");
    EXPECT_EQ(reply("established", "Anabasis.OneKeyFight")["Stat"], 0) << "the battle is over";
    EXPECT_EQ(body("established", "Anabasis.Enter")["myScore"], over["myScore"]);

    // The next round is looked at on its day of rewards here, and not at all in the other world.
    setClock(first.end + calendar::expedition.every + calendar::hour);
    const Json second = body("established", "Anabasis.Enter");
    ASSERT_TRUE(second.has("isWin")) << "its day of rewards";
    setClock(first.begin + 2 * calendar::expedition.every + 2 * calendar::day);
    unwatched.clockOffset = world.clockOffset;
    const Json none;
    for (World* each : {&world, &unwatched}) {
        Call call(*each, none, each->players["established"]);
        EXPECT_EQ(expedition::areaScore(call, second["myAreaId"].integer(), first.end + calendar::expedition.every),
                  second["myScore"].count());
        EXPECT_EQ(expedition::areaScore(call, second["enemyAreaId"].integer(), first.end + calendar::expedition.every),
                  second["enemyScore"].count());
    }
    EXPECT_EQ(lookUnwatched("Anabasis.LastBattleReport"), body("established", "Anabasis.LastBattleReport"));
    EXPECT_EQ(lookUnwatched("Anabasis.RecordLeaderBoard"), body("established", "Anabasis.RecordLeaderBoard"));
}

// A general of the enemy fields one line-up of five masters on every screen that shows his ministers: in the attacks
// on the player's line-up, on the battlefield of a sortie however often its ministers are refreshed, and in a
// challenge of him; each is named as the ministers' table names him.
TEST_F(Figures, AnExpeditionGeneralFieldsOneLineUpOnEveryScreen) {
    setClock(world.now() + calendar::day);
    std::map<std::string, std::set<Count>> sentBy;
    const Json& table = dataModule("settings/minister")["minister"];
    const Json records = body("established", "Anabasis.GetDefendList")["defendList"];
    ASSERT_GT(records.size(), 3u);
    std::set<Count> sent;
    for (const Json& row : records) {
        const Count id = row["ministerId"].count();
        EXPECT_EQ(row["ministerName"], table[std::to_string(id)]["name"]) << row.dump();
        sentBy[row["name"].string()].insert(id);
        sent.insert(id);
    }
    EXPECT_GT(sent.size(), 1u) << "not one minister for all";
    const auto fieldedBy = [&](const Json& enemy) {
        ASSERT_FALSE(enemy["ministers"].empty()) << enemy.dump();
        for (const Json& minister : enemy["ministers"]) {
            EXPECT_TRUE(table.has(std::to_string(minister["id"].count()))) << minister.dump();
            sentBy[enemy["name"].string()].insert(minister["id"].count());
        }
    };
    const Json field = body("established", "Anabasis.GoToFight")["enemy"];
    fieldedBy(field);
    for (int refresh = 0; refresh < 3; ++refresh) {
        const Json enemy = body("established", "Anabasis.RefreshMinisters")["enemy"];
        EXPECT_EQ(enemy["name"], field["name"]) << "the same general after a refresh";
        fieldedBy(enemy);
    }
    const Json challenger = body("established", "Anabasis.GetChallenges")["fightList"][0];
    const Json challenge = body("established", "Anabasis.GoToFight", {{"id", challenger["id"]}})["enemy"];
    EXPECT_EQ(challenge["name"], challenger["name"]);
    fieldedBy(challenge);
    fieldedBy(body("established", "Anabasis.RefreshMinisters")["enemy"]);
    for (const auto& [general, masters] : sentBy) EXPECT_LE(masters.size(), 5u) << general;
}

// The treasure map's lobby shows each member's strength, his own as his header does, and their average.
TEST_F(Figures, TheTreasureMapsLobbyAveragesTheStrengthOfItsMembers) {
    const Json made = body("established", "Desert.GenMultiMapTeam", {{"id", 1}});
    const Json lobby = body("established", "Desert.RefreshMapTeam", {{"teamId", made["teamData"]["teamId"]}});
    ASSERT_EQ(lobby["state"], 2);
    Count total = 0;
    for (const Json& member : lobby["teamList"]) {
        if (member["isSelf"].boolean()) {
            EXPECT_EQ(member["power"].count(), body("established", "Old.GetUserPower")["power"].count());
        }
        total += member["power"].count();
    }
    ASSERT_FALSE(lobby["teamList"].empty());
    const Count average = total / static_cast<Count>(lobby["teamList"].size());
    EXPECT_EQ(lobby["averagePower"].count(), average);
    EXPECT_EQ(made["teamData"]["averagePower"].count(), average);
}

// What a new player holds of friendship, cheers, join requests and his team's talk is what he made: none at first.
TEST_F(Figures, ANewPlayerHasNoFriendStockOrApplicantThatHeDidNotMake) {
    const Json card = {{"id", 30002}};
    EXPECT_EQ(body("newPlayer", "Basic.GetUser", card)["isFriend"], 0);
    EXPECT_EQ(body("established", "Basic.GetUser", card)["isFriend"], 1) << "his old friendship";
    EXPECT_EQ(reply("newPlayer", "YouBang.SendFlower", {{"friendId", 30002}, {"flowerId", 1}, {"num", 1}})["Stat"], 0);
    EXPECT_EQ(body("newPlayer", "YouBang.ApplyAddFriend", {{"id", 30002}})["applyState"], 0) << "a request";
    const Json noFriends = body("newPlayer", "Desert.GetTotalFriends");
    EXPECT_EQ(noFriends["localArea"], Json::array());
    EXPECT_EQ(noFriends["crossArea"], Json::array());
    const Json his = body("established", "Desert.GetTotalFriends");
    for (const char* area : {"localArea", "crossArea"}) {
        EXPECT_FALSE(his[area].empty()) << area;
        for (const Json& row : his[area]) {
            const Json friendsCard = body("established", "Basic.GetUser", {{"id", std::stoll(row["userId"].string())}});
            EXPECT_EQ(friendsCard["isFriend"], 1) << row["name"].string();
            EXPECT_EQ(friendsCard["Name"], row["name"]);
            EXPECT_EQ(friendsCard["Strength"], row["power"]);
        }
    }

    for (const Json& pair : body("newPlayer", "DragonBoat.Enter")["treasure"]) EXPECT_EQ(pair[1], 0) << pair.dump();
    for (const Json& pair : reply("newPlayer", "4540")["Treasure"]) EXPECT_EQ(pair[1], 0) << pair.dump();
    // The established emperor, who has the gold, buys one pack of flags and has ten more.
    const Json stock = body("established", "DragonBoat.Enter")["treasure"];
    body("established", "DragonBoat.BuyEncouraging", {{"ListIndex", 4}});
    const Json after = body("established", "DragonBoat.Enter")["treasure"];
    ASSERT_EQ(after.size(), stock.size());
    for (std::size_t tool = 0; tool < stock.size(); ++tool)
        EXPECT_EQ(after[tool][1].count() - stock[tool][1].count(), after[tool][0] == 4 ? 10 : 0) << after[tool].dump();

    body("newPlayer", "DragonBoat.CreateTeam", {{"TeamName", "新舟"}});
    EXPECT_EQ(body("newPlayer", "DragonBoat.ApplyResponse")["reqMember"], Json::array());
    EXPECT_EQ(reply("newPlayer", "4549")["ReqMember"], Json::array());
    const Json alone = body("newPlayer", "TeamDragonVein.Enter");
    EXPECT_EQ(alone["stoneNum"], 0) << "no stone for one in no team";
    EXPECT_EQ(alone["power"], 0) << "no board for one in no team";
    body("newPlayer", "TeamDragonVein.CreateTeam", {{"teamName", "新队"}, {"isFreeJoin", true}});
    EXPECT_EQ(body("newPlayer", "TeamDragonVein.GetApplyList")["applyList"], Json::array());
    const Json member = body("newPlayer", "TeamDragonVein.Enter");
    EXPECT_FALSE(member["applyRedDot"].boolean());
    EXPECT_EQ(member["stoneNum"], 3) << "the round's stones, given on forming a team";
    EXPECT_EQ(member["power"], body("newPlayer", "TeamDragonVein.EnterVeinMap")["power"]) << "his board's own";
    body("newPlayer", "TeamDragonVein.OpenDragonVeinBox");
    EXPECT_EQ(body("newPlayer", "TeamDragonVein.Enter")["stoneNum"], 2) << "given once";
    // A team's room holds what its members said there: nothing yet, then their own words.
    const Json desertTeam = body("established", "Desert.GenMultiMapTeam", {{"id", 1}});
    body("newPlayer", "DoubleAppraisal.CreateTeam", {{"teamName", "鉴宝"}});
    const Json appraisal = body("newPlayer", "DoubleAppraisal.EnterAttic");
    for (const auto& [mark, channel, id] :
         {std::tuple{"newPlayer", 10, member["chatId"]}, std::tuple{"established", 14, desertTeam["roomId"]},
          std::tuple{"newPlayer", 23, appraisal["teamId"]}}) {
        const Json room = {{"ChatId", channel}, {"Id", id}, {"LastTime", 0}};
        EXPECT_EQ(body(mark, "Chat.Receive", room)["MsgList"], Json::array()) << mark;
        body(mark, "Chat.Send", Json(room).set("Msg", "同心协力"));
        const Json said = body(mark, "Chat.Receive", room)["MsgList"];
        ASSERT_EQ(said.size(), 1u) << said.dump();
        EXPECT_EQ(said[0]["Nick"], meOf(world.players[mark]).name);
        // One who is no member reads nothing there, and says nothing.
        const char* stranger = std::string_view(mark) == "newPlayer" ? "established" : "newPlayer";
        EXPECT_EQ(body(stranger, "Chat.Receive", room)["Permit"], 1) << stranger;
        EXPECT_EQ(body(stranger, "Chat.Send", Json(room).set("Msg", "不速之客"))["Permit"], 1) << stranger;
        EXPECT_EQ(body(mark, "Chat.Receive", room)["MsgList"].size(), 1u);
    }

    EXPECT_FALSE(body("newPlayer", "Anabasis.Enter").has("lastWeekActivePoints")) << "no week's activity is kept";

    EXPECT_EQ(body("newPlayer", "Havoc.Enter")["repairStone"][3], 0);
    EXPECT_EQ(reply("newPlayer", "Havoc.Repair")["Stat"], 0);
}

// The catastrophe's dates are its days of fighting, Monday to Saturday; its Sunday is the day of publicity, which
// still names the week's fighting.
TEST_F(Figures, TheCatastrophesDatesAreItsDaysOfFighting) {
    constexpr int fighting = 3, publicity = 4;
    for (const auto& [day, stage] : {std::pair{5, fighting}, std::pair{10, fighting}, std::pair{11, publicity}}) {
        setClock(inZone(2026, 1, day));
        const Json hub = body("established", "Havoc.Enter");
        EXPECT_EQ(hub["activityState"], stage) << day;
        EXPECT_EQ(hub["activityTime"], "2026.1.5 ~ 2026.1.10") << day;
    }
}

// A repair stone that a claim pays is one stone: the hub counts what his purse holds, and a repair takes it from there.
TEST_F(Figures, ARepairStoneIsCountedOnceAndSpentOnce) {
    const auto stonesHeld = [&] {
        const Json none;
        Call call(world, none, world.players["newPlayer"]);
        return held(call, {1, 124, 0, 0});
    };
    const auto shown = [&] { return body("newPlayer", "Havoc.Enter")["repairStone"][3].count(); };
    body("newPlayer", "Havoc.Fight", {{"id", 1}, {"ministerId", 1}});
    const Json paid = body("newPlayer", "Havoc.MonsterAward", {{"id", 1}})["rewards"];
    ASSERT_EQ(paid[0], Json({1, 124, 0, 1}));
    EXPECT_EQ(stonesHeld(), 1);
    EXPECT_EQ(shown(), 1) << "the one stone that was paid";
    body("newPlayer", "Havoc.Repair");
    EXPECT_EQ(stonesHeld(), 0) << "the repair took it from his purse";
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(reply("newPlayer", "Havoc.Repair")["Stat"], 0) << "no stone is left to repair with";
    EXPECT_EQ(body("newPlayer", "Havoc.Enter")["columnInfo"][1]["isMyRepair"], false) << "one pillar for one stone";
}

// Two emperors who each make an appraisal team make two teams, each with a room of its own.
TEST_F(Figures, EachAppraisalTeamMadeIsOneOfItsOwn) {
    Json rooms = Json::array();
    for (const char* mark : {"newPlayer", "established"}) {
        body(mark, "DoubleAppraisal.CreateTeam", {{"teamName", "鉴宝"}});
        const Json room = {{"ChatId", 23}, {"Id", body(mark, "DoubleAppraisal.EnterAttic")["teamId"]}, {"LastTime", 0}};
        body(mark, "Chat.Send", Json(room).set("Msg", mark));
        rooms.push(room);
    }
    EXPECT_NE(rooms[0]["Id"], rooms[1]["Id"]);
    const Json heard = body("newPlayer", "Chat.Receive", rooms[0])["MsgList"];
    ASSERT_EQ(heard.size(), 1u) << heard.dump();
    EXPECT_EQ(heard[0]["Msg"], "newPlayer");
    EXPECT_EQ(body("newPlayer", "Chat.Receive", rooms[1])["Permit"], 1) << "the other's team's room";
}

// One who asks to join a boat team stands in its captain's requests as himself, and once accepted, in the team.
TEST_F(Figures, ABoatTeamsJoinRequestIsTheOneWhoAsked) {
    const Count no = body("newPlayer", "DragonBoat.CreateTeam", {{"TeamName", "新舟"}})["teamId"].count();
    EXPECT_EQ(reply("established", "DragonBoat.Join", {{"teamNo", no}})["Stat"], 1);
    const Json asked = body("newPlayer", "DragonBoat.ApplyResponse")["reqMember"];
    ASSERT_EQ(asked.size(), 1u);
    const Me him = meOf(world.players["established"]);
    EXPECT_EQ(asked[0]["userId"], std::to_string(him.userId));
    EXPECT_EQ(asked[0]["name"], him.name);
    EXPECT_EQ(asked[0]["force"], std::to_string(him.power));
    body("newPlayer", "DragonBoat.Audit", {{"userId", asked[0]["userId"]}, {"agree", 1}});
    std::set<std::string> crew;
    for (const Json& member : reply("newPlayer", "4540")["TeamMembers"]) crew.insert(member[0].string());
    EXPECT_TRUE(crew.contains(him.name));
    // He stands in it as himself: his own view of the team is the captain's, with his row his own.
    const Json& his = reply("established", "4540");
    EXPECT_EQ(his["TeamMessage"], reply("newPlayer", "4540")["TeamMessage"]);
    std::map<std::string, int> mine;
    for (const Json& member : his["TeamMembers"]) mine[member[0].string()] = member[2].integer();
    EXPECT_EQ(mine, (std::map<std::string, int>{{him.name, 1}, {meOf(world.players["newPlayer"]).name, 0}}));
}

// The hunt's server-wide counts are over the hunters whom its ranking lists, the others of the world among them: each
// ranked score stands for the points lit and the maps passed on the way to it, and what a player lights adds to them
// for everyone.
TEST_F(Figures, TheDragonVeinsServerCountsAgreeWithItsRanking) {
    const auto servers = [this](const char* mark) {
        std::map<int, Count> byId;
        for (const Json& row : body(mark, "DragonGuardian.FindAchievementReward")["servers"])
            byId[row["id"].integer()] = row["currentProgress"].count();
        return byId;
    };
    // The points lit and the maps passed by one who played the maps in turn to that score.
    const auto played = [](Count score) {
        const Json& maps = dataModule("server/dragonVein")["maps"];
        Count lit = 0, passed = 0;
        for (;; ++passed) {
            const Json& map = maps[Count(passed % maps.size())];
            const Count points = Count(map["points"].size()), step = map["pointScore"].count();
            const Count whole = points * step + map["passScore"].count();
            if (score < whole) return std::pair{lit + std::min(points - 1, score / step), passed};
            score -= whole;
            lit += points;
        }
    };
    const Json none;
    Call asked(world, none, world.players["newPlayer"]);
    std::set<std::string> roster;
    for (const Emperor& one : emperors(asked)) roster.insert(one.me.name);
    const auto ranked = [&] {
        std::pair<Count, Count> all;
        const Json ranks = body("newPlayer", "DragonGuardian.RankV86")["person"]["ranks"];
        EXPECT_EQ(ranks, body("established", "DragonGuardian.RankV86")["person"]["ranks"]);
        for (const Json& row : ranks) {
            EXPECT_TRUE(roster.contains(row["name"].string())) << row["name"].string() << " reigns nowhere";
            const auto [lit, passed] = played(row["score"].count());
            all.first += lit;
            all.second += passed;
        }
        return all;
    };
    const auto [litByRanks, passedByRanks] = ranked();
    ASSERT_GT(passedByRanks, 0);
    // Its notices tell of the finds of those whom its ranking lists.
    std::set<std::string> hunters;
    for (const Json& row : body("newPlayer", "DragonGuardian.RankV86")["person"]["ranks"])
        hunters.insert(row["name"].string());
    Json notices = body("newPlayer", "DragonGuardian.GetNotices", {{"Page", 0}})["rows"];
    ASSERT_FALSE(notices.empty());
    notices.push(body("newPlayer", "DragonGuardian.EnterV86")["notice"][0]);
    for (const Json& notice : notices) EXPECT_TRUE(hunters.contains(notice["name"].string())) << notice.dump();
    const auto before = servers("newPlayer");
    EXPECT_EQ(before.at(62), litByRanks) << "the points lit";
    EXPECT_EQ(before.at(67), passedByRanks) << "the maps passed";
    EXPECT_GE(before.at(63), 1) << "the first map's beast";
    EXPECT_EQ(servers("established"), before);
    const Count points = Count(body("newPlayer", "DragonGuardian.EnterGame")["curMap"]["tactic"].size());
    for (Count point = 0; point < points; ++point) body("newPlayer", "DragonGuardian.LightVein", {{"answer", 1}});
    const auto [litAfter, passedAfter] = ranked();
    for (const char* asker : marks) {
        const auto after = servers(asker);
        EXPECT_EQ(after.at(62), before.at(62) + points) << asker;
        EXPECT_EQ(after.at(67), before.at(67) + 1) << asker;
        EXPECT_EQ(after.at(62), litAfter) << asker;
        EXPECT_EQ(after.at(67), passedAfter) << asker;
    }
}

// The hunt's ranking stands at scores that its maps make, point by point and map by map, on every day of its round,
// and its notices come one by one as its days go by: none before its moment, each of a hunter who had by then done
// what it tells of.
TEST_F(Figures, TheDragonVeinsRowsAreScoresItsMapsMakeAndItsNoticesComeInTurn) {
    const Json& maps = dataModule("server/dragonVein")["maps"];
    // The maps passed by one at that score, or none when no board makes it.
    const auto passedAt = [&maps](Count score) -> std::optional<Count> {
        for (Count passed = 0;; ++passed) {
            const Json& map = maps[Count(passed % maps.size())];
            const Count points = Count(map["points"].size()), step = map["pointScore"].count();
            const Count whole = points * step + map["passScore"].count();
            if (score < whole) return score % step == 0 && score / step < points ? std::optional(passed) : std::nullopt;
            score -= whole;
        }
    };
    const Count monday = inZone(2026, 1, 5, 0);
    for (const Count moment : {monday + 8 * calendar::hour + 30 * 60, monday + 2 * calendar::day + 15 * calendar::hour,
                               monday + 5 * calendar::day + 23 * calendar::hour}) {
        setClock(moment);
        std::map<std::string, Count> scoreOf;
        for (const Json& row : body("newPlayer", "DragonGuardian.RankV86")["person"]["ranks"]) {
            EXPECT_TRUE(passedAt(row["score"].count())) << row.dump() << " at " << moment;
            scoreOf[row["name"].string()] = row["score"].count();
        }
        const Json notices = body("newPlayer", "DragonGuardian.GetNotices", {{"Page", 0}})["rows"];
        Count last = world.now() + 1;
        for (const Json& notice : notices) {
            EXPECT_LE(notice["moment"].count(), world.now()) << notice.dump();
            EXPECT_GE(notice["moment"].count(), monday) << notice.dump();
            EXPECT_LT(notice["moment"].count(), last) << "the newest first";
            last = notice["moment"].count();
            ASSERT_TRUE(scoreOf.contains(notice["name"].string())) << notice.dump();
            if (notice["type"].integer() == 1) continue;
            EXPECT_GE(passedAt(scoreOf[notice["name"].string()]).value_or(0), 1) << "no map passed: " << notice.dump();
        }
        const Json hub = body("newPlayer", "DragonGuardian.EnterV86")["notice"];
        if (notices.empty()) {
            EXPECT_TRUE(hub.empty());
        } else {
            EXPECT_EQ(hub[0], notices[0]) << "the hub tells the newest";
        }
        EXPECT_EQ(notices.size() <= 3u, moment == monday + 8 * calendar::hour + 30 * 60) << notices.size();
    }
}

// A team's passes are what its members passed: the others among them at the passes that the ranking shows them, and
// he at his own board's, on each day of the round.
TEST_F(Figures, TheTeamVeinsPassesAreItsMembers) {
    Count joined = 0;
    for (const Json& offered : body("newPlayer", "TeamDragonVein.GetOptionalTeams")["teamList"]) {
        if (offered["curMate"].count() == 0) continue;
        if (reply("newPlayer", "TeamDragonVein.ApplyTeam", {{"id", offered["id"]}})["Stat"] != 1) continue;
        if (!body("newPlayer", "TeamDragonVein.Enter")["teammateList"].empty()) joined = offered["id"].count();
        if (joined != 0) break;
    }
    ASSERT_NE(joined, 0) << "a team of the others that takes him";
    for (int day = 0; day < 4; ++day) {
        if (day == 2)
            for (int point = 0; point < 20; ++point) body("newPlayer", "TeamDragonVein.LightVein", {{"answer", 1}});
        std::map<std::string, Count> passesOf;
        for (const Json& row : body("newPlayer", "TeamDragonVein.Rank")["list"])
            passesOf[row["name"].string()] = row["score"].count();
        Count members = 0;
        for (const Json& mate : body("newPlayer", "TeamDragonVein.GetTeamInfo", {{"id", joined}})["teammateList"])
            members += passesOf[mate["name"].string()];
        ASSERT_GT(members, 0) << "on day " << day;
        Count shown = -1;
        for (const Json& row : body("newPlayer", "TeamDragonVein.EnterReward")["teamAchievement"])
            if (row["id"] == 1) shown = row["currentProgress"].count();
        EXPECT_EQ(shown, members) << "on day " << day;
        setClock(world.now() + calendar::day);
    }
}

// The cross-server channel's line of the strongest names who was strongest when it was said, however late the room
// is first read: one who rose to the top after it does not take the lines of before.
TEST_F(Figures, TheLineOfTheStrongestNamesWhoWasStrongestWhenItWasSaid) {
    const auto strongestLines = [this] {
        std::vector<std::pair<double, std::string>> lines;
        for (const Json& message : body("newPlayer", "Chat.Receive", {{"ChatId", 4}})["MsgList"]) {
            const std::string said = message["Msg"].string();
            if (said.find("荣登跨服国力榜首") != std::string::npos)
                lines.emplace_back(message["Time"].number(), Json::parse(said).value_or(Json())[0][0].string());
        }
        return lines;
    };
    setClock(calendar::dayStart(world.now()) + calendar::day + 10 * calendar::hour + 5 * 60);
    body("established", "Chat.Receive", {{"ChatId", 1}});
    const Count rose = world.now();
    raiseMilitary("newPlayer", Count(1'000'000'000'000));
    setClock(rose + calendar::hour);
    const auto lines = strongestLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(
        std::ranges::any_of(lines, [rose](const auto& line) { return line.first < static_cast<double>(rose); }));
    for (const auto& [at, name] : lines)
        EXPECT_EQ(name == "少年天子", at > static_cast<double>(rose))
            << name << " at " << at - static_cast<double>(rose);
    EXPECT_EQ(strongestLines(), lines) << "read again";
}

// The desert hub tells each boss of the day as the boss's own screen does, whether or not anybody opened that screen:
// the local one beaten by the evening, the cross-server one on the field only once the local one fell.
TEST_F(Figures, TheDesertHubTellsTheBossesAsTheirScreenDoes) {
    for (const Count hour : {10, 19, 23}) {
        World fresh = TestServer().world();
        fresh.clockOffset +=
            calendar::dayStart(fresh.now()) + calendar::day + hour * calendar::hour + 18 * 60 - fresh.now();
        const Json session = execute(fresh, {{"cmd", "Old.Login"}, {"Mark", "newPlayer"}})["Session"];
        const auto ask = [&](const char* cmd) { return execute(fresh, {{"cmd", cmd}, {"Session", session}})["Body"]; };
        const Json hub = ask("Desert.Enter")["bossData"];
        ask("DesertBoss.EnterRank");
        const Json rank = ask("DesertBoss.EnterRank");
        for (const char* side : {"localBossData", "crossBossData"}) {
            EXPECT_EQ(hub[side]["isKilled"].boolean(), rank[side]["killData"].exists()) << side << " at " << hour;
            if (!rank[side]["killData"].exists()) continue;
            // Its killer struck it, and stands among those who did.
            const std::string killer = rank[side]["killData"]["userName"].string();
            EXPECT_TRUE(std::ranges::any_of(rank[side]["rankList"].items(),
                                            [&](const Json& row) { return row["name"].string() == killer; }))
                << killer << " of " << side << " at " << hour;
        }
        EXPECT_EQ(ask("Desert.Enter")["bossData"]["localBossData"], hub["localBossData"]) << "at " << hour;
        // A fight screen opened on a fallen boss, or after the field closed, ends at once: with no blood left where the
        // boss fell, with the blood that he escaped with where he did not.
        for (const bool isCross : {false, true}) {
            const Json fight =
                execute(fresh, {{"cmd", "DesertBoss.Enter"}, {"isCrossBoss", isCross}, {"Session", session}});
            const bool fell = rank[isCross ? "crossBossData" : "localBossData"]["killData"].exists();
            EXPECT_EQ(fight["Body"]["isBossFightEnd"].boolean(), fell || hour == 23) << isCross << " at " << hour;
            if (!fight["Body"]["isBossFightEnd"].boolean()) continue;
            EXPECT_EQ(fight["Body"]["bossCurBlood"].string() == "0", fell) << isCross << " at " << hour;
        }
    }
}

// A banquet's log tells one gift at one heat, whoever brings it: the others who come with the least of the gifts warm
// the feast as much as the player's own of it does.
TEST_F(Figures, ABanquetsGiftWarmsTheFeastAlikeWhoeverBringsIt) {
    const Json held = body("established", "Banquet.Hold", {{"banquetCfgId", 5}})["banquet"];
    world.players["newPlayer"].edit("role").set("gold", 100);
    body("newPlayer", "Banquet.Join", {{"banquetId", held["id"]}, {"giftId", 1}});
    for (int update = 0; update < 12; ++update) {
        setClock(world.now() + 30);
        body("established", "Banquet.Update", {{"banquetId", held["id"]}});
    }
    std::map<std::string, Count> heatOf;
    for (const Json& notice : body("established", "Banquet.Notice", {{"banquetId", held["id"]}, {"page", 1}})["rows"])
        if (notice["noticeType"] == 2 && notice["subId"] == 1)
            heatOf[notice["name"].string()] = notice["popularity"].count();
    ASSERT_TRUE(heatOf.contains("少年天子"));
    ASSERT_GE(heatOf.size(), 2u) << "others came too";
    for (const auto& [name, heat] : heatOf) EXPECT_EQ(heat, heatOf["少年天子"]) << name;
}

// A one-key lighting picks each answer from the board as it stands, as the player would: the colour lit on most (or
// fewest) of its points so far, the first of equals. It never knows a point's colour before the point is lit, so it
// is right only where the board's counts happen to lead to it, and gives back power only for those.
TEST_F(Figures, TheDragonVeinsOneKeyStrategiesPickFromTheLitBoard) {
    for (const auto& [mark, strategy] :
         std::vector<std::pair<const char*, int>>{{"established", 4}, {"newPlayer", 5}}) {
        body(mark, "DragonGuardian.EnterGame");
        std::map<int, Count> shown = {{1, 0}, {2, 0}, {3, 0}};
        for (int point = 0; point < 2; ++point) {
            const Json lit = body(mark, "DragonGuardian.LightVein", {{"answer", 3}})["lightingResult"][0];
            ++shown[lit["solution"].integer()];
        }
        const Count power = body(mark, "DragonGuardian.EnterGame")["power"].count();
        body(mark, "DragonGuardian.SelectStrategy", {{"strategy", strategy}});
        const Json result = body(mark, "DragonGuardian.AutoLightVein");
        Count rights = 0, entries = 0;
        for (const Json& entry : result["lightingResult"]) {
            int expected = 1;
            for (const int colour : {2, 3})
                if (strategy == 4 ? shown[colour] > shown[expected] : shown[colour] < shown[expected])
                    expected = colour;
            EXPECT_EQ(entry["answer"], expected) << mark << " at point " << entry["index"].count();
            rights += entry["answer"] == entry["solution"] ? 1 : 0;
            ++shown[entry["solution"].integer()];
            ++entries;
        }
        EXPECT_EQ(entries, 18) << mark;
        // The board's colours go round, so the colour lit least is always the next, and the colour lit most seldom.
        if (strategy == 4) {
            EXPECT_LT(rights, entries / 2) << mark << ": the colour lit most is not the next";
        }
        EXPECT_EQ(result["power"].count(), power - entries * 10 + rights * 5) << mark;
    }
}

// The catastrophe's ranking and the desert's chapters list those who reign in the world by what each did as the
// world's clock has it: the same rows whoever asks, an emperor only once he took part, the others playing on while the
// round runs and each round afresh.
TEST_F(Figures, TheCatastrophesAndTheDesertsRankingsAreOfTheWorldsOthersByWhatEachDid) {
    trainMinisters("newPlayer", 140);
    const Json none;
    Call asked(world, none, world.players["newPlayer"]);
    std::set<std::string> reigning;
    for (const Emperor& one : emperors(asked)) reigning.insert(one.me.name);
    using Rows = std::vector<std::pair<std::string, Count>>;
    const auto rowsOf = [](const Json& list, const char* score) {
        Rows rows;
        for (const Json& row : list) rows.emplace_back(row["name"].string(), row[score].count());
        return rows;
    };
    const struct {
        const char* cmd;
        std::function<Rows(const Json&)> rows;
        /// How long the others take to climb higher, and the length of its round: none for a ranking that is not of
        /// rounds.
        Count later, round;
    } rankings[] = {
        {"Havoc.GetHavocRank", [&](const Json& body) { return rowsOf(body["personRank"]["list"], "score"); },
         2 * calendar::day, calendar::week},
        {"Desert.GetArabRank", [&](const Json& body) { return rowsOf(body["rankList"], "chapterId"); },
         2 * calendar::week, 0},
    };
    const Count start = world.now();
    for (const auto& ranking : rankings) {
        SCOPED_TRACE(ranking.cmd);
        setClock(start);
        const Rows early = ranking.rows(body("newPlayer", ranking.cmd));
        ASSERT_FALSE(early.empty());
        EXPECT_EQ(ranking.rows(body("established", ranking.cmd)), early) << "whoever asks";
        Count total = 0;
        for (const auto& [name, score] : early) {
            EXPECT_TRUE(reigning.contains(name)) << name << " reigns nowhere";
            EXPECT_NE(name, "少年天子");
            EXPECT_NE(name, "承天大帝");
            total += score;
        }
        setClock(start + ranking.later);
        const Rows later = ranking.rows(body("established", ranking.cmd));
        Count totalLater = 0;
        for (const auto& [name, score] : later) totalLater += score;
        EXPECT_GT(totalLater, total) << "the others play on";
        if (ranking.round > 0) {
            setClock(start + ranking.round);
            EXPECT_NE(ranking.rows(body("newPlayer", ranking.cmd)), later) << "the next round";
        }
    }

    // Two kills of the fiercest beasts, by ministers strong enough to face them, place the newcomer on the
    // catastrophe's ranking of his server, the same for both emperors.
    setClock(start);
    for (const int minister : {1, 2}) body("newPlayer", "Havoc.Fight", {{"id", 4}, {"ministerId", minister}});
    const Json mine = body("newPlayer", "Havoc.GetHavocRank")["personRank"];
    ASSERT_GT(mine["myRank"].count(), 0);
    EXPECT_EQ(mine["list"][mine["myRank"].count() - 1]["name"], "少年天子");
    EXPECT_EQ(mine["list"][mine["myRank"].count() - 1]["score"], 80);
    EXPECT_EQ(body("established", "Havoc.GetHavocRank")["personRank"]["list"], mine["list"]);
}

// A boat team rows as its members do: the others of its seats are those who reign in the world, each by what he has
// rowed by now, the same for every member, and the team's distance is the sum of theirs.
TEST_F(Figures, ABoatTeamsDistanceIsTheSumOfWhatItsMembersRowed) {
    const Json none;
    Call asked(world, none, world.players["newPlayer"]);
    std::set<std::string> reigning;
    for (const Emperor& one : emperors(asked)) reigning.insert(one.me.name);
    for (const char* mark : marks) body(mark, "DragonBoat.Join", {{"teamNo", 0}});
    const auto teamOf = [this](const char* mark) {
        const Json race = body(mark, "DragonBoat.Enter");
        Count sum = 0;
        Json rows = Json::array();
        for (const Json& member : race["teamMembers"]) {
            sum += member["score"].count();
            rows.push({{"name", member["name"]}, {"score", member["score"]}});
        }
        EXPECT_EQ(race["teamMessage"]["score"].count(), sum) << mark;
        return rows;
    };
    const Json members = teamOf("newPlayer");
    ASSERT_EQ(members.size(), 4u) << "two of the world's, then the two emperors";
    EXPECT_EQ(teamOf("established"), members);
    for (const Json& member : members) EXPECT_TRUE(reigning.contains(member["name"].string())) << member.dump();
    setClock(world.now() + calendar::day);
    const Json later = teamOf("newPlayer");
    EXPECT_GT(later[0]["score"].count() + later[1]["score"].count(),
              members[0]["score"].count() + members[1]["score"].count())
        << "the others row on";
}

// The avatars that came to his server are those of the world's other servers who race the week, each of the area and
// level that the cast gives him and by what he has gained in the race by now, the same for both emperors; by the
// week's end each has been decided, and the next week's are its own.
TEST_F(Figures, TheAvatarsThatCameAreTheOtherServersRacersByWhatEachGained) {
    const auto came = [this](const char* mark) {
        Json rows = Json::array();
        for (Json row : body(mark, "Incarnate.GetIncarnateList")["challengeList"]) rows.push(row.erase("state"));
        return rows;
    };
    const Json first = came("newPlayer");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(came("established"), first);
    for (const Json& row : first) {
        const Json& cast = castMember(row["name"].string());
        ASSERT_TRUE(cast.exists()) << row.dump();
        EXPECT_EQ(row["roleId"], cast["userId"]);
        EXPECT_EQ(row["areaId"], cast["areaId"]);
        EXPECT_NE(row["areaId"], 1) << "not of his own server";
        EXPECT_EQ(row["kingLv"], cast["kingLv"]);
    }
    const Period week = calendar::roundOf(calendar::ordinaryWeek, world.now());
    setClock(week.end - 1);
    const Json decided = came("newPlayer");
    ASSERT_GE(decided.size(), first.size()) << "an avatar that came stays";
    for (const Json& row : decided) EXPECT_NE(row["resultState"], 1) << row.dump();
    setClock(week.end + calendar::day);
    EXPECT_NE(came("newPlayer"), decided) << "the next week's";
}

// The duel's three boards are of the princes of those who reign in the world, each of the roster's area, by the streak
// that his prince has run by now: the same whoever asks, the history's streak at least the one run today, and an
// emperor who plays here stands on a board only by a streak of his own record.
TEST_F(Figures, TheDuelsBoardsAreThePrincesOfTheWorldByTheirStreaks) {
    const Json none;
    Call asked(world, none, world.players["newPlayer"]);
    std::map<std::string, Count> areaOf;
    for (const Emperor& one : emperors(asked)) areaOf[one.me.name] = one.me.areaId;
    const auto boards = [this](const char* mark) {
        Json rows = Json::array();
        const Json body = this->body(mark, "RoyalWar.Leaderboard");
        for (const char* kind : {"Attack", "Defend", "History"}) rows.push(body[kind][0]);
        return std::pair{rows, body};
    };
    const auto [rows, mine] = boards("established");
    EXPECT_EQ(boards("newPlayer").first, rows) << "whoever asks";
    std::map<std::string, Count> attack;
    for (const Json& row : rows[0]) attack[row[0].string()] = row[1].count();
    for (const Json& board : rows) {
        ASSERT_FALSE(board.empty());
        for (const Json& row : board) {
            ASSERT_TRUE(areaOf.contains(row[0].string())) << row.dump() << " reigns nowhere";
            EXPECT_EQ(row[2].count(), areaOf[row[0].string()]) << row.dump();
            EXPECT_NE(row[0], "少年天子") << "no streak of his own";
        }
    }
    for (const Json& row : rows[2]) EXPECT_GE(row[1].count(), attack[row[0].string()]) << row.dump();
    // The established emperor's prince has won four in a row and held off two.
    EXPECT_EQ(rows[0][mine["Attack"][1].count() - 1], Json::array({"承天大帝", 4, 1}));
    EXPECT_EQ(rows[1][mine["Defend"][1].count() - 1], Json::array({"承天大帝", 2, 1}));
    EXPECT_EQ(body("newPlayer", "RoyalWar.Leaderboard")["Attack"][1], 0);

    // The streaks' notices name each holder by the name and area of his id, and one who ended a streak, like every
    // prince matched against his, is of the cast of another server.
    std::map<Count, std::pair<std::string, Count>> byId;
    for (const Emperor& one : emperors(asked)) byId[one.me.userId] = {one.me.name, one.me.areaId};
    for (const Json& notice : body("newPlayer", "RoyalWar.FindNewestNoticeResponses")["All"]) {
        EXPECT_EQ(byId[notice[5].count()], std::pair(notice[2].string(), notice[7].count())) << notice.dump();
        if (!notice[0].string().empty()) {
            EXPECT_EQ(castMember(notice[0].string())["areaId"], notice[6]) << notice.dump();
        }
    }
    const Json enemy = body("established", "RoyalWar.Enter")["Enemy"];
    EXPECT_EQ(castMember(enemy[4].string())["areaId"], enemy[5]) << enemy.dump();
    EXPECT_NE(enemy[5], 1) << "of another server";
}

// The catastrophe's count of the server is of its players who repaired all three pillars: nobody at the week's start,
// the others of his server as the week goes, and an emperor once he has; its ranking lists the fighters of his server.
TEST_F(Figures, TheCatastrophesCountAndRankingAreOfThePlayersOfHisServer) {
    const Count weekStarts = calendar::roundOf(calendar::catastrophe, world.now()).begin;
    std::set<std::string> ofHisServer = {meOf(world.players["newPlayer"]).name,
                                         meOf(world.players["established"]).name};
    for (const Json& speaker : dataModule("server/chat")["speakers"])
        if (!speaker["isVisitor"].boolean()) ofHisServer.insert(speaker["Nick"].string());
    Count before = 0;
    for (const Count moment :
         {weekStarts + calendar::hour, weekStarts + 3 * calendar::day, weekStarts + 6 * calendar::day - 1}) {
        setClock(moment);
        const Count count = body("newPlayer", "Havoc.Enter")["rewardProgress"]["currentProgress"].count();
        EXPECT_EQ(body("established", "Havoc.Enter")["rewardProgress"]["currentProgress"], count);
        EXPECT_GE(count, before) << "a pillar repaired stays repaired";
        if (moment == weekStarts + calendar::hour) {
            EXPECT_EQ(count, 0) << "nobody has repaired yet";
        }
        before = count;
        for (const Json& row : body("newPlayer", "Havoc.GetHavocRank")["personRank"]["list"])
            EXPECT_TRUE(ofHisServer.contains(row["name"].string())) << row.dump();
    }
    world.players["established"].edit("havoc").set("stones", 3);
    for (int pillar = 0; pillar < 3; ++pillar) body("established", "Havoc.Repair");
    EXPECT_EQ(body("newPlayer", "Havoc.Enter")["rewardProgress"]["currentProgress"], before + 1);
    // A box opened by the others is for those who repaired themselves.
    EXPECT_EQ(reply("newPlayer", "Havoc.Exchange", {{"id", 1}})["Stat"], 0);
    EXPECT_EQ(reply("established", "Havoc.Exchange", {{"id", 1}})["Stat"], 1);
}

// A minister whom the list marks too weak for a beast does not fight it, nor does the fight's entry send him; one
// who stands and is strong enough does.
TEST_F(Figures, OnlyAMinisterStrongEnoughFightsTheBeast) {
    for (const char* mark : marks) {
        for (int beast = 4; beast >= 1; --beast) {
            const Json asked = {{"id", beast}};
            for (const Json& minister : body(mark, "Havoc.GetMinisterList", asked)) {
                const int state = minister["state"].integer();
                if (state != 1 && state != 3) continue;
                const Json fight = reply(mark, "Havoc.Fight", Json(asked).set("ministerId", minister["ministerId"]));
                EXPECT_EQ(fight["Stat"], state == 1 ? 1 : 0) << mark << " against beast " << beast;
                if (state == 3) {
                    EXPECT_EQ(body(mark, "Havoc.EnterFight", asked)["ministerId"], 0) << mark;
                    EXPECT_LT(minister["power"].count(), body(mark, "Havoc.EnterFight", asked)["enemyPower"].count());
                }
                break;
            }
        }
    }
    const Json weak = body("newPlayer", "Havoc.GetMinisterList", {{"id", 2}});
    EXPECT_EQ(std::ranges::count(weak.items(), 3, [](const Json& one) { return one["state"].integer(); }), 3)
        << "his three first-level ministers who have not fought: " << weak.dump();
}

// The line-up's figures are those that its screen reckons from the ministers, the vice's share and the unity bonus
// that the same reply gives, whether the stand-in made the line-up or the player's one-click choice did; that choice
// leads with his strongest ministers, each a master while there is room, and so is no weaker than what it replaces.
TEST_F(Figures, TheLineUpIsValuedAsItsScreenReckonsAndTheOneClickChoiceLeadsWithTheStrongest) {
    setClock(inZone(2026, 1, 7, 10));
    for (const char* mark : marks) {
        SCOPED_TRACE(mark);
        const Json loaded = body(mark, "Anabasis.GetLineUps");
        const Json& ministers = loaded["ministerList"];
        const auto expectReckoned = [&](const Json& reply) {
            const Json& slots = reply["lineUpInfo"];
            ASSERT_FALSE(slots.empty());
            const double bonus = loaded["oneHeartPercent"][Count(slots.size()) - 1].number();
            Count total = 0;
            for (const Json& slot : slots) {
                const Json& master = ministers[slot["masterId"].string()];
                const Json& vice = slot["viceId"].count() > 0 ? ministers[slot["viceId"].string()] : Json();
                const auto value = [&](const char* field) {
                    return Count((master[field].number() + vice[field].number() * loaded["vicPercent"].number()) *
                                 (1 + bonus));
                };
                EXPECT_EQ(slot["currentBlood"].count(), value("baseBlood")) << slot.dump();
                EXPECT_EQ(slot["maxBlood"].count(), value("baseBlood"));
                EXPECT_EQ(slot["combat"].count(), value("baseCombat")) << slot.dump();
                EXPECT_EQ(slot["tough"].count(), value("baseBlood") * value("baseCombat") / 100000);
                total += slot["tough"].count();
            }
            EXPECT_EQ(reply["totalTough"].count(), total);
        };
        expectReckoned(loaded);
        const Json chosen = body(mark, "Anabasis.SetLineUps", {{"postType", 1}});
        expectReckoned(chosen);
        const Json& slots = chosen["lineUpInfo"];
        EXPECT_EQ(slots.size(), std::min<std::size_t>(20, ministers.size()))
            << "every minister leads while there is room";
        const auto toughOf = [&](const Json& id) {
            const Json& one = ministers[id.string()];
            return one["baseBlood"].count() * one["baseCombat"].count();
        };
        for (std::size_t at = 1; at < slots.size(); ++at)
            EXPECT_GE(toughOf(slots[Count(at) - 1]["masterId"]), toughOf(slots[Count(at)]["masterId"]));
        EXPECT_GE(chosen["totalTough"].count(), loaded["totalTough"].count());
        EXPECT_EQ(body(mark, "Anabasis.GetLineUps")["lineUpInfo"], slots) << "what he is shown is what he keeps";
    }
}
