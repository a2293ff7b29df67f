// What a reply tells of one thing agrees with every other reply, and what it tells of the asker is his: an area has
// one name, whichever screen names it, and an emperor his own head; a second ranking holds its own rows; a task counts
// what his record says he did; a stronghold's report is fought against the enemy that held it; the union dungeon's
// fighter, a team's join requests and a banquet's union marks are his own.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/dataModules.hpp"
#include "server/bothReign.hpp"
#include "server/everyCommand.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"

using namespace server;

namespace {

class NotHis : public BothReign {
protected:
    /// Every name that the replies of `cmd` set beside an area, with that area as the client names it.
    void collectAreas(const std::string& cmd, const Json& value) {
        if (value.isArray() || value.isObject()) {
            for (const auto& [key, member] : value.members()) collectAreas(cmd, member);
            for (const Json& item : value.items()) collectAreas(cmd, item);
        }
        if (!value.isObject()) return;
        std::string name;
        for (const char* field : {"name", "roleName", "nickName", "Nick", "userName"})
            if (value[field].isString()) name = value[field].string();
        if (name.empty()) return;
        if (value["headId"].isNumber()) heads[name][value["headId"].count()].insert(cmd);
        // A row that names its area in words as well as by number is shown by the words.
        bool isWritten = false;
        for (const char* field : {"area", "strArea", "areaStr"}) {
            const Json& area = value[field];
            if (area.isString() && area.string().ends_with("区")) areas[name][area.string()].insert(cmd);
            isWritten |= area.isString() && area.string().ends_with("区");
        }
        for (const char* field : {"areaId", "area", "AreaId"}) {
            const Json& area = value[field];
            if (area.isNumber() && !isWritten) areas[name][areaName(area.integer())].insert(cmd);
        }
    }

    Json play(const char* mark, const char* cmd, Json fields = Json::object()) {
        const Json answer = body(mark, cmd, std::move(fields));
        collectAreas(cmd, answer);
        return answer;
    }

    /// By name: each area that a reply gave him, with the commands that gave it.
    std::map<std::string, std::map<std::string, std::set<std::string>>> areas;
    /// Likewise the heads that a reply showed him with.
    std::map<std::string, std::map<Count, std::set<std::string>>> heads;
};

std::string described(const std::map<std::string, std::set<std::string>>& byArea) {
    std::string text;
    for (const auto& [area, commands] : byArea) {
        text += area + " in";
        for (const std::string& cmd : commands) text += " " + cmd;
        text += "; ";
    }
    return text;
}

}

