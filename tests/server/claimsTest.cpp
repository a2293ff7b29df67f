// A claim is paid once per player, claim and round, whichever command or wire asks for it: a tier of the boat race on
// its two wires, a run of a treasure-map team to those who set out on it, a settlement of the drill ground to a send
// that is fought, the lucky pool's boxes and final prize to those who picked and won them on the world's calendar, and
// a box what its page lists.
#include <gtest/gtest.h>

#include "server/bothReign.hpp"
#include "server/claims.hpp"
#include "server/gains.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

using namespace server;

namespace {

constexpr int sixStarMap = 237;

class Claims : public BothReign {
protected:
    Count items(const char* mark, int id) { return world.players[mark]["items"][std::to_string(id)].count(); }
    /// What he holds of what these claims pay, as his record counts it: his gold, his treasure maps, the drill ground's
    /// challenge letters and soul stones, and the appraisal's gems.
    Json purse(const char* mark) {
        const Json bare = Json::object();
        Call call(world, bare, world.players[mark]);
        Json owned = Json::array();
        for (const Json& award : {server::gold(1), item(227, 1), item(228, 1), item(sixStarMap, 1), item(82, 1),
                                  Json::array({1, 54, 0, 1}), item(280, 1), item(285, 1)})
            owned.push(held(call, award));
        return owned;
    }
    Count userIdOf(const char* mark) { return world.players[mark]["role"]["userId"].count(); }

    /// He joins the desert team by the captain's invitation; whether he sits in it.
    bool joinDesertTeam(const char* mark, const Json& teamId) {
        if (reply(mark, "Desert.JoinMultiMapTeam", {{"teamId", teamId}})["Stat"] != 1) return false;
        Json state;
        for (int poll = 0; poll < 4 && state != 3; ++poll)
            state = body(mark, "Desert.RefreshJoinState", {{"teamId", teamId}})["state"];
        return state == 3;
    }
};

}

// A tier of the boat race is the distance that it asks: taken on one wire, it is taken on the other, and shown so on
// both; a tier that only one wire lists is paid once too.
TEST(ClaimLedger, AClaimOfAnEarlierRoundAfterALaterOneIsNoRoadToPayingEitherAgain) {
    World world;
    const Json bare = Json::object();
    Call call(world, bare, world.players["him"]);
    constexpr Count lastWeek = 1000, thisWeek = 2000;
    // Taken in this week, then last week's: each once, and this week's stays taken.
    EXPECT_TRUE(claims::take(call, "tiers", thisWeek, "1000"));
    EXPECT_TRUE(claims::take(call, "tiers", lastWeek, "1000"));
    EXPECT_FALSE(claims::take(call, "tiers", thisWeek, "1000"));
    EXPECT_FALSE(claims::take(call, "tiers", lastWeek, "1000"));
    // Rounds that follow push the oldest out of the ledger: it is over, not open again.
    for (const Count round : {Count{3000}, Count{4000}, Count{5000}})
        EXPECT_TRUE(claims::take(call, "tiers", round, "1000"));
    for (const Count round : {lastWeek, thisWeek, Count{3000}, Count{4000}, Count{5000}}) {
        EXPECT_TRUE(claims::isTaken(call, "tiers", round, "1000")) << round;
        EXPECT_FALSE(claims::take(call, "tiers", round, "1000")) << round;
    }
    EXPECT_EQ(claims::taken(call, "tiers", 5000), std::vector<std::string>{"1000"});
}

