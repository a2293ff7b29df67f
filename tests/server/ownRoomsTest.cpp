// Words and teams are kept to those whom they belong to: a private talk to its two speakers, a team's room to its
// members for as long as the team stands, a team to those whom its invitation or its link reached, a banquet's events
// and invitations to its table and its holder. Whatever id a request names, it reaches no room of others and makes
// none.
#include <gtest/gtest.h>

#include "engine/core/text.hpp"
#include "server/bothReign.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

using namespace server;

namespace {

class OwnRooms : public BothReign {
protected:
    Count userIdOf(const char* mark) { return meOf(world.players[mark]).userId; }

    /// Every message that a reading by these fields gives him, or none where he may not read.
    std::string heard(const char* mark, const char* cmd, const Json& fields) {
        const Json answer = reply(mark, cmd, Json(fields).set("LastTime", 0));
        return answer["Body"]["MsgList"].dump();
    }

    Count goldOf(const char* mark) {
        const Json none;
        Call call(world, none, world.players[mark]);
        return held(call, gold(1));
    }
};

}

// What the established emperor says to a friend, and to the new emperor, is read by the two who speak and by nobody
// else, whichever friend, id or none the other's request names.
TEST_F(OwnRooms, APrivateTalkIsReadOnlyByItsTwoSpeakers) {
    const Count established = userIdOf("established"), newcomer = userIdOf("newPlayer");
    body("established", "YouBang.SentMsg", {{"ChatId", 9}, {"FriendId", 30001}, {"Msg", "密语一句"}});
    body("established", "YouBang.SentMsg", {{"ChatId", 9}, {"FriendId", newcomer}, {"Msg", "只与你说"}});
    EXPECT_NE(heard("established", "YouBang.GetDetailesMsg", {{"ChatId", 9}, {"FriendId", 30001}}).find("密语一句"),
              std::string::npos);
    // The new emperor hears what was said to him, by naming the one who said it.
    const std::string toHim = heard("newPlayer", "YouBang.GetDetailesMsg", {{"ChatId", 9}, {"FriendId", established}});
    EXPECT_NE(toHim.find("只与你说"), std::string::npos);
    EXPECT_EQ(toHim.find("密语一句"), std::string::npos);

    const Json roads[] = {{{"FriendId", 30001}},
                          {{"FriendId", "030001"}},
                          {{"FriendId", newcomer}},
                          {},
                          {{"Id", 30001}},
                          {{"Id", established}},
                          {{"Id", "9"}},
                          {{"Id", 30001}, {"FriendId", 30001}},
                          {{"FriendId", 0}},
                          {{"FriendId", "no one"}}};
    for (const char* cmd : {"YouBang.GetDetailesMsg", "Chat.Receive", "Chat.ReceivePub", "ChatGet"}) {
        for (const Json& road : roads) {
            const std::string read = heard("newPlayer", cmd, Json(road).set("ChatId", 9));
            EXPECT_EQ(read.find("密语一句"), std::string::npos) << cmd << " " << road.dump();
        }
    }
    // A talk with himself or with nobody is no room, and takes no words.
    for (const Json& nobody : {Json(newcomer), Json(42), Json()}) {
        const Json answer = reply("newPlayer", "YouBang.SentMsg", {{"ChatId", 9}, {"FriendId", nobody}, {"Msg", "喂"}});
        EXPECT_EQ(answer["Body"]["Permit"], 1) << nobody.dump();
    }
}

// An id that no activity gave makes no room on a public channel, whoever asks and however often.
TEST_F(OwnRooms, ARoomIsOnlyOneThatTheServerGave) {
    body("newPlayer", "Chat.ReceivePub", {{"ChatId", 1}, {"Id", 1}, {"LastTime", 0}});
    const std::size_t rooms = world.shared["chatRooms"].size();
    for (int asked = 0; asked < 50; ++asked) {
        const Json fields = {{"ChatId", 27}, {"Id", text::cat("room-", asked)}, {"LastTime", 0}, {"Msg", "喂"}};
        EXPECT_EQ(body("newPlayer", "Chat.ReceivePub", fields)["Permit"], 1);
        EXPECT_EQ(body("newPlayer", "Chat.SendPub", fields)["Permit"], 1);
        // Nor does a channel that the game has not: it has 29, each named by a whole number.
        const Json named[] = {30 + asked, -asked, 1.5, "1.5", 1e21};
        const Json channel = {{"ChatId", named[asked % std::size(named)]}, {"LastTime", 0}, {"Msg", "喂"}};
        EXPECT_EQ(body("newPlayer", "Chat.ReceivePub", channel)["Permit"], 1) << channel.dump();
        EXPECT_EQ(body("newPlayer", "Chat.Send", channel)["Permit"], 1) << channel.dump();
    }
    EXPECT_EQ(world.shared["chatRooms"].size(), rooms);
    // The banquets' own room stands open, and the union's is his union's.
    EXPECT_FALSE(
        body("newPlayer", "Chat.ReceivePub", {{"ChatId", 27}, {"Id", 16}, {"LastTime", 0}})["MsgList"].empty());
    EXPECT_EQ(body("newPlayer", "Chat.ReceivePub", {{"ChatId", 2}, {"Id", 2}, {"LastTime", 0}})["Permit"], 1);
}