// The two emperors dine at each other's banquets and walk the Silk Road; every screen that names one of them gives
// him the area that his login chose and his own head, and the screens of the banquets, the road, the fairyland, the
// season, the artifact draw, the roulette and chat give any other one area too, the world's where it knows him.
TEST_F(NotHis, AnAreaHasOneNameOnEveryScreen) {
    // Their logins chose an area other than the first, which no reply may take for granted.
    for (const char* mark : marks) world.players[mark].edit("role").set("createAreaType", 2);
    world.players["newPlayer"].edit("role").set("headMark", "1003_0_0_0_0");
    const Json held = play("established", "Banquet.Hold", {{"banquetCfgId", 5}})["banquet"];
    world.players["newPlayer"].edit("role").set("gold", 100);
    play("newPlayer", "Banquet.Join", {{"banquetId", held["id"]}, {"giftId", 1}});
    for (const char* mark : marks) {
        play(mark, "SilkRoad.Enter");
        play(mark, "SilkRoad.Move", {{"moveType", 2}, {"step", 3}});
    }
    world.clockOffset += 60;
    for (const char* mark : marks) {
        for (const char* cmd : {"Banquet.Record", "SilkRoad.Rank", "SilkRoad.Enter", "SilkRoad.Bulletin"})
            play(mark, cmd);
    }
    for (const char* mark : marks) {
        playEach(world, mark, standInCommands(false),
                 [this](const std::string& cmd, const Json& reply) { collectAreas(cmd, reply["Body"]); });
    }
    for (const char* mark : marks) {
        const Me one = meOf(world.players[mark]);
        ASSERT_TRUE(areas.contains(one.name)) << mark;
        EXPECT_EQ(areas[one.name].size(), 1u) << one.name << ": " << described(areas[one.name]);
        EXPECT_TRUE(areas[one.name].contains(areaName(one.areaId))) << one.name << ": " << described(areas[one.name]);
        for (const auto& [head, commands] : heads[one.name]) {
            std::string shown;
            for (const std::string& cmd : commands) shown += " " + cmd;
            EXPECT_EQ(head, one.headId) << one.name << " shown with head " << head << " in" << shown;
        }
    }
    // The banquets, the Silk Road, the fairyland's notices and the season's star give anyone one area, and one whom
    // the world knows the area where it has him.
    const Json none;
    Call call(world, none, world.players["newPlayer"]);
    std::map<std::string, std::string> reigning;
    for (const Emperor& one : emperors(call)) reigning[one.me.name] = areaName(one.me.areaId);
    for (const auto& [name, byArea] : areas) {
        std::set<std::string> given;
        for (const auto& [area, commands] : byArea) {
            for (const std::string& cmd : commands) {
                for (const char* feature :
                     {"Banquet.", "SilkRoad.", "Fairyland.", "XuanYuanSeason.", "Artifact.", "Boisterous.", "Chat."})
                    if (cmd.starts_with(feature)) given.insert(area);
            }
        }
        EXPECT_LE(given.size(), 1u) << name << ": " << described(byArea);
        if (reigning.contains(name) && !given.empty()) {
            EXPECT_EQ(*given.begin(), reigning[name]) << name << ": " << described(byArea);
        }
    }
}

// The appraisal's second ranking is of others than the first, and holds no one who plays here: the newcomer, who
// belongs to the first, is told his place there alone.
TEST_F(NotHis, TheAppraisalsSecondRankingHoldsItsOwnRows) {
    const Json ranking = body("newPlayer", "DoubleAppraisal.EnterRank");
    ASSERT_FALSE(ranking["rankLazy"].empty());
    EXPECT_EQ(ranking["seasonChoice"], 0);
    std::set<std::string> first;
    for (const Json& row : ranking["rankList"]) first.insert(row["name"].string());
    for (const Json& row : ranking["rankLazy"]) {
        EXPECT_FALSE(first.contains(row["name"].string())) << row["name"].string() << " stands on both";
        for (const char* mark : marks) EXPECT_NE(row["name"], world.players[mark]["role"]["name"]);
    }
    Count place = 0;
    for (const Json& row : ranking["rankLazy"]) EXPECT_EQ(row["rank"], ++place);
}

// The tutorial's three promotions in the minister hall are the battle pass's three trainings in the academy.
TEST_F(NotHis, TheMinisterHallsPromotionsAreThePassesTrainings) {
    const auto trained = [this] {
        for (const Json& task : body("newPlayer", "Boisterous.Enter")["fightTaskList"])
            if (task["title"] == "翰林院培养大臣") return task["curNum"].count();
        return Count{-1};
    };
    EXPECT_EQ(trained(), 0);
    for (int level = 0; level < 3; ++level) body("newPlayer", "MinisterHall.Promote", {{"ministerId", 4}});
    EXPECT_EQ(trained(), 3);
    EXPECT_EQ(reply("newPlayer", "MinisterHall.Promote", {{"ministerId", 999}})["Stat"], 0);
    EXPECT_EQ(trained(), 3) << "a refused promotion trains no one";
}

// The strongholds of the border and the enemy camp are held by the enemy's men, none of them his ministers, and the
// camp by the enemy's general.
TEST_F(NotHis, AStrongholdsReportIsFoughtAgainstItsEnemy) {
    for (int fight = 0; fight < 4; ++fight) body("newPlayer", "Campaign.Fight");
    const Json reports = body("newPlayer", "Campaign.Enter")["reports"];
    ASSERT_EQ(reports.size(), 4u);
    const Json& cast = dataModule("config/dialogCfg")["npcs"];
    std::set<Count> own;
    for (const Json& minister : world.players["newPlayer"]["ministers"]) own.insert(minister["id"].count());
    for (const Json& report : reports) {
        for (const Json& defender : report["defenders"]) {
            EXPECT_FALSE(own.contains(defender["ministerId"].count())) << "his own minister defends against him";
            EXPECT_GT(defender["ministerId"].count(), 9000) << "a defender is of the cast that no one owns";
            EXPECT_FALSE(cast[defender["ministerId"].string()]["name"].string().empty());
        }
    }
    const Json& camp = reports[3]["defenders"][0];
    EXPECT_EQ(cast[camp["ministerId"].string()]["name"], "宫本大佐");
}