TEST_F(Claims, ABoatRaceTierIsPaidOnceWhicheverWireClaimsIt) {
    body("established", "DragonBoat.Enter");
    world.players["established"].edit("dragonBoat").set("score", 20'000);
    const Json before = purse("established");
    EXPECT_FALSE(body("established", "DragonBoat.Award", {{"type", 145}, {"progress", 1000}})["rewards"].empty());
    const Json once = purse("established");
    EXPECT_NE(once, before);
    EXPECT_EQ(reply("established", "45416", {{"ListIndex", 1}})["Stat"], 0) << "the same 1,000 metres";
    EXPECT_EQ(reply("established", "DragonBoat.Award", {{"type", 145}, {"progress", 1000}})["Stat"], 0);
    EXPECT_EQ(purse("established"), once);

    // The other way round, and a tier of the overlay's own.
    EXPECT_EQ(reply("established", "45416", {{"ListIndex", 2}})["Stat"], 1);
    EXPECT_EQ(reply("established", "DragonBoat.Award", {{"type", 145}, {"progress", 5000}})["Stat"], 0);
    EXPECT_EQ(reply("established", "45416", {{"ListIndex", 3}})["Stat"], 1) << "8,000 metres, the overlay's alone";
    EXPECT_EQ(reply("established", "45416", {{"ListIndex", 3}})["Stat"], 0);
    const Json twice = purse("established");

    EXPECT_EQ(reply("established", "45413")["PlayerAward"][1], Json::array({1, 2, 3}));
    Json states = Json::array();
    for (const Json& tier : body("established", "DragonBoat.RewardResponse")["personalAchievement"]["list"])
        states.push(tier["state"]);
    EXPECT_EQ(states, Json::array({2, 2, 1})) << "1,000 and 5,000 taken, 15,000 to take";
    EXPECT_EQ(purse("established"), twice);

    // The next week's race begins his tiers afresh.
    setClock(calendar::roundOf(calendar::dragonBoat, world.now()).end + 60);
    body("established", "DragonBoat.Enter");
    world.players["established"].edit("dragonBoat").set("score", 20'000);
    EXPECT_EQ(reply("established", "45416", {{"ListIndex", 1}})["Stat"], 1);
}

// A run of a treasure-map team pays those who sat in it when it set out, once: one who joins during the wait after it,
// however often he leaves and joins again, is paid nothing of it, and the captain is paid once however often he asks.
TEST_F(Claims, ATreasureMapRunPaysThoseWhoSetOutOnItOnce) {
    world.players["established"].edit("friends").set(std::to_string(userIdOf("newPlayer")), 1);
    const Json teamId = body("established", "Desert.GenMultiMapTeam", {{"id", 3}})["teamData"]["teamId"];
    body("established", "Desert.InviteMultiMapTeam", {{"userId", std::to_string(userIdOf("newPlayer"))}});
    body("established", "Desert.StartMultiMapTeam");
    const Count setOut = items("established", sixStarMap);
    setClock(world.now() + 181);
    for (int ask = 0; ask < 3; ++ask) EXPECT_EQ(body("established", "Desert.EnterMultiMap")["state"], 4) << "waiting";
    EXPECT_EQ(items("established", sixStarMap), setOut + 1) << "the captain, once";

    const Json newcomer = purse("newPlayer");
    int joined = 0;
    for (int rejoin = 0; rejoin < 5; ++rejoin) {
        if (joinDesertTeam("newPlayer", teamId)) ++joined;
        body("newPlayer", "Desert.EnterMultiMap");
        body("newPlayer", "Desert.RefreshMapTeam", {{"teamId", teamId}});
        body("newPlayer", "Desert.Enter");
        body("newPlayer", "Desert.ExitMultiMapTeam", {{"teamId", teamId}});
    }
    EXPECT_GT(joined, 0) << "he sat in the team during its wait";
    EXPECT_EQ(purse("newPlayer"), newcomer) << "a run that set out before him";
    EXPECT_EQ(items("established", sixStarMap), setOut + 1);
}

// A captain who starts a game and quits it at once leaves his team: its run, which ends without him, pays him
// nothing. What a run pays, the hub shows him so that his count of maps comes to what his record holds.
TEST_F(Claims, AGameQuitAtOnceIsPaidNothingAndAPaidRunIsCountedOnce) {
    const Count maps = items("established", sixStarMap);
    const Json teamId = body("established", "Desert.GenMultiMapTeam", {{"id", 1}})["teamData"]["teamId"];
    body("established", "Desert.StartMultiMapTeam");
    body("established", "Desert.ExitTeam", {{"matchingTeamId", teamId}});
    const Json left = purse("established");
    setClock(world.now() + 400);
    EXPECT_EQ(body("established", "Desert.EnterMultiMap")["state"], 1) << "in no team";
    const Json hub = body("established", "Desert.Enter")["treasureMapData"];
    EXPECT_TRUE(hub["rewards"].empty()) << hub.dump();
    EXPECT_EQ(purse("established"), left);

    // A run that he plays to its end pays him, and the hub sets his maps to what his record holds once it has
    // added what it shows.
    body("established", "Desert.GenMultiMapTeam", {{"id", 1}});
    body("established", "Desert.StartMultiMapTeam");
    setClock(world.now() + 181);
    body("established", "Desert.EnterMultiMap");
    const Json shown = body("established", "Desert.Enter")["treasureMapData"];
    Count onScreen = shown["propList"][0][3].count();
    for (const Json& award : shown["rewards"])
        if (award[1] == sixStarMap) onScreen += award[3].count();
    EXPECT_EQ(items("established", sixStarMap), maps + 1);
    EXPECT_EQ(onScreen, maps + 1) << shown.dump();
}

// The drill ground settles a send that a match began, once: a settlement sent again pays nothing and scores nothing.
TEST_F(Claims, ADrillGroundSettlementPaysOnlyTheSendInProgress) {
    const Json hub = body("established", "JiaoChangUnion.Enter");
    const Json minister = hub["ministerList"][0]["id"];
    body("established", "JiaoChangUnion.AppointMinister", {{"id", minister}});
    body("established", "JiaoChangUnion.MatchRival", {{"nType", 1}, {"ministerId", minister}});
    EXPECT_FALSE(body("established", "JiaoChangUnion.Fight", {{"fightType", 1}})["oneKeySettlement"].empty());
    const Json settled = purse("established");
    const Count score = body("established", "JiaoChangUnion.Enter")["myScore"].count();
    for (const int fightType : {1, 1, 0, 0})
        EXPECT_EQ(reply("established", "JiaoChangUnion.Fight", {{"fightType", fightType}})["Stat"], 0) << fightType;
    EXPECT_EQ(purse("established"), settled);
    EXPECT_EQ(body("established", "JiaoChangUnion.Enter")["myScore"], score);

    // A duel fought blow by blow to its end likewise.
    body("established", "JiaoChangUnion.MatchRival", {{"nType", 4}, {"npcId", 1}, {"ministerId", minister}});
    Json fought;
    for (int blow = 0; blow < 10 && !fought.has("resultSettlement"); ++blow)
        fought = body("established", "JiaoChangUnion.Fight", {{"fightType", 0}});
    ASSERT_TRUE(fought.has("resultSettlement"));
    const Json over = purse("established");
    EXPECT_EQ(reply("established", "JiaoChangUnion.Fight", {{"fightType", 0}})["Stat"], 0);
    EXPECT_EQ(purse("established"), over);
}

// A duel of the drill ground is had only for a send that is ready or a challenge that he drew: with the day's free send
// spent, no send by either of its wires, no challenge without its draw, and no give-up, starts another that pays.
TEST_F(Claims, ADrillGroundDuelIsHadOnlyForASendOrAChallengeHeHas) {
    const Json minister = body("established", "JiaoChangUnion.Enter")["ministerList"][0]["id"];
    body("established", "JiaoChangUnion.AppointMinister", {{"id", minister}});
    body("established", "JiaoChangUnion.MatchRival", {{"nType", 1}, {"ministerId", minister}});
    body("established", "JiaoChangUnion.Fight", {{"fightType", 1}});
    const Json spent = purse("established");
    const Json roads[][2] = {
        {Json{{"cmd", "JiaoChangUnion.MatchRival"}, {"nType", 1}}, Json()},
        {Json{{"cmd", "JiaoChangUnion.MatchRival"}, {"nType", 2}}, Json()},
        {Json{{"cmd", "JiaoChangUnion.MatchRival"}, {"nType", 2}, {"roleId", 7}}, Json()},
        {Json{{"cmd", "JiaoChangUnion.GiveUp"}}, Json{{"cmd", "JiaoChangUnion.MatchRival"}, {"nType", 1}}},
    };
    for (const auto& road : roads) {
        for (const Json& step : road)
            if (step.exists())
                execute(world, Json(step).set("Session", sessions["established"]).set("ministerId", minister));
        EXPECT_EQ(reply("established", "JiaoChangUnion.Fight", {{"fightType", 1}})["Stat"], 0) << road[0].dump();
    }
    EXPECT_EQ(purse("established"), spent);

    // A challenge that he drew is fought once.
    body("established", "JiaoChangUnion.Challenge");
    body("established", "JiaoChangUnion.MatchRival", {{"nType", 2}, {"roleId", 7}, {"ministerId", minister}});
    EXPECT_EQ(reply("established", "JiaoChangUnion.Fight", {{"fightType", 1}})["Stat"], 1);
    EXPECT_EQ(reply("established", "JiaoChangUnion.MatchRival", {{"nType", 2}, {"roleId", 7}})["Stat"], 0);

    // A revenge takes its letter, as its reply tells, and none is had without one.
    const Count letters = items("established", 82);
    const Json revenge = body("established", "JiaoChangUnion.MatchRival", {{"nType", 3}, {"roleId", 7}});
    EXPECT_EQ(revenge["consume"], item(82, 1)) << revenge.dump();
    EXPECT_EQ(items("established", 82), letters - 1);
    world.players["established"].edit("items").set("82", 0);
    EXPECT_EQ(reply("established", "JiaoChangUnion.MatchRival", {{"nType", 3}, {"roleId", 7}})["Stat"], 0);
}

// What a secret box of the killer's cave pays is what the boss's reward page lists for it.
TEST_F(Claims, ASecretBoxPaysWhatItsPageLists) {
    world.shared.merge(gains::crossBossKilledByTheEstablished);
    Json listed = Json::object();
    for (const Json& box : body("established", "DesertBoss.RewardInfo")["crossReward"]["crossBoxReward"])
        listed.set(box["boxIconId"].string(), box["awardList"]);
    ASSERT_EQ(listed.size(), 2u) << listed.dump();
    const Json cave = body("established", "DesertBoss.SubmitScore", {{"score", 300}});
    Json expected = Json::array();
    for (const Json& opened : cave["openBoxList"])
        for (const Json& award : listed[opened["boxIconId"].string()]) expected.push(award);
    EXPECT_EQ(cave["awardList"], expected) << cave.dump();

    const Json boxes = body("established", "DesertBoss.EnterRank", {{"isCrossBoss", 1}})["boxList"];
    for (std::size_t box = 0; box < boxes.size(); ++box) {
        const Json opened = body("newPlayer", "DesertBoss.OpenBox", {{"boxId", box + 1}});
        EXPECT_EQ(opened["awardList"], listed[boxes[box]["boxIconId"].string()]) << opened.dump();
    }
}

// The daily team game pays what its reward page lists for its difficulty: the pass, when the boss falls, once.
TEST_F(Claims, ADailyTeamGamesBossPaysThePassThatItsPageLists) {
    Json listed;
    for (const Json& pass : body("established", "Desert.GetGobiReward")["passRewardData"])
        if (pass["id"] == 2) listed = pass["rewards"];
    body("established", "Desert.JoinTeam", {{"diffId", 2}});
    body("established", "Desert.AgreeSingleMode");
    Json board;
    for (int layer = 0; layer < 2; ++layer) {
        world.players["established"].edit("desertTeamGame").set("nextMapAt", world.now());
        board = body("established", "Desert.RefreshGobi", {{"matchingTeamId", "g2"}})["gameData"];
    }
    const Json& boss = board["mapData"]["bossData"];
    ASSERT_TRUE(boss.isObject()) << board.dump();
    EXPECT_EQ(boss["killRewards"], listed);

    const Json before = purse("established");
    world.players["established"].edit("desertTeamGame").edit("map").edit("bossData").set("blood", 0);
    const Json fallen = body("established", "Desert.RefreshGobi", {{"matchingTeamId", "g2"}});
    EXPECT_EQ(fallen["matchingData"]["bossKillRewards"], listed) << fallen.dump();
    Json gained = purse("established");
    EXPECT_EQ(gained[0].count() - before[0].count(), listed[0][3].count()) << "its gold";
    EXPECT_EQ(gained[3].count() - before[3].count(), 1) << "its six-star map";
    body("established", "Desert.RefreshGobi", {{"matchingTeamId", "g2"}});
    EXPECT_EQ(purse("established"), gained) << "once";
}

// A daily team game is one of the day's three tries of its difficulty, which a match that he leaves before its game
// does not use; the highest difficulty is for a king of level 99; only a match that he began is played alone.
TEST_F(Claims, TheDailyTeamGameIsPlayedOnlyInTheDaysTries) {
    const auto tries = [&] {
        return body("established", "Desert.RefreshGobi")["matchingData"]["matchingDiffInfo"][Count{0}]["challenge"];
    };
    EXPECT_EQ(reply("established", "Desert.AgreeSingleMode")["Stat"], 0) << "no match";
    EXPECT_EQ(reply("established", "Desert.JoinTeam", {{"diffId", 3}})["Stat"], 0) << "king level 12";
    body("established", "Desert.JoinTeam", {{"diffId", 1}});
    body("established", "Desert.ExitTeam");
    EXPECT_EQ(tries(), 0) << "a match left before its game";
    for (int game = 0; game < 3; ++game) {
        body("established", "Desert.JoinTeam", {{"diffId", 1}});
        EXPECT_TRUE(body("established", "Desert.AgreeSingleMode")["gameData"].isObject());
        body("established", "Desert.ExitTeam");
    }
    EXPECT_EQ(tries(), 3);
    EXPECT_EQ(reply("established", "Desert.JoinTeam", {{"diffId", 1}})["Stat"], 0) << "the day's tries are used";
    EXPECT_EQ(reply("established", "Desert.AgreeSingleMode")["Stat"], 0);
    world.clockOffset += 24 * 60 * 60;
    EXPECT_EQ(reply("established", "Desert.JoinTeam", {{"diffId", 1}})["Stat"], 1) << "a new day";
}

// A crown-prince fight is a sortie that he allowed: a fight that he did not, or sent again after its end, is refused.
TEST_F(Claims, ACrownPrinceFightIsOnlyASortieThatHeAllowed) {
    body("established", "RoyalWar.Enter");
    EXPECT_EQ(reply("established", "RoyalWar.Fight")["Stat"], 0) << "not allowed";
    EXPECT_EQ(body("established", "RoyalWar.Allow")["Status"], 1);
    body("established", "RoyalWar.Fight");
    for (int again = 0; again < 5; ++again) EXPECT_EQ(reply("established", "RoyalWar.Fight")["Stat"], 0) << again;
    EXPECT_EQ(body("established", "RoyalWar.Enter")["My"][0], world.players["established"]["royalWar"]["my"][0]);
    EXPECT_EQ(world.players["established"]["royalWar"]["my"][0].count(),
              world.players["established"]["princeDuel"]["streak"].count() + 1)
        << "one fight won, one more in his streak";
}

namespace {

/// The lucky pool of the appraisal, as a player with a team plays it.
class LuckPool : public Claims {
protected:
    /// Noon of the test clock's first day, and the day's pool opening at 12:02.
    static constexpr Count noon = 1'767'240'000, opens = noon + 120;
    static constexpr Count roundSeconds = 20;

    void formTeam(const char* mark) { body(mark, "DoubleAppraisal.CreateTeam", {{"teamName", mark}}); }
    /// He reveals the board's next box with a free key; whether his team holds the VIP card then.
    bool reveal(const char* mark) {
        const Json board = body(mark, "DoubleAppraisal.EnterAttic");
        for (const Json& box : board["appraisalList"]) {
            if (box.has("itemData")) continue;
            const Json opened = body(mark, "DoubleAppraisal.FreeReveal",
                                     {{"chapterId", board["chapterId"]}, {"posX", box["posX"]}, {"posY", box["posY"]}});
            return opened["vipCard"].boolean();
        }
        return false;
    }
    Json pool(const char* mark) { return body(mark, "DoubleAppraisal.EnterLuckPool"); }
    std::vector<std::string> finders(const char* mark) {
        std::vector<std::string> times;
        for (const Json& row : pool(mark)["vipList"]) times.push_back(row["timeStr"].string());
        return times;
    }
};

}

// The pool comes round on the world's calendar: it opens at 12:02 of every day for every team that found the VIP card
// that day, its rounds counted from then whoever enters first, and a card found after its daily time of 21:30 is
// found not. Its list of finders tells only of moments that have come.
TEST_F(LuckPool, ThePoolsRoundsAreTheCalendars) {
    formTeam("newPlayer");
    reveal("newPlayer");
    ASSERT_TRUE(reveal("newPlayer")) << "the second reveal finds the card";
    EXPECT_EQ(finders("newPlayer"), (std::vector<std::string>{"10:24", "12:00"})) << "13:05 is to come";
    EXPECT_FALSE(pool("newPlayer").has("luckPoolData")) << "before 12:02";

    setClock(opens + roundSeconds + 2);
    EXPECT_EQ(pool("newPlayer")["luckPoolData"]["curRoundIndex"], 2);
    // One who comes an hour later enters the pool as it stands then: over.
    formTeam("established");
    setClock(opens + calendar::hour - 60);
    reveal("established");
    ASSERT_TRUE(reveal("established"));
    setClock(opens + calendar::hour);
    const Json late = pool("established")["luckPoolData"];
    EXPECT_TRUE(late["isEnd"].boolean()) << late.dump();
    EXPECT_EQ(late["curRoundIndex"], 9);

    // The next day the card of the day before admits nobody, and none is found after 21:30.
    setClock(calendar::dayStart(noon) + calendar::day + 9 * calendar::hour);
    EXPECT_TRUE(finders("established").empty()) << "at 09:00 nobody has found one yet";
    setClock(calendar::dayStart(noon) + calendar::day + 22 * calendar::hour);
    EXPECT_FALSE(body("established", "DoubleAppraisal.Enter")["vipCard"].boolean());
    EXPECT_FALSE(reveal("established")) << "found at 22:00";
    EXPECT_FALSE(pool("established").has("luckPoolData"));
    EXPECT_EQ(reply("established", "DoubleAppraisal.SelectLuckBox", {{"posX", 0}, {"posY", 0}})["Stat"], 0);
}

// The final prize goes to the team that won it: the day's draw among the teams that picked in every round of theirs.
// His team, which picked in none, wins nothing; on a day that draws it, having picked in each of its rounds, it wins
// the prize once.
TEST_F(LuckPool, TheFinalPrizeGoesOnlyToATeamThatWonIt) {
    const Json before = purse("newPlayer");
    formTeam("newPlayer");
    reveal("newPlayer");
    ASSERT_TRUE(reveal("newPlayer"));
    setClock(opens + 10 * calendar::hour / 60);
    const Json ended = pool("newPlayer")["luckPoolData"];
    ASSERT_TRUE(ended["isEnd"].boolean());
    EXPECT_NE(ended["finalBigRewardTeamIndex"], ended["myTeamIndex"]) << "a prize not picked";
    EXPECT_EQ(purse("newPlayer"), before);

    // The second day draws his team, which picks in its rounds 2, 5 and 8.
    const Count nextOpens = opens + calendar::day;
    setClock(nextOpens - 60);
    ASSERT_TRUE(reveal("newPlayer")) << "today's card";
    for (const Count round : {2, 5, 8}) {
        setClock(nextOpens + (round - 2) * roundSeconds + roundSeconds + 1);
        const Count at = round / 3;
        EXPECT_EQ(reply("newPlayer", "DoubleAppraisal.SelectLuckBox", {{"posX", 0}, {"posY", at}})["Stat"], 1) << round;
    }
    setClock(nextOpens + 10 * calendar::hour / 60);
    const Count prizes = purse("newPlayer")[7].count();
    const Json won = pool("newPlayer")["luckPoolData"];
    EXPECT_EQ(won["finalBigRewardTeamIndex"], won["myTeamIndex"]) << won.dump();
    EXPECT_EQ(won["finalBigRewardTeam"]["teamName"], "newPlayer");
    EXPECT_EQ(purse("newPlayer")[7], prizes + 1) << "the red gem of the final prize";
    pool("newPlayer");
    EXPECT_EQ(purse("newPlayer")[7], prizes + 1) << "once";
}
