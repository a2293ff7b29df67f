// Who belongs to a team, in every activity that has teams: one comes in by its captain's invitation or by the link
// that a member posted where he reads, and only where the team's union and server admit him; its settings are its
// captain's; one sent out of it keeps no seat, room or invitation of it; and the server seats nobody in a team that
// nobody let in.
#include <gtest/gtest.h>

#include "engine/core/text.hpp"
#include "server/bothReign.hpp"
#include "server/me.hpp"
#include "server/purse.hpp"

using namespace server;

namespace {

class Teams : public BothReign {
protected:
    Count userIdOf(const char* mark) { return meOf(world.players[mark]).userId; }
    std::string idOf(const char* mark) { return std::to_string(userIdOf(mark)); }

    /// He says a link in the world's chat, which both read.
    void postLink(const char* mark, const std::string& code) {
        body(mark, "Chat.Send",
             {{"ChatId", 1},
              {"LastTime", 0},
              {"Msg", code},
              {"Extra", Json{{"isRef", true}, {"refCode", code}}.dump()}});
    }

    /// He asks to join the established emperor's desert team and waits for its captain's answer.
    Json joinDesertTeam(const char* mark, const Json& teamId) {
        const Json asked = reply(mark, "Desert.JoinMultiMapTeam", {{"teamId", teamId}});
        if (asked["Stat"] != 1) return asked["Stat"];
        Json state;
        for (int poll = 0; poll < 4 && state != 3; ++poll)
            state = body(mark, "Desert.RefreshJoinState", {{"teamId", teamId}})["state"];
        return state;
    }

    void joinUnionOf(const char* mark, const char* other) {
        world.players[mark].edit("role").set("myUnionInfo", world.players[other]["role"]["myUnionInfo"]);
    }
    void leaveUnion(const char* mark) { world.players[mark].edit("role").set("myUnionInfo", nullptr); }

    void give(const char* mark, const Json& awards) {
        const Json none;
        Call call(world, none, world.players[mark]);
        grant(call, awards);
    }
};

}

// The link of a team that only he posted, in a room that he reads, is no invitation: it opens neither a desert team
// nor an appraisal team, whether the team stands already or its id is yet to come. The same link posted by its
// captain where he reads takes him in.
TEST_F(Teams, ALinkThatOnlyHePostedOpensNoTeam) {
    const Json desertTeam = body("established", "Desert.GenMultiMapTeam", {{"id", 1}})["teamData"]["teamId"];
    for (const std::string& id : {desertTeam.string(), text::cat(desertTeam.count() + 1)}) {
        postLink("newPlayer", text::cat("[desert_team,", id, ",x,1,3,y]"));
        EXPECT_EQ(reply("newPlayer", "Desert.JoinMultiMapTeam", {{"teamId", id}})["Stat"], 0) << id;
    }
    body("established", "DoubleAppraisal.CreateTeam", {{"teamName", "玉堂"}, {"freeJoinState", 0}});
    const Json appraisalTeam = body("established", "DoubleAppraisal.Enter")["teamId"];
    for (const std::string& id : {appraisalTeam.string(), text::cat(appraisalTeam.count() + 1)}) {
        postLink("newPlayer", text::cat("[double_appraisal,x,1,", id, "]"));
        EXPECT_EQ(reply("newPlayer", "DoubleAppraisal.Accept", {{"teamId", id}})["Stat"], 0) << id;
        EXPECT_EQ(body("newPlayer", "DoubleAppraisal.Enter")["teamId"], 0);
    }
    EXPECT_EQ(body("established", "Desert.RefreshMapTeam")["teamList"].size(), 1u);
    EXPECT_EQ(body("established", "DoubleAppraisal.Enter")["teamList"].size(), 1u);

    // Shared by the captain in the union that they both belong to, the link is his team's invitation.
    joinUnionOf("newPlayer", "established");
    body("established", "Desert.ShareToUnion");
    EXPECT_EQ(joinDesertTeam("newPlayer", desertTeam), 3);
    body("established", "DoubleAppraisal.InviteUnionMember");
    EXPECT_EQ(reply("newPlayer", "DoubleAppraisal.Accept", {{"teamId", appraisalTeam}})["Stat"], 1);
    EXPECT_EQ(body("newPlayer", "DoubleAppraisal.Enter")["teamId"], appraisalTeam);
}