// The union dungeon's fighter of the day is his own: the crown prince whom his record gives him, with the combat of
// his four attributes, before the fight and in it; with no prince, his minister of the highest level.
TEST_F(NotHis, TheUnionDungeonsFighterIsHisOwn) {
    const Json& prince = world.players["established"]["progress"]["crownPrinceInfo"];
    Count combat = 0;
    for (const Json& attribute : prince["attribute"]) combat += attribute.count();
    const Json entered = body("established", "UnionDungeon.Enter");
    EXPECT_EQ(entered["ministerId"], prince["imageNum"]);
    EXPECT_EQ(entered["ministerCombat"], combat);
    std::set<Count> row = {prince["imageNum"].count()};
    for (const Json& minister : world.players["established"]["ministers"]) row.insert(minister["id"].count());
    for (const Json& hit : body("established", "UnionDungeon.Fight")["fightInfo"]) {
        EXPECT_TRUE(row.contains(hit["ministerId"].count())) << hit["ministerId"].count() << " is not his";
        if (hit["ministerId"] == prince["imageNum"]) {
            EXPECT_EQ(hit["combat"], combat);
        }
    }
    EXPECT_EQ(body("established", "UnionDungeon.Enter")["ministerId"], 0) << "today's fight is done";

    world.players["established"].edit("progress").erase("crownPrinceInfo");
    world.clockOffset += calendar::day;
    EXPECT_EQ(body("established", "UnionDungeon.Enter")["ministerId"], 56) << "his minister of the highest level";
}

// A team made a moment ago has no join requests; they come while it stands open to them, and not to a team that
// lets them in at once. One turned away asks no more, and one taken in fills the seat.
TEST_F(NotHis, AnAppraisalTeamIsAskedToBeJoinedOnceItHasStood) {
    const auto asking = [this] { return body("newPlayer", "DoubleAppraisal.FormTeamInfo")["applyList"]; };
    EXPECT_TRUE(asking().empty()) << "he has no team";
    body("newPlayer", "DoubleAppraisal.CreateTeam", {{"teamName", "玉堂"}, {"freeJoinState", 0}});
    EXPECT_TRUE(asking().empty()) << "made a moment ago";
    EXPECT_FALSE(body("newPlayer", "DoubleAppraisal.Enter")["applyInfoRedPoint"].boolean());
    world.clockOffset += calendar::hour;
    const Json asked = asking();
    ASSERT_GE(asked.size(), 2u);
    EXPECT_TRUE(body("newPlayer", "DoubleAppraisal.Enter")["applyInfoRedPoint"].boolean());
    body("newPlayer", "DoubleAppraisal.ChangeFreeJoin", {{"freeJoinState", 1}});
    EXPECT_TRUE(asking().empty()) << "free join lets one in without asking";
    body("newPlayer", "DoubleAppraisal.ChangeFreeJoin", {{"freeJoinState", 0}});

    body("newPlayer", "DoubleAppraisal.DealApply", {{"userId", asked[0]["userId"]}, {"dealResult", 0}});
    EXPECT_EQ(asking().size(), asked.size() - 1) << "the one turned away";
    const Json team =
        body("newPlayer", "DoubleAppraisal.DealApply", {{"userId", asked[1]["userId"]}, {"dealResult", 1}})["teamList"];
    EXPECT_EQ(team.size(), 2u);
    EXPECT_TRUE(asking().empty()) << "the team is full";
    // One taken in shows in the team the head that he asked with, and those who ask each show their own.
    ASSERT_EQ(team[1]["name"], asked[1]["name"]);
    EXPECT_EQ(headIdOf(team[1]["headMark"].string()), asked[1]["headId"].count());
    EXPECT_NE(asked[0]["headId"], asked[1]["headId"]);
}

