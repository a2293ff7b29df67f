// A claim is paid once per player, claim and round, whichever command or wire asks for it: a tier of the boat race on
// its two wires, a run of a treasure-map team to those who set out on it, a settlement of the drill ground to a send
// that is fought, the lucky pool's boxes and final prize to those who picked and won them on the world's calendar, and
// a box what its page lists.
#include <gtest/gtest.h>

#include "server/bothReign.hpp"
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

