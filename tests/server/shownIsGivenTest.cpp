// What the stand-in shows that a pool, a pack or a poster holds is what it gives.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/core/text.hpp"
#include "server/dispatch.hpp"
#include "server/features/throne/contest.hpp"
#include "server/me.hpp"
#include "support/sandbox.hpp"
#include "support/testServer.hpp"
#include "support/tripodFinal.hpp"

using namespace server;

namespace {

class Shown : public testing::Test {
protected:
    Shown() { session = execute(world, {{"cmd", "Old.Login"}, {"Mark", "established"}})["Session"]; }

    Json body(const char* cmd, Json fields = Json::object()) {
        const Json reply = execute(world, fields.set("cmd", cmd).set("Session", session));
        EXPECT_EQ(reply["Stat"], 1) << cmd << " " << reply["Message"].string();
        return reply["Body"];
    }

    Sandbox box;
    World world = TestServer().world();
    Json session;
};

}

TEST_F(Shown, TheFairylandsPoolsHoldEveryPrizeOfItsDraws) {
    std::vector<Json> pooled;
    for (const Json& pool : body("Fairyland.AwardPool")["poolList"]) {
        for (const Json& entry : pool["awardList"]) pooled.push_back(entry["award"]);
    }
    for (int round = 0; round < 3; ++round) {
        const Json reward = body("Fairyland.Lottery", {{"isTen", 1}})["reward"];
        ASSERT_EQ(reward.size(), 11u) << "ten prizes and the currency that they earned";
        for (std::size_t draw = 0; draw < 10; ++draw) {
            EXPECT_NE(std::ranges::find(pooled, reward[draw]), pooled.end()) << reward[draw].dump() << " is in no pool";
        }
    }
}

// The exchange currency that a draw earns is listed in its result, and the shop shows what his purse then holds.
TEST_F(Shown, AFairylandDrawListsTheCurrencyThatTheShopThenShows) {
    const Json mall = body("Fairyland.GetMall");
    const Json currency = mall["itemExchangeCurrency"];
    const Count before = mall["exchangeCurrencyCount"].count();
    const Json reward = body("Fairyland.Lottery", {{"isTen", 0}})["reward"];
    ASSERT_EQ(reward.size(), 2u);
    EXPECT_EQ(reward[1][1], currency[1]) << reward.dump();
    EXPECT_EQ(body("Fairyland.GetMall")["exchangeCurrencyCount"].count(), before + reward[1][3].count());
}

TEST_F(Shown, AFairylandPackGivesWhatItShows) {
    for (const Json& pack : body("Fairyland.GetMall")["lotteryList"]) {
        if (pack["giftName"] != "仙券大包") continue;
        const Json given = body("Fairyland.BuyPackage", {{"id", pack["productId"]}, {"buyCount", 1}})["contents"];
        EXPECT_EQ(given, pack["giftContent"]);
        return;
    }
    FAIL() << "no diamond pack";
}