// A banquet marks one as of the player's union only where the world puts them both in one union: never for one in
// no union.
TEST_F(NotHis, ABanquetMarksOnlyThoseOfHisUnion) {
    const Json none;
    Call call(world, none, world.players["established"]);
    std::map<std::string, std::string> unionOf;
    for (const Emperor& one : emperors(call)) unionOf[std::to_string(one.me.userId)] = one.me.unionName;
    const auto walk = [&](const char* mark, const Json& value, const auto& self) -> void {
        for (const auto& [key, member] : value.members()) self(mark, member, self);
        for (const Json& item : value.items()) self(mark, item, self);
        if (!value.isObject() || !value.has("isUnion") || !value.has("userId")) return;
        const std::string mine = meOf(world.players[mark]).unionName;
        const std::string& theirs = unionOf[value["userId"].string()];
        const bool expected = !mine.empty() && theirs == mine && value["name"] != world.players[mark]["role"]["name"];
        EXPECT_EQ(value["isUnion"].boolean(), expected) << mark << " sees " << value["name"].string();
    };
    bool marked = false;
    for (const char* mark : marks) {
        for (const char* cmd : {"Banquet.AcceptList", "Banquet.JoinList", "Banquet.MyBanquet"}) {
            const Json answer = body(mark, cmd);
            walk(mark, answer, walk);
            marked |= answer.dump().find("\"isUnion\":true") != std::string::npos;
        }
    }
    EXPECT_TRUE(marked) << "the established emperor's union mates hold banquets";
}

// The banquet's invite list holds his friends of his own area, his friends of the others and the others of his
// union, as the world has them, and the appraisal's his friends of both; the newcomer, who has neither friend nor
// union, has nobody to invite.
TEST_F(NotHis, AnInvitationGoesOnlyToHisFriendsAndUnion) {
    for (const char* mark : marks) {
        const Json none;
        Call call(world, none, world.players[mark]);
        const Me self = me(call);
        std::map<std::string, std::set<std::string>> expected;
        for (const Emperor& one : hisFriends(call))
            expected[one.me.areaId == self.areaId ? "friendList" : "crossFriendList"].insert(one.me.name);
        for (const Emperor& one : emperors(call))
            if (!self.unionName.empty() && one.me.unionName == self.unionName && one.me.userId != self.userId)
                expected["unionFriendList"].insert(one.me.name);
        const Json lists = play(mark, "Banquet.InviteList", {{"banquetId", 0}});
        for (const char* tab : {"friendList", "crossFriendList", "unionFriendList"}) {
            std::set<std::string> shown;
            for (const Json& row : lists[tab]) shown.insert(row["name"].string());
            EXPECT_EQ(shown, expected[tab]) << mark << " " << tab;
        }
        const auto names = [](const Json& rows) {
            std::set<std::string> shown;
            for (const Json& row : rows) shown.insert(row["name"].string());
            return shown;
        };
        const Json appraisal = body(mark, "DoubleAppraisal.GetFriends");
        EXPECT_EQ(names(appraisal["localFriend"]), expected["friendList"]) << mark;
        EXPECT_EQ(names(appraisal["crossFriend"]), expected["crossFriendList"]) << mark;
        EXPECT_EQ(names(body(mark, "DoubleAppraisal.FormTeamInfo")["friendList"]), expected["friendList"]) << mark;
    }
    EXPECT_FALSE(body("established", "Banquet.InviteList", {{"banquetId", 0}})["friendList"].empty());

    // He invites a friend to a seat of his mentor banquet, and nobody whom the list does not hold.
    const Json held = body("established", "Banquet.Hold", {{"banquetCfgId", 8}})["banquet"];
    const Json friendOf = body("established", "Banquet.InviteList", {{"banquetId", held["id"]}})["friendList"][0];
    EXPECT_EQ(reply("established", "Banquet.HandelInvite",
                    {{"banquetId", held["id"]}, {"userId", friendOf["userId"]}, {"type", 1}, {"seatType", 2}})["Stat"],
              1);
    EXPECT_EQ(reply("established", "Banquet.HandelInvite",
                    {{"banquetId", held["id"]}, {"userId", "31007"}, {"type", 1}, {"seatType", 3}})["Message"],
              "玩家不存在");

    // So too the appraisal: a friend is invited, nobody else; and nobody has invited the new player.
    EXPECT_TRUE(body("newPlayer", "DoubleAppraisal.EnterInviteInfo")["inviteInfoList"].empty());
    EXPECT_FALSE(body("established", "DoubleAppraisal.EnterInviteInfo")["inviteInfoList"].empty());
    const Json appraisalFriend = body("established", "DoubleAppraisal.GetFriends")["localFriend"][0];
    EXPECT_EQ(reply("established", "DoubleAppraisal.Invite", {{"userId", appraisalFriend["userId"]}})["Stat"], 1);
    EXPECT_EQ(reply("established", "DoubleAppraisal.Invite", {{"userId", "31007"}})["Message"], "玩家不存在");
}