// One whom the captain sends out of his desert team reads and says nothing more in its room, is no longer invited,
// and comes back neither by the invitation that he had nor by the team's link; a new invitation brings him back.
TEST_F(Teams, AnExpelledMemberReadsNoRoomAndIsNoLongerInvited) {
    world.players["established"].edit("friends").set(idOf("newPlayer"), 1);
    joinUnionOf("newPlayer", "established");
    const Json teamId = body("established", "Desert.GenMultiMapTeam", {{"id", 1}})["teamData"]["teamId"];
    const auto invite = [&] { body("established", "Desert.InviteMultiMapTeam", {{"userId", idOf("newPlayer")}}); };
    invite();
    body("established", "Desert.ShareToUnion");
    ASSERT_EQ(joinDesertTeam("newPlayer", teamId), 3);
    const Json room = {{"ChatId", 14}, {"Id", teamId}, {"LastTime", 0}};
    body("newPlayer", "Chat.Send", Json(room).set("Msg", "臣在"));
    EXPECT_NE(body("established", "Chat.Receive", room)["MsgList"].dump().find("臣在"), std::string::npos);

    body("established", "Desert.ExpelMultiMapUser", {{"index", 2}});
    body("established", "Chat.Send", Json(room).set("Msg", "队中密议"));
    const Json read = body("newPlayer", "Chat.Receive", room);
    EXPECT_EQ(read["Permit"], 1) << read.dump();
    EXPECT_EQ(read.dump().find("队中密议"), std::string::npos);
    EXPECT_EQ(body("newPlayer", "Chat.Send", Json(room).set("Msg", "臣又来"))["Permit"], 1);
    EXPECT_EQ(body("established", "Chat.Receive", room)["MsgList"].dump().find("臣又来"), std::string::npos);
    EXPECT_EQ(body("established", "Desert.GetTotalFriends")["localArea"].dump().find("\"isInvited\":true"),
              std::string::npos);
    body("newPlayer", "Desert.EnterMultiMap");
    EXPECT_EQ(reply("newPlayer", "Desert.JoinMultiMapTeam", {{"teamId", teamId}})["Stat"], 0) << "sent out";

    invite();
    EXPECT_EQ(joinDesertTeam("newPlayer", teamId), 3) << "invited again";
}

// The dragon boat's two wires take him into a team by its number alike: as a request that its captain answers.
TEST_F(Teams, TheBoatsOlderWireSeatsNobodyInAnothersTeam) {
    const Json made = reply("established", "4541", {{"TeamName", "龙骧"}});
    const Json teamNo = made["TeamID"];
    ASSERT_TRUE(teamNo.isNumber()) << made.dump();
    for (const Json& no : {teamNo, Json(101)}) {
        const Json asked = reply("newPlayer", "4545", {{"ListIndex", no}});
        EXPECT_EQ(asked["State"], 1) << asked.dump();
        EXPECT_FALSE(asked.has("TeamMessage")) << asked.dump();
        EXPECT_FALSE(reply("newPlayer", "4540").has("TeamMessage")) << no.dump();
        EXPECT_FALSE(body("newPlayer", "DragonBoat.Enter").has("teamMessage")) << no.dump();
        // Asked again, on either wire, he is one request.
        reply("newPlayer", "4545", {{"ListIndex", no}});
        reply("newPlayer", "DragonBoat.Join", {{"teamNo", no}});
    }
    EXPECT_EQ(reply("established", "4549")["ReqMember"].size(), 1u);
    EXPECT_EQ(reply("established", "4544", {{"RequestID", idOf("newPlayer")}, {"Status", 1}})["State"], 1);
    EXPECT_EQ(reply("newPlayer", "4540")["TeamMessage"][0], teamNo);
}

// A team open to random joins takes him at once, and closes them once he fills it, as its switch tells.
TEST_F(Teams, ABoatTeamThatARandomJoinFillsClosesItsRandomJoin) {
    reply("newPlayer", "4540");
    Json& open = world.shared.edit("dragonTeams").edit("101");
    ASSERT_EQ(open["randomJoin"], 1);
    Json::Array& members = open.edit("members").editItems();
    while (members.size() < 4) members.push_back({{"name", "划手"}, {"userId", text::cat(40000 + members.size())}});
    EXPECT_EQ(reply("newPlayer", "4545", {{"ListIndex", 0}})["TeamMessage"][0], 101);
    EXPECT_EQ(world.shared["dragonTeams"]["101"]["randomJoin"], 0);
    EXPECT_EQ(reply("established", "4545", {{"ListIndex", 0}})["State"], 2) << "no team is open to him";
}