// One whom no invitation or link of a team reached joins it not by naming its id; one who reads its link does.
TEST_F(OwnRooms, AnUninvitedEmperorJoinsNoTeamByItsId) {
    const Json desertTeam = body("established", "Desert.GenMultiMapTeam", {{"id", 1}})["teamData"];
    const Json teamId = desertTeam["teamId"];
    EXPECT_EQ(reply("newPlayer", "Desert.JoinMultiMapTeam", {{"teamId", teamId}})["Stat"], 0);
    for (int poll = 0; poll < 4; ++poll)
        EXPECT_NE(body("newPlayer", "Desert.RefreshJoinState", {{"teamId", teamId}})["state"], 3) << poll;
    EXPECT_EQ(body("newPlayer", "Desert.RefreshMapTeam", {{"teamId", teamId}})["state"], 1) << "in no team";
    EXPECT_EQ(body("newPlayer", "Chat.Receive", {{"ChatId", 14}, {"Id", teamId}, {"LastTime", 0}})["Permit"], 1);
    // Shared to the established emperor's union, the link reaches its members only.
    body("established", "Desert.ShareToUnion", {{"teamId", teamId}});
    EXPECT_EQ(reply("newPlayer", "Desert.JoinMultiMapTeam", {{"teamId", teamId}})["Stat"], 0);
    // The link that the world's chat shows takes him in.
    body("newPlayer", "Desert.JoinMultiMapTeam", {{"teamId", "7001"}});
    Json state;
    for (int poll = 0; poll < 4 && state != 3; ++poll)
        state = body("newPlayer", "Desert.RefreshJoinState", {{"teamId", "7001"}})["state"];
    EXPECT_EQ(state, 3);

    // The appraisal: a closed team takes nobody whom it did not invite; an invitation and a link that he reads do.
    body("newPlayer", "DoubleAppraisal.CreateTeam", {{"teamName", "玉堂"}, {"freeJoinState", 0}});
    const Json closed = body("newPlayer", "DoubleAppraisal.Enter")["teamId"];
    EXPECT_EQ(reply("established", "DoubleAppraisal.Accept", {{"teamId", closed}})["Stat"], 0);
    EXPECT_EQ(body("established", "DoubleAppraisal.Enter")["teamId"], 0);
    EXPECT_EQ(reply("established", "DoubleAppraisal.Accept", {{"teamId", "80009"}})["Stat"], 0) << "expired";
    EXPECT_EQ(reply("established", "DoubleAppraisal.Accept", {{"teamId", "80002"}})["Stat"], 1) << "his invitation";
    EXPECT_EQ(reply("newPlayer", "DoubleAppraisal.Accept", {{"teamId", "7002"}})["Stat"], 0) << "he has a team";
}

