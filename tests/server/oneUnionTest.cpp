// One person, one union: every reply that puts one of the world's people in a union puts him in the one that the roster
// gives him at that moment; a union's channel holds only what its members say and send there, and one who joins it is
// told of once, and is a member from then on.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/dataModules.hpp"
#include "server/bothReign.hpp"
#include "server/chatRooms.hpp"
#include "server/everyCommand.hpp"
#include "server/me.hpp"
#include "server/named.hpp"

using namespace server;

namespace {

constexpr const char* unionFields[] = {"unionName", "UnionName"};
/// A player feast's "uname" names its host, and its "unionName" is the union that it takes, not his.
constexpr const char* personFields[] = {"name",     "Name",       "userName",   "roleName",  "Nick",
                                        "nickName", "memberName", "playerName", "masterName"};

/// Every union that a reply gives a named person, with where it gave it.
void findUnions(const Json& reply, const std::string& path,
                std::map<std::string, std::map<std::string, std::string>>& seen) {
    forEachNamed(
        reply, path,
        [&](const std::string& name, const Json& value, const std::string& at) {
            for (const char* field : unionFields)
                if (!name.empty() && value[field].isString())
                    seen[name].try_emplace(value[field].string(), at + "/" + field);
        },
        personFields);
}

class OneUnion : public BothReign {
protected:
    /// Each person of the world by his union now, "" for one in none.
    std::map<std::string, std::string> roster() {
        const Json none;
        std::map<std::string, std::string> unions;
        for (const char* mark : marks) {
            Call call(world, none, world.players[mark]);
            for (const Emperor& one : emperors(call)) unions[one.me.name] = one.me.unionName;
        }
        for (const auto& [name, cast] : dataModule("server/otherPlayers")["elsewhere"].members())
            unions.try_emplace(name, castOne(name).unionName);
        return unions;
    }

    std::string cardsUnion(Count userId) {
        return body("established", "Basic.GetUser", {{"id", userId}})["UnionName"].string();
    }

    Json unionChannel() { return body("established", "Chat.ReceivePub", {{"ChatId", 2}})["MsgList"]; }
};

}

// Over every reply of every command, for both emperors, as the world begins and the next day: each of the others is in
// one union, the roster's.
TEST_F(OneUnion, EveryReplyPutsEachOfTheOthersInTheOneUnionThatTheRosterGivesHim) {
    const std::set<std::string> commands = standInCommands(true);
    const Json askedWith[] = {Json::object(), {{"activityId", 1}, {"id", 1}, {"type", 1}, {"rankType", 1}}};
    int named = 0;
    for (const Count later : {Count(0), calendar::day + calendar::hour}) {
        setClock(world.now() + later);
        logInBoth();
        std::map<std::string, std::map<std::string, std::string>> seen;
        for (const char* mark : marks)
            for (const std::string& cmd : commands)
                for (const Json& fields : askedWith) {
                    try {
                        findUnions(reply(mark, cmd.c_str(), fields), std::string(mark) + " " + cmd, seen);
                    } catch (const std::exception&) {
                    }
                }
        const std::map<std::string, std::string> unionOf = roster();
        for (const auto& [name, unions] : seen) {
            const auto own = unionOf.find(name);
            if (own == unionOf.end()) continue;
            ++named;
            for (const auto& [shown, where] : unions) {
                EXPECT_EQ(shown, own->second) << name << " at " << where;
            }
        }
    }
    EXPECT_GT(named, 10);
}

// The union's channel, hour after hour: whoever speaks or sends an envelope there, or grabs one, is a member by his
// card; she who joins is told of once, and her card names the union from that moment and not before.
TEST_F(OneUnion, TheUnionsChannelHoldsOnlyItsMembersAndAJoinIsToldOnceBeforeTheCardSaysMember) {
    const Count self = world.players["established"]["role"]["userId"].count();
    std::set<double> joined;
    int spoken = 0, envelopes = 0;
    for (int hour = 0; hour < 4; ++hour) {
        setClock(world.now() + calendar::hour);
        for (const Json& message : unionChannel()) {
            const Count by = message["UserId"].count();
            const std::string said = message["Msg"].string();
            if (by == 0) {
                if (said.find("加入了联盟") != std::string::npos) joined.insert(message["Time"].number());
                continue;
            }
            if (by == self) continue;
            ++spoken;
            EXPECT_EQ(cardsUnion(by), "紫禁之巅") << message["Nick"].string() << " says " << said;
            if (message["Type"].integer() != static_cast<int>(ChatType::redBox)) continue;
            ++envelopes;
            const Json posted = Json::parse(said).value_or(Json());
            const Json fields = {{"chatId", 2}, {"RedBoxId", posted["redBoxId"]}};
            for (const Json& grab : body("established", "RedEnvelope.FindGrabDetails", fields)["List"])
                if (grab["UserId"].count() != self) {
                    EXPECT_EQ(cardsUnion(grab["UserId"].count()), "紫禁之巅") << grab["Nick"].string() << " grabs";
                }
        }
    }
    EXPECT_GT(spoken, 5);
    EXPECT_GT(envelopes, 0);
    ASSERT_EQ(joined.size(), 1u) << "one joins while the world runs, once";
    // Her card names the union from the moment that the channel told of it, and not a minute before.
    const Count joinedAt = static_cast<Count>(*joined.begin());
    setClock(joinedAt - 60);
    EXPECT_EQ(cardsUnion(30005), "");
    setClock(joinedAt + 1);
    EXPECT_EQ(cardsUnion(30005), "紫禁之巅");
}
