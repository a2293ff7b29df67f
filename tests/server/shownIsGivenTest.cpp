// What the stand-in shows that a pool, a pack or a poster holds is what it gives.
#include <gtest/gtest.h>

#include "server/dispatch.hpp"
#include "support/sandbox.hpp"
#include "support/testServer.hpp"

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
        for (const Json& prize : body("Fairyland.Lottery", {{"isTen", 1}})["reward"]) {
            EXPECT_NE(std::ranges::find(pooled, prize), pooled.end()) << prize.dump() << " is in no pool";
        }
    }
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

TEST_F(Shown, AYearsClaimGivesWhatItsPosterShows) {
    Json shown = Json::array();
    for (const Json& year : body("Annual.Enter")["tabList"]) {
        if (year["year"].string() != "2022") continue;
        for (const Json& item : year["displayList"]) {
            if (item["displayType"] == 1) shown.push(item["props"]);
        }
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(body("Annual.Exchange", {{"year", "2022"}})["rewards"], shown);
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
    std::vector<std::string> others;
    for (const Json& row : stars["rankList"]) {
        if (row["userId"] != 10001) others.push_back(row["name"].string());
    }
    ASSERT_EQ(others.size(), page.size());
    for (std::size_t i = 0; i < others.size(); ++i) EXPECT_EQ(others[i], page[Count(i)]["name"].string());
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
        return body("Iap.Pay", {{"productId", "court.gold.6480"}, {"price", 648}})["awards"][0][3].count();
    };
    EXPECT_EQ(pay(), 2 * 6480 + 648);
    EXPECT_EQ(pay(), 6480 + 648);
    const Json& progress = world.players["established"]["progress"];
    EXPECT_EQ(progress["rechargeValue"].count(), before["progress"]["rechargeValue"].count() + 2 * 6480);
    EXPECT_GT(world.players["established"]["role"]["curVipLv"].integer(), before["role"]["curVipLv"].integer());
    bool isTold = false;
    for (const Json& tier : body("Old.Enter")["debut"]) {
        if (tier["reuseId"] == 6) isTold = tier["isBuy"] == 1;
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