// A friend whom a captain invites reads the invitation in their private talk, joins by it, and sits in the captain's
// team: one team, the same for each of its members in the lobby, on the board and in the wait, one room and one board.
// Until then the captain's team holds him alone: nobody comes to it uninvited.
TEST_F(OwnRooms, AJoinedDesertTeamIsOneTeamForAllItsMembers) {
    const Count established = userIdOf("established"), newcomer = userIdOf("newPlayer");
    world.players["established"].edit("friends").set(std::to_string(newcomer), 1);
    const Json made = body("established", "Desert.GenMultiMapTeam", {{"id", 1}})["teamData"];
    const Json teamId = made["teamId"];
    EXPECT_EQ(made["teamList"].size(), 1u) << made.dump();
    world.clockOffset += 60;
    EXPECT_EQ(body("established", "Desert.RefreshMapTeam", {{"teamId", teamId}})["teamList"].size(), 1u);
    EXPECT_EQ(reply("newPlayer", "Desert.JoinMultiMapTeam", {{"teamId", teamId}})["Stat"], 0) << "not invited yet";
    body("established", "Desert.InviteMultiMapTeam", {{"userId", std::to_string(newcomer)}, {"friendType", 0}});
    const Json talk = {{"ChatId", 9}, {"FriendId", established}, {"LastTime", 0}};
    const Json invitation = body("newPlayer", "YouBang.GetDetailesMsg", talk)["MsgList"];
    ASSERT_EQ(invitation.size(), 1u) << invitation.dump();
    const Json link = Json::parse(invitation[0]["Extra"].string()).value_or(Json());
    EXPECT_TRUE(link["refCode"].string().starts_with("[desert_team," + teamId.string() + ",")) << link.dump();
    EXPECT_TRUE(body("established", "Desert.GetTotalFriends")["localArea"].dump().find("\"isInvited\":true") !=
                std::string::npos);

    body("newPlayer", "Desert.JoinMultiMapTeam", {{"teamId", teamId}});
    Json state;
    for (int poll = 0; poll < 4 && state != 3; ++poll)
        state = body("newPlayer", "Desert.RefreshJoinState", {{"teamId", teamId}})["state"];
    ASSERT_EQ(state, 3);

    const auto names = [](const Json& list, const char* field) {
        std::vector<std::string> all;
        for (const Json& one : list) all.push_back(one[field].string());
        return all;
    };
    const auto own = [](const Json& list, const char* flag) {
        std::vector<std::string> all;
        for (const Json& one : list)
            if (one[flag].boolean()) all.push_back(one["name"].string());
        return all;
    };
    const std::vector<std::string> team = {meOf(world.players["established"]).name,
                                           meOf(world.players["newPlayer"]).name};
    for (const char* mark : marks) {
        SCOPED_TRACE(mark);
        const Json lobby = body(mark, "Desert.RefreshMapTeam", {{"teamId", teamId}});
        ASSERT_EQ(lobby["state"], 2);
        const std::vector<std::string> seated = names(lobby["teamList"], "name");
        EXPECT_EQ(seated.size(), 2u);
        EXPECT_EQ(std::vector(seated.begin(), seated.begin() + 1), std::vector{team[0]}) << "the captain first";
        EXPECT_NE(std::ranges::find(seated, team[1]), seated.end());
        EXPECT_EQ(own(lobby["teamList"], "isSelf"), std::vector{meOf(world.players[mark]).name});
        EXPECT_EQ(body(mark, "Desert.EnterMultiMap")["teamData"]["teamList"].size(), 2u);
    }
    EXPECT_EQ(reply("newPlayer", "Desert.StartMultiMapTeam", {{"teamId", teamId}})["Stat"], 0) << "the captain's word";
    const Json room = {{"ChatId", 14}, {"Id", teamId}, {"LastTime", 0}};
    body("newPlayer", "Chat.Send", Json(room).set("Msg", "队友之言"));
    EXPECT_NE(body("established", "Chat.Receive", room)["MsgList"].dump().find("队友之言"), std::string::npos);

    // The captain sets out, and the whole team with him, on one board.
    const Json captains = body("established", "Desert.StartMultiMapTeam", {{"teamId", teamId}})["gameData"];
    EXPECT_EQ(body("newPlayer", "Desert.RefreshMapTeam", {{"teamId", teamId}})["state"], 3);
    const Json members = body("newPlayer", "Desert.EnterMultiMap")["gameData"];
    EXPECT_EQ(names(members["teamDataList"], "roleId"), names(captains["teamDataList"], "roleId"));
    EXPECT_EQ(own(members["teamDataList"], "isMy"), std::vector{team[1]});
    const auto mine =
        std::ranges::find_if(members["teamDataList"].items(), [](const Json& one) { return one["isMy"].boolean(); });
    ASSERT_NE(mine, members["teamDataList"].items().end());
    const Json at = (*mine)["curPos"];
    const Json next = {at[0], at[1].integer() > 0 ? at[1].integer() - 1 : at[1].integer() + 1};
    body("newPlayer", "Desert.TurnGobiSquare",
         {{"mapIndex", members["mapData"]["curMapIndex"].integer() + 1}, {"pos", next}});
    const Json seen = body("established", "Desert.EnterMultiMap")["gameData"]["mapData"]["gridList"];
    EXPECT_TRUE(std::ranges::any_of(seen.items(), [&](const Json& cell) {
        return cell["pos"] == next && cell["isOpen"] == 1;
    })) << "the cell that his mate opened is open on the captain's board";

    // The run over, both wait with the same team.
    world.clockOffset += 200;
    EXPECT_EQ(names(body("established", "Desert.Waiting")["teamDataList"], "userId"),
              names(body("newPlayer", "Desert.Waiting")["teamDataList"], "userId"));
}