// A co-host who plays here answers for himself: his seat waits, however often the holder's banquet is updated, until
// he accepts it from his own list of invitations, and a decline takes the invitation back.
TEST_F(NotHis, ACoHostWhoPlaysHereIsSeatedOnlyByHisOwnAnswer) {
    const std::string invitee = std::to_string(meOf(world.players["newPlayer"]).userId);
    world.players["established"].edit("friends").set(invitee, 10);
    const auto seatOf = [&](const Json& id) {
        for (const Json& row : body("established", "Banquet.Update", {{"banquetId", id}})["banquet"]["guestList"])
            if (row["userId"].string() == invitee) return row["seatType"];
        return Json();
    };
    const auto invitationsTo = [&](const Json& id) {
        Count found = 0;
        for (const Json& row : body("newPlayer", "Banquet.AcceptList")["acceptList"]) found += row["banquetId"] == id;
        return found;
    };
    const Json id = body("established", "Banquet.Hold", {{"banquetCfgId", 8}})["banquet"]["id"];
    for (const Json& answer : {Json(2), Json(1)}) {
        body("established", "Banquet.HandelInvite",
             {{"banquetId", id}, {"userId", invitee}, {"type", 1}, {"seatType", 2}});
        for (int update = 0; update < 10; ++update) EXPECT_FALSE(seatOf(id).exists()) << "seated unasked";
        EXPECT_EQ(body("established", "Banquet.QueryInviting", {{"banquetId", id}})["invitingList"].size(), 1u);
        ASSERT_EQ(invitationsTo(id), 1);
        EXPECT_TRUE(body("newPlayer", "Banquet.MainUpdate")["isInvited"].boolean());
        body("newPlayer", "Banquet.HandelAccept", {{"banquetId", id}, {"type", answer}});
        EXPECT_EQ(invitationsTo(id), 0);
        EXPECT_TRUE(body("established", "Banquet.QueryInviting", {{"banquetId", id}})["invitingList"].empty());
    }
    EXPECT_EQ(seatOf(id), 2) << "the accepted seat is his";
}

// A name is one emperor of one server: whichever screen lists him, he stands in one area with one head.
TEST_F(NotHis, ANameIsOneEmperorOnEveryScreen) {
    for (const char* mark : marks) {
        playEach(world, mark, standInCommands(false),
                 [this](const std::string& cmd, const Json& reply) { collectAreas(cmd, reply["Body"]); });
    }
    for (const auto& [name, byArea] : areas) EXPECT_EQ(byArea.size(), 1u) << name << ": " << described(byArea);
    for (const auto& [name, byHead] : heads) {
        if (byHead.size() <= 1) continue;
        std::string shown;
        for (const auto& [head, commands] : byHead) {
            shown += std::to_string(head) + " in";
            for (const std::string& cmd : commands) shown += " " + cmd;
            shown += "; ";
        }
        ADD_FAILURE() << name << " has several heads: " << shown;
    }
}