// A team's settings are its captain's: a member changes neither its free join, nor its name, nor whether its run goes
// on, on any wire.
TEST_F(Teams, SettingsByOneWhoIsNotTheCaptainAreRefused) {
    // The boat: the new emperor sits in the established emperor's team.
    const Json teamNo = reply("established", "4541", {{"TeamName", "龙骧"}})["TeamID"];
    body("newPlayer", "DragonBoat.Join", {{"teamNo", teamNo}});
    body("established", "DragonBoat.Audit", {{"userId", idOf("newPlayer")}, {"agree", 1}});
    give("newPlayer", {gold(10'000)});
    for (const char* cmd : {"4543", "DragonBoat.SetTeamJoinState", "4542", "DragonBoat.Rename"})
        EXPECT_EQ(reply("newPlayer", cmd, {{"ListIndex", teamNo}, {"TeamName", "篡名"}})["Stat"], 0) << cmd;
    const Json team = body("newPlayer", "DragonBoat.Enter")["teamMessage"];
    EXPECT_EQ(team["randomJoin"], 0);
    EXPECT_EQ(team["name"], "龙骧");
    EXPECT_EQ(reply("established", "4543", {{"ListIndex", teamNo}})["Stat"], 1);
    EXPECT_EQ(body("newPlayer", "DragonBoat.Enter")["teamMessage"]["randomJoin"], 1) << "the captain's word";

    // The appraisal: a member sets neither free join nor the name, nor invites.
    body("newPlayer", "DoubleAppraisal.CreateTeam", {{"teamName", "玉堂"}, {"freeJoinState", 0}});
    world.players["newPlayer"].edit("friends").set(idOf("established"), 1);
    body("newPlayer", "DoubleAppraisal.Invite", {{"userId", idOf("established")}});
    const Json appraisalTeam = body("newPlayer", "DoubleAppraisal.Enter")["teamId"];
    ASSERT_EQ(reply("established", "DoubleAppraisal.Accept", {{"teamId", appraisalTeam}})["Stat"], 1);
    EXPECT_EQ(reply("established", "DoubleAppraisal.ChangeFreeJoin", {{"freeJoinState", 1}})["Stat"], 0);
    EXPECT_EQ(reply("established", "DoubleAppraisal.Rename", {{"teamName", "篡名"}})["Stat"], 0);
    EXPECT_EQ(reply("established", "DoubleAppraisal.Invite", {{"userId", "30001"}})["Stat"], 0);
    EXPECT_EQ(body("newPlayer", "DoubleAppraisal.Enter")["freeJoinState"], 0);

    // The desert: whether the team goes on to another map is its captain's to say.
    world.players["established"].edit("friends").set(idOf("newPlayer"), 1);
    const Json desertTeam = body("established", "Desert.GenMultiMapTeam", {{"id", 1}})["teamData"]["teamId"];
    body("established", "Desert.InviteMultiMapTeam", {{"userId", idOf("newPlayer")}});
    ASSERT_EQ(joinDesertTeam("newPlayer", desertTeam), 3);
    body("established", "Desert.StartMultiMapTeam");
    world.clockOffset += 200;
    give("newPlayer", {item(237, 3)});
    ASSERT_EQ(body("newPlayer", "Desert.Waiting")["isEnable"], 0);
    EXPECT_EQ(reply("newPlayer", "Desert.Proceed", {{"isEnable", 1}, {"maxUseValue", 1}})["Stat"], 0);
    EXPECT_EQ(body("established", "Desert.Waiting")["isEnable"], 0);
}

// The player feast for its host's union seats one of that union and refuses one of none, who is not paid.
TEST_F(Teams, AUnionOnlyFeastRefusesOneOfNoUnion) {
    setClock(world.now() + calendar::hour);
    give("established", {item(104, 1)});
    const Json opened =
        body("established", "ImperialEdict.OpenFeast", {{"PriviteType", 1}, {"BanquetType", 1}, {"TalkContent", "宴"}});
    ASSERT_TRUE(opened["isOpenSuccess"].boolean()) << opened.dump();
    const Json feast = {{"BanquetID", opened["banquetID"]}};
    leaveUnion("newPlayer");
    EXPECT_FALSE(body("newPlayer", "ImperialEdict.Enter")["partyInfo"]["isCanJoin"].boolean());
    const Json before = world.players["newPlayer"];
    EXPECT_EQ(reply("newPlayer", "ImperialEdict.JoinFeast", feast)["Stat"], 0);
    EXPECT_EQ(world.players["newPlayer"], before) << "nothing was paid";
    EXPECT_EQ(
        body("newPlayer", "Chat.Receive", {{"ChatId", 10}, {"Id", opened["banquetID"]}, {"LastTime", 0}})["Permit"], 1);

    joinUnionOf("newPlayer", "established");
    EXPECT_EQ(body("newPlayer", "ImperialEdict.JoinFeast", feast)["status"], 3);
}

// The team dragon vein offers and takes only the teams of his own server, by an application, a free join or a random
// one.
TEST_F(Teams, TheTeamVeinRefusesAnotherServer) {
    body("established", "TeamDragonVein.CreateTeam", {{"teamName", "龙脉"}, {"isFreeJoin", true}});
    Json ownTeam;
    for (const Json& row : body("newPlayer", "TeamDragonVein.GetOptionalTeams")["teamList"])
        if (row["name"] == meOf(world.players["established"]).name) ownTeam = row;
    ASSERT_TRUE(ownTeam.exists());
    // Of a server on which no team stands.
    world.players["newPlayer"].edit("role").set("createAreaType", 99);
    EXPECT_TRUE(body("newPlayer", "TeamDragonVein.GetOptionalTeams")["teamList"].empty()) << "none of his server";
    const Json asked = reply("newPlayer", "TeamDragonVein.ApplyTeam", {{"id", ownTeam["id"]}});
    EXPECT_EQ(asked["Stat"], 0);
    EXPECT_EQ(asked["Message"], "仅可同服玩家进行组队，不可跨服组队");
    body("established", "TeamDragonVein.SetFreeJoin");
    EXPECT_EQ(reply("newPlayer", "TeamDragonVein.ApplyTeam", {{"id", ownTeam["id"]}})["Stat"], 0);
    EXPECT_TRUE(body("established", "TeamDragonVein.GetApplyList")["applyList"].empty());
    body("established", "TeamDragonVein.SetFreeJoin");
    reply("newPlayer", "TeamDragonVein.ApplyTeam");
    EXPECT_EQ(reply("newPlayer", "TeamDragonVein.GetTeamInfo")["Stat"], 0) << "in no team";

    world.players["newPlayer"].edit("role").set("createAreaType", ownTeam["areaId"]);
    EXPECT_TRUE(body("newPlayer", "TeamDragonVein.ApplyTeam", {{"id", ownTeam["id"]}})["isJoinSuccess"].boolean());
}

// A closed appraisal team that its captain plays alone keeps him alone: no stranger sits down beside him, and the
// shop has no partner's gift for him to take. Nor does a stranger lead the team that a link took him to.
TEST_F(Teams, NoStrangerIsSeatedInAClosedAppraisalTeam) {
    body("newPlayer", "DoubleAppraisal.CreateTeam", {{"teamName", "玉堂"}, {"freeJoinState", 0}});
    body("newPlayer", "DoubleAppraisal.EnterAttic");
    for (int query = 0; query < 5; ++query) body("newPlayer", "DoubleAppraisal.QueryTeamList");
    EXPECT_EQ(body("newPlayer", "DoubleAppraisal.EnterAttic")["teamList"].size(), 1u);
    EXPECT_EQ(body("newPlayer", "DoubleAppraisal.Enter")["teamList"].size(), 1u);
    EXPECT_TRUE(body("newPlayer", "DoubleAppraisal.EnterShop")["teammateGiveList"].empty());
    EXPECT_EQ(reply("newPlayer", "DoubleAppraisal.GetTeamateRewards", {{"id", 1}})["Stat"], 0);

    // A team of the others that its link in the world's chat took him to is led by the one who posted it.
    ASSERT_EQ(reply("established", "DoubleAppraisal.Accept", {{"teamId", "7002"}})["Stat"], 1);
    std::vector<std::string> names;
    for (const Json& member : body("established", "DoubleAppraisal.Enter")["teamList"])
        names.push_back(member["name"].string());
    EXPECT_EQ(names, (std::vector<std::string>{"镇北天子", meOf(world.players["established"]).name}));
}