// A member whom the captain sends out sees the team without him once, and reads its room no more; the captain's leave
// ends the team for all.
TEST_F(OwnRooms, ADesertTeamsMemberWhoIsSentOutOrWhoseCaptainLeavesHasNoTeam) {
    const Count newcomer = userIdOf("newPlayer");
    world.players["established"].edit("friends").set(std::to_string(newcomer), 1);
    for (const bool isSentOut : {true, false}) {
        SCOPED_TRACE(isSentOut ? "sent out" : "the captain left");
        const Json teamId = body("established", "Desert.GenMultiMapTeam", {{"id", 1}})["teamData"]["teamId"];
        body("established", "Desert.InviteMultiMapTeam", {{"userId", std::to_string(newcomer)}, {"friendType", 0}});
        body("newPlayer", "Desert.JoinMultiMapTeam", {{"teamId", teamId}});
        for (int poll = 0; poll < 3; ++poll) body("newPlayer", "Desert.RefreshJoinState", {{"teamId", teamId}});
        const Json room = {{"ChatId", 14}, {"Id", teamId}, {"LastTime", 0}};
        ASSERT_TRUE(body("newPlayer", "Chat.Receive", room)["MsgList"].isArray());
        if (isSentOut) {
            Json slot;
            for (const Json& one : body("established", "Desert.RefreshMapTeam", {{"teamId", teamId}})["teamList"])
                if (one["name"] == meOf(world.players["newPlayer"]).name) slot = one["index"];
            body("established", "Desert.ExpelMultiMapUser", {{"teamId", teamId}, {"index", slot}});
            const Json seen = body("newPlayer", "Desert.RefreshMapTeam", {{"teamId", teamId}});
            EXPECT_EQ(seen["state"], 2);
            EXPECT_EQ(seen["teamList"].dump().find("\"isSelf\":true"), std::string::npos) << seen.dump();
            EXPECT_EQ(body("established", "Desert.RefreshMapTeam", {{"teamId", teamId}})["teamList"].size(), 1u)
                << "the captain alone";
        } else {
            body("established", "Desert.ExitMultiMapTeam", {{"teamId", teamId}});
        }
        EXPECT_EQ(body("newPlayer", "Desert.RefreshMapTeam", {{"teamId", teamId}})["state"], 1);
        EXPECT_EQ(body("newPlayer", "Chat.Receive", room)["Permit"], 1);
        EXPECT_EQ(body("newPlayer", "Desert.EnterMultiMap")["state"], 1) << "free to open a map of his own";
        if (isSentOut) body("established", "Desert.ExitMultiMapTeam", {{"teamId", teamId}});
    }
}

// A team's room ends with its team: a team made afterwards has another id and an empty room, and the old id reaches
// nothing.
TEST_F(OwnRooms, ATeamsRoomAfterItsTeamIsGoneHoldsNothing) {
    const Json first = body("established", "Desert.GenMultiMapTeam", {{"id", 1}})["teamData"]["teamId"];
    const Json room = {{"ChatId", 14}, {"Id", first}, {"LastTime", 0}};
    body("established", "Chat.Send", Json(room).set("Msg", "旧队之言"));
    EXPECT_NE(body("established", "Chat.Receive", room)["MsgList"].dump().find("旧队之言"), std::string::npos);
    body("established", "Desert.ExitMultiMapTeam", {{"teamId", first}});
    EXPECT_EQ(body("established", "Chat.Receive", room)["Permit"], 1);
    EXPECT_EQ(world.shared.dump().find("旧队之言"), std::string::npos) << "its words are gone";

    const Json second = body("established", "Desert.GenMultiMapTeam", {{"id", 1}})["teamData"]["teamId"];
    EXPECT_NE(second, first);
    EXPECT_EQ(body("established", "Chat.Receive", {{"ChatId", 14}, {"Id", second}, {"LastTime", 0}})["MsgList"],
              Json::array());
    // A team's id is no friend's: the private talk of that number is another room.
    body("established", "YouBang.SentMsg", {{"ChatId", 9}, {"FriendId", 30001}, {"Msg", "私语"}});
    EXPECT_EQ(body("established", "Chat.Receive", {{"ChatId", 14}, {"Id", 30001}, {"LastTime", 0}})["Permit"], 1);
}