// A year's award poster is one in both halls, the running year's too, and its claim gives what it shows.
TEST_F(Shown, AYearsClaimGivesWhatItsPosterShows) {
    std::map<std::string, Json> posters;
    for (const Json& year : body("Annual.Enter")["tabList"]) posters[year["year"].string()] = year["displayList"];
    const Json newer = body("Annual.EnterNew")["tabList"];
    ASSERT_EQ(newer.size(), posters.size());
    for (const Json& year : newer) {
        const std::string name = text::cat(year["year"].count());
        EXPECT_FALSE(year["displayList"].empty()) << name;
        EXPECT_EQ(year["displayList"], posters[name]) << name;
    }
    Json shown = Json::array();
    for (const Json& year : body("Annual.Enter")["tabList"]) {
        if (year["year"].string() != "2024") continue;
        for (const Json& item : year["displayList"]) {
            if (item["displayType"] == 1) shown.push(item["props"]);
        }
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(body("Annual.Exchange", {{"year", "2024"}})["rewards"], shown);
}

// A ranking shows the player at the score that his other pages give him, among those whom the season's page shows.
TEST_F(Shown, TheSeasonsStarsAgreeWithItsPageAndItsScore) {
    const Json season = {{"year", 2025}, {"seasonIndex", 1}};
    const Json stars = body("XuanYuanSeason.EnterStar", season);
    EXPECT_EQ(stars["myInfo"]["score"],
              body("XuanYuanSeason.EnterAchievement", season)["achievement"]["currentProgress"]);
    Json page;
    for (const Json& year : body("Annual.EnterNew")["tabList"]) {
        if (year["year"] == 2025) page = year["seasonList"][0]["topList"];
    }
    // The season's page shows the best three of its stars, by the scores that the stars show.
    ASSERT_EQ(page.size(), 3u);
    for (Count i = 0; i < 3; ++i) {
        EXPECT_EQ(page[i]["name"], stars["rankList"][i]["name"]);
        EXPECT_EQ(page[i]["score"], stars["rankList"][i]["score"]);
    }
    const Count rank = stars["myInfo"]["rank"].count();
    ASSERT_GT(rank, 0);
    EXPECT_EQ(stars["rankList"][rank - 1]["name"], "承天大帝");
}

TEST_F(Shown, TheArtifactDrawsAreTheThresholdsThatTheScoreHasPassed) {
    const Json draw = body("Artifact.Enter");
    Count passed = 0;
    for (const Json& threshold : draw["scoreList"]) passed += draw["score"].count() >= threshold.count() ? 1 : 0;
    EXPECT_EQ(draw["times"], passed);
}

TEST_F(Shown, TheAppraisalsHubRankingAndRewardsGiveOneRankAndScore) {
    for (const Count score : {Count{0}, Count{180}}) {
        body("DoubleAppraisal.Enter");
        world.players["established"].edit("doubleAppraisal").set("score", score);
        const Json hub = body("DoubleAppraisal.Enter");
        const Json ranking = body("DoubleAppraisal.EnterRank");
        const Json rewards = body("DoubleAppraisal.EnterReward")["scoreRewardData"];
        EXPECT_EQ(hub["myScore"], score);
        for (const Json& view : {ranking, rewards}) {
            EXPECT_EQ(view["myRank"], hub["myRank"]) << score;
            EXPECT_EQ(view["myScore"], hub["myScore"]) << score;
        }
        const Count rank = hub["myRank"].count();
        if (rank == 0) continue;
        const Json& mine = ranking["rankList"][rank - 1];
        EXPECT_EQ(mine["name"], "承天大帝");
        EXPECT_EQ(mine["score"], score);
        EXPECT_GT(ranking["rankList"][rank - 2]["score"].count(), score) << "those above score more";
    }
}

TEST_F(Shown, TheExpeditionsRankingsAgreeWithItsHubAndWithEachOther) {
    body("Anabasis.Enter");
    // He stands on the rankings once he has fought.
    body("Anabasis.ChooseLineUp", {{"id", body("Anabasis.GetLineUps")["lineUpInfo"][0]["masterId"]}});
    body("Anabasis.OneKeyFight");
    const Json hub = body("Anabasis.Enter");
    const Json person = body("Anabasis.AreaLeaderBorad");
    const Json rewards = body("Anabasis.RankRewards");
    EXPECT_EQ(rewards["currentRank"], person["myRank"]);
    EXPECT_EQ(rewards["currentScore"], person["myScore"]);
    EXPECT_GT(person["myScore"].count(), 0);
    Count last = std::numeric_limits<Count>::max();
    for (const Json& row : person["rankList"]) {
        EXPECT_LE(row["score"].count(), last) << "the first holds the most";
        last = row["score"].count();
    }
    const Json areas = body("Anabasis.IntergralLeaderBoard");
    EXPECT_FALSE(areas["myAreaStr"].string().empty());
    bool isListed = false;
    for (const Json& row : areas["rankList"]) {
        if (row["areaStr"] != areas["myAreaStr"]) continue;
        isListed = true;
        EXPECT_EQ(row["score"], hub["myScore"]) << "the area list gives the hub's score";
    }
    EXPECT_TRUE(isListed);
}

// A recharge counts towards the VIP level, and a tier's first purchase brings its gold twice, once.
TEST_F(Shown, ARechargeIsCountedAndItsFirstPurchaseDoubled) {
    body("Old.Enter");
    world.players["established"].edit("progress").set("rechargeValue", 65'000);
    const Json before = world.players["established"];
    const auto pay = [this] {
        return body("Iap.Pay", {{"productId", "court.gold.3280"}, {"price", 328}})["awards"][0][3].count();
    };
    EXPECT_EQ(pay(), 2 * 3280 + 328);
    EXPECT_EQ(pay(), 3280 + 328);
    const Json& progress = world.players["established"]["progress"];
    EXPECT_EQ(progress["rechargeValue"].count(), before["progress"]["rechargeValue"].count() + 2 * 3280);
    EXPECT_GT(world.players["established"]["role"]["curVipLv"].integer(), before["role"]["curVipLv"].integer());
    bool isTold = false;
    for (const Json& tier : body("Old.Enter")["debut"]) {
        if (tier["reuseId"] == 5) isTold = tier["isBuy"] == 1;
    }
    EXPECT_TRUE(isTold) << "the login tells that the tier's first purchase is made";
}

// One boss a day: the desert's hub and the boss's own screen name the same.
TEST_F(Shown, TheDesertHubAndItsBossShowOneBoss) {
    const Json hub = body("Desert.Enter");
    for (const bool isCross : {false, true}) {
        const Json fight = body("DesertBoss.Enter", {{"isCrossBoss", isCross ? 1 : 0}});
        const char* side = isCross ? "crossBossData" : "localBossData";
        EXPECT_EQ(fight["bossIconId"], hub["bossData"][side]["bossIconId"]) << side;
    }
}

// The dragon-vein guardian's waking fills the power no higher than the bar holds, and the board shows what the hub
// shows.
TEST_F(Shown, TheWakingGuardianFillsThePowerNoHigherThanItsBar) {
    Json hub = body("DragonGuardian.EnterV86");
    for (Count click = hub["clickCount"].count(); click < hub["maxClickCount"].count(); ++click)
        body("DragonGuardian.ClickGuardian");
    hub = body("DragonGuardian.EnterV86");
    EXPECT_FALSE(hub["isFreshMan"].boolean());
    EXPECT_LE(hub["power"].count(), hub["maxPower"].count());
    const Json board = body("DragonGuardian.EnterGame");
    EXPECT_EQ(board["power"], hub["power"]);
    EXPECT_EQ(board["maxPower"], hub["maxPower"]);
}

// The expedition's battlefield: a challenge is fought against the player challenged, the spirit stones stay the
// player's from one sortie to the next, and the enemy fields as many masters as a line-up holds.
TEST_F(Shown, TheExpeditionFightsWhomItShowsWithTheStonesItGave) {
    world.players["established"].edit("items").set("82", 3);
    const Json offered = body("Anabasis.GetChallenges")["fightList"][0];
    const Json challenge = body("Anabasis.GoToFight", {{"id", offered["id"]}});
    EXPECT_EQ(challenge["enemy"]["name"], offered["name"]);
    EXPECT_EQ(challenge["enemy"]["score"], offered["score"]);
    EXPECT_EQ(challenge["enemy"]["maxMinister"].count(), body("Anabasis.GetLineUps")["lineUpInfo"].size());

    Count stones = challenge["lingshi"].count();
    const Json master = challenge["my"]["ministers"][0]["masterId"];
    body("Anabasis.ChooseLineUp", {{"id", master}});
    bool isOver = false;
    while (!isOver) {
        const Json duel = body("Anabasis.Fight", {{"id", body("Anabasis.GoToFight")["enemy"]["ministers"][0]["id"]}});
        stones += duel["fightSettlement"]["lingshi"].count();
        EXPECT_EQ(duel["lingshi"].count(), stones) << "a duel adds what it names";
        isOver = duel["resultSettlement"].exists();
    }
    const Json next = body("Anabasis.GoToFight");
    EXPECT_EQ(next["lingshi"].count(), stones) << "the next sortie keeps them";
    Count listed = 0;
    for (const Json& row : body("Anabasis.AreaLeaderBorad")["rankList"])
        if (row["name"] == next["enemy"]["name"]) listed = row["score"].count();
    EXPECT_EQ(next["enemy"]["score"].count(), listed)
        << "the challenge is over: the enemy's general fights, at his own";
}

// The drill ground's battle preparation fights the appointed minister at the attack and health that its list shows.
TEST_F(Shown, TheDrillGroundsPreparationShowsTheMinisterAsTheListDoes) {
    const Json listed = body("JiaoChangUnion.Enter")["ministerList"][1];
    body("JiaoChangUnion.AppointMinister", {{"id", listed["id"]}});
    const Json ready = body("JiaoChangUnion.MatchRival", {{"nType", 1}, {"ministerId", listed["id"]}})["fightMinister"];
    EXPECT_EQ(ready["id"], listed["id"]);
    EXPECT_EQ(ready["combat"], listed["combat"]);
    EXPECT_EQ(ready["maxBlood"], listed["currentBlood"]);
    EXPECT_EQ(ready["currentBlood"], listed["currentBlood"]) << "he starts whole";
    const Json hurt = body("JiaoChangUnion.Fight", {{"fightType", 0}})["fightMinister"];
    EXPECT_LT(hurt["currentBlood"].count(), ready["currentBlood"].count());
    EXPECT_EQ(hurt["maxBlood"], listed["currentBlood"]);
}

// The crown-prince duel: the side struck last falls at 0 health, and the other still stands. Each fight is a sortie
// that he allows; the third comes back an hour after he has used his two.
TEST_F(Shown, ADuelsLoserFallsAtNoHealth) {
    body("RoyalWar.Enter");
    for (int fight = 1; fight <= 3; ++fight) {
        if (fight == 3) world.clockOffset += server::calendar::hour;
        EXPECT_EQ(body("RoyalWar.Allow")["Status"], 1) << "fight " << fight;
        const Json attack = body("RoyalWar.Fight")["AttackStr"];
        Count struck[2] = {0, 0};  // the opponent's, the player's prince's
        const Json& list = attack[3];
        for (std::size_t entry = 0; entry < list.size(); ++entry) struck[entry % 2] += list[Count(entry)][2].count();
        const bool isWon = list.size() % 2 == 1;
        const Count loser = isWon ? 0 : 1, winner = 1 - loser;
        EXPECT_EQ(struck[loser], attack[loser == 0 ? 1 : 0].count()) << "fight " << fight;
        EXPECT_LT(struck[winner], attack[winner == 0 ? 1 : 0].count()) << "fight " << fight;
    }
}

// A passed appraisal chapter gives the gems that its suits add and counts the whole sets as the suit achievements do.
TEST_F(Shown, AnAppraisalChaptersSuitsAreTheGemsHeld) {
    body("DoubleAppraisal.Enter");
    body("DoubleAppraisal.CreateTeam", {{"teamName", "鉴宝"}, {"freeJoinState", 1}});
    body("DoubleAppraisal.EnterAttic");
    Json passed;
    for (int box = 0; box < 16 && !passed.exists(); ++box) {
        passed = body("DoubleAppraisal.Reveal",
                      {{"posX", box % 4}, {"posY", box / 4}, {"chapterId", 1}, {"useType", 1}})["chapterRewards"];
    }
    ASSERT_TRUE(passed.exists());
    ASSERT_FALSE(passed["suitList"].empty());
    const Json& items = world.players["established"]["items"];
    const Json suits = body("DoubleAppraisal.EnterReward")["suitData"]["suitAchievementList"];
    for (const Json& suit : passed["suitList"]) {
        for (const Json& entry : suit["suitDetail"]) {
            if (entry["addNum"].count() == 0) continue;
            const Json gem = {entry["reward"][0], entry["reward"][1], entry["reward"][2], entry["addNum"]};
            EXPECT_NE(std::ranges::find(passed["rewards"].items(), gem), passed["rewards"].items().end())
                << gem.dump() << " is added but not given";
        }
        Count sets = -1;
        for (const Json& row : suits) {
            const Json& needs = row["needSuitProp"];
            if (std::ranges::none_of(needs.items(),
                                     [&](const Json& n) { return n[1] == suit["suitDetail"][0]["reward"][1]; }))
                continue;
            sets = std::numeric_limits<Count>::max();
            for (const Json& need : needs) sets = std::min(sets, items[need[1].string()].count());
        }
        EXPECT_EQ(suit["collectNum"].count(), sets);
    }
}

// The tripods' war report tells the final battle as it was fought: only its holders, only the skills it offers, and
// no one acting after he fell.
TEST_F(Shown, TheTripodsWarReportTellsTheFinalBattle) {
    toTheFinal(world, 10 * 60);
    std::set<std::string> holders;
    for (const Json& seat : body("Throne.EnterFinal")["mapInfo"]) {
        if (seat["roleInfo"].has("name")) holders.insert(seat["roleInfo"]["name"].string());
    }
    ASSERT_TRUE(holders.contains("承天大帝"));
    const Json first = body("Throne.Notices");
    ASSERT_GT(first["current"].count(), 0);
    std::map<Count, Json> rounds;
    for (Count page = first["current"].count(); page >= 1; --page) {
        for (const Json& row : body("Throne.Notices", {{"page", page}})["rows"]) rounds[row["round"].count()] = row;
    }
    const std::set<std::string> offered = {"雷鸣", "响雷", "天谴", "跳雷"};
    std::set<std::string> fallen;
    for (const auto& [round, row] : rounds) {
        for (const Json& notice : row["noticeList"]) {
            if (notice["isDisaster"] == 0) {
                EXPECT_TRUE(holders.contains(notice["name"].string())) << notice["name"].string() << " was not there";
                EXPECT_FALSE(fallen.contains(notice["name"].string())) << notice["name"].string() << " had fallen";
                if (!notice["requence"].empty()) {
                    EXPECT_TRUE(offered.contains(notice["skillName"].string())) << notice["skillName"].string();
                }
            }
            for (const Json& hit : notice["requence"]) {
                EXPECT_TRUE(holders.contains(hit["defender"].string())) << hit["defender"].string();
                if (hit["isDie"] == 1) fallen.insert(hit["defender"].string());
            }
        }
    }
    EXPECT_FALSE(fallen.empty());
}

// The catastrophe's fighters are the player's own ministers.
TEST_F(Shown, TheCatastropheFieldsThePlayersOwnMinisters) {
    std::set<Count> own;
    for (const Json& minister : world.players["established"]["ministers"]) own.insert(minister["id"].count());
    const Json list = body("Havoc.GetMinisterList", {{"id", 1}});
    ASSERT_FALSE(list.empty());
    for (const Json& entry : list) EXPECT_TRUE(own.contains(entry["ministerId"].count())) << entry.dump();
}

TEST_F(Shown, TheDrillGroundFightsWhomeverThePlayerChallenged) {
    for (const Json& pick : {Json::array({0}), Json::array({2})}) {
        const Json offered = body("JiaoChangUnion.Challenge")["roleList"][pick[0].integer()];
        const Json enemy = body("JiaoChangUnion.MatchCompetitor",
                                {{"nType", 2}, {"roleId", offered["roleId"]}, {"ministerId", 1}})["enemy"];
        EXPECT_EQ(enemy["name"], offered["name"]);
        EXPECT_EQ(enemy["headMark"], offered["headMark"]);
        EXPECT_EQ(enemy["areaId"], offered["areaId"]);
    }
    // A pursuit fights the enemy that its list names.
    const Json hunted = body("JiaoChangUnion.enemies")["list"][1];
    const Json enemy = body("JiaoChangUnion.MatchCompetitor", {{"nType", 10}, {"roleId", hunted["id"]}})["enemy"];
    EXPECT_EQ(enemy["name"], hunted["name"]);
}

// A drill-ground challenger fields his own ministers, as many as his card says: the refreshes turn among them and
// never beyond, the one beaten leaves them, and another challenger fields others.
TEST_F(Shown, EachDrillGroundChallengerFieldsHisOwnMinisters) {
    std::vector<std::set<Count>> fielded;
    for (const int pick : {0, 1}) {
        const Json offered = body("JiaoChangUnion.Challenge")["roleList"][pick];
        const Json enemy = body("JiaoChangUnion.MatchCompetitor",
                                {{"nType", 2}, {"roleId", offered["roleId"]}, {"ministerId", 1}})["enemy"];
        EXPECT_EQ(enemy["maxMinister"], offered["ministerNums"]);
        std::set<Count> seen;
        const auto refreshed = [&](int times) {
            std::set<Count> shown;
            for (int turn = 0; turn < times; ++turn)
                for (const Json& minister : body("JiaoChangUnion.RefreshMinister")["enemy"]["ministerList"])
                    shown.insert(minister["id"].count());
            return shown;
        };
        for (const Json& minister : enemy["ministerList"]) seen.insert(minister["id"].count());
        seen.merge(refreshed(6));
        EXPECT_EQ(std::ssize(seen), offered["ministerNums"].count()) << offered["name"].string();
        if (pick == 0) {
            const Count tapped = enemy["ministerList"][1]["id"].count();
            const Json fought = body("JiaoChangUnion.Fight", {{"id", tapped}, {"fightType", 2}});
            ASSERT_EQ(fought["fightSettlement"]["isWin"], 1);
            std::set<Count> left = refreshed(6);
            EXPECT_FALSE(left.contains(tapped)) << "the beaten minister is on offer again";
            EXPECT_EQ(left.size(), seen.size() - 1);
        }
        fielded.push_back(seen);
    }
    EXPECT_NE(fielded[0], fielded[1]) << "two challengers field one line-up";
}

// Each rival of a tripod fights there with his own ministers, those that the world gives him wherever he fights, and
// the settled tripod names one of its master's own as the minister that took it.
TEST_F(Shown, EachTripodRivalFightsWithHisOwnMinisters) {
    const auto enter = [&] { return body("Throne.EnterPVP", {{"tripodId", throne::contestedTripod}}); };
    const Count dayBegins = world.now() + enter()["countDown"].count() - calendar::day;
    const auto own = [](const std::string& userId) {
        const std::vector<Count> ministers = ministersOf(throne::rivalOf(userId)->name, 8);
        return std::set<Count>(ministers.begin(), ministers.end());
    };
    std::size_t fighters = 0;
    for (const Count after : {60, 150, 300, 450}) {
        world.clockOffset += dayBegins + after - world.now();
        const Json fight = enter()["fightSequence"];
        for (const char* side : {"attacker", "defender"}) {
            for (const Json& entry : fight[side]) {
                if (entry.has("monsterId")) continue;
                ++fighters;
                EXPECT_TRUE(own(entry["userId"].string()).contains(entry["ministerId"].count())) << entry.dump();
            }
        }
    }
    EXPECT_GT(fighters, 4u);
    world.clockOffset += dayBegins + 20 * 60 - world.now();
    const Json result = enter()["resultInfo"];
    ASSERT_TRUE(result.has("ministerId"));
    const auto master = std::ranges::find(throne::rivals, result["name"].string(), &throne::Rival::name);
    ASSERT_NE(master, std::end(throne::rivals)) << result.dump();
    EXPECT_TRUE(own(master->id).contains(result["ministerId"].count())) << result.dump();
}

// The expedition's hub names its two areas from their ids, as the client does; its rankings and records must name
// them alike.
TEST_F(Shown, TheExpeditionNamesEachAreaAsItsHubDoes) {
    const Json hub = body("Anabasis.Enter");
    const std::string mine = areaName(hub["myAreaId"].integer()), enemy = areaName(hub["enemyAreaId"].integer());
    EXPECT_EQ(mine, "APP1区");
    EXPECT_EQ(enemy, "谷歌8区");
    const Json areas = body("Anabasis.IntergralLeaderBoard");
    EXPECT_EQ(areas["myAreaStr"], mine);
    std::set<std::string> listed;
    for (const Json& row : areas["rankList"]) listed.insert(row["areaStr"].string());
    EXPECT_TRUE(listed.contains(mine) && listed.contains(enemy)) << areas.dump();
    EXPECT_EQ(body("Anabasis.GetDefendList")["defendList"][0]["strArea"], enemy);
    for (const Json& row : body("Anabasis.RecordLeaderBoard")["rankList"]) {
        EXPECT_TRUE(listed.contains(row["areaStr"].string())) << row.dump();
    }
    for (const Json& row : body("Anabasis.AreaLeaderBorad")["rankList"]) {
        EXPECT_TRUE(row["areaStr"] == mine || row["areaStr"] == enemy) << row.dump();
    }
}

// The board game's column of gains, as the next visit draws it, holds every award that a chest paid, the last on top.
TEST_F(Shown, TheBoardGamesGainsKeepEveryAwardOfAChest) {
    body("Checkerboard.Enter");
    world.players["established"].edit("chess").set("loadedDice", {5});
    const Json landing = body("Checkerboard.ThrowDice")["award"][0];
    ASSERT_GT(landing["award"].size(), 2u) << "the fifth cell holds a chest";
    const Json paid = body("Checkerboard.ReceiveTreasureChestRewards", {{"Index", {1, 2, 3}}})["awards"];
    ASSERT_EQ(paid.size(), 3u);
    const Json column = body("Checkerboard.Enter")["getAwards"];
    ASSERT_GE(column.size(), 3u) << column.dump();
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(column[i], paid[2 - i]) << column.dump();
}

// The sign-up screen and the hub say alike whether the player takes part, and the battle takes only those who do.
TEST_F(Shown, TheExpeditionTakesOnlyThoseWhomItShowsTakingPart) {
    session = execute(world, {{"cmd", "Old.Login"}, {"Mark", "newPlayer"}})["Session"];
    EXPECT_EQ(body("Anabasis.Enter")["isJoin"], -1);
    EXPECT_EQ(body("Anabasis.Enter", {{"enterType", 1}})["isJoin"], -1);
    const Json minister = body("Anabasis.GetLineUps")["lineUpInfo"][0];
    for (const char* cmd : {"Anabasis.ChooseLineUp", "Anabasis.GoToFight"}) {
        const Json refused = execute(world, {{"cmd", cmd}, {"Session", session}, {"id", minister["masterId"]}});
        EXPECT_EQ(refused["Message"], "未参与本期远征") << cmd;
    }

    body("Anabasis.SetLineUps", {{"postType", 1}});
    EXPECT_EQ(body("Anabasis.Enter")["isJoin"], 1);
    EXPECT_EQ(body("Anabasis.Enter", {{"enterType", 1}})["isJoin"], 1);
    body("Anabasis.ChooseLineUp", {{"id", body("Anabasis.GetLineUps")["lineUpInfo"][0]["masterId"]}});
}

TEST_F(Shown, TheCollectorUnlockPaysWhatItsProductNames) {
    const Json product = body("Boisterous.Enter")["shopInfo"];
    ASSERT_FALSE(product["rewards"].empty());
    const Count ticketsBefore = body("Boisterous.EnterRoulette")["list"]["mainList"]["spin"]["curPropNum"].count();
    const Json paid = body("Mall.Buy", {{"productId", product["productId"]}, {"serviceType", 144}, {"buyCount", 1}});
    EXPECT_EQ(paid["rewards"], product["rewards"]);
    EXPECT_EQ(body("Boisterous.EnterRoulette")["list"]["mainList"]["spin"]["curPropNum"].count(),
              ticketsBefore + product["rewards"][0][3].count());
    EXPECT_TRUE(body("Boisterous.Enter")["isOwn"].boolean());
}

// The expedition's achievements count what the player did in the round: before he has fought, none of their stages
// can be claimed and a one-key claim gives nothing. Once a sortie has beaten enemy ministers, the list shows what is
// left to claim: one stage at a time or all at once, each stage gives its own rewards once, and a one-key claim with
// nothing left gives nothing while the list shows nothing to claim.
TEST_F(Shown, TheExpeditionsAchievementsGiveWhatTheirStagesShowOnce) {
    const auto open = [&] {
        std::vector<Json> stages;
        for (const Json& achievement : body("Anabasis.PersonalAchievement")["personList"]) {
            for (const Json& level : achievement["levels"]) {
                if (level["isGet"] == 0 && achievement["currentProgress"].count() >= level["progress"].count()) {
                    stages.push_back(Json{{"id", achievement["id"]}, {"level", level}});
                }
            }
        }
        return stages;
    };
    const auto progressOf = [&](Count id) {
        for (const Json& achievement : body("Anabasis.PersonalAchievement")["personList"])
            if (achievement["id"].count() == id) return achievement["currentProgress"].count();
        return Count{-1};
    };
    EXPECT_TRUE(open().empty()) << "nothing done, nothing earned";
    EXPECT_EQ(body("Anabasis.ServerRewards")["achieveFlag"], 0);
    EXPECT_EQ(body("Anabasis.OneKeyAchievementReward")["awards"], Json::array());
    EXPECT_EQ(progressOf(71), 0);

    body("Anabasis.ChooseLineUp", {{"id", body("Anabasis.GetLineUps")["lineUpInfo"][0]["masterId"]}});
    const Json sortie = body("Anabasis.OneKeyFight", {{"fightType", 1}})["oneKeySettlement"];
    ASSERT_GE(sortie["killNum"].count(), 3);
    EXPECT_EQ(progressOf(71), sortie["killNum"].count()) << "the ministers that he beat";
    EXPECT_EQ(progressOf(70), body("Anabasis.RankRewards")["currentScore"].count()) << "his score";
    const std::vector<Json> before = open();
    ASSERT_GE(before.size(), 2u);
    EXPECT_EQ(body("Anabasis.ServerRewards")["achieveFlag"], 1);

    const Json& first = before.front();
    const Json single =
        body("Anabasis.GetPersonalRewards", {{"id", first["id"]}, {"progress", first["level"]["progress"]}})["awards"];
    EXPECT_EQ(single, first["level"]["rewards"]);
    EXPECT_EQ(open().size(), before.size() - 1);

    Json rest = Json::array();
    for (std::size_t i = 1; i < before.size(); ++i) {
        for (const Json& award : before[i]["level"]["rewards"]) rest.push(award);
    }
    EXPECT_EQ(body("Anabasis.OneKeyAchievementReward")["awards"], rest);
    EXPECT_TRUE(open().empty());
    EXPECT_EQ(body("Anabasis.OneKeyAchievementReward")["awards"], Json::array());
    EXPECT_EQ(body("Anabasis.ServerRewards")["achieveFlag"], 0);
    const Json again = execute(world, {{"cmd", "Anabasis.GetPersonalRewards"},
                                       {"Session", session},
                                       {"id", first["id"]},
                                       {"progress", first["level"]["progress"]}});
    EXPECT_NE(again["Stat"], 1);
}

// The team game's board pays only what its events show: a gold pile opens a reward pop-up with what it gives, a
// monster's reward flies from it, and nothing pays unseen. His blood stays a whole figure whatever befalls him.
TEST_F(Shown, TheTeamGamesBoardPaysWhatItsEventsShowInWholeBlood) {
    // A newcomer's power, as the tutorial leaves it: no round figure.
    session = execute(world, {{"cmd", "Old.Login"}, {"Mark", "newPlayer"}})["Session"];
    world.players["newPlayer"].edit("role").set("strength", {{"1", 416}});
    body("Desert.JoinTeam", {{"diffId", 1}});
    Json game = body("Desert.AgreeSingleMode")["gameData"];
    const Json teamId = game["matchingTeamId"];
    const auto mapIndex = [&] { return game["mapData"]["curMapIndex"].integer() + 1; };
    const auto isWhole = [](const Json& figure) { return figure.number() == std::floor(figure.number()); };
    const auto own = [&] {
        for (const Json& member : game["teamDataList"])
            if (member["isMy"].boolean()) return member;
        return Json();
    };
    std::set<int> paidBy;
    for (int step = 0; step < 200; ++step) {
        game = body("Desert.RefreshGobi", {{"matchingTeamId", teamId}})["gameData"];
        if (!game.exists() || game["mapData"]["curMapIndex"].integer() > 0) break;
        EXPECT_TRUE(isWhole(own()["blood"])) << own().dump();
        std::set<std::pair<int, int>> open;
        for (const Json& cell : game["mapData"]["gridList"])
            if (cell["isOpen"] == 1) open.emplace(cell["pos"][0].integer(), cell["pos"][1].integer());
        const auto isNextToOpen = [&](const Json& at) {
            const int x = at[0].integer(), y = at[1].integer();
            return open.contains({x - 1, y}) || open.contains({x + 1, y}) || open.contains({x, y - 1}) ||
                   open.contains({x, y + 1});
        };
        const Json* next = nullptr;
        for (const Json& cell : game["mapData"]["gridList"]) {
            if (cell["isObstruct"] == 1) continue;
            if (cell["isOpen"] == 1 && cell["gridEventData"]["eventId"].integer() != 0) {
                next = &cell;
                break;
            }
            if (!next && cell["isOpen"] != 1 && isNextToOpen(cell["pos"])) next = &cell;
        }
        if (!next) break;
        const Json pos = (*next)["pos"];
        const int eventId = (*next)["gridEventData"]["eventId"].integer();
        const char* cmd = (*next)["isOpen"] == 1 ? "Desert.TriggerGobiEvent" : "Desert.TurnGobiSquare";
        const Json answer = execute(
            world,
            {{"cmd", cmd}, {"Session", session}, {"pos", pos}, {"mapIndex", mapIndex()}, {"matchingTeamId", teamId}});
        ASSERT_EQ(answer["Stat"], 1) << answer.dump();
        const Json& paid = answer["Body"]["awardPunishData"];
        if (paid["blood"].exists()) {
            EXPECT_TRUE(isWhole(paid["blood"])) << paid.dump();
        }
        if (paid["rewards"].empty()) continue;
        const Json& event = answer["Body"]["eventData"];
        const Json shown = event["fastFightEvent"].exists() ? event["fastFightEvent"]["rewards"]
                                                            : event["optionEvent"]["data"]["rewards"];
        EXPECT_EQ(paid["rewards"], shown) << "event " << eventId << ": " << answer.dump();
        if (event["optionEvent"].exists()) {
            EXPECT_EQ(event["optionEvent"]["eventViewId"], 2) << "a reward pop-up";
        }
        paidBy.insert(eventId);
    }
    EXPECT_TRUE(paidBy.contains(2) && paidBy.contains(24)) << "a monster fell and a gold pile was taken";
}

// The single-player desert pays only what its screens show: a box, a gold pile, a fallen chief and a found chest open
// the reward pop-up with what they give, a fallen monster's reward flies from it, a card, a sector or a ware shows
// itself, a kind merchant's gift is told in his words, the boss pays what the chapter's details promise; and what a
// reply tells the screen to add to his store, a price taken off by the screen included, is what he was given less what
// he paid.
TEST_F(Shown, TheArabianBoardPaysWhatItsEventsShow) {
    constexpr int nextMap = 20, merchant = 9;
    const Json promised = body("Desert.GetArabStage", {{"id", 0}})["passRewards"];
    Json map = body("Desert.ExploreArabStage")["mapData"];
    std::set<std::pair<Count, Count>> spent;  // merchants that he has bought from, whose wares stay
    std::set<int> paidBy, met;
    Json sectors;  // of the wheel that he spins
    const auto step = [&](const char* cmd, Json fields, int eventId, const Json& shown, Count spentLocally) {
        Json given, paid;
        const Json answer = execute(world, fields.set("cmd", cmd).set("Session", session), &given, &paid);
        EXPECT_EQ(answer["Stat"], 1) << cmd << " " << answer.dump();
        const Json& reply = answer["Body"];
        Json expected = shown.exists() ? shown : Json::array();
        const Json& event = reply["eventData"];
        for (const Json& award : event["fastFightEvent"]["rewards"]) expected.push(award);
        if (event["optionEvent"]["eventViewId"] == 2)
            for (const Json& award : event["optionEvent"]["data"]["rewards"]) expected.push(award);
        if (event["optionEvent"]["eventViewId"] == 1 && event["optionEvent"]["data"]["isGainBuff"] == 1) {
            const std::string told = event["optionEvent"]["data"]["tip2"].string();
            if (told.starts_with("元宝+"))
                expected.push(server::gold(std::stoll(told.substr(std::string("元宝+").size()))));
        }
        const Json& card = reply["result"]["drawCardResult"];
        if (card["type"] == 3) expected.push(card["reward"]);
        for (const Json& sector : sectors)
            if (reply["result"].has("turntableResult") &&
                sector["optionId"] == reply["result"]["turntableResult"]["optionId"] && sector["type"] == 3)
                expected.push(sector["reward"]);
        EXPECT_EQ(given, expected) << cmd << " of event " << eventId << ": " << reply.dump();
        // What the screen adds to his store is what the world added.
        std::map<std::pair<Count, Count>, Count> told, held;
        for (const Json& award : reply["awardPunishData"]["rewards"])
            told[{award[0].count(), award[1].count()}] += award[3].count();
        if (spentLocally) told[{1, 4}] -= spentLocally;
        for (const Json& award : given) held[{award[0].count(), award[1].count()}] += award[3].count();
        for (const Json& award : paid) held[{award[0].count(), award[1].count()}] -= award[3].count();
        std::erase_if(told, [](const auto& kind) { return kind.second == 0; });
        std::erase_if(held, [](const auto& kind) { return kind.second == 0; });
        EXPECT_EQ(told, held) << cmd << " of event " << eventId << ": " << reply.dump();
        met.insert(eventId);
        if (!given.empty()) paidBy.insert(eventId);
        return reply;
    };
    for (int turn = 0; turn < 200; ++turn) {
        std::set<std::pair<int, int>> open;
        for (const Json& cell : map["gridList"])
            if (cell["isOpen"] == 1) open.emplace(cell["pos"][0].integer(), cell["pos"][1].integer());
        const auto isForbidden = [&](int x, int y) {
            for (const Json& cell : map["gridList"]) {
                const int dx = cell["pos"][0].integer() - x, dy = cell["pos"][1].integer() - y;
                if ((dx || dy) && std::abs(dx) <= 1 && std::abs(dy) <= 1 && cell["isForbidEvent"] == 1) return true;
            }
            return false;
        };
        const Json *event = nullptr, *closed = nullptr, *portal = nullptr;
        for (const Json& cell : map["gridList"]) {
            const int x = cell["pos"][0].integer(), y = cell["pos"][1].integer();
            const int id = cell["gridEventData"]["eventId"].integer();
            if (cell["isOpen"] == 1 && id == nextMap)
                portal = &cell;
            else if (cell["isOpen"] == 1 && id > 0 && !spent.contains({x, y}))
                event = event ? event : &cell;
            else if (cell["isOpen"] != 1 && cell["isObstruct"] != 1 && !isForbidden(x, y) &&
                     (open.contains({x - 1, y}) || open.contains({x + 1, y}) || open.contains({x, y - 1}) ||
                      open.contains({x, y + 1})))
                closed = closed ? closed : &cell;
        }
        if (const Json* cell = event ? event : closed ? nullptr : portal) {
            const Json pos = (*cell)["pos"];
            const int id = (*cell)["gridEventData"]["eventId"].integer();
            const Json triggered = step("Desert.TriggerArabEvent", {{"pos", pos}}, id, Json(), 0);
            const Json& shown = triggered["eventData"];
            if (shown.has("nextMapEvent")) {
                map = shown["nextMapEvent"]["mapData"];
                continue;
            }
            if (shown.has("shopEvent")) {
                const Json ware = shown["shopEvent"]["optionList"][0];
                step("Desert.HandleArabEvent", {{"pos", pos}, {"optionId", ware["optionId"]}}, id,
                     Json::array({ware["reward"]}), ware["needGold"].count());
                spent.emplace(pos[0].count(), pos[1].count());
            } else if (shown.has("bloodShopEvent")) {
                step("Desert.HandleArabEvent", {{"pos", pos}}, id, Json(), 0);
            } else if (shown.has("turntableEvent")) {
                sectors = shown["turntableEvent"]["optionList"];
                step("Desert.HandleArabEvent", {{"pos", pos}, {"optionId", 0}}, id, Json(), 0);
                sectors = Json();
            } else if (shown.has("drawCardEvent") ||
                       (shown.has("optionEvent") && !shown["optionEvent"]["optionList"].empty())) {
                step("Desert.HandleArabEvent", {{"pos", pos}, {"optionId", 1}}, id, Json(), 0);
            }
        } else if (closed) {
            step("Desert.TurnArabSquare", {{"pos", (*closed)["pos"]}}, 0, Json(), 0);
        } else if (map["bossData"].isObject()) {
            const Json blow = step("Desert.TriggerArabEvent", Json::object(), 0, Json(), 0);
            if (blow["eventData"]["fastFightEvent"]["monsterBlood"].number() <= 0) {
                EXPECT_EQ(blow["eventData"]["fastFightEvent"]["rewards"], promised) << "the pass pays what was shown";
                break;
            }
        } else {
            break;
        }
        map = body("Desert.ExploreArabStage")["mapData"];
    }
    EXPECT_EQ(body("Desert.EnterArab")["curChapterId"], 1) << "the chapter was passed";
    for (const int id : {2, 3, 4, 5, 24, 26, merchant})
        EXPECT_TRUE(paidBy.contains(id)) << "event " << id << " paid along the walk";
    for (const int id : {14, 15, 17}) EXPECT_TRUE(met.contains(id)) << "event " << id << " was met along the walk";
}