// A team of the others seats one player beside its captain: a second finds it full, by its id or at random, and its
// room stays the first one's.
TEST_F(OwnRooms, AnAppraisalTeamOfTheOthersSeatsOnePlayer) {
    body("newPlayer", "DoubleAppraisal.RandomJoin");
    const Json taken = body("newPlayer", "DoubleAppraisal.EnterAttic")["teamId"];
    EXPECT_EQ(reply("established", "DoubleAppraisal.ApplyJoin", {{"teamId", taken}})["Stat"], 0);
    EXPECT_EQ(reply("established", "DoubleAppraisal.RandomJoin")["Stat"], 0) << "the one free team is taken";
    EXPECT_EQ(body("established", "DoubleAppraisal.Enter")["teamId"], 0);
    body("newPlayer", "Chat.Send", {{"ChatId", 23}, {"Id", taken}, {"Msg", "二人之言"}});
    EXPECT_EQ(body("established", "Chat.Receive", {{"ChatId", 23}, {"Id", taken}, {"LastTime", 0}})["Permit"], 1);
}

// A team that lasts its round ends with it, and its room too: after the round, its members read nothing by its old id,
// whoever asks first, and its words are gone.
TEST_F(OwnRooms, ARoundsTeamRoomEndsWithItsRound) {
    struct Case {
        const char* name;
        const calendar::Timed* round;
        int channel;
        Fn<Json()> made;  ///< makes the team and gives its room's id
    };
    const Case cases[] = {
        {"appraisal", &calendar::appraisal, 23,
         [&] {
             body("newPlayer", "DoubleAppraisal.CreateTeam", {{"teamName", "玉堂"}});
             return body("newPlayer", "DoubleAppraisal.EnterAttic")["teamId"];
         }},
        {"appraisal team of the others", &calendar::appraisal, 23,
         [&] {
             body("newPlayer", "DoubleAppraisal.RandomJoin");
             return body("newPlayer", "DoubleAppraisal.EnterAttic")["teamId"];
         }},
        {"dragon vein", &calendar::dragonVeinTeam, 10,
         [&] {
             body("newPlayer", "TeamDragonVein.CreateTeam", {{"teamName", "新队"}, {"isFreeJoin", true}});
             return body("newPlayer", "TeamDragonVein.Enter")["chatId"];
         }},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        world = TestServer().world();
        logInBoth();
        const Json room = {{"ChatId", one.channel}, {"Id", one.made()}, {"LastTime", 0}};
        body("newPlayer", "Chat.Send", Json(room).set("Msg", "本轮之言"));
        setClock(roundGivesWayAt(*one.round, world.now()) - 1);
        EXPECT_NE(body("newPlayer", "Chat.Receive", room)["MsgList"].dump().find("本轮之言"), std::string::npos);
        setClock(world.now() + 1);
        EXPECT_EQ(body("newPlayer", "Chat.Receive", room)["Permit"], 1) << "the team is gone";
        EXPECT_EQ(world.shared.dump().find("本轮之言"), std::string::npos) << "its words are gone";
    }
}

// A banquet's question pays only one at its table while it runs, and its invitations are its holder's to read.
TEST_F(OwnRooms, ABanquetsEventsAndInvitationsAnswerItsTableOnly) {
    const Count before = goldOf("newPlayer");
    for (int banquet = 101; banquet <= 105; ++banquet) {
        const Json answer = {{"banquetId", banquet}, {"eventId", 1}, {"answerId", 4}};
        EXPECT_EQ(reply("newPlayer", "Banquet.EnterTimeEvent", answer)["Stat"], 0) << banquet;
        EXPECT_EQ(reply("newPlayer", "Banquet.TimeEventAnswer", answer)["Stat"], 0) << banquet;
        EXPECT_EQ(reply("newPlayer", "Banquet.SupportEvent", {{"banquetId", banquet}, {"type", 1}})["Stat"], 0);
        EXPECT_EQ(reply("newPlayer", "Banquet.HandleDisturbEvent", {{"banquetId", banquet}, {"disturbId", 1}})["Stat"],
                  0);
        EXPECT_EQ(reply("newPlayer", "Banquet.QueryInviting", {{"banquetId", banquet}})["Stat"], 0) << banquet;
    }
    EXPECT_EQ(goldOf("newPlayer"), before);

    const Json held = body("established", "Banquet.Hold", {{"banquetCfgId", 8}})["banquet"];
    EXPECT_EQ(reply("newPlayer", "Banquet.QueryInviting", {{"banquetId", held["id"]}})["Stat"], 0);
    EXPECT_TRUE(body("established", "Banquet.QueryInviting", {{"banquetId", held["id"]}})["invitingList"].isArray());
    // At the table, the question is his to answer once.
    body("established", "Banquet.Join", {{"banquetId", 101}, {"giftId", 1}});
    EXPECT_EQ(reply("established", "Banquet.TimeEventAnswer", {{"banquetId", 101}, {"answerId", 4}})["Stat"], 1);
}
